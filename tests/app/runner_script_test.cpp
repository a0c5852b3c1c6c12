/*
 * Checks input scripts at three levels: parsing text into commands, playing them against small
 * scenes in this process, and running the whole runner with a script file. The in-process tests
 * share a fixture that registers two scenes, steps the engine for the script and counts the frames
 * used; components in the scenes journal the pointer and key messages they receive, and the tests
 * compare that journal with the script's outcome. The runner tests work on temporary data folders
 * and judge exit codes and printed text.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/input_script.h"
#include "content/content_registry.h"
#include "core/tags.h"
#include "platform/canvas/button.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/image.h"
#include "platform/canvas/rect_transform.h"
#include "platform/input/input.h"
#include "platform/objects/scene_manager.h"
#include "platform/physics2d/box_collider_2d.h"
#include "platform/render/camera.h"
#include "platform/sprite/tk2d_ui_item.h"
#include "tests/support/file_bytes.h"
#include "tests/support/message_journal.h"
#include "tests/support/runner_process.h"
#include "tests/support/temp_folder.h"

namespace fern::app {
namespace {

using platform::Vector3;
using Strings = std::vector<std::string>;

// kFailingLines spells this name out in an expected error, so a change here has to be made there
// too.
constexpr const char* kEntryScene = "ScriptTestEntry";
constexpr const char* kHallScene = "ScriptTestHall";

// Journals each message as "object:message", for example "Door:down", so a test can tell which
// object received what and in which order.
class Recorder : public platform::Behaviour {
public:
    void OnMouseDown() override { Note("down"); }
    void OnMouseDrag() override { Note("drag"); }
    void OnMouseUp() override { Note("up"); }
    void OnMouseEnter() override { Note("enter"); }
    void OnMouseExit() override { Note("exit"); }
    void Update() override {
        // Asks for the key going down, not for the key being held, so a key held over several
        // frames is noted once.
        if (platform::Input::GetKeyDown("space")) Note("space");
    }

private:
    void Note(const char* message) { test::Note(gameObject()->name() + ":" + message); }
};

// Notes presses under its parent's name.
class ParentRecorder : public platform::Behaviour {
public:
    // Reads the parent without a check, so the object must have one by the time it is pressed.
    void OnMouseDown() override { test::Note(transform()->parent()->gameObject()->name() + ":down"); }
};

// Loads the hall on the release, not on the press. A "Door:up" in the journal therefore also means
// that the hall was asked for, and a test that needs the entry scene afterwards has to load it
// again.
class Door : public platform::Behaviour {
public:
    void OnMouseUp() override { platform::SceneManager::LoadScene(kHallScene); }
};

// Makes an object that can be pressed through a 2 by 2 collider and that journals what happens to
// it. It is returned so that a caller can add a tag, a parent or further components.
platform::GameObject* Pressable(std::string name, Vector3 position) {
    platform::GameObject* object = platform::GameObject::Create(std::move(name));
    object->transform()->SetPosition(position);
    object->AddComponent<platform::BoxCollider2D>()->size = {2.0f, 2.0f};
    object->AddComponent<Recorder>();
    return object;
}

// A plain function, so that both kinds of button can take its address as their click listener.
void LoadHall() {
    platform::SceneManager::LoadScene(kHallScene);
}

// A canvas button in the middle of the screen, clicked as the menus' buttons are.
void AddCanvasButton() {
    platform::GameObject* canvas =
        platform::GameObject::Create("Canvas", std::make_unique<platform::RectTransform>());
    canvas->AddComponent<platform::Canvas>();
    platform::GameObject* play =
        platform::GameObject::Create("PlayButton", std::make_unique<platform::RectTransform>());
    play->transform()->SetParent(canvas->transform(), false);
    play->AddComponent<platform::Image>();
    play->AddComponent<platform::Button>()->onClick.AddListener(&LoadHall);
}

// A sprite-kit touch button, clicked through its collider.
void AddTouchButton() {
    platform::GameObject* touch = platform::GameObject::Create("TouchButton");
    touch->transform()->SetPosition({300.0f, 100.0f, 0.0f});
    touch->AddComponent<platform::BoxCollider2D>()->size = {40.0f, 40.0f};
    touch->AddComponent<platform::Tk2dUIItem>()->OnClick.AddListener(&LoadHall);
}

// No camera: world units are pixels.
void BuildEntry() {
    Pressable("Door", {100.0f, 100.0f, 0.0f})->AddComponent<Door>();
    // Lamp has neither a collider nor a widget: it is the object that exists but cannot be pressed
    // in kFailingLines.
    platform::GameObject::Create("Lamp");
    AddCanvasButton();
    AddTouchButton();
}

// Gives each test the entry scene, already active, and a way to play script text on it. The frames
// stepped here in SetUp are not counted in the frames field.
class InputScriptTest : public test::JournalTest {
protected:
    void SetUp() override {
        JournalTest::SetUp();
        platform::SceneRegistry::Register(kEntryScene, &BuildEntry);
        platform::SceneRegistry::Register(kHallScene, [] { platform::GameObject::Create("Hall"); });
        // A quarter second a frame makes waits countable: wait 0.5 is exactly two frames.
        engine().SetFrameTime(0.25f);
        engine().LoadScene(kEntryScene);
        // A scene that was asked for needs a frame to become the active one, so this step comes
        // before any script line is played. The scripts below put "frames 1" between a tap and
        // expect-scene for the same reason.
        Step();
    }
    // Parses the text under the name s.txt, which the expected errors repeat, and runs it with a
    // callback that steps the engine one frame at a time. Text that does not parse fails the test
    // and comes back as a Failed outcome, so the missing script is not dereferenced.
    InputScript::Outcome Play(const std::string& text, int limit = 1000,
                              InputScript::Missing missing = InputScript::Missing::Stop) {
        InputScript::ParseResult parsed = InputScript::Parse(text, "s.txt");
        EXPECT_TRUE(parsed.script) << parsed.error;
        if (!parsed.script) return {InputScript::Status::Failed, 0, parsed.error};
        return parsed.script->Run(
            [this, limit] {
                // Returning false tells the script that no frame is left; it then ends with
                // OutOfFrames. The check comes before the step, so exactly limit frames can run.
                if (frames >= limit) return false;
                engine().Step();
                ++frames;
                return true;
            },
            missing);
    }

    // Counts over all Play calls of one test and is not reset between them, so a second Play in
    // the same test starts with less of its limit left.
    int frames = 0;
};

// Errors are compared whole, so the wording is part of what is tested. Blank and comment lines
// count towards the line number: in "frames 1\n\ntap" the bad line is 3.
TEST(InputScriptParseTest, RefusesBadLinesNamingFileAndLine) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"jump Door", "script s.txt:1: unknown command 'jump'"},
        {"frames 1\n\ntap", "script s.txt:3: tap takes one object name"},
        {"drag Door", "script s.txt:1: drag takes two object names"},
        {"release now", "script s.txt:1: release takes nothing"},
        {"wait soon", "script s.txt:1: wait takes seconds of 0 or more"},
        {"wait -1", "script s.txt:1: wait takes seconds of 0 or more"},
        {"wait inf", "script s.txt:1: wait takes seconds of 0 or more"},
        {"frames 2.5", "script s.txt:1: frames takes a whole number of 0 or more"},
        {"frames -1", "script s.txt:1: frames takes a whole number of 0 or more"},
        {"# fine\nexpect-scene", "script s.txt:2: expect-scene takes one scene name"},
        {"tap \"Main Door", "script s.txt:1: unclosed quote"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const InputScript::ParseResult parsed = InputScript::Parse(c.text, "s.txt");
        // One bad line refuses the whole text: there is no script, even when the lines before it
        // were good.
        EXPECT_FALSE(parsed.script);
        EXPECT_EQ(parsed.error, c.error);
    }
}

TEST(InputScriptParseTest, SkipsBlankLinesAndCommentsAndKeepsQuotedNames) {
    const InputScript::ParseResult parsed =
        InputScript::Parse("# warm up\n\n   frames 3\r\ndrag \"Main Door\" Hall\nwait 0.5\n", "s.txt");
    ASSERT_TRUE(parsed.script) << parsed.error;
    const auto& commands = parsed.script->commands();
    ASSERT_EQ(commands.size(), 3u);
    EXPECT_EQ(commands[0].kind, InputScript::Command::Kind::Frames);
    EXPECT_EQ(commands[0].frames, 3);
    EXPECT_EQ(commands[0].line, 3);
    EXPECT_EQ(commands[1].names, (Strings{"Main Door", "Hall"}));
    EXPECT_EQ(commands[2].seconds, 0.5f);
    EXPECT_EQ(commands[2].line, 5);
}

TEST(InputScriptParseTest, UnreadableFileIsRefused) {
    // The message has no line number, unlike the parse errors, because the file fails before a
    // line is read.
    const InputScript::ParseResult loaded = InputScript::Load("/nonexistent/script.txt");
    EXPECT_FALSE(loaded.script);
    EXPECT_EQ(loaded.error, "script /nonexistent/script.txt: cannot be read");
}

TEST_F(InputScriptTest, TapOnAColliderLoadsTheNextSceneAndExpectSceneSeesIt) {
    const InputScript::Outcome outcome =
        Play(std::string("expect-scene ") + kEntryScene + "\ntap Door\nframes 1\nexpect-scene " + kHallScene);
    EXPECT_EQ(outcome.status, InputScript::Status::Finished) << outcome.error;
    // Two frames for the tap, one to press and one to release, and one for "frames 1";
    // expect-scene takes none.
    EXPECT_EQ(frames, 3);
    EXPECT_EQ(lines, (Strings{"Door:down", "Door:enter", "Door:up"}));
}

TEST_F(InputScriptTest, TapOnAButtonWhoseClickLoadsASceneThenExpectSceneSeesIt) {
    for (const char* button : {"PlayButton", "TouchButton"}) {
        SCOPED_TRACE(button);
        // The first button leaves the hall active, so the entry scene is loaded afresh for the
        // second; otherwise its opening expect-scene would fail.
        engine().LoadScene(kEntryScene);
        Step();
        const InputScript::Outcome outcome = Play(std::string("expect-scene ") + kEntryScene + "\ntap " +
                                                  button + "\nframes 1\nexpect-scene " + kHallScene);
        EXPECT_EQ(outcome.status, InputScript::Status::Finished) << outcome.error;
    }
}

// Lines that cannot be played as the game stands, each followed by a tap on the door.
struct FailingLine {
    const char* text;
    const char* error;
};
const FailingLine kFailingLines[] = {
    {"frames 1\ntap Ghost\ntap Door", "script s.txt:2: no active object named 'Ghost'"},
    {"tap Lamp\ntap Door", "script s.txt:1: 'Lamp' has no 2D collider or on-screen widget to press"},
    {"release\ntap Door", "script s.txt:1: release with nothing held"},
    {"move Door\ntap Door", "script s.txt:1: move with nothing held; press first"},
    {"drag Door Ghost\ntap Door", "script s.txt:1: no active object named 'Ghost'"},
    {"press Door\ntap Door", "script s.txt:2: the pointer is still held; release it first"},
    {"expect-scene Nowhere\ntap Door",
     "script s.txt:1: expected scene 'Nowhere', the active scene is 'ScriptTestEntry'"},
};

TEST_F(InputScriptTest, FailingLineStopsTheRunAndSaysWhy) {
    for (const FailingLine& c : kFailingLines) {
        SCOPED_TRACE(c.text);
        // The press case ends with the pointer still held, which would make the next case fail for
        // the wrong reason. The pointer is let go, a frame is run, and the journal is cleared so
        // that nothing noted by that release counts in the case that follows.
        platform::Input::PointerUp({0.0f, 0.0f});
        Step();
        lines.clear();
        const InputScript::Outcome outcome = Play(c.text);
        EXPECT_EQ(outcome.status, InputScript::Status::Failed);
        EXPECT_EQ(outcome.error, c.error);
        EXPECT_EQ(std::count(lines.begin(), lines.end(), "Door:up"), 0) << "nothing after the failing line";
    }
}

// Played with Missing::Skip, as on a folder that has played part of the script, the same lines are logged
// with their reason and skipped, and the rest is played.
TEST_F(InputScriptTest, SkippingMissingLinesLogsEachAndPlaysTheRest) {
    for (const FailingLine& c : kFailingLines) {
        SCOPED_TRACE(c.text);
        platform::Input::PointerUp({0.0f, 0.0f});
        Step();
        // The door of the case before led to the hall.
        engine().LoadScene(kEntryScene);
        Step();
        lines.clear();
        // The log is cleared for each case, so the single warning expected below belongs to this
        // script alone.
        log().Clear();
        const InputScript::Outcome outcome = Play(c.text, 1000, InputScript::Missing::Skip);
        EXPECT_EQ(outcome.status, InputScript::Status::Finished) << outcome.error;
        EXPECT_TRUE(log().Contains(std::string(c.error) + "; the line is skipped")) << log().Text();
        EXPECT_EQ(log().CountAtLeast(platform::LogLevel::Warning), 1) << log().Text();
        // After "press Door" the skipped line is the tap, so the door stays held and no release is
        // noted. In the other cases the first failing line is skipped and the tap then gives one
        // "Door:up".
        const bool heldOnThroughTheTap = std::string(c.text).starts_with("press");
        EXPECT_EQ(std::count(lines.begin(), lines.end(), "Door:up"), heldOnThroughTheTap ? 0 : 1)
            << "the line after the skipped one is played";
    }
}

TEST_F(InputScriptTest, DragPressesTheFirstMovesOverAndReleasesOnTheSecond) {
    // With a camera tagged as the main one, positions are world units seen through it and no
    // longer pixels, so the objects here stand a few units from the centre.
    platform::GameObject* cameraObject = platform::GameObject::Create("Main Camera");
    cameraObject->SetTag(std::string(platform::kMainCameraTag));
    cameraObject->transform()->SetPosition({0.0f, 0.0f, -10.0f});
    cameraObject->AddComponent<platform::Camera>();
    Pressable("Hero", {-3.0f, 0.0f, 0.0f});
    Pressable("Enemy", {3.0f, 1.0f, 0.0f});

    const InputScript::Outcome outcome = Play("drag Hero Enemy");
    EXPECT_EQ(outcome.status, InputScript::Status::Finished) << outcome.error;
    // One frame for the press, one for each move and one for the release.
    EXPECT_EQ(frames, 2 + InputScript::kDragMoves);
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines.front(), "Hero:down");
    // The release is reported to the object that was pressed, although the pointer is over Enemy
    // by then. Enemy sees the pointer enter and is not pressed.
    EXPECT_EQ(lines.back(), "Hero:up");
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Hero:drag"), InputScript::kDragMoves);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Enemy:enter"), 1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Enemy:down"), 0);
}

TEST_F(InputScriptTest, ANameWithSlashesReachesOneOfSeveralSameNamedObjectsThroughItsParent) {
    // Both raiders have the same name and would both journal "Raider:down", so ParentRecorder adds
    // the slot's name to tell which one was hit.
    for (const auto& [slot, x] : {std::pair{"SlotA", 400.0f}, std::pair{"SlotB", 600.0f}}) {
        platform::GameObject* holder = platform::GameObject::Create(slot);
        platform::GameObject* raider = Pressable("Raider", {x, 300.0f, 0.0f});
        raider->transform()->SetParent(holder->transform(), true);
        raider->AddComponent<ParentRecorder>();
    }

    EXPECT_EQ(Play("tap SlotB/Raider").status, InputScript::Status::Finished);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "SlotB:down"), 1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "SlotA:down"), 0);

    const InputScript::Outcome missing = Play("tap SlotA/Guard");
    EXPECT_EQ(missing.status, InputScript::Status::Failed);
    // The error quotes the path as written: SlotA exists, but a parent without the named child is
    // not a match.
    EXPECT_EQ(missing.error, "script s.txt:1: no active object named 'SlotA/Guard'");
}

// The skill panel slides in under a held finger: a script could press a hero but not reach a skill.
TEST_F(InputScriptTest, MoveTakesTheHeldPointerOntoAnObject) {
    Pressable("Skill", {300.0f, 300.0f, 0.0f});
    const InputScript::Outcome outcome = Play("press Door\nmove Skill\nrelease");
    EXPECT_EQ(outcome.status, InputScript::Status::Finished) << outcome.error;
    // press, move and release take one frame each.
    EXPECT_EQ(frames, 3);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Skill:enter"), 1);
    // Door gets the release although the pointer has moved onto Skill, because Door is where the
    // press began.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Door:up"), 1);

    // The release above ended the hold, and a new script does not bring one with it, so a move on
    // its own is refused.
    const InputScript::Outcome unheld = Play("move Skill");
    EXPECT_EQ(unheld.status, InputScript::Status::Failed);
    EXPECT_EQ(unheld.error, "script s.txt:1: move with nothing held; press first");
}

// A drag onto a fallen enemy did nothing without a word, and a line naming an enemy whose wave had been
// cleared from its slot stopped the run with exit code 2.
TEST_F(InputScriptTest, DeadTargetsAreNamedAndEnemiesGoneWithTheirWaveAreSkipped) {
    Pressable("Hero", {300.0f, 100.0f, 0.0f});
    Pressable("Fallen", {300.0f, 300.0f, 0.0f})->SetTag(std::string(core::Tags::dead));
    // An empty slot stands for one whose wave has been cleared: Slot0 is there, but it has no
    // Sprout under it.
    platform::GameObject::Create("Slot0");

    const InputScript::Outcome outcome =
        Play("drag Hero Fallen\ntap Slot0/Sprout\ndrag Hero Slot0/Sprout\ntap Hero");
    EXPECT_EQ(outcome.status, InputScript::Status::Finished) << outcome.error;
    EXPECT_TRUE(log().Contains("script s.txt:1: 'Fallen' is dead; the drag does nothing"));
    EXPECT_TRUE(
        log().Contains("script s.txt:2: 'Slot0/Sprout' is gone (its wave was cleared); the line is skipped"));
    EXPECT_TRUE(log().Contains("script s.txt:3: 'Slot0/Sprout' is gone"));
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Hero:up"), 2);

    // A name that is no enemy's is still a mistake of the script.
    const InputScript::Outcome typo = Play("tap Slot0/Sprot");
    // Sprot differs from Sprout by one letter and is not taken for a cleared enemy, so under
    // Missing::Stop it fails the script.
    EXPECT_EQ(typo.status, InputScript::Status::Failed);
    EXPECT_EQ(typo.error, "script s.txt:1: no active object named 'Slot0/Sprot'");
}

TEST_F(InputScriptTest, KeysWaitsAndFramesRunTheirFrames) {
    // Waits are rounded up to whole frames: 0.3 s at 0.25 s a frame is 1.2, so two frames, while
    // "wait 0" takes none.
    const InputScript::Outcome outcome = Play("key space\nwait 0.5\nwait 0.3\nframes 3\nwait 0");
    EXPECT_EQ(outcome.status, InputScript::Status::Finished) << outcome.error;
    // Two for the key, two and two for the waits at a quarter second a frame, three frames.
    EXPECT_EQ(frames, 9);
    // The key takes two frames, yet its going down is seen in one of them, and it is up again when
    // the script ends.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Door:space"), 1);
    EXPECT_FALSE(platform::Input::GetKey("space"));
}

TEST_F(InputScriptTest, RunStopsWhenTheFramesRunOut) {
    const InputScript::Outcome outcome = Play("frames 2\ntap Door\nexpect-scene Nowhere", 3);
    EXPECT_EQ(outcome.status, InputScript::Status::OutOfFrames);
    EXPECT_EQ(outcome.line, 2);
    EXPECT_EQ(frames, 3);
}

using test::RunnerResult;

// Writes the script into the data folder itself, so both go away with the TempFolder, which must
// outlive the run. The streams are kept apart so that a test can look for a script error in errors
// and for the log in output.
RunnerResult RunWithScript(const test::TempFolder& data, const std::string& script,
                           const std::string& arguments) {
    const std::filesystem::path file = data.path() / "script.txt";
    test::WriteBytes(file, script);
    return test::RunRunner("--data " + data.path().string() + " --script " + file.string() + " " + arguments,
                           test::RunnerStreams::Separate);
}

// Taken from the content registry, so the expectations follow if the game starts in another scene.
std::string FirstScene() {
    return std::string(content::ContentRegistry::FirstScene());
}

TEST(RunnerScriptTest, BadScriptLinesExitWithTwoAndTheLine) {
    struct Case {
        std::string script;
        std::string error;
    };
    // The first script is refused by the parser; the other two parse and fail while being played.
    // Both kinds end with exit code 2.
    const Case cases[] = {
        {"frames 2\nbogus 1\n", ":2: unknown command 'bogus'"},
        {"frames 1\nexpect-scene Nowhere\n",
         ":2: expected scene 'Nowhere', the active scene is '" + FirstScene() + "'"},
        {"tap NoSuchObject\n", ":1: no active object named 'NoSuchObject'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        test::TempFolder data;
        const RunnerResult run = RunWithScript(data, c.script, "--frames 20");
        EXPECT_EQ(run.exitCode, 2) << run.output;
        const std::string expected = "script " + (data.path() / "script.txt").string() + c.error;
        EXPECT_NE(run.errors.find(expected), std::string::npos) << run.errors;
    }
}

TEST(RunnerScriptTest, ScriptFramesCountAgainstTheFrameLimit) {
    test::TempFolder data;
    // The script uses 3 of the 10 frames and the run idles through the other 7, so the total is
    // the limit and not 13.
    const RunnerResult run =
        RunWithScript(data, "frames 3\nexpect-scene " + FirstScene() + "\n", "--frames 10");
    EXPECT_EQ(run.exitCode, 0) << run.output << run.errors;
    EXPECT_NE(run.output.find("Stopped after 10 frames"), std::string::npos) << run.output;

    const RunnerResult cut = RunWithScript(data, "frames 30\nexpect-scene Nowhere\n", "--frames 10");
    EXPECT_EQ(cut.exitCode, 0) << cut.errors;
    EXPECT_NE(cut.output.find("Script stopped at line 1: no frames left"), std::string::npos) << cut.output;
    EXPECT_NE(cut.output.find("Stopped after 10 frames"), std::string::npos) << cut.output;
}

// Without --frames a script is the whole run, however long: it is neither cut at the default frame count
// nor followed by idle frames.
TEST(RunnerScriptTest, AScriptWithoutFramesRunsToItsLastLineAndTheRunEndsThere) {
    test::TempFolder data;
    // The lines ask for 700 + 5 = 705 frames, and the run counts one more than that.
    const RunnerResult run = RunWithScript(data, "frames 700\nexpect-scene HomeScene\nframes 5\n", "");
    EXPECT_EQ(run.exitCode, 0) << run.output << run.errors;
    EXPECT_NE(run.output.find("Stopped after 706 frames in scene HomeScene"), std::string::npos)
        << run.output;
}

TEST(RunnerScriptTest, AScriptThatOutlivesTheStageEndsWithItAndExitsZero) {
    test::TempFolder data;
    test::OpenMapStages(data.path().string(), 1);
    const RunnerResult run = RunWithScript(data, "wait 100000\ntap Hero1\n", "--stage 1 --auto");
    EXPECT_EQ(run.exitCode, 0) << run.output << run.errors;
    EXPECT_NE(run.output.find("Stage 1 cleared"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("Script stopped at line 1: the stage is over"), std::string::npos)
        << run.output;
}

// The progress the closing summary reads back from the data folder ("Session summary: progress P; ...").
int SummaryProgress(const std::string& log) {
    constexpr std::string_view kProgress = "Session summary: progress ";
    // Takes the last summary in the log. The number ends at the first character that is not a
    // digit, so "progress 2; " gives 2, and -1 means that no summary was found.
    const std::size_t at = log.rfind(kProgress);
    return at == std::string::npos ? -1 : std::atoi(log.c_str() + at + kProgress.size());
}

// A new player's session played again on the folder it played, as after a run that was stopped part way:
// strict, the script stops at the first object that a played folder no longer shows (exit 2); with
// --skip-missing each such line is logged and skipped and the session plays to its last line, exit 0,
// with nothing it earned lost. --skip-missing without a script is refused.
TEST(RunnerScriptTest, SkipMissingPlaysAScriptAgainOnAFolderThatPlayedIt) {
    const RunnerResult alone = test::RunRunner("--skip-missing --frames 1");
    EXPECT_EQ(alone.exitCode, 2);
    EXPECT_NE(alone.output.find("--skip-missing needs --script FILE"), std::string::npos) << alone.output;

    test::TempFolder data;
    const std::string session = " --script " + std::string(FERN_SOURCE_DIR) +
                                "/examples/first_session.txt --data " + data.path().string();
    const RunnerResult first = test::RunRunner(session);
    ASSERT_EQ(first.exitCode, 0) << first.output;

    // Same folder, same script: the first session's progress is what makes this run fail, so the
    // order of the three runs matters.
    const RunnerResult strict = test::RunRunner(session, test::RunnerStreams::Separate);
    EXPECT_EQ(strict.exitCode, 2) << strict.output;
    EXPECT_NE(strict.errors.find("no active object named"), std::string::npos) << strict.errors;

    const RunnerResult again = test::RunRunner(session + " --skip-missing");
    ASSERT_EQ(again.exitCode, 0) << again.output;
    EXPECT_NE(again.output.find("; the line is skipped"), std::string::npos) << again.output;
    EXPECT_EQ(again.output.find("[error]"), std::string::npos) << again.output;
    EXPECT_GE(SummaryProgress(again.output), SummaryProgress(first.output)) << again.output;
    // Without this check, two logs that both lack a summary would give -1 and -1 and pass the
    // comparison above.
    EXPECT_GT(SummaryProgress(first.output), 0) << first.output;
}

}  // namespace
}  // namespace fern::app
