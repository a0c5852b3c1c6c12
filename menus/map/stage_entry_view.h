/*
 * Holds the sprite names, timings and widget references of the stage pop-up, along with its open
 * flag. The lengths of the two slot lists set how many rewards and preview pictures can be shown.
 */
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "core/stage_record.h"
#include "platform/canvas/graphic.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/objects/behaviour.h"
#include "platform/objects/ref.h"

namespace fern::platform {
class MethodTable;
}

namespace fern::ui {

// The pop-up of a pressed stage: it makes the stage current, shows its name, cleared mark, items and mode,
// and starts it. A map stage costs nothing to start.
class StageEntryView : public platform::Behaviour {
public:
    static constexpr std::string_view clearedSprite = "EntryCleared";
    static constexpr std::string_view notClearedSprite = "EntryNotCleared";
    // Put in a slot that has no reward; blankSprite goes on that slot's badge at the same time.
    static constexpr std::string_view emptySprite = "EntryEmptySlot";
    static constexpr std::string_view blankSprite = "EntryBlank";
    // Name of the child looked up under each item slot to show the tier; a slot may lack it.
    static constexpr std::string_view badgeName = "Badge";
    static constexpr std::string_view modeSuffix = "Mode";
    static constexpr float openSeconds = 0.35f;
    static constexpr float closeSeconds = 0.25f;
    static constexpr float backdropAlpha = 0.5f;

    platform::Ref<platform::Text> nameText;
    platform::Ref<platform::Image> clearedImage;
    platform::Ref<platform::Graphic> backdrop;
    // Filled from index 0; a null entry is skipped together with the reward at its index.
    std::vector<platform::Ref<platform::Image>> itemSlots;
    std::vector<platform::Ref<platform::Image>> pictureSlots;
    platform::Ref<platform::Image> modePicture;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void Open(std::shared_ptr<core::StageRecord> record);
    void Fill(const core::StageRecord& record);
    void StartStage();
    void Close();
    bool open() const { return open_; }

    static void RegisterMethods(platform::MethodTable& table);

private:
    void FillItems(const core::StageRecord& record);
    void FillPictures(const core::StageRecord& record);
    // Follows the calls, not the tweens: true once Open has taken a record, false while Close is
    // still shrinking the pop-up.
    bool open_ = false;
};

}  // namespace fern::ui
