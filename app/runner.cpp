/*
 * Turns a command line into one run of the game without a player at the screen, and its outcome
 * into an exit code. Main loads the content tables, Parse checks the arguments against them, and
 * Run claims the data folder, sets up the simulated device and steps the engine. Stage picking,
 * script playing and the plain loop share one step function, which counts the frames and decides
 * when the run is over. Device settings, input, saves and the log are process-wide, so their order
 * matters: the log sink comes first, the folder is claimed before it is used, and failures are
 * counted after the last flush.
 */
#include "app/runner.h"

#include "app/input_script.h"

#include <malloc.h>
#include <signal.h>

#include <cmath>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string_view>
#include <utility>

#include "app/auto_button.h"
#include "app/battle_log.h"
#include "app/runner_web_service.h"
#include "app/session_log.h"
#include "app/session_summary.h"
#include "app/stage_picker.h"
#include "app/strict_number.h"
#include "app/title_start.h"
#include "content/battle_hud_content.h"
#include "content/content_data.h"
#include "content/content_registry.h"
#include "content/script_targets.h"
#include "content/stage_clear_rig.h"
#include "content/stage_table.h"
#include "content/store_content.h"
#include "core/game_state.h"
#include "core/hero_type.h"
#include "core/item_kind.h"
#include "core/keys.h"
#include "core/server_query_hook.h"
#include "core/skill_slot.h"
#include "platform/base/enum_names.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/input/input.h"
#include "platform/objects/engine.h"
#include "platform/objects/scene_manager.h"
#include "platform/persistence/player_prefs.h"
#include "platform/persistence/save_files.h"
#include "platform/persistence/sqlite_prefs_store.h"
#include "platform/services/chartboost_service.h"
#include "platform/services/social.h"
#include "platform/services/store_kit.h"
#include "platform/services/unity_ads_service.h"
#include "platform/services/vungle_service.h"
#include "platform/web/web_request.h"

