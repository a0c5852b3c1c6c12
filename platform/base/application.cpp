/*
 * Stands in for the device with one in-memory state that Application and Screen both read and
 * write. Setters take effect at once for later reads, and requests such as opening a URL or
 * quitting are only recorded for others to inspect. A reset puts all of it back to the defaults
 * together.
 */
#include "platform/base/application.h"

#include <utility>

#include "platform/base/log.h"
#include "platform/base/statics.h"

namespace fern::platform {

namespace {

// The initialisers here are also the reset values, so a new field needs its default in this struct
// and no extra reset code.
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

// The state is built on first use, so it is ready even when another file's static initialiser asks
// for it.
DeviceState& Device() {
    static DeviceState state;
    return state;
}

void ResetDevice() {
    // The object is assigned over, not replaced, so references to the path or the URL list stay
    // valid but then show the default contents.
    Device() = DeviceState{};
}

// The constant exists for its initialiser, which registers the reset before main needs it.
const bool applicationReset = Statics::Register(&ResetDevice);

}  // namespace

SystemLanguage Application::systemLanguage() {
    return Device().language;
}
RuntimePlatform Application::platform() {
    return Device().platform;
}
const std::string& Application::persistentDataPath() {
    return Device().dataPath;
}
NetworkReachability Application::internetReachability() {
    return Device().reachability;
}
int Application::targetFrameRate() {
    return Device().targetFrameRate;
}
void Application::SetTargetFrameRate(int frames) {
    Device().targetFrameRate = frames;
}

void Application::OpenURL(std::string_view url) {
    // The address is kept in call order, duplicates included, and nothing is opened. The log line
    // leaves the address out.
    Device().openedUrls.emplace_back(url);
    Log::Info("Application: open URL requested");
}

void Application::Quit() {
    // Only raises a flag and returns, so the caller's code goes on running. The flag stays up
    // until the state is reset.
    Device().quitRequested = true;
}
bool Application::QuitRequested() {
    return Device().quitRequested;
}
const std::vector<std::string>& Application::OpenedUrls() {
    return Device().openedUrls;
}

void Application::SetSystemLanguage(SystemLanguage language) {
    Device().language = language;
}
void Application::SetPlatform(RuntimePlatform platform) {
    Device().platform = platform;
}
void Application::SetPersistentDataPath(std::string path) {
    Device().dataPath = std::move(path);
}
void Application::SetInternetReachability(NetworkReachability reachability) {
    Device().reachability = reachability;
}

int Screen::width() {
    return Device().screenWidth;
}
int Screen::height() {
    return Device().screenHeight;
}
// Width and height are stored as given, with no check of their range.
void Screen::SetSize(int width, int height) {
    Device().screenWidth = width;
    Device().screenHeight = height;
}

}  // namespace fern::platform
