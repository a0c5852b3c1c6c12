#pragma once

#include "core/notice_kind.h"
#include "core/shop_kind.h"
#include "platform/base/event.h"

namespace fern::core {

// Not-enough and refusal notices and the opening of the currency shop, raised from every subsystem.
struct MessageEvents {
    inline static platform::Event<NoticeKind> NoticeRequested;
    // The tab, and whether the shop opens (false closes it).
    inline static platform::Event<ShopKind, bool> ShopRequested;

    static void ShowNotice(NoticeKind kind);
    static void OpenShop(ShopKind tab, bool open);
};

}  // namespace fern::core
