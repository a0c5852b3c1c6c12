/*
 * Registers builders under prefab paths; an object is made only when its builder runs. A plain
 * effect is a bare particle object from WithParticles, while the numbers, the sweep and some
 * markers add parts of their own. Colour, duration and sweep size are read from the current
 * content data at build time, so that data has to be loaded before the first build, not before
 * registering.
 */
#include "content/effect_prefabs.h"

#include <string>

#include "battle/effects/damage_number.h"
#include "battle/effects/effect_kinds.h"
#include "battle/effects/particle_tint.h"
#include "battle/effects/self_destruct_timer.h"
#include "battle/enemies/hit_tween_object.h"
#include "battle/units/battle_names.h"
#include "content/content_data.h"
#include "content/layout_fields.h"
#include "core/keys.h"
#include "platform/base/enum_names.h"
#include "platform/objects/game_object.h"
#include "platform/objects/resources.h"
#include "platform/physics2d/box_collider_2d.h"
#include "platform/physics2d/rigidbody_2d.h"
#include "platform/render/particle_system.h"
#include "platform/sprite/tk2d_text_mesh.h"

namespace fern::content {

using battle::BattleNames;
using platform::GameObject;
using platform::PrefabRegistry;

namespace {

using Look = EffectPrefabs::Look;

// Each row pairs a field name in the record with the member it fills, using the pointer that fits
// the member's type: colour, number or pair.
constexpr LayoutField<Look> kLookFields[] = {
    {.name = "damageColour", .colour = &Look::damageColour},
    {.name = "particleSeconds", .number = &Look::particleSeconds},
    {.name = "sweepSize", .pair = &Look::sweepSize},
};

const Look& Looks() {
    return ContentData::Current().effects;
}

std::string Joined(std::string_view prefix, std::string_view name) {
    return std::string(prefix) + std::string(name);
}

GameObject* WithParticles(std::string_view name) {
    GameObject* object = GameObject::Create(std::string(name));
    auto* particles = object->AddComponent<platform::ParticleSystem>();
    particles->loop = false;
    particles->duration = Looks().particleSeconds;
    return object;
}

void RegisterPlain(std::string prefabName, std::string_view objectName) {
    // The builder outlives this call, so it keeps its own copy of the name instead of the view it
    // was given.
    PrefabRegistry::Register(std::move(prefabName),
                             [name = std::string(objectName)] { return WithParticles(name); });
}

// Registers one plain prefab for each named member of the enumeration: prefix plus member name is
// the path, the bare name is the object's.
template <class Kind>
void RegisterEveryKind(std::string_view prefix) {
    for (const auto& member : platform::EnumNames<Kind>::members())
        RegisterPlain(Joined(prefix, member.name), member.name);
}

void RegisterKinds() {
    RegisterEveryKind<battle::EffectKind>(BattleNames::effectPrefix);
    RegisterEveryKind<battle::HitEffectKind>(BattleNames::hitEffectPrefix);
    // Projectiles share their prefix with the effects, and so does the sweep in RegisterMarkers,
    // so these names must differ from one another or two builders claim one path.
    RegisterEveryKind<battle::ProjectileKind>(BattleNames::effectPrefix);
}

GameObject* BuildHitNumber() {
    GameObject* number = GameObject::Create("HitNumber");
    number->AddComponent<platform::Tk2dTextMesh>()->SetColor(Looks().damageColour);
    number->AddComponent<battle::DamageNumber>();
    return number;
}

GameObject* BuildRewardNumber(std::string name) {
    GameObject* number = GameObject::Create(std::move(name));
    number->AddComponent<platform::Tk2dTextMesh>();
    // The icon is a text mesh of its own on a child, so it follows the number but can be given its
    // own text.
    GameObject* icon = GameObject::Create("Icon");
    icon->transform()->SetParent(number->transform(), false);
    icon->AddComponent<platform::Tk2dTextMesh>();
    return number;
}

GameObject* BuildStatusMarker() {
    GameObject* marker = WithParticles("StatusMarker");
    // The particles wait to be played instead of starting with the object.
    marker->GetComponent<platform::ParticleSystem>()->playOnAwake = false;
    marker->AddComponent<battle::SelfDestructTimer>();
    return marker;
}

GameObject* BuildSweep() {
    GameObject* sweep = GameObject::Create("Sweep");
    // Kinematic, so forces do not move it, and a trigger, so it reports overlaps without pushing
    // what it touches.
    sweep->AddComponent<platform::Rigidbody2D>()->isKinematic = true;
    auto* collider = sweep->AddComponent<platform::BoxCollider2D>();
    collider->isTrigger = true;
    collider->size = Looks().sweepSize;
    sweep->AddComponent<battle::HitTweenObject>();
    return sweep;
}

GameObject* BuildTargetMarker() {
    GameObject* marker = GameObject::Create("TargetMarker");
    marker->AddComponent<battle::ParticleTint>();
    GameObject* ring = WithParticles("Ring");
    ring->GetComponent<platform::ParticleSystem>()->playOnAwake = false;
    ring->transform()->SetParent(marker->transform(), false);
    return marker;
}

void RegisterMarkers() {
    PrefabRegistry::Register(std::string(EffectPrefabs::hitNumber), &BuildHitNumber);
    PrefabRegistry::Register(std::string(EffectPrefabs::rewardNumber),
                             [] { return BuildRewardNumber("RewardNumber"); });
    PrefabRegistry::Register(std::string(EffectPrefabs::tokenRewardNumber),
                             [] { return BuildRewardNumber("TokenRewardNumber"); });
    PrefabRegistry::Register(std::string(EffectPrefabs::statusMarker), &BuildStatusMarker);
    RegisterPlain(std::string(EffectPrefabs::stunMarker), "StunMarker");
    // The path is built from the enumeration's name, like those of the kinds, so renaming the
    // member changes it.
    PrefabRegistry::Register(
        Joined(BattleNames::effectPrefix, platform::EnumName(battle::HitObjectKind::Sweep)), &BuildSweep);
    PrefabRegistry::Register(std::string(BattleNames::targetMarkerPrefab), &BuildTargetMarker);
    RegisterPlain(std::string(BattleNames::lockedMarkerPrefab), "LockedMarker");
    RegisterPlain(std::string(BattleNames::chargeFullPrefab), "ChargeFull");
}

// A drop is the equipment item itself, built by the item's own prefab builder.
GameObject* BuildItemDrop(std::string_view itemName) {
    // Looked up when the drop is built, so the items may be registered after the drops. An item
    // with no builder becomes an empty object that still bears its name.
    const auto* item = PrefabRegistry::Find(std::string(core::Keys::itemPrefix) + std::string(itemName));
    return item ? (*item)() : GameObject::Create(std::string(itemName));
}

void RegisterDrops() {
    PrefabRegistry::Register(std::string(BattleNames::commonItemPrefab),
                             [] { return BuildItemDrop(EffectPrefabs::commonDropItem); });
    PrefabRegistry::Register(std::string(BattleNames::rareItemPrefab),
                             [] { return BuildItemDrop(EffectPrefabs::rareDropItem); });
}

}  // namespace

void EffectPrefabs::RegisterAll() {
    RegisterKinds();
    RegisterMarkers();
    RegisterDrops();
}

void EffectPrefabs::ReadLook(DataRecord& record, ContentData& data) {
    ReadLayoutRecord(record, data.effects, "effects", kLookFields);
}

void EffectPrefabs::CheckLook(ContentData& data, DataErrors& errors) {
    CheckLayoutRecord(data.effects.read, "effects", data, errors);
}

}  // namespace fern::content
