#pragma once

#include <string_view>

#include "core/item_kind.h"
#include "platform/canvas/text.h"
#include "platform/objects/behaviour.h"
#include "platform/objects/ref.h"

namespace fern::ui {

// Shows how many consumables of its kind the player has, redrawn at every wallet change.
class ItemCountLabel : public platform::Behaviour {
public:
    static constexpr std::string_view countPrefix = "x";

    platform::Ref<platform::Text> label;
    core::ItemKind itemKind = core::ItemKind::HealSmall;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnWalletChanged();
    void Refresh();
};

}  // namespace fern::ui
