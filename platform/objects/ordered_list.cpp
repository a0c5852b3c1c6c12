/*
 * Keeps items and their components sorted by key in a row of chunks, so an insert or erase shifts
 * entries within one chunk instead of the whole list. lastKeys_ runs parallel to chunks_ and holds
 * the last key of each, which lets a search pick the chunk first and then the place inside it.
 * Chunks split when they fill up and are dropped when they empty, except for the last one left.
 */
#include "platform/objects/ordered_list.h"

#include <algorithm>
#include <iterator>

namespace fern::platform {

std::size_t OrderedList::ChunkFor(OrderKey key) const {
    // With last keys 10, 20 and 30, key 15 or 20 gives chunk 1, and key 35 gives 3, one past the
    // end.
    return static_cast<std::size_t>(std::lower_bound(lastKeys_.begin(), lastKeys_.end(), key) -
                                    lastKeys_.begin());
}

void OrderedList::Insert(OrderKey key, void* item, Component* component) {
    if (chunks_.empty()) {
        chunks_.push_back(std::make_unique<Chunk>());
        lastKeys_.push_back(key);
    }
    // Past every key: onto the last chunk, the usual case of an object made at run time.
    std::size_t c = ChunkFor(key);
    if (c == chunks_.size()) c = chunks_.size() - 1;
    Chunk& chunk = *chunks_[c];
    // The same position serves all three arrays, which must stay in step. A key already present is
    // not replaced; the new entry goes in front of it.
    const auto at = std::lower_bound(chunk.keys.begin(), chunk.keys.end(), key) - chunk.keys.begin();
    chunk.keys.insert(chunk.keys.begin() + at, key);
    chunk.items.insert(chunk.items.begin() + at, item);
    chunk.components.insert(chunk.components.begin() + at, component);
    lastKeys_[c] = chunk.keys.back();
    ++size_;
    // A chunk reaching 2 * kChunk entries becomes two of kChunk, leaving both room to grow.
    if (chunk.keys.size() >= 2 * kChunk) Split(c);
}

void OrderedList::Split(std::size_t at) {
    Chunk& full = *chunks_[at];
    auto upper = std::make_unique<Chunk>();
    const auto half = static_cast<std::ptrdiff_t>(full.keys.size() / 2);
    upper->keys.assign(full.keys.begin() + half, full.keys.end());
    upper->items.assign(full.items.begin() + half, full.items.end());
    upper->components.assign(full.components.begin() + half, full.components.end());
    full.keys.resize(static_cast<std::size_t>(half));
    full.items.resize(static_cast<std::size_t>(half));
    full.components.resize(static_cast<std::size_t>(half));
    lastKeys_[at] = full.keys.back();
    // Read before upper is moved into the list. Inserting there may move the owning pointers, but
    // the chunk that full refers to stays where it is.
    const OrderKey upperLast = upper->keys.back();
    chunks_.insert(chunks_.begin() + static_cast<std::ptrdiff_t>(at) + 1, std::move(upper));
    lastKeys_.insert(lastKeys_.begin() + static_cast<std::ptrdiff_t>(at) + 1, upperLast);
}

bool OrderedList::Erase(OrderKey key) {
    const std::size_t c = ChunkFor(key);
    if (c == chunks_.size()) return false;
    Chunk& chunk = *chunks_[c];
    const auto found = std::lower_bound(chunk.keys.begin(), chunk.keys.end(), key);
    // The end test also covers a kept empty chunk, whose entry in lastKeys_ still holds its former
    // last key.
    if (found == chunk.keys.end() || *found != key) return false;
    // Taken as an index before the erase below makes the iterator invalid.
    const auto at = found - chunk.keys.begin();
    chunk.keys.erase(found);
    chunk.items.erase(chunk.items.begin() + at);
    chunk.components.erase(chunk.components.begin() + at);
    --size_;
    // The last chunk stays, empty, so a list that empties and fills again frame after frame allocates
    // nothing.
    if (chunk.keys.empty() && chunks_.size() == 1) return true;
    if (chunk.keys.empty()) {
        chunks_.erase(chunks_.begin() + static_cast<std::ptrdiff_t>(c));
        lastKeys_.erase(lastKeys_.begin() + static_cast<std::ptrdiff_t>(c));
    } else {
        lastKeys_[c] = chunk.keys.back();
    }
    return true;
}

void OrderedList::Clear() {
    // Drops the last chunk too, so the next Insert allocates a new one.
    chunks_.clear();
    lastKeys_.clear();
    size_ = 0;
}

}  // namespace fern::platform
