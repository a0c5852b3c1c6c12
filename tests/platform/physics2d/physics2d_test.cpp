/*
 * Tests 2D colliders, point and ray queries, trigger messages and rigid body moves against a
 * running engine. The fixture's helper puts a probe beside the collider it makes, and those probes
 * share one list, so a test can compare the exact order of messages across objects. A trigger test
 * places colliders, runs PhysicsStep and reads the list, clearing it between phases so an
 * expectation covers just the steps since. Queries see a collider as soon as it is placed, while
 * MovePosition waits for the next physics step.
 */
#include "platform/physics2d/physics_2d.h"

#include <gtest/gtest.h>

#include <cmath>

#include <string>
#include <vector>

#include "platform/physics2d/box_collider_2d.h"
#include "platform/physics2d/circle_collider_2d.h"
#include "platform/physics2d/polygon_collider_2d.h"
#include "platform/physics2d/rigidbody_2d.h"
#include "platform/time/time.h"
#include "tests/support/engine_fixture.h"

namespace fern::platform {
namespace {

// Records every trigger message its object receives as "name:message:other".
class TriggerProbe : public Behaviour {
public:
    // Not owned. It is null until Collider sets it after AddComponent, and Note drops whatever
    // arrives before then.
    std::vector<std::string>* record = nullptr;

    void OnTriggerEnter2D(Collider2D* other) override { Note("enter", other); }
    void OnTriggerStay2D(Collider2D* other) override { Note("stay", other); }
    void OnTriggerExit2D(Collider2D* other) override { Note("exit", other); }

private:
    // The receiver's name comes first, so one contact between two probed objects leaves two
    // entries, one from either side.
    void Note(const char* message, Collider2D* other) {
        if (record)
            record->push_back(gameObject()->name() + ":" + message + ":" + (other ? other->name() : "none"));
    }
};

using Strings = std::vector<std::string>;

// The record belongs to the fixture and not to the engine, so it survives RestartEngine. Tests
// that restart midway must clear it and set the fixed step again, since SetUp runs once a test.
class Physics2DTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // One physics step per frame.
        TimeControl::SetFixedDeltaTime(kStep);
    }

    void PhysicsStep() { Step(kStep); }

    // Scene order follows the order of these calls, and both depth ties and message order depend
    // on it. Reordering calls in a test can therefore change its expected results.
    template <class T>
    T* Collider(std::string name, Vector3 position) {
        GameObject* object = MakeObject(std::move(name));
        object->transform()->SetPosition(position);
        object->AddComponent<TriggerProbe>()->record = &record;
        return object->AddComponent<T>();
    }

    // A power of two, so sums of steps and half steps are exact in floating point: two frames of
    // 0.125 reach 0.25 with no rounding error.
    static constexpr float kStep = 0.25f;
    std::vector<std::string> record;
};

