#pragma once

#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <utility>
#include <vector>

namespace fern::platform::detail {

// A value per class, found by the address of its type_info: open addressing in a power-of-two table kept
// at most half full. Constant-initialisable, so a table held in a static pays no guard on lookup.
template <class Value>
class TypeTable {
public:
    constexpr TypeTable() = default;

    const Value* Find(const std::type_info* type) const {
        if (slots_.empty()) return nullptr;
        for (std::size_t i = Home(type, slots_.size());; i = (i + 1) & (slots_.size() - 1)) {
            const Slot& slot = slots_[i];
            if (slot.first == type) return &slot.second;
            if (!slot.first) return nullptr;
        }
    }

    // For a class not in the table yet.
    void Add(const std::type_info* type, Value value) {
        if ((count_ + 1) * 2 > slots_.size()) Grow();
        Place(type, std::move(value));
        ++count_;
    }

private:
    using Slot = std::pair<const std::type_info*, Value>;

    static std::size_t Home(const std::type_info* type, std::size_t size) {
        const auto bits = reinterpret_cast<std::uintptr_t>(type);
        return static_cast<std::size_t>((bits >> 4) * 0x9E3779B97F4A7C15ull >> 32) & (size - 1);
    }

    void Place(const std::type_info* type, Value value) {
        std::size_t i = Home(type, slots_.size());
        while (slots_[i].first)
            i = (i + 1) & (slots_.size() - 1);
        slots_[i] = Slot{type, std::move(value)};
    }

    void Grow() {
        std::vector<Slot> old;
        old.swap(slots_);
        slots_.assign(old.empty() ? 16 : old.size() * 2, Slot{nullptr, Value{}});
        for (Slot& slot : old)
            if (slot.first) Place(slot.first, std::move(slot.second));
    }

    std::vector<Slot> slots_;
    std::size_t count_ = 0;
};

}  // namespace fern::platform::detail
