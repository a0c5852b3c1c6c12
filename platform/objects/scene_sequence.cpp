#include "platform/objects/scene_sequence.h"

#include <limits>
#include <utility>

#include "platform/objects/game_object.h"

namespace fern::platform {

namespace {

constexpr std::uint64_t kMaxLabel = std::numeric_limits<std::uint64_t>::max();
// Between objects added at the end, so objects later put in between have room for a long while.
constexpr std::uint64_t kStep = std::uint64_t{1} << 32;
// A stretch of 2^k labels is sparse enough to spread out when it holds at most (2 / kDensity)^k objects: the
// wider the stretch, the emptier it must be, which keeps the spreading cheap on average.
constexpr double kDensity = 1.4;

}  // namespace

SceneSequence::SceneSequence(std::function<void(std::uint64_t, std::uint64_t)> relabeled)
    : relabeled_(std::move(relabeled)) {}

GameObject* SceneSequence::Next(const GameObject& object) {
    return object.seqNext_;
}

void SceneSequence::Clear() {
    for (GameObject* at = first_; at;) {
        GameObject* next = at->seqNext_;
        at->seqPrev_ = at->seqNext_ = nullptr;
        at = next;
    }
    first_ = last_ = nullptr;
}

void SceneSequence::InsertAfter(GameObject* after, GameObject& object) {
    const std::uint64_t low = after ? after->orderLabel_ : 0;
    GameObject* next = after ? after->seqNext_ : first_;
    const std::uint64_t high = next ? next->orderLabel_ : kMaxLabel;
    if (high - low < 2) {
        MakeRoom(after);
        InsertAfter(after, object);
        return;
    }
    if (!next && high - low > kStep) {
        object.orderLabel_ = low + kStep;
    } else {
        object.orderLabel_ = low + (high - low) / 2;
    }
    Link(after, object);
}

void SceneSequence::Link(GameObject* after, GameObject& object) {
    GameObject* next = after ? after->seqNext_ : first_;
    object.seqPrev_ = after;
    object.seqNext_ = next;
    if (after) {
        after->seqNext_ = &object;
    } else {
        first_ = &object;
    }
    if (next) {
        next->seqPrev_ = &object;
    } else {
        last_ = &object;
    }
}

void SceneSequence::Remove(GameObject& object) {
    if (object.seqPrev_) {
        object.seqPrev_->seqNext_ = object.seqNext_;
    } else if (first_ == &object) {
        first_ = object.seqNext_;
    }
    if (object.seqNext_) {
        object.seqNext_->seqPrev_ = object.seqPrev_;
    } else if (last_ == &object) {
        last_ = object.seqPrev_;
    }
    object.seqPrev_ = object.seqNext_ = nullptr;
}

void SceneSequence::MakeRoom(GameObject* after) {
    // The stretch starts from the objects on either side of the gap; with nothing before it, from the first.
    GameObject* from = after ? after : first_;
    GameObject* to = from;
    std::uint64_t count = 1;
    const std::uint64_t anchor = from->orderLabel_;
    double allowed = 1.0;
    for (int bits = 1; bits <= 64; ++bits) {
        const std::uint64_t mask = bits == 64 ? kMaxLabel : (std::uint64_t{1} << bits) - 1;
        const std::uint64_t low = bits == 64 ? 1 : anchor & ~mask;
        const std::uint64_t high = bits == 64 ? kMaxLabel - 1 : low + mask;
        while (from->seqPrev_ && from->seqPrev_->orderLabel_ >= low) {
            from = from->seqPrev_;
            ++count;
        }
        while (to->seqNext_ && to->seqNext_->orderLabel_ <= high) {
            to = to->seqNext_;
            ++count;
        }
        const double room = static_cast<double>(high - low) + 1.0;
        allowed *= 2.0 / kDensity;
        // Room for one more object, and gaps of at least two between all of them afterwards.
        if (bits < 64 &&
            (static_cast<double>(count + 1) > allowed || room < 4.0 * static_cast<double>(count + 1)))
            continue;
        const std::uint64_t step = (high - low) / (count + 1);
        std::uint64_t label = low;
        for (GameObject* at = from;; at = at->seqNext_) {
            label += step;
            at->orderLabel_ = label;
            if (at == to) break;
        }
        relabeled_(low, high);
        return;
    }
}

}  // namespace fern::platform
