/*
 * Decides from the server's clock whether a login reward is due, shows the calendar accordingly
 * and hands out the reward. The check at start or an open request asks for the time; the answer
 * reaches OnServerTime, which compares it with the stored date of the last claim and sets button,
 * markers and window. The next day's index and that date live in the player preferences, so a
 * change must be stored before the code that draws from it runs. Claim relies on the serverTime
 * left by the last good answer.
 */
#include "menus/daily/daily_reward_panel.h"

#include <string>

#include "core/audio_hub.h"
#include "core/checked_prefs.h"
#include "core/game_state.h"
#include "core/keys.h"
#include "core/message_events.h"
#include "core/ui_utils.h"
#include "menus/daily/stored_date.h"
#include "menus/map/reward_claim.h"
#include "platform/base/application.h"
#include "platform/base/log.h"
#include "platform/objects/component.h"
#include "platform/objects/engine.h"
#include "platform/objects/game_object.h"
#include "platform/objects/transform.h"
#include "platform/persistence/player_prefs.h"
#include "platform/render/particle_system.h"
#include "services/daily_reward_events.h"
#include "services/web/service_api.h"
#include "services/web/web_service_hook.h"
#include "widgets/texts.h"

namespace fern::ui {

using services::DailyRewardEvents;

namespace {

bool Reachable() {
    return platform::Application::internetReachability() != platform::NetworkReachability::NotReachable;
}

void SetActive(const platform::Ref<platform::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

void DailyRewardPanel::ServerTimeClosure::operator()(std::optional<services::ServerTimeReply> result,
                                                     std::optional<services::ServiceException> error) const {
    // The panel may be gone with its scene by the time the answer comes.
    if (panel_) panel_->OnServerTime(automatic_, std::move(result), std::move(error));
}

void DailyRewardPanel::Awake() {
    CollectDayItems();
}

// The order of the search result is the calendar's: item 0 is the first day. A wrong count only
// warns, because the code that indexes dayItems checks its index or is handed a checked one.
void DailyRewardPanel::CollectDayItems() {
    dayItems.clear();
    for (RewardClaim* item : gameObject()->GetComponentsInChildren<RewardClaim>(true))
        dayItems.emplace_back(item);
    if (dayItems.size() != static_cast<std::size_t>(dayCount))
        platform::Log::Warning("Login calendar: " + std::to_string(dayItems.size()) +
                               " day items instead of " + std::to_string(dayCount));
}

void DailyRewardPanel::OnEnable() {
    DailyRewardEvents::OpenRequested.Add(this, &DailyRewardPanel::OnOpenRequested);
}

void DailyRewardPanel::OnDisable() {
    DailyRewardEvents::OpenRequested.Remove(this, &DailyRewardPanel::OnOpenRequested);
}

void DailyRewardPanel::Start() {
    // Progress 4 isn't enough, 5 is. Being offline passes silently here, as the player asked for
    // nothing.
    if (core::GameState::GetProgress() >= automaticCheckProgress && Reachable()) RequestServerTime(true);
}

void DailyRewardPanel::OnOpenRequested(bool open) {
    if (!open) {
        ShowPanel(false);
        return;
    }
    if (!Reachable()) {
        core::MessageEvents::ShowNotice(core::NoticeKind::NoNetwork);
        return;
    }
    // Stays up until the answer; OnServerTime takes it down on each way out for a request of the
    // player's.
    SetActive(waitIndicator, true);
    RequestServerTime(false);
}

void DailyRewardPanel::RequestServerTime(bool automatic) {
    services::ServiceApi::GetServerTime(services::WebServiceHook::Client(),
                                        ServerTimeClosure(automatic, this));
}

// The valid range is 0 to 29, so a stored 30 or -1 counts as the first day.
int DailyRewardPanel::DayIndex() {
    const int day = core::CheckedPrefs::GetInt(core::Keys::loginDayKey);
    if (day >= 0 && day < dayCount) return day;
    platform::Log::Warning("Login calendar: the stored day " + std::to_string(day) +
                           " is outside the cycle; the first day is next");
    return 0;
}

// With index 0 next, the stored date isn't read. Otherwise the whole days since it decide: under
// one, nothing is offered; exactly one, the next item is; two or more, the cycle restarts.
void DailyRewardPanel::OnServerTime(bool automatic, std::optional<services::ServerTimeReply> result,
                                    std::optional<services::ServiceException> error) {
    // A reply without a positive time is no clock: taken for one, it would say a day was missed.
    if (!error && !(result && result->unixTime && result->unixTime->Value() > 0))
        error = services::ServiceException("the reply holds no positive server time");
    if (error) {
        platform::Log::Warning("Login calendar: the server time did not come: " + error->message());
        // The player asked: tell them, rather than leave the indicator up for good.
        if (!automatic) {
            SetActive(waitIndicator, false);
            core::MessageEvents::ShowNotice(core::NoticeKind::NoNetwork);
        }
        return;
    }
    serverTime = result->unixTime->Value();
    const int day = DayIndex();
    if (day != 0) {
        const std::optional<platform::DateTime> last = StoredDate::Read(core::Keys::loginDateKey);
        if (!last) {
            platform::Log::Warning("Login calendar: no readable date of the last claim; nothing is offered");
            // This return skips the lowering at the end, so the indicator goes down here.
            SetActive(waitIndicator, false);
            return;
        }
        const platform::TimeSpan elapsed = core::UiUtils::UnixToDateTime(serverTime) - *last;
        platform::Log::Info("Login calendar: " + elapsed.ToString() + " since the last claim");
        // Whole days, the rest cut off: 23 hours give 0, 24 to just under 48 give 1, 48 give 2. A
        // stored date ahead of the server's time falls under the branch for less than one.
        const int days = elapsed.Days();
        if (days == 1) {
            if (automatic) ShowPanel(true);
            SetOffered(true);
        } else if (days < 1) {
            SetOffered(false);
        } else {
            // Stored before ShowPanel, which reads the index again to place today's marker on the
            // first item.
            platform::PlayerPrefs::SetInt(core::Keys::loginDayKey, 0);
            SetOffered(true);
            RemoveClaimMarkers();
            if (automatic) ShowPanel(true);
        }
    } else {
        platform::PlayerPrefs::SetInt(core::Keys::loginDayKey, 0);
        StoreClaimDate();
        if (automatic) ShowPanel(true);
    }
    // Read again because the missed-day branch may have set it back to 0.
    const int next = DayIndex();
    if (next >= 1)
        PlaceMarkersBefore(next);
    else
        RemoveClaimMarkers();
    // The player sees the calendar even when nothing is due; the automatic check opens it only in
    // the branches above.
    if (!automatic) {
        ShowPanel(true);
        SetActive(waitIndicator, false);
    }
}

void DailyRewardPanel::SetOffered(bool offered) {
    SetActive(claimButton, offered);
    SetActive(todayMarker, offered);
}

void DailyRewardPanel::StoreClaimDate() {
    StoredDate::Write(core::Keys::loginDateKey, core::UiUtils::UnixToDateTime(serverTime));
}

void DailyRewardPanel::RemoveClaimMarkers() {
    for (const platform::Ref<RewardClaim>& item : dayItems) {
        if (!item) continue;
        for (platform::Transform* child : item->transform()->children())
            if (child->gameObject()->name() == claimMarkerName) platform::Destroy(child->gameObject());
    }
}

// Items before the next one count as claimed: with index 3 next, items 0, 1 and 2 are marked.
void DailyRewardPanel::PlaceMarkersBefore(int day) {
    for (int i = 0; i < day && i < static_cast<int>(dayItems.size()); ++i) {
        const platform::Ref<RewardClaim>& item = dayItems[static_cast<std::size_t>(i)];
        // More than one child is taken for a marker already there, so reopening doesn't stack
        // them. This counts on an item having one child of its own.
        if (item && item->transform()->childCount() <= 1) PlaceClaimMarker(item->transform());
    }
}

void DailyRewardPanel::PlaceClaimMarker(platform::Transform* item) {
    if (!markerPrefab || !item) return;
    platform::GameObject* marker =
        platform::Instantiate(markerPrefab.get(), item->position(), platform::Quaternion::identity(), item);
    marker->SetActive(true);
    // RemoveClaimMarkers finds the markers by this name alone.
    marker->SetName(std::string(claimMarkerName));
}

void DailyRewardPanel::ShowPanel(bool show) {
    if (backdrop) StartCoroutine(core::UiUtils::FadeRoutine(backdrop.get(), show ? backdropAlpha : 0.0f));
    if (show && todayMarker) {
        const auto day = static_cast<std::size_t>(DayIndex());
        if (day < dayItems.size() && dayItems[day])
            todayMarker->transform()->SetPosition(dayItems[day]->transform()->position());
    }
    // Only the window is switched, not the panel's own object, whose disabling would drop the
    // subscription that opens it again.
    if (platform::Transform* window = transform()->Find(calendarWindowName))
        window->gameObject()->SetActive(show);
}

void DailyRewardPanel::Claim() {
    // Without an answer there is no date to store the claim under.
    if (serverTime <= 0) {
        platform::Log::Warning("Login calendar: no server time yet; nothing is claimed");
        return;
    }
    const int day = DayIndex();
    const auto index = static_cast<std::size_t>(day);
    if (index >= dayItems.size() || !dayItems[index]) {
        platform::Log::Warning("Login calendar: no day item " + std::to_string(day) + "; nothing is claimed");
        return;
    }
    dayItems[index]->Claim();
    // The date is that of the last answer, not of the press, so the next 24 hours run from the
    // answer.
    StoreClaimDate();
    SetActive(claimButton, false);
    // Index 28 moves on to 29, and 29, the thirtieth item, wraps to 0.
    platform::PlayerPrefs::SetInt(core::Keys::loginDayKey, day + 1 == dayCount ? 0 : day + 1);
    PlayClaimEffect(day);
}

// The day must be an index Claim has already checked. It is passed in because DayIndex would by
// now give the next one.
void DailyRewardPanel::PlayClaimEffect(int day) {
    if (platform::GameObject* effect = platform::GameObject::Find(calendarEffectObject)) {
        const platform::Vector3 at = dayItems[static_cast<std::size_t>(day)]->transform()->position();
        platform::Transform* place = effect->transform();
        place->SetPosition({at.x, at.y, place->position().z});
        if (auto* particles = effect->GetComponent<platform::ParticleSystem>()) particles->Play();
    }
    core::AudioHub::PlaySfx(Texts::rewardSound, core::SfxVolume(1.0f), core::SfxPitch(2.0f), false, 0.0f);
}

void DailyRewardPanel::Close() {
    // The hiding comes back through OnOpenRequested(false), so any other listener learns of it
    // too.
    DailyRewardEvents::RaiseOpenRequested(false);
    core::AudioHub::PlaySfx(Texts::clickSound, core::SfxVolume(1.0f), core::SfxPitch(1.0f), false, 0.0f);
}

void DailyRewardPanel::RegisterMethods(platform::MethodTable& table) {
    table.Method("Claim", &DailyRewardPanel::Claim);
    table.Method("Close", &DailyRewardPanel::Close);
}

}  // namespace fern::ui
