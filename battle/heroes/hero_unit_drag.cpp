// The player's hand in battle: pressing a hero, dragging the aim line and releasing on an enemy, an ally
// or a skill icon; and the held-press info pop-up.
#include <string>

#include "battle/enemies/enemy_unit.h"
#include "battle/heroes/aim_line.h"
#include "battle/heroes/hero_unit.h"
#include "battle/units/battle_names.h"
#include "battle/units/hero_roster.h"
#include "battle/units/object_lists.h"
#include "core/game_events.h"
#include "core/keys.h"
#include "core/skill_slot.h"
#include "core/tags.h"
#include "core/tutorial_hub.h"
#include "core/unit_events.h"
#include "core/unit_info.h"
#include "platform/base/enum_names.h"
#include "platform/base/log.h"
#include "platform/input/input.h"
#include "platform/objects/engine.h"
#include "platform/objects/scene_manager.h"
#include "platform/physics2d/physics_2d.h"
#include "platform/text/number_parser.h"

namespace fern::battle {

using core::GameEvents;
using core::HeroType;
using platform::GameObject;
using platform::Vector3;

namespace {

// Skill icons carry their slot after their first five characters.
constexpr std::size_t kSkillNumberAt = 5;
// The two kinds that fight enemies only.
constexpr HeroType kRangedKind = HeroType::Hero2;
constexpr HeroType kMeleeKind = HeroType::Hero4;
constexpr int kTutorialAttack = 1;
constexpr float kAllyMarkerWidths = 3.0f;

bool InBattle() {
    return platform::SceneManager::GetActiveSceneName() == core::Keys::battleSceneName;
}

// A name without a slot number after its prefix names no skill: the release then finds no skill.
core::SkillSlot SkillNumberOf(const std::string& name) {
    // Reads the slot from the sixth character on: an icon named "abcde2" gives slot 2. A name of
    // five characters or fewer is never cut, and it ends in the warning like a name whose rest is
    // no number.
    const std::optional<int> number =
        name.size() > kSkillNumberAt
            ? platform::NumberParser::ParseInt(std::string_view(name).substr(kSkillNumberAt))
            : std::nullopt;
    const auto slot = static_cast<core::SkillSlot>(number.value_or(0));
    // The number alone is not enough. It must also be a declared slot, so an icon numbered far too
    // high falls through to the empty slot instead of reaching UseSkill.
    if (number && platform::EnumNames<core::SkillSlot>::Has(slot)) return slot;
    platform::Log::Warning("HeroUnit: the skill icon '" + name + "' names no skill slot");
    return {};
}

}  // namespace

void HeroUnit::RegisterMethods(platform::MethodTable& table) {
    // LongPressInfo starts and stops the routine by this text, so the name must be registered
    // before a hero can be pressed.
    table.Coroutine(std::string(longPressRoutineName), &HeroUnit::LongPressRoutine);
}

// The roster is tested before its list and flag are read, and stats before its health, so a hero
// not yet set up simply cannot be commanded.
bool HeroUnit::IsCommandable() const {
    return InBattle() && roster && ObjectLists::Contains(roster->canAct, gameObject()) && !roster->autoMode &&
           !acted && stats && stats->hp > 0.0f;
}

void HeroUnit::OnMouseDown() {
    if (!InBattle()) return;
    // A skill left over from an earlier drag would win over the new target on release, so every
    // press starts without one.
    chosenSkill = {};
    if (IsCommandable()) {
        AimLine::Begin(gameObject());
        core::UnitEvents::RaiseHeroSelected(heroType, Stats());
        dragging = true;
    }
    // The pop-up wait starts for any hero pressed in battle, even one that has acted or is under
    // auto mode. Only the aim line needs a commandable hero.
    LongPressInfo(true);
}

void HeroUnit::LongPressInfo(bool start) {
    if (start) {
        StartCoroutine(longPressRoutineName);
        return;
    }
    // Stopping cancels a wait that is still running, so a press shorter than longPressSeconds
    // never raises the pop-up at the hit point. The event with the zero point goes out either way.
    StopCoroutine(longPressRoutineName);
    GameEvents::RaiseHeroInfoPopup(GetComponent<core::UnitInfo>(), heroType, Stats(), Vector3::zero());
}

platform::Routine HeroUnit::LongPressRoutine() {
    co_await platform::WaitForSeconds(longPressSeconds);
    GameEvents::RaiseHeroInfoPopup(GetComponent<core::UnitInfo>(), heroType, Stats(), GetHitPoint());
}

void HeroUnit::OnMouseDrag() {
    // Tested again on each drag event, because the hero may lose its command after the press, for
    // example when auto mode is switched on.
    if (!InBattle() || !IsCommandable() || !dragging) return;
    AimLine::UpdateAim(gameObject());
    const Vector3 finger = AimLine::FingerPoint();
    // The ray has no length, so it tests just the point under the finger.
    const platform::RaycastHit2D under = platform::Physics2D::Raycast({finger.x, finger.y}, {0.0f, 0.0f});
    if (!under) {
        // Over empty ground the whole aim is dropped, which makes a release there pull the line
        // back. An object with none of the three tags, by contrast, leaves the earlier aim as it
        // was.
        enemyTargets.clear();
        allyTargets.clear();
        chosenSkill = {};
        return;
    }
    AimAt(under.collider->gameObject());
}

// The three tests run one after the other on the same object.
void HeroUnit::AimAt(GameObject* under) {
    if (under->CompareTag(core::Tags::enemy)) AimAtEnemy(under);
    if (under->CompareTag(core::Tags::hero) && under != gameObject() && heroType != kRangedKind &&
        heroType != kMeleeKind)
        AimAtAlly(under);
    if (under->CompareTag(core::Tags::skillIcon)) AimAtSkillIcon(under);
}

void HeroUnit::AimAtEnemy(GameObject* enemy) {
    // The marker is set and announced only when the enemy is new to the list. Further drag events
    // over the same enemy just colour the line.
    if (!ObjectLists::Contains(enemyTargets, enemy)) {
        // One enemy target at most: a new one takes the first place.
        if (enemyTargets.empty()) {
            enemyTargets.emplace_back(enemy);
        } else {
            enemyTargets.front() = enemy;
        }
        if (auto* unit = enemy->GetComponent<EnemyUnit>()) {
            unit->SetTargetMarker(true, false);
            const auto* collider = enemy->GetComponent<platform::Collider2D>();
            const Vector3 at = enemy->transform()->position();
            // The marker point lies at the collider's upper edge, or at the enemy's own position
            // when it has no collider.
            const float top = collider ? collider->bounds().max().y : at.y;
            GameEvents::RaiseTargetMarker(unit->info.get(), unit, false, {at.x, top, at.z});
        }
    }
    AimLine::SetColor(AimLine::red);
}

void HeroUnit::AimAtAlly(GameObject* ally) {
    if (!ObjectLists::Contains(allyTargets, ally)) allyTargets.emplace_back(ally);
    AimLine::SetColor(AimLine::green);
    // Called on every drag event over the ally; SetAllyMarker itself keeps a second marker from
    // being added.
    if (auto* unit = ally->GetComponent<HeroUnit>()) unit->SetAllyMarker(true);
}

void HeroUnit::AimAtSkillIcon(const GameObject* icon) {
    chosenSkill = SkillNumberOf(icon->name());
}

void HeroUnit::OnMouseUp() {
    if (InBattle()) {
        if (roster && ObjectLists::Contains(roster->canAct, gameObject()) && !roster->autoMode && !acted)
            ActOnRelease();
        // Sent after the action, and also when no action was possible, so the selection raised by
        // the press is cleared on every release in battle.
        core::UnitEvents::RaiseHeroSelected(std::nullopt, nullptr);
        LongPressInfo(false);
        dragging = false;
    }
    GameEvents::RaiseTargetMarker(nullptr, nullptr, true, Vector3::zero());
}

// A skill wins over targets, and enemies over allies.
void HeroUnit::ActOnRelease() {
    if (chosenSkill != core::SkillSlot{}) {
        UseSkill(chosenSkill);
        AimLine::Hide();
        core::UnitEvents::RaiseHeroSkillUsed();
    } else if (!enemyTargets.empty()) {
        // Kept before the attack, so the marker comes off the enemy that was aimed at whatever
        // Attack does to the target list.
        const platform::Ref<GameObject> first = enemyTargets.front();
        Attack();
        AimLine::Hide();
        if (auto* enemy = first ? first->GetComponent<EnemyUnit>() : nullptr)
            enemy->SetTargetMarker(false, false);
        core::TutorialHub::RaiseActionSignal(kTutorialAttack);
    } else if (!allyTargets.empty()) {
        const platform::Ref<GameObject> first = allyTargets.front();
        Support();
        AimLine::Hide();
        if (auto* ally = first ? first->GetComponent<HeroUnit>() : nullptr) ally->SetAllyMarker(false);
        GameEvents::RaiseHeroSupportUsed();
    } else {
        AimLine::TweenBack();
    }
}

void HeroUnit::OnMouseExit() {
    if (!InBattle()) return;
    AimLine::SetColor(AimLine::yellow);
    // Ends the held-press pop-up only while the button is down and the tutorial has not locked
    // input.
    if (platform::Input::GetMouseButton(0) && !core::TutorialHub::inputLock) LongPressInfo(false);
    // Acts on the hero the pointer leaves, so an ally passed over during another hero's drag loses
    // its marker here.
    SetAllyMarker(false);
}

void HeroUnit::SetAllyMarker(bool show) {
    platform::Transform* marker = ObjectLists::LiveChild(transform(), BattleNames::targetMarkerChild);
    if (!show) {
        if (marker) platform::Destroy(marker->gameObject());
        return;
    }
    if (marker) return;
    const platform::Collider2D* collider = Collider();
    const float width = collider ? collider->bounds().size().x : 0.0f;
    // The width follows the collider: a hero 1.5 wide gets 4.5. Without a collider the width
    // passed is 0.
    EffectSpawner::AttachTargetMarker(transform(), AimLine::green, kAllyMarkerWidths * width, GetHitPoint());
}

}  // namespace fern::battle
