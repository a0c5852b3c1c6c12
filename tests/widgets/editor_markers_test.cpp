/*
 * Builds the marker attributes and components directly and reads back what they hold. The first
 * test needs no scene objects, as the attributes are plain values. The second puts two components
 * into a scene and runs frames, to show that they stay enabled and keep their defaults.
 */
#include <gtest/gtest.h>

#include <any>
#include <limits>
#include <string>
#include <typeindex>
#include <vector>

#include "tests/support/engine_fixture.h"
#include "widgets/markers/animation_name_holder.h"
#include "widgets/markers/callback_name_attribute.h"
#include "widgets/markers/editor_flag_attribute.h"
#include "widgets/markers/editor_pair_attribute.h"
#include "widgets/markers/empty_marker_d.h"
#include "widgets/markers/empty_record_a.h"
#include "widgets/markers/label_text_attribute.h"
#include "widgets/markers/masked_field_attribute.h"
#include "widgets/markers/sample_tags_attribute.h"

namespace fern::ui {
namespace {

class EditorMarkersTest : public test::EngineTest {};

// The attributes carry what the editor reads and nothing runs on them; their defaults are what the data
// relies on when it gives none.
TEST_F(EditorMarkersTest, AttributesKeepTheirArgumentsAndDefaults) {
    struct MaskCase {
        MaskedFieldAttribute made;
        bool flag;
        int first;
        int second;
    };
    // Each row takes another constructor form. MaskedFieldAttribute(3, false) must reach the one
    // with a flag: if false were taken as an int, second would be 0 and flag would stay true.
    const MaskCase masks[] = {{MaskedFieldAttribute(), true, 0, std::numeric_limits<int>::max()},
                              {MaskedFieldAttribute(3, 6), true, 3, 6},
                              {MaskedFieldAttribute(3, false), false, 3, std::numeric_limits<int>::max()},
                              {MaskedFieldAttribute(5, 6, false), false, 5, 6}};
    for (const MaskCase& c : masks) {
        EXPECT_EQ(c.made.mask, u'*');
        EXPECT_EQ(c.made.flag, c.flag);
        EXPECT_EQ(c.made.first, c.first);
        EXPECT_EQ(c.made.second, c.second);
    }
    EXPECT_EQ(EditorFlagAttribute().value, 1);
    EXPECT_EQ(EditorFlagAttribute(0).value, 0);
    EXPECT_EQ(LabelTextAttribute("Speed").text, "Speed");
    EXPECT_EQ(CallbackNameAttribute({"Callback", "Callback2"}).names.size(), 2u);
    // any_cast throws unless the stored type is exactly float, so this checks the type as well as
    // the number.
    EXPECT_EQ(std::any_cast<float>(SampleTagsAttribute({1.5f, 2.3f}).values[1]), 2.3f);
    EditorPairAttribute pair(typeid(int));
    // The constructor's int has to be replaced; a setter that did nothing would leave int and fail
    // the next check.
    pair.SetType(typeid(float));
    EXPECT_EQ(pair.Type(), std::type_index(typeid(float)));
}

TEST_F(EditorMarkersTest, MarkersAndHoldersSitInScenesDoingNothing) {
    auto* marker = MakeComponent<EmptyMarkerD>("Marker");
    auto* holder = MakeComponent<AnimationNameHolder>("Holder");
    RunFrames(2);
    EXPECT_TRUE(marker->isActiveAndEnabled());
    EXPECT_EQ(holder->animationName, AnimationNameHolder::holderAnimationName);
    EXPECT_EQ(holder->firstSetting, 1);
    EXPECT_EQ(holder->secondSetting, 1);
    // Compiling is the check here: a const object without an initializer needs a type that can be
    // default-constructed.
    [[maybe_unused]] const EmptyRecordA record;
}

}  // namespace
}  // namespace fern::ui
