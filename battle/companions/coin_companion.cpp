/*
 * Answers enemy coin drops instead of acting in the companion phase. The base class subscribes
 * OnEnemyCoinsDropped; a roll against the power value decides whether the drop is matched, and if
 * so the amount is split into big and small coins, each spawned by its own coroutine. TakeTurn
 * must still end the turn, or the player phase would not begin.
 */
#include "battle/companions/coin_companion.h"

#include <cmath>

#include "battle/units/battle_names.h"
#include "core/audio_hub.h"
#include "platform/base/random.h"
#include "platform/objects/engine.h"
#include "platform/objects/resources.h"

namespace fern::battle {

using platform::Random;
using platform::Vector3;

namespace {

constexpr int kCoinsPerBig = 10;
constexpr float kStagger = 0.04f;
constexpr float kCoinVolume = 1.0f;
constexpr float kCoinPitch = 2.0f;

}  // namespace

void CoinCompanion::TakeTurn() {
    EndTurn();
}

// A roll above the power value ends the call, so a value of 100 or more matches each drop.
void CoinCompanion::OnEnemyCoinsDropped(int amount) {
    // The value is the chance in percent.
    if (Random::Range(0.0f, 100.0f) > GetPowerValue(BattleSlot(), 0, 0.0f)) return;
    PlayAnimation(BattleNames::skillAnimation);
    // For 23 coins this starts two big ones (23 / 10) and three small ones (23 % 10); below ten
    // there are only small ones.
    if (amount > kCoinsPerBig - 1)
        for (int i = 0; i < amount / kCoinsPerBig; ++i)
            StartCoroutine(CoinSpawnRoutine(i, true));
    for (int i = 0; i < amount % kCoinsPerBig; ++i)
        StartCoroutine(CoinSpawnRoutine(i, false));
}

platform::Routine CoinCompanion::CoinSpawnRoutine(int index, bool big) {
    // Big and small coins count from index 0 separately, so both series start together; index 3
    // waits 0.12 seconds.
    co_await platform::WaitForSeconds(static_cast<float>(index) * kStagger);
    const platform::RandomVec3 p = Random::insideUnitSphere();
    const Vector3 offset{2.0f * p.x, std::fabs(p.y), std::fabs(0.01f * p.y)};
    platform::GameObject* prefab =
        platform::Resources::LoadPrefab(big ? BattleNames::bigCoinPrefab : BattleNames::smallCoinPrefab);
    if (!prefab) co_return;
    const platform::Transform* body = transform()->Find(BattleNames::bodyChild);
    const Vector3 from = body ? body->position() : transform()->position();
    platform::Instantiate(prefab, from - offset, platform::Quaternion::identity(), transform()->parent());
}

void CoinCompanion::OnAnimationEvent(platform::AnimationState&, int, const platform::AnimationEvent& event) {
    if (event.name == BattleNames::coinSoundEvent)
        PlaySfx(BattleNames::coinClip, core::SfxVolume{kCoinVolume}, core::SfxPitch{kCoinPitch});
}

void CoinCompanion::PlayShowcase() {
    PlayAnimation(BattleNames::skillAnimation);
}

std::optional<SkillInfo> CoinCompanion::BuildSkillInfoChinese(int slot, int grade) const {
    return BuildValueInfo(CompanionTexts::coins.chinese, CompanionTexts::maxLevelChinese, slot, grade, true);
}

std::optional<SkillInfo> CoinCompanion::BuildSkillInfoOther(int slot, int grade) const {
    return BuildValueInfo(CompanionTexts::coins.other, CompanionTexts::maxLevelOther, slot, grade, true);
}

}  // namespace fern::battle