// Fields and transforms change after the collider exists, and the queries must see the new values
// with no step in between.
TEST_F(Physics2DTest, ShapesFollowTheirTransform) {
    struct Case {
        const char* name;
        Vector2 point;
        bool inside;
    };
    auto* box = Collider<BoxCollider2D>("box", {10.0f, 0.0f, 0.0f});
    box->size = {4.0f, 2.0f};
    // The offset is scaled and turned with the shape: (1, 0) becomes (2, 0) under the x scale of
    // 2, then (0, 2) after the quarter turn. Added to (10, 0), that gives the centre.
    box->offset = {1.0f, 0.0f};
    box->transform()->SetLocalScale({2.0f, 1.0f, 1.0f});
    box->transform()->SetEulerAngles({0.0f, 0.0f, 90.0f});
    // Scaled and turned a quarter: 8 wide along y, 2 along x, centred at (10, 2).
    const Case boxCases[] = {
        {"centre", {10.0f, 2.0f}, true},      {"far along y", {10.0f, 5.9f}, true},
        {"near x edge", {10.9f, 2.0f}, true}, {"beyond x", {11.1f, 2.0f}, false},
        {"beyond y", {10.0f, 6.1f}, false},
    };
    // The box spans 9 to 11 in x and -2 to 6 in y, so the points near an edge lie 0.1 to one side
    // of it, clear of rounding.
    for (const Case& c : boxCases) {
        SCOPED_TRACE(std::string("box ") + c.name);
        EXPECT_EQ(box->OverlapPoint(c.point), c.inside);
    }

    auto* circle = Collider<CircleCollider2D>("circle", {0.0f, 0.0f, 0.0f});
    circle->radius = 1.0f;
    // An uneven scale does not make an ellipse. The larger factor applies to the whole circle: 1 *
    // 3 = 3.
    circle->transform()->SetLocalScale({0.5f, 3.0f, 1.0f});
    // (2.2, 2.2) is about 3.11 from the centre: outside the circle but inside its bounding square,
    // so a plain box test would fail here.
    const Case circleCases[] = {
        {"larger scale sets the radius", {2.9f, 0.0f}, true},
        {"outside", {2.2f, 2.2f}, false},
    };
    for (const Case& c : circleCases) {
        SCOPED_TRACE(std::string("circle ") + c.name);
        EXPECT_EQ(circle->OverlapPoint(c.point), c.inside);
    }

    // The points are local to the object, so its y of 20 shifts them: the inner corner (1, 1)
    // stands at (1, 21) in the world.
    auto* polygon = Collider<PolygonCollider2D>("polygon", {0.0f, 20.0f, 0.0f});
    // An L: the square from (0, 0) to (2, 2) without its top-right quarter.
    polygon->points = {{0.0f, 0.0f}, {2.0f, 0.0f}, {2.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 2.0f}, {0.0f, 2.0f}};
    const Case polygonCases[] = {
        {"foot", {1.5f, 20.5f}, true},
        {"leg", {0.5f, 21.5f}, true},
        {"notch", {1.5f, 21.5f}, false},
        {"inner corner: edges count", {1.0f, 21.0f}, true},
    };
    for (const Case& c : polygonCases) {
        SCOPED_TRACE(std::string("polygon ") + c.name);
        EXPECT_EQ(polygon->OverlapPoint(c.point), c.inside);
    }
    // The point asked for lies on the segment that remains. Edges count for a full polygon, so the
    // refusal here comes from the number of points.
    polygon->points.resize(2);
    EXPECT_FALSE(polygon->OverlapPoint({0.5f, 20.0f})) << "two points cover nothing";

    // Outlines are held inline, so a polygon has at most that many points; one with more is refused, with one
    // line.
    polygon->points.clear();
    // The inclusive bound makes kCapacity + 1 points, one too many, evenly spread on a unit circle
    // round (0, 20).
    for (std::size_t i = 0; i <= Outline2D::kCapacity; ++i) {
        const float angle = 6.2831853f * static_cast<float>(i) / static_cast<float>(Outline2D::kCapacity + 1);
        polygon->points.push_back({std::cos(angle), std::sin(angle)});
    }
    // Asked twice so the log count means something: both queries refuse the polygon, yet the log
    // must hold one line, not one a query.
    EXPECT_FALSE(polygon->OverlapPoint({0.0f, 20.0f}));
    EXPECT_FALSE(polygon->OverlapPoint({0.0f, 20.0f}));
    EXPECT_EQ(log().Count("more than 32 points"), 1);
    // Without its last point the outline closes over a slightly longer chord, and the centre is
    // still well inside.
    polygon->points.pop_back();
    EXPECT_TRUE(polygon->OverlapPoint({0.0f, 20.0f})) << "at the most it takes part";
}

