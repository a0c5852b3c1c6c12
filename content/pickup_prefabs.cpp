#include "content/pickup_prefabs.h"

#include <string>

#include "battle/effects/coin_pickup.h"
#include "battle/units/battle_names.h"
#include "platform/objects/game_object.h"
#include "platform/objects/resources.h"
#include "platform/render/particle_system.h"

namespace fern::content {

using battle::BattleNames;
using platform::GameObject;

namespace {

constexpr int kSmallCoinWorth = 1;
constexpr int kBigCoinWorth = 10;
constexpr float kGlintSeconds = 0.5f;

GameObject* BuildCoin(std::string_view name, int worth) {
    GameObject* coin = GameObject::Create(std::string(name));
    GameObject* glint = GameObject::Create("Sparkle");
    glint->transform()->SetParent(coin->transform(), false);
    auto* particles = glint->AddComponent<platform::ParticleSystem>();
    particles->loop = false;
    particles->playOnAwake = false;
    particles->duration = kGlintSeconds;
    auto* pickup = coin->AddComponent<battle::CoinPickup>();
    pickup->kind = battle::CoinPickup::coinsKind;
    pickup->amount = worth;
    pickup->sparkle = particles;
    return coin;
}

}  // namespace

void PickupPrefabs::RegisterAll() {
    platform::PrefabRegistry::Register(std::string(BattleNames::smallCoinPrefab),
                                       [] { return BuildCoin("SmallCoin", kSmallCoinWorth); });
    platform::PrefabRegistry::Register(std::string(BattleNames::bigCoinPrefab),
                                       [] { return BuildCoin("BigCoin", kBigCoinWorth); });
}

}  // namespace fern::content
