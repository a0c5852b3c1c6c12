#pragma once

#include <string_view>

#include "platform/objects/behaviour.h"

namespace fern::ui {

// Two animation callbacks that mark moments in the log.
class DebugLogEvents : public platform::Behaviour {
public:
    static constexpr std::string_view firstText = "Animation event: first";
    static constexpr std::string_view secondText = "Animation event: second";

    void LogFirst();
    void LogSecond();

    static void RegisterMethods(platform::MethodTable& table);
};

}  // namespace fern::ui
