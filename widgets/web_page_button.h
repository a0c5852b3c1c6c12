#pragma once

#include <string_view>

#include "platform/objects/behaviour.h"

namespace fern::ui {

// Opens the game's page in the in-app web view (the native plug-in acts on iOS only).
class WebPageButton : public platform::Behaviour {
public:
    static constexpr std::string_view pageUrl = "https://fernhollow.example.com/";

    void OpenPage();

    static void RegisterMethods(platform::MethodTable& table);
};

}  // namespace fern::ui
