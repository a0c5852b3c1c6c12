/*
 * Registers builders for the two coin prefabs and reads the record that sets their worth and glint
 * time. Both coins come from BuildCoin and differ in name and amount.
 */
#include "content/pickup_prefabs.h"

#include <string>

#include "battle/effects/coin_pickup.h"
#include "battle/units/battle_names.h"
#include "content/content_data.h"
#include "content/layout_fields.h"
#include "platform/objects/game_object.h"
#include "platform/objects/resources.h"
#include "platform/render/particle_system.h"

namespace fern::content {

using battle::BattleNames;
using platform::GameObject;

namespace {

using Look = PickupPrefabs::Look;

// The pointer set in each row decides how the value is read: whole as an integer, number as a
// float.
constexpr LayoutField<Look> kLookFields[] = {
    {.name = "smallCoinWorth", .whole = &Look::smallCoinWorth},
    {.name = "bigCoinWorth", .whole = &Look::bigCoinWorth},
    {.name = "glintSeconds", .number = &Look::glintSeconds},
};

GameObject* BuildCoin(std::string_view name, int worth) {
    GameObject* coin = GameObject::Create(std::string(name));
    GameObject* glint = GameObject::Create("Sparkle");
    glint->transform()->SetParent(coin->transform(), false);
    auto* particles = glint->AddComponent<platform::ParticleSystem>();
    // Neither looping nor starting by itself, the glint waits until it is played through the
    // pickup's sparkle field.
    particles->loop = false;
    particles->playOnAwake = false;
    particles->duration = ContentData::Current().pickups.glintSeconds;
    auto* pickup = coin->AddComponent<battle::CoinPickup>();
    pickup->kind = battle::CoinPickup::coinsKind;
    pickup->amount = worth;
    pickup->sparkle = particles;
    return coin;
}

}  // namespace

void PickupPrefabs::RegisterAll() {
    // The worth is looked up inside the lambda, so it is the value current when a coin is built,
    // not when the prefab is registered.
    platform::PrefabRegistry::Register(std::string(BattleNames::smallCoinPrefab), [] {
        return BuildCoin("SmallCoin", ContentData::Current().pickups.smallCoinWorth);
    });
    platform::PrefabRegistry::Register(std::string(BattleNames::bigCoinPrefab), [] {
        return BuildCoin("BigCoin", ContentData::Current().pickups.bigCoinWorth);
    });
}

void PickupPrefabs::ReadLook(DataRecord& record, ContentData& data) {
    ReadLayoutRecord(record, data.pickups, "pickups", kLookFields);
}

void PickupPrefabs::CheckLook(ContentData& data, DataErrors& errors) {
    CheckLayoutRecord(data.pickups.read, "pickups", data, errors);
}

}  // namespace fern::content
