/*
 * Converts between text, bytes, Base64, hexadecimal and percent-escaped forms, reads streams and
 * joins lists. FromBase64Text chains the strict Base64 decoder with DecodeText, which picks the
 * encoding from a leading byte order mark. The functions share constant digit tables and keep no
 * state.
 */
#include "services/web/service_util.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "platform/text/utf16.h"
#include "services/web/service_keys.h"
#include "services/web/service_logger.h"

namespace fern::services {

namespace {

// Upper case matters for both users of this table: UrlEncode's escapes and ToHex's output.
constexpr std::string_view ServiceUtilDigits = "0123456789ABCDEF";
constexpr std::string_view ServiceUtilBase64Digits =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::size_t ServiceUtilReadBuffer = 16384;

bool IsUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

int Base64DigitValue(char c) {
    std::size_t at = ServiceUtilBase64Digits.find(c);
    return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

// Collects six bits a digit and emits a byte whenever eight are ready. For "TWFu" the values 19
// and 22 give 12 bits, whose top eight are 0x4D; the four left over start the next byte. White
// space is skipped, and empty text gives empty bytes.
std::optional<ServiceUtil::Bytes> DecodeBase64(std::string_view text) {
    ServiceUtil::Bytes bytes;
    unsigned bits = 0;
    int bitCount = 0;
    std::size_t padding = 0;
    std::size_t digits = 0;
    for (char c : text) {
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') continue;
        if (c == '=') {
            ++padding;
            continue;
        }
        int value = Base64DigitValue(c);
        // A digit after the first '=' is refused, so padding can stand only at the end.
        if (value < 0 || padding > 0) return std::nullopt;
        ++digits;
        // Bits already emitted are not cleared; they move up and out of the unsigned value, and
        // the 0xFF mask below hides them.
        bits = (bits << 6) | static_cast<unsigned>(value);
        bitCount += 6;
        if (bitCount >= 8) {
            bitCount -= 8;
            bytes.push_back(static_cast<std::uint8_t>((bits >> bitCount) & 0xFFu));
        }
    }
    // "TQ==" passes with two digits and two paddings; "TQ" fails the multiple of four, and "T==="
    // has too much padding.
    if ((digits + padding) % 4 != 0 || padding > 2) return std::nullopt;
    return bytes;
}

std::string DecodeUtf16(const ServiceUtil::Bytes& bytes, std::size_t from, bool bigEndian) {
    std::u16string units;
    // Starts past the byte order mark and needs a whole pair each time, so an odd last byte is
    // dropped.
    for (std::size_t at = from; at + 1 < bytes.size(); at += 2) {
        unsigned high = bigEndian ? bytes[at] : bytes[at + 1];
        unsigned low = bigEndian ? bytes[at + 1] : bytes[at];
        units.push_back(static_cast<char16_t>((high << 8) | low));
    }
    return platform::Utf16::ToUtf8(units);
}

}  // namespace

std::string ServiceUtil::UrlEncode(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size() * 2);
    for (char c : text) {
        // Without the unsigned cast a byte above 0x7F could be negative and index outside the
        // digit table. The two bytes C3 A9 become %C3%A9.
        auto byte = static_cast<unsigned char>(c);
        if (IsUnreserved(byte)) {
            escaped += c;
            continue;
        }
        escaped += '%';
        escaped += ServiceUtilDigits[byte >> 4];
        escaped += ServiceUtilDigits[byte & 0x0F];
    }
    return escaped;
}

std::optional<ServiceUtil::Bytes> ServiceUtil::ReadAll(std::istream& stream) {
    Bytes bytes;
    std::array<char, ServiceUtilReadBuffer> buffer{};
    // The last, short read sets the fail bit but still delivers bytes, so gcount keeps the loop
    // going once more. A stream of 20000 bytes arrives as 16384 and then 3616.
    while (stream.read(buffer.data(), buffer.size()) || stream.gcount() > 0) {
        bytes.insert(bytes.end(), buffer.begin(), buffer.begin() + stream.gcount());
    }
    // The fail bit is normal at the end of a stream; only the bad bit means that reading broke.
    if (stream.bad()) return std::nullopt;
    return bytes;
}

ServiceUtil::Bytes ServiceUtil::Utf8Bytes(std::string_view text) {
    return Bytes(text.begin(), text.end());
}

std::string ServiceUtil::Utf8Base64(std::string_view text) {
    return Base64(Utf8Bytes(text));
}

std::string ServiceUtil::Base64(const Bytes& bytes) {
    std::string text;
    // Rounds up to whole groups of three: 4 bytes need (4 + 2) / 3 * 4 = 8 characters.
    text.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t at = 0; at < bytes.size(); at += 3) {
        std::size_t count = std::min<std::size_t>(3, bytes.size() - at);
        unsigned group = static_cast<unsigned>(bytes[at]) << 16;
        if (count > 1) group |= static_cast<unsigned>(bytes[at + 1]) << 8;
        if (count > 2) group |= bytes[at + 2];
        for (std::size_t digit = 0; digit < 4; ++digit) {
            // A group of count bytes fills count + 1 digits and '=' takes the rest: the single
            // byte 0x4D gives the values 19 and 16, so "TQ==".
            text += digit <= count ? ServiceUtilBase64Digits[(group >> (18 - 6 * digit)) & 0x3Fu] : '=';
        }
    }
    return text;
}

std::optional<std::string> ServiceUtil::FromBase64Text(std::string_view text) {
    std::optional<Bytes> bytes = DecodeBase64(text);
    if (!bytes) {
        ServiceLogger::Error(ServiceKeys::Base64Log);
        return std::nullopt;
    }
    return DecodeText(&*bytes);
}

// A null pointer gives empty text. Bytes without a known mark are taken over unchanged, with no
// check that they are valid UTF-8.
std::string ServiceUtil::DecodeText(const Bytes* bytes) {
    if (!bytes) return {};
    const Bytes& b = *bytes;
    if (b.size() >= 3 && b[0] == 0xEF && b[1] == 0xBB && b[2] == 0xBF)
        return std::string(b.begin() + 3, b.end());
    if (b.size() >= 2 && b[0] == 0xFF && b[1] == 0xFE) return DecodeUtf16(b, 2, false);
    if (b.size() >= 2 && b[0] == 0xFE && b[1] == 0xFF) return DecodeUtf16(b, 2, true);
    return std::string(b.begin(), b.end());
}

std::optional<std::string> ServiceUtil::ToHex(const Bytes* bytes) {
    if (!bytes || bytes->empty()) return std::nullopt;
    std::string text;
    text.reserve(bytes->size() * 2);
    for (std::uint8_t byte : *bytes) {
        text += ServiceUtilDigits[byte >> 4];
        text += ServiceUtilDigits[byte & 0x0F];
    }
    return text;
}

std::string ServiceUtil::Join(const std::vector<std::string>& items, char separator) {
    std::string text;
    for (std::size_t at = 0; at < items.size(); ++at) {
        if (at > 0) text += separator;
        text += items[at];
    }
    return text;
}

std::string ServiceUtil::JoinComma(const std::vector<std::string>& items) {
    return Join(items, ',');
}

}  // namespace fern::services
