/*
 * Listens for notice requests while enabled; each request picks the child to show, puts the toast
 * back at its home, slides it in and schedules its flight away.
 */
#include "widgets/message_popup.h"

#include "core/audio_hub.h"
#include "core/message_events.h"
#include "platform/base/enum_names.h"
#include "platform/objects/game_object.h"
#include "platform/tween/tweens.h"
#include "widgets/texts.h"

namespace fern::ui {

using platform::EaseType;
using platform::Tweens;

void MessagePopup::Awake() {
    self = transform();
}

void MessagePopup::OnEnable() {
    core::MessageEvents::NoticeRequested.Add(this, &MessagePopup::Show);
}

void MessagePopup::OnDisable() {
    core::MessageEvents::NoticeRequested.Remove(this, &MessagePopup::Show);
}

void MessagePopup::Show(core::NoticeKind kind) {
    if (!self) return;
    // Taken before anything here moves the toast; a later notice may find it in flight, and that
    // place must not become the home.
    if (!homeTaken) {
        homeTaken = true;
        homePosition = self->position();
    }
    const std::string_view member = platform::EnumName(kind);
    for (int i = 0; i < self->childCount(); ++i) {
        platform::GameObject* child = self->GetChild(i)->gameObject();
        // A kind without a child of that exact name leaves every child hidden.
        child->SetActive(child->name() == member);
    }
    self->SetPosition(homePosition);
    // Drops the flight still pending from the last notice, which would otherwise carry the new one
    // off too early.
    Tweens::Kill(tweenId);
    Tweens::To(self.get(), slideSeconds, "localPosition", platform::Vector3::zero(),
               {.ease = EaseType::EaseOutBack});
    Tweens::To(self.get(), flightSeconds, "position", homePosition + flightOffset,
               {.ease = EaseType::EaseInSine, .delay = showSeconds, .id = std::string(tweenId)});
    core::AudioHub::PlaySfx(Texts::noticeSound, core::SfxVolume(1.0f), core::SfxPitch(soundPitch), false,
                            0.0f);
}

}  // namespace fern::ui
