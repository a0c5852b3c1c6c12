#include "content/equipment_items.h"

#include <array>
#include <memory>
#include <string_view>

#include "core/equipment_item.h"
#include "core/gear_names.h"
#include "core/item_level.h"
#include "core/keys.h"
#include "platform/canvas/image.h"
#include "platform/canvas/rect_transform.h"
#include "platform/objects/game_object.h"
#include "platform/objects/resources.h"
#include "platform/sprite/sprite.h"

namespace fern::content {

using core::EquipmentKind;
using core::HeroType;
using platform::SystemLanguage;

namespace {

constexpr int kItemHeroCount = 4;
constexpr int kKindCount = 5;
constexpr platform::Vector2 kItemSpriteSize{96.0f, 96.0f};
constexpr platform::Vector2 kLevelSpriteSize{24.0f, 24.0f};

struct Words {
    std::string_view english;
    std::string_view chinese;
};

constexpr std::array<Words, EquipmentItems::rarityCount> kRarityWords = {{
    {"Worn", "破旧"},
    {"Plain", "普通"},
    {"Fine", "精良"},
    {"Rare", "稀有"},
    {"Epic", "史诗"},
    {"Mythic", "神话"},
}};

// By kind, then hero kind 1 to 4.
constexpr std::array<std::array<Words, kItemHeroCount>, kKindCount> kNouns = {{
    {{{"Blade", "剑"}, {"Longbow", "长弓"}, {"Staff", "法杖"}, {"Axe", "战斧"}}},
    {{{"Helm", "头盔"}, {"Cap", "皮帽"}, {"Hood", "兜帽"}, {"Horned Helm", "角盔"}}},
    {{{"Mail", "铠甲"}, {"Jerkin", "皮甲"}, {"Robe", "法袍"}, {"Plate", "板甲"}}},
    {{{"Shield", "盾牌"}, {"Quiver", "箭袋"}, {"Orb", "法球"}, {"Hatchet", "手斧"}}},
    {{{"Charm", "护符"}, {"Charm", "护符"}, {"Charm", "护符"}, {"Charm", "护符"}}},
}};

// Hero kind 3 fights with magic; the others with their weapons.
constexpr int kMagicHero = 3;

core::GearBonusRecord StatsOf(HeroType hero, EquipmentKind kind, int rarity) {
    const int tier = rarity + 1;
    const auto grade = static_cast<float>(tier);
    core::GearBonusRecord stats;
    switch (kind) {
        case EquipmentKind::Weapon:
            if (static_cast<int>(hero) == kMagicHero) {
                stats.magic = {4.0f * grade, 6.0f * grade};
                stats.intellect = rarity;
            } else {
                stats.damage = {4.0f * grade, 6.0f * grade};
                stats.strength = rarity;
            }
            break;
        case EquipmentKind::Helmet:
            stats.hp = 10 * tier;
            stats.vitality = rarity;
            break;
        case EquipmentKind::Armor:
            stats.hp = 20 * tier;
            stats.vitality = tier;
            break;
        case EquipmentKind::Shield:
            stats.hp = 8 * tier;
            stats.critChance = 0.5f * grade;
            stats.agility = rarity;
            break;
        case EquipmentKind::Charm:
            stats.xpBonus = 2.0f * grade;
            stats.hp = 5 * tier;
            break;
    }
    return stats;
}

std::string Joined(std::string_view first, std::string_view separator, std::string_view second) {
    std::string text(first);
    text += separator;
    text += second;
    return text;
}

void RegisterSprite(std::string_view name, platform::Vector2 size) {
    platform::Resources::Register<platform::Sprite>(
        std::string(core::Keys::spritePrefix) + std::string(name),
        std::make_shared<const platform::Sprite>(platform::Sprite{std::string(name), size}));
}

// The bag's and gear slots' own pictures: free slots, free merge cells, the trash, the level numbers.
void RegisterSlotSprites() {
    RegisterSprite(core::GearNames::emptySlotMarker, kItemSpriteSize);
    RegisterSprite(core::GearNames::mergeCellSprite, kItemSpriteSize);
    RegisterSprite(core::GearNames::trashSlotName, kItemSpriteSize);
    for (std::string_view slot : core::GearNames::slotNames)
        RegisterSprite(slot, kItemSpriteSize);
    for (int level = 0; level <= core::ItemLevel::maxLevel; ++level)
        RegisterSprite(core::ItemLevel::SpriteName(level), kLevelSpriteSize);
}

void RegisterItem(HeroType hero, EquipmentKind kind, int rarity) {
    const std::string name = EquipmentItems::ItemName(hero, kind, rarity);
    RegisterSprite(name, kItemSpriteSize);
    const std::string spriteKey = std::string(core::Keys::spritePrefix) + name;
    const Words rarityWords = kRarityWords[static_cast<std::size_t>(rarity)];
    const Words noun = kNouns[static_cast<std::size_t>(kind)][static_cast<std::size_t>(hero) - 1];
    platform::PrefabRegistry::Register(std::string(core::Keys::itemPrefix) + name, [=] {
        platform::GameObject* object =
            platform::GameObject::Create(name, std::make_unique<platform::RectTransform>());
        object->AddComponent<platform::Image>()->SetSprite(
            platform::Resources::Load<platform::Sprite>(spriteKey));
        auto* item = object->AddComponent<core::EquipmentItem>();
        item->displayName = Joined(rarityWords.english, " ", noun.english);
        item->names = {{item->displayName, SystemLanguage::English},
                       {Joined(rarityWords.chinese, "", noun.chinese), SystemLanguage::ChineseSimplified}};
        item->attachmentName = name;
        item->kind = static_cast<int>(kind);
        item->allowedHeroes = {static_cast<int>(hero)};
        item->rarity = rarity;
        item->stats = StatsOf(hero, kind, rarity);
        return object;
    });
}

}  // namespace

void EquipmentItems::RegisterAll() {
    RegisterSlotSprites();
    for (int hero = 1; hero <= kItemHeroCount; ++hero)
        for (int kind = 0; kind < kKindCount; ++kind)
            for (int rarity = 0; rarity < rarityCount; ++rarity)
                RegisterItem(static_cast<HeroType>(hero), static_cast<EquipmentKind>(kind), rarity);
}

std::vector<std::string> EquipmentItems::Names() {
    std::vector<std::string> names;
    for (int hero = 1; hero <= kItemHeroCount; ++hero)
        for (int kind = 0; kind < kKindCount; ++kind)
            for (int rarity = 0; rarity < rarityCount; ++rarity)
                names.push_back(
                    ItemName(static_cast<HeroType>(hero), static_cast<EquipmentKind>(kind), rarity));
    return names;
}

std::string EquipmentItems::ItemName(HeroType hero, EquipmentKind kind, int rarity) {
    std::string name(platform::EnumName(hero));
    name += platform::EnumName(kind);
    name += std::to_string(rarity);
    return name;
}

}  // namespace fern::content
