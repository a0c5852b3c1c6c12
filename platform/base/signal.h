#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <type_traits>
#include <vector>

#include "platform/objects/object.h"

namespace fern::platform {

// A multicast callback owned by one instance (a skeleton's animation state, a renderer's reset), with the
// rules of the engine's static events: adding appends (twice means called twice), removing takes out the last
// matching handler, a raise calls the handlers present when it began, in order, skipping those whose target
// was destroyed meanwhile; nested raises work. Unlike a static event it is not listed for the left-behind
// check: its handlers die with the instance, so a unit that never unsubscribes from its own skeleton leaks
// nothing. A copy starts with no handlers.
//
// Costs: a raise copies the handlers into a buffer on the stack (a kept one when there are many), so it
// allocates nothing; a long list keeps an index from handler to its last position, so a removal is found
// without a scan and leaves a gap that is closed once gaps outnumber the handlers. Removing the front-most
// handler (handlers removed in the order they were added, as a scene's teardown does) is answered from the
// front of the list, without the index.
template <class... Args>
class Signal {
public:
    Signal() = default;
    Signal(const Signal&) {}
    Signal& operator=(const Signal&) { return *this; }

    // The target may be of a class derived from the method's, so a base class can pass its own handler.
    template <class T, class U>
    requires std::is_base_of_v<U, T>
    void Add(T* target, void (U::*method)(Args...)) { Append(MakeMember(static_cast<U*>(target), method)); }
    void Add(void (*function)(Args...)) { Append(MakeFree(function)); }

    template <class T, class U>
    requires std::is_base_of_v<U, T>
    void Remove(T* target, void (U::*method)(Args...)) {
        RemoveLast(MatchOf(static_cast<U*>(target), method));
    }
    void Remove(void (*function)(Args...)) { RemoveLast(MakeFree(function)); }

    bool HasHandlers() const { return live_ > 0; }
    std::size_t HandlerCount() const { return live_; }
    void Clear() {
        handlers_.clear();
        index_.reset();
        live_ = 0;
        gaps_ = 0;
        front_ = 0;
    }
    bool Targets(ObjectId id) const {
        for (const Handler& handler : handlers_)
            if (!handler.removed && handler.checked && handler.target == id) return true;
        return false;
    }

    void Raise(Args... args) const {
        if (live_ == 0) return;
        if (live_ <= kInlineSnapshot) {
            std::array<Handler, kInlineSnapshot> snapshot;
            const std::size_t count = CopyLive(snapshot.data());
            CallAll(snapshot.data(), count, args...);
            return;
        }
        // Nested raises each take their own buffer; buffers go back for the next raise.
        std::vector<std::vector<Handler>>& pool = SnapshotPool();
        std::vector<Handler> snapshot;
        if (!pool.empty()) {
            snapshot.swap(pool.back());
            pool.pop_back();
        }
        snapshot.resize(live_);
        const std::size_t count = CopyLive(snapshot.data());
        CallAll(snapshot.data(), count, args...);
        pool.push_back(std::move(snapshot));
    }

private:
    using Bytes = std::array<std::byte, 2 * sizeof(void*)>;
    struct Handler {
        ObjectId target;
        bool checked = false;
        void* object = nullptr;
        const void* kind = nullptr;
        Bytes callable{};
        void (*call)(const Handler&, Args...) = nullptr;
        // With an index: gone (a gap), and where the previous handler with the same identity sits.
        bool removed = false;
        // A handler with the same identity comes later (so this one is not the last match).
        bool hasLaterSame = false;
        std::uint32_t previousSame = kNone;

        // By address, method and kind only, so a removal need not read the target object: a handler left by
        // a destroyed object at the same address always sits before the live one's, and removing the last
        // match finds the live one first.
        bool SameAs(const Handler& other) const {
            return object == other.object && kind == other.kind && callable == other.callable;
        }
    };

    static constexpr std::uint32_t kNone = ~std::uint32_t{0};
    static constexpr std::size_t kInlineSnapshot = 8;
    static constexpr std::size_t kIndexFrom = 32;

