/*
 * Turns item records into equipment prefabs and their sprites. Read appends a record and compares
 * its id with the name ItemName composes; Check then looks for every combination of hero, kind and
 * rarity among the ids; RegisterAll stores a sprite builder and a prefab builder per record. The
 * builders refer to the records inside ContentData, so those must stay where they are in memory
 * once registered.
 */
#include "content/equipment_items.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/content_data.h"
#include "core/equipment_item.h"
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

constexpr platform::Vector2 kItemSpriteSize{96.0f, 96.0f};

// Each statistic an item may give: absent ones give nothing.
core::GearBonusRecord ItemStatsOf(DataRecord& stats) {
    core::GearBonusRecord bonus;
    if (stats.Has("damage")) bonus.damage = stats.Pair("damage");
    if (stats.Has("magic")) bonus.magic = stats.Pair("magic");
    if (stats.Has("hp")) bonus.hp = stats.Int("hp");
    if (stats.Has("critChance")) bonus.critChance = stats.Float("critChance");
    if (stats.Has("xpBonus")) bonus.xpBonus = stats.Float("xpBonus");
    if (stats.Has("strength")) bonus.strength = stats.Int("strength");
    if (stats.Has("agility")) bonus.agility = stats.Int("agility");
    if (stats.Has("intellect")) bonus.intellect = stats.Int("intellect");
    if (stats.Has("vitality")) bonus.vitality = stats.Int("vitality");
    stats.Finish();
    return bonus;
}

std::string SpriteKey(const std::string& itemName) {
    return std::string(core::Keys::spritePrefix) + itemName;
}

// The sprite is made when something first shows the item; the builders keep only the record, which lasts as
// long as the data.
void RegisterItem(const EquipmentItems::Record& record) {
    platform::Resources::RegisterMade<platform::Sprite>(SpriteKey(record.id.name), [&record] {
        return std::make_shared<const platform::Sprite>(platform::Sprite{record.id.name, kItemSpriteSize});
    });
    platform::PrefabRegistry::Register(std::string(core::Keys::itemPrefix) + record.id.name, [&record] {
        const std::string& itemName = record.id.name;
        platform::GameObject* object =
            platform::GameObject::Create(itemName, std::make_unique<platform::RectTransform>());
        // Uses the same SpriteKey the sprite was registered under; the load happens when the
        // prefab is built, not at registration.
        object->AddComponent<platform::Image>()->SetSprite(
            platform::Resources::Load<platform::Sprite>(SpriteKey(itemName)));
        auto* item = object->AddComponent<core::EquipmentItem>();
        item->displayName = record.english;
        // Reads displayName back for the English entry, so displayName has to be set first.
        item->names = {{item->displayName, SystemLanguage::English},
                       {record.chinese, SystemLanguage::ChineseSimplified}};
        item->attachmentName = itemName;
        item->kind = static_cast<int>(record.kind);
        item->allowedHeroes = {record.hero};
        item->rarity = record.rarity;
        item->stats = record.stats;
        return object;
    });
}

}  // namespace

void EquipmentItems::Read(DataRecord& record, ContentData& data) {
    Record& item = data.items.emplace_back();
    item.id = record.Name("id");
    item.hero = record.Enum<HeroType>("hero");
    item.kind = record.Enum<EquipmentKind>("kind");
    item.rarity = record.Int("rarity");
    // With rarityCount at 6, rarities 0 to 5 pass and 6 is refused. A record that has already
    // failed is skipped, since its values may mean nothing and would only add a second message.
    if (!record.failed() && (item.rarity < 0 || item.rarity >= rarityCount))
        record.Fail(record.ValueOf("rarity"), "\"rarity\" runs from 0 to " + std::to_string(rarityCount - 1));
    item.english = record.String("english");
    item.chinese = record.String("chinese");
    if (std::optional<DataRecord> stats = record.Object("stats")) item.stats = ItemStatsOf(*stats);
    // The id must agree with the three fields: Hero1, Weapon and rarity 0 demand "Hero1Weapon0",
    // and any other id fails the record. The other code builds names from the fields, so a
    // differing id could not be found by them.
    const std::string expected = ItemName(item.hero, item.kind, item.rarity);
    if (!record.failed() && item.id.name != expected)
        record.Fail(record.ValueOf("id"), "the item of " + std::string(platform::EnumName(item.hero)) + ", " +
                                              std::string(platform::EnumName(item.kind)) + " and rarity " +
                                              std::to_string(item.rarity) + " is named \"" + expected + "\"");
}

void EquipmentItems::Check(ContentData& data, DataErrors& errors) {
    // Every name is looked for among a few hundred: sorted once, not walked each time.
    std::vector<std::string_view> ids;
    // These are views into the item names, not copies, so the items must not change while the list
    // is in use.
    ids.reserve(data.items.size());
    for (const Record& item : data.items)
        ids.push_back(item.id.name);
    // binary_search below gives right answers only on a list sorted by the same comparison.
    std::sort(ids.begin(), ids.end());
    // The gear look gives every hero kind an attachment of every kind and rarity.
    for (const auto& hero : platform::EnumNames<HeroType>::members())
        for (const auto& kind : platform::EnumNames<EquipmentKind>::members())
            for (int rarity = 0; rarity < rarityCount; ++rarity) {
                // Kept in a local string because the view passed to the search needs its
                // characters to outlive the call. Each missing combination is reported separately,
                // so one run lists them all.
                const std::string name = ItemName(hero.value, kind.value, rarity);
                if (!std::binary_search(ids.begin(), ids.end(), std::string_view(name)))
                    errors.Fail(data.folder, "no item \"" + name + "\"");
            }
}

void EquipmentItems::RegisterAll() {
    // Iterates by reference because the builders capture the record by reference; a copy made here
    // would be gone when a builder runs.
    for (const Record& item : ContentData::Current().items)
        RegisterItem(item);
}

std::string EquipmentItems::ItemName(HeroType hero, EquipmentKind kind, int rarity) {
    // The rarity comes last as plain decimal digits, with no separators: hero name, kind name,
    // number.
    std::string name(platform::EnumName(hero));
    name += platform::EnumName(kind);
    name += std::to_string(rarity);
    return name;
}

}  // namespace fern::content
