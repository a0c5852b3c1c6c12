/*
 * Reads a text script into commands and plays them as pointer and key input against the running
 * engine. Parse checks the whole text first, so a fault in any line refuses the script before a
 * frame has run. Run then takes the commands in order and hands each to Play, which finds its
 * objects by name at that moment, feeds the input and calls the stepper for the frames it needs.
 * Play's answer decides whether Run goes on, skips the line or stops. The pointer's held state
 * lives in the engine's input, so it carries over from one command to the next.
 */
#include "app/input_script.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <limits>

#include "app/strict_number.h"
#include "content/enemy_prefabs.h"
#include "core/tags.h"
#include "platform/base/log.h"
#include "platform/canvas/rect_transform.h"
#include "platform/input/input.h"
#include "platform/objects/engine.h"
#include "platform/physics2d/collider_2d.h"
#include "platform/render/camera.h"
#include "platform/web/web_request.h"

namespace fern::app {

namespace {

using Kind = InputScript::Command::Kind;

// One row per command word: `names` is the exact number of arguments, numbers included, and
// `usage` is the reason given when their count or their values do not fit.
struct Syntax {
    std::string_view word;
    Kind kind;
    std::size_t names;
    const char* usage;
};

constexpr Syntax kSyntax[] = {
    {"tap", Kind::Tap, 1, "tap takes one object name"},
    {"press", Kind::Press, 1, "press takes one object name"},
    {"move", Kind::Move, 1, "move takes one object name"},
    {"drag", Kind::Drag, 2, "drag takes two object names"},
    {"release", Kind::Release, 0, "release takes nothing"},
    {"key", Kind::Key, 1, "key takes one key name"},
    {"wait", Kind::Wait, 1, "wait takes seconds of 0 or more"},
    {"frames", Kind::Frames, 1, "frames takes a whole number of 0 or more"},
    {"expect-scene", Kind::ExpectScene, 1, "expect-scene takes one scene name"},
    {"await-web", Kind::AwaitWeb, 0, "await-web takes nothing"},
};

// How long await-web waits, by the wall clock, for the web requests in flight.
constexpr auto kAwaitWebLongest = std::chrono::seconds(15);

std::string Located(const std::string& source, int line, const std::string& reason) {
    return "script " + source + ":" + std::to_string(line) + ": " + reason;
}

// Words split at blanks; a double-quoted word may hold blanks. False on an unclosed quote.
bool SplitWords(std::string_view text, std::vector<std::string>& words) {
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == ' ' || text[i] == '\t') {
            ++i;
            continue;
        }
        if (text[i] == '"') {
            // There is no escape for a quote inside a quoted word: the next quote ends it. An
            // empty pair of quotes gives an empty word, which still counts as an argument.
            const std::size_t close = text.find('"', i + 1);
            if (close == std::string_view::npos) return false;
            words.emplace_back(text.substr(i + 1, close - i - 1));
            i = close + 1;
            continue;
        }
        std::size_t end = i;
        // Only a blank ends an unquoted word, so a quote in its middle is an ordinary character:
        // ab"c is one word.
        while (end < text.size() && text[end] != ' ' && text[end] != '\t')
            ++end;
        words.emplace_back(text.substr(i, end - i));
        i = end;
    }
    return true;
}

// Fills the command's arguments; false when they do not fit its kind.
bool ReadArguments(InputScript::Command& command, std::vector<std::string> arguments) {
    switch (command.kind) {
        case Kind::Wait:
            // The finite and sign checks keep endless or negative waits out of ScriptFramesFor.
            return StrictNumber::Parse(arguments[0], command.seconds) && std::isfinite(command.seconds) &&
                   command.seconds >= 0.0f;
        case Kind::Frames:
            return StrictNumber::Parse(arguments[0], command.frames) && command.frames >= 0;
        default:
            command.names = std::move(arguments);
            return true;
    }
}

