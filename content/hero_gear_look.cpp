#include "content/hero_gear_look.h"

#include <memory>
#include <string_view>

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

constexpr int kHeroWithTwoWeapons = 4;

// Gear slots that show an attachment, with the item kind drawn there.
struct AttachmentSlot {
    std::string_view slot;
    EquipmentKind kind;
};

constexpr AttachmentSlot kAttachmentSlots[] = {
    {GearNames::slot1, EquipmentKind::Weapon},
    {GearNames::slot3, EquipmentKind::Helmet},
    {GearNames::slot4, EquipmentKind::Shield},
};

std::shared_ptr<const platform::Attachment> Region(std::string name, std::string path) {
    auto region = std::make_shared<platform::RegionAttachment>(std::move(name));
    region->path = std::move(path);
    return region;
}

int AddSlot(platform::SkeletonData& data, std::string_view name) {
    data.slots.push_back({std::string(name), 0, std::string(name), {}});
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
    skin->AddAttachment(bodySlot, std::string(HeroGearLook::bodySlot),
                        Region(std::string(HeroGearLook::bodySlot), std::move(path)));
    return skin;
}

}  // namespace

void HeroGearLook::AddTo(platform::SkeletonData& data, HeroType hero) {
    if (data.bones.empty()) data.bones.push_back({"root"});
    std::shared_ptr<platform::Skin> defaults =
        std::const_pointer_cast<platform::Skin>(data.FindSkin(platform::kDefaultSkinName));
    if (!defaults) {
        defaults = std::make_shared<platform::Skin>(std::string(platform::kDefaultSkinName));
        data.skins.push_back(defaults);
        data.defaultSkin = defaults;
    }
    const int body = AddSlot(data, bodySlot);
    for (const AttachmentSlot& gear : kAttachmentSlots) {
        const int slot = AddSlot(data, gear.slot);
        defaults->AddAttachment(
            slot, std::string(gear.slot),
            Region(std::string(gear.slot), std::string(platform::EnumName(hero)) + std::string(gear.slot)));
        AddItemsOfKind(*defaults, slot, hero, gear.kind);
        if (gear.kind == EquipmentKind::Shield && static_cast<int>(hero) == kHeroWithTwoWeapons)
            AddItemsOfKind(*defaults, slot, hero, EquipmentKind::Weapon);
    }
    const std::string plainArmor(platform::EnumName(EquipmentKind::Armor));
    data.skins.push_back(BodySkin(plainArmor, body, std::string(platform::EnumName(hero)) + plainArmor));
    for (int rarity = 0; rarity < EquipmentItems::rarityCount; ++rarity) {
        const std::string item = EquipmentItems::ItemName(hero, EquipmentKind::Armor, rarity);
        data.skins.push_back(BodySkin(item, body, item));
    }
}

void HeroGearLook::RegisterAll() {
    for (int kind = 1; kind <= 4; ++kind) {
        const auto hero = static_cast<HeroType>(kind);
        auto data = std::make_shared<platform::SkeletonData>();
        const std::string name = LookName(hero);
        data->name = name;
        AddTo(*data, hero);
        platform::Resources::Register<platform::SkeletonData>(name, std::move(data));
    }
}

std::string HeroGearLook::LookName(HeroType hero) {
    return std::string(platform::EnumName(hero)) + "Look";
}

}  // namespace fern::content
