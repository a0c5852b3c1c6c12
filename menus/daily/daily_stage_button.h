#pragma once

#include <memory>

#include "core/stage_record.h"
#include "platform/canvas/text.h"
#include "platform/objects/behaviour.h"
#include "platform/objects/ref.h"

namespace fern::ui {

// Enters a daily-limited stage for Gems, three times a day. The attempts left are stored under the button's
// object name; the refill timer above it gives them back at each new day and when a refill is bought.
class DailyStageButton : public platform::Behaviour {
public:
    static constexpr int attemptsPerDay = 3;

    std::shared_ptr<core::StageRecord> record;
    // Gems per entry.
    int entryPrice = 0;
    platform::Ref<platform::Text> attemptsText;
    // Shown while no attempt is left.
    platform::Ref<platform::GameObject> exhaustedObject;

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    // Refused with no attempt left or too few Gems; otherwise the stage becomes current, the battle loads and
    // the price and one attempt are spent.
    void Enter();
    void OnNewDay();
    void OnAttemptsRefilled();
    void Refresh();
    int attempts() const;

    static void RegisterMethods(platform::MethodTable& table);
};

}  // namespace fern::ui
