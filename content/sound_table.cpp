#include "content/sound_table.h"

#include <string>

#include "battle/effects/effect_kinds.h"
#include "battle/enemies/enemy_kind15.h"
#include "battle/enemies/enemy_names.h"
#include "battle/heroes/hero_names.h"
#include "battle/units/battle_names.h"
#include "content/settings_panel.h"
#include "core/keys.h"
#include "core/stage_music.h"
#include "menus/home/hero_entrance.h"
#include "platform/audio/audio_clip.h"
#include "widgets/show_with_sound.h"
#include "widgets/texts.h"

namespace fern::content {

namespace {

constexpr float kEffectSoundLength = 0.5f;

struct ClipEntry {
    std::string_view name;
    float length;
};

constexpr float kHeroClipLength = 0.5f;

constexpr ClipEntry kEffects[] = {
    {"ButtonClick", 0.25f},
    {"PanelOpen", 0.4f},
    {ui::Texts::clickSound, 0.25f},
    {ui::Texts::selectSound, 0.25f},
    {ui::Texts::noticeSound, 0.5f},
    {ui::HeroEntrance::thudSound, 0.5f},
    {ui::HeroEntrance::landingSound, 0.8f},
    {ui::ShowWithSound::showSound, 0.5f},
    {SettingsPanel::previewClip, 0.5f},
    {"CoinPickup", 0.5f},
    {core::Keys::coinsPopClip, 0.4f},
    {core::Keys::crystalsPopClip, 0.4f},
    {core::Keys::gemsPopClip, 0.4f},
    {core::Keys::levelUpClip, 1.0f},
    {battle::BattleNames::dodgeClip, 0.5f},
    {battle::BattleNames::roarClip, 0.5f},
    {battle::BattleNames::freezeClip, 0.5f},
    {battle::BattleNames::thawClip, 0.5f},
    {battle::BattleNames::chargeFullClip, 0.5f},
    {battle::BattleNames::markerClip, 0.5f},
    {battle::BattleNames::sweepClip, 0.5f},
    {battle::BattleNames::coinClip, 0.5f},
    {battle::BattleNames::crystalClip, 0.5f},
    {battle::BattleNames::gemClip, 0.5f},
    {battle::BattleNames::healClip, 0.5f},
    {battle::BattleNames::companionHitClip, 0.5f},
    {battle::BattleNames::strikerVoiceClip, 0.5f},
    {battle::BattleNames::strikerShowcaseClip, 0.5f},
    {battle::BattleNames::bonusClip, 0.5f},
    {battle::BattleNames::blastStepClip, 0.5f},
    {battle::BattleNames::victoryClip, 2.0f},
    {battle::BattleNames::chestPopClip, 0.25f},
    {battle::BattleNames::chestWiggleClip, 0.5f},
    {battle::BattleNames::chestOpenClip, 0.5f},
    {battle::BattleNames::refusalClip, 0.4f},
    {battle::BattleNames::confirmClip, 0.25f},
    {battle::BattleNames::itemDragClip, 0.25f},
    {battle::BattleNames::bagCloseClip, 0.3f},
    {battle::BattleNames::skillPressClip, 0.25f},
    {ui::Texts::panelCloseSound, 0.3f},
    {ui::Texts::itemPickSound, 0.25f},
    {ui::Texts::itemDropSound, 0.25f},
    {ui::Texts::mergeSound, 1.0f},
};

void RegisterMusic(std::string_view name, float length) {
    platform::AudioClip::Register(std::string(core::Keys::musicPrefix) + std::string(name), length);
}

void RegisterEffectSound(const std::optional<battle::EffectSound>& sound) {
    if (sound) platform::AudioClip::Register(std::string(sound->clip), kEffectSoundLength);
}

// The sounds the effect spawner plays with its effects, hit effects, status markers and projectiles.
template <class Kind>
void RegisterKindSounds(std::optional<battle::EffectSound> (*soundOf)(Kind)) {
    for (const auto& member : platform::EnumNames<Kind>::members())
        RegisterEffectSound(soundOf(member.value));
}

}  // namespace

void SoundTable::RegisterAll() {
    RegisterKindSounds(&battle::EffectKindSound);
    RegisterKindSounds(&battle::HitEffectKindSound);
    RegisterKindSounds(&battle::StatusKindSound);
    RegisterKindSounds(&battle::ProjectileLaunchSound);
    for (const ClipEntry& effect : kEffects)
        platform::AudioClip::Register(std::string(effect.name), effect.length);
    for (std::string_view clip : battle::HeroNames::clips)
        platform::AudioClip::Register(std::string(clip), kHeroClipLength);
    for (std::string_view clip : battle::EnemyNames::clips)
        platform::AudioClip::Register(std::string(clip), 0.5f);
    for (const auto& voice : platform::EnumNames<battle::RagerVoice>::members())
        platform::AudioClip::Register(std::string(voice.name), 0.5f);
    RegisterMusic(core::Keys::homeMusicClip, 96.0f);
    RegisterMusic(teamViewMusic, 64.0f);
    RegisterMusic(victoryMusic, 8.0f);
    for (const auto& music : platform::EnumNames<core::StageMusic>::members())
        RegisterMusic(music.name, 120.0f);
}

}  // namespace fern::content
