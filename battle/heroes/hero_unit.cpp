/*
 * Carries a hero through a battle: taking hits, gaining rage, ending turns, falling, reviving and
 * sharing a stage's XP. Init builds the stats that most other steps read, so it comes first; Setup
 * then hooks the animation callbacks, which are empty here for hero kinds to override. A hit goes
 * through ReceiveHit to Dodge or ApplyDamage, and on to Die when hp runs out. EndAction hands the
 * hero back to the roster and may start the enemy phase. The object's tag, hero or dead, is the
 * shared state by which living heroes are found and counted.
 */
#include "battle/heroes/hero_unit.h"

#include <string>

#include "battle/enemies/enemy_unit.h"
#include "battle/heroes/ready_marker.h"
#include "battle/heroes/team_view_stand.h"
#include "battle/units/battle_names.h"
#include "battle/units/hero_roster.h"
#include "battle/units/hit_log.h"
#include "battle/units/object_lists.h"
#include "core/audio_hub.h"
#include "core/event_hub.h"
#include "core/game_events.h"
#include "core/game_state.h"
#include "core/keys.h"
#include "core/save_store.h"
#include "core/skill_slot.h"
#include "core/tags.h"
#include "platform/base/enum_names.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/objects/engine.h"
#include "platform/objects/resources.h"
#include "platform/objects/scene_manager.h"
#include "platform/tween/tweens.h"

