#include "services/web/service_settings.h"

#include <atomic>
#include <random>

#include "services/web/service_common.h"

namespace fern::services {

namespace {

struct ServiceSettingsState {
    std::string versionText = ServiceCommon::VersionText();
    std::string sessionId = NewSessionId();
    std::atomic<int> mode{0};
    int numberSetting = 10000;

    static std::string NewSessionId() {
        static constexpr char digits[] = "0123456789abcdef";
        std::random_device source;
        std::string id;
        for (int at = 0; at < 32; ++at)
            id += digits[source() % 16];
        return id;
    }
};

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
