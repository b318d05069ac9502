/*
 * Starts the emitter on the first call only; isLit blocks later restarts.
 */
#include "content/items/fizzing_spark.h"

#include "platform/render/particle_system.h"

namespace qb {

void FizzingSpark::Light() {
    if (isLit) return;
    isLit = true;
    if (ParticleSystem* emitter = sparks.Get()) emitter->Play();
}

}  // namespace qb
