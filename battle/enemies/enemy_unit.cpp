/*
 * Runs one enemy's life in battle, from scaling it to the stage through hits and turns to the
 * reward for its fall. Init has to come before Setup, because it finds the skeleton whose events
 * Setup listens to. ReceiveHit leads through the damage rules to ReactAlive or ReactDead, and a
 * first death starts the loot and reward coroutines. TakeTurn stores the targets that the lunge
 * and hit helpers read later and picks the action by the gauge, which damage taken helps to fill.
 * EndTurn then hands control to the next queued enemy or ends the phase.
 */
#include "battle/enemies/enemy_unit.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "battle/heroes/aim_line.h"
#include "battle/heroes/hero_unit.h"
#include "battle/units/battle_names.h"
#include "battle/units/hit_log.h"
#include "battle/units/object_lists.h"
#include "core/audio_hub.h"
#include "core/character_progress.h"
#include "core/game_events.h"
#include "core/game_state.h"
#include "core/keys.h"
#include "core/save_store.h"
#include "core/stage_mode.h"
#include "core/tags.h"
#include "platform/base/application.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/objects/engine.h"
#include "platform/objects/resources.h"
#include "platform/persistence/player_prefs.h"
#include "platform/render/camera.h"
#include "platform/render/particle_system.h"
#include "platform/tween/tweens.h"

