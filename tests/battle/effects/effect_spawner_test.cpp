/*
 * Asks the battle's EffectSpawner for numbers, projectiles, hit effects, status markers and
 * sweeps, and checks what appears, what it does to the heroes and when it is gone. LoadBattle
 * supplies the spawner, three heroes and an enemy. Effects are counted by object name and sounds
 * by their journal lines, both of which build up over a test. An effect leaves only after its time
 * has run, so tests run the battle on before they count it as gone.
 */
#include "battle/effects/effect_spawner.h"

#include <gtest/gtest.h>

#include "battle/effects/self_destruct_timer.h"
#include "battle/heroes/hero_unit.h"
#include "battle/hud/charge_bar.h"
#include "battle/units/battle_names.h"
#include "core/game_events.h"
#include "libs/tween_engine.h"
#include "platform/base/random.h"
#include "platform/render/camera.h"
#include "tests/battle/battle_fixture.h"

namespace fern::battle {
namespace {

using core::HitInfo;
using platform::Color;
using platform::GameObject;
using platform::Vector3;

HitInfo Record(int kind, int amount, bool critical = false) {
    HitInfo hit(kind);
    hit.amount = amount;
    hit.critical = critical;
    return hit;
}

// Runs a projectile on its own object and notes when it lands.
class Shooter : public platform::Behaviour {
public:
    bool landed = false;
    void Fire(ProjectileKind kind) {
        // The callback writes to this object, and the routine runs on it as well, so both last
        // equally long. The flight covers 3 units to the left.
        StartCoroutine(EffectSpawner::ProjectileRoutine(kind, [this] { landed = true; }, true,
                                                        {0.0f, 0.0f, 0.0f}, {-3.0f, 0.0f, 0.0f}));
    }
};

class EffectSpawnerTest : public test::BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        LoadBattle({.heroes = 3, .enemies = 1});
        spawner = EffectSpawner::Find();
        ASSERT_NE(spawner, nullptr);
    }

    platform::Tk2dTextMesh* LastNumber() {
        GameObject* number = nullptr;
        // Goes on to the end so that the last match wins. Templates are skipped because a prefab
        // carries the same name as its copies.
        for (const auto& object : engine().objects())
            if (object && object->name() == "HitNumber" && !object->isTemplate()) number = object.get();
        return number ? number->GetComponent<platform::Tk2dTextMesh>() : nullptr;
    }

    EffectSpawner* spawner = nullptr;
};

TEST_F(EffectSpawnerTest, HitNumbersByKind) {
    // An amount of 0 reads as a miss. A critical hit makes the number 1.5 times as big, but only
    // critical damage also turns it red and shakes the camera.
    struct Case {
        const char* name;
        HitInfo hit;
        const char* text;
        Color colour;
        float scale;
        int shakes;
    };
    const Color prefabColour{1.0f, 0.9f, 0.2f, 1.0f};
    const Color red{1.0f, 0.0f, 0.0f, 1.0f};
    const Color green{0.0f, 1.0f, 0.0f, 1.0f};
    const Case cases[] = {
        {"miss", Record(HitInfo::damageKind, 0), "Miss", Color::white(), 1.0f, 0},
        {"damage", Record(HitInfo::damageKind, 37), "-37", prefabColour, 1.0f, 0},
        {"critical damage", Record(HitInfo::damageKind, 37, true), "-37", red, 1.5f, 1},
        {"heal", Record(HitInfo::healKind, 12), "+12", green, 1.0f, 0},
        {"critical heal", Record(HitInfo::healKind, 12, true), "+12", green, 1.5f, 0},
    };
    platform::GameObject* camera = platform::Camera::main()->gameObject();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        spawner->ShowHitNumber(c.hit, {1.0f, 1.0f, 0.0f});
        platform::Tk2dTextMesh* number = LastNumber();
        ASSERT_NE(number, nullptr);
        EXPECT_EQ(number->text(), c.text);
        // The number appears at its pop size and settles to the size of the case within the
        // quarter second run below.
        EXPECT_FLOAT_EQ(number->transform()->localScale().x, DamageNumber::popScale);
        // Each running shake is one tween on the camera's object.
        EXPECT_EQ(libs::TweenEngine::CountTweens(camera), c.shakes);
        RunBattleSeconds(0.25f);
        EXPECT_EQ(number->color().r, c.colour.r);
        EXPECT_EQ(number->color().g, c.colour.g);
        EXPECT_FLOAT_EQ(number->color().a, 1.0f);
        EXPECT_FLOAT_EQ(number->transform()->localScale().x, c.scale);
        // Lets the number vanish and the shake end, so that the next case starts with a still
        // camera.
        RunBattleSeconds(2.5f);
    }
    EXPECT_EQ(CountObjectsNamed("HitNumber"), 0);
}

