#include "platform/canvas/canvas_group.h"

#include "platform/objects/game_object.h"

namespace fern::platform {

float CanvasGroup::EffectiveAlpha(const GameObject& object) {
    float alpha = 1.0f;
    for (const Transform* t = object.transform(); t; t = t->parent()) {
        bool stop = false;
        for (const CanvasGroup* group : t->gameObject()->GetComponents<CanvasGroup>()) {
            if (!group->enabled()) continue;
            alpha *= group->alpha_;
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
            if (!group->interactable_) return false;
            stop = stop || group->ignoreParentGroups_;
        }
        if (stop) break;
    }
    return true;
}

bool CanvasGroup::ReadProperty(std::string_view name, PropertyValue& out) const {
    if (name != "alpha") return false;
    out = alpha_;
    return true;
}

bool CanvasGroup::WriteProperty(std::string_view name, const PropertyValue& value) {
    const auto* alpha = std::get_if<float>(&value);
    if (name != "alpha" || !alpha) return false;
    alpha_ = *alpha;
    return true;
}

}  // namespace fern::platform