namespace fern::battle {

using core::GameEvents;
using core::HitInfo;
using platform::GameObject;
using platform::Random;
using platform::Ref;
using platform::Transform;
using platform::Vector3;

namespace {

constexpr HitEffectKind kHeroGroundEffect = HitEffectKind::Ground;
constexpr float kHeroDodgeVolume = 0.5f;
constexpr float kHeroDodgePitch = 0.5f;
constexpr float kFrozenTint = 0.8f;
constexpr float kLockedTint = 0.5f;
constexpr float kShareRise = 1.0f;
constexpr float kShareSeconds = 1.0f;
constexpr float kHeroPercent = 0.01f;

bool InScene(std::string_view name) {
    return platform::SceneManager::GetActiveSceneName() == name;
}

// Freeze and ClearFreeze find the attached ice under this name, so the child has to carry the
// effect kind's own name.
std::string_view FreezeChild() {
    return platform::EnumName(EffectKind::Freeze);
}

std::vector<Ref<GameObject>> Handles(const std::vector<GameObject*>& objects) {
    return {objects.begin(), objects.end()};
}

}  // namespace

// Each subscription here has its match in OnDisable; one left out there would keep calling a
// disabled hero.
void HeroUnit::OnEnable() {
    GameEvents::WaveCleared.Add(this, &HeroUnit::OnWaveCleared);
    GameEvents::PlayerPhaseStarted.Add(this, &HeroUnit::OnPlayerPhase);
    GameEvents::StageClearStep.Add(this, &HeroUnit::OnStageResult);
    core::EventHub::SettingsToggled.Add(this, &HeroUnit::OnSettingsToggled);
    core::EventHub::TeamViewToggled.Add(this, &HeroUnit::OnTeamViewToggled);
}

void HeroUnit::OnDisable() {
    GameEvents::WaveCleared.Remove(this, &HeroUnit::OnWaveCleared);
    GameEvents::PlayerPhaseStarted.Remove(this, &HeroUnit::OnPlayerPhase);
    GameEvents::StageClearStep.Remove(this, &HeroUnit::OnStageResult);
    core::EventHub::SettingsToggled.Remove(this, &HeroUnit::OnSettingsToggled);
    core::EventHub::TeamViewToggled.Remove(this, &HeroUnit::OnTeamViewToggled);
}

// The roster and the effect spawner are sought only in the battle scene. Elsewhere they can be
// null, so the methods that use them check first.
void HeroUnit::Init() {
    stats.emplace(heroType, baseStrength, baseAgility, baseIntellect, baseVitality, true);
    LookUpChildren();
    if (InScene(core::Keys::battleSceneName)) LookUpBattleObjects();
    auto* marker = GetComponentInChildren<ReadyMarker>(true);
    readyMarker = marker ? marker->transform() : nullptr;
    SetReadyMarker(false);
    Transform* cast = transform()->Find(BattleNames::castParticlesPath);
    castParticles = cast ? cast->gameObject()->GetComponent<platform::ParticleSystem>() : nullptr;
}

void HeroUnit::LookUpChildren() {
    body = transform()->Find(BattleNames::bodyChild);
    hpBar = GetComponentInChildren<ui::ProgressBarTween>(true);
    rageBar = GetComponentInChildren<ChargeBar>(true);
    xpPanel = GetComponentInChildren<XpPanel>(true);
    skeleton = GetComponentInChildren<platform::SkeletonAnimation>(true);
    if (xpPanel) xpPanel->gameObject()->SetActive(false);
}

void HeroUnit::LookUpBattleObjects() {
    GameObject* rosterObject = GameObject::Find(BattleNames::rosterObject);
    roster = rosterObject ? rosterObject->GetComponent<HeroRoster>() : nullptr;
    effectSpawner = EffectSpawner::Find();
}

// Needs the stats from Init when there is a rage bar. The position kept here is where
// ShowVictoryPose later puts the hero back.
void HeroUnit::Setup() {
    startPosition = transform()->position();
    if (rageBar) rageBar->SetValue(stats->rage / rageFull);
    if (skeleton) {
        // Pointers to virtual methods call the override, so a hero kind receives these events
        // without subscribing itself.
        skeleton->state().Event.Add(this, &HeroUnit::OnAnimationEvent);
        skeleton->state().End.Add(this, &HeroUnit::OnAnimationEnd);
    }
    if (InScene(core::Keys::homeSceneName)) HideBars();
}

void HeroUnit::HideBars() {
    SetReadyMarker(false);
    if (hpBar) hpBar->gameObject()->SetActive(false);
    if (rageBar) rageBar->gameObject()->SetActive(false);
}

void HeroUnit::OnAnimationEnd(platform::AnimationState&, int) {}

void HeroUnit::OnAnimationEvent(platform::AnimationState&, int, const platform::AnimationEvent&) {}

// Assigns into existing stats instead of replacing the object, so references handed out earlier
// stay good.
core::HeroStats& HeroUnit::ReloadStats() {
    core::HeroStats fresh(heroType, baseStrength, baseAgility, baseIntellect, baseVitality, true);
    if (stats) {
        *stats = fresh;
    } else {
        stats.emplace(fresh);
    }
    return *stats;
}

// False before Init has built the stats. Afterwards hp above zero and the hero tag must both hold.
bool HeroUnit::IsAlive() const {
    return stats && stats->hp > 0.0f && gameObject()->CompareTag(core::Tags::hero);
}

void HeroUnit::ReceiveHit(HitInfo& hit) {
    // Heals are never dodged.
    if (hit.kind == HitInfo::healKind) {
        ApplyDamage(hit);
        HitLog::Write(*gameObject(), hit, false, static_cast<int>(stats->hp));
        return;
    }
    // Read before the hit, because Die changes the tag; comparing both readings logs the fall
    // once.
    const bool wasDown = gameObject()->CompareTag(core::Tags::dead);
    const float roll = Random::Range(0.0f, 100.0f);
    // With a dodge chance of 25, a roll of 24.9 dodges and 25 does not; a chance of 0 cannot
    // dodge.
    const bool dodged = roll < stats->dodgeChance;
    if (dodged) {
        Dodge(hit);
    } else {
        ApplyDamage(hit);
    }
    HitLog::Write(*gameObject(), hit, dodged, static_cast<int>(stats->hp));
    // Told after the hit that felled the hero.
    if (!wasDown && gameObject()->CompareTag(core::Tags::dead))
        platform::Log::Info(gameObject()->name() + " falls");
}

// A dodge keeps the number popup and the ground effect but costs no hp; the zeroed amount is what
// gets shown and logged.
void HeroUnit::Dodge(HitInfo& hit) {
    hit.amount = 0;
    if (effectSpawner) effectSpawner->ShowHitNumber(hit, GetHitPoint());
    if (hit.effect == kHeroGroundEffect) SpawnHitEffect(HitEffectKind::Ground, GetAnchorPoint());
    // A fallen hero must stay in its death pose, so neither the dodge animation nor its sound
    // plays.
    if (stats->hp <= 0.0f) return;
    PlayThenIdle(BattleNames::dodgeAnimation);
    core::AudioHub::PlaySfx(BattleNames::dodgeClip, core::SfxVolume{kHeroDodgeVolume},
                            core::SfxPitch{kHeroDodgePitch}, false, 0.0f);
}

// The order matters: armour changes the amount before the stats take it, and the stats change
// before the bar reads them and before hp is tested for death.
void HeroUnit::ApplyDamage(HitInfo& hit) {
    // Armour is a fraction taken off damage, with the reduction cut to a whole number: 50 damage
    // at armour 0.25 loses 12, not 12.5, leaving 38.
    if (hit.kind == HitInfo::damageKind)
        hit.amount -= static_cast<int>(static_cast<float>(hit.amount) * armour);
    stats->ApplyHit(hit);
    if (hpBar) hpBar->SetValue(stats->hp / stats->maxHp);
    if (effectSpawner) effectSpawner->ShowHitNumber(hit, GetHitPoint());
    ShowHitEffect(hit);
    // A heal stops here, so it brings no hurt animation and no rage.
    if (hit.kind == HitInfo::healKind) {
        platform::Log::Info("HeroUnit: healed");
        return;
    }
    if (stats->hp <= 0.0f) {
        Die();
    } else {
        PlayThenIdle(BattleNames::hurtAnimation);
        PlayHurtParticles();
    }
    AddRage(true, hit.amount);
}

void HeroUnit::ShowHitEffect(const HitInfo& hit) {
    const HitEffectKind kind = hit.effect;
    SpawnHitEffect(kind, hit.effect == kHeroGroundEffect ? GetAnchorPoint() : GetHitPoint());
}

void HeroUnit::PlayHurtParticles() const {
    // The particle child has the same name as the hurt animation, so one text serves both.
    Transform* hurt = transform()->Find(BattleNames::hurtAnimation);
    if (!hurt) return;
    if (auto* particles = hurt->gameObject()->GetComponent<platform::ParticleSystem>()) particles->Play();
}

void HeroUnit::AddRage(bool byDamage, int amount) {
    stats->AddRage(byDamage, amount);
    if (rageBar) rageBar->SetValue(stats->rage / rageFull);
}

void HeroUnit::ResetRage() {
    stats->rage = 0.0f;
    if (rageBar) rageBar->SetValue(0.0f);
}

void HeroUnit::Die() {
    // A further lethal hit on the fallen hero must not start the defeat a second time.
    const bool alreadyDead = gameObject()->CompareTag(core::Tags::dead);
    // Freezing sets the skeleton's time scale to 0, which would hold back the death animation, so
    // the thaw comes first.
    ClearFreeze();
    // Must precede the search for living heroes below, or this hero would still find itself and
    // the defeat would not start.
    gameObject()->SetTag(std::string(core::Tags::dead));
    if (skeleton) skeleton->state().SetAnimation(0, BattleNames::deathAnimation, false);
    // Once started, the defeat comes even if a hero is revived meanwhile.
    if (!alreadyDead && !GameObject::FindWithTag(core::Tags::hero)) StartCoroutine(DefeatRoutine());
}

platform::Routine HeroUnit::DefeatRoutine() {
    co_await platform::WaitForSeconds(defeatDelay);
    GameEvents::RaisePartyDefeated();
}

// Undoes the tag, hp and pose that Die left behind; rage stays as it was.
void HeroUnit::Revive() {
    gameObject()->SetTag(std::string(core::Tags::hero));
    stats->hp = stats->maxHp;
    PlayThenIdle(BattleNames::cheerAnimation);
    if (hpBar) hpBar->SetValue(1.0f);
}

void HeroUnit::Freeze() {
    // The old ice is found before new ice is spawned under the same name, and removed afterwards,
    // so a repeated freeze does not pile up ice.
    Transform* previous = ObjectLists::LiveChild(transform(), FreezeChild());
    if (stats->hp > 0.0f) {
        core::AudioHub::PlaySfx(BattleNames::freezeClip, core::SfxVolume{1.0f}, core::SfxPitch{1.0f}, false,
                                0.0f);
        SpawnEffect(EffectKind::Freeze, true, GetAnchorPoint());
        if (skeleton) skeleton->timeScale = 0.0f;
        frozen = true;
        // Lowering red and green to 0.8 while leaving blue alone gives the hero a cold tint.
        SetRedGreen(kFrozenTint);
    }
    if (previous) platform::Destroy(previous->gameObject());
}

void HeroUnit::ClearFreeze() {
    Transform* ice = ObjectLists::LiveChild(transform(), FreezeChild());
    // The ice child tells whether there is anything to thaw. Without it no sound or effect is
    // made, so Die and OnStageResult can call this for a hero that was not frozen.
    if (!ice) return;
    core::AudioHub::PlaySfx(BattleNames::thawClip, core::SfxVolume{1.0f}, core::SfxPitch{1.0f}, false, 0.0f);
    platform::Destroy(ice->gameObject());
    if (skeleton) skeleton->timeScale = 1.0f;
    SpawnHitEffect(HitEffectKind::Release, GetHitPoint());
    SetRedGreen(1.0f);
}

void HeroUnit::SetReadyMarker(bool shown) {
    if (readyMarker) readyMarker->gameObject()->SetActive(shown);
}

// Full rage calls for the saved skill even with no enemy on the field, whereas a plain attack
// needs a target. Outside auto mode, or without a roster, nothing happens.
void HeroUnit::AutoAct() {
    if (!roster || !roster->autoMode) return;
    enemyTargets = FindEnemyTargets(true);
    if (stats->rage >= rageFull) {
        chosenSkill = core::SaveStore::GetHeroSkillChoice(heroType);
        UseSkill(chosenSkill);
    } else if (!enemyTargets.empty()) {
        Attack();
    }
}

void HeroUnit::MarkActed() {
    if (roster) roster->Dequeue(gameObject());
    SetReadyMarker(false);
    acted = true;
}

// The release has to precede the canAct test, which must reflect that this hero is done.
void HeroUnit::EndAction() {
    if (roster) roster->Release(gameObject());
    SetColliderEnabled(true);
    enemyTargets.clear();
    allyTargets.clear();
    // With no enemy left the wave's end takes over instead.
    if (roster && roster->canAct.empty() && GameObject::FindWithTag(core::Tags::enemy))
        GameEvents::RaiseEnemyPhaseStarted();
}

void HeroUnit::ContinueAuto() {
    if (roster && roster->autoMode) GameEvents::RaiseAutoBattleChanged(true);
}

// Takes x and y from the collider's centre but depth from the body: centre (2, 3, 0) and body
// depth -1 give (2, 3, -1). Without a collider or a body the hero's own position fills in.
Vector3 HeroUnit::GetHitPoint() const {
    const platform::Collider2D* collider = Collider();
    const Vector3 centre = collider ? collider->bounds().center : transform()->position();
    return {centre.x, centre.y, body ? body->position().z : transform()->position().z};
}

Vector3 HeroUnit::GetAnchorPoint() const {
    const Vector3 position = transform()->position();
    return {position.x, position.y, body ? body->position().z : position.z};
}

GameObject* HeroUnit::FirstEnemyTarget() const {
    // Skips references whose object is gone, so a lost first target does not hide a later one.
    for (const Ref<GameObject>& target : enemyTargets)
        if (target) return target.get();
    return nullptr;
}

std::vector<Ref<GameObject>> HeroUnit::FindEnemyTargets(bool one) {
    const std::vector<GameObject*> enemies = GameObject::FindGameObjectsWithTag(core::Tags::enemy);
    // Drawn whether one or all are wanted.
    const int index = Random::Range(0, static_cast<int>(enemies.size()));
    if (!one) return Handles(enemies);
    if (enemies.empty()) return {};
    // Relies on the draw leaving out its upper bound: with three enemies the index is 0, 1 or 2.
    return {Ref<GameObject>(enemies[static_cast<std::size_t>(index)])};
}

// Fallen heroes are missing from the result, because Die gives them another tag.
std::vector<Ref<GameObject>> HeroUnit::FindAllHeroes() {
    return Handles(GameObject::FindGameObjectsWithTag(core::Tags::hero));
}

void HeroUnit::HitEnemyTargets() {
    const std::vector<Ref<GameObject>> struck = enemyTargets;
    for (const Ref<GameObject>& target : struck) {
        EnemyUnit* enemy = target ? target->GetComponent<EnemyUnit>() : nullptr;
        if (!enemy) continue;
        HitInfo hit = stats->RollPhysical();
        hit.effect = HitEffectKind::Slash;
        enemy->ReceiveHit(hit);
    }
}

void HeroUnit::SpawnEffectOnAllies(int kind) {
    if (!effectSpawner) return;
    const std::vector<Ref<GameObject>> allies = allyTargets;
    for (const Ref<GameObject>& ally : allies)
        if (ally) effectSpawner->ApplyStatusEffect(static_cast<StatusKind>(kind), ally->transform());
}

void HeroUnit::OnLevelUp() {
    SpawnEffect(EffectKind::LevelUp, false, GetAnchorPoint());
    PlayThenIdle(BattleNames::cheerAnimation);
    core::GameState::heroLevelledUp = true;
}

// Clears this hero from the roster even if its action has not ended, as when a skill found no
// enemy to hit.
void HeroUnit::OnWaveCleared() {
    SetReadyMarker(false);
    if (!roster) return;
    roster->Release(gameObject());
    roster->Dequeue(gameObject());
}

void HeroUnit::OnSettingsToggled(bool open) {
    SetColliderEnabled(!open);
}

void HeroUnit::OnTeamViewToggled(bool) {
    Transform* parent = transform()->parent();
    if (parent && parent->gameObject()->GetComponentInParent<TeamViewStand>()) RefreshLook();
}

// Fallen heroes are thawed too, but take no part in the pose, the panel or the XP.
void HeroUnit::OnStageResult(core::ClearStep step) {
    SetColliderEnabled(false);
    ClearFreeze();
    if (!IsAlive()) return;
    switch (step) {
        case core::ClearStep::VictoryPose:
            ShowVictoryPose();
            break;
        case core::ClearStep::ProgressSaved:
            ShowResultPanel();
            break;
        case core::ClearStep::XpShared:
            ShareStageXp();
            break;
        case core::ClearStep::AllWavesCleared:
            break;
    }
}

void HeroUnit::ShowVictoryPose() {
    // Running tweens could keep moving or fading the hero after the position and alpha are reset,
    // so they are stopped first.
    platform::Tweens::Kill(transform());
    if (skeleton) platform::Tweens::Kill(skeleton.get());
    transform()->SetPosition(startPosition);
    if (skeleton) {
        skeleton->skeleton().a = 1.0f;
        skeleton->skeleton().flipX = false;
        skeleton->state().SetAnimation(0, BattleNames::cheerAnimation, false);
    }
    HideBars();
}

void HeroUnit::ShowResultPanel() {
    platform::Tweens::Kill(transform());
    if (skeleton) skeleton->state().SetAnimation(0, BattleNames::idleAnimation, true);
    if (xpPanel) xpPanel->gameObject()->SetActive(true);
}

void HeroUnit::ShareStageXp() {
    // At least one hero is found, since OnStageResult calls this for a living hero, which carries
    // the tag; the division below relies on that.
    const int heroes = static_cast<int>(GameObject::FindGameObjectsWithTag(core::Tags::hero).size());
    const auto split = static_cast<float>(core::GameState::stageXp / heroes);
    // Cut to a whole number: 90 XP among three heroes gives 30, and a bonus of 25 percent makes it
    // 37.5, so the share is 37.
    const int share = static_cast<int>(split * (stats->gear.xpBonus * kHeroPercent + 1.0f));
    const Vector3 at = xpPanel ? xpPanel->transform()->position() : GetAnchorPoint();
    if (effectSpawner) effectSpawner->ShowRewardNumber(share, at, kShareRise);
    // A hero at maxXpLevel still shows the reward number but gains no XP.
    if (stats->level < maxXpLevel)
        StartCoroutine(stats->GainXp([this] { OnLevelUp(); }, static_cast<float>(share), kShareSeconds));
}

void HeroUnit::RefreshLook() {
    if (!InScene(core::Keys::homeSceneName)) return;
    if (stats->IsUnlocked()) {
        ShowUnlocked();
    } else {
        ShowLocked();
    }
}

void HeroUnit::ShowUnlocked() {
    if (Transform* marker = ObjectLists::LiveChild(transform(), BattleNames::lockedMarkerChild))
        platform::Destroy(marker->gameObject());
    SetTint(1.0f, 1.0f, 1.0f);
    SetColliderEnabled(true);
}

void HeroUnit::ShowLocked() {
    SetTint(kLockedTint, kLockedTint, kLockedTint);
    SetColliderEnabled(false);
    // Repeated calls would otherwise stack markers.
    if (ObjectLists::LiveChild(transform(), BattleNames::lockedMarkerChild)) return;
    GameObject* prefab = platform::Resources::LoadPrefab(BattleNames::lockedMarkerPrefab);
    if (!prefab) return;
    GameObject* marker = platform::Instantiate(prefab, GetHitPoint(), platform::Quaternion::identity());
    marker->transform()->SetParent(transform(), true);
    // The lookup above and the removal in ShowUnlocked both go by this name.
    marker->SetName(std::string(BattleNames::lockedMarkerChild));
}

// Replaces what track 0 is playing and queues a looping idle behind it, so callers need not return
// to idle themselves.
void HeroUnit::PlayThenIdle(std::string_view animation) {
    if (!skeleton) return;
    skeleton->state().SetAnimation(0, animation, false);
    skeleton->state().AddAnimation(0, BattleNames::idleAnimation, true, 0.0f);
}

void HeroUnit::SetTint(float red, float green, float blue) {
    if (!skeleton) return;
    skeleton->skeleton().r = red;
    skeleton->skeleton().g = green;
    skeleton->skeleton().b = blue;
}

void HeroUnit::SetRedGreen(float value) {
    if (!skeleton) return;
    skeleton->skeleton().r = value;
    skeleton->skeleton().g = value;
}

void HeroUnit::SetColliderEnabled(bool enabled) {
    if (platform::Collider2D* collider = Collider()) collider->SetEnabled(enabled);
}

platform::Collider2D* HeroUnit::Collider() const {
    return GetComponent<platform::Collider2D>();
}

void HeroUnit::SpawnEffect(EffectKind kind, bool attach, Vector3 position) {
    if (effectSpawner) effectSpawner->SpawnEffect(kind, attach, gameObject(), position);
}

// Ends the turn as a finished skill would, or the battle would go on waiting for this hero.
void HeroUnit::SkipUnknownSkill(core::SkillSlot skill) {
    platform::Log::Warning("HeroUnit: '" + name() + "' has no skill " +
                           std::to_string(static_cast<int>(skill)));
    ContinueAuto();
    EndAction();
}

void HeroUnit::SpawnHitEffect(HitEffectKind kind, Vector3 position) {
    if (effectSpawner) effectSpawner->SpawnHitEffect(kind, position);
}

}  // namespace fern::battle
