#pragma once

#include <cstdint>
#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fern::services {

// Text and byte helpers of the web-service client.
struct ServiceUtil {
    using Bytes = std::vector<std::uint8_t>;

    // Every byte of the UTF-8 text outside RFC 3986's unreserved characters becomes %XX.
    static std::string UrlEncode(std::string_view text);
    // The stream to its end, or none when reading failed.
    static std::optional<Bytes> ReadAll(std::istream& stream);
    static Bytes Utf8Bytes(std::string_view text);
    static std::string Utf8Base64(std::string_view text);
    static std::string Base64(const Bytes& bytes);
    // Base64 decoding and DecodeText; none (and an error line) for text that is not Base64.
    static std::optional<std::string> FromBase64Text(std::string_view text);
    // UTF-8 text of the bytes, after a UTF-8 or UTF-16 byte order mark when there is one.
    static std::string DecodeText(const Bytes* bytes);
    // Two hexadecimal digits a byte, high half first; none for no or empty bytes.
    static std::optional<std::string> ToHex(const Bytes* bytes);
    static std::string Join(const std::vector<std::string>& items, char separator);
    static std::string JoinComma(const std::vector<std::string>& items);
};

}  // namespace fern::services
