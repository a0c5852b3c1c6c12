/*
 * Writes the bag capacity from the save into a text, once on enabling and again at each bag-full
 * notice, so an upgrade made in between shows up.
 */
#include "menus/shops/capacity_label.h"

#include <string>

#include "core/message_events.h"
#include "core/save_store.h"
#include "platform/base/application.h"
#include "platform/objects/game_object.h"

namespace fern::ui {

void CapacityLabel::Awake() {
    label = GetComponent<platform::Text>();
}

void CapacityLabel::OnEnable() {
    // Notices raised while disabled were not heard, so the text is brought up to date first.
    RefreshText();
    core::MessageEvents::NoticeRequested.Add(this, &CapacityLabel::OnNotice);
}

void CapacityLabel::OnDisable() {
    core::MessageEvents::NoticeRequested.Remove(this, &CapacityLabel::OnNotice);
}

void CapacityLabel::OnNotice(core::NoticeKind kind) {
    if (kind == core::NoticeKind::BagFull) RefreshText();
}

void CapacityLabel::RefreshText() {
    if (!label) return;
    const std::string capacity = std::to_string(core::SaveStore::GetCapacity());
    // Any other language gets the English text: a capacity of 3 gives "The bag is full: at most 3
    // of each item".
    const bool chinese =
        platform::Application::systemLanguage() == platform::SystemLanguage::ChineseSimplified;
    label->SetText(chinese
                       ? std::string(capacityPrefixChinese) + capacity + std::string(capacitySuffixChinese)
                       : std::string(capacityPrefixEnglish) + capacity + std::string(capacitySuffixEnglish));
}

}  // namespace fern::ui