// A name with slashes is a path: the first part names an active object, the rest a child below it, so one
// of several enemies of the same name is reached through its slot ("Slot1/Raider").
platform::GameObject* FindNamed(const std::string& name, std::string& reason) {
    const std::size_t slash = name.find('/');
    // With no slash the position is npos, and the substring is the whole name.
    platform::GameObject* object = platform::GameObject::Find(std::string_view(name).substr(0, slash));
    if (object && slash != std::string::npos) {
        // Only the first slash splits: "Slot1/Body/Eye" finds the object Slot1, then looks for
        // "Body/Eye" below it.
        platform::Transform* child = object->transform()->Find(std::string_view(name).substr(slash + 1));
        // A child that is there but inactive counts as not found, in line with the rule that a
        // name means an active object.
        object = child && child->gameObject()->activeInHierarchy() ? child->gameObject() : nullptr;
    }
    if (!object) reason = "no active object named '" + name + "'";
    return object;
}

std::optional<platform::Vector2> PointOfNamed(const std::string& name, std::string& reason) {
    platform::GameObject* object = FindNamed(name, reason);
    if (!object) return std::nullopt;
    auto point = InputScript::ScreenPointOf(*object);
    if (!point) reason = "'" + name + "' has no 2D collider or on-screen widget to press";
    return point;
}

bool IsEnemyName(std::string_view name) {
    for (std::string_view prefab : content::EnemyPrefabs::All()) {
        const std::size_t slash = prefab.rfind('/');
        // Compares the part after the prefab's last slash, so a prefab path "Units/Raider" answers
        // to "Raider"; a path without a slash is compared whole.
        if (prefab.substr(slash == std::string_view::npos ? 0 : slash + 1) == name) return true;
    }
    return false;
}

// A path to an enemy whose first part, its slot, is still there while the enemy is not: it left with its
// wave. A name that is no enemy's stays a fault of the script.
bool GoneWithItsWave(const std::string& name) {
    const std::size_t slash = name.find('/');
    // Everything after the first slash must be an enemy's name, so "Slot1/Raider" can count as
    // gone while "Slot1/Raider/Hand" cannot.
    if (slash == std::string::npos || !IsEnemyName(std::string_view(name).substr(slash + 1))) return false;
    return platform::GameObject::Find(std::string_view(name).substr(0, slash)) != nullptr;
}

// Frames covering the seconds; a hair of tolerance so a whole number of frames is not rounded up.
int ScriptFramesFor(float seconds, float frameTime) {
    // Written as a negation so that a frame time that is not a number ends here too, along with
    // zero and negative ones, before the division.
    if (!(frameTime > 0.0f)) return 0;
    // 0.3 s at 0.1 s a frame comes out as 3.00000007 in floats, which would round up to 4; less
    // the tolerance it gives 3. A true part frame still counts whole: 0.25 s gives 3.
    const double frames = std::ceil(static_cast<double>(seconds) / static_cast<double>(frameTime) - 1e-4);
    // Converting a double beyond the range of int is undefined, so a huge wait is capped first.
    return frames >= static_cast<double>(std::numeric_limits<int>::max())
               ? std::numeric_limits<int>::max()
               : static_cast<int>(std::max(frames, 0.0));
}

