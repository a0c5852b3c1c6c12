/*
 * Combines the settings of the enabled groups on an object and its parents, walking upwards from
 * the object itself. The walk ends at the root or after an object with an enabled group that
 * ignores its parents. Pointer blocking is not combined here; the hit test does that on its way
 * down.
 */
#include "platform/canvas/canvas_group.h"

#include "platform/objects/game_object.h"
#include "platform/objects/property_table.h"

namespace fern::platform {

// Two nested groups of 0.5 give 0.25; if the lower one ignores its parents the result is 0.5.
float CanvasGroup::EffectiveAlpha(const GameObject& object) {
    float alpha = 1.0f;
    for (const Transform* t = object.transform(); t; t = t->parent()) {
        bool stop = false;
        for (const CanvasGroup* group : t->gameObject()->GetComponents<CanvasGroup>()) {
            if (!group->enabled()) continue;
            alpha *= group->alpha_;
            // Only noted here and acted on after the loop, so the other groups on the same object
            // still count.
            stop = stop || group->ignoreParentGroups_;
        }
        if (stop) break;
    }
    return alpha;
}

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
    for (const Transform* t = object.transform(); t; t = t->parent()) {
        bool stop = false;
        for (const CanvasGroup* group : t->gameObject()->GetComponents<CanvasGroup>()) {
            if (!group->enabled()) continue;
            // Tested before the stop flag, so a group that ignores its parents can still forbid
            // interaction itself.
            if (!group->interactable_) return false;
            stop = stop || group->ignoreParentGroups_;
        }
        if (stop) break;
    }
    return true;
}

void CanvasGroup::RegisterProperties(PropertyTable& table) {
    table.Property("alpha", &CanvasGroup::alpha, &CanvasGroup::SetAlpha);
}

}  // namespace fern::platform
