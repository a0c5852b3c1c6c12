/*
 * Checks reading and writing a component's properties by name through the table its class fills
 * in. A class lists its getters and setters in a static RegisterProperties, and a derived class
 * extends that list by calling its base's function first. The tests then go through ReadProperty
 * and WriteProperty on live components, on copies and on transforms, and look at the plain members
 * to see what really changed.
 */
#include "platform/objects/property_table.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/canvas/rect_transform.h"
#include "platform/objects/engine.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/property_round_trip.h"

namespace fern::platform {
namespace {

// A base class with a float and a tint, and classes that add to it, replace a name of it, or list nothing.
class Dial : public Component {
public:
    float level() const { return level_; }
    void SetLevel(float level) { level_ = level; }
    Color tint() const { return tint_; }
    void SetTint(Color tint) { tint_ = tint; }

    // ColorAndAlpha makes two names, "color" and "alpha", out of the one getter and setter pair.
    static void RegisterProperties(PropertyTable& table) {
        table.Property("level", &Dial::level, &Dial::SetLevel);
        table.ColorAndAlpha(&Dial::tint, &Dial::SetTint);
    }

private:
    float level_ = 0.0f;
    Color tint_ = Color::white();
};

class OffsetDial : public Dial {
public:
    Vector2 offset;
    int levelWrites = 0;

    // The base's list has to come first: a later line replaces an earlier one of the same name, so
    // calling it last would bring back the uncounted "level".
    static void RegisterProperties(PropertyTable& table) {
        Dial::RegisterProperties(table);
        table.Property<OffsetDial>(
            "offset", [](const OffsetDial& self) { return self.offset; },
            [](OffsetDial& self, Vector2 value) { self.offset = value; });
        // Replaces the base's line: writes are counted here.
        table.Property<OffsetDial>(
            "level", [](const OffsetDial& self) { return self.level(); },
            [](OffsetDial& self, float value) {
                ++self.levelWrites;
                self.SetLevel(value);
            });
    }
};

// Inherits the static RegisterProperties, so the name looked up on this class is Dial's function.
class PlainDial : public Dial {};

class Blank : public Component {};

class PropertyTableTest : public test::EngineTest {};

TEST_F(PropertyTableTest, AClassAnswersItsBasesNamesAndItsOwn) {
    auto* dial = MakeComponent<OffsetDial>("Dial");
    test::ExpectPropertiesRoundTrip({
        {dial, "level", 0.25f},
        {dial, "color", Color{0.1f, 0.2f, 0.3f, 0.4f}},
        {dial, "alpha", 0.5f},
        {dial, "offset", Vector2{3, -4}},
    });
    // Only one of the four round trips names "level", so the counting setter must have run exactly
    // once.
    EXPECT_EQ(dial->levelWrites, 1) << "the derived class's line replaces the base's";
    auto* plain = MakeComponent<PlainDial>("Plain");
    EXPECT_TRUE(plain->WriteProperty("level", 2.0f))
        << "a class without a list of its own answers its base's";
    EXPECT_FLOAT_EQ(plain->level(), 2.0f);
}

// "offset" belongs to the derived class, so a plain Dial must refuse it. A value of another kind
// is refused too, not converted: a Vector3 is no float, and a float is no Color.
TEST_F(PropertyTableTest, UnknownNamesAndOtherKindsAreRefusedAndChangeNothing) {
    auto* dial = MakeComponent<Dial>("Dial");
    auto* blank = MakeComponent<Blank>("Blank");
    PropertyValue value;
    EXPECT_FALSE(dial->ReadProperty("offset", value));
    EXPECT_FALSE(dial->WriteProperty("offset", Vector2{1, 1}));
    EXPECT_FALSE(dial->WriteProperty("level", Vector3{1, 1, 1}));
    EXPECT_FALSE(dial->WriteProperty("color", 1.0f));
    EXPECT_FALSE(blank->ReadProperty("level", value));
    EXPECT_FALSE(blank->WriteProperty("level", 1.0f));
    // Both members still hold their initial values, so a refused write did not reach the setter.
    EXPECT_FLOAT_EQ(dial->level(), 0.0f);
    EXPECT_EQ(dial->tint(), Color::white());
}

TEST_F(PropertyTableTest, AlphaChangesOnlyTheColoursAlpha) {
    auto* dial = MakeComponent<Dial>("Dial");
    dial->SetTint(Color{0.1f, 0.2f, 0.3f, 1.0f});
    // The write has to keep the other three channels: only the last one goes from 1.0 to 0.25.
    ASSERT_TRUE(dial->WriteProperty("alpha", 0.25f));
    EXPECT_EQ(dial->tint(), (Color{0.1f, 0.2f, 0.3f, 0.25f}));
}

TEST_F(PropertyTableTest, CopiesAndTransformsMadeWithTheirObjectAnswerTheirNames) {
    auto* original = MakeComponent<OffsetDial>("Dial");
    // The RectTransform is handed over at creation and serves as the object's transform, so
    // "sizeDelta" must be answered through transform() here and on the copy.
    GameObject* panel = GameObject::Create("Panel", std::make_unique<RectTransform>());
    GameObject* dialCopy = Instantiate(original->gameObject());
    GameObject* panelCopy = Instantiate(panel);
    auto* copy = dialCopy->GetComponent<OffsetDial>();
    ASSERT_TRUE(copy);
    ASSERT_TRUE(copy->WriteProperty("offset", Vector2{5, 6}));
    EXPECT_EQ(copy->offset, (Vector2{5, 6}));
    // The table's functions take the object as an argument, so writing to the copy must leave the
    // original at zero.
    EXPECT_EQ(original->offset, (Vector2{0, 0}));
    test::ExpectPropertiesRoundTrip({
        {panel->transform(), "sizeDelta", Vector2{40, 30}},
        {panelCopy->transform(), "sizeDelta", Vector2{10, 20}},
        {panelCopy->transform(), "localPosition", Vector3{1, 2, 3}},
        {MakeObject("Plain")->transform(), "localScale", Vector3{2, 2, 2}},
    });
}

}  // namespace
}  // namespace fern::platform
