#pragma once

#include "platform/objects/behaviour.h"
#include "platform/objects/game_object.h"
#include "platform/objects/ref.h"

namespace fern::ui {

// A button that hides one object and shows another.
class ObjectActivator : public platform::Behaviour {
public:
    platform::Ref<platform::GameObject> shownObject;
    platform::Ref<platform::GameObject> hiddenObject;

    void Activate();

    static void RegisterMethods(platform::MethodTable& table);
};

}  // namespace fern::ui
