/*
 * Loads the enemy prefabs and checks that they carry what their classes use in battle. A table
 * lists, per enemy class, the animations it plays, the keys it waits for in them and the shots it
 * fires; the first test finds a prefab's row by the class of its unit and compares the row with
 * the skeleton data and effect prefabs. The other tests check boss flags, gauge bars, shot origins
 * and summoned prefabs on named enemies. A class that starts to play another animation or react to
 * another key needs its row changed too, since the table is written by hand.
 */
#include "content/enemy_prefabs.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "battle/effects/effect_kinds.h"
#include "battle/enemies/enemy_kind01.h"
#include "battle/enemies/enemy_kind02.h"
#include "battle/enemies/enemy_kind03.h"
#include "battle/enemies/enemy_kind04.h"
#include "battle/enemies/enemy_kind05.h"
#include "battle/enemies/enemy_kind06.h"
#include "battle/enemies/enemy_kind07.h"
#include "battle/enemies/enemy_kind08.h"
#include "battle/enemies/enemy_kind09.h"
#include "battle/enemies/enemy_kind10.h"
#include "battle/enemies/enemy_kind11.h"
#include "battle/enemies/enemy_kind12.h"
#include "battle/enemies/enemy_kind13.h"
#include "battle/enemies/enemy_kind14.h"
#include "battle/enemies/enemy_kind15.h"
#include "battle/enemies/enemy_kind16.h"
#include "battle/enemies/enemy_names.h"
#include "battle/hud/charge_bar.h"
#include "battle/units/battle_names.h"
#include "core/tags.h"
#include "platform/base/enum_names.h"
#include "platform/objects/game_object.h"
#include "platform/objects/resources.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/skeleton/skeleton_data.h"
#include "tests/support/engine_fixture.h"

