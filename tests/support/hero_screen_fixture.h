#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "battle/heroes/hero_unit.h"
#include "core/event_hub.h"
#include "core/hero_type.h"
#include "core/keys.h"
#include "platform/base/application.h"
#include "platform/base/enum_names.h"
#include "platform/canvas/rect_transform.h"
#include "platform/objects/game_object.h"
#include "platform/objects/scene_manager.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/pointer_driver.h"

namespace fern::test {

// The home scene on an iPhone-sized screen with its hero screen opened as the hero button opens it: the
// formation's four heroes, the carousel on the first page, the gear bag and slots.
class HeroScreenTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        platform::Screen::SetSize(1136, 640);
    }

    // Loads the home scene and runs its starts; then opens the hero screen and lets the first page settle.
    void LoadHome() {
        platform::SceneManager::LoadScene(core::Keys::homeSceneName);
        RunFrames(2);
    }
    void OpenHeroScreen() {
        LoadHome();
        core::EventHub::RaiseHeroPanelToggled(true);
        RunFrames(2);
    }

    static platform::GameObject* Named(std::string_view name) { return platform::GameObject::Find(name); }
    static battle::HeroUnit* Hero(core::HeroType hero) {
        platform::GameObject* object = Named(platform::EnumName(hero));
        return object ? object->GetComponent<battle::HeroUnit>() : nullptr;
    }
    bool Tap(std::string_view name) { return pointer.TapObject(Named(name)); }
    // The centre of a widget on the screen.
    static platform::Vector2 ScreenPoint(std::string_view name) {
        auto* rect = dynamic_cast<platform::RectTransform*>(Named(name)->transform());
        const std::optional<platform::Rect> area = rect ? rect->screenRect() : std::nullopt;
        return area ? area->center() : platform::Vector2{};
    }

    PointerDriver pointer{[this] { Step(); }};
};

}  // namespace fern::test
