/*
 * Passes the fixed pageUrl to the native services when OpenPage is called, which the method table
 * also exposes by name.
 */
#include "widgets/web_page_button.h"

#include "platform/objects/component.h"
#include "platform/objects/game_object.h"
#include "platform/services/native_services.h"

namespace fern::ui {

void WebPageButton::OpenPage() {
    platform::NativeServices::OpenWebPage(pageUrl);
}

void WebPageButton::RegisterMethods(platform::MethodTable& table) {
    table.Method("OpenPage", &WebPageButton::OpenPage);
}

}  // namespace fern::ui
