/*
 * Strips ASCII white space from both ends; the result is a view into the caller's characters and
 * must not outlive them.
 */
#include "platform/text/text_trim.h"

namespace fern::platform {

namespace {

bool IsWhiteSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

}  // namespace

std::string_view TextTrim::Trim(std::string_view text) {
    while (!text.empty() && IsWhiteSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsWhiteSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

}  // namespace fern::platform
