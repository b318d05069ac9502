// SoundLibrary: the game's synthesised sounds by name, each in several variations made from
// different seeds (small changes of pitch, decay and timbre), so that a sound heard again and
// again never repeats exactly. Every sound is 44.1 kHz mono, free of rumble under 50 Hz, cut
// after its last audible sample and brought to the loudness of its group, with a -1 dBFS
// limiter as the ceiling. The groups set the hierarchy the player hears: explosions loudest,
// then guns, hard impacts, soft impacts (5.5 dB under hard), other effects, loops and UI last.
//
//  - Sounds are made on first request and kept; the same library seed always gives the same
//    samples, so the game sounds the same on every run and machine.
//  - Names: impact_<material>_soft / _hard for wood, metal, glass, flesh, plastic, stone and
//    cloth; glass_shatter; gun_pistol, gun_shotgun, gun_rifle; explosion, explosion_small,
//    explosion_large; click_switch, click_button; ui_tap, ui_confirm, ui_cancel, ui_menu_open,
//    ui_menu_close, ui_page_flip; whoosh; spawn_pop; fire_crackle and extinguisher_hiss (loops),
//    wood_break, pottery_break, fruit_tear, extinguisher_start and extinguisher_stop;
//    crossbow_twang, launcher_thump, crossbow_reload and launcher_reload; gun_revolver, gun_sniper,
//    gun_smg; reload_slide, reload_cylinder, reload_pump, reload_bolt, attach_click_on,
//    attach_click_off and laser_toggle; explosion_flashbang, explosion_nails,
//    explosion_nuclear, explosion_firework, firework_whistle, grenade_arm and smoke_hiss (a
//    loop); stab_blade, stab_heavy, stab_spikes and slice_blade; syringe_inject.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/core/random.h"

namespace qb {

enum class SoundMaterial : uint8_t { Wood, Metal, Glass, Flesh, Plastic, Stone, Cloth };
enum class ImpactStrength : uint8_t { Soft, Hard };
enum class SoundGroup : uint8_t { Explosion, Gun, HardImpact, SoftImpact, Effect, Loop, Interface };

class SoundLibrary {
  public:
    static constexpr int kDefaultVariations = 4;
    static constexpr float kPeakDecibels = -1.0f;  // the limiter's ceiling

    // The momentary loudness (LUFS, see sound_measures.h) a group's sounds are brought to.
    static float LoudnessTarget(SoundGroup group);

    explicit SoundLibrary(uint64_t seed = 1, int variations = kDefaultVariations);

    // Every sound name, in a fixed order.
    static std::vector<std::string_view> Names();
    static bool Has(std::string_view name);
    static std::string_view ImpactName(SoundMaterial material, ImpactStrength strength);
    // The group of a known sound; Effect for an unknown name.
    static SoundGroup GroupOf(std::string_view name);

    // One finished sound made with `seed`; an unknown name gives an empty clip and a log line.
    static AudioClip Synthesize(std::string_view name, uint64_t seed);

    // All variations of a sound; empty (and one log line) for an unknown name. The reference
    // stays valid for the life of the library.
    const std::vector<AudioClip>& Variations(std::string_view name);
    // One variation; the index wraps around.
    AudioClip Get(std::string_view name, int variation = 0);
    // A variation chosen with the caller's random source (the scene's, at play time).
    AudioClip Pick(std::string_view name, Random& random);

    int variationCount() const { return variations_; }

  private:
    uint64_t seed_;
    int variations_;
    std::map<std::string, std::vector<AudioClip>, std::less<>> made_;
};

}  // namespace qb