namespace fern::app {

namespace {

// Main and Run also return this for content that does not load, a script that fails, an unknown
// scene, an unusable data folder and a refused stage.
constexpr int kBadOption = 2;
// The longest an exit waits for web requests still in flight.
constexpr int kWebSettleMs = 2000;
// A save of the run could not be made, or a stored value could not be read; the log says which.
constexpr int kSaveFailed = 3;
// Stopped by a signal: 128 plus its number, as a shell reports it.
constexpr int kSignalBase = 128;
// The --help text's width.
constexpr std::size_t kHelpWidth = 110;
// The texts in Parse, Usage and HelpStages write the range 0 to 3 out by hand, so they have to
// change together with this.
constexpr int kHighestTier = 3;
// A stage run without --frames stops here at the latest: half an hour of game time.
constexpr float kLongestStageSeconds = 1800.0f;
// A script run without --frames stops here at the latest: two hours of game time.
constexpr float kLongestScriptSeconds = 7200.0f;
// 9999-12-31 23:59:59 UTC, the last moment the calendar holds.
constexpr std::int64_t kLastUnixSecond = 253402300799;
// 1 shifted left by 20 is 1,048,576 bytes.
constexpr int kHeapGrowthStep = 1 << 20;

// One accepted word of an option and the value it stands for; ParseChoice searches an array of
// these.
template <class T>
struct Choice {
    std::string_view name;
    T value;
};

constexpr Choice<platform::RuntimePlatform> kPlatforms[] = {{"ios", platform::RuntimePlatform::IPhonePlayer},
                                                            {"android", platform::RuntimePlatform::Android}};
constexpr Choice<platform::ShowResult> kAdResults[] = {{"finished", platform::ShowResult::Finished},
                                                       {"skipped", platform::ShowResult::Skipped},
                                                       {"failed", platform::ShowResult::Failed}};

// The array's length is deduced from the argument, so a table can grow without a change here. The
// match is exact, case included: "iOS" is refused. Without a match out keeps its value.
template <class T, std::size_t N>
bool ParseChoice(std::string_view text, const Choice<T> (&choices)[N], T& out) {
    for (const Choice<T>& choice : choices) {
        if (text == choice.name) {
            out = choice.value;
            return true;
        }
    }
    return false;
}

// The device models the runner stands in for: an iPhone 5 (16:9, the game's reference phone) and a
// 1080p Android phone, both held in landscape.
struct DeviceScreen {
    platform::RuntimePlatform platform;
    int width;
    int height;
};
constexpr DeviceScreen kDeviceScreens[] = {{platform::RuntimePlatform::IPhonePlayer, 1136, 640},
                                           {platform::RuntimePlatform::Android, 1920, 1080}};
// The error text for --screen in Parse repeats this number.
constexpr int kLargestScreenSide = 16384;

// Writes out only once the number has passed both bounds, so a refused side leaves the former
// value.
bool ParseScreenSide(std::string_view text, int& out) {
    int value = 0;
    if (!StrictNumber::Parse(text, value) || value < 1 || value > kLargestScreenSide) return false;
    out = value;
    return true;
}

// Splits at the first x: "1136x640" gives 1136 and 640. The width is already written when a bad
// height is refused, which does no harm because Parse then returns no options.
bool ParseScreen(std::string_view text, int& width, int& height) {
    const std::size_t by = text.find('x');
    return by != std::string_view::npos && ParseScreenSide(text.substr(0, by), width) &&
           ParseScreenSide(text.substr(by + 1), height);
}

// A width above 0 counts as chosen and is left alone, so a second call changes nothing. Otherwise
// the platform decides: android without --screen gets 1920 by 1080. The platform must therefore be
// final before this runs.
void UseDeviceScreen(RunnerOptions& options) {
    if (options.screenWidth > 0) return;
    for (const DeviceScreen& device : kDeviceScreens) {
        if (device.platform == options.platform) {
            options.screenWidth = device.width;
            options.screenHeight = device.height;
        }
    }
}

bool ParseFrameTime(std::string_view text, float& out) {
    float value = 0.0f;
    // Written as not-above-zero rather than as at-most-zero so that NaN is refused too:
    // comparisons with NaN are false. The lower bound also keeps FramesFor from dividing by zero.
    if (!StrictNumber::Parse(text, value) || !(value > 0.0f) || value > 10.0f) return false;
    out = value;
    return true;
}

// The runner's log sink for as long as it lives; the caller's sink is back on every way out of Run.
class SinkScope {
public:
    // SetSink hands back the sink it replaces, which is kept here until the destructor moves it
    // back in.
    explicit SinkScope(platform::Log::Sink sink) : previous_(platform::Log::SetSink(std::move(sink))) {}
    SinkScope(const SinkScope&) = delete;
    SinkScope& operator=(const SinkScope&) = delete;
    ~SinkScope() { platform::Log::SetSink(std::move(previous_)); }

private:
    platform::Log::Sink previous_;
};

// However a run ends, the saves it made are on disk (and a failed one is logged) before the process exits.
class SavesFlushedOnExit {
public:
    SavesFlushedOnExit() = default;
    SavesFlushedOnExit(const SavesFlushedOnExit&) = delete;
    SavesFlushedOnExit& operator=(const SavesFlushedOnExit&) = delete;
    // This serves the early returns of Run. The normal way out has flushed once already, because
    // EndCode needs the number of failures before the destructors run.
    ~SavesFlushedOnExit() { platform::SaveFiles::Flush(); }
};

// SIGTERM and SIGINT end the run between two frames, through the same quit and final flush as any other
// end, instead of killing it in the middle of one.
class StopSignals {
public:
    StopSignals() {
        // Cleared before the handlers go in: a signal from an earlier run must not stop this one,
        // and one that arrives right after installation must not be wiped out.
        caught_ = 0;
        // Zeroed, so no flags are set. Without SA_RESTART, a system call that is waiting when the
        // signal comes may return early instead of carrying on.
        struct sigaction action {};
        action.sa_handler = &StopSignals::Catch;
        sigemptyset(&action.sa_mask);
        ::sigaction(SIGTERM, &action, &previousTerm_);
        ::sigaction(SIGINT, &action, &previousInt_);
    }
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;
    ~StopSignals() {
        ::sigaction(SIGTERM, &previousTerm_, nullptr);
        ::sigaction(SIGINT, &previousInt_, nullptr);
    }

    // The signal that asked the run to stop; 0 for none.
    static int Caught() { return caught_; }

private:
    // Does no more than store the number, since very little is permitted inside a signal handler;
    // the frame loop looks at it later. A second signal overwrites the first.
    static void Catch(int signal) { caught_ = signal; }

