#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "platform/base/math.h"

namespace fern::libs {

// A tween's vector targets (start, end, current, ...). Up to six live in the tween itself, so a step reads
// them with the rest of its state; more (a route's control points) go to the heap.
class TweenTriples {
public:
    static constexpr std::size_t kInPlace = 6;

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    platform::Vector3& operator[](std::size_t i) { return data()[i]; }
    const platform::Vector3& operator[](std::size_t i) const { return data()[i]; }

    void assign(std::size_t count, platform::Vector3 value) {
        Resize(count);
        for (std::size_t i = 0; i < count; ++i)
            data()[i] = value;
    }
    TweenTriples& operator=(const std::vector<platform::Vector3>& points) {
        Resize(points.size());
        for (std::size_t i = 0; i < points.size(); ++i)
            data()[i] = points[i];
        return *this;
    }

private:
    platform::Vector3* data() { return size_ <= kInPlace ? inPlace_.data() : more_.data(); }
    const platform::Vector3* data() const { return size_ <= kInPlace ? inPlace_.data() : more_.data(); }
    void Resize(std::size_t count) {
        size_ = count;
        if (count > kInPlace) {
            more_.resize(count);
        } else {
            more_.clear();
        }
    }

    std::size_t size_ = 0;
    std::array<platform::Vector3, kInPlace> inPlace_{};
    std::vector<platform::Vector3> more_;
};

}  // namespace fern::libs
