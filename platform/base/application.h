#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fern::platform {

// The engine's language enumeration; the numeric values and member names are the engine's own.
enum class SystemLanguage {
    Afrikaans = 0,
    Arabic = 1,
    Basque = 2,
    Belarusian = 3,
    Bulgarian = 4,
    Catalan = 5,
    Chinese = 6,
    Czech = 7,
    Danish = 8,
    Dutch = 9,
    English = 10,
    Estonian = 11,
    Faroese = 12,
    Finnish = 13,
    French = 14,
    German = 15,
    Greek = 16,
    Hebrew = 17,
    Hungarian = 18,
    Icelandic = 19,
    Indonesian = 20,
    Italian = 21,
    Japanese = 22,
    Korean = 23,
    Latvian = 24,
    Lithuanian = 25,
    Norwegian = 26,
    Polish = 27,
    Portuguese = 28,
    Romanian = 29,
    Russian = 30,
    SerboCroatian = 31,
    Slovak = 32,
    Slovenian = 33,
    Spanish = 34,
    Swedish = 35,
    Thai = 36,
    Turkish = 37,
    Ukrainian = 38,
    Vietnamese = 39,
    ChineseSimplified = 40,
    ChineseTraditional = 41,
    Unknown = 42,
};

std::string_view SystemLanguageName(SystemLanguage language);
std::optional<SystemLanguage> ParseSystemLanguage(std::string_view name);

enum class RuntimePlatform { IPhonePlayer = 8, Android = 11 };

std::string_view RuntimePlatformName(RuntimePlatform platform);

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
