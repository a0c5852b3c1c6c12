/*
 * Stores tables in slots addressed by number, since growing the array may move the slots but keeps
 * their numbers. Two structures run over the slots and must change together: the list in order of
 * adding, and the hash index, whose entry for an id names its newest table, with the older ones
 * chained behind it.
 */
#include "libs/tween_table_list.h"

#include <algorithm>
#include <functional>
#include <utility>

namespace fern::libs {

namespace {

// Must be a power of two, since probing wraps by masking with size - 1 and growth doubles it.
// Sixteen places take eight ids; the ninth brings 32.
constexpr std::size_t kFirstIndexSize = 16;

}  // namespace

std::uint32_t TweenTableList::TagOf(std::string_view tweenId) {
    return static_cast<std::uint32_t>(std::hash<std::string_view>{}(tweenId));
}

void TweenTableList::PushFront(TweenArgs args, std::string_view tweenId) {
    // Kept at most half full, so a probe ends soon.
    if ((indexed_ + 1) * 2 > index_.size()) GrowIndex();
    // Taken before the reference below is made, because adding a slot may move the array.
    const std::uint32_t at = TakeSlot();
    Slot& slot = slots_[at];
    slot.args = std::move(args);
    // A taken slot's text keeps its storage, so a new id of the same length needs none.
    slot.id.assign(tweenId);
    slot.newer = kNone;
    slot.older = front_;
    if (front_ != kNone) slots_[front_].newer = at;
    front_ = at;
    ++size_;

    const std::uint32_t tag = TagOf(tweenId);
    Place& place = index_[IndexPlace(tweenId, tag)];
    if (place.slot == kNone) {
        slot.olderSameId = kNone;
        ++indexed_;
    } else {
        slot.olderSameId = place.slot;
    }
    place = {at, tag};
}

bool TweenTableList::RemoveFirstWithId(std::string_view tweenId) {
    // Before the first add the index has no places for IndexPlace to read.
    if (index_.empty()) return false;
    const std::size_t place = IndexPlace(tweenId, TagOf(tweenId));
    const std::uint32_t at = index_[place].slot;
    if (at == kNone) return false;
    Slot& slot = slots_[at];
    if (slot.olderSameId != kNone) {
        index_[place].slot = slot.olderSameId;
    } else {
        EraseIndexPlace(place);
    }
    // Has to come before `older` is reused for the free chain, as Unlink still reads it.
    Unlink(at);
    slot.args = nullptr;
    slot.older = free_;
    free_ = at;
    --size_;
    return true;
}

// The slots and the index keep their storage for the tables that come next, taken in order.
void TweenTableList::Clear() {
    free_ = kNone;
    for (std::size_t i = slots_.size(); i-- > 0;) {
        slots_[i].args = nullptr;
        slots_[i].older = free_;
        free_ = static_cast<std::uint32_t>(i);
    }
    std::fill(index_.begin(), index_.end(), Place{});
    front_ = kNone;
    size_ = 0;
    indexed_ = 0;
}

// A reused slot still holds its old links and id, so the caller must set them all, as PushFront
// does.
std::uint32_t TweenTableList::TakeSlot() {
    if (free_ == kNone) {
        slots_.emplace_back();
        return static_cast<std::uint32_t>(slots_.size() - 1);
    }
    const std::uint32_t at = free_;
    free_ = slots_[at].older;
    return at;
}

void TweenTableList::Unlink(std::uint32_t at) {
    const Slot& slot = slots_[at];
    if (slot.newer != kNone) {
        slots_[slot.newer].older = slot.older;
    } else {
        front_ = slot.older;
    }
    if (slot.older != kNone) slots_[slot.older].newer = slot.newer;
}

// Stops only at a match or a free place, so the index must never be full. Different ids can share
// a tag, so the text decides.
std::size_t TweenTableList::IndexPlace(std::string_view tweenId, std::uint32_t tag) const {
    const std::size_t mask = index_.size() - 1;
    std::size_t place = tag & mask;
    for (; index_[place].slot != kNone; place = (place + 1) & mask)
        if (index_[place].tag == tag && slots_[index_[place].slot].id == tweenId) return place;
    return place;
}

// Moves later entries of the same probe run back into the hole, so every probe still finds its id.
void TweenTableList::EraseIndexPlace(std::size_t place) {
    const std::size_t mask = index_.size() - 1;
    std::size_t hole = place;
    for (std::size_t next = (hole + 1) & mask; index_[next].slot != kNone; next = (next + 1) & mask) {
        const std::size_t home = index_[next].tag & mask;
        // An entry may not move ahead of its home. With the hole at 3 and an entry at 5, home 2
        // lets it move (3 >= 2), but home 4 keeps it there (1 < 2).
        if (((next - home) & mask) >= ((next - hole) & mask)) {
            index_[hole] = index_[next];
            hole = next;
        }
    }
    index_[hole] = Place{};
    --indexed_;
}

void TweenTableList::GrowIndex() {
    std::vector<Place> old = std::move(index_);
    index_.assign(old.empty() ? kFirstIndexSize : old.size() * 2, Place{});
    const std::size_t mask = index_.size() - 1;
    for (const Place& entry : old) {
        if (entry.slot == kNone) continue;
        // The old entries all have distinct ids, so the first free place will do and no text is
        // compared.
        std::size_t place = entry.tag & mask;
        while (index_[place].slot != kNone)
            place = (place + 1) & mask;
        index_[place] = entry;
    }
}

}  // namespace fern::libs
