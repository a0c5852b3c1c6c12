#pragma once

#include "menus/tutorials/tutorial_steps.h"
#include "platform/objects/ref.h"

namespace fern::platform {
class MethodTable;
}

namespace fern::ui {

// In the bag, until a first piece of gear is worn: a hand drags from one slot to another until the player
// starts a drag of his own.
class InventoryTutorialPointer : public TutorialSteps {
public:
    platform::Ref<platform::GameObject> dragFrom;
    platform::Ref<platform::GameObject> dragTo;
    platform::Ref<platform::GameObject> pointerHint;
    platform::Ref<platform::GameObject> blockedObject;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void StartPointerLoop();

    static void RegisterMethods(platform::MethodTable& table);

private:
    void OnItemDrag(bool dragging);
};

}  // namespace fern::ui
