#pragma once

#include <string>
#include <vector>

#include "battle/effects/effect_spawner.h"
#include "core/item_kind.h"
#include "platform/base/math.h"
#include "platform/base/system_language.h"
#include "platform/canvas/text.h"
#include "platform/objects/behaviour.h"
#include "platform/objects/game_object.h"
#include "platform/objects/ref.h"
#include "platform/objects/transform.h"
#include "platform/render/camera.h"

namespace fern::battle {

class HeroUnit;

// One item slot of the battle's bag: pressed, it shows the item's description; dragged onto a hero and
// released there, it heals, fills rage or revives, and one item of the kind is spent.
class BattleItemBar : public platform::Behaviour {
public:
    // The engine's grey, for a slot that starts the battle empty.
    static constexpr platform::Color emptyColour{0.5f, 0.5f, 0.5f, 1.0f};
    static constexpr float soundVolume = 1.0f;

    struct LocalizedText {
        platform::SystemLanguage language = platform::SystemLanguage::English;
        std::string text;
    };

    core::ItemKind kind = core::ItemKind::HealSmall;
    // Shared by every slot: shown by scale one, hidden by scale zero.
    platform::Ref<platform::Transform> infoPopup;
    // Follows the finger while dragging.
    platform::Ref<platform::GameObject> dragClone;
    platform::Ref<platform::Camera> uiCamera;
    // Under the finger during the drag.
    platform::Ref<platform::GameObject> dropTarget;
    // Hit points a heal item of this slot restores.
    int healAmount = 0;
    platform::Ref<platform::Text> countLabel;
    platform::Ref<EffectSpawner> effects;
    // In the device language, picked at awake.
    std::string description;
    std::vector<LocalizedText> descriptions;
    bool dragSoundPlayed = false;

    void Awake() override;
    void OnMouseDown() override;
    void OnMouseDrag() override;
    void OnMouseUp() override { UseOnTarget(); }

    void UseOnTarget();

private:
    void PickDescription();
    void ShowDescription();
    void ShowCount();
    void SetPopupScale(float scale);
    void MakeDragClone();
    void FollowPointer();
    void FindDropTarget();
    // Heals, fills rage or revives by kind; an item that cannot act on this hero is kept.
    void UseOn(HeroUnit& hero);
    void Spend();
    void SpawnEffectAt(EffectKind effect, const HeroUnit& hero);

    // The finger's screen point at the last drag step: the engine sends one every held frame.
    platform::Vector3 lastPointer_;
};

}  // namespace fern::battle
