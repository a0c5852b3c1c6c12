/*
 * Turns enemy records into prefab builders in three steps that have to run in order. Read fills a
 * record and tests it against its kind's row in kEnemyKinds; Check, once all records are in, looks
 * for skeletons and resolves summon names to prefab paths; RegisterAll ties each record to its
 * row's build function. When a prefab is built, EnemyBuild makes the parts the kinds have in
 * common and the kind's own function adds what is special to it.
 */
#include "content/enemy_prefabs.h"

#include <algorithm>
#include <string>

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
#include "battle/units/battle_names.h"
#include "content/content_data.h"
#include "content/enemy_skeletons.h"
#include "content/prefab_parts.h"
#include "content/skeleton_table.h"
#include "content/unit_bars.h"
#include "core/tags.h"
#include "core/unit_info.h"
#include "platform/objects/game_object.h"
#include "platform/objects/resources.h"
#include "platform/physics2d/box_collider_2d.h"
#include "platform/render/particle_system.h"
#include "platform/skeleton/skeleton_animation.h"

namespace fern::content {

using battle::BattleNames;
using platform::GameObject;
using platform::ParticleSystem;
using platform::Vector3;
using Record = EnemyPrefabs::Record;

namespace {

// The z of the body child and of the parts that the kind functions hang on the root, so they share
// one depth. The hurt particles sit at the body's own origin and get the depth from it.
constexpr float kEnemyBodyDepth = -0.1f;
constexpr std::string_view kEnemyPrefix = "Enemies/";

// Undoes the prefix that Read puts before the id: "Enemies/Wolf" gives "Wolf". The cut goes by
// length alone, so the path must start with the prefix.
std::string EnemyObjectName(std::string_view prefab) {
    return std::string(prefab.substr(kEnemyPrefix.size()));
}

// Adds a child with a half-second emitter that does not start by itself; the unit gets the pointer
// and plays it when needed. Pass loop for an effect that has to last until it is stopped.
ParticleSystem* EnemyParticles(GameObject* parent, std::string_view name, Vector3 local = {},
                               bool loop = false) {
    auto* particles = PrefabParts::Child(parent, name, local)->AddComponent<ParticleSystem>();
    particles->loop = loop;
    particles->playOnAwake = false;
    particles->duration = 0.5f;
    return particles;
}

// Builds what the kinds share and returns the typed unit, so that the caller can set the fields
// only its class has. The record supplies the numbers; the kind number only picks the skeleton, by
// the same naming that Check uses.
template <class Kind>
Kind* EnemyBuild(const Record& record, int kind) {
    GameObject* root = GameObject::Create(EnemyObjectName(record.prefab));
    root->SetTag(std::string(core::Tags::enemy));
    auto* collider = root->AddComponent<platform::BoxCollider2D>();
    // One wide and two high, moved up by one: the box covers y from 0 to 2 and x from -0.5 to 0.5,
    // so the root lies at the feet and the body child, at y 1, in the middle.
    collider->size = {1.0f, 2.0f};
    collider->offset = {0.0f, 1.0f};
    auto* unit = root->AddComponent<Kind>();
    unit->hp = record.hp;
    unit->damage = record.damage;
    unit->critChance = record.critChance;
    unit->dodgeChance = record.dodgeChance;
    unit->coins = record.coins;
    unit->isBoss = record.isBoss;
    auto* info = root->AddComponent<core::UnitInfo>();
    info->displayName = EnemyObjectName(record.prefab);
    info->entries = {{record.isBoss ? "Boss" : "Enemy", record.description}};
    GameObject* body = PrefabParts::Child(root, BattleNames::bodyChild, {0.0f, 1.0f, kEnemyBodyDepth});
    EnemyParticles(body, BattleNames::hurtAnimation);
    auto* skeleton = PrefabParts::Child(root, "Skeleton")
                         ->AddComponent<platform::SkeletonAnimation>(std::string(EnemySkeletons::Name(kind)));
    skeleton->initialAnimationName = std::string(BattleNames::idleAnimation);
    skeleton->loop = true;
    UnitBars::AddHpBar(root);
    if (record.gaugeBar) UnitBars::AddChargeBar(root, "GaugeBar");
    return unit;
}

// The index must be below the number of summons, which is not tested here. The paths are those
// Check stored, in the order of the record's summons. Loading happens while the summoner is being
// built, so a summon may be registered after it.
platform::GameObject* EnemySummon(const Record& record, std::size_t index) {
    return platform::Resources::LoadPrefab(record.summonPrefabs[index]);
}

GameObject* Kind01Prefab(const Record& record) {
    auto* unit = EnemyBuild<battle::EnemyKind01>(record, 1);
    unit->variant = static_cast<battle::Kind01Variant>(record.variant);
    if (unit->variant == battle::Kind01Variant::Archer) {
        // Only the archer gets emitters; other variants keep both lists empty. The three volley
        // emitters stand one above the other at y 1.0, 1.2 and 1.4.
        for (int i = 0; i < 3; ++i)
            unit->volleyEmitters.emplace_back(
                EnemyParticles(unit->gameObject(), "Volley" + std::to_string(i),
                               {0.3f, 1.0f + 0.2f * static_cast<float>(i), kEnemyBodyDepth}));
        // The two heavy emitters are spaced wider, at y 1.1 and 1.4.
        for (int i = 0; i < 2; ++i)
            unit->heavyEmitters.emplace_back(
                EnemyParticles(unit->gameObject(), "Heavy" + std::to_string(i),
                               {0.3f, 1.1f + 0.3f * static_cast<float>(i), kEnemyBodyDepth}));
    }
    return unit->gameObject();
}

GameObject* Kind02Prefab(const Record& record) {
    return EnemyBuild<battle::EnemyKind02>(record, 2)->gameObject();
}

GameObject* Kind03Prefab(const Record& record) {
    auto* unit = EnemyBuild<battle::EnemyKind03>(record, 3);
    unit->variant = static_cast<battle::Kind03Variant>(record.variant);
    unit->chargeParticles = EnemyParticles(unit->gameObject(), "Charge", {0.4f, 1.2f, kEnemyBodyDepth});
    // This kind may have no summon, and then the list is empty and index 0 would be out of range;
    // the unit's field keeps its default.
    if (!record.summonPrefabs.empty()) unit->summonPrefab = EnemySummon(record, 0);
    return unit->gameObject();
}

GameObject* Kind04Prefab(const Record& record) {
    auto* unit = EnemyBuild<battle::EnemyKind04>(record, 4);
    const auto variant = static_cast<battle::Kind04Variant>(record.variant);
    unit->variant = variant;
    GameObject* root = unit->gameObject();
    // The rage effect loops, while the rain below plays once each time it is started.
    unit->rageParticles = EnemyParticles(root, "Rage", {0.0f, 1.0f, kEnemyBodyDepth}, true);
    unit->rainParticles = EnemyParticles(root, "Rain", {0.0f, 2.0f, kEnemyBodyDepth});
    unit->boltOrigin = PrefabParts::Child(root, "BoltOrigin", {0.4f, 1.4f, kEnemyBodyDepth})->transform();
    if (!record.summonPrefabs.empty()) unit->summonPrefab = EnemySummon(record, 0);
    // Only the hunter has a boomerang, so the field stays at its default for other variants. It is
    // built inactive and has to be activated before it shows.
    if (variant == battle::Kind04Variant::Hunter) {
        GameObject* boomerang = PrefabParts::Child(root, "Boomerang", {0.4f, 1.2f, kEnemyBodyDepth});
        boomerang->SetActive(false);
        unit->boomerang = boomerang->transform();
    }
    return root;
}

GameObject* Kind05Prefab(const Record& record) {
    auto* unit = EnemyBuild<battle::EnemyKind05>(record, 5);
    unit->variant = static_cast<battle::Kind05Variant>(record.variant);
    if (!record.summonPrefabs.empty()) unit->summonPrefab = EnemySummon(record, 0);
    return unit->gameObject();
}

GameObject* Kind06Prefab(const Record& record) {
    return EnemyBuild<battle::EnemyKind06>(record, 6)->gameObject();
}

GameObject* Kind07Prefab(const Record& record) {
    return EnemyBuild<battle::EnemyKind07>(record, 7)->gameObject();
}

GameObject* Kind08Prefab(const Record& record) {
    auto* unit = EnemyBuild<battle::EnemyKind08>(record, 8);
    unit->chargeParticles = EnemyParticles(unit->gameObject(), "Charge", {0.0f, 1.0f, kEnemyBodyDepth});
    return unit->gameObject();
}

GameObject* Kind09Prefab(const Record& record) {
    auto* unit = EnemyBuild<battle::EnemyKind09>(record, 9);
    GameObject* root = unit->gameObject();
    unit->shotEmitter = EnemyParticles(root, "ShotEmitter", {0.4f, 1.4f, kEnemyBodyDepth});
    unit->auraParticles = EnemyParticles(root, "Aura", {0.0f, 1.0f, kEnemyBodyDepth});
    unit->bigShotParticles = EnemyParticles(root, "BigShot", {0.4f, 1.4f, kEnemyBodyDepth});
    // No test for an empty list is needed: this kind's row asks for exactly two summons and Read
    // refuses a record with any other number, so indexes 0 and 1 exist.
    unit->summonPrefabA = EnemySummon(record, 0);
    unit->summonPrefabB = EnemySummon(record, 1);
    return root;
}

GameObject* Kind10Prefab(const Record& record) {
    auto* unit = EnemyBuild<battle::EnemyKind10>(record, 10);
    unit->variant = static_cast<battle::Kind10Variant>(record.variant);
    unit->chargeParticles = EnemyParticles(unit->gameObject(), "Charge", {0.4f, 1.3f, kEnemyBodyDepth});
    if (!record.summonPrefabs.empty()) unit->summonPrefab = EnemySummon(record, 0);
    return unit->gameObject();
}

GameObject* Kind11Prefab(const Record& record) {
    auto* unit = EnemyBuild<battle::EnemyKind11>(record, 11);
    unit->weapon =
        PrefabParts::Child(unit->gameObject(), "Weapon", {0.4f, 1.2f, kEnemyBodyDepth})->transform();
    unit->deathParticles = EnemyParticles(unit->gameObject(), "DeathSmoke", {0.0f, 1.0f, kEnemyBodyDepth});
    return unit->gameObject();
}

GameObject* Kind12Prefab(const Record& record) {
    auto* unit = EnemyBuild<battle::EnemyKind12>(record, 12);
    // For this kind the record's variant number selects an attack set. The cast does not test the
    // range, so the number must match a member of the enumeration.
    unit->attackSet = static_cast<battle::Kind12AttackSet>(record.variant);
    unit->chargeParticles = EnemyParticles(unit->gameObject(), "Charge", {0.4f, 1.2f, kEnemyBodyDepth});
    unit->specialParticles = EnemyParticles(unit->gameObject(), "Special", {0.4f, 1.2f, kEnemyBodyDepth});
    return unit->gameObject();
}

GameObject* Kind13Prefab(const Record& record) {
    auto* unit = EnemyBuild<battle::EnemyKind13>(record, 13);
    unit->variant = static_cast<battle::Kind13Variant>(record.variant);
    return unit->gameObject();
}

GameObject* Kind14Prefab(const Record& record) {
    auto* unit = EnemyBuild<battle::EnemyKind14>(record, 14);
    unit->attackSet = static_cast<battle::Kind14AttackSet>(record.variant);
    unit->shotParticles = EnemyParticles(unit->gameObject(), "Shot", {0.4f, 1.3f, kEnemyBodyDepth});
    unit->deathParticles = EnemyParticles(unit->gameObject(), "DeathFlare", {0.0f, 1.0f, kEnemyBodyDepth});
    unit->entranceParticles =
        EnemyParticles(unit->gameObject(), "EntranceFlare", {0.0f, 1.0f, kEnemyBodyDepth});
    return unit->gameObject();
}

GameObject* Kind15Prefab(const Record& record) {
    auto* unit = EnemyBuild<battle::EnemyKind15>(record, 15);
    unit->attackSet = static_cast<battle::Kind15AttackSet>(record.variant);
    unit->roarParticles = EnemyParticles(unit->gameObject(), "Roar", {0.0f, 1.5f, kEnemyBodyDepth});
    // Both rage effects loop, unlike the roar, which ends after its half second.
    unit->rageParticlesA = EnemyParticles(unit->gameObject(), "RageA", {0.0f, 1.0f, kEnemyBodyDepth}, true);
    unit->rageParticlesB = EnemyParticles(unit->gameObject(), "RageB", {0.0f, 1.0f, kEnemyBodyDepth}, true);
    return unit->gameObject();
}

GameObject* Kind16Prefab(const Record& record) {
    auto* unit = EnemyBuild<battle::EnemyKind16>(record, 16);
    unit->attackSet = static_cast<battle::Kind16AttackSet>(record.variant);
    unit->chargeParticles = EnemyParticles(unit->gameObject(), "Charge", {0.0f, 1.0f, kEnemyBodyDepth});
    unit->specialParticles = EnemyParticles(unit->gameObject(), "Whirl", {0.0f, 1.0f, kEnemyBodyDepth});
    if (!record.summonPrefabs.empty()) unit->summonPrefab = EnemySummon(record, 0);
    return unit->gameObject();
}

// How a kind's record names its variant: not at all, by number (its variant or attack set), or by the
// name of the kind's variant enumeration.
enum class EnemyVariantStyle { None, Number, Named };

// What Read, Check and RegisterAll need to know about a kind. The number must equal the one the
// build function passes to EnemyBuild: Check looks for the skeleton by this number, the builder by
// its own, and if they differ the check passes on a skeleton that the prefab does not use.
struct EnemyKindEntry {
    std::string_view name;
    int number;
    EnemyVariantStyle variant;
    // How many summons the kind's record gives: at least, at most.
    std::size_t fewestSummons;
    std::size_t mostSummons;
    GameObject* (*build)(const Record&);
};

using Style = EnemyVariantStyle;

// The classes a record's "kind" names: one row per kind that acts differently.
constexpr EnemyKindEntry kEnemyKinds[] = {
    {"EnemyKind01", 1, Style::Number, 0, 0, &Kind01Prefab},
    {"EnemyKind02", 2, Style::None, 0, 0, &Kind02Prefab},
    {"EnemyKind03", 3, Style::Number, 0, 1, &Kind03Prefab},
    {"EnemyKind04", 4, Style::Named, 0, 1, &Kind04Prefab},
    {"EnemyKind05", 5, Style::Number, 0, 1, &Kind05Prefab},
    {"EnemyKind06", 6, Style::None, 0, 0, &Kind06Prefab},
    {"EnemyKind07", 7, Style::None, 0, 0, &Kind07Prefab},
    {"EnemyKind08", 8, Style::None, 0, 0, &Kind08Prefab},
    {"EnemyKind09", 9, Style::None, 2, 2, &Kind09Prefab},
    {"EnemyKind10", 10, Style::Number, 0, 1, &Kind10Prefab},
    {"EnemyKind11", 11, Style::None, 0, 0, &Kind11Prefab},
    {"EnemyKind12", 12, Style::Number, 0, 0, &Kind12Prefab},
    {"EnemyKind13", 13, Style::Number, 0, 0, &Kind13Prefab},
    {"EnemyKind14", 14, Style::Number, 0, 0, &Kind14Prefab},
    {"EnemyKind15", 15, Style::Number, 0, 0, &Kind15Prefab},
    {"EnemyKind16", 16, Style::Number, 0, 1, &Kind16Prefab},
};

// Matches the whole name exactly and gives null for an unknown one, which Read reports as an
// error; the later steps use the result untested.
const EnemyKindEntry* EnemyKindNamed(std::string_view name) {
    for (const EnemyKindEntry& entry : kEnemyKinds)
        if (entry.name == name) return &entry;
    return nullptr;
}

// A kind without variants yields 0 and its "variant" field is not looked at. The named style reads
// the names of Kind04Variant whatever the kind, so a second kind with named variants needs a case
// of its own here.
int EnemyVariantOf(DataRecord& record, const EnemyKindEntry& kind) {
    switch (kind.variant) {
        case EnemyVariantStyle::Number:
            return record.Int("variant");
        case EnemyVariantStyle::Named:
            return static_cast<int>(record.Enum<battle::Kind04Variant>("variant"));
        case EnemyVariantStyle::None:
            break;
    }
    return 0;
}

}  // namespace

// The views point into the records' own strings, so they last only while the current content data
// keeps its enemies unchanged.
std::vector<std::string_view> EnemyPrefabs::All() {
    std::vector<std::string_view> names;
    for (const Record& enemy : ContentData::Current().enemies)
        names.emplace_back(enemy.prefab);
    return names;
}

void EnemyPrefabs::Read(DataRecord& record, ContentData& data) {
    // Added before anything is tested, so a record that fails stays in the list half filled; Check
    // and RegisterAll must not run after a failure.
    Record& enemy = data.enemies.emplace_back();
    enemy.id = record.String("id");
    enemy.prefab = std::string(kEnemyPrefix) + enemy.id;
    enemy.kindName = record.Name("kind");
    enemy.kind = enemy.kindName.name;
    const EnemyKindEntry* kind = EnemyKindNamed(enemy.kind);
    // Tested before the kind, so that a failure in the fields above is not followed by a second
    // complaint about an unknown kind.
    if (record.failed()) return;
    if (!kind) {
        record.Fail(record.ValueOf("kind"), "unknown kind \"" + enemy.kind + "\"");
        return;
    }
    enemy.variant = EnemyVariantOf(record, *kind);
    enemy.hp = record.Int("hp");
    enemy.damage = record.Pair("damage");
    enemy.critChance = record.Float("critChance");
    enemy.dodgeChance = record.Float("dodgeChance");
    enemy.coins = record.Int("coins");
    // Both flags may be left out of the record and then keep their defaults.
    if (record.Has("boss")) enemy.isBoss = record.Bool("boss");
    if (record.Has("gaugeBar")) enemy.gaugeBar = record.Bool("gaugeBar");
    enemy.description = record.String("description");
    // A kind that needs summons has the field read even when it is absent; for other kinds a
    // missing field means no summons.
    if (record.Has("summons") || kind->fewestSummons > 0) enemy.summons = record.Names("summons");
    const std::size_t summons = enemy.summons.size();
    if (summons >= kind->fewestSummons && summons <= kind->mostSummons) return;
    const std::string most = std::to_string(kind->mostSummons);
    // The wording follows the row's limits. One summon for EnemyKind02 (0 to 0) gives "calls no
    // summons", one for EnemyKind09 (2 to 2) gives "takes 2 summons", and two for EnemyKind03 (0
    // to 1) give "takes at most 1 summons".
    record.Fail(record.ValueOf("summons"), kind->mostSummons == 0 ? enemy.kind + " calls no summons"
                                           : kind->fewestSummons == kind->mostSummons
                                               ? enemy.kind + " takes " + most + " summons"
                                               : enemy.kind + " takes at most " + most + " summons");
}

// Runs after all enemies are read, because a summon may name an enemy that comes later in the
// data. Errors are collected and the loop goes on, so one pass reports the problems of every
// record.
void EnemyPrefabs::Check(ContentData& data, DataErrors& errors) {
    for (Record& enemy : data.enemies) {
        // The row is used without a null test, which holds because Read fails a record whose kind
        // has none.
        const std::string_view skeleton = EnemySkeletons::Name(EnemyKindNamed(enemy.kind)->number);
        if (!SkeletonTable::FindIn(data, skeleton))
            enemy.kindName.Fail(errors, "no skeleton \"" + std::string(skeleton) + "\" for " + enemy.kind);
        for (const DataName& summon : enemy.summons) {
            const Record* called = data.FindEnemy(summon.name);
            if (!called) summon.Fail(errors, "no enemy \"" + summon.name + "\"");
            // An unknown summon still takes a place, as an empty path, so that both lists keep the
            // same indexes. Paths are appended to what is there, so a second run over the same
            // data would double them.
            enemy.summonPrefabs.push_back(called ? called->prefab : std::string());
        }
    }
}

void EnemyPrefabs::RegisterAll() {
    EnemySkeletons::RegisterAll();
    for (const Record& enemy : ContentData::Current().enemies) {
        const EnemyKindEntry* kind = EnemyKindNamed(enemy.kind);
        // The builder holds a reference to the record and a pointer into the constant table, not
        // copies. The enemies list must therefore stay in place, neither growing nor being
        // replaced, for as long as these prefabs can be built.
        platform::PrefabRegistry::Register(enemy.prefab, [kind, &enemy] { return kind->build(enemy); });
    }
}

}  // namespace fern::content
