/*
 * Folds the capitals A to Z to small letters, for whole strings or while comparing two; other
 * bytes stay as they are.
 */
#include "libs/tween_text.h"

#include <cstddef>

namespace fern::libs {

namespace {

char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

std::string TweenText::Lower(std::string_view text) {
    std::string lower(text);
    LowerInPlace(lower);
    return lower;
}

void TweenText::LowerInPlace(std::string& text) {
    for (char& c : text)
        c = LowerAscii(c);
}

bool TweenText::EqualsIgnoringCase(std::string_view a, std::string_view b) {
    // Folding never changes the length, so texts of different lengths cannot match.
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
    return true;
}

}  // namespace fern::libs
