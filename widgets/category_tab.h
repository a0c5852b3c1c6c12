#pragma once

#include "core/category_kind.h"
#include "platform/canvas/graphic.h"
#include "platform/objects/behaviour.h"
#include "platform/objects/ref.h"

namespace fern::ui {

// The category pop-up: any non-zero category opens it, 0 closes it; it does not tell categories apart.
class CategoryTab : public platform::Behaviour {
public:
    static constexpr float popSeconds = 0.3f;
    static constexpr float backdropAlpha = 0.5f;

    platform::Ref<platform::Graphic> backdrop;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnCategorySelected(core::CategoryKind category);
    void Show(bool shown);
    void Close();

    static void RegisterMethods(platform::MethodTable& table);
};

}  // namespace fern::ui