    // The handler has no object to work on, so the flag is shared by the whole class and one
    // StopSignals at a time is assumed. A volatile sig_atomic_t is what the language lets a
    // handler write.
    static inline volatile std::sig_atomic_t caught_ = 0;
    struct sigaction previousTerm_ {};
    struct sigaction previousInt_ {};
};

// The run's exit code once it has ended: a stopping signal first, then a failed save, with a closing line.
int EndCode() {
    // Both counts are complete only after the last flush, so Run calls this after its own.
    const int failed = platform::SaveFiles::Failures() + platform::PlayerPrefs::Store().Failures();
    if (failed > 0)
        platform::Log::Error("Stored data: " + std::to_string(failed) +
                             " saves or reads failed in this run (see above); what was not written kept its "
                             "old value");
    // SIGINT is 2 and gives 130, SIGTERM is 15 and gives 143. A signal hides a failed save in the
    // exit code, but the error line above has been logged by then.
    if (StopSignals::Caught() != 0) return kSignalBase + StopSignals::Caught();
    return failed > 0 ? kSaveFailed : 0;
}

int FramesFor(float seconds, float frameTime) {
    return static_cast<int>(std::ceil(static_cast<double>(seconds) / static_cast<double>(frameTime)));
}

// An explicit --scene wins over a stage. After that a map or daily stage begins on the home scene,
// where its buttons are, and another stage goes straight to the battle. A negative stage means
// none was given, which leaves the content's own first scene.
std::string FirstScene(const RunnerOptions& options) {
    if (!options.scene.empty()) return options.scene;
    if (options.stage >= 0 && (StagePicker::OnMap(options.stage) || StagePicker::Daily(options.stage)))
        return std::string(core::Keys::homeSceneName);
    if (options.stage >= 0) return std::string(core::Keys::battleSceneName);
    return std::string(content::ContentRegistry::FirstScene());
}

// A token stage is entered as the map would: the tier tab writes the tier into the current stage, then the
// stage's own record becomes current. A map stage is picked on the map itself; a daily stage's button takes
// the tier from the current stage.
void ChooseStage(const RunnerOptions& options) {
    // Nothing is set for a map stage here; Run passes the level to StagePicker::Pick, which works
    // the map's buttons.
    if (options.stage >= 0 && options.scene.empty() && StagePicker::OnMap(options.stage)) return;
    core::GameState::currentStage->level = options.level;
    // With --scene no button is going to be pressed, so map and daily stages fall through and are
    // entered directly below.
    if (options.stage < 0 || (options.scene.empty() && StagePicker::Daily(options.stage))) return;
    if (const content::StageTable::Stage* stage = content::StageTable::Find(options.stage))
        content::StageTable::Enter(*stage);
}

// The value of the last --content option, read ahead of the others.
std::string ContentFolderOption(const std::vector<std::string>& args) {
    std::string folder;
    // The test is i + 1 < size, not i < size - 1, because the latter would wrap round on an empty
    // list. A --content at the very end has no value and is left for Parse to report.
    for (std::size_t i = 0; i + 1 < args.size(); ++i)
        if (args[i] == "--content") folder = args[i + 1];
    return folder;
}

// Prints the reason itself, so the caller has just the exit code to choose. An empty folder means
// the default one.
bool LoadContent(const std::string& folder) {
    std::string error;
    if (content::ContentData::Use(
            folder.empty() ? content::ContentData::DefaultFolder() : std::filesystem::path(folder), error))
        return true;
    std::cerr << error << "\n";
    return false;
}

// The token mode is tested first, so a token stage is called that whatever its daily flag says.
std::string StageKind(const content::StageTable::Stage& stage) {
    if (stage.mode == content::StageTable::tokenMode) return "token";
    return stage.daily ? "daily" : "map";
}

// Reads the names from the enum's own table, so the help follows the enum. The prefix goes before
// each name, and a space goes between names but not ahead of the first.
template <class Enum>
std::string MemberNames(std::string_view prefix = {}) {
    std::string names;
    for (const auto& member : platform::EnumNames<Enum>::members())
        names += (names.empty() ? "" : " ") + std::string(prefix) + std::string(member.name);
    return names;
}

std::string HelpStages() {
    std::string text =
        "stages (--stage N; clearing a map stage moves the progress, a daily or token stage does not):\n";
    for (const content::StageTable::Stage& stage : content::StageTable::All()) {
        const std::string number = std::to_string(stage.number);
        // Pads to a common right edge for one and two digits: "   7" and "  12".
        text += std::string(number.size() < 2 ? "   " : "  ") + number + "  " + std::string(stage.english) +
                " (" + StageKind(stage) + ")\n";
    }
    return text +
           "daily stages are pressed on the refill timer's panel (RefillTimerButton, then DailyStageN): "
           "three\n"
           "entries a day on the server's clock, which follows --now, each for the stage's Gems\n"
           "tiers (--level T, with --stage): 0 to 3, 0 the easiest; each tier keeps its own cleared flag\n";
}

// Lists what has been registered so far, which is why Help registers the content before calling
// this.
std::string HelpScenes() {
    std::string text = "scenes (--scene NAME):";
    for (const std::string& name : platform::SceneRegistry::Names())
        text += " " + name;
    return text + "\n";
}

std::string HelpScripts() {
    using content::BattleHudContent;
    // Object names and counts come from the constants of the content classes, so a renamed button
    // shows up here by itself. Slots and chests are numbered from 0, hence the count minus 1 for
    // the last one.
    return "script commands (--script FILE), one a line, # starts a comment:\n"
           "  tap NAME           press and release on an object\n"
           "  press NAME         press on an object and hold\n"
           "  move NAME          move the held pointer onto an object (after press HeroN: a skill)\n"
           "  drag NAME NAME     press on the first, move onto the second, release there\n"
           "  release            release the held pointer where it is\n"
           "  key NAME           press and release a key\n"
           "  wait SECONDS       run the frames of that much game time\n"
           "  frames N           run N frames\n"
           "  expect-scene NAME  the active scene must be NAME\n"
           "  await-web          wait by the wall clock until the web requests in flight are answered, then\n"
           "                     one frame delivers them (the server's time after RefillTimerButton or\n"
           "                     LoginCalendarButton)\n"
           "object names a script can use in the battle:\n"
           "  heroes (those in the party): " +
           MemberNames<core::HeroType>() +
           "\n"
           "  enemies, through their slot: Slot0 to Slot" +
           std::to_string(content::StageTable::slotCount - 1) +
           ", such as Slot0/Sprout\n"
           "  HUD buttons: " +
           std::string(BattleHudContent::autoToggleObject) + " " +
           std::string(BattleHudContent::speedButtonObject) + " " +
           std::string(BattleHudContent::itemBagButtonObject) + " " +
           std::string(BattleHudContent::closeBagButtonObject) +
           "\n"
           "  skills (press a hero, then move onto one and release): " +
           MemberNames<core::SkillSlot>() +
           "\n"
           "  item slots (in the open item bag): " +
           MemberNames<core::ItemKind>(BattleHudContent::itemSlotPrefix) +
           "\n"
           "  chests (after a victory): Chest0 to Chest" +
           std::to_string(content::StageClearRig::defaultChests - 1) + "\n";
}

// What a player does once the victory's chests are in: taps the first one, which is free.
class FreeChestTap {
public:
    // Presses this frame and releases the next; false once done, or when there is no chest to tap.
    bool Step() {
        // This flag means finished, whether the chest was tapped or none was found, so the warning
        // below is logged once and not on every later frame.
        if (released_) return false;
        if (!pressed_) {
            platform::GameObject* chest = platform::GameObject::Find(kFirstChest);
            const std::optional<platform::Vector2> at =
                chest ? InputScript::ScreenPointOf(*chest) : std::nullopt;
            // Empty in two cases: no object has the chest's name, or it has no point on the
            // screen.
            if (!at) {
                platform::Log::Warning("Auto battle: no chest to open after the victory");
                released_ = true;
                return false;
            }
            platform::Log::Info("Auto battle: opening the free chest");
            // Kept for the release, which must land where the press did even if the chest has
            // moved by the next frame.
            point_ = *at;
            // Run calls Step after the engine's frame, so the next frame sees the pointer held and
            // the one after it sees the release. Doing both at once would leave no frame with the
            // pointer down.
            platform::Input::PointerDown(point_);
            pressed_ = true;
            return true;
        }
        platform::Input::PointerUp(point_);
        released_ = true;
        return true;
    }
    bool Tapped() const { return pressed_; }

private:
    static constexpr std::string_view kFirstChest = "Chest0";
    platform::Vector2 point_;
    bool pressed_ = false;
    bool released_ = false;
};

}  // namespace

// Printed after a bad option and at the top of the help. The exit codes are written out by hand
// and must agree with kBadOption, kSaveFailed and kSignalBase.
std::string Runner::Usage() {
    return "usage: fernhollow [--data DIR] [--content DIR] [--seed N] [--frames N] [--frame-time SECONDS]\n"
           "                  [--language NAME] [--platform ios|android] [--screen WxH] [--scene NAME] "
           "[--script FILE]\n"
           "                  [--now UNIX_SECONDS] [--tz UTC+HH:MM] [--offline] [--no-ads] [--ad-result "
           "finished|skipped|failed]\n"
           "                  [--store-fails] [--purchase-fails] [--purchase-defers] [--purchase-cancelled]\n"
           "                  [--sign-in-fails] [--service URL] [--quiet] [--skip-missing]\n"
           "                  [--stage N] [--level 0-3] [--auto]\n"
           "exit codes: 0 done; 2 bad option, script or scene, or the data folder is in use by another run;\n"
           "            3 a save, or a read of stored data, failed (the log says which);\n"
           "            128+N stopped by signal N (SIGTERM, SIGINT) after the last saves were flushed\n";
}

std::string Runner::Ways() {
    struct Way {
        std::string_view how;
        std::string_view what;
    };
    constexpr Way kWays[] = {
        {"fernhollow [--frames N]", "the splash, the title's start pressed, then the home scene"},
        {"fernhollow --script FILE", "the same, playing the file's input to its last line"},
        {"fernhollow --script examples/first_session.txt", "a new player's first session (a new --data)"},
        {"fernhollow --script FILE --skip-missing", "a script again, on a folder that played part of it"},
        {"fernhollow --scene NAME [--script FILE]", "straight into that scene, for --frames"},
        {"fernhollow --stage N [--level T] [--auto]",
         "the map's buttons pressed, the stage fought to its end"},
    };
    // Must not be smaller than the longest entry in the how column: the padding is an unsigned
    // subtraction and would wrap to a huge count. The longest now has 46 characters, which leaves
    // 4 spaces.
    constexpr std::size_t kColumn = 50;
    std::string text = "ways to run:\n";
    for (const Way& way : kWays)
        text += "  " + std::string(way.how) + std::string(kColumn - way.how.size(), ' ') +
                std::string(way.what) + "\n";
    return text;
}

std::string Runner::ScriptNames() {
    std::string text = "\nobjects a --script taps by name, by scene:\n";
    for (const content::ScriptTargets::Scene& scene : content::ScriptTargets::All()) {
        std::string line = "  " + std::string(scene.scene) + ":";
        for (std::string_view name : scene.names) {
            // The 1 is for the space before the name: a line of 100 characters still takes a name
            // of 9, making 110, while one of 10 starts a new line. Continuation lines begin with
            // three spaces, and the name's own space makes four.
            if (line.size() + name.size() + 1 > kHelpWidth) {
                text += line + "\n";
                line = "   ";
            }
            line += " " + std::string(name);
        }
        // Adds the last, unfinished line; a scene without names still gets its heading.
        text += line + "\n";
    }
    return text;
}

std::string Runner::Help() {
    // The scene list is read from the registry, which is filled here.
    content::ContentRegistry::RegisterAll();
    return Usage() + Ways() + HelpStages() + HelpScenes() + HelpScripts() + ScriptNames();
}

// One pass from left to right: options without a value are handled first and skip to the next
// argument, and what remains takes the argument after it. The first error ends the pass with no
// options at all. A repeated option overwrites the earlier one. Rules that link two options wait
// until the loop is over, because the order on the command line is free.
ParseResult Runner::Parse(const std::vector<std::string>& args) {
    RunnerOptions options;
    bool levelGiven = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--quiet") {
            options.quiet = true;
            continue;
        }
        if (arg == "--help" || arg == "-h") {
            // Parsing goes on, so a bad option after --help is still reported instead of the help.
            options.help = true;
            continue;
        }
        // Picks the address of the field the argument switches on, or null when it is not one of
        // these, in which case the checks below get their turn.
        if (bool* flag = arg == "--offline"              ? &options.offline
                         : arg == "--store-fails"        ? &options.storeFails
                         : arg == "--purchase-fails"     ? &options.purchaseFails
                         : arg == "--purchase-defers"    ? &options.purchaseDefers
                         : arg == "--purchase-cancelled" ? &options.purchaseCancelled
                         : arg == "--sign-in-fails"      ? &options.signInFails
                         : arg == "--skip-missing"       ? &options.skipMissing
                                                         : nullptr) {
            *flag = true;
            continue;
        }
        // Kept out of the list above because it clears its field instead of setting it.
        if (arg == "--no-ads") {
            options.adsReady = false;
            continue;
        }
        if (arg == "--auto") {
            options.autoBattle = true;
            continue;
        }
        // The name has not been looked up yet, so the message covers both cases: an unknown word
        // in last place ends here, while one followed by another argument reaches the unknown
        // option error at the end of the chain.
        if (i + 1 >= args.size()) return {std::nullopt, "option " + arg + " needs a value or is unknown"};
        // Moves the index past the value so that the loop does not read it as an option. It is
        // taken as it stands, even if it begins with dashes.
        const std::string& value = args[++i];
        if (arg == "--data") {
            if (value.empty()) return {std::nullopt, "--data needs a folder"};
            options.dataDir = value;
        } else if (arg == "--content") {
            if (value.empty()) return {std::nullopt, "--content needs a folder"};
            options.contentDir = value;
        } else if (arg == "--seed") {
            if (!StrictNumber::Parse(std::string_view(value), options.seed))
                return {std::nullopt, "--seed takes a whole number from 0 to 4294967295"};
        } else if (arg == "--frames") {
            if (!StrictNumber::Parse(std::string_view(value), options.frames) || options.frames < 0)
                return {std::nullopt, "--frames takes a whole number of 0 or more"};
            // The number alone cannot show that it was asked for. Run needs to know, because a
            // given count replaces its own way of ending a stage or a script.
            options.framesGiven = true;
        } else if (arg == "--frame-time") {
            if (!ParseFrameTime(value, options.frameTime))
                return {std::nullopt, "--frame-time takes seconds above 0 and at most 10"};
        } else if (arg == "--language") {
            auto language = platform::ParseEnum<platform::SystemLanguage>(value);
            if (!language)
                return {std::nullopt,
                        "--language takes an engine language name such as English or ChineseSimplified"};
            options.language = *language;
        } else if (arg == "--platform") {
            if (!ParseChoice(value, kPlatforms, options.platform))
                return {std::nullopt, "--platform takes ios or android"};
        } else if (arg == "--screen") {
            if (!ParseScreen(value, options.screenWidth, options.screenHeight))
                return {std::nullopt,
                        "--screen takes pixels WxH, each side from 1 to 16384, such as 1136x640"};
        } else if (arg == "--service") {
            if (!value.starts_with("http://") && !value.starts_with("https://"))
                return {std::nullopt,
                        "--service takes an http or https address, such as http://127.0.0.1:8080/1/"};
            // Gives the address its closing slash when it lacks one: an ending of /1 becomes /1/.
            options.service = value.ends_with('/') ? value : value + "/";
        } else if (arg == "--scene") {
            if (value.empty()) return {std::nullopt, "--scene needs a name"};
            options.scene = value;
        } else if (arg == "--now") {
            if (!StrictNumber::Parse(std::string_view(value), options.now) || options.now < 0 ||
                options.now > kLastUnixSecond)
                return {std::nullopt, "--now takes Unix seconds from 0 to 253402300799"};
        } else if (arg == "--tz") {
            auto zone = platform::TimeZone::Parse(value);
            if (!zone) return {std::nullopt, "--tz takes UTC or an offset such as UTC+08:00"};
            options.timeZone = *zone;
        } else if (arg == "--ad-result") {
            if (!ParseChoice(value, kAdResults, options.adResult))
                return {std::nullopt, "--ad-result takes finished, skipped or failed"};
        } else if (arg == "--stage") {
            // Looks the number up in the loaded stage table, so the content has to be in place
            // before Parse runs. A gap in the numbering is refused as well.
            if (!StrictNumber::Parse(std::string_view(value), options.stage) ||
                !content::StageTable::Find(options.stage))
                return {std::nullopt, "--stage takes the number of a stage, from 0 to " +
                                          std::to_string(content::StageTable::LastNumber()) +
                                          "; there is no stage " + value};
        } else if (arg == "--level") {
            if (!StrictNumber::Parse(std::string_view(value), options.level) || options.level < 0 ||
                options.level > kHighestTier)
                return {std::nullopt, "--level takes a difficulty tier from 0 to 3"};
            // Tier 0 is a real choice, so the level's value cannot tell whether the option was
            // given; the check for a missing --stage needs this flag.
            levelGiven = true;
        } else if (arg == "--script") {
            if (value.empty()) return {std::nullopt, "--script needs a file"};
            options.script = value;
        } else {
            return {std::nullopt, "unknown option " + arg};
        }
    }
    if (options.skipMissing && options.script.empty())
        return {std::nullopt, "--skip-missing needs --script FILE, the script whose lines it may skip"};
    // Both say how a stage is fought; without one they would be dropped without a word.
    if (options.stage < 0 && (levelGiven || options.autoBattle))
        return {std::nullopt,
                std::string(levelGiven ? "--level" : "--auto") + " needs --stage N, the stage to fight"};
    // Waits for the end of the loop because --platform may come after other options and decides
    // the size.
    UseDeviceScreen(options);
    return {options, {}};
}