    static std::uint64_t Mix(std::uint64_t x) {
        x ^= x >> 30;
        x *= 0xBF58476D1CE4E5B9ull;
        x ^= x >> 27;
        x *= 0x94D049BB133111EBull;
        return x ^ (x >> 31);
    }
    static std::uint64_t HashOf(const Handler& h) {
        std::uint64_t words[2];
        static_assert(sizeof(words) == sizeof(Bytes));
        std::memcpy(words, h.callable.data(), sizeof(words));
        std::uint64_t hash = Mix(reinterpret_cast<std::uintptr_t>(h.object));
        hash = Mix(hash ^ reinterpret_cast<std::uintptr_t>(h.kind));
        hash = Mix(hash ^ words[0]);
        return Mix(hash ^ words[1]);
    }

    // Open addressing from a handler's identity to its last position in the list (kNone empty, kGone a
    // removed slot), kept at most half full.
    struct Index {
        std::vector<std::uint32_t> slots;
        std::size_t used = 0;
    };
    static constexpr std::uint32_t kGone = kNone - 1;

    // The slot holding the identity's position, or where to put it (the first gone or empty one seen).
    std::size_t Probe(const Handler& match, bool& found) const {
        const std::size_t mask = index_->slots.size() - 1;
        std::size_t reuse = index_->slots.size();
        for (std::size_t i = static_cast<std::size_t>(HashOf(match)) & mask;; i = (i + 1) & mask) {
            const std::uint32_t at = index_->slots[i];
            if (at == kNone) {
                found = false;
                return reuse < index_->slots.size() ? reuse : i;
            }
            if (at == kGone) {
                if (reuse == index_->slots.size()) reuse = i;
                continue;
            }
            if (handlers_[at].SameAs(match)) {
                found = true;
                return i;
            }
        }
    }

    void IndexAt(std::uint32_t position) {
        bool found = false;
        const std::size_t slot = Probe(handlers_[position], found);
        std::uint32_t& at = index_->slots[slot];
        if (found) {
            handlers_[position].previousSame = at;
            handlers_[at].hasLaterSame = true;
        } else if (at != kGone) {
            ++index_->used;
        }
        at = position;
    }

    static std::vector<std::vector<Handler>>& SnapshotPool() {
        static std::vector<std::vector<Handler>> pool;
        return pool;
    }

    std::size_t CopyLive(Handler* out) const {
        std::size_t count = 0;
        for (const Handler& handler : handlers_)
            if (!handler.removed) out[count++] = handler;
        return count;
    }

    static void CallAll(const Handler* snapshot, std::size_t count, Args... args) {
        for (std::size_t i = 0; i < count; ++i) {
            const Handler& handler = snapshot[i];
            if (handler.checked && !Object::IsUsable(handler.target)) continue;
            handler.call(handler, args...);
        }
    }

    void Append(Handler handler) {
        ++live_;
        handlers_.push_back(handler);
        if (!index_) {
            if (handlers_.size() >= kIndexFrom) BuildIndex();
            return;
        }
        if ((index_->used + 1) * 2 > index_->slots.size()) {
            BuildIndex();
            return;
        }
        IndexAt(static_cast<std::uint32_t>(handlers_.size() - 1));
    }

    void BuildIndex() {
        if (!index_) index_ = std::make_unique<Index>();
        std::size_t size = 64;
        while (size < live_ * 2 + 2)
            size *= 2;
        index_->slots.assign(size, kNone);
        index_->used = 0;
        front_ = 0;
        for (std::size_t i = 0; i < handlers_.size(); ++i) {
            handlers_[i].previousSame = kNone;
            handlers_[i].hasLaterSame = false;
            if (!handlers_[i].removed) IndexAt(static_cast<std::uint32_t>(i));
        }
    }

    // The last live handler at or before a position of an identity's chain, or kNone. A handler taken from
    // the front keeps its slot in the index, so a chain can start at (or pass) removed ones.
    std::uint32_t LiveFrom(std::uint32_t at) const {
        while (at != kNone && handlers_[at].removed)
            at = handlers_[at].previousSame;
        return at;
    }

