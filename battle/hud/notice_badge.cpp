/*
 * Hides the badge by scale once the notice count reaches 0; other counts change nothing.
 */
#include "battle/hud/notice_badge.h"

#include "core/notice_counter.h"
#include "platform/objects/transform.h"

namespace fern::battle {

void NoticeBadge::OnEnable() {
    // The event only tells of later changes, so the present count is checked here.
    if (core::NoticeCounter::Get() == 0) transform()->SetLocalScale(platform::Vector3::zero());
    core::NoticeCounter::Changed.Add(this, &NoticeBadge::OnNoticeCountChanged);
}

void NoticeBadge::OnDisable() {
    core::NoticeCounter::Changed.Remove(this, &NoticeBadge::OnNoticeCountChanged);
}

void NoticeBadge::OnNoticeCountChanged(int count) {
    if (count == 0) transform()->SetLocalScale(platform::Vector3::zero());
}

}  // namespace fern::battle