TEST_F(EffectSpawnerTest, AHealOfZeroShowsTheMissAndStillBringsTheHealEffect) {
    spawner->ShowHitNumber(Record(HitInfo::healKind, 0), {});
    // The text goes by the amount, the effect and its sound by the kind of the hit.
    EXPECT_EQ(LastNumber()->text(), "Miss");
    EXPECT_EQ(CountObjectsNamed("Heal"), 1);
    EXPECT_EQ(CountLines("sfx Heal"), 1);
}

TEST_F(EffectSpawnerTest, AProjectileCallsBackWhenItArrives) {
    auto* shooter = MakeComponent<Shooter>("Shooter");
    shooter->Fire(ProjectileKind::Arrow);
    // The sound and the arrow are there as soon as the routine starts, before a frame has run.
    EXPECT_EQ(CountLines("sfx HitImpact"), 1);
    EXPECT_EQ(CountObjectsNamed("Arrow"), 1);
    // After 0.25 s the arrow is still on its way; by 0.375 s it has arrived, called back and gone.
    RunBattleSeconds(0.25f);
    EXPECT_FALSE(shooter->landed);
    RunBattleSeconds(0.125f);
    EXPECT_TRUE(shooter->landed);
    EXPECT_EQ(CountObjectsNamed("Arrow"), 0);
}

TEST_F(EffectSpawnerTest, AProjectileWithoutItsPrefabNeverCallsBack) {
    auto* shooter = MakeComponent<Shooter>("Shooter");
    // 42 names no projectile. Whoever waits for the callback then waits for good, so a turn must
    // not depend on it for an unknown kind.
    shooter->Fire(static_cast<ProjectileKind>(42));
    RunBattleSeconds(1.0f);
    EXPECT_FALSE(shooter->landed);
}

TEST_F(EffectSpawnerTest, MissingHitEffectPlaysNothing) {
    // An unknown kind brings neither object nor sound. Smoke does appear but is silent, so the
    // journal must still be free of sounds after both calls.
    spawner->SpawnHitEffect(static_cast<HitEffectKind>(42), {});
    spawner->SpawnHitEffect(HitEffectKind::Smoke, {});
    EXPECT_EQ(CountObjectsNamed("Smoke"), 1);
    EXPECT_TRUE(std::none_of(lines.begin(), lines.end(),
                             [](const std::string& line) { return line.rfind("sfx ", 0) == 0; }));
    spawner->SpawnHitEffect(HitEffectKind::Ground, {});
    EXPECT_EQ(CountLines("sfx HitGround"), 1);
    RunBattleSeconds(2.125f);
    EXPECT_EQ(CountObjectsNamed("Smoke") + CountObjectsNamed("Ground"), 0);
}

TEST_F(EffectSpawnerTest, ArmourStatusRefreshesInsteadOfAddingASecondMarker) {
    HeroUnit* hero = Hero(1);
    spawner->ApplyStatusEffect(StatusKind::Armour, hero->transform());
    Step(kFrame);
    EXPECT_FLOAT_EQ(hero->armour, 0.35f);
    // Uses up a turn of the marker, so that the 3 read below shows the count was set back to full
    // and not left alone or added to.
    core::GameEvents::RaisePlayerPhaseStarted();
    spawner->ApplyStatusEffect(StatusKind::Armour, hero->transform());
    EXPECT_EQ(CountObjectsNamed("Armour"), 1);
    // The sound plays on a refresh as well, although no second marker is made.
    EXPECT_EQ(CountLines("sfx ArmourUp"), 2);
    auto* marker = hero->body->Find("Armour")->gameObject()->GetComponent<battle::SelfDestructTimer>();
    EXPECT_FLOAT_EQ(marker->turnsLeft, 3.0f);

    for (int phase = 0; phase < 3; ++phase)
        core::GameEvents::RaisePlayerPhaseStarted();
    // The armour goes with the last turn, while the marker object itself stays for a moment
    // longer.
    EXPECT_FLOAT_EQ(hero->armour, 0.0f);
    // Expired: applying it again makes a new marker beside the one on its way out.
    spawner->ApplyStatusEffect(StatusKind::Armour, hero->transform());
    EXPECT_EQ(CountObjectsNamed("Armour"), 2);
    RunBattleSeconds(2.125f);
    EXPECT_EQ(CountObjectsNamed("Armour"), 1);
    // The old marker has left by now and must not take the armour of the new one with it.
    EXPECT_FLOAT_EQ(hero->armour, 0.35f);
}

