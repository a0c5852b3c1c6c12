/*
 * Turns an equipment kind into its name by using the enum value as a table index.
 */
#include "core/equipment_kind.h"

#include <array>

namespace fern::core {

namespace {

// Must stay in the order of the enum values.
constexpr std::array<std::string_view, 5> kNames = {"Weapon", "Helmet", "Armor", "Shield", "Charm"};

}  // namespace

std::string_view EquipmentKindName(EquipmentKind kind) {
    // A negative kind becomes a huge index and also gives the empty text.
    const auto index = static_cast<std::size_t>(kind);
    return index < kNames.size() ? kNames[index] : std::string_view{};
}

}  // namespace fern::core
