/*
 * Feeds pointer, key and axis input to a running engine and checks the messages objects receive
 * and the state Input reports. Pointer events are queued and take effect in the next frame; the
 * driver queues and steps in one call, while a test that needs several events in one frame, or
 * wants to look before the frame, calls Input directly. Probe components append "name:message" to
 * the fixture's one record, so its order is the order of delivery. The tables of cases restart the
 * engine between rows so that no object carries over.
 */
#include "platform/input/input.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/base/application.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/image.h"
#include "platform/canvas/pointer_handlers.h"
#include "platform/canvas/rect_transform.h"
#include "platform/physics2d/box_collider_2d.h"
#include "platform/physics2d/circle_collider_2d.h"
#include "platform/physics2d/polygon_collider_2d.h"
#include "platform/render/camera.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/pointer_driver.h"

namespace fern::platform {
namespace {

// Records every pointer message its object receives as "name:message".
class MouseProbe : public Behaviour {
public:
    std::vector<std::string>* record = nullptr;

    void OnMouseDown() override { Note("down"); }
    void OnMouseDrag() override { Note("drag"); }
    void OnMouseUp() override { Note("up"); }
    void OnMouseEnter() override { Note("enter"); }
    void OnMouseExit() override { Note("exit"); }

private:
    void Note(const char* message) {
        if (record) record->push_back(gameObject()->name() + ":" + message);
    }
};

// Reads the frame state in Update, as game code does.
class UpdateProbe : public Behaviour {
public:
    // These count the Updates in which the state was true, so 1 means it lasted for exactly one
    // frame.
    int downFrames = 0;
    int upFrames = 0;
    int keyDownFrames = 0;
    void Update() override {
        if (Input::GetMouseButtonDown(0)) ++downFrames;
        if (Input::GetMouseButtonUp(0)) ++upFrames;
        if (Input::GetKeyDown("space")) ++keyDownFrames;
    }
};

// A canvas image that writes down the pointer going down on it.
class WidgetProbe : public Image, public IPointerDownHandler {
public:
    // Must be set before a press can reach the widget, because OnPointerDown writes through it
    // directly.
    std::vector<std::string>* record = nullptr;
    void OnPointerDown(PointerEventData&) override { record->push_back(gameObject()->name() + ":down"); }
};

class InputTest : public test::EngineTest {
protected:
    // A unit box at (x, y, z) in world units; with no camera a world unit is a screen pixel.
    GameObject* Box(std::string name, Vector3 position, Vector2 size = {10.0f, 10.0f}) {
        GameObject* object = MakeObject(std::move(name));
        // The size defaults to 10 x 10 around the position, so a box at x = 50 covers 45 to 55.
        object->transform()->SetPosition(position);
        object->AddComponent<BoxCollider2D>()->size = size;
        object->AddComponent<MouseProbe>()->record = &record;
        return object;
    }

