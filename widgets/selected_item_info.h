#pragma once

#include <string>

namespace fern::ui {

// A selection on the hero screen: the name of the selected hero object, which is its hero kind's name.
struct SelectedItemInfo {
    std::string name;
};

}  // namespace fern::ui
