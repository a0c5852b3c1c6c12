/*
 * Sets up the backdrop once at start: it picks the object to show by name, then scales its own
 * transform by 1.2 on all axes if ScreenAdaptOrtho's test finds a 4:3 screen.
 */
#include "battle/screen/scale_to_screen.h"

#include <string_view>

#include "battle/screen/screen_adapt_ortho.h"
#include "core/game_state.h"
#include "platform/base/application.h"
#include "platform/base/enum_names.h"
#include "platform/base/log.h"
#include "platform/objects/game_object.h"
#include "platform/objects/transform.h"

namespace fern::battle {

void ScaleToScreen::Start() {
    ShowStageBackdrop();
    if (ScreenAdaptOrtho::IsFourByThree(platform::Screen::width(), platform::Screen::height()))
        transform()->SetLocalScale({fourByThreeScale, fourByThreeScale, fourByThreeScale});
}

void ScaleToScreen::ShowStageBackdrop() {
    if (!core::GameState::currentStage) {
        platform::Log::Warning("ScaleToScreen: there is no current stage; no backdrop shown");
        return;
    }
    const std::string_view wanted = platform::EnumName(core::GameState::currentStage->backdrop);
    // Names must equal the enum name exactly; if none does, every backdrop in the list is switched
    // off.
    for (const platform::Ref<platform::GameObject>& backdrop : backdrops)
        if (backdrop) backdrop->SetActive(backdrop->name() == wanted);
}

}  // namespace fern::battle
