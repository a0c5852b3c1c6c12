/*
 * Looks up which sound goes with an effect, hit effect, status or projectile. Each of the first
 * three has a table indexed by the enumerator's number, so a table's order and length have to
 * follow its enumeration; projectiles share one sound up to a cut-off. An empty optional means
 * silence.
 */
#include "battle/effects/effect_kinds.h"

#include <array>
#include <cstddef>

namespace fern::battle {

namespace {

using Sound = std::optional<EffectSound>;

constexpr std::string_view kImpactClip = "HitImpact";

// By kind, in the order of the members.
const std::array<Sound, 8> kEffectSounds = {{
    std::nullopt,
    std::nullopt,
    EffectSound{"Heal", 0.5f, 1.0f},
    EffectSound{"RageUp", 1.0f, 2.0f},
    EffectSound{"Strike", 0.65f, 1.3f},
    std::nullopt,
    std::nullopt,
    std::nullopt,
}};

// Kinds 2 and 10 share one clip.
const std::array<Sound, 12> kHitEffectSounds = {{
    EffectSound{"HitSlash", 1.0f, 0.65f},
    EffectSound{kImpactClip, 1.0f, 1.0f},
    EffectSound{"HitRelease", 1.0f, 1.0f},
    EffectSound{"HitSpark", 0.5f, 3.0f},
    EffectSound{"HitPierce", 1.0f, 0.8f},
    EffectSound{"HitBurn", 1.0f, 1.2f},
    std::nullopt,
    EffectSound{"HitCrush", 1.0f, 0.8f},
    EffectSound{"HitShock", 1.0f, 1.0f},
    EffectSound{"HitGround", 1.0f, 2.5f},
    EffectSound{"HitRelease", 1.0f, 1.0f},
    EffectSound{"HitBlast", 1.0f, 2.0f},
}};

const std::array<Sound, 2> kStatusSounds = {{std::nullopt, EffectSound{"ArmourUp", 0.45f, 2.0f}}};

// This is Stone. Fireball, 4, and the kinds after it launch silently, so the order of
// ProjectileKind matters.
constexpr int kLastLaunchingProjectile = 3;
// The same clip as hit effect 1, at three times the pitch.
constexpr EffectSound kLaunchSound{kImpactClip, 1.0f, 3.0f};

// The table's sound for a kind; none for a value outside the enumeration.
template <std::size_t N, class Kind>
Sound SoundOf(const std::array<Sound, N>& table, Kind kind) {
    const int index = static_cast<int>(kind);
    // The negative test comes first because the cast would turn -1 into a huge index; with 8
    // entries, 7 is the last accepted.
    if (index < 0 || static_cast<std::size_t>(index) >= N) return std::nullopt;
    return table[static_cast<std::size_t>(index)];
}

}  // namespace

Sound EffectKindSound(EffectKind kind) {
    return SoundOf(kEffectSounds, kind);
}

Sound HitEffectKindSound(HitEffectKind kind) {
    return SoundOf(kHitEffectSounds, kind);
}

Sound StatusKindSound(StatusKind kind) {
    return SoundOf(kStatusSounds, kind);
}

Sound ProjectileLaunchSound(ProjectileKind kind) {
    const int index = static_cast<int>(kind);
    if (index < 0 || index > kLastLaunchingProjectile) return std::nullopt;
    return kLaunchSound;
}

}  // namespace fern::battle
