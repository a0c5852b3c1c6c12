#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace fern::services {

class ServiceRequest;

// The call pipeline's log lines, through ServiceLogger. No line shows a credential: the application key and
// session token are never written, a sign-in's password is masked in its address, and a password or token
// inside a payload or a reply is masked before anything is shortened.
struct ServiceCallLog {
    // A reply text longer than this is shown as its first and last kShownEnds characters.
    static constexpr std::size_t kLongestWhole = 400;
    static constexpr std::size_t kShownEnds = 200;

    static void Dispatch(const ServiceRequest& request);
    static void Reply(const std::optional<std::string>& text);
    static void Failure(std::string_view message);
    // The text with secrets masked (JSON texts by key), then shortened when long.
    static std::string ShownReply(const std::optional<std::string>& text);
};

}  // namespace fern::services
