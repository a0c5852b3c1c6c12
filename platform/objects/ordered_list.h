#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace fern::platform {

class Component;

// Where a component sits in the scene order: its object's label (increasing along the order) and its place
// among its object's components.
struct OrderKey {
    std::uint64_t label = 0;
    std::uint32_t seq = 0;
    friend auto operator<=>(const OrderKey&, const OrderKey&) = default;
};

// Components in scene order, kept sorted by their keys in short chunks, so adding or taking out one costs a
// search and a short move whatever the list holds.
class OrderedList {
public:
    void Insert(OrderKey key, void* item, Component* component);
    // False when no entry has that key.
    bool Erase(OrderKey key);
    // The entries with keys from `first` to `last` take the keys `keyOf` gives their components now; those
    // keys keep the entries' order and stay within the same bounds.
    template <class KeyOf>
    void Rekey(OrderKey first, OrderKey last, KeyOf keyOf);
    // The items, in order, onto the end of `out`.
    template <class T>
    void AppendTo(std::vector<T*>& out) const;
    std::size_t size() const { return size_; }
    void Clear();

private:
    static constexpr std::size_t kChunk = 128;
    struct Chunk {
        std::vector<OrderKey> keys;
        std::vector<void*> items;
        std::vector<Component*> components;
    };
    // The first chunk whose last key is not below `key` (chunks_.size() when there is none).
    std::size_t ChunkFor(OrderKey key) const;
    void Split(std::size_t at);

    std::vector<std::unique_ptr<Chunk>> chunks_;
    // The last key of each chunk, searched without touching the chunks.
    std::vector<OrderKey> lastKeys_;
    std::size_t size_ = 0;
};

template <class KeyOf>
void OrderedList::Rekey(OrderKey first, OrderKey last, KeyOf keyOf) {
    for (std::size_t c = ChunkFor(first); c < chunks_.size(); ++c) {
        Chunk& chunk = *chunks_[c];
        if (chunk.keys.empty()) return;
        std::size_t i = 0;
        while (i < chunk.keys.size() && chunk.keys[i] < first)
            ++i;
        for (; i < chunk.keys.size(); ++i) {
            if (last < chunk.keys[i]) {
                lastKeys_[c] = chunk.keys.back();
                return;
            }
            chunk.keys[i] = keyOf(chunk.components[i]);
        }
        lastKeys_[c] = chunk.keys.back();
    }
}

template <class T>
void OrderedList::AppendTo(std::vector<T*>& out) const {
    out.reserve(out.size() + size_);
    for (const auto& chunk : chunks_)
        for (void* item : chunk->items)
            out.push_back(static_cast<T*>(item));
}

}  // namespace fern::platform
