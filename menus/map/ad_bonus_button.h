#pragma once

#include <memory>
#include <string>

#include "core/stage_record.h"
#include "platform/base/statics.h"
#include "platform/canvas/image.h"
#include "platform/objects/behaviour.h"
#include "platform/objects/ref.h"
#include "platform/services/vungle_service.h"

namespace fern::platform {
class MethodTable;
}

namespace fern::ui {

// Offers the experience boost on the stage entry view for watching a rewarded video.
class AdBonusButton : public platform::Behaviour {
public:
    // The button of the current scene; a weak handle, so a destroyed button is never called.
    inline static platform::Ref<AdBonusButton> instance;

    platform::Ref<platform::GameObject> watchObject;
    platform::Ref<platform::GameObject> notReadyObject;
    platform::Ref<platform::GameObject> grantedObject;
    platform::Ref<platform::Image> image;
    platform::Ref<platform::Behaviour> touch;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnStageSelected(std::shared_ptr<core::StageRecord> record);
    void WatchAd();
    void OnAdFinished();
    void OnUnityAdFinished();
    // The plugins' completions: a Vungle video closed (granting only when it was watched through) and a
    // Chartboost video watched to its end.
    void OnVungleAdFinished(platform::VungleAdFinishedArgs args);
    void OnChartboostRewardCompleted(std::string location, int reward);
    int grants() const { return grants_; }

    static void RegisterMethods(platform::MethodTable& table);

private:
    int grants_ = 0;
    static void RestoreProcessStart() { instance = {}; }
    inline static const bool registered = platform::Statics::Register(&RestoreProcessStart);
};

}  // namespace fern::ui