// The scale applies to offset and size alike: the centre is (4 + 0.5 * 2, 2 + 0.5 * 2) = (5, 3)
// and the size (2 * 2, 1 * 2) = (4, 2). Depth comes from the transform alone, with no thickness.
TEST_F(Physics2DTest, BoundsAreTheWorldBoxAtTheTransformDepth) {
    auto* box = Collider<BoxCollider2D>("box", {4.0f, 2.0f, -3.0f});
    box->size = {2.0f, 1.0f};
    box->offset = {0.5f, 0.5f};
    box->transform()->SetLocalScale({2.0f, 2.0f, 1.0f});

    const Bounds bounds = box->bounds();
    EXPECT_EQ(bounds.center, Vector3(5.0f, 3.0f, -3.0f));
    EXPECT_EQ(bounds.size(), Vector3(4.0f, 2.0f, 0.0f));
    EXPECT_EQ(bounds.min(), Vector3(3.0f, 2.0f, -3.0f));
    EXPECT_EQ(bounds.max(), Vector3(7.0f, 4.0f, -3.0f));
    // The faces belong to the bounds, so the far corner counts as contained.
    EXPECT_TRUE(bounds.Contains({7.0f, 4.0f, -3.0f}));
    EXPECT_FALSE(bounds.Contains({5.0f, 3.0f, 0.0f})) << "flat in z";

    // The radius keeps its default. Extents are half sizes, so they equal the radius and not the
    // diameter.
    auto* circle = Collider<CircleCollider2D>("circle", {1.0f, 1.0f, 2.0f});
    EXPECT_EQ(circle->bounds().extents, Vector3(0.5f, 0.5f, 0.0f));
}

// A ray without direction acts as a point query, ranked by depth instead of distance: the lowest z
// is in front. The two colliders at z = -9 that cover the point must be passed over, one for being
// disabled and one for its layer.
TEST_F(Physics2DTest, ZeroRaycastOnOverlapsReturnsTheFrontMostLiveCollider) {
    Collider<BoxCollider2D>("far", {0.0f, 0.0f, 5.0f});
    Collider<BoxCollider2D>("near", {0.0f, 0.0f, -1.0f});
    // Shifted by 0.2 it still covers (0.1, 0.1), and it shares the depth of "near", which forces a
    // tie.
    Collider<BoxCollider2D>("near twin", {0.2f, 0.0f, -1.0f});
    Collider<BoxCollider2D>("disabled", {0.0f, 0.0f, -9.0f})->SetEnabled(false);
    Collider<BoxCollider2D>("ignored", {0.0f, 0.0f, -9.0f})
        ->gameObject()
        ->SetLayer(Physics2D::IgnoreRaycastLayer);
    Collider<CircleCollider2D>("elsewhere", {9.0f, 0.0f, -9.0f});

    const RaycastHit2D hit = Physics2D::Raycast({0.1f, 0.1f}, {0.0f, 0.0f});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->name(), "near twin") << "equal depth: the later in scene order";
    EXPECT_EQ(hit.point, Vector2(0.1f, 0.1f));
    EXPECT_EQ(hit.distance, 0.0f);
    EXPECT_EQ(hit.transform(), hit.collider->transform());
    EXPECT_EQ(Physics2D::OverlapPoint({0.1f, 0.1f}), hit.collider);

    // The full list runs front to back and breaks ties the same way as the single query, so its
    // first entry is what OverlapPoint returns.
    Strings names;
    for (Collider2D* collider : Physics2D::OverlapPointAll({0.1f, 0.1f}))
        names.push_back(collider->name());
    EXPECT_EQ(names, (Strings{"near twin", "near", "far"}));

    // The default mask leaves out the IgnoreRaycast layer. With all layers allowed, the collider
    // at z = -9 stands in front of the twin.
    EXPECT_EQ(Physics2D::OverlapPoint({0.1f, 0.1f}, Physics2D::AllLayers)->name(), "ignored");
    EXPECT_FALSE(Physics2D::Raycast({50.0f, 50.0f}, {0.0f, 0.0f}));
    EXPECT_EQ(Physics2D::OverlapPoint({50.0f, 50.0f}), nullptr);
}

// A copy starts from the original's local placement, not from where the original's shape was last found.
TEST_F(Physics2DTest, ACopyOfAPlacedChildIsFoundWhereTheCopyStands) {
    GameObject* parent = MakeObject("parent");
    parent->transform()->SetPosition({100.0f, 0.0f, 0.0f});
    GameObject* child = MakeObject("child", parent);
    auto* original = child->AddComponent<BoxCollider2D>();
    // This query must come before Instantiate: it has the original's shape worked out at x = 100,
    // which is the state the copy must not carry over.
    ASSERT_EQ(Physics2D::OverlapPoint({100.1f, 0.1f}), original);

    GameObject* copy = Instantiate(child);
    Step();
    // The copy has no parent, so the child's local position puts it at the world origin, 100 away
    // from the original.
    const Collider2D* found = Physics2D::OverlapPoint({0.1f, 0.1f});
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->gameObject(), copy);
    EXPECT_EQ(Physics2D::OverlapPoint({100.1f, 0.1f}), original);
}

