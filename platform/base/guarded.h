#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "platform/base/log.h"

namespace fern::platform {

// A fault inside one message, kit step or coroutine condition is logged and ends only that call.
template <class F>
void Guarded(std::string_view what, F&& call) {
    try {
        call();
    } catch (const std::exception& error) {
        Log::Error(std::string(what) + " failed: " + error.what());
    } catch (...) {
        Log::Error(std::string(what) + " failed with an unknown error");
    }
}

}  // namespace fern::platform
