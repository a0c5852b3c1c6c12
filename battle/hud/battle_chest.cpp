/*
 * Takes a reward chest from its pop-in to its prize. A tap goes to TryOpen, which asks StartWiggle
 * to begin and charges for the opening only when it agrees. The wiggle is an endless tween whose
 * step callback counts the swings, stops it at the set number and calls Open, which picks an item
 * or coins. The free opening is a flag in GameState shared by the chests, so using it on one makes
 * the others cost a gem.
 */
#include "battle/hud/battle_chest.h"

#include <string>

#include "battle/units/battle_names.h"
#include "core/audio_hub.h"
#include "core/equipment_item.h"
#include "core/game_events.h"
#include "core/game_state.h"
#include "core/item_level.h"
#include "core/message_events.h"
#include "core/save_store.h"
#include "core/stage_mode.h"
#include "core/ui_utils.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/canvas/image.h"
#include "platform/objects/engine.h"
#include "platform/objects/resources.h"
#include "platform/tween/tweens.h"
#include "widgets/coin_reward_label.h"

namespace fern::battle {

using core::AudioHub;
using core::GameState;
using core::SfxPitch;
using core::SfxVolume;
using platform::EaseType;
using platform::GameObject;
using platform::Random;
using platform::Tweens;
using platform::Vector3;

namespace {

constexpr float kPopVolume = 0.5f;
constexpr float kPopPitch = 3.0f;
constexpr float kOpenVolume = 0.8f;
constexpr float kOpenPitch = 1.5f;
constexpr float kItemScale = 1.5f;
// Two items split 26 / 74, three 26 / 35 / 39.
constexpr int kFirstOfTwoUpTo = 25;
constexpr int kFirstOfThreeUpTo = 25;
constexpr int kSecondOfThreeUpTo = 60;

// The roll runs from 0 to 99. Of two items, 25 gives the first and 26 the second; of three, 60
// gives the second and 61 the third. Any other count gives index 0, so the caller must make sure
// the list is not empty.
int PrizeIndex(int roll, std::size_t items) {
    if (items == 2) return roll > kFirstOfTwoUpTo ? 1 : 0;
    if (items == 3) return roll <= kFirstOfThreeUpTo ? 0 : roll <= kSecondOfThreeUpTo ? 1 : 2;
    return 0;
}

}  // namespace

void BattleChest::Start() {
    // References already set are kept; the search only fills the gaps.
    if (!sprite) sprite = GetComponentInChildren<platform::Tk2dBaseSprite>();
    if (!touchTarget) touchTarget = GetComponent<platform::Tk2dUIItem>();
    if (touchTarget) touchTarget->OnClick.AddListener(this, &BattleChest::TryOpen);
    if (effectA) {
        const platform::RandomVec3 offset = Random::insideUnitSphere();
        const Vector3 at = effectA->transform()->position();
        // Only x and y are shifted; z stays, so the effect keeps its depth.
        effectA->transform()->SetPosition({at.x + offset.x, at.y + offset.y, at.z});
    }
}

void BattleChest::Show() {
    // PopIn is found by its text name, which must match RegisterMethods. The two delays add up:
    // the chest starts growing 0.35 + 0.2 = 0.55 s after this call.
    Invoke("PopIn", showDelay);
}

void BattleChest::PopIn() {
    Tweens::To(transform(), popSeconds, "localScale", Vector3::one(),
               {.ease = EaseType::EaseInQuad, .delay = popDelay, .onComplete = [] {
                    AudioHub::PlaySfx(BattleNames::chestPopClip, SfxVolume{kPopVolume}, SfxPitch{kPopPitch},
                                      false, 0.0f);
                }});
}

void BattleChest::TryOpen() {
    if (!GameState::freeChestOpened) {
        // The flag is set, and below the gem is spent, only after the wiggle has really started,
        // so a refused tap costs nothing.
        if (StartWiggle()) GameState::freeChestOpened = true;
    } else if (core::SaveStore::GetGems() >= 1) {
        if (StartWiggle()) core::SaveStore::ChangeGems(0, 1);
    } else if (!opening) {
        core::MessageEvents::ShowNotice(core::NoticeKind::GemsShort);
        AudioHub::PlaySfx(BattleNames::refusalClip, SfxVolume{1.0f}, SfxPitch{1.0f}, false, 0.0f);
    }
}

bool BattleChest::StartWiggle() {
    // The pop-in tween runs on the same transform, so a tap during it is turned down as well.
    if (opening || Tweens::IsTweening(transform())) return false;
    if (touchTarget) touchTarget->SetEnabled(false);
    AudioHub::PlaySfx(BattleNames::chestWiggleClip, SfxVolume{1.0f}, SfxPitch{1.0f}, true,
                      wiggleSoundSeconds);
    // Starts at one end of the swing, so each step crosses the full 20 degrees, from 10 to -10 or
    // back. The loop count of -1 never runs out; OnWiggleStep has to stop it.
    transform()->SetEulerAngles({0.0f, 0.0f, swingDegrees});
    Tweens::To(transform(), swingSeconds, "eulerAngles", Vector3{0.0f, 0.0f, -swingDegrees},
               {.ease = EaseType::EaseInOutSine,
                .loops = -1,
                .loopType = platform::LoopType::Yoyo,
                .onStepComplete = [this] { OnWiggleStep(); }});
    opening = true;
    return true;
}

void BattleChest::OnWiggleStep() {
    ++wiggleSteps;
    // Tested for equality so the opening happens once, even if another step were counted. Twenty
    // steps of 0.05 s make one second, the length given to the wiggle sound.
    if (wiggleSteps != openingSteps) return;
    if (effectB) effectB->Play();
    Tweens::Kill(transform());
    if (sprite) Tweens::To(sprite.get(), fadeSeconds, "color", platform::Color{0.0f, 0.0f, 0.0f, 0.0f});
    core::GameEvents::RaiseChestOpened();
    Open();
}

void BattleChest::Open() {
    AudioHub::PlaySfx(BattleNames::chestOpenClip, SfxVolume{kOpenVolume}, SfxPitch{kOpenPitch}, false, 0.0f);
    const core::StageRecord& stage = *GameState::currentStage;
    // At progress 1 any chest gives an item; later only one with holdsItem does. The empty check
    // also protects the indexing in SpawnItemPrize.
    if (!stage.rewardItems.empty() && (GameState::GetProgress() == 1 || holdsItem)) {
        SpawnItemPrize();
    } else {
        SpawnCoinPrize();
    }
}

void BattleChest::SpawnItemPrize() {
    const core::StageRecord& stage = *GameState::currentStage;
    const int roll = Random::Range(0, 100);
    const GameObject* entry =
        stage.rewardItems[static_cast<std::size_t>(PrizeIndex(roll, stage.rewardItems.size()))].get();
    if (!entry) {
        platform::Log::Warning("BattleChest: the stage's reward item is missing");
        return;
    }
    platform::Log::Info("Chest prize: " + entry->name());
    GameObject* kept =
        platform::Instantiate(entry, transform()->position(), platform::Quaternion::identity());
    PlacePrize(kept, kItemScale);
    kept->SetName(entry->name());
    // The second copy only shows the prize; the first one alone goes into the bag.
    GameObject* shown =
        platform::Instantiate(entry, transform()->position(), platform::Quaternion::identity());
    shown->SetName(entry->name());
    PlacePrize(shown, kItemScale);
    if (auto* item = shown->GetComponent<core::EquipmentItem>()) item->SetEnabled(false);
    // Token stages stop here, so the level badge is left as the prefab has it.
    if (stage.mode == core::StageMode::Token) return;
    platform::Image* badge = core::ItemLevel::BadgeOf(shown->GetComponent<platform::Image>());
    if (badge) core::UiUtils::SetSpriteByName(badge, core::ItemLevel::SpriteName(stage.level));
}

void BattleChest::SpawnCoinPrize() {
    GameObject* prefab = platform::Resources::LoadPrefab(BattleNames::coinPrizePrefab);
    if (!prefab) return;
    GameObject* prize =
        platform::Instantiate(prefab, transform()->position(), platform::Quaternion::identity());
    if (auto* label = prize->GetComponent<ui::CoinRewardLabel>()) {
        // The stage's range replaces the prefab's own limits, x as the lower and y as the upper.
        label->min = GameState::currentStage->coinRange.x;
        label->max = GameState::currentStage->coinRange.y;
    }
    prize->SetName(prefab->name());
    PlacePrize(prize, 1.0f);
}

void BattleChest::PlacePrize(GameObject* prize, float scale) {
    // Parenting comes first because the position and scale below are relative to the chest.
    // Keeping the world pose leaves the prize upright although the chest may have stopped at a
    // tilt.
    prize->transform()->SetParent(transform(), true);
    prize->transform()->SetLocalPosition(Vector3::zero());
    prize->transform()->SetLocalScale(Vector3::one() * scale);
}

void BattleChest::RegisterMethods(platform::MethodTable& table) {
    table.Method("PopIn", &BattleChest::PopIn);
}

}  // namespace fern::battle