// Several rays at once (the pointer casts one a camera) find what each would find alone: its own mask, length
// and direction, the colliders' shapes worked out once.
TEST_F(Physics2DTest, RaysCastTogetherHitWhatEachWouldHitAlone) {
    Collider<BoxCollider2D>("far", {0.0f, 0.0f, 5.0f});
    Collider<BoxCollider2D>("near", {0.0f, 0.0f, -1.0f});
    Collider<BoxCollider2D>("near twin", {0.2f, 0.0f, -1.0f});
    Collider<BoxCollider2D>("ignored", {0.0f, 0.0f, -9.0f})
        ->gameObject()
        ->SetLayer(Physics2D::IgnoreRaycastLayer);
    Collider<CircleCollider2D>("elsewhere", {9.0f, 0.0f, -3.0f});
    const Vector3 into{0.0f, 0.0f, 1.0f};
    // From z = -10 along +z, "ignored" is 1 away and "near twin" 9. A length of 5 ends at z = -5,
    // short of the twin, and the ray along x stays in the plane z = -10, where nothing lies.
    const std::vector<Physics2D::Ray> rays{
        {{0.1f, 0.1f, -10.0f}, into},
        {{0.1f, 0.1f, -10.0f}, into, 100.0f, Physics2D::AllLayers},
        {{0.1f, 0.1f, -10.0f}, into, 5.0f},
        {{0.1f, 0.1f, -10.0f}, {1.0f, 0.0f, 0.0f}},
        {{9.0f, 0.0f, -10.0f}, into},
        {{0.1f, 0.1f, -10.0f}, into, 100.0f, 1 << Physics2D::IgnoreRaycastLayer},
        {{50.0f, 50.0f, -10.0f}, into},
    };
    std::vector<RaycastHit2D> together;
    Physics2D::GetRayIntersections(rays, together);
    // Results keep the order of the rays, and a miss still takes a slot with a null collider, so
    // index i belongs to rays[i].
    ASSERT_EQ(together.size(), rays.size());
    const char* const expected[] = {"near twin", "ignored", "", "", "elsewhere", "ignored", ""};
    for (std::size_t i = 0; i < rays.size(); ++i) {
        SCOPED_TRACE(i);
        const Physics2D::Ray& ray = rays[i];
        const RaycastHit2D alone =
            Physics2D::GetRayIntersection(ray.origin, ray.direction, ray.distance, ray.layerMask);
        EXPECT_EQ(together[i].collider, alone.collider);
        EXPECT_EQ(together[i].distance, alone.distance);
        // The fixed names catch a mistake shared by the joint and the single cast, which comparing
        // the two would not show.
        EXPECT_EQ(together[i].collider ? together[i].collider->name() : "", expected[i]);
    }
}

TEST_F(Physics2DTest, RaycastAlongADirectionHitsTheNearestEntry) {
    Collider<BoxCollider2D>("far box", {10.0f, 0.0f, -5.0f});
    Collider<CircleCollider2D>("near circle", {4.0f, 0.0f, 0.0f});

    // The direction's length does not scale the distance: the circle's edge is at 4 - 0.5 = 3.5
    // even with (2, 0). Along a direction the nearest entry wins and depth plays no part, so the
    // box at z = -5 loses.
    const RaycastHit2D hit = Physics2D::Raycast({0.0f, 0.0f}, {2.0f, 0.0f});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->name(), "near circle");
    EXPECT_FLOAT_EQ(hit.distance, 3.5f);
    EXPECT_FLOAT_EQ(hit.point.x, 3.5f);

    EXPECT_FALSE(Physics2D::Raycast({0.0f, 0.0f}, {1.0f, 0.0f}, 3.0f)) << "out of reach";
    EXPECT_EQ(Physics2D::Raycast({10.0f, 0.2f}, {-1.0f, 0.0f}).distance, 0.0f) << "starting inside";
    EXPECT_EQ(Physics2D::Raycast({0.0f, 0.0f}, {-1.0f, 0.0f}).collider, nullptr) << "behind the origin";
}