    // Gives the driver a way to run frames. Its Press, MoveTo and Release have run theirs by the
    // time they return, so tests read record straight afterwards.
    test::PointerDriver pointer{[this] { Step(); }};
    std::vector<std::string> record;
};

using Strings = std::vector<std::string>;

TEST_F(InputTest, PressGoesToTheFrontMostLiveCollider) {
    struct Case {
        const char* name;
        float frontZ;
        float backZ;
        bool disableFront;
        bool deactivateFront;
        int frontLayer;
        const char* expected;
    };
    // front is made before back in each row, so scene order favours back. That decides the equal-z
    // row, while in the first two rows the smaller z outweighs it.
    const Case cases[] = {
        {"smaller z is nearer", -1.0f, 0.0f, false, false, 0, "front:down"},
        {"smaller z wins even when made first", 0.0f, 1.0f, false, false, 0, "front:down"},
        {"equal z: the later in scene order wins", 0.0f, 0.0f, false, false, 0, "back:down"},
        {"disabled collider skipped", -1.0f, 0.0f, true, false, 0, "back:down"},
        {"inactive object skipped", -1.0f, 0.0f, false, true, 0, "back:down"},
        {"ignore-raycast layer skipped", -1.0f, 0.0f, false, false, 2, "back:down"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The boxes of the previous row would otherwise still lie under the pointer and could take
        // the press.
        RestartEngine();
        record.clear();
        GameObject* front = Box("front", {50.0f, 50.0f, c.frontZ});
        // front covers x 45 to 55 and back 47 to 57, so the press at 51 lies in both.
        Box("back", {52.0f, 50.0f, c.backZ});
        front->GetComponent<BoxCollider2D>()->SetEnabled(!c.disableFront);
        front->SetLayer(c.frontLayer);
        if (c.deactivateFront) front->SetActive(false);

        pointer.Press({51.0f, 50.0f});

        ASSERT_FALSE(record.empty());
        EXPECT_EQ(record.front(), c.expected);
        pointer.Release();
    }
}

TEST_F(InputTest, DragGoesToThePressedObjectEveryFrameAndUpComesBackToIt) {
    Box("hero", {0.0f, 0.0f, 0.0f});
    Box("enemy", {100.0f, 0.0f, 0.0f});

    pointer.Press({0.0f, 0.0f});
    EXPECT_EQ(record, (Strings{"hero:down", "hero:enter"}));
    record.clear();

    pointer.MoveTo({100.0f, 0.0f});
    // The press holds on to hero, so the drag goes there even with the pointer over enemy, and
    // enemy gets just an enter. The drag comes first, then the exit, then the enter.
    EXPECT_EQ(record, (Strings{"hero:drag", "hero:exit", "enemy:enter"}));
    record.clear();

    Step();
    Step();
    EXPECT_EQ(record, (Strings{"hero:drag", "hero:drag"}));
    record.clear();

    pointer.Release();
    EXPECT_EQ(record, (Strings{"hero:up"}));
    record.clear();

    Step();
    EXPECT_TRUE(record.empty()) << "no drag after the release";
}

TEST_F(InputTest, TapWithinOneFrameSendsDownThenUp) {
    Box("button", {0.0f, 0.0f, 0.0f});
    auto* probe = MakeComponent<UpdateProbe>("reader");
    Step();

    // Queued directly, as the driver would put the down and the up in separate frames.
    Input::PointerDown({1.0f, 1.0f});
    Input::PointerUp({1.0f, 1.0f});
    Step();

    EXPECT_EQ(record, (Strings{"button:down", "button:enter", "button:up"}));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_EQ(probe->downFrames, 1);
    EXPECT_EQ(probe->upFrames, 1);
}

TEST_F(InputTest, PressOnNothingSendsNothingAndLeavesObjectsAlone) {
    Box("hero", {0.0f, 0.0f, 0.0f});
    pointer.Press({500.0f, 500.0f});
    pointer.DragTo({0.0f, 0.0f}, 2);
    pointer.Release();
    // Passing over the hero while holding a press that began elsewhere only enters it.
    EXPECT_EQ(record, (Strings{"hero:enter"}));
}

TEST_F(InputTest, ColliderSwitchedOffUnderThePointerIsLeft) {
    GameObject* hero = Box("hero", {0.0f, 0.0f, 0.0f});
    pointer.Press({0.0f, 0.0f});
    record.clear();

    // The hit test no longer finds hero, so it is left; the press belongs to the object and not to
    // its collider, which is why the drag goes on.
    hero->GetComponent<BoxCollider2D>()->SetEnabled(false);
    Step();
    EXPECT_EQ(record, (Strings{"hero:drag", "hero:exit"})) << "a held press keeps dragging its object";
    record.clear();

    Destroy(hero);
    Step();
    pointer.Release();
    EXPECT_TRUE(record.empty()) << "a destroyed object gets nothing";
}

// Under a still pointer the engine looks for what is under it only while a class that takes the pointer's
// enter or exit is in the scene; the first such object to arrive under it, or leave, still hears of it.
TEST_F(InputTest, AStillPointerTellsTheFirstObjectThatTakesEnterAndExitWhenItComesAndGoes) {
    GameObject* wall = MakeObject("wall");
    wall->AddComponent<BoxCollider2D>()->size = {40.0f, 40.0f};
    pointer.Press({0.0f, 0.0f});
    pointer.Release();
    RunFrames(3);
    EXPECT_FALSE(engine().HasHoverListeners());

    // At z = -1 it lies in front of the wall at z = 0 and becomes the hit without a new pointer
    // event.
    GameObject* ghost = Box("ghost", {0.0f, 0.0f, -1.0f});
    Step();
    EXPECT_EQ(record, (Strings{"ghost:enter"}));
    record.clear();

    ghost->transform()->SetPosition({100.0f, 0.0f, -1.0f});
    Step();
    EXPECT_EQ(record, (Strings{"ghost:exit"}));
    record.clear();

    ghost->SetActive(false);
    EXPECT_FALSE(engine().HasHoverListeners());
    // Moved back while inactive, and two frames pass without a message, so the reactivation alone
    // has to bring the enter.
    ghost->transform()->SetPosition({0.0f, 0.0f, -1.0f});
    RunFrames(2);
    ghost->SetActive(true);
    Step();
    EXPECT_EQ(record, (Strings{"ghost:enter"})) << "back in the scene, under the pointer";
    record.clear();

    Destroy(ghost);
    RunFrames(2);
    EXPECT_FALSE(engine().HasHoverListeners());
    EXPECT_TRUE(record.empty()) << "a destroyed object gets nothing";
}

// The colliders' world shapes are kept from frame to frame; whatever moves one out from under a still
// pointer, after its shape was kept, must be seen in the next frame.
TEST_F(InputTest, AStillPointerSeesEveryChangeThatMovesAColliderAway) {
    struct Scene {
        // top holds middle and middle holds unit, so a change at either ancestor must reach the
        // unit's shape; elsewhere stands apart at x = 100.
        GameObject* top = nullptr;
        GameObject* middle = nullptr;
        GameObject* unit = nullptr;
        GameObject* elsewhere = nullptr;
    };
    struct Case {
        const char* name;
        // The unit's collider, a 10 x 10 square around the unit's origin.
        enum class Kind { Box, Circle, Polygon } kind;
        // Applied after the unit has been hit and its shape kept. It must leave the pointer at (4,
        // 0) on the floor box in place of the unit.
        std::function<void(Scene&)> change;
    };
    using Kind = Case::Kind;
    const Case cases[] = {
        {"the collider's own transform moved", Kind::Box,
         [](Scene& s) {
             s.unit->transform()->SetLocalPosition({30.0f, 0.0f, 0.0f});
         }},
        {"a parent moved", Kind::Box,
         [](Scene& s) {
             s.middle->transform()->SetLocalPosition({30.0f, 0.0f, 0.0f});
         }},
        {"the top's world position set", Kind::Box,
         [](Scene& s) {
             s.top->transform()->SetPosition({30.0f, 0.0f, 0.0f});
         }},
        {"a parent turned about its own pivot", Kind::Box,
         [](Scene& s) {
             // Half a turn about middle at x = -5 swings the unit from x = 0 to -10, where the
             // square covers -15 to -5.
             s.middle->transform()->Rotate({0.0f, 0.0f, 180.0f});
         }},
        {"a parent turned by its rotation", Kind::Circle,
         [](Scene& s) {
             s.middle->transform()->SetLocalEulerAngles({0.0f, 0.0f, 180.0f});
         }},
        {"the top scaled to nothing", Kind::Polygon,
         [](Scene& s) {
             s.top->transform()->SetLocalScale({0.0f, 0.0f, 1.0f});
         }},
        {"moved under another parent", Kind::Box,
         [](Scene& s) { s.unit->transform()->SetParent(s.elsewhere->transform(), false); }},
        {"the middle moved under another parent", Kind::Circle,
         [](Scene& s) { s.middle->transform()->SetParent(s.elsewhere->transform(), false); }},
        {"the offset changed", Kind::Box,
         [](Scene& s) {
             s.unit->GetComponent<BoxCollider2D>()->offset = {30.0f, 0.0f};
         }},
        {"the box shrunk", Kind::Box,
         [](Scene& s) {
             s.unit->GetComponent<BoxCollider2D>()->size = {1.0f, 1.0f};
         }},
        {"the circle shrunk", Kind::Circle,
         [](Scene& s) { s.unit->GetComponent<CircleCollider2D>()->radius = 0.5f; }},
        {"the polygon's points moved, as many as before", Kind::Polygon,
         [](Scene& s) {
             // Still four points, so a check of the point count alone would miss the change; the
             // new square starts at x = 20.
             s.unit->GetComponent<PolygonCollider2D>()->points = {
                 {20.0f, 0.0f}, {30.0f, 0.0f}, {30.0f, 10.0f}, {20.0f, 10.0f}};
         }},
        {"the polygon given too many points", Kind::Polygon,
         [](Scene& s) {
             // Pads the four corners with 36 copies of (1, 1). The original square would still
             // hold the pointer at x = 4, so it is the number of points that takes the collider
             // out.
             s.unit->GetComponent<PolygonCollider2D>()->points.resize(40, {1.0f, 1.0f});
         }},
        {"put behind the collider it covered", Kind::Box,
         [](Scene& s) {
             s.unit->transform()->SetLocalPosition({0.0f, 0.0f, 5.0f});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RestartEngine();
        Scene s;
        s.top = MakeObject("top");
        s.middle = MakeObject("middle", s.top);
        // Turned about the unit's pivot, the off-centre square swings away from the pointer.
        s.middle->transform()->SetLocalPosition({-5.0f, 0.0f, 0.0f});
        s.unit = MakeObject("unit", s.middle);
        s.unit->transform()->SetLocalPosition({5.0f, 0.0f, 0.0f});
        s.elsewhere = MakeObject("elsewhere");
        // SetParent with false keeps the local position, so a unit moved here lands at 100 + 5 =
        // 105, and at 100 - 5 + 5 = 100 when middle is moved instead. Both are far from the
        // pointer.
        s.elsewhere->transform()->SetPosition({100.0f, 0.0f, 0.0f});
        // Each shape reaches 5 units from the unit's origin along x, so the pointer at x = 4
        // starts inside whichever one is used.
        switch (c.kind) {
            case Kind::Box:
                s.unit->AddComponent<BoxCollider2D>()->size = {10.0f, 10.0f};
                break;
            case Kind::Circle:
                s.unit->AddComponent<CircleCollider2D>()->radius = 5.0f;
                break;
            case Kind::Polygon:
                s.unit->AddComponent<PolygonCollider2D>()->points = {
                    {-5.0f, -5.0f}, {5.0f, -5.0f}, {5.0f, 5.0f}, {-5.0f, 5.0f}};
                break;
        }
        s.unit->AddComponent<MouseProbe>()->record = &record;
        // Behind the unit, where the pointer rests: what is under it once the unit has gone.
        GameObject* floor = Box("floor", {4.0f, 0.0f, 1.0f}, {2.0f, 2.0f});

        record.clear();
        pointer.Press({4.0f, 0.0f});
        pointer.Release();
        // Still frames after the release give the engine time to rely on the kept shapes, so a
        // stale one would show up below as a missing exit.
        RunFrames(3);
        ASSERT_EQ(record, (Strings{"unit:down", "unit:enter", "unit:up"}));
        ASSERT_NE(floor, nullptr);
        record.clear();

        c.change(s);
        Step();
        EXPECT_EQ(record, (Strings{"unit:exit", "floor:enter"}));
        record.clear();
        RunFrames(2);
        EXPECT_TRUE(record.empty());
    }
}

TEST_F(InputTest, FrameStateLastsOneFrame) {
    auto* probe = MakeComponent<UpdateProbe>("reader");
    Step();

    Input::PointerDown({30.0f, 40.0f});
    EXPECT_FALSE(Input::GetMouseButton(0)) << "queued until the next frame";
    Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButton(1));
    EXPECT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::mousePosition(), Vector3(30.0f, 40.0f, 0.0f));

    Input::PointerMove({35.0f, 45.0f});
    Step();
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::mousePosition(), Vector3(35.0f, 45.0f, 0.0f));

    Input::PointerUp({36.0f, 46.0f});
    Step();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::touchCount(), 0);
    Step();
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::mousePosition(), Vector3(36.0f, 46.0f, 0.0f))
        << "the pointer stays where it was released";
    EXPECT_EQ(probe->downFrames, 1);
    EXPECT_EQ(probe->upFrames, 1);
}

