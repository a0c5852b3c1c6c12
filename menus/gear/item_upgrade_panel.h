#pragma once

#include <string>
#include <vector>

#include "platform/base/math.h"
#include "platform/canvas/graphic.h"
#include "platform/canvas/text.h"
#include "platform/objects/behaviour.h"
#include "platform/objects/game_object.h"
#include "platform/objects/ref.h"
#include "platform/render/particle_system.h"
#include "platform/time/routine.h"

namespace fern::core {
class EquipmentItem;
}

namespace fern::ui {

// Merges three equal bag items into one of the next level: previews the item at its level and the next,
// shows the price once the third item is in, takes the payment, plays the merge and hands the result to
// the bag when collected. Idle → items queued → priced → paid → collected (idle again).
class ItemUpgradePanel : public platform::Behaviour {
public:
    // From this merge level on the price is in Gems, a hundredth of the Coin price.
    static constexpr int gemLevel = 5;

    platform::Ref<platform::GameObject> buyButton;
    platform::Ref<platform::GameObject> cancelButton;
    platform::Ref<platform::GameObject> collectButton;
    platform::Ref<platform::GameObject> closeButton;
    // Shown while no price is known.
    platform::Ref<platform::GameObject> dropHint;
    platform::Ref<platform::GameObject> priceRow;
    // Shown while a merged item waits to be collected.
    platform::Ref<platform::GameObject> resultMark;
    platform::Ref<platform::Text> priceText;
    platform::Vector3 homePosition;
    // Three cells, each with a picture and a level badge child.
    std::vector<platform::Ref<platform::GameObject>> mergeCells;
    // Recorded at every payment; the first three are the cells' homes.
    std::vector<platform::Vector3> cellHomes;
    platform::Ref<platform::ParticleSystem> mergeEffect;
    platform::Ref<platform::GameObject> panelRoot;
    platform::Vector3 rootHomePosition;
    platform::Ref<platform::Graphic> backdrop;
    platform::Ref<platform::Graphic> tipBackdrop;
    // In Coins or Gems by the merge level.
    int price = 0;
    platform::Ref<platform::GameObject> nextPreview;
    platform::Ref<platform::Text> nextStatsText;
    platform::Ref<platform::Graphic> frameGraphic;
    platform::Ref<platform::GameObject> currentPreview;
    platform::Ref<platform::Text> currentStatsText;
    platform::Ref<platform::Text> itemNameText;
    // By rarity, 0 to 5.
    std::vector<platform::Color> rarityColours;
    platform::Ref<platform::GameObject> tip;
    platform::Ref<platform::GameObject> coinIcon;
    platform::Ref<platform::GameObject> gemIcon;

    static void RegisterMethods(platform::MethodTable& table);

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnPanelToggled(bool shown);
    void OnDropCompleted();
    void OnItemMoved(int basePrice);
    void OnMergeCleared();
    void FillPreview();

    // Buttons.
    void Buy();
    void Cancel();
    void Collect();
    void Close();
    void ShowTip();
    void HideTip();
    void HideRoot();

private:
    platform::Routine Routine();
    void Pay(bool inGems);
    void ResetCells(bool toHomes);
    void BackToIdle();
    void Fade(platform::Graphic* graphic, float alpha);
    platform::Color RarityColour(int rarity) const;
    static void SetActive(const platform::Ref<platform::GameObject>& object, bool active);
    static std::string PreviewText(const core::EquipmentItem& item, int level);
};

}  // namespace fern::ui
