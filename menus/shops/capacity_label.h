#pragma once

#include <string_view>

#include "core/notice_kind.h"
#include "platform/canvas/text.h"
#include "platform/objects/behaviour.h"
#include "platform/objects/ref.h"

namespace fern::ui {

// The bag-full notice's text: it names the bag capacity, in Simplified Chinese on such a device.
class CapacityLabel : public platform::Behaviour {
public:
    static constexpr std::string_view capacityPrefixEnglish = "The bag is full: at most ";
    static constexpr std::string_view capacitySuffixEnglish = " of each item";
    static constexpr std::string_view capacityPrefixChinese = "背包已满: 每种道具最多 ";
    static constexpr std::string_view capacitySuffixChinese = " 个";

    platform::Ref<platform::Text> label;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnNotice(core::NoticeKind kind);
    void RefreshText();
};

}  // namespace fern::ui
