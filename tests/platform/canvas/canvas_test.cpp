/*
 * Drives the canvas widgets through simulated pointer input and direct calls, and checks layout,
 * hit testing, message order and widget values. The fixture builds a 1136 by 640 canvas and
 * helpers that place rects on it, while probe components write the messages they receive into one
 * shared record. Pointer actions go through a driver that steps engine frames, so many
 * expectations depend on how many frames have passed. Layout tests compare screen rects worked out
 * by hand from anchors, pivot and size.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/application.h"
#include "platform/canvas/button.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/event_system.h"
#include "platform/canvas/image.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/scrollbar.h"
#include "platform/canvas/slider.h"
#include "platform/canvas/text.h"
#include "platform/canvas/toggle.h"
#include "platform/canvas/toggle_group.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/pointer_driver.h"
#include "tests/support/property_round_trip.h"

namespace fern::platform {
namespace {

using Strings = std::vector<std::string>;

// An image that writes down every pointer message it gets as "name:message".
class Probe : public Image,
              public IPointerDownHandler,
              public IPointerUpHandler,
              public IPointerClickHandler,
              public IDragHandler,
              public IPointerEnterHandler,
              public IPointerExitHandler {
public:
    // May stay null, which silences the probe while it still takes hits; a test uses this for a
    // widget in the background.
    Strings* record = nullptr;
    // One entry for each drag step, so its length also counts the held frames.
    std::vector<Vector2> dragDeltas;

    void OnPointerDown(PointerEventData&) override { Note("down"); }
    void OnPointerUp(PointerEventData&) override { Note("up"); }
    void OnPointerClick(PointerEventData&) override { Note("click"); }
    void OnDrag(PointerEventData& eventData) override {
        Note("drag");
        dragDeltas.push_back(eventData.delta);
    }
    void OnPointerEnter(PointerEventData&) override { Note("enter"); }
    void OnPointerExit(PointerEventData&) override { Note("exit"); }

private:
    void Note(const char* message) {
        if (record) record->push_back(gameObject()->name() + ":" + message);
    }
};

// Only hears enter and exit, like a panel behind the widgets.
class HoverProbe : public Behaviour, public IPointerEnterHandler, public IPointerExitHandler {
public:
    // Must be set before the pointer reaches the object, because both handlers use it unchecked.
    Strings* record = nullptr;
    void OnPointerEnter(PointerEventData&) override { record->push_back(gameObject()->name() + ":enter"); }
    void OnPointerExit(PointerEventData&) override { record->push_back(gameObject()->name() + ":exit"); }
};

class Counter : public Behaviour {
public:
    int clicks = 0;
    void Count() { ++clicks; }
    // Makes Count reachable by name, which the persistent listener wired with the string "Count"
    // depends on.
    static void RegisterMethods(MethodTable& table) { table.Method("Count", &Counter::Count); }
};

// The defaults describe a 100 by 100 rect centred in its parent, so a test names only what
// differs. Designated initialisers must follow the order of these fields.
struct Layout {
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 position{};
    Vector2 size{100.0f, 100.0f};
};

class CanvasTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Set before the canvas exists, because a later change of screen size applies only at a
        // pointer phase and many layout tests never run a frame.
        Screen::SetSize(1136, 640);
        canvas = Widget("Canvas", nullptr, {})->gameObject()->AddComponent<Canvas>();
    }

    // A null parent makes a root object, as needed for a canvas. The parent is joined without
    // keeping the world placement, and the layout is applied afterwards, relative to that parent.
    RectTransform* Widget(std::string name, Transform* parent, const Layout& layout) {
        GameObject* object = GameObject::Create(std::move(name), std::make_unique<RectTransform>());
        // The cast holds because the object was created with a RectTransform as its transform.
        auto* rect = static_cast<RectTransform*>(object->transform());
        if (parent) rect->SetParent(parent, false);
        rect->SetAnchorMin(layout.anchorMin);
        rect->SetAnchorMax(layout.anchorMax);
        rect->SetPivot(layout.pivot);
        rect->SetSizeDelta(layout.size);
        rect->SetAnchoredPosition(layout.position);
        return rect;
    }

    // A probe image centred at `position` (canvas units from the canvas centre).
    Probe* ProbeAt(std::string name, Vector2 position, Vector2 size = {100.0f, 100.0f},
                   Transform* parent = nullptr) {
        RectTransform* rect = Widget(std::move(name), parent ? parent : canvas->transform(),
                                     {.position = position, .size = size});
        Probe* probe = rect->gameObject()->AddComponent<Probe>();
        probe->record = &record;
        return probe;
    }

    // Half of the 1136 by 640 screen; it must change together with the size in SetUp.
    static Vector2 Centre() { return {568.0f, 320.0f}; }

    Canvas* canvas = nullptr;
    Strings record;
    // The driver gets Step so that its actions can advance frames; the drag expectations count on
    // one frame for each move.
    test::PointerDriver pointer{[this] { Step(); }};
};

void ExpectRect(const std::optional<Rect>& actual, Rect expected) {
    // Stops before the empty optional is read, but returns only from this helper; the calling test
    // goes on.
    ASSERT_TRUE(actual.has_value());
    EXPECT_NEAR(actual->x, expected.x, 1e-3f);
    EXPECT_NEAR(actual->y, expected.y, 1e-3f);
    EXPECT_NEAR(actual->width, expected.width, 1e-3f);
    EXPECT_NEAR(actual->height, expected.height, 1e-3f);
}

TEST_F(CanvasTest, RectAndScreenRectFollowAnchorsPivotAndSize) {
    struct Case {
        const char* name;
        Layout layout;
        Rect screen;
    };
    // The anchor picks a point in the parent, the position offsets it, and the pivot says which
    // point of the rect lands there. For "centred", 568 + 10 - 50 gives x 528 and 320 + 20 - 25
    // gives y 315. With anchors apart, size is added to the span between them: 1136 - 20 gives a
    // width of 1116. In the quarter case the anchor is (284, 160), and a pivot at the top puts the
    // lower edge at 140.
    const Case cases[] = {
        {"centred", {.position = {10, 20}, .size = {100, 50}}, {528, 315, 100, 50}},
        {"bottom left",
         {.anchorMin = {0, 0}, .anchorMax = {0, 0}, .pivot = {0, 0}, .position = {5, 5}, .size = {10, 10}},
         {5, 5, 10, 10}},
        {"top right",
         {.anchorMin = {1, 1},
          .anchorMax = {1, 1},
          .pivot = {1, 1},
          .position = {-10, -10},
          .size = {100, 40}},
         {1026, 590, 100, 40}},
        {"stretched with margins",
         {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .size = {-20, -20}},
         {10, 10, 1116, 620}},
        {"stretched across, pivot left",
         {.anchorMin = {0, 0.5f}, .anchorMax = {1, 0.5f}, .pivot = {0, 0.5f}, .size = {0, 30}},
         {0, 305, 1136, 30}},
        {"anchored to the lower quarter",
         {.anchorMin = {0.25f, 0.25f}, .anchorMax = {0.25f, 0.25f}, .pivot = {0, 1}, .size = {20, 20}},
         {284, 140, 20, 20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RectTransform* rect = Widget(c.name, canvas->transform(), c.layout);
        ExpectRect(rect->screenRect(), c.screen);
        // The local size equals the screen size only because this canvas has a scale of 1.
        EXPECT_NEAR(rect->rect().width, c.screen.width, 1e-3f);
        EXPECT_NEAR(rect->rect().height, c.screen.height, 1e-3f);
        EXPECT_NEAR(rect->anchoredPosition().x, c.layout.position.x, 1e-3f);
        EXPECT_NEAR(rect->anchoredPosition().y, c.layout.position.y, 1e-3f);
    }
}

TEST_F(CanvasTest, NestedWidgetsLayOutInTheirParentAndFollowItsScale) {
    RectTransform* panel = Widget("Panel", canvas->transform(), {.position = {-100, 0}, .size = {400, 200}});
    RectTransform* corner = Widget(
        "Corner", panel, {.anchorMin = {1, 1}, .anchorMax = {1, 1}, .pivot = {1, 1}, .size = {50, 20}});
    // Panel spans x 268..668 and y 220..420 on screen.
    ExpectRect(corner->screenRect(), {618, 400, 50, 20});

    // The panel shrinks about its centre at (468, 320), so its top right corner moves from (668,
    // 420) to (568, 370). The child, now 25 by 10, begins at (543, 360).
    panel->SetLocalScale({0.5f, 0.5f, 1.0f});
    ExpectRect(corner->screenRect(), {543, 360, 25, 10});
    EXPECT_TRUE(corner->ContainsScreenPoint({550.0f, 365.0f}));
    // This point lay inside the corner widget before the scaling, so a stale rect would still
    // contain it.
    EXPECT_FALSE(corner->ContainsScreenPoint({620.0f, 410.0f}));

    // With no canvas above it, a rect has no place on the screen and returns an empty optional.
    GameObject* loose = MakeObject("NotOnACanvas");
    EXPECT_FALSE(Widget("Orphan", loose->transform(), {})->screenRect().has_value());
}

TEST_F(CanvasTest, ResizingARectKeepsTheAnchoredPositionsBelowIt) {
    RectTransform* panel = Widget("SpeedPanel", canvas->transform(), {.size = {180, 60}});
    RectTransform* icon =
        Widget("Icon", panel,
               {.anchorMin = {1, 0.5f}, .anchorMax = {1, 0.5f}, .position = {-20, 0}, .size = {30, 30}});
    // Goes through the named property rather than the setter, so this path has to keep the layout
    // below intact too.
    ASSERT_TRUE(panel->WriteProperty("sizeDelta", Vector2{71, 60}));
    EXPECT_EQ(panel->rect().width, 71.0f);
    EXPECT_EQ(icon->anchoredPosition(), (Vector2{-20, 0}));
    // The panel's right edge is now at 568 + 35.5. The icon's centre stays 20 to the left of it,
    // and half its width, 15, gives the left side.
    ExpectRect(icon->screenRect(), {568 + 35.5f - 20 - 15, 305, 30, 30});

    // A new screen size applies at the next pointer phase, with the same anchoring.
    RectTransform* badge =
        Widget("Badge", canvas->transform(),
               {.anchorMin = {1, 1}, .anchorMax = {1, 1}, .pivot = {1, 1}, .size = {10, 10}});
    Screen::SetSize(1024, 768);
    Step();
    ExpectRect(badge->screenRect(), {1014, 758, 10, 10});
}

// A canvas switched off while the screen changed takes the new size at the first pointer phase after it
// is back on, though the screen has not changed again since.
TEST_F(CanvasTest, ACanvasSwitchedOffWhileTheScreenChangedCatchesUpWhenBackOn) {
    // Lets the canvas go through a frame at the old size first, so the change below is a real one.
    Step();
    canvas->SetEnabled(false);
    Screen::SetSize(1024, 768);
    // Frames pass while the canvas is off. Noticing the change only in the frame where the screen
    // size differs from the previous one would miss it for good.
    RunFrames(2);
    EXPECT_EQ(canvas->size(), (Vector2{1136, 640}));
    canvas->SetEnabled(true);
    Step();
    EXPECT_EQ(canvas->size(), (Vector2{1024, 768}));
}

TEST_F(CanvasTest, ReparentingWithoutKeepingWorldPlacementKeepsTheAnchoredPosition) {
    RectTransform* corner =
        Widget("Corner", canvas->transform(),
               {.anchorMin = {1, 1}, .anchorMax = {1, 1}, .pivot = {1, 1}, .size = {200, 100}});
    RectTransform* badge =
        Widget("Badge", canvas->transform(),
               {.anchorMin = {0, 0}, .anchorMax = {0, 0}, .position = {10, 10}, .size = {20, 20}});
    // The offset (10, 10) is kept and now counts from the new parent's lower left corner at (936,
    // 540). The badge therefore moves on the screen, from (0, 0) to (936, 540).
    badge->SetParent(corner, false);
    EXPECT_EQ(badge->anchoredPosition(), (Vector2{10, 10}));
    ExpectRect(badge->screenRect(), {1136 - 200 + 10 - 10, 640 - 100 + 10 - 10, 20, 20});
}

TEST_F(CanvasTest, ReferenceResolutionScalesTheCanvas) {
    // Matching 0 goes by width: 1136 / 568 gives a factor of 2, and the canvas then measures 568
    // by 320 of its own units.
    canvas->SetReferenceResolution({568, 320}, 0.0f);
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 2.0f);
    EXPECT_EQ(canvas->size(), (Vector2{568, 320}));
    RectTransform* button = Widget("Button", canvas->transform(), {.position = {10, 0}, .size = {50, 20}});
    // Positions and sizes are in canvas units around the centre (284, 160) and are doubled on the
    // way to the screen.
    ExpectRect(button->screenRect(), {(284 + 10 - 25) * 2.0f, (160 - 10) * 2.0f, 100, 40});

    // Matching 1 goes by height: 640 / 1280 gives 0.5. By width the factor would be 1, so the two
    // cannot be mixed up.
    canvas->SetReferenceResolution({1136, 1280}, 1.0f);
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 0.5f) << "matching height";
}

TEST_F(CanvasTest, ButtonCallsItsClickListenersOnAReleaseOverIt) {
    RectTransform* rect = Widget("Buy", canvas->transform(), {.size = {100, 40}});
    // The image is what the pointer hits; the button on the same object then handles the click.
    rect->gameObject()->AddComponent<Image>();
    auto* button = rect->gameObject()->AddComponent<Button>();
    Strings heard;
    button->onClick.AddListener([&heard] { heard.push_back("first"); });
    // Declared ahead of the lambda, which captures it by reference and reads the id only when the
    // click comes, after AddListener has returned it.
    UiListenerId second = 0;
    second = button->onClick.AddListener([&] {
        heard.push_back("second");
        button->onClick.RemoveListener(second);
    });
    button->onClick.AddListener([&heard] { heard.push_back("third"); });

    pointer.Tap(Centre());
    EXPECT_EQ(heard, (Strings{"first", "second", "third"})) << "removing itself does not skip the next one";
    heard.clear();
    pointer.Tap(Centre());
    EXPECT_EQ(heard, (Strings{"first", "third"}));

    heard.clear();
    // A click needs both press and release over the button, so each half is tried alone.
    pointer.Press(Centre());
    pointer.MoveTo({10.0f, 10.0f});
    pointer.Release();
    EXPECT_TRUE(heard.empty()) << "released elsewhere";

    pointer.Press({10.0f, 10.0f});
    pointer.MoveTo(Centre());
    pointer.Release();
    EXPECT_TRUE(heard.empty()) << "pressed elsewhere";

    button->SetInteractable(false);
    pointer.Tap(Centre());
    EXPECT_TRUE(heard.empty()) << "not interactable";
    // Switched back on so that only the group, placed on the canvas above the button, can be what
    // stops the next tap.
    button->SetInteractable(true);
    canvas->gameObject()->AddComponent<CanvasGroup>()->SetInteractable(false);
    pointer.Tap(Centre());
    EXPECT_TRUE(heard.empty()) << "a canvas group forbids interaction";
}

TEST_F(CanvasTest, ListenersOfADestroyedOwnerAreSkippedAndMembersRemoveByMethod) {
    auto* button = Widget("Ok", canvas->transform(), {})->gameObject()->AddComponent<Button>();
    auto* owner = MakeComponent<Counter>("Owner");
    auto* member = MakeComponent<Counter>("Member");
    int lambdaCalls = 0;
    // The second argument ties the lambda to `owner`: once that is destroyed, the lambda is no
    // longer called although nobody removed it.
    button->onClick.AddListener([&lambdaCalls] { ++lambdaCalls; }, owner);
    button->onClick.AddListener(member, &Counter::Count);
    button->onClick.AddListener(member, &Counter::Count);
    button->onClick.Invoke();
    EXPECT_EQ(lambdaCalls, 1);
    EXPECT_EQ(member->clicks, 2) << "added twice, called twice";

    // One removal by method takes out both entries; with one left, the next Invoke would bring the
    // clicks to 3.
    button->onClick.RemoveListener(member, &Counter::Count);
    Destroy(owner->gameObject());
    button->onClick.Invoke();
    EXPECT_EQ(lambdaCalls, 1);
    EXPECT_EQ(member->clicks, 2);
    // The one still counted is the lambda of the destroyed owner: it is skipped when invoked but
    // not yet taken off the list.
    EXPECT_EQ(button->onClick.listenerCount(), 1);
}

TEST_F(CanvasTest, InstantiatedWidgetKeepsItsWiringRetargetedButNotRuntimeListeners) {
    RectTransform* rect = Widget("Row", canvas->transform(), {});
    auto* counter = rect->gameObject()->AddComponent<Counter>();
    auto* button = rect->gameObject()->AddComponent<Button>();
    // The target sits on the object that gets copied, so the copy has a counter of its own to
    // which the wiring can be redirected.
    button->onClick.AddPersistentListener(counter, "Count");
    int runtimeCalls = 0;
    button->onClick.AddListener([&runtimeCalls] { ++runtimeCalls; });

    GameObject* copy = Instantiate(rect->gameObject(), canvas->transform());
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(dynamic_cast<RectTransform*>(copy->transform()), nullptr) << "the copy keeps a rect transform";
    copy->GetComponent<Button>()->onClick.Invoke();
    // Calling the copy's button must reach the copy's counter alone. A click on the original's
    // counter would mean that the wiring still pointed back at the source.
    EXPECT_EQ(copy->GetComponent<Counter>()->clicks, 1);
    EXPECT_EQ(counter->clicks, 0);
    EXPECT_EQ(runtimeCalls, 0);
}

TEST_F(CanvasTest, PointerDownDragStepsEveryHeldFrameThenUpAndClick) {
    Probe* slot = ProbeAt("Slot", {0, 0});
    pointer.Press(Centre());
    EXPECT_EQ(record, (Strings{"Slot:enter", "Slot:down"})) << "no drag step in the press frame";
    record.clear();
    // Three frames follow the press: one at rest, one with a move of 5 and one at rest again. Each
    // gives a drag step, and its delta covers only that frame.
    Step();
    pointer.MoveTo(Centre() + Vector2{5.0f, 0.0f});
    Step();
    EXPECT_EQ(record, (Strings{"Slot:drag", "Slot:drag", "Slot:drag"}));
    ASSERT_EQ(slot->dragDeltas.size(), 3u);
    EXPECT_EQ(slot->dragDeltas[0], (Vector2{0, 0}));
    EXPECT_EQ(slot->dragDeltas[1], (Vector2{5, 0}));
    EXPECT_EQ(slot->dragDeltas[2], (Vector2{0, 0}));
    record.clear();
    pointer.Release();
    // The release frame adds no drag step. The pointer also leaves the widget once it is lifted,
    // hence the exit at the end.
    EXPECT_EQ(record, (Strings{"Slot:up", "Slot:click", "Slot:exit"}));
    record.clear();
    RunFrames(3);
    EXPECT_TRUE(record.empty()) << "nothing once released";
}

TEST_F(CanvasTest, UpGoesToThePressedWidgetAndEnterExitFollowThePointer) {
    RectTransform* bag = Widget("Bag", canvas->transform(), {.size = {600, 200}});
    // The bag has no graphic of its own, so it hears enter and exit only through the slots inside
    // it.
    bag->gameObject()->AddComponent<HoverProbe>()->record = &record;
    ProbeAt("SlotA", {-100, 0}, {100, 100}, bag);
    ProbeAt("SlotB", {100, 0}, {100, 100}, bag);
    pointer.Press(Centre() + Vector2{-100.0f, 0.0f});
    pointer.MoveTo(Centre() + Vector2{100.0f, 0.0f});
    pointer.Release();
    // Enter runs from the slot outward. Moving to SlotB leaves the bag entered, since it contains
    // both slots. Drag and up stay with the pressed SlotA, and no click follows because the
    // release was over another widget.
    EXPECT_EQ(record, (Strings{"SlotA:enter", "Bag:enter", "SlotA:down", "SlotA:exit", "SlotB:enter",
                               "SlotA:drag", "SlotA:up", "SlotB:exit", "Bag:exit"}));
}

TEST_F(CanvasTest, FrontMostWidgetTakesThePointer) {
    ProbeAt("Back", {0, 0});
    ProbeAt("Front", {20, 0});
    // Back covers -50 to 50 and Front -30 to 70 around the centre, so an offset of 10 lies in
    // both.
    pointer.Tap(Centre() + Vector2{10.0f, 0.0f});
    EXPECT_EQ(record.front(), "Front:enter") << "a later sibling draws over an earlier one";

    record.clear();
    auto* overlay = Widget("Overlay", nullptr, {})->gameObject()->AddComponent<Canvas>();
    ProbeAt("OnOverlay", {0, 0}, {100, 100}, overlay->transform());
    canvas->SetSortingOrder(5);
    pointer.Tap(Centre() + Vector2{10.0f, 0.0f});
    // The overlay was created later and would win at equal order, so this shows that sorting order
    // is compared before creation order.
    EXPECT_EQ(record.front(), "Front:enter") << "the higher sorting order is in front";
    canvas->SetSortingOrder(0);
    record.clear();
    pointer.Tap(Centre() + Vector2{10.0f, 0.0f});
    EXPECT_EQ(record.front(), "OnOverlay:enter") << "equal order: the later canvas is in front";
}

TEST_F(CanvasTest, ExcludedAndDisabledWidgetsTakeNoInput) {
    Probe* back = ProbeAt("Back", {0, 0});
    // Silenced because only the raycast result matters in this test.
    back->record = nullptr;
    struct Case {
        const char* name;
        // A plain function pointer is enough, as the lambdas below capture nothing.
        void (*exclude)(Probe& front);
        const char* receiver;
    };
    // Input follows the raycast flag, the enabled and active states and enabled groups, never
    // visibility: a clear colour or a group alpha of 0 still takes the pointer.
    const Case cases[] = {
        {"not a raycast target", [](Probe& p) { p.SetRaycastTarget(false); }, "Back"},
        {"graphic disabled", [](Probe& p) { p.SetEnabled(false); }, "Back"},
        {"object inactive", [](Probe& p) { p.gameObject()->SetActive(false); }, "Back"},
        {"group blocks raycasts",
         [](Probe& p) { p.gameObject()->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false); }, "Back"},
        {"disabled group blocks nothing",
         [](Probe& p) {
             auto* group = p.gameObject()->AddComponent<CanvasGroup>();
             group->SetBlocksRaycasts(false);
             group->SetEnabled(false);
         },
         "Front"},
        {"transparent still takes it", [](Probe& p) { p.SetColor(Color::clear()); }, "Front"},
        {"faded group still takes it",
         [](Probe& p) { p.gameObject()->AddComponent<CanvasGroup>()->SetAlpha(0.0f); }, "Front"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Probe* front = ProbeAt("Front", {0, 0});
        c.exclude(*front);
        std::vector<RaycastResult> hits = EventSystem::RaycastAll(Centre());
        ASSERT_FALSE(hits.empty());
        EXPECT_EQ(hits.front().gameObject->name(), c.receiver);
        Destroy(front->gameObject());
        // The frame lets the destruction finish, so the next case does not find the old Front at
        // the same spot.
        Step();
    }
}

TEST_F(CanvasTest, AGroupThatIgnoresItsParentsTakesThePointerAgain) {
    RectTransform* popup = Widget("Popup", canvas->transform(), {.size = {400, 400}});
    // Applies to everything below the popup. Freed escapes through a group of its own that ignores
    // the ones above it.
    popup->gameObject()->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
    ProbeAt("Blocked", {-100, 0}, {100, 100}, popup);
    Probe* freed = ProbeAt("Freed", {100, 0}, {100, 100}, popup);
    freed->gameObject()->AddComponent<CanvasGroup>()->SetIgnoreParentGroups(true);
    EXPECT_TRUE(EventSystem::RaycastAll(Centre() + Vector2{-100.0f, 0.0f}).empty());
    // Exactly one hit: the popup has no graphic, so only Freed itself can be found here.
    ASSERT_EQ(EventSystem::RaycastAll(Centre() + Vector2{100.0f, 0.0f}).size(), 1u);
}

TEST_F(CanvasTest, ADisabledHandlerPassesThePressToItsParent) {
    Probe* row = ProbeAt("Row", {0, 0}, {300, 100});
    // A child of the row, so a message the cell does not handle has somewhere to go.
    Probe* cell = ProbeAt("Cell", {0, 0}, {100, 100}, row->transform());
    auto* button = cell->gameObject()->AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&clicks] { ++clicks; });
    button->SetEnabled(false);
    // The cell's own probe is enabled: only the disabled button is skipped.
    pointer.Tap(Centre());
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(record, (Strings{"Cell:enter", "Row:enter", "Cell:down", "Cell:up", "Cell:click", "Cell:exit",
                               "Row:exit"}));

    record.clear();
    // The disabled probe neither takes hits nor handles messages. The plain image added next keeps
    // the cell hittable, so the search for a handler starts at the cell and climbs to the row.
    cell->SetEnabled(false);
    cell->gameObject()->AddComponent<Image>();
    pointer.Tap(Centre());
    EXPECT_EQ(record, (Strings{"Row:enter", "Row:down", "Row:up", "Row:click", "Row:exit"}))
        << "hit through the cell's plain image, handled by the row";
}

TEST_F(CanvasTest, SliderFollowsThePointerAndReportsChanges) {
    RectTransform* rect = Widget("MusicVolume", canvas->transform(), {.size = {200, 20}});
    rect->gameObject()->AddComponent<Image>();
    auto* slider = rect->gameObject()->AddComponent<Slider>();
    std::vector<float> reported;
    slider->onValueChanged.AddListener([&reported](float value) { reported.push_back(value); });

    // The slider covers x 468 to 668, so the point at 618 is (618 - 468) / 200, or 0.75, of the
    // way along.
    pointer.Press(Centre() + Vector2{50.0f, 0.0f});
    EXPECT_FLOAT_EQ(slider->value(), 0.75f) << "pressing sets the value under the pointer";
    pointer.MoveTo(Centre() + Vector2{-50.0f, 0.0f});
    EXPECT_FLOAT_EQ(slider->value(), 0.25f) << "the drag step follows";
    pointer.MoveTo(Centre() + Vector2{-500.0f, 0.0f});
    EXPECT_FLOAT_EQ(slider->value(), 0.0f) << "held at the end";
    // One more held frame at the same end value, which must not add a report.
    Step();
    pointer.Release();
    EXPECT_EQ(reported, (std::vector<float>{0.75f, 0.25f, 0.0f})) << "the same value again reports nothing";

    reported.clear();
    slider->SetMinValue(0.0f);
    slider->SetMaxValue(10.0f);
    slider->SetWholeNumbers(true);
    struct Case {
        float set;
        float value;
    };
    // Whole numbers round to the nearest, with ties going to the even one: 3.5 and 4.5 both give
    // 4. Values outside 0 to 10 are held at the ends.
    const Case cases[] = {{3.4f, 3.0f}, {3.5f, 4.0f}, {4.5f, 4.0f}, {12.0f, 10.0f}, {-1.0f, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set);
        slider->SetValue(c.set);
        EXPECT_EQ(slider->value(), c.value);
    }
    // Five sets but four reports, since 4.5 lands on the 4 that was already there.
    EXPECT_EQ(reported, (std::vector<float>{3.0f, 4.0f, 10.0f, 0.0f}));
    slider->SetValueWithoutNotify(7.0f);
    EXPECT_EQ(slider->value(), 7.0f);
    EXPECT_EQ(reported.size(), 4u);
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.7f);

    // NaN compares unequal even to itself, so a plain check for change would store and report it.
    // The old value stays, and the log tells why.
    slider->SetValue(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(slider->value(), 7.0f) << "a value that is not a number is ignored";
    EXPECT_EQ(reported.size(), 4u);
    EXPECT_TRUE(log().Contains("not a number"));
}

TEST_F(CanvasTest, ScrollbarPutsItsHandleUnderThePointer) {
    RectTransform* rect = Widget("Scroll", canvas->transform(), {.size = {20, 200}});
    rect->gameObject()->AddComponent<Image>();
    auto* bar = rect->gameObject()->AddComponent<Scrollbar>();
    bar->SetDirection(Scrollbar::Direction::BottomToTop);
    bar->SetSize(0.2f);
    pointer.Press(Centre() + Vector2{0.0f, 50.0f});
    // The handle takes 0.2 of 200, or 40, which leaves 160 to travel. The pointer is 150 above the
    // bottom and the handle is centred on it, so the value is (150 - 20) / 160.
    EXPECT_FLOAT_EQ(bar->value(), 0.8125f);
    pointer.Release();
    // Five steps allow 0, 0.25, 0.5, 0.75 and 1, and 0.8125 is nearest to 0.75. The value read
    // back changes without another drag.
    bar->SetNumberOfSteps(5);
    EXPECT_FLOAT_EQ(bar->value(), 0.75f) << "snapped to a step";
}

TEST_F(CanvasTest, ToggleFlipsOnClickAndAGroupKeepsOneOn) {
    auto* group =
        Widget("Tabs", canvas->transform(), {.size = {400, 100}})->gameObject()->AddComponent<ToggleGroup>();
    std::vector<Toggle*> tabs;
    Strings heard;
    for (int i = 0; i < 3; ++i) {
        RectTransform* rect = Widget("Tab" + std::to_string(i), group->transform(),
                                     {.position = {-120.0f + 120.0f * static_cast<float>(i), 0}});
        rect->gameObject()->AddComponent<Image>();
        auto* toggle = rect->gameObject()->AddComponent<Toggle>();
        // The state is set before the group and the listener are attached, so building the tabs
        // leaves `heard` empty.
        toggle->SetIsOn(i == 0);
        toggle->SetGroup(group);
        toggle->onValueChanged.AddListener(
            [&heard, i](bool on) { heard.push_back(std::to_string(i) + (on ? " on" : " off")); });
        tabs.push_back(toggle);
    }

    pointer.Tap(Centre() + Vector2{120.0f, 0.0f});
    // The tab that gives way reports first, so a listener to the new tab runs when the old one is
    // already off.
    EXPECT_EQ(heard, (Strings{"0 off", "2 on"}));
    EXPECT_TRUE(tabs[2]->isOn());
    EXPECT_FALSE(tabs[0]->isOn());

    heard.clear();
    pointer.Tap(Centre() + Vector2{120.0f, 0.0f});
    EXPECT_TRUE(tabs[2]->isOn()) << "the group keeps its last toggle on";
    // The state does not change, yet the click is still reported, with the value the group kept.
    EXPECT_EQ(heard, (Strings{"2 on"}));

    heard.clear();
    group->SetAllowSwitchOff(true);
    pointer.Tap(Centre() + Vector2{120.0f, 0.0f});
    EXPECT_EQ(heard, (Strings{"2 off"}));
    EXPECT_FALSE(group->AnyTogglesOn());

    heard.clear();
    // Changes the state silently, but the group must still count the toggle as on.
    tabs[1]->SetIsOnWithoutNotify(true);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(group->ActiveToggles(), (std::vector<Toggle*>{tabs[1]}));
}

TEST_F(CanvasTest, CanvasWidgetsReadBackTweenedProperties) {
    RectTransform* rect = Widget("Bar", canvas->transform(), {});
    auto* image = rect->gameObject()->AddComponent<Image>();
    auto* text = Widget("Label", canvas->transform(), {})->gameObject()->AddComponent<Text>();
    auto* group = rect->gameObject()->AddComponent<CanvasGroup>();
    auto* slider = rect->gameObject()->AddComponent<Slider>();
    // Each row gives a component, a property name and a value to write and read back by that name.
    // Colour and alpha both appear for the same graphic, so they must be reachable separately.
    test::ExpectPropertiesRoundTrip({
        {image, "color", Color{0.5f, 0.5f, 0.5f, 1.0f}},
        {image, "alpha", 0.25f},
        {image, "fillAmount", 0.375f},
        {text, "color", Color{1.0f, 0.0f, 0.0f, 0.5f}},
        {text, "alpha", 0.0f},
        {group, "alpha", 0.75f},
        {rect, "sizeDelta", Vector2{71.0f, 60.0f}},
        {rect, "anchoredPosition", Vector2{-4.0f, 8.0f}},
        {rect, "localScale", Vector3{1.1f, 1.1f, 1.0f}},
        {slider, "value", 0.5f},
    });
    // Out of range amounts are held to 0 and 1 rather than refused.
    image->SetFillAmount(-0.2f);
    EXPECT_EQ(image->fillAmount(), 0.0f) << "an empty image, as the engine shows it";
    image->SetFillAmount(1.7f);
    EXPECT_EQ(image->fillAmount(), 1.0f);
}

TEST_F(CanvasTest, ImageShowsTheSpriteItWasGiven) {
    auto* image = Widget("Slot", canvas->transform(), {})->gameObject()->AddComponent<Image>();
    EXPECT_EQ(image->spriteName(), "");
    // The sprite is built with braces first because make_shared cannot forward a nested braced
    // list.
    image->SetSprite(std::make_shared<Sprite>(Sprite{"Sword", {1.0f, 1.0f}}));
    EXPECT_EQ(image->spriteName(), "Sword");
}

TEST_F(CanvasTest, AGraphicWithoutARectTransformIsLoggedAndNeverHit) {
    // Sits below the canvas but has an ordinary transform, so it has no rect to test a point
    // against. The mistake is logged and the raycast finds nothing.
    GameObject* plain = MakeObject("Plain", canvas->gameObject());
    plain->AddComponent<Image>();
    EXPECT_TRUE(log().Contains("RectTransform"));
    EXPECT_TRUE(EventSystem::RaycastAll(Centre()).empty());
}

}  // namespace
}  // namespace fern::platform