TEST_F(Physics2DTest, TriggersEnterOnceStayEachStepAndExitWhenApart) {
    auto* mover = Collider<CircleCollider2D>("mover", {0.0f, 0.0f, 0.0f});
    auto* body = mover->gameObject()->AddComponent<Rigidbody2D>();
    body->isKinematic = true;
    // Contacts ignore depth: the slot is at z = 3 and the mover at 0, and they still touch.
    Collider<BoxCollider2D>("slot", {5.0f, 0.0f, 3.0f})->isTrigger = true;

    PhysicsStep();
    EXPECT_TRUE(record.empty());

    body->MovePosition({5.0f, 0.0f});
    PhysicsStep();
    EXPECT_EQ(record, (Strings{"mover:enter:slot", "slot:enter:mover"})) << "moves apply before the contacts";
    record.clear();

    // Two steps give two rounds of stays. The enter is not repeated, and no stay came along with
    // it in the step before.
    PhysicsStep();
    PhysicsStep();
    EXPECT_EQ(record, (Strings{"mover:stay:slot", "slot:stay:mover", "mover:stay:slot", "slot:stay:mover"}));
    record.clear();

    body->MovePosition({-5.0f, 0.0f});
    PhysicsStep();
    EXPECT_EQ(record, (Strings{"mover:exit:slot", "slot:exit:mover"}));
    record.clear();
    PhysicsStep();
    EXPECT_TRUE(record.empty());
}

TEST_F(Physics2DTest, ExitsComeBeforeEntersSoMovingBetweenSlotsEndsInTheNewOne) {
    auto* mover = Collider<BoxCollider2D>("mover", {0.0f, 0.0f, 0.0f});
    auto* body = mover->gameObject()->AddComponent<Rigidbody2D>();
    Collider<BoxCollider2D>("slot a", {0.0f, 0.0f, 0.0f})->isTrigger = true;
    Collider<BoxCollider2D>("slot b", {10.0f, 0.0f, 0.0f})->isTrigger = true;
    // This step puts the mover in slot a. Its enter is dropped so that the list holds just the
    // crossing.
    PhysicsStep();
    record.clear();

    // One step ends one contact and begins another. A handler that remembers its current slot and
    // forgets it on exit would end with none if the enter came first.
    body->MovePosition({10.0f, 0.0f});
    PhysicsStep();
    EXPECT_EQ(record, (Strings{"mover:exit:slot a", "slot a:exit:mover", "mover:enter:slot b",
                               "slot b:enter:mover"}));
}

// Pairs are met in scene order, the earlier collider first, whichever side of a pair is the trigger; the
// triggers here come between plain colliders with bodies, and two triggers without one never touch.
TEST_F(Physics2DTest, ContactsBeginInTheSceneOrderOfTheirPairs) {
    // Five colliders on one spot make ten pairs. Six join a trigger and a body and send two
    // messages each; a-b, a-c and b-c have no trigger, and t1-t2 has no body.
    for (const char* name : {"a", "t1", "b", "t2", "c"}) {
        auto* collider = Collider<BoxCollider2D>(name, {0.0f, 0.0f, 0.0f});
        collider->isTrigger = name[0] == 't';
        if (!collider->isTrigger) collider->gameObject()->AddComponent<Rigidbody2D>()->isKinematic = true;
    }
    PhysicsStep();
    // Pairs are sorted by their earlier member, then by the later one, so both pairs of "a" come
    // before t1 with b.
    EXPECT_EQ(record,
              (Strings{"a:enter:t1", "t1:enter:a", "a:enter:t2", "t2:enter:a", "t1:enter:b", "b:enter:t1",
                       "t1:enter:c", "c:enter:t1", "b:enter:t2", "t2:enter:b", "t2:enter:c", "c:enter:t2"}));
}

