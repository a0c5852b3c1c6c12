#pragma once

#include <string_view>

#include "core/shop_kind.h"
#include "platform/canvas/graphic.h"
#include "platform/objects/behaviour.h"
#include "platform/objects/game_object.h"
#include "platform/objects/ref.h"

namespace fern::ui {

// The companion panel's shell: shows and hides the panel and the hatch view, and the draw button: the first
// draw is free, every later one costs drawPrice Gems. A draw is refused, with nothing spent, when no slot
// is free, when the Gems are short (the Gem shop opens) or while a hatch is still open.
class CharacterShopPanel : public platform::Behaviour {
public:
    static constexpr int drawPrice = 5;
    static constexpr float panelBackdropAlpha = 0.75f;
    static constexpr float hatchBackdropAlpha = 0.9f;
    // The world object the slot views put their companion previews under.
    static constexpr std::string_view companionStageName = "CompanionStage";
    static constexpr std::string_view drawSound = "CompanionDraw";

    platform::Ref<platform::GameObject> hatchRoot;
    platform::Ref<platform::Graphic> hatchBackdrop;
    platform::Ref<platform::Graphic> backdrop;
    platform::Ref<platform::GameObject> companionStage;
    platform::Ref<platform::GameObject> freeLabel;
    platform::Ref<platform::GameObject> priceLabel;
    platform::Ref<platform::GameObject> panelRoot;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnCompanionPanelToggled(bool shown);
    void OnHatchPanelToggled(bool shown);
    void OnOpenShop(core::ShopKind kind, bool open);
    void OnShopToggled(bool shown, bool gemsTab);
    void Draw();
    void Close();

    static void RegisterMethods(platform::MethodTable& table);

private:
    void ShowPriceLabels(bool firstDrawDone);
    void Fade(const platform::Ref<platform::Graphic>& graphic, float alpha);

    // From the hatch opening until its companion is collected.
    bool hatchOpen_ = false;
};

}  // namespace fern::ui
