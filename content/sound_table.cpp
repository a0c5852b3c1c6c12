/*
 * Holds the names and lengths of the sound and music clips and makes sure the data has a record
 * for the clips the code plays. Read and ReadMusic fill two separate lists through SoundRecordOf.
 * Check gathers the played names from constants, name tables and enums and looks for each among
 * the records. RegisterAll then makes the records known to the audio platform, music under a
 * prefixed name.
 */
#include "content/sound_table.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/effects/effect_kinds.h"
#include "battle/enemies/enemy_kind15.h"
#include "battle/enemies/enemy_names.h"
#include "battle/heroes/hero_names.h"
#include "battle/units/battle_names.h"
#include "content/content_data.h"
#include "content/settings_panel.h"
#include "core/keys.h"
#include "core/stage_music.h"
#include "menus/companions/character_hatch_panel.h"
#include "menus/companions/character_shop_panel.h"
#include "menus/companions/character_upgrade_panel.h"
#include "menus/home/hero_entrance.h"
#include "menus/shops/item_buy_button.h"
#include "platform/audio/audio_clip.h"
#include "widgets/show_with_sound.h"
#include "widgets/texts.h"

namespace fern::content {

namespace {

// The clips the game plays by these names, besides those its name tables list.
constexpr std::string_view kPlayedClips[] = {
    ui::Texts::clickSound,
    ui::Texts::selectSound,
    ui::Texts::noticeSound,
    ui::Texts::rewardSound,
    ui::HeroEntrance::thudSound,
    ui::HeroEntrance::landingSound,
    ui::ShowWithSound::showSound,
    SettingsPanel::previewClip,
    core::Keys::coinsPopClip,
    core::Keys::crystalsPopClip,
    core::Keys::gemsPopClip,
    core::Keys::levelUpClip,
    battle::BattleNames::dodgeClip,
    battle::BattleNames::roarClip,
    battle::BattleNames::freezeClip,
    battle::BattleNames::thawClip,
    battle::BattleNames::chargeFullClip,
    battle::BattleNames::markerClip,
    battle::BattleNames::sweepClip,
    battle::BattleNames::coinClip,
    battle::BattleNames::crystalClip,
    battle::BattleNames::gemClip,
    battle::BattleNames::healClip,
    battle::BattleNames::companionHitClip,
    battle::BattleNames::strikerVoiceClip,
    battle::BattleNames::strikerShowcaseClip,
    battle::BattleNames::bonusClip,
    battle::BattleNames::blastStepClip,
    battle::BattleNames::victoryClip,
    battle::BattleNames::chestPopClip,
    battle::BattleNames::chestWiggleClip,
    battle::BattleNames::chestOpenClip,
    battle::BattleNames::refusalClip,
    battle::BattleNames::confirmClip,
    battle::BattleNames::itemDragClip,
    battle::BattleNames::bagCloseClip,
    battle::BattleNames::skillPressClip,
    ui::Texts::panelCloseSound,
    ui::Texts::itemPickSound,
    ui::Texts::itemDropSound,
    ui::Texts::mergeSound,
    ui::CharacterShopPanel::drawSound,
    ui::CharacterHatchPanel::eggTapSound,
    ui::CharacterHatchPanel::revealSound,
    ui::CharacterUpgradePanel::companionUpgradeSound,
    ui::ItemBuyButton::itemBuySound,
};

// A clip played from several places is listed once for each: looking it up again costs less than finding
// the repeats, and the first one missing is the same either way.
void SoundAdd(std::vector<std::string_view>& clips, std::string_view clip) {
    clips.push_back(clip);
}

// The sounds the effect spawner plays with its effects, hit effects, status markers and projectiles.
template <class Kind>
void SoundKindClips(std::vector<std::string_view>& clips,
                    std::optional<battle::EffectSound> (*soundOf)(Kind)) {
    // Asks soundOf about each member of the enum, so a new kind is covered without an edit here. A
    // kind that returns no sound is silent and adds nothing.
    for (const auto& member : platform::EnumNames<Kind>::members())
        if (const std::optional<battle::EffectSound> sound = soundOf(member.value))
            SoundAdd(clips, sound->clip);
}

std::vector<std::string_view> SoundPlayedClips() {
    std::vector<std::string_view> clips;
    // Kind is deduced from the function's parameter, so each call walks the enum that its function
    // takes.
    SoundKindClips(clips, &battle::EffectKindSound);
    SoundKindClips(clips, &battle::HitEffectKindSound);
    SoundKindClips(clips, &battle::StatusKindSound);
    SoundKindClips(clips, &battle::ProjectileLaunchSound);
    for (std::string_view clip : kPlayedClips)
        SoundAdd(clips, clip);
    for (std::string_view clip : battle::HeroNames::clips)
        SoundAdd(clips, clip);
    for (std::string_view clip : battle::EnemyNames::clips)
        SoundAdd(clips, clip);
    // The member's name is itself the clip's name, so renaming a voice in the enum calls for the
    // same change in the sound records.
    for (const auto& voice : platform::EnumNames<battle::RagerVoice>::members())
        SoundAdd(clips, voice.name);
    return clips;
}

std::vector<std::string_view> SoundPlayedMusic() {
    std::vector<std::string_view> music = {core::Keys::homeMusicClip, SoundTable::teamViewMusic,
                                           SoundTable::victoryMusic};
    // Stage themes work like the voices: each enum member's name is the id its music record must
    // have.
    for (const auto& theme : platform::EnumNames<core::StageMusic>::members())
        music.push_back(theme.name);
    return music;
}

void SoundRequire(const std::vector<SoundTable::Record>& records, const std::vector<std::string_view>& names,
                  std::string_view type, const ContentData& data, DataErrors& errors) {
    // A hundred names among as many records: the ids are sorted once, not walked for each name.
    std::vector<std::string_view> ids;
    ids.reserve(records.size());
    // The ids are views into the records, which stay unchanged during the call, so no strings are
    // copied.
    for (const SoundTable::Record& record : records)
        ids.push_back(record.id);
    // binary_search gives right answers only on a sorted range, so this must come before the loop
    // over the names.
    std::sort(ids.begin(), ids.end());
    // Goes through all names and reports each missing one instead of stopping at the first. The
    // test runs one way: a record that no listed name asks for passes without a word.
    for (std::string_view name : names)
        if (!std::binary_search(ids.begin(), ids.end(), name))
            errors.Fail(data.folder, "no " + std::string(type) + " \"" + std::string(name) + "\"");
}

SoundTable::Record SoundRecordOf(DataRecord& record) {
    SoundTable::Record sound{record.String("id"), record.Float("length")};
    // Written as "not above 0" so that it also catches a length that is not a number, which "0 or
    // less" would let through. A length of 0 fails and 0.2 passes.
    if (!record.failed() && !(sound.length > 0.0f))
        record.Fail(record.ValueOf("length"), "\"length\" should be above 0");
    return sound;
}

}  // namespace

void SoundTable::Read(DataRecord& record, ContentData& data) {
    data.sounds.push_back(SoundRecordOf(record));
}

void SoundTable::ReadMusic(DataRecord& record, ContentData& data) {
    data.music.push_back(SoundRecordOf(record));
}

void SoundTable::Check(ContentData& data, DataErrors& errors) {
    // Each list is searched on its own, so a clip recorded as music doesn't count as a sound, nor
    // the other way round.
    SoundRequire(data.sounds, SoundPlayedClips(), "sound", data, errors);
    SoundRequire(data.music, SoundPlayedMusic(), "music", data, errors);
}

// Works from the current data, so it has to follow the loading of the records.
void SoundTable::RegisterAll() {
    const ContentData& data = ContentData::Current();
    for (const Record& sound : data.sounds)
        platform::AudioClip::Register(sound.id, sound.length);
    // Music ids are stored and checked bare, and the prefix is added only here. Code that wants a
    // theme by its registered name has to put the same prefix in front.
    for (const Record& music : data.music)
        platform::AudioClip::Register(std::string(core::Keys::musicPrefix) + music.id, music.length);
}

}  // namespace fern::content