TEST_F(InputTest, EventsOutOfTurnAreIgnored) {
    // With no press held, an up and a move are dropped, leaving the frame without events.
    Input::PointerUp({1.0f, 1.0f});
    Input::PointerMove({2.0f, 2.0f});
    Step();
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    EXPECT_TRUE(Input::PointerEventsThisFrame().empty());

    Input::PointerDown({3.0f, 3.0f});
    // A second down while the first is held is ignored, so the position stays at 3, not 4.
    Input::PointerDown({4.0f, 4.0f});
    Step();
    ASSERT_EQ(Input::PointerEventsThisFrame().size(), 1u);
    EXPECT_EQ(Input::mousePosition(), Vector3(3.0f, 3.0f, 0.0f));
}

TEST_F(InputTest, KeysGoDownHoldAndComeUpOnePerFrame) {
    auto* probe = MakeComponent<UpdateProbe>("reader");
    Step();

    Input::PressKey("space");
    Step();
    EXPECT_TRUE(Input::GetKeyDown("space"));
    EXPECT_TRUE(Input::GetKey("space"));
    EXPECT_TRUE(Input::GetButton("space"));
    EXPECT_FALSE(Input::GetKey("e"));

    // One PressKey keeps the key held until ReleaseKey; GetKeyDown ends after its frame while
    // GetKey stays true.
    Step();
    EXPECT_FALSE(Input::GetKeyDown("space"));
    EXPECT_TRUE(Input::GetKey("space"));

    Input::ReleaseKey("space");
    Step();
    EXPECT_TRUE(Input::GetKeyUp("space"));
    EXPECT_FALSE(Input::GetKey("space"));
    Step();
    EXPECT_FALSE(Input::GetKeyUp("space"));
    EXPECT_EQ(probe->keyDownFrames, 1);
}