namespace fern::content {
namespace {

using battle::BattleNames;
using battle::ProjectileKind;
using N = battle::EnemyNames;

// An animation a kind plays, with the keys it reacts to in it.
struct EnemyPlayed {
    // Looked up by name in the skeleton data of the prefab, so the same entry can be met by
    // different skeletons.
    std::string_view animation;
    // Keys that must be present. Their order and times are not compared, and an empty list asks
    // just for the animation.
    std::vector<std::string_view> events;
};

// What one enemy class needs from the assets, shared by the prefabs built on that class.
struct EnemyKindPlays {
    // A type_index can be stored and compared by value, which a type_info cannot be copied for.
    std::type_index kind;
    // Leaves out idle, hurt, dodge and death, which the test adds for each prefab. Death is listed
    // again for EnemyKind11 and EnemyKind14 because they also need a key in it.
    std::vector<EnemyPlayed> animations;
    // Empty for a class with no projectile to check. Each entry must have an effect prefab.
    std::vector<ProjectileKind> shots;
};

// Short names for the keys that recur in the table. They are views, so the text stays with the
// constants in BattleNames and EnemyNames.
const std::string_view kLunge = BattleNames::lungeEvent;
const std::string_view kHit = BattleNames::hitEvent;
const std::string_view kReturn = BattleNames::returnEvent;
const std::string_view kDone = BattleNames::specialDoneEvent;
const std::string_view kTurnEnd = N::turnEndEvent;

// Builds the entry of an animation with the lunge, hit and return keys, then adds the extra ones:
// with {kDone} it asks for four keys, with no second argument for three. An animation that lacks
// one of the three must be written out as an EnemyPlayed instead, as the shots are.
EnemyPlayed EnemyMelee(std::string_view animation, std::vector<std::string_view> extra = {}) {
    std::vector<std::string_view> events = {kLunge, kHit, kReturn};
    events.insert(events.end(), extra.begin(), extra.end());
    return {animation, events};
}

// Returns a reference to a single table, so pointers to its rows stay valid for the whole run.
const std::vector<EnemyKindPlays>& EnemyKinds() {
    // Built on the first call. EnemyKind06 has an empty row on purpose: it needs only the four
    // common animations, but without a row the test would report it as an unknown kind.
    static const std::vector<EnemyKindPlays> kinds = {
        {typeid(battle::EnemyKind01),
         {EnemyMelee(N::strikeAnimation),
          {N::volleyAnimation, {kHit}},
          EnemyMelee(N::thirdStrikeAnimation),
          {N::heavyVolleyAnimation, {kHit, kDone}},
          EnemyMelee(N::specialStrike2Animation, {kDone}),
          EnemyMelee(N::specialStrike3Animation, {kDone})},
         {ProjectileKind::Arrow, ProjectileKind::Stone}},
        {typeid(battle::EnemyKind02),
         {EnemyMelee(BattleNames::attackAnimation), EnemyMelee(N::sweepAnimation, {kDone}),
          EnemyMelee(N::heavyStrikeAnimation, {kDone})},
         {}},
        {typeid(battle::EnemyKind03),
         {{BattleNames::entranceAnimation, {}},
          {N::overlayAnimation, {}},
          {N::hoverIdleAnimation, {}},
          EnemyMelee(N::attack0Animation, {kTurnEnd}),
          EnemyMelee(N::attack1Animation, {kTurnEnd}),
          EnemyPlayed{N::attack2Animation, {N::shootEvent, kTurnEnd}},
          EnemyMelee(N::attack3Animation, {kTurnEnd}),
          EnemyMelee(N::special0Animation, {kDone, kTurnEnd}),
          EnemyMelee(N::special1Animation, {kDone, kTurnEnd}),
          EnemyPlayed{N::special2Animation, {N::shootEvent, kTurnEnd}},
          EnemyMelee(N::special3aAnimation, {kTurnEnd}),
          EnemyPlayed{N::special3bAnimation, {N::summonEvent, kDone, kTurnEnd}}},
         {ProjectileKind::Fireball}},
        {typeid(battle::EnemyKind04),
         {EnemyMelee(N::strikeAnimation), EnemyMelee(N::specialStrikeAnimation, {kDone}),
          EnemyPlayed{N::leapStrikeAnimation, {kLunge, N::leapStrikeEvent, kReturn, kDone}},
          EnemyPlayed{N::enrageAnimation, {N::enrageEvent}}, EnemyPlayed{N::boltAnimation, {N::boltEvent}},
          EnemyPlayed{N::boltBarrageAnimation, {N::barrageSoundEvent, N::barrageEvent, kDone}},
          EnemyPlayed{N::meteorRainAnimation, {N::rainEvent, kDone}},
          EnemyPlayed{N::stompAnimation, {N::stompEvent}},
          EnemyPlayed{N::groundSmashAnimation, {N::centreEvent, N::groundSmashEvent, kReturn, kDone}},
          EnemyPlayed{N::summonAnimation, {N::summonEvent, kDone}}, EnemyMelee(N::heavyStrikeAnimation),
          EnemyPlayed{N::groundStrikeAnimation, {kLunge, N::groundStrikeEvent, kReturn, kDone}},
          EnemyPlayed{N::throwAnimation, {N::throwEvent, kDone}}, EnemyMelee(N::hunterAttackAnimation),
          EnemyPlayed{N::boomerangAnimation, {N::boomerangEvent, kDone}}},
         {ProjectileKind::IceShard, ProjectileKind::Meteor, ProjectileKind::Orb}},
        {typeid(battle::EnemyKind05),
         {{BattleNames::entranceAnimation, {}},
          EnemyMelee(BattleNames::attackAnimation),
          EnemyMelee(N::specialStrikeAnimation, {kDone}),
          EnemyPlayed{N::summonAnimation, {N::summonEvent, kDone}}},
         {}},
        {typeid(battle::EnemyKind06), {}, {}},
        {typeid(battle::EnemyKind07),
         {{BattleNames::entranceAnimation, {}}, {BattleNames::attackAnimation, {kHit}}},
         {}},
        {typeid(battle::EnemyKind08),
         {{BattleNames::entranceAnimation, {}},
          {BattleNames::attackAnimation, {kHit}},
          {N::specialAnimation, {kLunge, N::specialHitEvent, kReturn, kDone}}},
         {}},
        {typeid(battle::EnemyKind09),
         {{BattleNames::entranceAnimation, {}},
          {BattleNames::attackAnimation, {kHit}},
          {N::summonAnimation, {N::summonEvent}},
          {N::bigShotAnimation, {N::bigShotEvent}}},
         {ProjectileKind::Bolt, ProjectileKind::Stone}},
        {typeid(battle::EnemyKind10),
         {{BattleNames::entranceAnimation, {}},
          EnemyMelee(BattleNames::attackAnimation),
          EnemyMelee(N::specialAAnimation, {kDone}),
          EnemyMelee(N::specialBAnimation, {kDone}),
          EnemyPlayed{N::specialCAnimation, {N::whooshEvent, N::sweepEvent, N::summonEvent, kDone}},
          EnemyMelee(N::specialDAnimation, {kDone})},
         {ProjectileKind::Skull}},
        {typeid(battle::EnemyKind11),
         {{BattleNames::entranceAnimation, {}},
          {BattleNames::attackAnimation, {kHit}},
          {BattleNames::deathAnimation, {N::deathEvent}}},
         {ProjectileKind::Arrow}},
        {typeid(battle::EnemyKind12),
         {EnemyMelee(N::thrustAnimation), EnemyMelee(N::heavyThrustAnimation, {kDone}),
          EnemyMelee(N::strikeAnimation), EnemyMelee(N::leapStrikeAnimation, {kDone}),
          EnemyPlayed{N::chargeAnimation, {kHit, kReturn, kDone}}, EnemyPlayed{N::boltAnimation, {kHit}},
          EnemyPlayed{N::boltBarrageAnimation, {kHit, kDone}}, EnemyPlayed{N::volleyAnimation, {kHit}},
          EnemyPlayed{N::heavyVolleyAnimation, {kHit, kDone}}},
         {ProjectileKind::Lightning, ProjectileKind::Arrow, ProjectileKind::Stone}},
        {typeid(battle::EnemyKind13),
         {{BattleNames::entranceAnimation, {}},
          EnemyMelee(BattleNames::attackAnimation),
          {N::guardAnimation, {}},
          {N::slamAnimation, {N::slamEvent, kDone}}},
         {}},
        {typeid(battle::EnemyKind14),
         {{BattleNames::entranceAnimation, {}},
          EnemyMelee(BattleNames::attackAnimation, {kTurnEnd}),
          EnemyMelee(N::secondAttackAnimation, {kTurnEnd}),
          {N::special0HealAnimation, {kLunge, N::heavyHitEvent, kReturn, kTurnEnd}},
          {N::specialAAnimation, {kHit, kDone, N::bigShotEvent}},
          {N::specialBAnimation, {kLunge, N::heavyHitEvent, kReturn, kDone, kTurnEnd}},
          {BattleNames::deathAnimation, {N::deathEvent}}},
         {ProjectileKind::Spore}},
        {typeid(battle::EnemyKind15),
         {{BattleNames::entranceAnimation, {}},
          EnemyMelee(BattleNames::attackAnimation),
          {N::rageAnimation, {kDone, N::bigShotEvent}},
          {N::guardAnimation, {}}},
         {}},
        {typeid(battle::EnemyKind16),
         {{BattleNames::entranceAnimation, {}},
          EnemyMelee(BattleNames::attackAnimation),
          {N::guardAnimation, {N::chargeEvent, kLunge, kHit, kReturn}},
          {N::specialAnimation, {N::specialStartEvent, kLunge, kHit, kReturn}},
          {N::summonAnimation, {N::summonEvent}}},
         {}},
    };
    return kinds;
}

// Finds the table row for a unit handed over as its base class, or null when its class has none.
const EnemyKindPlays* EnemyPlaysOf(const battle::EnemyUnit& unit) {
    for (const EnemyKindPlays& kind : EnemyKinds())
        if (kind.kind == std::type_index(typeid(unit))) return &kind;
    return nullptr;
}

// Tells whether the animation has at least one key of that name; repeated keys make no difference.
bool EnemyKeys(const platform::Animation& animation, std::string_view event) {
    for (const platform::AnimationEvent& key : animation.events)
        if (key.name == event) return true;
    return false;
}

class EnemyPrefabsTest : public test::EngineTest {};

// Failed ASSERT checks end the whole test, because later steps use the pointer they guard, so
// prefabs after that one go unchecked in that run. Missing keys and shots use EXPECT and are
// reported together.
TEST_F(EnemyPrefabsTest, EveryPrefabHasEveryAnimationAndKeyItsKindPlaysAndEveryShotItFires) {
    for (std::string_view name : EnemyPrefabs::All()) {
        SCOPED_TRACE(std::string(name));
        platform::GameObject* prefab = platform::Resources::LoadPrefab(name);
        ASSERT_NE(prefab, nullptr);
        EXPECT_EQ(prefab->tag(), core::Tags::enemy);
        const auto* unit = prefab->GetComponent<battle::EnemyUnit>();
        ASSERT_NE(unit, nullptr);
        EXPECT_GT(unit->hp, 1);
        // The prefab is known to be an EnemyUnit at this point; which class it really is decides
        // what it must contain.
        const EnemyKindPlays* plays = EnemyPlaysOf(*unit);
        ASSERT_NE(plays, nullptr) << "a kind the table does not know";
        // Searched for below the prefab's root too, so the skeleton may sit on a child object.
        const auto* skeleton = prefab->GetComponentInChildren<platform::SkeletonAnimation>();
        ASSERT_NE(skeleton, nullptr);
        // The component holds just the name of its data; a name that leads nowhere is caught by
        // the next check.
        const auto data = platform::Resources::Load<platform::SkeletonData>(skeleton->skeletonDataName);
        ASSERT_NE(data, nullptr);
        // Needed by each prefab whatever its class, with no keys asked for here.
        std::vector<EnemyPlayed> expected = {{BattleNames::idleAnimation, {}},
                                             {BattleNames::hurtAnimation, {}},
                                             {BattleNames::dodgeAnimation, {}},
                                             {BattleNames::deathAnimation, {}}};
        // The class's own animations follow: a prefab of EnemyKind02 is checked for 4 + 3 = 7, one
        // of EnemyKind06 for the four common ones.
        expected.insert(expected.end(), plays->animations.begin(), plays->animations.end());
        for (const EnemyPlayed& played : expected) {
            SCOPED_TRACE(std::string(played.animation));
            const platform::Animation* animation = data->FindAnimation(played.animation);
            ASSERT_NE(animation, nullptr);
            for (std::string_view event : played.events)
                EXPECT_TRUE(EnemyKeys(*animation, event)) << event;
        }
        // An effect prefab is found by joining the effect prefix to the enum name of the shot, so
        // the prefab's name and the enumerator have to stay in step.
        for (ProjectileKind shot : plays->shots)
            EXPECT_NE(platform::Resources::LoadPrefab(std::string(BattleNames::effectPrefix) +
                                                      std::string(platform::EnumName(shot))),
                      nullptr)
                << platform::EnumName(shot);
    }
}

TEST_F(EnemyPrefabsTest, BossesAreBossesAndPrefabsWithAnEmptySpecialCarryNoGaugeBar) {
    for (std::string_view name : EnemyPrefabs::All()) {
        SCOPED_TRACE(std::string(name));
        // Uses the unit without a null check; a prefab without one is reported properly by the
        // test above.
        const auto* unit = platform::Resources::LoadPrefab(name)->GetComponent<battle::EnemyUnit>();
        // Works both ways: a name ending in "Boss" needs the flag, and any other name must not
        // have it.
        EXPECT_EQ(unit->isBoss, name.ends_with("Boss"));
    }
    // Listed by hand, so another prefab that should have no gauge bar must be added here to be
    // covered.
    for (std::string_view name : {EnemyPrefabs::sprout, EnemyPrefabs::bowman, EnemyPrefabs::shieldbearer,
                                  EnemyPrefabs::brute, EnemyPrefabs::footman, EnemyPrefabs::dasher}) {
        SCOPED_TRACE(std::string(name));
        EXPECT_EQ(platform::Resources::LoadPrefab(name)->GetComponentInChildren<battle::ChargeBar>(true),
                  nullptr);
    }
}

// Covers three classes that have shots in the table. Asking for the concrete class also ties each
// prefab to it, as the result is used straight away.
TEST_F(EnemyPrefabsTest, ShootersHaveWhereTheirShotsStart) {
    const auto* archer =
        platform::Resources::LoadPrefab(EnemyPrefabs::archer)->GetComponent<battle::EnemyKind01>();
    // The volley and the heavy volley keep separate lists of emitters, so both are checked.
    EXPECT_FALSE(archer->volleyEmitters.empty());
    EXPECT_FALSE(archer->heavyEmitters.empty());
    const auto* bowman =
        platform::Resources::LoadPrefab(EnemyPrefabs::bowman)->GetComponent<battle::EnemyKind11>();
    EXPECT_TRUE(bowman->weapon);
    const auto* witch =
        platform::Resources::LoadPrefab(EnemyPrefabs::frostWitch)->GetComponent<battle::EnemyKind14>();
    EXPECT_TRUE(witch->shotParticles);
}

template <class Kind>
const Kind* EnemyPrefabUnit(std::string_view name) {
    // Null when the prefab's unit is of another class. Callers use the result directly, so the
    // class they name must be the prefab's own; it has to be written out at the call, since it
    // cannot be deduced from the name.
    return platform::Resources::LoadPrefab(name)->GetComponent<Kind>();
}

bool EnemySummonsAnEnemy(const platform::Ref<platform::GameObject>& prefab) {
    // An unset reference gives false before anything is read through it. A set one must lead to an
    // object with an EnemyUnit, so pointing at an effect or a hero by mistake fails too.
    return prefab && prefab->GetComponent<battle::EnemyUnit>() != nullptr;
}

// The table can ask for a summon or throw key but not for the object that the key brings in; these
// references are checked here, prefab by prefab.
TEST_F(EnemyPrefabsTest, EverySummonerCallsAnEnemyPrefabAndEveryThrowerHasItsThrow) {
    EXPECT_TRUE(
        EnemySummonsAnEnemy(EnemyPrefabUnit<battle::EnemyKind03>(EnemyPrefabs::phantom)->summonPrefab));
    // Named one by one because EnemyKind04 also serves prefabs such as the hunter and the mage
    // adept, for which no summon is asked.
    for (std::string_view name : {EnemyPrefabs::bruteShaman, EnemyPrefabs::bruteChief, EnemyPrefabs::warlord,
                                  EnemyPrefabs::warlordBoss}) {
        SCOPED_TRACE(std::string(name));
        EXPECT_TRUE(EnemySummonsAnEnemy(EnemyPrefabUnit<battle::EnemyKind04>(name)->summonPrefab));
    }
    EXPECT_TRUE(
        EnemySummonsAnEnemy(EnemyPrefabUnit<battle::EnemyKind05>(EnemyPrefabs::captain)->summonPrefab));
    for (std::string_view name : {EnemyPrefabs::summoner, EnemyPrefabs::summonerBoss}) {
        SCOPED_TRACE(std::string(name));
        // This class has two prefabs to call, and both must be enemies.
        const auto* summoner = EnemyPrefabUnit<battle::EnemyKind09>(name);
        EXPECT_TRUE(EnemySummonsAnEnemy(summoner->summonPrefabA));
        EXPECT_TRUE(EnemySummonsAnEnemy(summoner->summonPrefabB));
    }
    for (std::string_view name : {EnemyPrefabs::frostLord, EnemyPrefabs::frostLordBoss}) {
        SCOPED_TRACE(std::string(name));
        EXPECT_TRUE(EnemySummonsAnEnemy(EnemyPrefabUnit<battle::EnemyKind10>(name)->summonPrefab));
    }
    for (std::string_view name : {EnemyPrefabs::warchief, EnemyPrefabs::warchiefBoss}) {
        SCOPED_TRACE(std::string(name));
        EXPECT_TRUE(EnemySummonsAnEnemy(EnemyPrefabUnit<battle::EnemyKind16>(name)->summonPrefab));
    }
    const auto* hunter = EnemyPrefabUnit<battle::EnemyKind04>(EnemyPrefabs::hunter);
    // Stops the test on an unset reference, because the next line goes through it.
    ASSERT_TRUE(hunter->boomerang);
    EXPECT_FALSE(hunter->boomerang->gameObject()->activeSelf()) << "hidden between throws";
    EXPECT_TRUE(EnemyPrefabUnit<battle::EnemyKind04>(EnemyPrefabs::mageAdept)->boltOrigin);
    // The sweep is a HitObjectKind and not a ProjectileKind, so the shots in the table cannot
    // cover it. Its prefab is looked up by the same rule of prefix and enum name.
    EXPECT_NE(platform::Resources::LoadPrefab(std::string(BattleNames::effectPrefix) +
                                              std::string(platform::EnumName(battle::HitObjectKind::Sweep))),
              nullptr);
}

}  // namespace
}  // namespace fern::content
