/*
 * Builds the hero prefabs and the projectiles they fire from hero records. Read stores a record
 * and checks its id and class name; Check compares the records with the skeletons and the hero
 * kinds. RegisterAll then registers a builder per record, chosen by class name from kHeroClasses.
 * Each class builder calls BuildRoot for the shared object, statistics and parts, then adds what
 * its own class needs. The builders refer to records inside ContentData, which must stay in place
 * after registration.
 */
#include "content/hero_prefabs.h"

#include <algorithm>
#include <string>

#include "battle/heroes/area_hero.h"
#include "battle/heroes/healer_hero.h"
#include "battle/heroes/hero_names.h"
#include "battle/heroes/melee_hero.h"
#include "battle/heroes/ranged_hero.h"
#include "battle/heroes/ready_marker.h"
#include "battle/heroes/xp_panel.h"
#include "battle/units/battle_names.h"
#include "content/content_data.h"
#include "content/hero_skeletons.h"
#include "content/prefab_parts.h"
#include "content/skeleton_table.h"
#include "content/unit_bars.h"
#include "core/equipment_kind.h"
#include "core/hero_equipment.h"
#include "core/tags.h"
#include "core/unit_info.h"
#include "platform/base/enum_names.h"
#include "platform/objects/game_object.h"
#include "platform/objects/resources.h"
#include "platform/physics2d/box_collider_2d.h"
#include "platform/render/particle_system.h"
#include "platform/skeleton/skeleton_animation.h"