TEST_F(InputTest, AxesHoldTheirValueAndStartAtZero) {
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f);
    Input::SetAxis("Horizontal", -0.5f);
    // Read back without a step: unlike a pointer event, an axis value is not queued.
    EXPECT_EQ(Input::GetAxis("Horizontal"), -0.5f);
    RunFrames(3);
    EXPECT_EQ(Input::GetAxis("Horizontal"), -0.5f);
    Input::SetAxis("Horizontal", 1.0f);
    EXPECT_EQ(Input::GetAxis("Horizontal"), 1.0f);

    RestartEngine();
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f) << "statics reset clears the axes";
}

TEST_F(InputTest, WorldCollidersAreRoutedBeforeCanvasWidgets) {
    // Makes (100, 50) the middle of the screen, the point where hero and the widget both lie.
    Screen::SetSize(200, 100);
    // The widget is made first, so creation order cannot be what puts the collider ahead of it.
    GameObject* canvas = GameObject::Create("Canvas", std::make_unique<RectTransform>());
    canvas->AddComponent<Canvas>();
    GameObject* widget = GameObject::Create("button", std::make_unique<RectTransform>());
    widget->transform()->SetParent(canvas->transform(), false);
    static_cast<RectTransform*>(widget->transform())->SetSizeDelta({50.0f, 50.0f});
    widget->AddComponent<WidgetProbe>()->record = &record;
    Box("hero", {100.0f, 50.0f, 0.0f});
    pointer.Press({100.0f, 50.0f});
    // The collider does not swallow the press; the widget hears of it too, after the hero's down
    // and enter.
    EXPECT_EQ(record, (Strings{"hero:down", "hero:enter", "button:down"}));
}

