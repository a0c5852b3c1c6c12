#include "content/unit_bars.h"

#include <memory>
#include <string>

#include "battle/hud/charge_bar.h"
#include "platform/canvas/image.h"
#include "platform/canvas/rect_transform.h"
#include "platform/objects/game_object.h"
#include "widgets/progress_bar_tween.h"

namespace fern::content {

using platform::GameObject;
using platform::Image;
using platform::Vector3;

namespace {

constexpr Vector3 kHpBarPlace{0.0f, -0.3f, 0.0f};
constexpr Vector3 kChargeBarPlace{0.0f, -0.45f, 0.0f};

GameObject* BarChild(GameObject* parent, std::string_view name, Vector3 local = {}) {
    GameObject* child = GameObject::Create(std::string(name), std::make_unique<platform::RectTransform>());
    child->transform()->SetParent(parent->transform(), false);
    child->transform()->SetLocalPosition(local);
    return child;
}

}  // namespace

void UnitBars::AddHpBar(GameObject* unit) {
    GameObject* bar = BarChild(unit, "HpBar", kHpBarPlace);
    auto* widget = bar->AddComponent<ui::ProgressBarTween>();
    widget->image = bar->AddComponent<Image>();
    widget->imageTrail = BarChild(bar, "Trail")->AddComponent<Image>();
}

battle::ChargeBar* UnitBars::AddChargeBar(GameObject* unit, std::string_view name) {
    GameObject* bar = BarChild(unit, name, kChargeBarPlace);
    auto* charge = bar->AddComponent<battle::ChargeBar>();
    charge->fill = BarChild(bar, "Fill")->AddComponent<Image>();
    charge->fill->SetFillAmount(0.0f);
    return charge;
}

}  // namespace fern::content
