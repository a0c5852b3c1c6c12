#include "platform/base/application.h"

#include <utility>

#include "platform/base/log.h"
#include "platform/base/statics.h"

namespace fern::platform {

namespace {

struct DeviceState {
    SystemLanguage language = SystemLanguage::English;
    RuntimePlatform platform = RuntimePlatform::IPhonePlayer;
    std::string dataPath = ".";
    NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    int targetFrameRate = -1;
    bool quitRequested = false;
    std::vector<std::string> openedUrls;
    int screenWidth = 1136;
    int screenHeight = 640;
};

DeviceState& State() {
    static DeviceState state;
    return state;
}

void ResetDevice() {
    State() = DeviceState{};
}

const bool kRegistered = Statics::Register(&ResetDevice);

}  // namespace

SystemLanguage Application::systemLanguage() {
    return State().language;
}
RuntimePlatform Application::platform() {
    return State().platform;
}
const std::string& Application::persistentDataPath() {
    return State().dataPath;
}
NetworkReachability Application::internetReachability() {
    return State().reachability;
}
int Application::targetFrameRate() {
    return State().targetFrameRate;
}
void Application::SetTargetFrameRate(int frames) {
    State().targetFrameRate = frames;
}

void Application::OpenURL(std::string_view url) {
    State().openedUrls.emplace_back(url);
    Log::Info("Application: open URL requested");
}

void Application::Quit() {
    State().quitRequested = true;
}
bool Application::QuitRequested() {
    return State().quitRequested;
}
const std::vector<std::string>& Application::OpenedUrls() {
    return State().openedUrls;
}

void Application::SetSystemLanguage(SystemLanguage language) {
    State().language = language;
}
void Application::SetPlatform(RuntimePlatform platform) {
    State().platform = platform;
}
void Application::SetPersistentDataPath(std::string path) {
    State().dataPath = std::move(path);
}
void Application::SetInternetReachability(NetworkReachability reachability) {
    State().reachability = reachability;
}

int Screen::width() {
    return State().screenWidth;
}
int Screen::height() {
    return State().screenHeight;
}
void Screen::SetSize(int width, int height) {
    State().screenWidth = width;
    State().screenHeight = height;
}

}  // namespace fern::platform
