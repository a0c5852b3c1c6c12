#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace fern::test {

// FNV-1a, 64 bits, over texts: the golden runs' digests of a log and of stored data.
class Digest {
public:
    void Add(std::string_view text) {
        for (const char c : text) {
            hash_ ^= static_cast<unsigned char>(c);
            hash_ *= 1099511628211u;
        }
        hash_ ^= 0xffu;
        hash_ *= 1099511628211u;
    }
    std::uint64_t value() const { return hash_; }

private:
    std::uint64_t hash_ = 14695981039346656037u;
};

// The text with every copy of `cut` taken out (a run's temporary data folder, say).
inline std::string WithoutText(std::string text, const std::string& cut) {
    for (auto at = text.find(cut); at != std::string::npos; at = text.find(cut))
        text.erase(at, cut.size());
    return text;
}

}  // namespace fern::test
