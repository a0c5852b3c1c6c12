/*
 * Sets the device to simplified Chinese and checks two widgets that choose by language, one an
 * object and the other a text with its size and font. Both tests build the owner inactive, fill in
 * the entries, then activate it and step, so the widget does not run on an empty list. The
 * forced-English flag and the registered font outlast a round of their loops, which makes the
 * order of the cases matter.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/game_flags.h"
#include "core/keys.h"
#include "platform/base/application.h"
#include "platform/canvas/font.h"
#include "platform/canvas/text.h"
#include "platform/objects/game_object.h"
#include "platform/objects/resources.h"
#include "tests/support/engine_fixture.h"
#include "widgets/language_list_panel.h"
#include "widgets/language_object_switch.h"

namespace fern::ui {
namespace {

using platform::SystemLanguage;

class LanguageSwitchesTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Set after the base set-up, so this language stands whatever the base has chosen.
        platform::Application::SetSystemLanguage(SystemLanguage::ChineseSimplified);
    }
};

TEST_F(LanguageSwitchesTest, TheLaterEntryOfTheDeviceLanguageWinsUnlessEnglishIsForced) {
    for (const bool forced : {false, true}) {
        SCOPED_TRACE(forced);
        core::GameFlags::forceEnglish = forced;
        platform::GameObject* scene = MakeObject("SceneValue");
        platform::GameObject* first = MakeObject("First");
        platform::GameObject* later = MakeObject("Later");
        platform::GameObject* owner = MakeObject("Switch");
        owner->SetActive(false);
        auto* chooser = owner->AddComponent<LanguageObjectSwitch>();
        chooser->selectedFirst = scene;
        // The first two entries both end up matching the device, because plain Chinese is
        // rewritten to ChineseSimplified, and the later one wins. The English entry holds two
        // different objects, so a mix-up of its fields would select first instead of scene.
        chooser->entries = {{SystemLanguage::Chinese, first, first},
                            {SystemLanguage::ChineseSimplified, later, later},
                            {SystemLanguage::English, scene, first}};
        owner->SetActive(true);
        Step();
        EXPECT_EQ(chooser->selectedFirst.get(), forced ? scene : later);
        // The rewriting of the entry is expected in both rounds, also when English is forced.
        EXPECT_EQ(chooser->entries[0].language, SystemLanguage::ChineseSimplified);
    }
    // The flag is static and would otherwise carry over into tests that run later in the same
    // process.
    core::GameFlags::forceEnglish = false;
}

TEST_F(LanguageSwitchesTest, AListPanelKeepsTheTextsFontWhenTheLanguageHasNone) {
    // The round without a font has to come first, since the loop does not take the registered font
    // away again.
    for (const bool withFont : {false, true}) {
        SCOPED_TRACE(withFont);
        const std::string fontName = std::string(core::Keys::fontPrefix) + "ChineseSimplified";
        if (withFont)
            platform::Resources::Register<platform::Font>(
                fontName, std::make_shared<const platform::Font>(platform::Font{"Song"}));
        platform::GameObject* owner = MakeObject("Label");
        owner->SetActive(false);
        auto* text = owner->AddComponent<platform::Text>();
        auto own = std::make_shared<const platform::Font>(platform::Font{"Default"});
        text->SetFont(own);
        auto* panel = owner->AddComponent<LanguageListPanel>();
        // The Chinese entry must win over the flagged one before it and the English one after it.
        // Text and size are both checked, so they have to come from the same entry.
        panel->entries = {{"Always", SystemLanguage::English, 0, true},
                          {"你好", SystemLanguage::Chinese, 20, false},
                          {"Hello", SystemLanguage::English, 30, false}};
        owner->SetActive(true);
        Step();
        EXPECT_EQ(text->text(), "你好");
        EXPECT_EQ(text->fontSize(), 20);
        // An assertion that stops the test, because the next line dereferences the font.
        ASSERT_NE(text->font(), nullptr);
        EXPECT_EQ(text->font()->name, withFont ? "Song" : "Default");
    }
    EXPECT_TRUE(log().Contains("the text keeps its own"));
}

}  // namespace
}  // namespace fern::ui
