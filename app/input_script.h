#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/math.h"
#include "platform/objects/game_object.h"

namespace fern::app {

struct ParsedScript;

// Input played against the running game, one command a line:
//   tap NAME            press and release on an object (2 frames)
//   press NAME          press on an object and hold (1 frame)
//   move NAME           move the held pointer onto an object (1 frame)
//   drag NAME NAME      press on the first, move to the second over a few frames, release there
//   release             release the held pointer where it is (1 frame)
//   key NAME            press and release a key (2 frames)
//   wait SECONDS        run frames for that much frame time
//   frames N            run N frames
//   expect-scene NAME   the active scene must be NAME
//   await-web           wait until the web requests in flight are answered; a frame delivers them
// Blank lines and lines starting with # are skipped; a name with spaces is written in double quotes.
// A NAME is an active game object found by name (a NAME with slashes is a path: an active object, then the
// children below it), pressed at the centre of its 2D collider's bounds (world
// to screen through the main camera; with no camera a world unit is a pixel) or, without a collider, at
// the centre of its canvas widget's screen rect. A line naming an enemy through its slot ("Slot0/Sprout")
// after that enemy left with its wave is skipped with a log line; a drag onto a dead unit is played and
// logged, since the game does nothing with it.
//
// Played with Missing::Skip (on a data folder that has played part of the script before, where a chest
// already opened or a lesson already learnt is not there), a line that finds no object to press, nothing
// held to move or release, the pointer still held, or another scene than the expected one is logged and
// skipped instead of stopping the script.
class InputScript {
public:
    struct Command {
        enum class Kind { Tap, Press, Move, Drag, Release, Key, Wait, Frames, ExpectScene, AwaitWeb };
        Kind kind = Kind::Frames;
        std::vector<std::string> names;
        int frames = 0;
        float seconds = 0.0f;
        int line = 0;
    };

    using ParseResult = ParsedScript;

    enum class Status { Finished, OutOfFrames, Failed };
    // What a line that cannot be played for want of its object, its held pointer or its scene does.
    enum class Missing { Stop, Skip };
    struct Outcome {
        Status status = Status::Finished;
        // The line being played when the run stopped early.
        int line = 0;
        // "script FILE:LINE: reason" when a line failed.
        std::string error;
    };

    // Steps one frame; false when no further frame may run (the frame limit or a quit).
    using Stepper = std::function<bool()>;

    static ParseResult Parse(std::string_view text, std::string source);
    // Refuses a folder, a pipe or anything else that is not a plain file, and a file over kMaxFileSize.
    static ParseResult Load(const std::string& file);

    // Plays every command in order against the running engine.
    Outcome Run(const Stepper& step, Missing missing = Missing::Stop) const;

    const std::vector<Command>& commands() const { return commands_; }
    const std::string& source() const { return source_; }

    // Where a press on the object lands, in screen pixels; none when it has nothing to press.
    static std::optional<platform::Vector2> ScreenPointOf(const platform::GameObject& object);

    // Moves of the pointer between the two objects of a drag, one frame each.
    static constexpr int kDragMoves = 5;
    // 1 MiB: far more than any script needs, little enough to read at once.
    static constexpr std::size_t kMaxFileSize = 1024 * 1024;

private:
    // Missing: the line cannot be played as the game stands (no such object, nothing held, another
    // scene); Failed: it cannot be played at all.
    enum class Step { Done, OutOfFrames, Missing, Failed };
    // Where a press on the named object lands; none with the reason, or with `skipped` set when the object
    // left with its wave.
    std::optional<platform::Vector2> Locate(const Command& command, const std::string& name,
                                            std::string& reason, bool& skipped) const;
    void NoteDeadTarget(const Command& command, const std::string& name) const;
    Step Play(const Command& command, const Stepper& step, std::string& reason) const;

    std::string source_;
    std::vector<Command> commands_;
};

struct ParsedScript {
    std::optional<InputScript> script;
    // "script FILE:LINE: reason" when the script is refused.
    std::string error;
};

}  // namespace fern::app