namespace fern::battle {

using core::GameEvents;
using core::GameState;
using core::HitInfo;
using platform::EaseType;
using platform::GameObject;
using platform::Random;
using platform::Ref;
using platform::Transform;
using platform::Tweens;
using platform::Vector3;

namespace {

constexpr HitEffectKind kEnemyGroundEffect = HitEffectKind::Ground;
// ScaleByTier multiplies the hit point, experience and damage steps by a triangular number of the
// stage level, so a small change here grows quickly on later stages. The coin step is multiplied
// by the plain level.
constexpr int kBossHpPerTier = 1000;
constexpr int kBossXpPerTier = 200;
constexpr int kBossDamagePerTier = 7;
constexpr int kHpPerTier = 300;
constexpr int kXpPerTier = 100;
constexpr int kDamagePerTier = 5;
constexpr int kCoinsPerLevel = 2;
constexpr int kCoinSpread = 2;
constexpr float kEnemyDodgeVolume = 0.5f;
constexpr float kEnemyDodgePitch = 0.5f;
constexpr float kRoarVolume = 0.9f;
constexpr float kRoarPitch = 1.3f;
constexpr float kEnragedScale = 1.15f;
constexpr float kCalmSeconds = 0.25f;
constexpr float kStrikeDrop = 0.05f;
constexpr platform::Color kTargetColour{1.0f, 0.0f, 0.0f, 1.0f};
constexpr float kMarkerWidths = 2.0f;
constexpr Vector3 kFieldCentre{0.0f, -1.8f, 0.0f};
constexpr Vector3 kFieldCentreLow{0.0f, -2.4f, 0.0f};
constexpr int kForcedDropStage = 2;
constexpr float kItemChancePerXp = 0.05f;
constexpr float kItemChanceCap = 10.0f;
constexpr int kRareBelow = 6;
constexpr int kCoinsPerBigPickup = 10;
constexpr float kCoinDropStagger = 0.04f;
constexpr float kRewardPerPickup = 0.15f;
constexpr float kRewardRise = 2.5f;
constexpr float kTokenShare = 0.01f;
constexpr float kEnemyPercent = 0.01f;

bool TokenStage() {
    return GameState::currentStage->mode == core::StageMode::Token;
}

// True on one particular stage as long as the saved flag is still 0, which is also what an absent
// entry reads as here. SpawnItemDrop sets the flag, so the forced drop happens once per save.
bool FirstDropForced() {
    return platform::PlayerPrefs::GetInt(core::Keys::firstItemDropKey) == 0 &&
           GameState::stageIndex == kForcedDropStage;
}

Vector3 HitPointOf(const GameObject& hero) {
    if (const auto* unit = hero.GetComponent<HeroUnit>()) return unit->GetHitPoint();
    return hero.transform()->position();
}

}  // namespace

void EnemyUnit::OnEnable() {
    GameEvents::EnemyPhaseStarted.Add(this, &EnemyUnit::OnEnemyPhase);
}

void EnemyUnit::OnDisable() {
    // The event list outlives this unit and holds a pointer to it, so leaving the handler
    // registered would let a later phase call into a destroyed object.
    GameEvents::EnemyPhaseStarted.Remove(this, &EnemyUnit::OnEnemyPhase);
    if (skeleton) skeleton->state().Event.Remove(this, &EnemyUnit::OnAnimationEvent);
}

// The order matters: experience starts from the unscaled hit points and then grows by its own
// steps, LookUp copies the scaled hit points into maxHp, and the coin range needs the scaled coin
// count.
void EnemyUnit::Init() {
    xp = hp;
    ScaleByTier();
    LookUp();
    WidenStageCoinRange();
}

void EnemyUnit::ScaleByTier() {
    const core::StageRecord& stage = *GameState::currentStage;
    const int level = stage.level;
    if (stage.mode == core::StageMode::Token || level < 1) return;
    // Triangular number: level 3 gives 3 * 4 / 2 = 6, so an ordinary enemy gains 1800 hit points,
    // 600 experience and 30 on both damage bounds, a boss 6000, 1200 and 42. One of two
    // neighbouring numbers is even, so the halving is exact.
    const int a = level * (level + 1) / 2;
    if (isBoss) {
        hp += kBossHpPerTier * a;
        xp += kBossXpPerTier * a;
        damage = damage + platform::Vector2{1.0f, 1.0f} * static_cast<float>(kBossDamagePerTier * a);
    } else if (gameObject()->name() != BattleNames::unscaledEnemyName) {
        hp += kHpPerTier * a;
        xp += kXpPerTier * a;
        damage = damage + platform::Vector2{1.0f, 1.0f} * static_cast<float>(kDamagePerTier * a);
    }
    // Stands outside the branches, so the enemy whose name exempts it from the other scaling still
    // gains coins.
    coins += kCoinsPerLevel * level;
}

void EnemyUnit::LookUp() {
    skeleton = GetComponentInChildren<platform::SkeletonAnimation>();
    body = transform()->Find(BattleNames::bodyChild);
    effectSpawner = EffectSpawner::Find();
    hpBar = GetComponentInChildren<ui::ProgressBarTween>();
    gaugeBar = GetComponentInChildren<ChargeBar>();
    // ReturnHome tweens back to this point, so the unit has to stand in its battle place when Init
    // runs.
    startPosition = transform()->position();
    // Token stages keep their manager on a different object. If none is found the pointer stays
    // null, which Die and EndTurn both check for.
    GameObject* manager = GameObject::Find(TokenStage() ? BattleNames::tokenEnemyManagerObject
                                                        : BattleNames::enemyManagerObject);
    enemyManager = manager ? manager->GetComponent<EnemyManager>() : nullptr;
    maxHp = hp;
    info = GetComponent<core::UnitInfo>();
}

// Adds this enemy's share to the sum held by the shared stage record, using the same bounds as the
// roll in DropLoot. Two enemies with 5 and 7 coins raise the range by (3, 5) and (5, 7), together
// (8, 12). Calling Init twice on a unit would count it twice.
void EnemyUnit::WidenStageCoinRange() const {
    platform::Vector2& range = GameState::currentStage->coinRange;
    range = range + platform::Vector2{static_cast<float>(coins - kCoinSpread), static_cast<float>(coins)};
}

void EnemyUnit::Setup() {
    if (gaugeBar) gaugeBar->SetValue(0.0f);
    if (!skeleton) return;
    platform::AnimationState& state = skeleton->state();
    // The handlers are virtual, so registering the base members still reaches a kind's overrides.
    // Their empty bodies below let a kind override just the ones it needs.
    state.Event.Add(this, &EnemyUnit::OnAnimationEvent);
    state.Start.Add(this, &EnemyUnit::OnAnimationStart);
    state.End.Add(this, &EnemyUnit::OnAnimationEnd);
}

void EnemyUnit::OnAnimationEnd(platform::AnimationState&, int) {}

void EnemyUnit::OnAnimationStart(platform::AnimationState&, int) {}

void EnemyUnit::OnAnimationEvent(platform::AnimationState&, int, const platform::AnimationEvent&) {}

// The fall and its drop are told after the hit that caused them.
void EnemyUnit::ReceiveHit(HitInfo& hit) {
    // Kept from before the hit, so that further hits on a fallen enemy do not report its defeat
    // again.
    const bool wasDead = dead;
    const float roll = Random::Range(0.0f, 100.0f);
    const bool dodged = roll < dodgeChance;
    if (dodged) {
        Dodge(hit);
    } else {
        ApplyDamage(hit);
    }
    HitLog::Write(*gameObject(), hit, dodged, hp);
    if (!dead || wasDead) return;
    platform::Log::Info(HitLog::NameOf(*gameObject()) + " defeated");
    // DropLoot leaves its note here instead of logging it at once, and the exchange empties it so
    // that it is told a single time.
    if (!dropNote_.empty()) platform::Log::Info(std::exchange(dropNote_, {}));
}

void EnemyUnit::Dodge(HitInfo& hit) {
    hit.amount = 0;
    if (effectSpawner) effectSpawner->ShowHitNumber(hit, GetCentrePoint());
    if (effectSpawner && hit.effect == kEnemyGroundEffect)
        effectSpawner->SpawnHitEffect(HitEffectKind::Ground, GetAnchorPoint());
    // A unit without hit points keeps its death animation; a dodge played on the same track would
    // replace it.
    if (hp >= 1) PlayAnimation(BattleNames::dodgeAnimation);
    core::AudioHub::PlaySfx(BattleNames::dodgeClip, core::SfxVolume{kEnemyDodgeVolume},
                            core::SfxPitch{kEnemyDodgePitch}, false, 0.0f);
}

void EnemyUnit::ApplyDamage(HitInfo& hit) {
    // The part taken off is truncated, so the remaining damage rounds up: 10 damage against an
    // armour of 0.25 loses 2, not 2.5, and 8 gets through.
    hit.amount -= static_cast<int>(static_cast<float>(hit.amount) * armour);
    if (!TakeInstantKill(hit)) {
        if (effectSpawner) effectSpawner->ShowHitNumber(hit, GetCentrePoint());
        hp -= hit.amount;
    }
    ShowHitEffect(hit);
    if (hpBar) AddGauge(true, hit.amount);
    PlayHurtParticles();
    if (hp >= 1) {
        ReactAlive(hit);
    } else {
        ReactDead();
    }
}

// Returns true when the hit has already emptied the hit points, in which case ApplyDamage skips
// both the number and the subtraction. A boss clears the flag on the caller's hit and takes the
// ordinary damage instead.
bool EnemyUnit::TakeInstantKill(HitInfo& hit) {
    if (isBoss) {
        hit.instantKill = false;
        return false;
    }
    if (!hit.instantKill) return false;
    hp = 0;
    return true;
}

void EnemyUnit::ShowHitEffect(const HitInfo& hit) {
    if (!effectSpawner) return;
    const HitEffectKind kind = hit.effect;
    effectSpawner->SpawnHitEffect(kind,
                                  hit.effect == kEnemyGroundEffect ? GetAnchorPoint() : GetCentrePoint());
}

void EnemyUnit::PlayHurtParticles() const {
    Transform* hurt = body ? body->Find(BattleNames::hurtAnimation) : nullptr;
    if (!hurt) return;
    if (auto* particles = hurt->gameObject()->GetComponent<platform::ParticleSystem>()) particles->Play();
}

void EnemyUnit::ReactAlive(const HitInfo& hit) {
    if (hpBar) hpBar->SetValue(static_cast<float>(hp) / static_cast<float>(maxHp));
    // Any armour above zero suppresses the flinch, so an armoured enemy's running animation is not
    // interrupted by hits.
    if (armour <= 0.0f) PlayAnimation(BattleNames::hurtAnimation);
    if (hit.stun && !stunned) Stun();
}

void EnemyUnit::Stun() {
    // A stun that lands while the last one's marker still hangs on the unit keeps that one marker.
    if (effectSpawner && !ObjectLists::LiveChild(transform(), BattleNames::stunMarkerChild))
        effectSpawner->AttachStunEffect(transform(), body ? body->position() : transform()->position());
    stunned = true;
    if (skeleton) skeleton->timeScale = 0.0f;
}

void EnemyUnit::ReactDead() {
    if (skeleton) skeleton->state().SetAnimation(0, BattleNames::deathAnimation, false);
    // A hit on a fallen enemy restarts the death animation but stops here; otherwise loot and
    // reward would be paid a second time.
    if (dead) return;
    Die();
    dead = true;
}

void EnemyUnit::AddGauge(bool byDamage, int amount) {
    if (!gaugeBar) return;
    // The halving is an integer division: a maximum of 1 divides by zero and the gain is infinite.
    const float gain =
        byDamage ? static_cast<float>(amount) / static_cast<float>(maxHp / 2) * gaugeFull : gaugePerAttack;
    // The gauge is not capped, so it can pass gaugeFull, and TakeTurn therefore tests with >=.
    // With a maxHp of 301 the divisor is 150, so a hit of 75 adds half a gauge.
    gauge += gain;
    gaugeBar->SetValue(gauge / gaugeFull);
}

void EnemyUnit::ResetGauge() {
    gauge = 0.0f;
    if (gaugeBar) gaugeBar->SetValue(0.0f);
}

void EnemyUnit::TakeTurn() {
    targets = FindHeroTargets(true);
    if (targets.empty()) return;
    // Choosing the special does not empty the gauge. The special's own course has to reach
    // ResetGauge, for example through SpecialDoneRule or Enrage, or the next turn will be special
    // as well.
    if (gauge >= gaugeFull) {
        SpecialAction();
    } else {
        NormalAction();
    }
}

void EnemyUnit::EndTurn() {
    if (!enemyManager) {
        platform::Log::Warning("EnemyUnit: no enemy manager to end the turn with");
        return;
    }
    // An enemy that is not queued has no turn to end; going on would end the phase a second time.
    if (!enemyManager->IsQueued(gameObject())) return;
    // The unit leaves the queue before the test below, so an empty queue means it was the last one
    // to act.
    enemyManager->Dequeue(gameObject());
    if (enemyManager->actionQueue.empty()) {
        EnemyManager::EndEnemyPhase();
    } else {
        enemyManager->NextEnemyAct();
    }
}

// The manager may start this unit's turn, and so an enrage, before this handler hears of the phase: an
// enrage counts its own phase, so the three phases after it stay critical whatever the handlers' order.
void EnemyUnit::OnEnemyPhase() {
    // The marker outlives the stunned flag: it is removed at the first phase start that finds the
    // flag already down. ClearStun does not lower the flag itself.
    if (!stunned) ClearStun();
    if (countedPhase_ == GameEvents::enemyPhasesStarted) return;
    countedPhase_ = GameEvents::enemyPhasesStarted;
    forcedCrits -= 1;
    // The count keeps falling below zero, so a calm unit starts this tween again each phase; at
    // normal scale that changes nothing visible.
    if (forcedCrits <= 0) CalmDown();
}

void EnemyUnit::ClearStun() {
    Transform* marker = ObjectLists::LiveChild(transform(), BattleNames::stunMarkerChild);
    if (!marker) return;
    if (skeleton) skeleton->timeScale = 1.0f;
    platform::Destroy(marker->gameObject());
    if (effectSpawner) effectSpawner->SpawnHitEffect(HitEffectKind::Release, GetCentrePoint());
}

std::vector<Ref<GameObject>> EnemyUnit::FindHeroTargets(bool single) {
    const std::vector<GameObject*> heroes = GameObject::FindGameObjectsWithTag(core::Tags::hero);
    std::vector<Ref<GameObject>> found;
    if (!single) {
        found.assign(heroes.begin(), heroes.end());
        return found;
    }
    // The index is drawn before the empty check, so with no heroes a draw is still made but
    // nothing is read from the list. Using it as an index relies on the upper bound being
    // excluded.
    const int index = Random::Range(0, static_cast<int>(heroes.size()));
    if (!heroes.empty()) found.emplace_back(heroes[static_cast<std::size_t>(index)]);
    return found;
}

HitInfo EnemyUnit::RollHit(HitEffectKind effectKind, float multiplier) {
    HitInfo hit(HitInfo::damageKind);
    hit.effect = effectKind;
    hit.critical = Random::Range(0.0f, 100.0f) < critChance || forcedCrits >= 1;
    // Both ranges are drawn on every call, the critical one first.
    const float criticalRoll = Random::Range(damage.y, damage.y + damage.x);
    const float normalRoll = Random::Range(damage.x, damage.y);
    // With damage (10, 15) a normal hit draws from 10 to 15 and a critical one from 15 to 25. The
    // draw is cut to a whole number before the multiplier and again after it: 12.7 becomes 12, and
    // times 1.5 gives 18.
    const float roll = hit.critical ? criticalRoll : normalRoll;
    hit.amount = static_cast<int>(static_cast<float>(static_cast<int>(roll)) * multiplier);
    return hit;
}

void EnemyUnit::HitTargets(HitInfo& hit) {
    // Works on a copy, so the loop stays valid if a hero's reaction leads to targets being
    // changed. One rolled hit is shared by the whole list, whereas HitAllHeroes rolls anew for
    // each hero.
    const std::vector<Ref<GameObject>> struck = targets;
    for (const Ref<GameObject>& target : struck)
        if (HeroUnit* hero = target ? target->GetComponent<HeroUnit>() : nullptr) hero->ReceiveHit(hit);
}

void EnemyUnit::HitAllHeroes(HitEffectKind effectKind, float multiplier) {
    targets = FindHeroTargets(false);
    const std::vector<Ref<GameObject>> struck = targets;
    for (const Ref<GameObject>& target : struck) {
        HitInfo hit = RollHit(effectKind, multiplier);
        if (HeroUnit* hero = target ? target->GetComponent<HeroUnit>() : nullptr) hero->ReceiveHit(hit);
    }
}

// The destination is worked out once at the start and does not follow a hero who moves meanwhile.
// Without a target no tween starts, and OnMoveDone is not called.
void EnemyUnit::LungeToTarget(float duration, float xOffset) {
    GameObject* target = FirstTarget();
    if (!target) return;
    const Vector3 to = GetStrikePosition(target) + Vector3{xOffset, 0.0f, 0.0f};
    Tweens::To(transform(), duration, "position", to,
               {.ease = EaseType::EaseOutSine, .onComplete = [this] { OnMoveDone(); }});
}

void EnemyUnit::ReturnHome(float duration) {
    TweenPosition(startPosition, duration, EaseType::EaseOutSine);
}

void EnemyUnit::ChargeAcross(float duration) {
    targets = FindHeroTargets(false);
    const platform::Camera* camera = platform::Camera::main();
    const Vector3 corner =
        camera ? camera->ScreenToWorldPoint({static_cast<float>(platform::Screen::width()),
                                             static_cast<float>(platform::Screen::height()), 0.0f})
               : Vector3::zero();
    Vector3 to = transform()->position();
    // The corner is the screen's upper right in world space. With the camera at x = 0 and a corner
    // at x = 9 the unit stops at -4.5, halfway to the left edge; with no camera it heads for x =
    // 0.
    to.x = -0.5f * corner.x;
    TweenPosition(to, duration, EaseType::EaseOutQuint);
}

void EnemyUnit::MoveToFieldCentre(float duration) {
    TweenPosition(kFieldCentre, duration, EaseType::EaseOutSine);
}

void EnemyUnit::MoveToFieldCentreLow(float duration) {
    TweenPosition(kFieldCentreLow, duration, EaseType::EaseOutSine);
}

void EnemyUnit::TweenPosition(Vector3 to, float duration, EaseType ease) {
    Tweens::To(transform(), duration, "position", to, {.ease = ease});
}

void EnemyUnit::PlayAnimation(std::string_view name) {
    if (!skeleton) return;
    skeleton->state().SetAnimation(0, name, false);
    skeleton->state().AddAnimation(0, BattleNames::idleAnimation, true, 0.0f);
}

Vector3 EnemyUnit::GetStrikePosition(const GameObject* hero) const {
    const auto* heroCollider = hero ? hero->GetComponent<platform::Collider2D>() : nullptr;
    const platform::Collider2D* own = Collider();
    if (!heroCollider || !own) return hero ? hero->transform()->position() : transform()->position();
    const platform::Bounds heroBounds = heroCollider->bounds();
    // Puts the unit just to the right of the hero: a right edge at -2 and an own width of 1.5 give
    // x = -1.25, so the two bounds touch if the unit's collider is centred on it. The slight drop
    // places it a little below the hero's lower edge.
    return {heroBounds.max().x + own->bounds().size().x * 0.5f, heroBounds.min().y - kStrikeDrop,
            HitPointOf(*hero).z};
}

// The unit's own position with the body's depth, so effects spawned here share the depth of the
// drawn figure. GetCentrePoint does the same for the collider's centre.
Vector3 EnemyUnit::GetAnchorPoint() const {
    const Vector3 position = transform()->position();
    return {position.x, position.y, body ? body->position().z : position.z};
}

Vector3 EnemyUnit::GetCentrePoint() const {
    const platform::Collider2D* own = Collider();
    const Vector3 centre = own ? own->bounds().center : transform()->position();
    return {centre.x, centre.y, body ? body->position().z : transform()->position().z};
}

// Falls back to the unit's own centre when no target is left, so an effect or shot still gets a
// usable point.
Vector3 EnemyUnit::GetTargetCentre() const {
    GameObject* target = FirstTarget();
    return target ? HitPointOf(*target) : GetCentrePoint();
}

Vector3 EnemyUnit::GetTargetHitPoint() const {
    return GetTargetCentre();
}

void EnemyUnit::Enrage(float duration) {
    Tweens::To(transform(), duration, "localScale", Vector3::one() * kEnragedScale,
               {.ease = EaseType::EaseInSine, .onComplete = [this] { OnEnrageDone(); }});
    // Each later phase takes one off, and RollHit forces a critical hit while at least 1 remains.
    // The scale is set to a fixed size rather than multiplied, so enraging again does not make the
    // unit grow further.
    forcedCrits = enragedPhases;
    countedPhase_ = GameEvents::enemyPhasesStarted;
}

void EnemyUnit::CalmDown() {
    Tweens::To(transform(), kCalmSeconds, "localScale", Vector3::one(), {.ease = EaseType::EaseInSine});
}

void EnemyUnit::OnEnrageDone() {
    ResetGauge();
}

void EnemyUnit::PlayRoar() {
    core::AudioHub::PlaySfx(BattleNames::roarClip, core::SfxVolume{kRoarVolume}, core::SfxPitch{kRoarPitch},
                            false, 0.0f);
}

void EnemyUnit::ClearTargeting() {
    AimLine::SetColor(AimLine::yellow);
    SetTargetMarker(false, false);
    GameEvents::RaiseTargetMarker(info.get(), this, true, Vector3::zero());
}

void EnemyUnit::SetTargetMarker(bool show, bool remove) {
    // Removal wins: a marker is attached only for show = true with remove = false, and any other
    // pair of arguments takes an existing one away.
    if (remove || !show) {
        if (Transform* marker = ObjectLists::LiveChild(transform(), BattleNames::targetMarkerChild))
            platform::Destroy(marker->gameObject());
        return;
    }
    const platform::Collider2D* own = Collider();
    const float width = own ? own->bounds().size().x : 0.0f;
    EffectSpawner::AttachTargetMarker(transform(), kTargetColour, kMarkerWidths * width, GetCentrePoint());
}

void EnemyUnit::ShowInfo() {
    const platform::Collider2D* own = Collider();
    const float left = own ? own->bounds().min().x : transform()->position().x;
    GameEvents::RaiseEnemyInfoPopup(info.get(), this, {left, GetCentrePoint().y, transform()->position().z});
}

void EnemyUnit::HideInfo() {
    GameEvents::RaiseEnemyInfoPopup(info.get(), nullptr, Vector3::zero());
}

void EnemyUnit::Die() {
    // Comes before the collider is switched off, because the release effect uses its centre. It
    // also gives a frozen skeleton its speed back, so the death animation that ReactDead has just
    // set can run.
    ClearStun();
    if (platform::Collider2D* own = Collider()) own->SetEnabled(false);
    if (enemyManager) enemyManager->Forget(gameObject());
    // With the new tag the unit no longer turns up in searches for enemies, such as CountEnemies,
    // although its object stays alive to run the drop coroutines.
    gameObject()->SetTag(std::string(core::Tags::dead));
    hp = 0;
    if (hpBar) hpBar->gameObject()->SetActive(false);
    if (gaugeBar) gaugeBar->gameObject()->SetActive(false);
    if (TokenStage()) {
        StartCoroutine(RewardRoutine(0));
    } else {
        DropLoot();
    }
}

void EnemyUnit::DropLoot() {
    if (FirstDropForced()) {
        SpawnItemDrop();
        return;
    }
    const float roll = Random::Range(0.0f, 100.0f);
    // An enemy with 120 experience has a 6 percent chance, and from 200 experience the cap of 10
    // percent holds. An item replaces the coins; it does not come on top of them.
    if (roll < std::min(static_cast<float>(xp) * kItemChancePerXp, kItemChanceCap)) {
        SpawnItemDrop();
        return;
    }
    int dropped = Random::Range(coins - kCoinSpread, coins + 1);
    if (core::SaveStore::HasDoubleCoins()) dropped <<= 1;
    dropNote_ = "Drop: " + std::to_string(dropped) + (dropped == 1 ? " Coin" : " Coins");
    core::CharacterProgress::RaiseEnemyCoinsDropped(dropped);
    // A drop of 24 becomes 2 big and 4 small pickups, and the reward then waits 6 * 0.15 = 0.9
    // seconds. Both loops count from zero, so big and small coins fall side by side rather than
    // one group after the other.
    const int big = dropped / kCoinsPerBigPickup;
    const int small = dropped % kCoinsPerBigPickup;
    if (dropped >= kCoinsPerBigPickup)
        for (int i = 0; i < big; ++i)
            StartCoroutine(CoinDropRoutine(i, true));
    for (int i = 0; i < small; ++i)
        StartCoroutine(CoinDropRoutine(i, false));
    StartCoroutine(RewardRoutine(big + small));
}

void EnemyUnit::SpawnItemDrop() {
    const int roll = Random::Range(0, 100);
    // The roll runs from 0 to 99, so the six values 0 to 5 give the rare item.
    std::string_view name = roll >= kRareBelow ? BattleNames::commonItemPrefab : BattleNames::rareItemPrefab;
    // Has to be asked before the flag is written, since writing it makes the answer false from
    // then on.
    if (FirstDropForced()) {
        name = BattleNames::commonItemPrefab;
        platform::PlayerPrefs::SetInt(core::Keys::firstItemDropKey, 1);
    }
    dropNote_ = "Drop: an item (" + std::string(name) + ")";
    if (GameObject* prefab = platform::Resources::LoadPrefab(name))
        platform::Instantiate(prefab, GetAnchorPoint(), platform::Quaternion::identity(),
                              transform()->parent());
    StartCoroutine(RewardRoutine(1));
}

void EnemyUnit::DropCoins(int n) {
    for (int i = 0; i < n; ++i)
        StartCoroutine(CoinDropRoutine(i, false));
}

platform::Routine EnemyUnit::CoinDropRoutine(int index, bool big) {
    co_await platform::WaitForSeconds(static_cast<float>(index) * kCoinDropStagger);
    const platform::RandomVec3 sample = Random::insideUnitSphere();
    // The offset is subtracted from the anchor, so coins land up to 2 units to either side and up
    // to 1 unit below it. The tiny depth share grows with the drop, which gives lower coins a
    // lower z and keeps their drawing order steady.
    const Vector3 offset{2.0f * sample.x, std::fabs(sample.y), 0.01f * std::fabs(sample.y)};
    GameObject* prefab =
        platform::Resources::LoadPrefab(big ? BattleNames::bigCoinPrefab : BattleNames::smallCoinPrefab);
    if (prefab)
        platform::Instantiate(prefab, GetAnchorPoint() - offset, platform::Quaternion::identity(),
                              transform()->parent());
}

platform::Routine EnemyUnit::RewardRoutine(int count) {
    co_await platform::WaitForSeconds(static_cast<float>(count) * kRewardPerPickup);
    const int reward = ComputeReward();
    if (effectSpawner) effectSpawner->ShowRewardNumber(reward, GetCentrePoint(), kRewardRise);
    if (TokenStage()) {
        core::SaveStore::ChangeTokens(reward, 0);
        platform::Log::Info("Reward: " + std::to_string(reward) + " tokens");
    } else {
        GameState::AddStageXp(reward);
        platform::Log::Info("Reward: " + std::to_string(reward) + " experience for the stage's pool");
    }
}

int EnemyUnit::ComputeReward() const {
    const auto experience = static_cast<float>(xp);
    if (TokenStage()) return static_cast<int>(experience * kTokenShare);
    // Each bonus is truncated on its own before the sum: 305 experience with a boost of 0.5 and a
    // companion bonus of 10 gives 305 + 152 + 30 = 487. On token stages 450 experience pays 4
    // tokens.
    return xp + static_cast<int>(experience * GameState::GetXpBoost()) +
           static_cast<int>(experience * core::CharacterProgress::CompanionXpBonus::Get() * kEnemyPercent);
}

// Skips references whose object is gone, so the result need not be the first entry of the list.
GameObject* EnemyUnit::FirstTarget() const {
    for (const Ref<GameObject>& target : targets)
        if (target) return target.get();
    return nullptr;
}

platform::Collider2D* EnemyUnit::Collider() const {
    return GetComponent<platform::Collider2D>();
}

// Queues the idle loop behind whatever is playing instead of cutting it off, then passes the turn
// on.
void EnemyUnit::SkipAction() {
    if (skeleton) skeleton->state().AddAnimation(0, BattleNames::idleAnimation, true, 0.0f);
    EndTurn();
}

void EnemyUnit::SpecialDoneRule() {
    SpawnEffectAtAnchor(EffectKind::Strike);
    ResetGauge();
}

void EnemyUnit::SpawnEffectAtAnchor(EffectKind kind) {
    SpawnEffectAt(kind, GetAnchorPoint());
}

void EnemyUnit::SpawnEffectAt(EffectKind kind, Vector3 position) {
    if (effectSpawner) effectSpawner->SpawnEffect(kind, false, nullptr, position);
}

void EnemyUnit::SpawnHitEffectAt(HitEffectKind kind, Vector3 position) {
    if (effectSpawner) effectSpawner->SpawnHitEffect(kind, position);
}

void EnemyUnit::PlayAnimationThen(std::string_view name, std::string_view idle) {
    if (!skeleton) return;
    skeleton->state().SetAnimation(0, name, false);
    skeleton->state().AddAnimation(0, idle, true, 0.0f);
}

// Queues no idle loop behind the animation, unlike the two methods above, so the caller has to
// start whatever follows.
void EnemyUnit::PlayAnimationOnly(std::string_view name) {
    if (skeleton) skeleton->state().SetAnimation(0, name, false);
}

std::string EnemyUnit::CurrentAnimation() const {
    return skeleton ? skeleton->state().ToString() : std::string();
}

void EnemyUnit::Sfx(std::string_view clip, float volume, float pitch) {
    core::AudioHub::PlaySfx(clip, core::SfxVolume{volume}, core::SfxPitch{pitch}, false, 0.0f);
}

void EnemyUnit::LoopSfx(std::string_view clip, float volume, float pitch, float seconds) {
    core::AudioHub::PlaySfx(clip, core::SfxVolume{volume}, core::SfxPitch{pitch}, true, seconds);
}

// The routine keeps the landing callback until it is done with it, so whatever the callback
// captures has to live that long.
void EnemyUnit::Shoot(ProjectileKind kind, Vector3 from, Vector3 to, std::function<void()> landing) {
    StartCoroutine(EffectSpawner::ProjectileRoutine(kind, std::move(landing), true, from, to));
}

Vector3 EnemyUnit::PositionOf(const platform::Component* component) {
    return component ? component->transform()->position() : Vector3::zero();
}

Vector3 EnemyUnit::HitPointOfHero(const GameObject& hero) {
    return HitPointOf(hero);
}

Vector3 EnemyUnit::StrikePointAtTarget() const {
    GameObject* target = FirstTarget();
    return target ? GetStrikePosition(target) : transform()->position();
}

int EnemyUnit::CountEnemies() {
    return static_cast<int>(GameObject::FindGameObjectsWithTag(core::Tags::enemy).size());
}

}  // namespace fern::battle
