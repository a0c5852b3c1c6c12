/*
 * Holds the client's process-wide values in one state object and hands them out through static
 * accessors. The first accessor to run builds the state and with it the session identifier; after
 * that only the mode changes.
 */
#include "services/web/service_settings.h"

#include <atomic>
#include <cstdint>
#include <random>

#include "services/web/service_common.h"

namespace fern::services {

namespace {

struct ServiceSettingsState {
    std::string versionText = ServiceCommon::VersionText();
    std::string sessionId = NewSessionId();
    // Atomic, so one thread can set the mode while another reads it.
    std::atomic<int> mode{0};
    int numberSetting = 10000;

    // 32 hex digits, eight from each draw: a draw from the system's source is slow next to a digit.
    static std::string NewSessionId() {
        static constexpr char digits[] = "0123456789abcdef";
        constexpr int kDraws = 4;
        constexpr int kDigitsPerDraw = 8;
        std::random_device source;
        std::string id;
        for (int draw = 0; draw < kDraws; ++draw) {
            std::uint32_t bits = source();
            // The lowest four bits go first, so a draw of 0x1234abcd appends dcba4321.
            for (int at = 0; at < kDigitsPerDraw; ++at, bits >>= 4)
                id += digits[bits & 0xfu];
        }
        return id;
    }
};

// A function-local static is built on demand, so a static initialiser elsewhere can already ask
// for these values.
ServiceSettingsState& SettingsState() {
    static ServiceSettingsState state;
    return state;
}

}  // namespace

const std::string& ServiceSettings::versionText() {
    return SettingsState().versionText;
}

int ServiceSettings::mode() {
    return SettingsState().mode.load();
}

void ServiceSettings::SetMode(int mode) {
    SettingsState().mode = mode;
}

const std::string& ServiceSettings::sessionId() {
    return SettingsState().sessionId;
}

int ServiceSettings::numberSetting() {
    return SettingsState().numberSetting;
}

void ServiceSettings::RestoreProcessStart() {
    SettingsState().mode = 0;
}

}  // namespace fern::services
