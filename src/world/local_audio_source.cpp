/*
 * Polls its source on every update; a missing source counts as finished.
 */
#include "world/local_audio_source.h"

#include "platform/core/scene.h"

namespace qb {

void LocalAudioSource::Update() {
    AudioSource* source = audioSource.Get();
    if (!source || !source->isPlaying()) scene().Destroy(gameObject());
}

}  // namespace qb
