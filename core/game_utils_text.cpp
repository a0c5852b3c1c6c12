/*
 * Converts colours to and from hexadecimal text, wraps a few angle functions, and rewrites or
 * searches strings and paths. Inputs are taken by value or as views and results are returned as
 * new objects, so callers' data stays unchanged. Path and line break conversions are chains of
 * ReplaceAll, in which each step sees the output of the one before. IndexOfNth builds on SplitBy
 * and so inherits its left to right, non-overlapping matching.
 */
#include <cctype>
#include <cmath>
#include <cstdio>
#include <regex>

#include "core/game_utils.h"

namespace fern::core {

using platform::Color;

namespace {

constexpr std::string_view ShortHexLog =
    "GameUtils.HexToColor needs '#' and six or eight hexadecimal digits, not '";

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    if (from.empty()) return;
    // The search resumes after the inserted text, so a replacement that contains the searched text
    // is not replaced again and the loop ends.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// The engine's 32-bit colour: each channel clamped to 0..1 and rounded to the nearest of 256 steps (halves
// to even).
int ToByte(float channel) {
    const float clamped = platform::Mathf::Clamp01(channel);
    return static_cast<int>(std::nearbyint(clamped * 255.0f));
}

char Lower(char c) {
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

}  // namespace

Color GameUtils::WithRed(Color color, float value) {
    color.r = value;
    return color;
}

Color GameUtils::WithGreen(Color color, float value) {
    color.g = value;
    return color;
}

Color GameUtils::WithBlue(Color color, float value) {
    color.b = value;
    return color;
}

Color GameUtils::WithAlpha(Color color, float value) {
    color.a = value;
    return color;
}

// There is no error result: a character that is not a hexadecimal digit counts as 15, the same as
// F.
int GameUtils::HexDigitValue(char character) {
    if (character >= '0' && character <= '9') return character - '0';
    if (character >= 'A' && character <= 'F') return character - 'A' + 10;
    if (character >= 'a' && character <= 'f') return character - 'a' + 10;
    return 15;
}

std::string GameUtils::ColorToHex(Color color) {
    std::string hex;
    for (const float channel : {color.r, color.g, color.b, color.a}) {
        char digits[3];
        // The buffer holds two characters and the terminator; snprintf cuts off anything longer.
        std::snprintf(digits, sizeof digits, HexByteFormat.data(), ToByte(channel));
        hex += digits;
    }
    return hex;
}

// Index 0 is skipped as the place of the '#', so digits start at 1: "#FF8000" gives red 1, green
// 128/255, blue 0 and alpha 1. Fewer than seven characters give white, and this test also keeps
// the reads of indices 1 to 6 in range.
Color GameUtils::HexToColor(std::string_view text) {
    if (text.size() < 7) {
        platform::Log::Warning(std::string(ShortHexLog) + std::string(text) + "'; white is used");
        return Color::white();
    }
    const auto channel = [&](std::size_t first) {
        const int value = HexDigitValue(text[first]) * 16 + HexDigitValue(text[first + 1]);
        return static_cast<float>(value & 0xFF) / 255.0f;
    };
    float alpha = 1.0f;
    // Eight characters leave only one alpha digit, and reading a pair at 7 would pass the end.
    // From nine on, indices 7 and 8 both exist.
    if (text.size() == 8) {
        platform::Log::Warning(std::string(ShortHexLog) + std::string(text) + "'; it is read as opaque");
    } else if (text.size() > 8) {
        alpha = channel(7);
    }
    return {channel(1), channel(3), channel(5), alpha};
}

float GameUtils::RadToDeg(float radians) {
    return radians * 57.29578f;
}

float GameUtils::RadiansToDegrees(float radians) {
    return radians * 57.29578f;
}

float GameUtils::Cos(float radians) {
    return std::cos(radians);
}

float GameUtils::Sin(float radians) {
    return std::sin(radians);
}

float GameUtils::Tan(float radians) {
    return std::tan(radians);
}

// Settled by the build target, not by a check of the running system.
bool GameUtils::IsUnixLike() {
#if defined(_WIN32)
    constexpr int platformId = 2;
#elif defined(__APPLE__)
    constexpr int platformId = MacOSXPlatformId;
#else
    constexpr int platformId = UnixPlatformId;
#endif
    return platformId == UnixPlatformId || platformId == MacOSXPlatformId || platformId == OldUnixPlatformId;
}

std::string GameUtils::ToPlatformPath(std::string_view path) {
    std::string result(path);
    if (IsUnixLike()) {
        ReplaceAll(result, BackSeparator, ForwardSeparator);
    } else {
        ReplaceAll(result, ForwardSeparator, BackSeparator);
        ReplaceAll(result, PathVariantA, BackSeparator);
    }
    return result;
}

// Gives forward separators on every platform, where ToPlatformPath follows the build target.
std::string GameUtils::ToForwardPath(std::string_view path) {
    std::string result(path);
    ReplaceAll(result, BackSeparator, ForwardSeparator);
    ReplaceAll(result, PathVariantB, ForwardSeparator);
    return result;
}

std::string GameUtils::NormalizeLineBreaks(std::string_view text) {
    std::string result(text);
    ReplaceAll(result, EscapedLineBreak, "\n");
    ReplaceAll(result, "\x03", "\n");
    return result;
}

std::string GameUtils::RemovePattern(std::string_view text) {
    // Compiled on first use and shared by later calls, since building a regex costs far more than
    // a lookup.
    static const std::regex pattern{std::string(StripPattern)};
    return std::regex_replace(std::string(text), pattern, "");
}

// No nesting is tracked: the first '>' ends a tag however many '<' came before. A '>' outside a
// tag is dropped too, and an unclosed '<' drops the rest of the text.
std::string GameUtils::StripTags(std::string_view text) {
    std::string result;
    bool inTag = false;
    for (const char c : text) {
        if (c == '<') {
            inTag = true;
        } else if (c == '>') {
            inTag = false;
        } else if (!inTag) {
            result += c;
        }
    }
    return result;
}

std::vector<std::string> GameUtils::SplitBy(std::string_view text, std::string_view separator) {
    // An empty separator would match at start again and again without advancing.
    if (separator.empty()) return {std::string(text)};
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (std::size_t at = text.find(separator); at != std::string_view::npos;
         at = text.find(separator, start)) {
        pieces.emplace_back(text.substr(start, at - start));
        start = at + separator.size();
    }
    // The remainder is added even when empty, so there is one piece more than there are
    // separators: ",a," split by "," gives "", "a" and "".
    pieces.emplace_back(text.substr(start));
    return pieces;
}

// Advancing by one character counts overlapping matches: "aa" occurs twice in "aaa". An empty part
// is counted at every position and at the end, so length plus one times.
int GameUtils::CountOccurrences(std::string_view text, std::string_view part) {
    int count = 0;
    for (std::size_t at = text.find(part); at != std::string_view::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

int GameUtils::IndexOfNth(std::string_view text, std::string_view part, int n) {
    if (n <= 0) return -1;
    const std::vector<std::string> pieces = SplitBy(text, part);
    if (static_cast<int>(pieces.size()) < n) return -1;
    // Sums the first n pieces with a separator after each, then takes the last separator off to
    // reach its start. For the second "," in "a,b,c" that is 2 + 2 - 1 = 3.
    std::size_t index = 0;
    for (int i = 0; i < n; ++i)
        index += pieces[static_cast<std::size_t>(i)].size() + part.size();
    return static_cast<int>(index - part.size());
}

bool GameUtils::Contains(std::string_view text, std::string_view part, Comparison comparison) {
    if (comparison == Comparison::Ordinal) return text.find(part) != std::string_view::npos;
    // Letters are folded one byte at a time through the C locale, so multibyte characters are not
    // matched across case.
    std::string lowerText(text.size(), ' ');
    std::string lowerPart(part.size(), ' ');
    std::transform(text.begin(), text.end(), lowerText.begin(), Lower);
    std::transform(part.begin(), part.end(), lowerPart.begin(), Lower);
    return lowerText.find(lowerPart) != std::string::npos;
}

}  // namespace fern::core