namespace fern::content {

using battle::BattleNames;
using battle::HeroNames;
using core::HeroType;
using platform::GameObject;
using platform::ParticleSystem;
using platform::PrefabRegistry;
using platform::Vector3;

namespace {

// Shared by the body, muzzle, hand and glows so that they lie at one depth; particles added to the
// body or muzzle without an offset of their own inherit it.
constexpr float kHeroBodyDepth = -0.1f;
constexpr Vector3 kMuzzle{0.5f, 1.3f, kHeroBodyDepth};

// Glows that the kinds stop themselves keep going until then.
ParticleSystem* Looping(ParticleSystem* particles) {
    particles->loop = true;
    return particles;
}

ParticleSystem* HeroParticles(GameObject* parent, std::string_view name, Vector3 local = {}) {
    auto* particles = PrefabParts::Child(parent, name, local)->AddComponent<ParticleSystem>();
    // The default is a single half-second burst that waits to be played. Callers change what
    // differs, through Looping or by setting playOnAwake on the returned system.
    particles->loop = false;
    particles->playOnAwake = false;
    particles->duration = 0.5f;
    return particles;
}

void AddSkeleton(GameObject* hero, HeroType kind) {
    auto* skeleton = PrefabParts::Child(hero, "Skeleton")
                         ->AddComponent<platform::SkeletonAnimation>(HeroSkeletons::Name(kind));
    skeleton->initialAnimationName = std::string(BattleNames::idleAnimation);
    // The plain armour skin, which HeroGearLook::AddTo names with the same enum name; the two must
    // stay equal for the skin to be found.
    skeleton->initialSkinName = std::string(platform::EnumName(core::EquipmentKind::Armor));
    skeleton->loop = true;
}

// What every kind has around its unit: collider, body with the cast particles, hurt particles, skeleton,
// bars, ready marker and result panel.
void AddCommonParts(GameObject* hero, HeroType kind) {
    GameObject* body = PrefabParts::Child(hero, BattleNames::bodyChild, {0.0f, 1.0f, kHeroBodyDepth});
    // The constant holds a path from the hero, while the child is made under the body, so the
    // body's name and the separator are cut off. With a body name of four letters, the first five
    // characters go.
    HeroParticles(body, BattleNames::castParticlesPath.substr(BattleNames::bodyChild.size() + 1));
    HeroParticles(hero, BattleNames::hurtAnimation);
    AddSkeleton(hero, kind);
    UnitBars::AddHpBar(hero);
    UnitBars::AddChargeBar(hero, "RageBar");
    // The marker at 2.2 and the panel at 2.5 both sit above the collider, whose top is at 2.
    PrefabParts::Child(hero, "ReadyMarker", {0.0f, 2.2f, 0.0f})->AddComponent<battle::ReadyMarker>();
    PrefabParts::Child(hero, "XpPanel", {0.0f, 2.5f, 0.0f})->AddComponent<battle::XpPanel>();
}

// Makes the object every hero class shares and returns the unit component, so that the caller can
// set the fields of its own class. Kind must be a component with heroType, the four base
// statistics and armour. The object carries the bare kind name, whereas the prefab is registered
// under the prefixed one from Name.
template <class Kind>
Kind* BuildRoot(const HeroPrefabs::Record& data) {
    const HeroType kind = data.kind;
    GameObject* hero = GameObject::Create(std::string(platform::EnumName(kind)));
    hero->SetTag(std::string(core::Tags::hero));
    auto* collider = hero->AddComponent<platform::BoxCollider2D>();
    // The offset lifts the centre by half the height, so the box runs from 0 to 2 upwards and from
    // -0.5 to 0.5 across: the hero's origin is at the bottom of the box.
    collider->size = {1.0f, 2.0f};
    collider->offset = {0.0f, 1.0f};
    auto* unit = hero->AddComponent<Kind>();
    unit->heroType = kind;
    unit->baseStrength = data.strength;
    unit->baseAgility = data.agility;
    unit->baseIntellect = data.intellect;
    unit->baseVitality = data.vitality;
    unit->armour = data.armour;
    auto* info = hero->AddComponent<core::UnitInfo>();
    info->displayName = data.displayName;
    info->entries = {{"Role", data.role}};
    hero->AddComponent<core::HeroEquipment>();
    AddCommonParts(hero, kind);
    return unit;
}

GameObject* BuildArea(const HeroPrefabs::Record& record) {
    auto* unit = BuildRoot<battle::AreaHero>(record);
    // Both glows loop, so they do not end after the half second HeroParticles sets; the unit keeps
    // pointers to them to control them.
    unit->chargeGlow = Looping(HeroParticles(unit->gameObject(), "ChargeGlow", {0.0f, 1.0f, kHeroBodyDepth}));
    unit->shakeGlow = Looping(HeroParticles(unit->gameObject(), "ShakeGlow", {0.0f, 0.2f, kHeroBodyDepth}));
    return unit->gameObject();
}

GameObject* BuildRanged(const HeroPrefabs::Record& record) {
    auto* unit = BuildRoot<battle::RangedHero>(record);
    GameObject* hero = unit->gameObject();
    unit->muzzle = PrefabParts::Child(hero, HeroNames::muzzleChild, kMuzzle)->transform();
    // Loaded when the hero is built, not when it is registered, so the projectile must be
    // registered by then; RegisterAll does so before the heroes.
    unit->projectilePrefab = platform::Resources::LoadPrefab(HeroPrefabs::arrow);
    unit->glowParticles = Looping(HeroParticles(hero, "BowGlow", kMuzzle));
    // The whole object is switched off here, so the glow needs its object activated before it can
    // show. The charge particles stay active and merely wait to be played.
    unit->glowParticles->gameObject()->SetActive(false);
    unit->chargeParticles = Looping(HeroParticles(hero, "BowCharge", kMuzzle));
    unit->attackParticles = HeroParticles(hero, "BowFlash", kMuzzle);
    unit->leapParticles = HeroParticles(hero, "LeapDust");
    return hero;
}

GameObject* BuildHealerHero(const HeroPrefabs::Record& record) {
    auto* unit = BuildRoot<battle::HealerHero>(record);
    GameObject* hero = unit->gameObject();
    // The healer's particles are not stored in the unit: they are told apart by their child names
    // under the muzzle and the hand, so the HeroNames constants and this hierarchy must stay in
    // step.
    GameObject* muzzle = PrefabParts::Child(hero, HeroNames::muzzleChild, kMuzzle);
    HeroParticles(muzzle, HeroNames::attackParticlesChild);
    HeroParticles(muzzle, HeroNames::skill2ParticlesChild)->gameObject()->SetActive(false);
    HeroParticles(muzzle, HeroNames::skill3ParticlesChild);
    HeroParticles(muzzle, HeroNames::healParticlesChild);
    HeroParticles(PrefabParts::Child(hero, HeroNames::handChild, {-0.4f, 1.1f, kHeroBodyDepth}),
                  HeroNames::skill1ParticlesChild);
    unit->magicPrefab = platform::Resources::LoadPrefab(HeroPrefabs::magicBolt);
    unit->skill2Prefab = platform::Resources::LoadPrefab(HeroPrefabs::stunBolt);
    unit->skill3Prefab = platform::Resources::LoadPrefab(HeroPrefabs::starBolt);
    return hero;
}

GameObject* BuildMelee(const HeroPrefabs::Record& record) {
    auto* unit = BuildRoot<battle::MeleeHero>(record);
    unit->buffParticles =
        Looping(HeroParticles(unit->gameObject(), "BuffAura", {0.0f, 1.0f, kHeroBodyDepth}));
    // Off from the start: the first player phase lowers it further.
    unit->buffTurns = -1;
    return unit->gameObject();
}

GameObject* BuildProjectile(std::string_view name, bool trails) {
    GameObject* shot = GameObject::Create(std::string(name));
    // Overrides the waiting default, so the sparks start with the shot; the trails below keep that
    // default and have to be started.
    HeroParticles(shot, "Sparks")->playOnAwake = true;
    if (trails) {
        HeroParticles(shot, HeroNames::skill1TrailChild);
        HeroParticles(shot, HeroNames::skill3TrailChild);
    }
    return shot;
}

std::string ObjectName(std::string_view prefab) {
    // Keeps what follows the first slash: in "Shots/Arrow" the slash is at 5, so the name starts
    // at 6. Without a slash, find returns npos, adding 1 wraps to 0 and the whole text is kept.
    return std::string(prefab.substr(prefab.find('/') + 1));
}

void RegisterProjectile(std::string_view prefab, bool trails) {
    // The name is captured as an owned string, so the builder does not depend on the caller's
    // text.
    PrefabRegistry::Register(std::string(prefab),
                             [name = ObjectName(prefab), trails] { return BuildProjectile(name, trails); });
}

// Pairs a class name from the data with its builder. Read and RegisterAll both search the table,
// so an entry added there makes a new class both accepted and buildable.
struct HeroClassEntry {
    std::string_view name;
    GameObject* (*build)(const HeroPrefabs::Record&);
};

// The classes a record's "class" names.
constexpr HeroClassEntry kHeroClasses[] = {
    {"AreaHero", &BuildArea},
    {"RangedHero", &BuildRanged},
    {"HealerHero", &BuildHealerHero},
    {"MeleeHero", &BuildMelee},
};

const HeroClassEntry* HeroClassNamed(std::string_view name) {
    for (const HeroClassEntry& entry : kHeroClasses)
        if (entry.name == name) return &entry;
    // Null marks an unknown name, which Read turns into a failure of the record.
    return nullptr;
}

}  // namespace

void HeroPrefabs::Read(DataRecord& record, ContentData& data) {
    Record& hero = data.heroes.emplace_back();
    hero.id = record.Name("id");
    // The id doubles as the hero kind, so it must be spelled exactly like one of the HeroType
    // names.
    const auto kind = platform::ParseEnum<HeroType>(hero.id.name);
    if (!kind && !record.failed())
        record.Fail(record.ValueOf("id"), "unknown hero kind \"" + hero.id.name + "\"");
    // After a bad id the field still holds a real kind, so later code can use it; the failure is
    // already recorded.
    hero.kind = kind.value_or(HeroType::Hero1);
    hero.className = record.String("class");
    if (!HeroClassNamed(hero.className) && !record.failed())
        record.Fail(record.ValueOf("class"), "unknown class \"" + hero.className + "\"");
    hero.displayName = record.String("displayName");
    hero.role = record.String("role");
    hero.strength = record.Int("strength");
    hero.agility = record.Int("agility");
    hero.intellect = record.Int("intellect");
    hero.vitality = record.Int("vitality");
    hero.armour = record.Float("armour");
}

// Checks both directions: each record needs skeleton data, and each HeroType needs at least one
// record. The first error is reported at the record's id, the second against the data folder,
// since there is no record to point to.
void HeroPrefabs::Check(ContentData& data, DataErrors& errors) {
    for (const Record& hero : data.heroes)
        if (!SkeletonTable::FindIn(data, HeroSkeletons::Name(hero.kind)))
            hero.id.Fail(errors, "no skeleton \"" + HeroSkeletons::Name(hero.kind) + "\"");
    for (const auto& kind : platform::EnumNames<HeroType>::members()) {
        const auto named = [&kind](const Record& hero) { return hero.kind == kind.value; };
        if (std::none_of(data.heroes.begin(), data.heroes.end(), named))
            errors.Fail(data.folder, "no hero record \"" + std::string(kind.name) + "\"");
    }
}

std::string HeroPrefabs::Name(HeroType kind) {
    return std::string(BattleNames::heroPrefix) + std::string(platform::EnumName(kind));
}

void HeroPrefabs::RegisterAll() {
    HeroSkeletons::RegisterAll();
    RegisterProjectile(arrow, true);
    RegisterProjectile(magicBolt, false);
    RegisterProjectile(stunBolt, false);
    RegisterProjectile(starBolt, false);
    for (const Record& hero : ContentData::Current().heroes) {
        // The entry lies in a constant table, so the pointer stays valid for the builder. The
        // builder uses it without a null test and relies on Read having refused unknown classes.
        const HeroClassEntry* entry = HeroClassNamed(hero.className);
        PrefabRegistry::Register(Name(hero.kind), [entry, &hero] { return entry->build(hero); });
    }
}

}  // namespace fern::content
