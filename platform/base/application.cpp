#include "platform/base/application.h"

#include <array>
#include <utility>

#include "platform/base/log.h"
#include "platform/base/statics.h"

namespace fern::platform {

namespace {

constexpr std::array<std::string_view, 43> kLanguageNames = {"Afrikaans",
                                                             "Arabic",
                                                             "Basque",
                                                             "Belarusian",
                                                             "Bulgarian",
                                                             "Catalan",
                                                             "Chinese",
                                                             "Czech",
                                                             "Danish",
                                                             "Dutch",
                                                             "English",
                                                             "Estonian",
                                                             "Faroese",
                                                             "Finnish",
                                                             "French",
                                                             "German",
                                                             "Greek",
                                                             "Hebrew",
                                                             "Hungarian",
                                                             "Icelandic",
                                                             "Indonesian",
                                                             "Italian",
                                                             "Japanese",
                                                             "Korean",
                                                             "Latvian",
                                                             "Lithuanian",
                                                             "Norwegian",
                                                             "Polish",
                                                             "Portuguese",
                                                             "Romanian",
                                                             "Russian",
                                                             "SerboCroatian",
                                                             "Slovak",
                                                             "Slovenian",
                                                             "Spanish",
                                                             "Swedish",
                                                             "Thai",
                                                             "Turkish",
                                                             "Ukrainian",
                                                             "Vietnamese",
                                                             "ChineseSimplified",
                                                             "ChineseTraditional",
                                                             "Unknown"};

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

std::string_view SystemLanguageName(SystemLanguage language) {
    const auto index = static_cast<std::size_t>(language);
    return index < kLanguageNames.size() ? kLanguageNames[index] : "Unknown";
}

std::optional<SystemLanguage> ParseSystemLanguage(std::string_view name) {
    for (std::size_t i = 0; i < kLanguageNames.size(); ++i)
        if (kLanguageNames[i] == name) return static_cast<SystemLanguage>(i);
    return std::nullopt;
}

std::string_view RuntimePlatformName(RuntimePlatform platform) {
    return platform == RuntimePlatform::Android ? "Android" : "IPhonePlayer";
}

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
