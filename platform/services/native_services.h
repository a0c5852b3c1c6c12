#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace fern::platform {

// Stand-in of the native-services plugin: an in-app web view and the store's review page. The plugin acts
// on iPhone and iPad only; every call is recorded with whether a page opened.
struct NativeServices {
    enum class RequestKind { WebPage, ReviewPage };
    struct Request {
        RequestKind kind{};
        // The page address, or the application's store id.
        std::string target{};
        bool shown = false;
    };

    static void OpenWebPage(std::string_view url);
    static void OpenReviewPage(std::string_view appId);

    static const std::vector<Request>& requests();
};

}  // namespace fern::platform
