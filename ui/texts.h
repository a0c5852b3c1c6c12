#pragma once

#include <string_view>

namespace fern::ui {

// Fixed texts of the menus: object names, sound clips and the pieces screens build their texts from.
struct Texts {
    // The scene object whose picture follows the finger while an item is dragged.
    static constexpr std::string_view dragIconName = "DragIcon";

    // Sound clips.
    static constexpr std::string_view clickSound = "Click";
    static constexpr std::string_view panelCloseSound = "PanelClose";
    static constexpr std::string_view itemPickSound = "ItemPick";
    static constexpr std::string_view itemDropSound = "ItemDrop";
    static constexpr std::string_view mergeSound = "ItemMerge";
};

}  // namespace fern::ui