// Reads a plain file of at most kMaxFileSize bytes into `text`; otherwise says why not. Non-blocking, so
// a pipe with no writer is refused instead of hanging the run.
std::string ReadScriptFile(const std::string& file, std::string& text) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return "cannot be read";
    struct stat info {};
    std::string problem;
    // Asks about the open descriptor rather than the path, so the checks hold for the very file
    // that is read below, even if the path is replaced meanwhile.
    if (::fstat(fd, &info) != 0) {
        problem = "cannot be read";
    } else if (S_ISDIR(info.st_mode)) {
        problem = "is a folder, not a file";
    } else if (!S_ISREG(info.st_mode)) {
        problem = "is not a plain file";
    } else if (info.st_size > static_cast<off_t>(InputScript::kMaxFileSize)) {
        problem = "is larger than 1 MiB";
    }
    // A file that grew after the check is caught while it is read.
    std::array<char, 65536> buffer{};
    // A problem found above skips the reading but still reaches the close. A read broken off by a
    // signal is tried again, and a read of 0 bytes is the end of the file.
    while (problem.empty()) {
        const ssize_t got = ::read(fd, buffer.data(), buffer.size());
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) problem = "cannot be read";
        if (got <= 0) break;
        text.append(buffer.data(), static_cast<std::size_t>(got));
        // Checked after each block, so the text outgrows the limit by at most one buffer of 65536
        // bytes before reading stops.
        if (text.size() > InputScript::kMaxFileSize) problem = "is larger than 1 MiB";
    }
    ::close(fd);
    // Empty means success; with a problem, `text` may hold part of the file and is not to be used.
    return problem;
}

}  // namespace

InputScript::ParseResult InputScript::Parse(std::string_view text, std::string source) {
    InputScript script;
    script.source_ = std::move(source);
    int lineNumber = 0;
    std::size_t start = 0;
    // Runs once more when start equals the size, so a last line without a newline is read. For
    // "a\nb" start goes 0, 2, 4 and the loop ends; a text ending in a newline yields one empty
    // line, which is skipped.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        ++lineNumber;
        // Drops the carriage return of Windows line ends, which would otherwise stick to the last
        // word.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);

        std::vector<std::string> words;
        if (!SplitWords(line, words))
            return {std::nullopt, Located(script.source_, lineNumber, "unclosed quote")};
        // Only the first word makes a comment, indented or not. A # later in the line is an
        // argument: "tap Door # open" has three and is refused.
        if (words.empty() || words.front().starts_with('#')) continue;

        const Syntax* syntax = nullptr;
        for (const Syntax& candidate : kSyntax)
            if (candidate.word == words.front()) syntax = &candidate;
        if (!syntax)
            return {std::nullopt,
                    Located(script.source_, lineNumber, "unknown command '" + words.front() + "'")};

        Command command;
        command.kind = syntax->kind;
        command.line = lineNumber;
        std::vector<std::string> arguments(words.begin() + 1, words.end());
        // The count is compared first: ReadArguments takes arguments[0] for wait and frames
        // without looking whether it is there.
        if (arguments.size() != syntax->names || !ReadArguments(command, std::move(arguments)))
            return {std::nullopt, Located(script.source_, lineNumber, syntax->usage)};
        script.commands_.push_back(std::move(command));
    }
    return {std::move(script), {}};
}

InputScript::ParseResult InputScript::Load(const std::string& file) {
    std::string text;
    // The file's name is also the source passed to Parse, so errors of reading and of parsing both
    // begin with "script FILE:".
    if (const std::string problem = ReadScriptFile(file, text); !problem.empty())
        return {std::nullopt, "script " + file + ": " + problem};
    return Parse(text, file);
}

// Missing::Skip forgives Step::Missing alone. Failed stops the run in either mode, and running out
// of frames is reported with the line but no error text, as the script is not at fault.
InputScript::Outcome InputScript::Run(const Stepper& step, Missing missing) const {
    for (const Command& command : commands_) {
        std::string reason;
        switch (Play(command, step, reason)) {
            case Step::Done:
                break;
            case Step::OutOfFrames:
                return {Status::OutOfFrames, command.line, {}};
            case Step::Missing:
                if (missing == Missing::Skip) {
                    platform::Log::Warning(Located(source_, command.line, reason + "; the line is skipped"));
                    // Leaves the switch, not the loop, so the next command is played.
                    break;
                }
                return {Status::Failed, command.line, Located(source_, command.line, reason)};
            case Step::Failed:
                return {Status::Failed, command.line, Located(source_, command.line, reason)};
        }
    }
    return {};
}