TEST_F(InputTest, PointerGoesThroughTheMainCamera) {
    GameObject* cameraObject = MakeObject("Main Camera");
    // With a camera tagged as the main one, screen points are mapped through it and no longer
    // equal world units.
    cameraObject->SetTag(std::string(kMainCameraTag));
    cameraObject->transform()->SetPosition({10.0f, 0.0f, -10.0f});
    cameraObject->AddComponent<Camera>()->orthographicSize = 5.0f;
    Box("hero", {12.0f, 1.0f, 0.0f}, {1.0f, 1.0f});
    // Shares hero's x and y and has the smaller z, so it would win by z alone; lying behind the
    // camera at z = -10, it is not hit.
    Box("behind the camera", {12.0f, 1.0f, -20.0f}, {1.0f, 1.0f});

    ASSERT_TRUE(pointer.PressObject(GameObject::Find("hero")));
    EXPECT_EQ(record, (Strings{"hero:down", "hero:enter"}));
}

TEST_F(InputTest, HigherDepthCameraWinsWhereItsLayersAreHit) {
    constexpr int kUiLayer = 5;
    GameObject* world = MakeObject("world camera");
    world->SetTag(std::string(kMainCameraTag));
    world->transform()->SetPosition({0.0f, 0.0f, -10.0f});
    // Clears bit 5 alone, so this camera hits the other layers; the ui camera's mask is the
    // reverse, with just 1 << 5 = 32 set.
    world->AddComponent<Camera>()->cullingMask = ~(1 << kUiLayer);
    GameObject* ui = MakeObject("ui camera");
    // The cameras look at places 1000 units apart, so one screen point stands for x = 0 through
    // one and x = 1000 through the other.
    ui->transform()->SetPosition({1000.0f, 0.0f, -10.0f});
    auto* uiCamera = ui->AddComponent<Camera>();
    uiCamera->depth = 1.0f;
    uiCamera->cullingMask = 1 << kUiLayer;

    Box("hero", {0.0f, 0.0f, 0.0f}, {2.0f, 2.0f});
    GameObject* slot = Box("slot", {1000.0f, 0.0f, 0.0f}, {2.0f, 2.0f});
    slot->SetLayer(kUiLayer);
    // Nearer than slot but left on the default layer, which the ui camera's mask excludes.
    Box("unseen", {1000.0f, 0.0f, -1.0f}, {2.0f, 2.0f});

    const Vector3 centre = uiCamera->WorldToScreenPoint({1000.0f, 0.0f, 0.0f});
    pointer.Press({centre.x, centre.y});
    EXPECT_EQ(record, (Strings{"slot:down", "slot:enter"}));
    pointer.Release();
    record.clear();

    // Where the ui camera hits nothing, the world camera's hit stands.
    uiCamera->cullingMask = 0;
    pointer.Press({centre.x, centre.y});
    // The pointer was still resting over slot, so its exit falls in the same frame as the new
    // press; the down comes before both hover messages.
    EXPECT_EQ(record, (Strings{"hero:down", "slot:exit", "hero:enter"}));
}

}  // namespace
}  // namespace fern::platform
