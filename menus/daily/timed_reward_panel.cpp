/*
 * Counts down against a clock that is set by a server answer and then advanced by frame time. An
 * open request passes the network check, the server call and the check of its answer before the
 * panel slides in; a close request skips all three. Each good answer reloads the stored reset
 * time, which Update compares with the clock once a second. When the reset has passed, a new one
 * is stored a day ahead and the stage buttons below this object get their new day.
 */
#include "menus/daily/timed_reward_panel.h"

#include <cmath>
#include <string>

#include "core/audio_hub.h"
#include "core/keys.h"
#include "core/message_events.h"
#include "core/save_store.h"
#include "core/shop_gate.h"
#include "core/ui_utils.h"
#include "menus/daily/daily_stage_button.h"
#include "menus/daily/stored_date.h"
#include "platform/base/application.h"
#include "platform/base/log.h"
#include "platform/objects/component.h"
#include "platform/objects/game_object.h"
#include "platform/objects/transform.h"
#include "platform/persistence/player_prefs.h"
#include "platform/time/time.h"
#include "platform/tween/tweens.h"
#include "services/timed_reward_events.h"
#include "services/web/service_api.h"
#include "services/web/web_service_hook.h"
#include "widgets/texts.h"

namespace fern::ui {

using platform::EaseType;
using platform::Tweens;
using services::TimedRewardEvents;

namespace {

constexpr std::string_view kServerTimeErrorLog = "Refill timer: the server time did not come: ";

}  // namespace

void TimedRewardPanel::Awake() {
    if (panel) panel->SetActive(false);
}

void TimedRewardPanel::Start() {
    // A world position, because closing tweens "position" back to it, while opening tweens the
    // local position to zero.
    if (window) windowRestPosition = window->transform()->position();
}

void TimedRewardPanel::OnEnable() {
    TimedRewardEvents::OpenRequested.Add(this, &TimedRewardPanel::RequestServerTime);
}

void TimedRewardPanel::OnDisable() {
    TimedRewardEvents::OpenRequested.Remove(this, &TimedRewardPanel::RequestServerTime);
}

void TimedRewardPanel::RequestServerTime(bool open) {
    if (!open) {
        ShowPanel(false);
        return;
    }
    if (platform::Application::internetReachability() == platform::NetworkReachability::NotReachable) {
        core::MessageEvents::ShowNotice(core::NoticeKind::NoNetwork);
        return;
    }
    // Cleared for each request, or a timeout left from an earlier one would make OnServerTime drop
    // this answer.
    TimedRewardEvents::requestTimedOut = false;
    if (waitIndicator) waitIndicator->SetActive(true);
    // The answer may come after this panel is gone with its scene.
    const platform::Ref<TimedRewardPanel> self(this);
    services::ServiceApi::GetServerTime(services::WebServiceHook::Client(),
                                        [self](std::optional<services::ServerTimeReply> result,
                                               std::optional<services::ServiceException> error) {
                                            if (self) self->OnServerTime(std::move(result), std::move(error));
                                        });
}

void TimedRewardPanel::OnServerTime(std::optional<services::ServerTimeReply> result,
                                    std::optional<services::ServiceException> error) {
    if (waitIndicator) waitIndicator->SetActive(false);
    // A reply without a positive time is no clock to count from: taken for one, it would reset every
    // button at once.
    if (!error && !(result && result->unixTime && result->unixTime->Value() > 0))
        error = services::ServiceException("the reply holds no positive server time");
    if (error) {
        platform::Log::Warning(std::string(kServerTimeErrorLog) + error->message());
        core::MessageEvents::ShowNotice(core::NoticeKind::NoNetwork);
        return;
    }
    // The flag can be set while the call is out; a late answer then neither sets the clock nor
    // opens the panel.
    if (TimedRewardEvents::requestTimedOut) return;
    StoreServerTime(result->unixTime->Value());
    ShowPanel(true);
}

void TimedRewardPanel::StoreServerTime(std::int64_t unixSeconds) {
    // A stored reset that does not read back is as good as none: the countdown starts afresh.
    nextReset_ = StoredDate::Read(core::Keys::refillResetKey);
    if (!nextReset_) {
        SetNextReset(unixSeconds);
        // Taken from the stored text rather than computed again, so this countdown runs to the
        // same moment the next opening will read.
        nextReset_ = StoredDate::Read(core::Keys::refillResetKey);
        platform::Log::Info("Refill timer: next reset " +
                            platform::PlayerPrefs::GetString(core::Keys::refillResetKey));
    }
    serverTime = static_cast<double>(unixSeconds);
    // No clock second is -1, so the next Update writes the timer text even if the second equals
    // the one last shown.
    shownSecond_ = -1;
}

void TimedRewardPanel::SetNextReset(std::int64_t unixSeconds) {
    StoredDate::Write(core::Keys::refillResetKey, core::UiUtils::UnixToDateTime(unixSeconds).AddDays(1.0));
}

void TimedRewardPanel::ShowPanel(bool show) {
    if (panel) panel->SetActive(show);
    if (window) {
        if (show)
            Tweens::To(window->transform(), slideSeconds, "localPosition", platform::Vector3::zero(),
                       {.ease = EaseType::EaseOutSine});
        else
            Tweens::To(window->transform(), slideSeconds, "position", windowRestPosition,
                       {.ease = EaseType::EaseInSine});
    }
    if (backdrop) StartCoroutine(core::UiUtils::FadeRoutine(backdrop.get(), show ? backdropAlpha : 0.0f));
}

void TimedRewardPanel::Update() {
    if (serverTime <= 0.0) return;
    serverTime += static_cast<double>(platform::Time::deltaTime());
    const auto second = static_cast<std::int64_t>(std::floor(serverTime));
    // The text is written once per whole second: 100.2 and 100.9 both floor to 100, so the later
    // frame stops here.
    if (second == shownSecond_ || !nextReset_) return;
    shownSecond_ = second;
    const platform::TimeSpan left = *nextReset_ - core::UiUtils::UnixToDateTime(second);
    if (timerText) timerText->SetText(left.ToString());
    // Exactly zero left is not yet a reset. With the reset at second 1000, second 1000 shows zero
    // and returns, and second 1001 is the first to go on.
    if (left.Ticks() >= 0) return;
    // The new day counts from the second that noticed the old reset, not from the old reset
    // itself, so three days away bring one reset and not three.
    SetNextReset(second);
    nextReset_ = StoredDate::Read(core::Keys::refillResetKey);
    ResetDailyButtons();
}

// Every button under the panel, hidden ones too: the panel hides its buttons whenever it is closed, and a
// day that turns then must still reach them.
void TimedRewardPanel::ResetDailyButtons() {
    platform::Log::Info("Refill timer: a new day; every daily stage has its attempts back");
    for (DailyStageButton* button : gameObject()->GetComponentsInChildren<DailyStageButton>(true))
        button->OnNewDay();
}

void TimedRewardPanel::Close() {
    // The panel is not hidden directly: the request goes out as an event, and this panel's own
    // listener, RequestServerTime, answers false with ShowPanel(false).
    TimedRewardEvents::RaiseOpenRequested(false);
    core::AudioHub::PlaySfx(Texts::clickSound, core::SfxVolume(1.0f), core::SfxPitch(1.0f), false, 0.0f);
}

void TimedRewardPanel::BuyRefill() {
    // This check has to stay first, since the lines after it mark the refill as bought and change
    // the Gems without looking at the balance here. The attempts are not touched in this method.
    if (!core::ShopGate::Covers(core::ShopKind::Gems, refillPrice)) return;
    TimedRewardEvents::SetRefillBought();
    core::SaveStore::ChangeGems(0, refillPrice);
}

void TimedRewardPanel::RegisterMethods(platform::MethodTable& table) {
    table.Method("Close", &TimedRewardPanel::Close);
    table.Method("BuyRefill", &TimedRewardPanel::BuyRefill);
    table.Method("RequestServerTime", &TimedRewardPanel::RequestServerTime);
}

}  // namespace fern::ui
