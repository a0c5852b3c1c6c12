#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/enum_names.h"
#include "platform/base/system_language.h"

namespace fern::platform {

enum class RuntimePlatform { IPhonePlayer = 8, Android = 11 };

constexpr auto EnumNamesOf(RuntimePlatform) {
    return MakeEnumTable<RuntimePlatform>({
        {RuntimePlatform::IPhonePlayer, "IPhonePlayer"},
        {RuntimePlatform::Android, "Android"},
    });
}

enum class NetworkReachability {
    NotReachable = 0,
    ReachableViaCarrierDataNetwork = 1,
    ReachableViaLocalAreaNetwork = 2
};

// Device and application facts. The engine or a test sets them; game code reads them.
struct Application {
    static SystemLanguage systemLanguage();
    static RuntimePlatform platform();
    static const std::string& persistentDataPath();
    static NetworkReachability internetReachability();
    static int targetFrameRate();
    static void SetTargetFrameRate(int frames);

    static void OpenURL(std::string_view url);
    // Asks the application to quit; the headless runner stops stepping when it sees this.
    static void Quit();
    static bool QuitRequested();
    static const std::vector<std::string>& OpenedUrls();

    static void SetSystemLanguage(SystemLanguage language);
    static void SetPlatform(RuntimePlatform platform);
    static void SetPersistentDataPath(std::string path);
    static void SetInternetReachability(NetworkReachability reachability);
};

struct Screen {
    static int width();
    static int height();
    static void SetSize(int width, int height);
};

}  // namespace fern::platform
