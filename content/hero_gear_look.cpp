/*
 * Adds a hero's gear slots, attachments and body skins to skeleton data. Read collects gear slot
 * records into ContentData; AddTo walks them, filling the default skin with one set of item
 * attachments per slot, then adds a separate skin for each body armour. RegisterAll stores
 * builders that run AddTo on empty skeleton data. AddTo reads the current ContentData when it
 * runs, so the records must be loaded before a look is first built.
 */
#include "content/hero_gear_look.h"

#include <algorithm>
#include <memory>
#include <string_view>

#include "content/content_data.h"
#include "content/equipment_items.h"
#include "core/equipment_kind.h"
#include "core/gear_names.h"
#include "core/keys.h"
#include "platform/objects/resources.h"

namespace fern::content {

using core::EquipmentKind;
using core::GearNames;
using core::HeroType;
using core::Keys;

namespace {

std::shared_ptr<const platform::Attachment> Region(std::string name, std::string path) {
    auto region = std::make_shared<platform::RegionAttachment>(std::move(name));
    region->path = std::move(path);
    return region;
}

int AddSlot(platform::SkeletonData& data, std::string_view name) {
    data.slots.push_back({std::string(name), 0, std::string(name), {}});
    // The index of the slot just appended. Skins file attachments under it, so slots must not be
    // reordered or removed afterwards.
    return static_cast<int>(data.slots.size()) - 1;
}

void AddItemsOfKind(platform::Skin& skin, int slotIndex, HeroType hero, EquipmentKind kind) {
    for (int rarity = 0; rarity < EquipmentItems::rarityCount; ++rarity) {
        const std::string item = EquipmentItems::ItemName(hero, kind, rarity);
        skin.AddAttachment(slotIndex, item, Region(item, item));
    }
}

std::shared_ptr<platform::Skin> BodySkin(std::string name, int bodySlot, std::string path) {
    auto skin = std::make_shared<platform::Skin>(std::move(name));
    // Every body skin fills the same slot under the same attachment name and differs only in the
    // path, so changing the skin changes the picture without touching the slot.
    skin->AddAttachment(bodySlot, std::string(HeroGearLook::bodySlot),
                        Region(std::string(HeroGearLook::bodySlot), std::move(path)));
    return skin;
}

}  // namespace

void HeroGearLook::AddTo(platform::SkeletonData& data, HeroType hero) {
    // Data that already has bones keeps them; the empty data from RegisterAll gets a root.
    if (data.bones.empty()) data.bones.push_back({"root"});
    // The cast allows adding to a default skin the data already has. Casting a null pointer gives
    // null, so a missing skin reaches the branch below.
    std::shared_ptr<platform::Skin> defaults =
        std::const_pointer_cast<platform::Skin>(data.FindSkin(platform::kDefaultSkinName));
    if (!defaults) {
        defaults = std::make_shared<platform::Skin>(std::string(platform::kDefaultSkinName));
        data.skins.push_back(defaults);
        // The list and defaultSkin share one object, so attachments added later appear through
        // both.
        data.defaultSkin = defaults;
    }
    const int body = AddSlot(data, bodySlot);
    for (const Attachment& gear : ContentData::Current().gearAttachments) {
        const int slot = AddSlot(data, gear.slot);
        defaults->AddAttachment(slot, gear.slot,
                                Region(gear.slot, std::string(platform::EnumName(hero)) + gear.slot));
        // For Hero1 and Weapon this adds Hero1Weapon0 to Hero1Weapon5, next to the slot's own
        // default attachment.
        AddItemsOfKind(*defaults, slot, hero, gear.kind);
        // Item names contain the kind, so a second kind's attachments do not replace the first
        // kind's in this slot.
        for (const Attachment::Extra& extra : gear.also)
            if (extra.hero == hero) AddItemsOfKind(*defaults, slot, hero, extra.kind);
    }
    const std::string plainArmor(platform::EnumName(EquipmentKind::Armor));
    // Named after the kind alone, without hero or rarity; AddSkeleton in the hero prefabs starts
    // with a skin of this name.
    data.skins.push_back(BodySkin(plainArmor, body, std::string(platform::EnumName(hero)) + plainArmor));
    for (int rarity = 0; rarity < EquipmentItems::rarityCount; ++rarity) {
        const std::string item = EquipmentItems::ItemName(hero, EquipmentKind::Armor, rarity);
        data.skins.push_back(BodySkin(item, body, item));
    }
}

// Each made when a scene first shows that hero's gear.
void HeroGearLook::RegisterAll() {
    // Covers the HeroType values 1 to 4; a hero kind with another value gets no look until this
    // bound changes.
    for (int kind = 1; kind <= 4; ++kind) {
        const auto hero = static_cast<HeroType>(kind);
        platform::Resources::RegisterMade<platform::SkeletonData>(
            LookName(hero), [hero]() -> std::shared_ptr<const platform::SkeletonData> {
                auto data = std::make_shared<platform::SkeletonData>();
                data->name = LookName(hero);
                AddTo(*data, hero);
                return data;
            });
    }
}

void HeroGearLook::Read(DataRecord& record, ContentData& data) {
    Attachment& gear = data.gearAttachments.emplace_back();
    gear.slot = record.String("id");
    const auto& slots = GearNames::slotNames;
    if (!record.failed() && std::find(slots.begin(), slots.end(), gear.slot) == slots.end())
        record.Fail(record.ValueOf("id"), "unknown gear slot \"" + gear.slot + "\"");
    gear.kind = record.Enum<EquipmentKind>("kind");
    // "also" is optional, and a slot without it draws only its own kind.
    if (!record.Has("also")) return;
    for (DataRecord& entry : record.Records("also")) {
        gear.also.push_back({entry.Enum<HeroType>("hero"), entry.Enum<EquipmentKind>("kind")});
        entry.Finish();
    }
}

std::string HeroGearLook::LookName(HeroType hero) {
    return std::string(platform::EnumName(hero)) + "Look";
}

}  // namespace fern::content
