/*
 * Turns the companion records into prefabs. Read fills one Record per data entry and refuses
 * unknown kinds and classes, Check looks for a record of every kind and for the shared skeleton,
 * and RegisterAll registers the badges, the skeletons and one build function per record. The
 * record's class picks a builder from kCompanionClasses; each builder goes through BuildCompanion
 * for the common parts and then sets what its own class needs. Nothing is built at registration,
 * so the records must outlive it.
 */
#include "content/companion_prefabs.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "battle/companions/blast_companion.h"
#include "battle/companions/bonus_companion.h"
#include "battle/companions/coin_companion.h"
#include "battle/companions/healer_companion.h"
#include "battle/companions/striker_companion1.h"
#include "battle/companions/striker_companion2.h"
#include "battle/companions/striker_companion3.h"
#include "battle/units/battle_names.h"
#include "content/content_data.h"
#include "content/prefab_parts.h"
#include "content/skeleton_table.h"
#include "core/companion_grade.h"
#include "core/companion_kind.h"
#include "platform/base/enum_names.h"
#include "platform/objects/game_object.h"
#include "platform/objects/resources.h"
#include "platform/render/particle_system.h"
#include "platform/skeleton/skeleton_data_builder.h"
#include "platform/sprite/sprite.h"

namespace fern::content {

using battle::BattleNames;
using core::CompanionKind;
using platform::GameObject;

namespace {

constexpr float kBodyDepth = -0.1f;
constexpr std::string_view kSkeletonSuffix = "Skeleton";

std::string KindName(CompanionKind kind) {
    return std::string(platform::EnumName(kind));
}

// Used both to register a skeleton and to attach it in BuildCompanion, so the two names can't
// drift apart: Companion1 gives "Companion1Skeleton".
std::string SkeletonName(CompanionKind kind) {
    return KindName(kind) + std::string(kSkeletonSuffix);
}

// Every companion skeleton carries the whole set of the shared record; each kind plays its own part of it.
void RegisterSkeleton(CompanionKind kind) {
    platform::SkeletonDataBuilder builder(SkeletonName(kind));
    builder.AddBone("root")
        .AddBone("body", "root", 0.0f, 1.0f)
        .AddSlot("body", "body", "torso")
        .AddRegion("body", "torso");
    SkeletonTable::AddAnimations(builder, CompanionPrefabs::sharedSkeleton);
    builder.Register();
}

// A child of the companion, so it moves and disappears with its unit. It is a half-second burst
// that waits to be played.
platform::ParticleSystem* CompanionParticles(GameObject* parent, std::string_view name) {
    auto* particles = PrefabParts::Child(parent, name)->AddComponent<platform::ParticleSystem>();
    particles->loop = false;
    particles->playOnAwake = false;
    particles->duration = 0.5f;
    return particles;
}

// Builds what the companion classes share: the body point, the looping idle skeleton, the badge
// renderer and the power values. It returns the concrete type so that a builder can set fields
// such as hitEffect without a cast. The badge gets no sprite here; RegisterBadges supplies one for
// each grade by name.
template <class Kind>
Kind* BuildCompanion(const CompanionPrefabs::Record& power) {
    const CompanionKind kind = power.kind;
    GameObject* root = GameObject::Create(KindName(kind));
    PrefabParts::Child(root, BattleNames::bodyChild, {0.0f, 1.0f, kBodyDepth});
    auto* skeleton =
        PrefabParts::Child(root, "Skeleton")->AddComponent<platform::SkeletonAnimation>(SkeletonName(kind));
    skeleton->initialAnimationName = std::string(BattleNames::idleAnimation);
    skeleton->loop = true;
    auto* badge =
        PrefabParts::Child(root, "Badge", {0.4f, 1.8f, 0.0f})->AddComponent<platform::SpriteRenderer>();
    auto* unit = root->AddComponent<Kind>();
    unit->powerRange = power.powerRange;
    unit->basePower = power.basePower;
    unit->powerPerLevel = power.powerPerLevel;
    unit->colourIndex = power.colourIndex;
    unit->maxLevel = power.maxLevel;
    unit->skeleton = skeleton;
    unit->tierBadge = badge;
    return unit;
}

GameObject* BuildHealer(const CompanionPrefabs::Record& record) {
    auto* unit = BuildCompanion<battle::HealerCompanion>(record);
    unit->mode = battle::HealerCompanion::mostWoundedMode;
    return unit->gameObject();
}

GameObject* BuildCoin(const CompanionPrefabs::Record& record) {
    return BuildCompanion<battle::CoinCompanion>(record)->gameObject();
}

GameObject* BuildStriker1(const CompanionPrefabs::Record& record) {
    auto* unit = BuildCompanion<battle::StrikerCompanion1>(record);
    unit->hitEffect = record.hitEffect;
    return unit->gameObject();
}

GameObject* BuildStriker2(const CompanionPrefabs::Record& record) {
    auto* unit = BuildCompanion<battle::StrikerCompanion2>(record);
    unit->hitEffect = record.hitEffect;
    unit->showcaseEffect = CompanionParticles(unit->gameObject(), "ShowcaseEffect");
    unit->attackEffect = CompanionParticles(unit->gameObject(), "AttackEffect");
    return unit->gameObject();
}

GameObject* BuildStriker3(const CompanionPrefabs::Record& record) {
    auto* unit = BuildCompanion<battle::StrikerCompanion3>(record);
    unit->hitEffect = record.hitEffect;
    return unit->gameObject();
}

GameObject* BuildBonus(const CompanionPrefabs::Record& record) {
    return BuildCompanion<battle::BonusCompanion>(record)->gameObject();
}

GameObject* BuildBlast(const CompanionPrefabs::Record& record) {
    return BuildCompanion<battle::BlastCompanion>(record)->gameObject();
}

// Ties a class name in the data to its builder. The builders share one signature, so a plain
// function pointer is enough, and a new class needs a builder and a row in the table.
struct CompanionClassEntry {
    std::string_view name;
    GameObject* (*build)(const CompanionPrefabs::Record&);
    // The strikers name the hit effect their blow shows.
    bool hits;
};

// The classes a record's "class" names.
constexpr CompanionClassEntry kCompanionClasses[] = {
    {"HealerCompanion", &BuildHealer, false},    {"CoinCompanion", &BuildCoin, false},
    {"StrikerCompanion1", &BuildStriker1, true}, {"StrikerCompanion2", &BuildStriker2, true},
    {"StrikerCompanion3", &BuildStriker3, true}, {"BonusCompanion", &BuildBonus, false},
    {"BlastCompanion", &BuildBlast, false},
};

// Matches the whole name, case included, and returns null when no row fits. The result points into
// the constant table, so it stays valid for the whole run.
const CompanionClassEntry* CompanionClassNamed(std::string_view name) {
    for (const CompanionClassEntry& entry : kCompanionClasses)
        if (entry.name == name) return &entry;
    return nullptr;
}

void RegisterBadges() {
    for (const auto& [grade, name] : platform::EnumNames<core::CompanionGrade>::members()) {
        const std::string badge = std::string(BattleNames::companionBadgePrefix) + std::string(name);
        platform::Resources::Register<platform::Sprite>(
            badge, std::make_shared<const platform::Sprite>(platform::Sprite{badge}));
    }
}

}  // namespace

void CompanionPrefabs::Read(DataRecord& record, ContentData& data) {
    Record& companion = data.companions.emplace_back();
    companion.id = record.Name("id");
    // The id doubles as the kind's name. None is a real member and would parse, so it is refused
    // separately. If reading the id has already failed, the second message is held back and the
    // first error stands.
    const auto kind = platform::ParseEnum<CompanionKind>(companion.id.name);
    if ((!kind || *kind == CompanionKind::None) && !record.failed())
        record.Fail(record.ValueOf("id"), "unknown companion kind \"" + companion.id.name + "\"");
    // Leaves a valid kind in a record whose id didn't parse; that record has already failed. An id
    // of "None" parses, so it keeps None.
    companion.kind = kind.value_or(CompanionKind::Companion1);
    companion.className = record.String("class");
    const CompanionClassEntry* entry = CompanionClassNamed(companion.className);
    if (!entry && !record.failed())
        record.Fail(record.ValueOf("class"), "unknown class \"" + companion.className + "\"");
    // These two may be left out, and then keep the Record's defaults; the three values after them
    // are read without such a test.
    if (record.Has("powerRange")) companion.powerRange = record.Pair("powerRange");
    if (record.Has("basePower")) companion.basePower = record.Float("basePower");
    companion.powerPerLevel = record.Float("powerPerLevel");
    companion.colourIndex = record.Int("colourIndex");
    companion.maxLevel = record.Int("maxLevel");
    // Read for strikers only, so the other classes need no hitEffect.
    if (entry && entry->hits) companion.hitEffect = record.Enum<core::HitEffectKind>("hitEffect");
}

// Runs over the data as a whole, since a missing record has no place of its own to report; errors
// therefore name the data folder. None is skipped because Read accepts no record for it. One match
// per kind is enough.
void CompanionPrefabs::Check(ContentData& data, DataErrors& errors) {
    if (!SkeletonTable::FindIn(data, sharedSkeleton))
        errors.Fail(data.folder, "no skeleton \"" + std::string(sharedSkeleton) + "\"");
    for (const auto& kind : platform::EnumNames<CompanionKind>::members()) {
        if (kind.value == CompanionKind::None) continue;
        const auto named = [&kind](const Record& companion) { return companion.kind == kind.value; };
        if (std::none_of(data.companions.begin(), data.companions.end(), named))
            errors.Fail(data.folder, "no companion record \"" + std::string(kind.name) + "\"");
    }
}

void CompanionPrefabs::RegisterAll() {
    RegisterBadges();
    for (const Record& companion : ContentData::Current().companions) {
        RegisterSkeleton(companion.kind);
        const CompanionClassEntry* entry = CompanionClassNamed(companion.className);
        // The function runs when the prefab is built, not here. It holds a reference into the
        // companions list, so that list must not be replaced or grown while the prefabs are in
        // use. The entry is used without a null test because Read fails any record whose class has
        // no row.
        platform::PrefabRegistry::Register(
            std::string(BattleNames::companionPrefix) + KindName(companion.kind),
            [entry, &companion] { return entry->build(companion); });
    }
}

}  // namespace fern::content