    bool RemoveFront(const Handler& match) {
        while (front_ < handlers_.size() && handlers_[front_].removed)
            ++front_;
        if (front_ == handlers_.size()) return false;
        Handler& handler = handlers_[front_];
        if (handler.hasLaterSame || !handler.SameAs(match)) return false;
        handler.removed = true;
        ++front_;
        return true;
    }

    void RemoveIndexed(const Handler& match) {
        if (!RemoveFront(match)) {
            bool found = false;
            const std::size_t slot = Probe(match, found);
            if (!found) return;
            std::uint32_t& at = index_->slots[slot];
            const std::uint32_t last = LiveFrom(at);
            if (last == kNone) {
                at = kGone;
                return;
            }
            Handler& handler = handlers_[last];
            handler.removed = true;
            // The previous handler with the same identity becomes the last; with none, the slot is left gone
            // (still counted as used, so probes stay short until the next rebuild).
            const std::uint32_t previous = LiveFrom(handler.previousSame);
            if (previous != kNone) handlers_[previous].hasLaterSame = false;
            at = previous != kNone ? previous : kGone;
        }
        --live_;
        ++gaps_;
        if (live_ == 0) {
            Clear();
            return;
        }
        // Gaps only ahead of the front cost nothing to keep, so those are closed less often.
        const bool frontGapsOnly = gaps_ == front_;
        if (gaps_ > live_ && (!frontGapsOnly || gaps_ > 4 * live_)) {
            std::erase_if(handlers_, [](const Handler& h) { return h.removed; });
            gaps_ = 0;
            BuildIndex();
        }
    }

    template <class F>
    static const void* KindOf() {
        static const char tag = 0;
        return &tag;
    }

    template <class U>
    static Handler MakeMember(U* target, void (U::*method)(Args...)) {
        using Method = void (U::*)(Args...);
        static_assert(sizeof(Method) <= sizeof(Bytes));
        Handler handler;
        if constexpr (std::is_base_of_v<Object, U>) {
            handler.target = static_cast<const Object*>(target)->id();
            handler.checked = true;
        }
        handler.object = target;
        handler.kind = KindOf<Method>();
        std::memcpy(handler.callable.data(), &method, sizeof(Method));
        handler.call = [](const Handler& self, Args... args) {
            Method m;
            std::memcpy(&m, self.callable.data(), sizeof(Method));
            (static_cast<U*>(self.object)->*m)(args...);
        };
        return handler;
    }

    // What a removal compares: the handler's identity without touching the target's memory.
    template <class U>
    static Handler MatchOf(U* target, void (U::*method)(Args...)) {
        using Method = void (U::*)(Args...);
        Handler handler;
        handler.object = target;
        handler.kind = KindOf<Method>();
        std::memcpy(handler.callable.data(), &method, sizeof(Method));
        return handler;
    }

    static Handler MakeFree(void (*function)(Args...)) {
        using Function = void (*)(Args...);
        Handler handler;
        handler.kind = KindOf<Function>();
        std::memcpy(handler.callable.data(), &function, sizeof(Function));
        handler.call = [](const Handler& self, Args... args) {
            Function f;
            std::memcpy(&f, self.callable.data(), sizeof(Function));
            f(args...);
        };
        return handler;
    }

    void RemoveLast(const Handler& match) {
        if (index_) {
            RemoveIndexed(match);
            return;
        }
        for (auto it = handlers_.rbegin(); it != handlers_.rend(); ++it) {
            if (it->SameAs(match)) {
                handlers_.erase(std::next(it).base());
                --live_;
                return;
            }
        }
    }

    std::vector<Handler> handlers_;
    std::size_t live_ = 0;
    std::size_t gaps_ = 0;
    // With an index: no live handler sits before this position.
    std::size_t front_ = 0;
    std::unique_ptr<Index> index_;
};

}  // namespace fern::platform
