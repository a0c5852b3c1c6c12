/*
 * Exercises the sprite, text, progress bar, renderer, touch button and colour-property components
 * through their public calls. Tests build components on scene objects with the fixture's helpers,
 * change them, then check the values read back, the events raised or the warnings logged. Sprite
 * tests fetch a shared three-sprite collection from Resources, and button tests feed pointer input
 * and step frames so that it reaches the collider. Several tests run a table of cases against one
 * component, so a row's expected result can depend on the rows before it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/input/input.h"
#include "platform/objects/resources.h"
#include "platform/physics2d/box_collider_2d.h"
#include "platform/render/gui_text.h"
#include "platform/render/gui_texture.h"
#include "platform/render/light.h"
#include "platform/render/renderer.h"
#include "platform/sprite/sprite_renderer.h"
#include "platform/sprite/tk2d_sliced_sprite.h"
#include "platform/sprite/tk2d_sprite.h"
#include "platform/sprite/tk2d_text_mesh.h"
#include "platform/sprite/tk2d_ui_item.h"
#include "platform/sprite/tk2d_ui_progress_bar.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/pointer_driver.h"
#include "tests/support/property_round_trip.h"

namespace fern::platform {
namespace {

// Adds a registered icon collection and a pointer to the engine fixture. The base SetUp runs
// first, so the collection is registered on top of the state it prepares.
class SpriteKitTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto icons = std::make_shared<SpriteCollection>();
        icons->name = "TestIcons";
        // Order matters here: a sprite's id is its index in this list, so sword is 0, shield 1 and
        // potion 2, and tests check those numbers.
        icons->sprites = {{"sword", {1.0f, 1.0f}}, {"shield", {2.0f, 1.0f}}, {"potion", {0.5f, 0.5f}}};
        Resources::Register<SpriteCollection>("TestIcons", icons);
    }

    // The driver receives the fixture's Step as a callback, which lets a pointer action advance
    // the engine. The lambda captures this, so the driver must not outlive the fixture; being a
    // member ensures that.
    test::PointerDriver pointer{[this] { Step(); }};
};

TEST_F(SpriteKitTest, SpriteIsChosenByNameOrIdAndAnUnknownNameIsLoggedAndChangesNothing) {
    auto* sprite = MakeComponent<Tk2dSprite>("Icon");
    // An id of -1 means that no sprite is chosen, which holds until a collection is set.
    EXPECT_EQ(sprite->spriteId(), -1);
    EXPECT_FALSE(sprite->SetSprite("sword")) << "no collection yet";

    sprite->SetCollection(Resources::Load<SpriteCollection>("TestIcons"));
    EXPECT_EQ(sprite->spriteName(), "sword") << "a new collection shows its first sprite";

    struct Case {
        const char* name;
        bool found;
        int id;
        const char* shown;
    };
    // Rows run in order on the same sprite, so a failed lookup expects the id left by the last
    // successful row. "Shield" differs from "shield" only in case, is not found, and leaves id 1
    // showing; "missing" likewise leaves potion at 2.
    const Case cases[] = {
        {"shield", true, 1, "shield"}, {"Shield", false, 1, "shield"},  {"", false, 1, "shield"},
        {"potion", true, 2, "potion"}, {"missing", false, 2, "potion"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clearing per row makes the count below cover one lookup: one warning for a miss, none
        // for a hit.
        log().Clear();
        EXPECT_EQ(sprite->SetSprite(std::string(c.name)), c.found);
        EXPECT_EQ(sprite->spriteId(), c.id);
        EXPECT_EQ(sprite->spriteName(), c.shown);
        EXPECT_EQ(log().CountAtLeast(LogLevel::Warning), c.found ? 0 : 1);
    }

    EXPECT_TRUE(sprite->SetSprite(0));
    EXPECT_EQ(sprite->spriteName(), "sword");
    // With three sprites the valid ids are 0 to 2. Both 3, just past the end, and -1, the value
    // for no sprite, are refused and sword stays shown.
    EXPECT_FALSE(sprite->SetSprite(3));
    EXPECT_FALSE(sprite->SetSprite(-1));
    EXPECT_EQ(sprite->spriteName(), "sword");
    // Asserted rather than expected, because the next line dereferences the pointer.
    ASSERT_NE(sprite->CurrentSprite(), nullptr);
    EXPECT_EQ(sprite->CurrentSprite()->size, (Vector2{1.0f, 1.0f}));
}

TEST_F(SpriteKitTest, SwitchingCollectionByNameNeedsTheSpriteInTheNewOne) {
    // This collection is handed over directly and not registered, so the switch does not depend on
    // a Resources lookup.
    auto other = std::make_shared<SpriteCollection>();
    other->name = "Other";
    other->sprites = {{"gem", {1.0f, 1.0f}}};
    auto* sprite = MakeComponent<Tk2dSprite>("Icon");
    sprite->SetCollection(Resources::Load<SpriteCollection>("TestIcons"));

    // The name is looked up in the new collection before anything changes. "sword" exists only in
    // the old one, so the call fails as a whole.
    EXPECT_FALSE(sprite->SetSprite(other, "sword"));
    EXPECT_EQ(sprite->collection()->name, "TestIcons") << "a failed switch keeps the old collection";
    EXPECT_TRUE(sprite->SetSprite(other, "gem"));
    EXPECT_EQ(sprite->collection()->name, "Other");
    EXPECT_EQ(sprite->spriteName(), "gem");
}

TEST_F(SpriteKitTest, TextMeshChangesWaitForCommit) {
    auto* text = MakeComponent<Tk2dTextMesh>("Label");
    EXPECT_FALSE(text->needsCommit());
    text->SetText("+25");
    text->SetColor({1.0f, 0.0f, 0.0f, 1.0f});
    EXPECT_EQ(text->text(), "+25") << "read back at once";
    EXPECT_TRUE(text->needsCommit());
    text->Commit();
    EXPECT_FALSE(text->needsCommit());
    // SetText compares with the current text, so repeating "+25" after the commit does not mark
    // the mesh as changed again.
    text->SetText("+25");
    EXPECT_FALSE(text->needsCommit()) << "the same text changes nothing";
}

TEST_F(SpriteKitTest, ProgressBarHoldsItsValueInRangeAndReportsEachCompletion) {
    auto* bar = MakeComponent<Tk2dUIProgressBar>("HealthBar");
    int completions = 0;
    bar->OnProgressComplete.AddListener([&completions] { ++completions; });
    struct Case {
        float set;
        float value;
        int completions;
    };
    // The rows share one bar, and completion fires on reaching 1 from below. Setting 1.7 is
    // clamped to 1 and counts once, setting 1 again adds nothing, -0.2 is clamped to 0, and the
    // next 1 raises the count to 2.
    const Case cases[] = {
        {0.5f, 0.5f, 0}, {1.7f, 1.0f, 1}, {1.0f, 1.0f, 1}, {-0.2f, 0.0f, 1}, {1.0f, 1.0f, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set);
        bar->SetValue(c.set);
        EXPECT_EQ(bar->value(), c.value);
        EXPECT_EQ(completions, c.completions);
    }
}

TEST_F(SpriteKitTest, SpriteRendererBoundsAreTheSpriteSizeTimesLossyScaleAtThePosition) {
    auto sprite = std::make_shared<Sprite>(Sprite{"tree", {3.0f, 4.0f}});
    GameObject* parent = MakeObject("Backdrop");
    parent->transform()->SetPosition({10.0f, 0.0f, 5.0f});
    parent->transform()->SetLocalScale({2.0f, 2.0f, 1.0f});
    GameObject* child = MakeObject("Tree", parent);
    child->transform()->SetLocalPosition({1.0f, 1.0f, 0.0f});
    child->transform()->SetLocalScale({-1.0f, 0.5f, 1.0f});
    auto* renderer = child->AddComponent<SpriteRenderer>();

    EXPECT_EQ(renderer->bounds().size(), Vector3::zero()) << "no sprite: a point";
    // The child's local offset is scaled by its parent before the parent's position is added: 10 +
    // 2 * 1 = 12 for x, 0 + 2 * 1 = 2 for y, and z stays 5.
    EXPECT_EQ(renderer->bounds().center, (Vector3{12.0f, 2.0f, 5.0f}));

    renderer->SetSprite(sprite);
    const Bounds bounds = renderer->bounds();
    EXPECT_EQ(bounds.center, (Vector3{12.0f, 2.0f, 5.0f}));
    // Lossy scale is the product of both scales, (-2, 1, 1). The 3 by 4 sprite becomes 3 * 2 = 6
    // wide and 4 * 1 = 4 high, with no depth. Half of that size taken from the centre gives the
    // minimum (9, 0, 5) below.
    EXPECT_EQ(bounds.size(), (Vector3{6.0f, 4.0f, 0.0f})) << "a mirrored scale still gives a positive size";
    EXPECT_EQ(bounds.min(), (Vector3{9.0f, 0.0f, 5.0f}));
    EXPECT_EQ(renderer->spriteName(), "tree");
}

TEST_F(SpriteKitTest, TouchButtonReportsDownUpClickAndReleaseFromItsCollider) {
    GameObject* object = MakeObject("PlayButton");
    object->transform()->SetPosition({100.0f, 100.0f, 0.0f});
    // The box reaches 20 units to each side of the object, so (110, 90) is inside it and (300,
    // 100) is outside.
    object->AddComponent<BoxCollider2D>()->size = {40.0f, 40.0f};
    auto* item = object->AddComponent<Tk2dUIItem>();
    std::vector<std::string> heard;
    item->OnDown.AddListener([&heard] { heard.push_back("down"); });
    item->OnUp.AddListener([&heard] { heard.push_back("up"); });
    item->OnClick.AddListener([&heard] { heard.push_back("click"); });
    item->OnRelease.AddListener([&heard] { heard.push_back("release"); });

    pointer.Press({100.0f, 100.0f});
    EXPECT_TRUE(item->isPressed());
    pointer.Release();
    // The order is part of the contract: up and click both arrive before release.
    EXPECT_EQ(heard, (std::vector<std::string>{"down", "up", "click", "release"}));
    EXPECT_FALSE(item->isPressed());

    heard.clear();
    pointer.Press({100.0f, 100.0f});
    // Up and click need the pointer over the button when it is let go, whereas release follows
    // every press here, wherever the pointer ends.
    pointer.MoveTo({300.0f, 100.0f});
    pointer.Release();
    EXPECT_EQ(heard, (std::vector<std::string>{"down", "release"})) << "released after leaving it: no click";

    heard.clear();
    pointer.Press({100.0f, 100.0f});
    pointer.MoveTo({300.0f, 100.0f});
    pointer.MoveTo({110.0f, 90.0f});
    pointer.Release();
    EXPECT_EQ(heard, (std::vector<std::string>{"down", "up", "click", "release"}))
        << "came back before release";

    heard.clear();
    // Raw input calls replace the driver so that the release position arrives without an earlier
    // move. The hit test must therefore use the position of the release itself, not the last hover
    // state.
    Input::PointerDown({100.0f, 100.0f});
    Step();
    Input::PointerUp({300.0f, 100.0f});
    Step();
    EXPECT_EQ(heard, (std::vector<std::string>{"down", "release"}))
        << "a release away from it, with no move first";

    heard.clear();
    item->SetEnabled(false);
    pointer.Tap({100.0f, 100.0f});
    EXPECT_TRUE(heard.empty()) << "a disabled button hears nothing";
}

TEST_F(SpriteKitTest, MaterialColourPropertiesByName) {
    Material material("Glow");
    EXPECT_EQ(material.color(), Color::white());
    EXPECT_TRUE(material.HasProperty("_Color"));
    EXPECT_FALSE(material.HasProperty("_TintColor"));
    // Reading a property the material lacks returns clear and logs its name. This has to come
    // before the SetColor below, which adds the property.
    EXPECT_EQ(material.GetColor("_TintColor"), Color::clear());
    EXPECT_TRUE(log().Contains("_TintColor"));
    material.SetColor("_TintColor", {0.1f, 0.2f, 0.3f, 0.4f});
    EXPECT_EQ(material.GetColor("_TintColor"), (Color{0.1f, 0.2f, 0.3f, 0.4f}));
    EXPECT_EQ(material.color(), Color::white()) << "other properties untouched";
}

// Every colour holder answers the names the tween kit writes, and reads back what was written.
TEST_F(SpriteKitTest, KitComponentsReadBackTweenedProperties) {
    GameObject* object = MakeObject("Holders");
    auto* sprite = object->AddComponent<Tk2dSprite>();
    auto* sliced = object->AddComponent<Tk2dSlicedSprite>();
    auto* text = object->AddComponent<Tk2dTextMesh>();
    auto* bar = object->AddComponent<Tk2dUIProgressBar>();
    auto* spriteRenderer = object->AddComponent<SpriteRenderer>();
    auto* screenTexture = object->AddComponent<GUITexture>();
    auto* screenText = object->AddComponent<GUIText>();
    auto* light = object->AddComponent<Light>();
    // The values are binary fractions that a float holds exactly, so exact comparison is possible.
    // Alpha 0.125 differs from the alphas written later, which shows whether those took effect.
    const Color tint{0.25f, 0.5f, 0.75f, 0.125f};
    test::ExpectPropertiesRoundTrip({
        {sprite, "color", tint},
        {sprite, "alpha", 0.5f},
        {sprite, "scale", Vector3{2.0f, 3.0f, 1.0f}},
        {sliced, "dimensions", Vector2{120.0f, 16.0f}},
        {sliced, "alpha", 0.25f},
        {text, "color", tint},
        {text, "alpha", 0.0f},
        {text, "scale", Vector3{1.5f, 1.5f, 1.5f}},
        {bar, "value", 0.375f},
        {spriteRenderer, "color", tint},
        {spriteRenderer, "alpha", 0.75f},
        {screenTexture, "color", tint},
        {screenTexture, "alpha", 0.875f},
        {screenText, "color", tint},
        {screenText, "alpha", 0.5f},
        {light, "color", tint},
        {light, "intensity", 2.5f},
    });
    // The colour row wrote tint and the later alpha row replaced only its last channel, so 0.125
    // became 0.5. GUIText keeps this colour in its material.
    EXPECT_EQ(screenText->material().color(), (Color{tint.r, tint.g, tint.b, 0.5f}));
    EXPECT_EQ(sprite->color(), (Color{tint.r, tint.g, tint.b, 0.5f})) << "alpha keeps the colour";

    PropertyValue unused;
    // An unknown name is reported through the return value, so callers must check it before using
    // the output.
    EXPECT_FALSE(sprite->ReadProperty("fillAmount", unused));
    EXPECT_FALSE(sprite->WriteProperty("color", 1.0f)) << "a value of the wrong kind is refused";
    EXPECT_FALSE(light->WriteProperty("intensity", tint));
}

TEST_F(SpriteKitTest, RendererColourIsItsMaterialsWhileASpriteRendererTintsItself) {
    GameObject* object = MakeObject("Rock");
    auto* renderer = object->AddComponent<Renderer>();
    ASSERT_TRUE(renderer->WriteProperty("color", Color{1.0f, 0.0f, 0.0f, 1.0f}));
    EXPECT_EQ(renderer->material().color(), (Color{1.0f, 0.0f, 0.0f, 1.0f}));
    // Dropping the materials also drops the red written above, as the renderer's colour lives in
    // its material.
    renderer->SetMaterials({});
    EXPECT_EQ(renderer->material().color(), Color::white()) << "a renderer without materials gets a default";

    auto* spriteRenderer = MakeComponent<SpriteRenderer>("Leaf");
    ASSERT_TRUE(spriteRenderer->WriteProperty("color", Color{0.0f, 1.0f, 0.0f, 1.0f}));
    EXPECT_EQ(spriteRenderer->color(), (Color{0.0f, 1.0f, 0.0f, 1.0f}));
    // The green tint belongs to the sprite renderer itself, so its material stays white.
    EXPECT_EQ(spriteRenderer->material().color(), Color::white());
}

}  // namespace
}  // namespace fern::platform
