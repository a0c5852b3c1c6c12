#pragma once

#include "platform/objects/behaviour.h"

namespace fern::ui {

// A button that opens the category pop-up with its category; category 0 closes it.
class CategoryButton : public platform::Behaviour {
public:
    int category = 0;

    void Select();

    static void RegisterMethods(platform::MethodTable& table);
};

}  // namespace fern::ui
