#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "libs/tween_args.h"

namespace fern::libs {

// The tables of every started tween, newest first. Adding at the front and removing by tween id cost the
// same however many tweens run. Tables sit in slots of one array, linked newest to oldest, and an id finds
// its newest table through an open-addressed index; the slots of removed tables are taken again, so once
// the list has held as many tables before, adding one allocates nothing.
class TweenTableList {
    static constexpr std::uint32_t kNone = UINT32_MAX;

    struct Slot {
        TweenArgs args{nullptr};
        // The id the table was added under.
        std::string id;
        // Neighbours in the list, towards the front and towards the back (free slots chain by `older`).
        std::uint32_t newer = kNone;
        std::uint32_t older = kNone;
        // The next older table added under the same id.
        std::uint32_t olderSameId = kNone;
    };

public:
    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = TweenArgs;
        using difference_type = std::ptrdiff_t;
        using pointer = const TweenArgs*;
        using reference = const TweenArgs&;

        Iterator() = default;
        reference operator*() const { return (*slots_)[at_].args; }
        pointer operator->() const { return &(*slots_)[at_].args; }
        Iterator& operator++() {
            at_ = (*slots_)[at_].older;
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++*this;
            return before;
        }
        friend bool operator==(const Iterator& a, const Iterator& b) { return a.at_ == b.at_; }

    private:
        friend class TweenTableList;
        Iterator(const std::vector<Slot>* slots, std::uint32_t at) : slots_(slots), at_(at) {}
        const std::vector<Slot>* slots_ = nullptr;
        std::uint32_t at_ = kNone;
    };

    // The id is the table's `tweenid` text at the time it is added.
    void PushFront(TweenArgs args, std::string_view tweenId);
    // Takes out the front-most table added under that id; false when there is none.
    bool RemoveFirstWithId(std::string_view tweenId);
    // Takes out every table; the storage stays for the next ones.
    void Clear();

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    Iterator begin() const { return {&slots_, front_}; }
    Iterator end() const { return {&slots_, kNone}; }
    const TweenArgs& front() const { return slots_[front_].args; }

private:
    std::uint32_t TakeSlot();
    void Unlink(std::uint32_t at);
    // Where the id's newest table is noted in the index, or where it would go.
    std::size_t IndexPlace(std::string_view tweenId, std::uint32_t tag) const;
    void EraseIndexPlace(std::size_t place);
    void GrowIndex();

    std::vector<Slot> slots_;
    std::uint32_t front_ = kNone;
    std::uint32_t free_ = kNone;
    std::size_t size_ = 0;
    // The newest table per id, by linear probing from the id's hash. A place also keeps the hash's low
    // half, which gives its home place, so probing, erasing and growing pass other ids without reading
    // their slots.
    struct Place {
        std::uint32_t slot = kNone;
        std::uint32_t tag = 0;
    };
    static std::uint32_t TagOf(std::string_view tweenId);
    std::vector<Place> index_;
    std::size_t indexed_ = 0;
};

}  // namespace fern::libs