std::optional<platform::Vector2> InputScript::Locate(const Command& command, const std::string& name,
                                                     std::string& reason, bool& skipped) const {
    std::optional<platform::Vector2> point = PointOfNamed(name, reason);
    // The wave is looked at only once the point was not found. On that path `skipped` is set and
    // the line logged here, so callers must test `skipped` before they report the name as missing.
    if (point || !GoneWithItsWave(name)) return point;
    skipped = true;
    platform::Log::Info(
        Located(source_, command.line, "'" + name + "' is gone (its wave was cleared); the line is skipped"));
    return std::nullopt;
}

void InputScript::NoteDeadTarget(const Command& command, const std::string& name) const {
    std::string unused;
    // Looks the name up again, since Locate hands back a point and not the object. It only logs;
    // the drag is played either way.
    const platform::GameObject* target = FindNamed(name, unused);
    if (target && target->CompareTag(core::Tags::dead))
        platform::Log::Info(Located(source_, command.line, "'" + name + "' is dead; the drag does nothing"));
}

InputScript::Step InputScript::Play(const Command& command, const Stepper& step, std::string& reason) const {
    using platform::Input;
    platform::Engine* engine = platform::Engine::Current();
    if (!engine) {
        reason = "no engine is running";
        return Step::Failed;
    }
    // Read before the command does anything: the press commands need the pointer free, move and
    // release need it held.
    const bool held = Input::GetMouseButton(0);
    const bool pressing =
        command.kind == Kind::Tap || command.kind == Kind::Press || command.kind == Kind::Drag;
    bool skipped = false;
    // Reported as Missing, so with Missing::Skip the line is passed over and the pointer stays
    // held.
    if (pressing && held) {
        reason = "the pointer is still held; release it first";
        return Step::Missing;
    }
    // Stops at the first refused step. A count of 0 runs nothing and succeeds, so "frames 0" and
    // "wait 0" are done at once.
    auto frames = [&](int count) {
        for (int i = 0; i < count; ++i)
            if (!step()) return false;
        return true;
    };

    switch (command.kind) {
        case Kind::Tap:
        case Kind::Press: {
            const auto point = Locate(command, command.names[0], reason, skipped);
            // A skipped line counts as done, because Locate has logged it already; the other press
            // and move lines follow the same rule.
            if (!point) return skipped ? Step::Done : Step::Missing;
            // A tap is a button pressed in the story of the run; presses and drags are moves of a battle,
            // which the battle tells itself.
            if (command.kind == Kind::Tap) platform::Log::Info("Tap " + command.names[0]);
            Input::PointerDown(*point);
            // The frame between down and up lets the game see the button held; without it both
            // would fall into the same frame.
            if (!frames(1)) return Step::OutOfFrames;
            if (command.kind == Kind::Tap) {
                Input::PointerUp(*point);
                if (!frames(1)) return Step::OutOfFrames;
            }
            return Step::Done;
        }
        case Kind::Move: {
            if (!held) {
                reason = "move with nothing held; press first";
                return Step::Missing;
            }
            const auto point = Locate(command, command.names[0], reason, skipped);
            if (!point) return skipped ? Step::Done : Step::Missing;
            Input::PointerMove(*point);
            return frames(1) ? Step::Done : Step::OutOfFrames;
        }
        case Kind::Drag: {
            const auto from = Locate(command, command.names[0], reason, skipped);
            if (!from) return skipped ? Step::Done : Step::Missing;
            // Both ends are found before the pointer goes down, so a missing second object leaves
            // nothing held. The points are then fixed: the drag does not follow a target that
            // moves while it runs.
            const auto to = Locate(command, command.names[1], reason, skipped);
            if (!to) return skipped ? Step::Done : Step::Missing;
            NoteDeadTarget(command, command.names[1]);
            Input::PointerDown(*from);
            if (!frames(1)) return Step::OutOfFrames;
            for (int i = 1; i <= kDragMoves; ++i) {
                // From x 100 to x 200 the five moves land on 120, 140, 160, 180 and 200; the last
                // has t = 1 and so reaches the target before the release. With the press and the
                // release a drag takes 7 frames.
                const float t = static_cast<float>(i) / static_cast<float>(kDragMoves);
                Input::PointerMove(*from + (*to - *from) * t);
                if (!frames(1)) return Step::OutOfFrames;
            }
            Input::PointerUp(*to);
            return frames(1) ? Step::Done : Step::OutOfFrames;
        }
        case Kind::Release: {
            if (!held) {
                reason = "release with nothing held";
                return Step::Missing;
            }
            // Released at the pointer's present position, so that the release itself does not move
            // it.
            const platform::Vector3 at = Input::mousePosition();
            Input::PointerUp({at.x, at.y});
            return frames(1) ? Step::Done : Step::OutOfFrames;
        }
        case Kind::Key:
            Input::PressKey(command.names[0]);
            if (!frames(1)) return Step::OutOfFrames;
            Input::ReleaseKey(command.names[0]);
            return frames(1) ? Step::Done : Step::OutOfFrames;
        case Kind::Wait:
            // The engine's own frame time is the measure, so the wait is a number of frames and
            // not wall time.
            return frames(ScriptFramesFor(command.seconds, engine->frameTime())) ? Step::Done
                                                                                 : Step::OutOfFrames;
        case Kind::Frames:
            return frames(command.frames) ? Step::Done : Step::OutOfFrames;
        case Kind::ExpectScene:
            // Compared at once, with no frame run: a scene that loads later needs a wait before
            // this line.
            if (engine->activeSceneName() == command.names[0]) return Step::Done;
            reason = "expected scene '" + command.names[0] + "', the active scene is '" +
                     engine->activeSceneName() + "'";
            return Step::Missing;
        case Kind::AwaitWeb: {
            // The game stands still while every request in flight is answered in wall time, then one frame
            // delivers the answers; an answer that sends another request takes another round. So the frames
            // played, and with them the device clock, do not hang on how fast the service answered, and a
            // script's log is the same on every run.
            const auto giveUp = std::chrono::steady_clock::now() + kAwaitWebLongest;
            // The deadline is set once before the loop, so all rounds share the 15 seconds. With
            // nothing in flight no frame is run.
            while (platform::WebRequests::runningCount() > 0) {
                const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                    giveUp - std::chrono::steady_clock::now());
                // The time left is cut to whole milliseconds, so less than 1 ms counts as none.
                if (left.count() <= 0 ||
                    !platform::WebRequests::WaitUntilSettled(static_cast<int>(left.count()))) {
                    reason = "web requests still unanswered after " +
                             std::to_string(kAwaitWebLongest.count()) + " s";
                    // Failed rather than Missing, so an unanswered service stops the run even with
                    // Missing::Skip.
                    return Step::Failed;
                }
                if (!frames(1)) return Step::OutOfFrames;
            }
            return Step::Done;
        }
    }
    return Step::Done;
}

std::optional<platform::Vector2> InputScript::ScreenPointOf(const platform::GameObject& object) {
    // The collider comes first: an object that has both a collider and a canvas widget is pressed
    // at the collider's centre.
    const auto* collider = object.GetComponent<platform::Collider2D>();
    if (!collider) {
        // Null for an object with a plain transform, which then has no point to press.
        const auto* widget = dynamic_cast<const platform::RectTransform*>(object.transform());
        const std::optional<platform::Rect> rect = widget ? widget->screenRect() : std::nullopt;
        if (!rect) return std::nullopt;
        return rect->center();
    }
    const platform::Vector3 centre = collider->bounds().center;
    const platform::Camera* camera = platform::Camera::main();
    const platform::Vector3 screen = camera ? camera->WorldToScreenPoint(centre) : centre;
    return platform::Vector2{screen.x, screen.y};
}

}  // namespace fern::app