int Runner::Main(int argc, char** argv) {
    // Heaps grow a megabyte at a time: the boot's threads would otherwise stop for the system at every few
    // pages they allocate.
    ::mallopt(M_TOP_PAD, kHeapGrowthStep);
    std::vector<std::string> args(argv + 1, argv + argc);
    // The data files first: the options name their stages.
    if (!LoadContent(ContentFolderOption(args))) return kBadOption;
    ParseResult parsed = Parse(args);
    if (!parsed.options) {
        // The error and the usage go to stderr, while help that was asked for goes to stdout and
        // counts as success.
        std::cerr << "fernhollow: " << parsed.error << "\n" << Usage();
        return kBadOption;
    }
    if (parsed.options->help) {
        std::cout << Help();
        return 0;
    }
    return Run(*parsed.options);
}

// Writes the options into the settings of the simulated platform. Run calls it before the content
// is registered and the engine exists, so both find the device as the options describe it.
void Runner::ApplyDevice(const RunnerOptions& options) {
    platform::Application::SetPersistentDataPath(options.dataDir);
    platform::Application::SetSystemLanguage(options.language);
    platform::Application::SetPlatform(options.platform);
    // Works on a copy because the options are constant. For options that came through Parse the
    // size is already filled in; a caller that built its own gets the platform's size here.
    RunnerOptions device = options;
    UseDeviceScreen(device);
    platform::Screen::SetSize(device.screenWidth, device.screenHeight);
    platform::TimeZone::SetCurrent(options.timeZone);
    platform::DeviceClock::SetStart(options.now);
    if (options.offline)
        platform::Application::SetInternetReachability(platform::NetworkReachability::NotReachable);

    // The three ad services get the same readiness and the same result, so --no-ads and
    // --ad-result hold whichever of them the game turns to.
    platform::UnityAdsService::config().ready = options.adsReady;
    platform::UnityAdsService::config().nextResult = options.adResult;
    platform::VungleService::config().adAvailable = options.adsReady;
    platform::VungleService::config().nextResult = options.adResult;
    platform::ChartboostService::config().hasFill = options.adsReady;
    platform::ChartboostService::config().nextResult = options.adResult;

    // A reference to the live settings, so the assignments below take effect without being stored
    // back.
    auto& store = platform::StoreKit::config();
    store.listings = content::StoreContent::Listings();
    if (options.storeFails)
        store.initializeFailure = platform::InitializationFailureReason::PurchasingUnavailable;
    if (options.purchaseFails) store.purchaseFailure = platform::PurchaseFailureReason::PurchasingUnavailable;
    // Comes after the general failure, so with both options given the purchase is reported as
    // cancelled.
    if (options.purchaseCancelled) store.purchaseFailure = platform::PurchaseFailureReason::UserCancelled;
    store.defersPurchases = options.purchaseDefers;

    platform::Social::config().signInSucceeds = !options.signInFails;
    // The second effect of --offline: the network was marked unreachable above, and the social
    // service has a switch of its own.
    platform::Social::config().online = !options.offline;
}

