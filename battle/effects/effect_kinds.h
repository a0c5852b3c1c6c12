#pragma once

#include <optional>
#include <string_view>

#include "core/hit_effect_kind.h"
#include "platform/base/enum_names.h"

namespace fern::battle {

// The hit effects belong to the hit records below the battle; the battle names them as its own.
using core::HitEffectKind;

// What the effect spawner can make. Each member's name is the last part of its prefab's resource name.
enum class EffectKind {
    LevelUp = 0,
    Sparkle = 1,
    Heal = 2,
    Rage = 3,
    Strike = 4,
    Special = 5,
    Blast = 6,
    Freeze = 7
};

enum class ProjectileKind {
    Arrow = 0,
    Bolt = 1,
    Dart = 2,
    Stone = 3,
    Fireball = 4,
    IceShard = 5,
    Meteor = 6,
    Orb = 7,
    Spore = 8,
    Skull = 9,
    Lightning = 10,
};

enum class StatusKind { None = 0, Armour = 1 };

enum class HitObjectKind { Sweep = 0 };

constexpr auto EnumNamesOf(EffectKind) {
    using enum EffectKind;
    return platform::MakeEnumTable<EffectKind>({
        {LevelUp, "LevelUp"},
        {Sparkle, "Sparkle"},
        {Heal, "Heal"},
        {Rage, "Rage"},
        {Strike, "Strike"},
        {Special, "Special"},
        {Blast, "Blast"},
        {Freeze, "Freeze"},
    });
}

constexpr auto EnumNamesOf(ProjectileKind) {
    using enum ProjectileKind;
    return platform::MakeEnumTable<ProjectileKind>({
        {Arrow, "Arrow"},
        {Bolt, "Bolt"},
        {Dart, "Dart"},
        {Stone, "Stone"},
        {Fireball, "Fireball"},
        {IceShard, "IceShard"},
        {Meteor, "Meteor"},
        {Orb, "Orb"},
        {Spore, "Spore"},
        {Skull, "Skull"},
        {Lightning, "Lightning"},
    });
}

constexpr auto EnumNamesOf(StatusKind) {
    return platform::MakeEnumTable<StatusKind>({{StatusKind::None, "None"}, {StatusKind::Armour, "Armour"}});
}

constexpr auto EnumNamesOf(HitObjectKind) {
    return platform::MakeEnumTable<HitObjectKind>({{HitObjectKind::Sweep, "Sweep"}});
}

// A sound played with an effect: clip, volume and pitch, never looping.
struct EffectSound {
    std::string_view clip;
    float volume = 1.0f;
    float pitch = 1.0f;
};

// The sound of each kind, none where it plays nothing.
std::optional<EffectSound> EffectKindSound(EffectKind kind);
std::optional<EffectSound> HitEffectKindSound(HitEffectKind kind);
std::optional<EffectSound> StatusKindSound(StatusKind kind);
// Kinds 0 to 3 play the launch sound when they fire.
std::optional<EffectSound> ProjectileLaunchSound(ProjectileKind kind);

}  // namespace fern::battle
