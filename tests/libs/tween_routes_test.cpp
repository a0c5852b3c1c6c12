/*
 * Checks how a list of points becomes a curve and how a subject travels along it.
 * RouteControlPoints adds one point at each end, RouteInterpolate reads a position from that
 * longer list, and RoutePoint does both in one call. PlaceOnRoute moves an object to such a
 * position, while a travel tween builds its own control points, led by the subject's position, and
 * takes its duration from the curve's length. Routes too short and fractions out of range are
 * logged and give empty or zero results.
 */
#include "libs/tween_engine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "libs/tween_engine.h"
#include "platform/render/gizmos.h"
#include "tests/libs/tween_test_support.h"

namespace fern::libs {
namespace {

using platform::Vector3;

class TweenRoutesTest : public test::TweenTest {};

TEST_F(TweenRoutesTest, ControlPointsMirrorTheEndsAndTheLengthFollowsTheCurve) {
    const std::vector<Vector3> route = {{0.0f, 0.0f, 0.0f}, {10.0f, 0.0f, 0.0f}};
    // Each added point mirrors the neighbour of an end across that end: 0 - (10 - 0) = -10 in
    // front and 10 + (10 - 0) = 20 behind.
    EXPECT_EQ(TweenEngine::RouteControlPoints(route),
              (std::vector<Vector3>{
                  {-10.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, {10.0f, 0.0f, 0.0f}, {20.0f, 0.0f, 0.0f}}));
    EXPECT_EQ(TweenEngine::RoutePoint(route, 0.5f), Vector3(5.0f, 0.0f, 0.0f));
    EXPECT_NEAR(TweenEngine::RouteLength(route), 10.0f, 1e-4f);

    platform::GameObject* a = MakeObject("A");
    platform::GameObject* b = MakeObject("B");
    b->transform()->SetPosition({10.0f, 0.0f, 0.0f});
    // The overload for transforms measures between their positions, so two objects 10 apart give
    // the same length as the two plain points.
    EXPECT_NEAR(TweenEngine::RouteLength(std::vector<platform::Transform*>{a->transform(), b->transform()}),
                10.0f, 1e-4f);
}

TEST_F(TweenRoutesTest, ClosedRouteWrapsItsEndControlPoints) {
    const std::vector<Vector3> closed = {
        {0.0f, 0.0f, 0.0f}, {5.0f, 5.0f, 0.0f}, {10.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}};
    const std::vector<Vector3> control = TweenEngine::RouteControlPoints(closed);
    ASSERT_EQ(control.size(), 6u);
    // Since the first and last points are equal, the added ends come from the other side of the
    // loop: the point before the last goes in front and the second point goes behind, 4 + 2 = 6 in
    // all. Mirroring would put (-5, -5, 0) in front instead.
    EXPECT_EQ(control.front(), closed[2]);
    EXPECT_EQ(control.back(), closed[1]);
}

TEST_F(TweenRoutesTest, TooShortRoutesAreLoggedNotFatal) {
    EXPECT_TRUE(TweenEngine::RouteControlPoints({{1.0f, 0.0f, 0.0f}}).empty());
    EXPECT_EQ(TweenEngine::RouteLength(std::vector<Vector3>{{1.0f, 0.0f, 0.0f}}), 0.0f);
    // RouteInterpolate expects control points, so the single point is handed over directly to
    // reach its own check for short input.
    EXPECT_EQ(TweenEngine::RouteInterpolate({{1.0f, 0.0f, 0.0f}}, 0.5f), Vector3::zero());
    EXPECT_TRUE(log().Contains("two points or more"));
}

// A refused fraction yields the zero vector, leaves the object where it was and logs a message.
// One that is not refused must place the object on the computed point without a route message.
struct RouteFractionCase {
    const char* name;
    float fraction;
    bool refused;
};

// A fraction of 1e10 or infinity made a section index of INT_MIN and read far outside the control points.
TEST_F(TweenRoutesTest, HugeOrNonFiniteFractionsAreRefusedOrExtrapolatedWithoutAFault) {
    // Being finite does not decide the outcome: 1e10 is extrapolated past the end, while 1e20 and
    // -1 are refused.
    const RouteFractionCase cases[] = {
        {"far beyond the end", 1e10f, false},
        {"beyond any number", 1e20f, true},
        {"infinity", std::numeric_limits<float>::infinity(), true},
        {"minus infinity", -std::numeric_limits<float>::infinity(), true},
        {"not a number", std::numeric_limits<float>::quiet_NaN(), true},
        {"negative", -1.0f, true},
    };
    const std::vector<Vector3> route = {{0.0f, 0.0f, 0.0f}, {10.0f, 0.0f, 0.0f}, {10.0f, 10.0f, 0.0f}};
    for (const RouteFractionCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The log is emptied for each case, so a message left by one fraction cannot answer for
        // another.
        log().Clear();
        platform::GameObject* subject = Subject();
        // The start is away from the origin, so an object left alone can be told from one wrongly
        // placed on the zero vector.
        subject->transform()->SetPosition({1.0f, 2.0f, 3.0f});
        const Vector3 point = TweenEngine::RoutePoint(route, c.fraction);
        const Vector3 interpolated =
            TweenEngine::RouteInterpolate(TweenEngine::RouteControlPoints(route), c.fraction);
        TweenEngine::PlaceOnRoute(subject, route, c.fraction);
        EXPECT_EQ(point, interpolated);
        EXPECT_TRUE(std::isfinite(point.x) && std::isfinite(point.y) && std::isfinite(point.z));
        if (c.refused) {
            EXPECT_EQ(point, Vector3::zero());
            EXPECT_EQ(subject->transform()->position(), Vector3(1.0f, 2.0f, 3.0f));
            EXPECT_TRUE(log().Contains("Tween route: the fraction"));
        } else {
            EXPECT_EQ(subject->transform()->position(), point);
            EXPECT_FALSE(log().Contains("Tween route"));
        }
    }
}

TEST_F(TweenRoutesTest, RouteTweenLeadsFromTheSubjectAndEndsOnTheLastPoint) {
    platform::GameObject* subject = Subject();
    subject->transform()->SetPosition({0.0f, 5.0f, 0.0f});
    TweenEngine::TravelToWithArgs(
        subject,
        TweenEngine::MakeArgs({"route", TweenValue::Points({{0.0f, 0.0f, 0.0f}, {10.0f, 0.0f, 0.0f}}), "rate",
                               5.0f, "curve", "Linear"}));
    Step(test::kFrame);
    const TweenEngine* tween = subject->GetComponent<TweenEngine>();
    // The subject's position and the two given points make three, and the two added ends make
    // five. Index 0 is an added end, so the subject's own position stands at index 1.
    EXPECT_EQ(tween->triples.size(), 5u);
    EXPECT_EQ(tween->triples[1], Vector3(0.0f, 5.0f, 0.0f));
    ASSERT_TRUE(RunUntilIdle(subject));
    EXPECT_EQ(subject->transform()->position(), Vector3(10.0f, 0.0f, 0.0f));
}

TEST_F(TweenRoutesTest, RouteTweenWithRateTakesTheCurvesLengthOverTheRate) {
    platform::GameObject* subject = Subject();
    TweenEngine::TravelToWithArgs(
        subject, TweenEngine::MakeArgs(
                     {"route", TweenValue::Points({{0.0f, 0.0f, 0.0f}, {10.0f, 0.0f, 0.0f}}), "rate", 5.0f}));
    Step(test::kFrame);
    // The subject already stands on the first point, so nothing is added to the route's length of
    // 10, and 10 / 5 = 2 seconds.
    EXPECT_NEAR(subject->GetComponent<TweenEngine>()->duration, 2.0f, 1e-4f);
}

TEST_F(TweenRoutesTest, DrawingRecordsLinesOrLogsForTheEditorOnlyMethod) {
    const std::vector<Vector3> points = {{0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f}};
    TweenEngine::DrawSegments(points, platform::Color::black());
    EXPECT_EQ(platform::Gizmos::lines().size(), 2u);
    EXPECT_EQ(platform::Gizmos::lines()[0].color, platform::Color::black());
    TweenEngine::DrawRoute(points);
    // The recorded lines add up over the calls: two join the three points, then the curve adds 60
    // to them.
    EXPECT_EQ(platform::Gizmos::lines().size(), 2u + 60u);
    TweenEngine::DrawSegmentsEditorOnly(points);
    EXPECT_EQ(log().Count("editor-only"), 2);
    TweenEngine::DrawRoute(std::vector<Vector3>{});
    // The total is still 62, so neither the editor-only call nor the empty route has drawn a line.
    EXPECT_EQ(platform::Gizmos::lines().size(), 62u);
}

}  // namespace
}  // namespace fern::libs