// Works in phases: check the script and the scene, claim and open the data folder, set up device
// and content, load the first scene, play, and close down. Before the game starts a refusal
// returns kBadOption directly; the scope objects at the top restore the log sink and signal
// handlers and flush the saves on those ways out too.
int Runner::Run(const RunnerOptions& options) {
    const bool quiet = options.quiet;
    // Quiet drops the Info lines alone; warnings and errors still come through. The flag is
    // captured by value, so the sink does not depend on the options object.
    const SinkScope sink([quiet](platform::LogLevel level, std::string_view text) {
        if (quiet && level == platform::LogLevel::Info) return;
        std::cout << '[' << platform::EnumName(level) << "] " << text << '\n';
    });
    // Declared after the sink, so a failure it finds is logged through it.
    const SavesFlushedOnExit savesFlushed;
    // Scope objects go in reverse order: the former signal handlers return first, then the saves
    // are flushed, and the log sink is put back last.
    const StopSignals signals;

    std::optional<InputScript> script;
    if (!options.script.empty()) {
        // Read before the data folder is touched, so a script that does not load leaves nothing
        // behind either.
        InputScript::ParseResult loaded = InputScript::Load(options.script);
        if (!loaded.script) {
            std::cerr << loaded.error << "\n";
            return kBadOption;
        }
        script = std::move(loaded.script);
    }

    // Refused before anything is written: a mistyped scene leaves no data folder behind.
    content::ContentRegistry::RegisterScenes();
    const std::string first = FirstScene(options);
    if (!platform::SceneRegistry::Find(first)) {
        std::cerr << "fernhollow: no scene named " << first << "\n";
        return kBadOption;
    }

    std::error_code error;
    // A folder that exists already is not an error, so a later run can go on with the same data.
    std::filesystem::create_directories(options.dataDir, error);
    if (error) {
        std::cerr << "fernhollow: cannot create the data folder " << options.dataDir << ": "
                  << error.message() << "\n";
        return kBadOption;
    }

    // Claims the folder for this process, and so has to come before the preferences database
    // inside it is opened.
    if (!platform::SaveFiles::SetRoot(options.dataDir)) {
        // Log lines go to stdout and this message to stderr; flushing first keeps them in order
        // when both end up in the same place.
        std::cout.flush();
        std::cerr << "fernhollow: the data folder " << options.dataDir
                  << " is in use by another fernhollow run; only one may use it at a time\n";
        return kBadOption;
    }
    // A new game's store is made while the boot goes on (the device is set up and the prefabs and tables
    // are registered meanwhile); the first preference read or written waits for it.
    platform::PlayerPrefs::Use(
        platform::SqlitePrefsStore::OpenAhead(std::filesystem::path(options.dataDir) / "prefs.sqlite"));
    ApplyDevice(options);
    content::ContentRegistry::RegisterAll();
    // Seeded before the engine is made and the first scene loads, so what they draw from this
    // generator follows from --seed.
    platform::Random::InitState(options.seed);

    platform::Engine engine;
    engine.SetFrameTime(options.frameTime);
    platform::Log::Info("Fernhollow starting: data " + options.dataDir + ", seed " +
                        std::to_string(options.seed) + ", screen " +
                        std::to_string(platform::Screen::width()) + "x" +
                        std::to_string(platform::Screen::height()));
    // Comes before LoadScene, so a stage entered directly is current by the time the battle scene
    // is loaded.
    ChooseStage(options);
    // Named as its button shows it: a map stage is not current until its button is pressed.
    if (options.stage >= 0)
        platform::Log::Info(
            "Stage " + std::to_string(options.stage) + " \"" +
            content::StageTable::MakeRecord(*content::StageTable::Find(options.stage))->displayName + "\" (" +
            StageKind(*content::StageTable::Find(options.stage)) + "), tier " +
            std::to_string(options.level));
    platform::GameObject* watcher = platform::GameObject::Create("RunnerBattleLog");
    // The watcher is made before the first scene and has to outlive it: a map stage begins on the
    // home scene and reaches the battle through another load.
    platform::DontDestroyOnLoad(watcher);
    const platform::Ref<BattleLog> battle(watcher->AddComponent<BattleLog>());
    // A run from the first scene tells its session; a --scene run keeps to the scene it tests.
    if (options.scene.empty()) watcher->AddComponent<SessionLog>();
    RunnerWebService web;
    web.Start(options);
    engine.LoadScene(first);

    // Giving --frames turns off this and untilScriptEnds, so the run then goes on to the count
    // asked for, even past the end of a stage.
    const bool untilTheEnd = options.stage >= 0 && !options.framesGiven;
    // A script without a stage or --frames is a session of its own: the run ends with its last line.
    const bool untilScriptEnds = script && options.stage < 0 && !options.framesGiven;
    // In the first two cases this is a ceiling for a stage or script that does not finish. At half
    // a second a frame it comes to 3600 frames for a stage and 14400 for a script.
    const int frameLimit = untilTheEnd       ? FramesFor(kLongestStageSeconds, options.frameTime)
                           : untilScriptEnds ? FramesFor(kLongestScriptSeconds, options.frameTime)
                                             : options.frames;
    bool autoPending = options.autoBattle;
    // Without a stage the run goes on from the title to the home scene, as a player would.
    TitleStart title;
    const bool startFromTitle = options.stage < 0;
    // Starts as already noted where the hint has no use: with --auto, which plays the battle, and
    // without a stage.
    bool waitNoted = options.autoBattle || options.stage < 0;
    FreeChestTap freeChest;
    // --stage presses the stage map's buttons on the home scene, up to the battle.
    const bool pickOnMap = options.stage >= 0 && options.scene.empty() && StagePicker::OnMap(options.stage);
    // With --scene this and pickOnMap are both false, since the run then begins in the named scene
    // and no stage button is pressed.
    const bool pickDaily = options.stage >= 0 && options.scene.empty() && StagePicker::Daily(options.stage);
    // Counted across stage picking, the script and the final loop together, so --frames limits
    // their sum.
    int frame = 0;
    // Runs one frame, or returns false without running it when the run is over. The stage picker
    // and the script get this same function, so a signal, a quit or the frame limit ends them just
    // as it ends the plain loop.
    auto step = [&] {
        // Tested before the frame is run, so --frames 0 runs none.
        if (frame >= frameLimit || platform::Application::QuitRequested() || StopSignals::Caught() != 0)
            return false;
        if (untilTheEnd && battle && battle->Over()) return false;
        // The game's server-time hook asks once, after the first frame (so the web library and the
        // local service load only then); its answer is not used.
        if (frame == 1) core::ServerQueryHook::Request();
        // The checks below look at the state this frame has left, and a press they make is there
        // for the next frame to take up.
        engine.Step();
        web.Tick();
        ++frame;
        if (startFromTitle) title.AfterFrame();
        if (autoPending && battle && battle->PlayerPhaseSeen()) {
            // Cleared at the first player phase, so later phases do not press the button again.
            autoPending = false;
            AutoButton::Press();
        }
        if (!waitNoted && battle && battle->PlayerPhaseSeen()) {
            waitNoted = true;
            platform::Log::Info(
                "The battle waits for input: a --script plays it, or --auto fights by itself");
        }
        // The order of these tests matters, because Step acts when it is called: it must not run
        // before the chests are in. It returns true for the press and again for the release, and
        // the last test keeps AwaitChest from being repeated while the log already awaits the
        // chest. With no chest to tap it returns false and nothing is awaited.
        if (options.autoBattle && battle && battle->ChestsIn() && freeChest.Step() &&
            !battle->AwaitingChest())
            battle->AwaitChest();
        return true;
    };
    // The picker drives the game through step until its buttons are pressed. A refusal ends the
    // run here; other outcomes go on to the script and the loop, where step applies its own
    // limits.
    if (pickOnMap || pickDaily) {
        std::string refusal;
        const StagePicker::Outcome picked =
            pickDaily ? StagePicker::PickDaily(options.stage, step, refusal)
                      : StagePicker::Pick(options.stage, options.level, step, refusal);
        if (picked == StagePicker::Outcome::Refused) {
            std::cout.flush();
            std::cerr << "fernhollow: " << refusal << "\n";
            return kBadOption;
        }
    }
    // The first frame loads the scene the script plays against (after the map, the battle is loaded).
    if (script && (pickOnMap || pickDaily || step())) {
        // By default a line whose object is missing stops the script; with --skip-missing it is
        // passed over.
        const InputScript::Outcome outcome =
            script->Run(step, options.skipMissing ? InputScript::Missing::Skip : InputScript::Missing::Stop);
        if (outcome.status == InputScript::Status::Failed) {
            std::cout.flush();
            std::cerr << outcome.error << "\n";
            return kBadOption;
        }
        // Running out of frames is logged but is not a failure: the exit code is still left to
        // EndCode.
        if (outcome.status == InputScript::Status::OutOfFrames)
            platform::Log::Info(
                "Script stopped at line " + std::to_string(outcome.line) +
                (untilTheEnd && battle && battle->Over() ? ": the stage is over" : ": no frames left"));
    }
    // The body is empty because step does the work in the condition. After a script that is its
    // own session the first test fails, so step is not called and no further frame runs.
    while (!untilScriptEnds && step()) {
    }
    if (StopSignals::Caught() != 0)
        platform::Log::Warning(std::string("Stopping on ") +
                               (StopSignals::Caught() == SIGINT ? "SIGINT" : "SIGTERM") + " after " +
                               std::to_string(frame) + " frames");
    else if (untilTheEnd && !(battle && battle->Over()))
        platform::Log::Warning("Stage " + std::to_string(options.stage) + " has not ended after " +
                               std::to_string(frame) + " frames; stopping");
    // The order of closing down matters: quitting may still make saves and send web requests, so
    // the wait, of at most 2000 milliseconds, comes next and the flush after that.
    engine.SendApplicationQuit();
    platform::WebRequests::WaitUntilSettled(kWebSettleMs);
    platform::Log::Info("Stopped after " + std::to_string(frame) + " frames in scene " +
                        engine.activeSceneName());
    // The explicit flush brings late write failures out in time for EndCode; the one in the
    // destructor comes after the return value has been worked out.
    platform::SaveFiles::Flush();
    // A run that went its own way from the first scene closes with what it left on the data folder.
    if (options.scene.empty()) platform::Log::Info(SessionSummary::Line());
    // May log an error line of its own, so it runs before the output is flushed.
    const int code = EndCode();
    std::cout.flush();
    return code;
}

}  // namespace fern::app
