/*
 * Passes notice and shop requests on to the listeners of two static events.
 */
#include "core/message_events.h"

namespace fern::core {

void MessageEvents::ShowNotice(NoticeKind kind) {
    NoticeRequested.Raise(kind);
}

void MessageEvents::OpenShop(ShopKind tab, bool open) {
    ShopRequested.Raise(tab, open);
}

}  // namespace fern::core