TEST_F(EffectSpawnerTest, ASweepHitsEachHeroOnceAPass) {
    for (int kind = 1; kind <= 3; ++kind) {
        // From 50, one hit of 5 leaves 45 and a second would leave 40. Without dodging, a missing
        // hit cannot be luck.
        Hero(kind)->stats->hp = 50.0f;
        Hero(kind)->stats->dodgeChance = 0.0f;
    }
    spawner->SpawnHitObject(HitObjectKind::Sweep, Record(HitInfo::damageKind, 5));
    // The first hero is hit, then stands in the sweep's way once more.
    RunUntil([&] { return Hero(1)->stats->hp < 50.0f; }, 600);
    // Lets the sweep move on past the hit before the hero is put back in front of it.
    RunFrames(6);
    GameObject* sweep = platform::GameObject::Find("Sweep");
    ASSERT_NE(sweep, nullptr);
    // Two units to the left of the sweep, still ahead of it on its way, so it passes over this
    // hero again.
    Hero(1)->transform()->SetPosition({sweep->transform()->position().x - 2.0f, -1.5f, 0.0f});
    RunSeconds(2.0f);
    for (int kind = 1; kind <= 3; ++kind)
        EXPECT_FLOAT_EQ(Hero(kind)->stats->hp, 45.0f) << kind;
    EXPECT_EQ(CountObjectsNamed("Sweep"), 0);
}

TEST_F(EffectSpawnerTest, RewardNumberRisesAndGoes) {
    spawner->ShowRewardNumber(12, {1.0f, 0.0f, 0.0f}, 2.5f);
    GameObject* number = platform::GameObject::Find("RewardNumber");
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->GetComponent<platform::Tk2dTextMesh>()->text(), "+12");
    RunBattleSeconds(0.5f);
    // It starts at y 0 and has reached 2.5 after half a second, with x and z unchanged.
    EXPECT_EQ(number->transform()->position(), (Vector3{1.0f, 2.5f, 0.0f}));
    RunBattleSeconds(2.125f);
    EXPECT_EQ(platform::GameObject::Find("RewardNumber"), nullptr);
}

// Reward numbers were written without the thousands separators the HUD's counters show.
TEST_F(EffectSpawnerTest, RewardNumberIsWrittenInTheGamesNumberFormat) {
    spawner->ShowRewardNumber(12345, {1.0f, 0.0f, 0.0f}, 2.5f);
    GameObject* number = platform::GameObject::Find("RewardNumber");
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->GetComponent<platform::Tk2dTextMesh>()->text(), "+12,345");
}

TEST_F(EffectSpawnerTest, EnemyTargetMarkerIsRedAndTwiceTheColliderWide) {
    EnemyUnit* enemy = Enemy(0);
    // Marks the enemy as a target; the marker hangs as a child under the enemy's own transform.
    enemy->SetTargetMarker(true, false);
    platform::Transform* marker = enemy->transform()->Find(BattleNames::targetMarkerChild);
    ASSERT_NE(marker, nullptr);
    auto* particles = marker->gameObject()->GetComponentInChildren<platform::ParticleSystem>();
    EXPECT_EQ(particles->startColor, (Color{1.0f, 0.0f, 0.0f, 1.0f}));
    EXPECT_FLOAT_EQ(particles->startSize, 2.0f);
    EXPECT_TRUE(particles->isPlaying());
    EXPECT_EQ(CountLines("sfx Marker"), 1);
    // The marker has to be gone at once: it is counted with no frame in between.
    enemy->ClearTargeting();
    EXPECT_EQ(CountObjectsNamed(BattleNames::targetMarkerChild), 0);
}

TEST_F(EffectSpawnerTest, ChargeBarPopsItsFullEffectOnce) {
    ChargeBar* bar = Hero(1)->rageBar.get();
    ASSERT_TRUE(bar->fullEffect);
    bar->SetValue(1.0f);
    // The bar is already full, so this second call must not play the sound again.
    bar->SetValue(1.0f);
    EXPECT_EQ(CountLines("sfx ChargeFull"), 1);
    EXPECT_TRUE(bar->fullEffect->activeSelf());
    // Dropping below full leaves the effect on; it goes out only at 0.
    bar->SetValue(0.5f);
    EXPECT_TRUE(bar->fullEffect->activeSelf());
    bar->SetValue(0.0f);
    EXPECT_FALSE(bar->fullEffect->activeSelf());
    // The effect switches at once, but the fill is given a quarter of a second to run down before
    // it is read.
    RunBattleSeconds(0.25f);
    EXPECT_FLOAT_EQ(bar->fill->fillAmount(), 0.0f);
}

}  // namespace
}  // namespace fern::battle
