#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <type_traits>
#include <unordered_map>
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
// without a scan and leaves a gap that is closed once gaps outnumber the handlers.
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
        RemoveLast(MakeMember(static_cast<U*>(target), method));
    }
    void Remove(void (*function)(Args...)) { RemoveLast(MakeFree(function)); }

    bool HasHandlers() const { return live_ > 0; }
    std::size_t HandlerCount() const { return live_; }
    void Clear() {
        handlers_.clear();
        index_.reset();
        live_ = 0;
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
        std::uint32_t previousSame = kNone;

        bool SameAs(const Handler& other) const {
            return object == other.object && target == other.target && kind == other.kind &&
                   callable == other.callable;
        }
    };

    static constexpr std::uint32_t kNone = ~std::uint32_t{0};
    static constexpr std::size_t kInlineSnapshot = 8;
    static constexpr std::size_t kIndexFrom = 32;

    struct Identity {
        const Handler* handler;
        bool operator==(const Identity& other) const { return handler->SameAs(*other.handler); }
    };
    struct IdentityHash {
        std::size_t operator()(const Identity& key) const {
            const Handler& h = *key.handler;
            std::uint64_t words[2];
            std::memcpy(words, h.callable.data(), sizeof(words));
            std::uint64_t hash = reinterpret_cast<std::uintptr_t>(h.object) * 0x9E3779B97F4A7C15ull;
            hash ^= (reinterpret_cast<std::uintptr_t>(h.kind) + (hash << 6) + (hash >> 2));
            hash ^= (words[0] + 0x9E3779B97F4A7C15ull + (hash << 6) + (hash >> 2));
            hash ^= (words[1] + 0x9E3779B97F4A7C15ull + (hash << 6) + (hash >> 2));
            hash ^= ((std::uint64_t{h.target.index} << 32 | h.target.generation) + (hash << 6) + (hash >> 2));
            return static_cast<std::size_t>(hash);
        }
    };
    // Identity of a handler (pointing at its copy in the list) to its last position.
    using Index = std::unordered_map<Identity, std::uint32_t, IdentityHash>;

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
        if (!index_) {
            handlers_.push_back(handler);
            if (handlers_.size() >= kIndexFrom) BuildIndex();
            return;
        }
        const auto position = static_cast<std::uint32_t>(handlers_.size());
        handlers_.push_back(handler);
        // The key points at the list, which may just have moved: re-seat every key on a reallocation.
        if (handlers_.capacity() != indexedCapacity_) {
            BuildIndex();
            return;
        }
        auto [at, fresh] = index_->try_emplace(Identity{&handlers_.back()}, position);
        if (!fresh) {
            handlers_.back().previousSame = at->second;
            at->second = position;
        }
    }

    void BuildIndex() {
        if (!index_) index_ = std::make_unique<Index>();
        index_->clear();
        for (std::size_t i = 0; i < handlers_.size(); ++i) {
            Handler& handler = handlers_[i];
            handler.previousSame = kNone;
            if (handler.removed) continue;
            auto [at, fresh] = index_->try_emplace(Identity{&handler}, static_cast<std::uint32_t>(i));
            if (!fresh) {
                handler.previousSame = at->second;
                at->second = static_cast<std::uint32_t>(i);
            }
        }
        indexedCapacity_ = handlers_.capacity();
    }

    void RemoveIndexed(const Handler& match) {
        auto at = index_->find(Identity{&match});
        if (at == index_->end()) return;
        const std::uint32_t position = at->second;
        Handler& handler = handlers_[position];
        handler.removed = true;
        --live_;
        ++gaps_;
        // The key pointed at this handler; the previous one with the same identity takes its place.
        index_->erase(at);
        if (handler.previousSame != kNone)
            index_->emplace(Identity{&handlers_[handler.previousSame]}, handler.previousSame);
        if (gaps_ > live_) {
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
    std::unique_ptr<Index> index_;
    std::size_t indexedCapacity_ = 0;
};

}  // namespace fern::platform
