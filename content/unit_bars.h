#pragma once

#include <string_view>

namespace fern::platform {
class GameObject;
}
namespace fern::battle {
class ChargeBar;
}

namespace fern::content {

// The bars under every unit: the hit-point bar with its trail and a charge bar (rage or gauge) with its
// fill. They are widgets in the unit's own space, so their objects carry rect transforms.
struct UnitBars {
    static void AddHpBar(platform::GameObject* unit);
    static battle::ChargeBar* AddChargeBar(platform::GameObject* unit, std::string_view name);
};

}  // namespace fern::content
