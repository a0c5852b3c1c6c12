#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/application.h"
#include "platform/services/show_result.h"
#include "platform/text/time_zone.h"
#include "platform/time/device_clock.h"

namespace fern::app {

struct RunnerOptions {
    std::string dataDir = "./fernhollow-data";
    // The folder of the game's data files; empty for the one the build knows (content/data).
    std::string contentDir;
    std::uint32_t seed = 1;
    int frames = 600;
    // --frames was given; with a stage and none, the run ends once the battle's end sequence is over.
    bool framesGiven = false;
    float frameTime = 1.0f / 60.0f;
    platform::SystemLanguage language = platform::SystemLanguage::English;
    platform::RuntimePlatform platform = platform::RuntimePlatform::IPhonePlayer;
    // The screen in pixels; 0 by 0 until parsed, then the platform's device model unless --screen gives one.
    int screenWidth = 0;
    int screenHeight = 0;
    std::string scene;
    // The stage to fight, chosen as the stage map would before the battle scene loads; none when negative.
    int stage = -1;
    // The difficulty tier chosen on the stage map, 0 to 3.
    int level = 0;
    // Auto battle switched on when the first player phase opens.
    bool autoBattle = false;
    // Input played after the first scene has loaded; empty for none.
    std::string script;
    // A script line whose object, held pointer or scene is not there is logged and skipped, for a script
    // played again on a data folder that has played part of it.
    bool skipMissing = false;
    platform::TimeZone timeZone = platform::TimeZone::Utc();
    // The device clock's start, in Unix seconds.
    std::int64_t now = platform::DeviceClock::kDefaultStart;
    // How the device's services answer.
    bool offline = false;
    // The web service to talk to; empty for the local one the runner starts.
    std::string service;
    bool adsReady = true;
    platform::ShowResult adResult = platform::ShowResult::Finished;
    bool storeFails = false;
    bool purchaseFails = false;
    // A purchase waits for someone's approval (ask to buy), or the player cancels it.
    bool purchaseDefers = false;
    bool purchaseCancelled = false;
    bool signInFails = false;
    bool quiet = false;
    bool help = false;
};

struct ParseResult {
    std::optional<RunnerOptions> options;
    std::string error;
};

// The headless runner: boots the engine on a data folder, loads the first scene, plays the input script
// if there is one, steps the frames and prints the log to stdout. The script's frames count against
// --frames; the frames left run after it.
class Runner {
public:
    static ParseResult Parse(const std::vector<std::string>& args);
    static std::string Usage();
    // One line for each way a run can go: plain, from a scene, a stage through the map, a script.
    static std::string Ways();
    // The title, home and battle objects a script taps by name, listed by --help.
    static std::string ScriptNames();
    // The usage and the ways, then the stages with their kinds, the tiers, the scenes, the script commands
    // and the object names a script can use.
    static std::string Help();
    static int Main(int argc, char** argv);
    static int Run(const RunnerOptions& options);

private:
    static void ApplyDevice(const RunnerOptions& options);
};

}  // namespace fern::app
