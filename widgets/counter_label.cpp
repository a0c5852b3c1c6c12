/*
 * Mirrors the notice count into a child text and scales itself to zero when the count is zero or
 * less.
 */
#include "widgets/counter_label.h"

#include "core/notice_counter.h"
#include "platform/objects/game_object.h"
#include "platform/text/number_format.h"

namespace fern::ui {

void CounterLabel::Awake() {
    label = GetComponentInChildren<platform::Text>(true);
}

void CounterLabel::OnEnable() {
    // Changes made while the badge was disabled went unheard, so the count is read afresh on each
    // enable.
    const int count = core::NoticeCounter::Get();
    if (count <= 0)
        transform()->SetLocalScale(platform::Vector3::zero());
    else
        Show(count);
    core::NoticeCounter::Changed.Add(this, &CounterLabel::OnCountChanged);
}

void CounterLabel::OnDisable() {
    core::NoticeCounter::Changed.Remove(this, &CounterLabel::OnCountChanged);
}

void CounterLabel::OnCountChanged(int count) {
    Show(count);
    // The handler only ever shrinks the badge; a positive count updates the text and leaves the
    // scale alone.
    if (count <= 0) transform()->SetLocalScale(platform::Vector3::zero());
}

void CounterLabel::Show(int count) {
    if (label) label->SetText(platform::NumberFormat::ToString(count));
}

}  // namespace fern::ui
