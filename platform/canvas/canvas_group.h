#pragma once

#include "platform/objects/behaviour.h"

namespace fern::platform {

// Settings for every widget below it: an alpha that multiplies theirs, whether their selectables can be
// used and whether they take the pointer at all. Nested groups combine down to one that ignores its
// parents. A disabled group has no effect.
class CanvasGroup : public Behaviour {
public:
    float alpha() const { return alpha_; }
    void SetAlpha(float alpha) { alpha_ = alpha; }
    bool interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool blocks) { blocksRaycasts_ = blocks; }
    bool ignoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool ignore) { ignoreParentGroups_ = ignore; }

    // The alpha the widgets of this object get from its groups and theirs (1 with none).
    static float EffectiveAlpha(const GameObject& object);
    // Whether the groups over this object let its selectables be used.
    static bool AllowsInteraction(const GameObject& object);

    // alpha (float).
    static void RegisterProperties(PropertyTable& table);

private:
    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace fern::platform
