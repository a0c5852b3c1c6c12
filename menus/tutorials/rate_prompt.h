#pragma once

#include "platform/canvas/graphic.h"
#include "platform/objects/behaviour.h"
#include "platform/objects/game_object.h"
#include "platform/objects/ref.h"

namespace fern::platform {
class MethodTable;
}

namespace fern::ui {

// Asks for a store rating once at each of two milestones of progress; the second not after a rating.
class RatePrompt : public platform::Behaviour {
public:
    static constexpr int firstMilestone = 23;
    static constexpr int secondMilestone = 51;
    static constexpr float backdropAlpha = 0.75f;

    platform::Ref<platform::GameObject> panel;
    platform::Ref<platform::Graphic> backdrop;

    void Start() override;
    void Rate();
    void Close();

    static void RegisterMethods(platform::MethodTable& table);

private:
    void Open();
};

}  // namespace fern::ui
