/*
 * Checks rotation, scale and position arithmetic on single objects and on parent chains, against
 * results worked out by hand. Quaternion tests convert angles to a turn and back, while transform
 * tests set local or world values and read the world placement that follows. Comparisons allow a
 * small tolerance because the results pass through float trigonometry.
 */
#include <gtest/gtest.h>

#include "platform/objects/engine.h"
#include "tests/support/engine_fixture.h"

namespace fern::platform {
namespace {

// Compares each component by plain difference, without wrapping angles. 359.9999 against 0 fails,
// so expected angles must be written in the range that eulerAngles returns.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class TransformTest : public test::EngineTest {};

// A negative turn comes back as its positive equivalent, so -90 is expected as 270, while angles
// already in range return unchanged.
TEST_F(TransformTest, EulerAnglesReadBackInZeroTo360) {
    const Vector3 cases[] = {{0, 0, 90}, {0, 0, -90}, {30, 45, 60}, {0, 180, 0}, {10, 350, 20}, {0, 0, 0}};
    const Vector3 expected[] = {{0, 0, 90}, {0, 0, 270}, {30, 45, 60}, {0, 180, 0}, {10, 350, 20}, {0, 0, 0}};
    // The bound is the length of both arrays, so a new case needs an entry in each of them and a
    // higher bound.
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        ExpectNear(Quaternion::Euler(cases[i]).eulerAngles(), expected[i]);
    }
}

// Regression: pitches within a quarter degree of ±90 read back as exactly ±90 with the roll folded into the
// yaw, losing up to a quarter degree of the turn.
TEST_F(TransformTest, EulerReadBackNearNinetyPitchKeepsTheTurn) {
    struct Case {
        Vector3 angles;
        Vector3 expected;
    };
    // At a pitch of 90 yaw and roll turn about the same axis, so the roll reads 0 and the yaw
    // takes it over: 30 - 10 = 20 at +90, and 30 + 10 = 40 at -90. At 89.999 the same folding
    // gives 30 - 40 = -10, read as 350. A pitch of 90.5 passes the pole and returns as 180 - 90.5
    // = 89.5 with yaw and roll each moved by 180.
    const Case cases[] = {
        {{89.9f, 30, 40}, {89.9f, 30, 40}}, {{89.95f, 30, 40}, {89.95f, 30, 40}},
        {{89.999f, 30, 40}, {90, 350, 0}},  {{-89.8f, 15, 5}, {270.2f, 15, 5}},
        {{89.0f, 10, 20}, {89.0f, 10, 20}}, {{90, 30, 10}, {90, 20, 0}},
        {{-90, 30, 10}, {270, 40, 0}},      {{90.5f, 10, 20}, {89.5f, 190, 200}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.angles.x << " " << c.angles.y << " " << c.angles.z);
        const Quaternion turn = Quaternion::Euler(c.angles);
        const Vector3 back = turn.eulerAngles();
        ExpectNear(back, c.expected, 0.02f);
        const Quaternion again = Quaternion::Euler(back);
        // Different angles can describe the same turn, so the turns are also compared by where
        // they send the three axes. A quarter degree moves an axis end by about 0.0044, far beyond
        // the tolerance of 0.0002.
        for (const Vector3 axis : {Vector3{1, 0, 0}, Vector3{0, 1, 0}, Vector3{0, 0, 1}})
            ExpectNear(again * axis, turn * axis, 2e-4f);
    }
}

TEST_F(TransformTest, EulerAppliesZThenXThenY) {
    // Z 90 turns x into y; X 90 then turns y into z.
    const Vector3 rotated = Quaternion::Euler(90, 0, 90) * Vector3{1, 0, 0};
    // The order matters: with X first, the x axis would stay put and Z would then turn it to (0,
    // 1, 0).
    ExpectNear(rotated, {0, 0, 1});
}

TEST_F(TransformTest, MovingAParentMovesItsChildren) {
    GameObject* parent = MakeObject("Parent");
    GameObject* child = MakeObject("Child", parent);
    child->transform()->SetLocalPosition({1, 0, 0});
    parent->transform()->SetPosition({5, 5, 0});
    parent->transform()->SetLocalEulerAngles({0, 0, 90});
    parent->transform()->SetLocalScale({2, 2, 2});
    // The child's (1, 0, 0) scales to (2, 0, 0), turns to (0, 2, 0) and moves by (5, 5, 0) to (5,
    // 7, 0).
    ExpectNear(child->transform()->position(), {5, 7, 0});
    // A world position has to be taken back through the parent: (-5, -5, 0) relative to it, turned
    // back to (-5, 5, 0), halved to a local (-2.5, 2.5, 0).
    child->transform()->SetPosition({0, 0, 0});
    ExpectNear(child->transform()->position(), {0, 0, 0});
    ExpectNear(child->transform()->lossyScale(), {2, 2, 2});
}

TEST_F(TransformTest, WorldPlacementThroughRotatedNonUniformlyScaledParents) {
    GameObject* grand = MakeObject("Grand");
    grand->transform()->SetLocalPosition({1, 0, 0});
    grand->transform()->SetLocalEulerAngles({0, 0, 90});
    grand->transform()->SetLocalScale({2, 1, 1});
    GameObject* parent = MakeObject("Parent", grand);
    // Within the grandparent this scales to (2, 0, 0), turns to (0, 2, 0) and moves to (1, 2, 0).
    parent->transform()->SetLocalPosition({1, 0, 0});
    parent->transform()->SetLocalEulerAngles({0, 0, 90});
    parent->transform()->SetLocalScale({1, 3, 1});
    GameObject* child = MakeObject("Child", parent);
    child->transform()->SetLocalPosition({1, 1, 0});
    // In the parent (1, 1) scales to (1, 3), turns to (-3, 1) and moves to (-2, 1); in the grandparent that
    // scales to (-4, 1), turns to (-1, -4) and moves to (0, -4).
    ExpectNear(parent->transform()->position(), {1, 2, 0});
    ExpectNear(child->transform()->position(), {0, -4, 0});
    ExpectNear(child->transform()->eulerAngles(), {0, 0, 180});
    // Undoes both levels in turn, each by subtracting the position, turning back and dividing by
    // the scale. The local position passes through (3, -4, 7) in the grandparent and ends near
    // (-4, -0.667, 7) in the parent.
    child->transform()->SetPosition({5, 6, 7});
    ExpectNear(child->transform()->position(), {5, 6, 7});
    // Without a parent local and world placement are the same, so the world values have to be
    // written into the local ones when detaching.
    child->transform()->SetParent(nullptr, true);
    ExpectNear(child->transform()->position(), {5, 6, 7});
    ExpectNear(child->transform()->eulerAngles(), {0, 0, 180});
}

TEST_F(TransformTest, SetParentKeepsWorldPlacementOnRequest) {
    GameObject* parent = MakeObject("Parent");
    parent->transform()->SetPosition({10, 0, 0});
    GameObject* kept = MakeObject("Kept");
    kept->transform()->SetPosition({1, 1, 0});
    // Keeping the world position (1, 1, 0) under a parent at x = 10 makes the local position (-9,
    // 1, 0).
    kept->transform()->SetParent(parent->transform(), true);
    ExpectNear(kept->transform()->position(), {1, 1, 0});
    GameObject* local = MakeObject("Local");
    local->transform()->SetPosition({1, 1, 0});
    // Without the request the local (1, 1, 0) is kept, so the object moves with its new parent to
    // (11, 1, 0).
    local->transform()->SetParent(parent->transform(), false);
    ExpectNear(local->transform()->position(), {11, 1, 0});
    EXPECT_EQ(parent->transform()->Find("Kept"), kept->transform());
    // Kept is already below this parent, so accepting the call would close a loop in the
    // hierarchy. It is refused and the parent stays a root.
    parent->transform()->SetParent(kept->transform());
    EXPECT_EQ(parent->transform()->parent(), nullptr) << "a parent cannot go under its own child";
}

TEST_F(TransformTest, TranslateRotateAndLookAt) {
    GameObject* object = MakeObject("Mover");
    object->transform()->SetLocalEulerAngles({0, 0, 90});
    // Translate uses the object's own axes by default. After a Z turn of 90 its x axis points
    // along world y, so the object moves to (0, 1, 0).
    object->transform()->Translate({1, 0, 0});
    ExpectNear(object->transform()->position(), {0, 1, 0});
    object->transform()->Translate({1, 0, 0}, Space::World);
    ExpectNear(object->transform()->position(), {1, 1, 0});
    object->transform()->Rotate({0, 0, 90});
    ExpectNear(object->transform()->eulerAngles(), {0, 0, 180});
    // From (1, 1, 0) the target lies straight along +z, so the forward axis must come out as (0,
    // 0, 1).
    object->transform()->LookAt({1, 1, 5});
    ExpectNear(object->transform()->TransformDirection({0, 0, 1}), {0, 0, 1});
}

}  // namespace
}  // namespace fern::platform
