#pragma once

#include <string_view>

#include "platform/behaviour.h"

namespace fern::content {

inline constexpr std::string_view kBootSceneName = "BootScene";

// Says in the log that the engine is up, with the device facts it booted with.
class BootReport : public platform::Behaviour {
public:
    void Start() override;
};

struct BootScene {
    static void Build();
};

}  // namespace fern::content
