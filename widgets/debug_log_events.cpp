/*
 * Writes a fixed line to the log from each of two methods, which are registered under string names
 * so that they can be called by name.
 */
#include "widgets/debug_log_events.h"

#include "platform/base/log.h"
#include "platform/objects/component.h"

namespace fern::ui {

void DebugLogEvents::LogFirst() {
    platform::Log::Info(firstText);
}

void DebugLogEvents::LogSecond() {
    platform::Log::Info(secondText);
}

void DebugLogEvents::RegisterMethods(platform::MethodTable& table) {
    table.Method("LogFirst", &DebugLogEvents::LogFirst);
    table.Method("LogSecond", &DebugLogEvents::LogSecond);
}

}  // namespace fern::ui