TEST_F(Physics2DTest, ContactEndsAtOnceWhenASideIsSwitchedOffOrDestroyed) {
    struct Case {
        const char* name;
        void (*end)(Collider2D& slot);
        // Destroy waits for the end of the frame, so that case must run a frame before its exit
        // arrives. The other two send theirs within the call.
        bool atFrameEnd;
        // Disabling the collider leaves its object active, so the slot hears its own exit. A
        // deactivated or destroyed object hears nothing, and just the mover is told.
        Strings expected;
    };
    const Case cases[] = {
        {"collider disabled",
         [](Collider2D& slot) { slot.SetEnabled(false); },
         false,
         {"mover:exit:slot", "slot:exit:mover"}},
        {"object deactivated",
         [](Collider2D& slot) { slot.gameObject()->SetActive(false); },
         false,
         {"mover:exit:slot"}},
        {"object destroyed", [](Collider2D& slot) { Destroy(slot.gameObject()); }, true, {"mover:exit:slot"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh scene for each case keeps colliders of the last one from touching the new ones.
        RestartEngine();
        TimeControl::SetFixedDeltaTime(kStep);
        record.clear();
        Collider<CircleCollider2D>("mover", {0.0f, 0.0f, 0.0f})->gameObject()->AddComponent<Rigidbody2D>();
        auto* slot = Collider<CircleCollider2D>("slot", {0.5f, 0.0f, 0.0f});
        slot->isTrigger = true;
        PhysicsStep();
        record.clear();

        c.end(*slot);
        // A frame of zero length reaches the frame's end without a physics step, so the exit
        // cannot have come from one.
        if (c.atFrameEnd) Step(0.0f);
        EXPECT_EQ(record, c.expected);
        record.clear();
        PhysicsStep();
        EXPECT_TRUE(record.empty()) << "no contact left to stay in";
    }
}

TEST_F(Physics2DTest, NoContactWithoutATriggerOrWithoutABody) {
    struct Case {
        const char* name;
        bool trigger;
        bool body;
        bool sameBody;
    };
    const Case cases[] = {
        {"no trigger", false, true, false},
        {"no rigid body", true, false, false},
        {"one body under both", true, true, true},
    };
    // The boxes overlap in each case, being 0.5 apart, so the silence is due to the missing
    // condition and not to distance.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RestartEngine();
        TimeControl::SetFixedDeltaTime(kStep);
        record.clear();
        auto* a = Collider<BoxCollider2D>("a", {0.0f, 0.0f, 0.0f});
        auto* b = Collider<BoxCollider2D>("b", {0.5f, 0.0f, 0.0f});
        b->isTrigger = c.trigger;
        if (c.body) a->gameObject()->AddComponent<Rigidbody2D>();
        // As a child of a, b is carried by a's body, and colliders of the same body do not touch
        // each other.
        if (c.sameBody) b->transform()->SetParent(a->transform());
        PhysicsStep();
        EXPECT_TRUE(record.empty());
    }
}

TEST_F(Physics2DTest, RigidBodyMovesWaitForThePhysicsStep) {
    GameObject* object = MakeObject("body");
    object->transform()->SetPosition({1.0f, 2.0f, 7.0f});
    auto* body = object->AddComponent<Rigidbody2D>();

    // Moves are held until the step. A second position replaces the first, while the rotation is
    // kept beside it and applied in the same step.
    body->MovePosition({3.0f, 4.0f});
    body->MovePosition({5.0f, 6.0f});
    body->MoveRotation(90.0f);
    EXPECT_EQ(body->position(), Vector2(1.0f, 2.0f));

    // Half a step brings the gathered time to 0.125, short of the 0.25 a fixed step needs; the
    // next half completes it.
    Step(kStep * 0.5f);
    EXPECT_EQ(body->position(), Vector2(1.0f, 2.0f)) << "a frame without a fixed step moves nothing";
    Step(kStep * 0.5f);
    EXPECT_EQ(object->transform()->position(), Vector3(5.0f, 6.0f, 7.0f)) << "the last move wins; z kept";
    EXPECT_NEAR(body->rotation(), 90.0f, 1e-3f);

    body->SetPosition({0.0f, 0.0f});
    EXPECT_EQ(object->transform()->position(), Vector3(0.0f, 0.0f, 7.0f))
        << "setting the position is at once";
}

}  // namespace
}  // namespace fern::platform
