#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <mutex>
#include <span>
#include <utility>
#include <vector>

namespace fern::core {

// An unbounded lock-free queue (Michael and Scott) for any number of threads enqueuing and dequeuing at
// once. Head, tail and every link change by compare-and-swap, and a thread finding an append half done
// helps it forward. A node that stops being the sentinel may still be read by a thread that fetched it
// earlier, so it is set aside and freed only at a moment when no operation on the queue is in progress
// (or when the queue is destroyed).
template <class T>
class ConcurrentLinkedQueue {
    struct Node;

public:
    // Yields the values from the first element on, following the links as they are when it gets there:
    // it sees elements appended meanwhile and may yield elements removed meanwhile. While it lives, no node
    // of the queue is freed.
    class Enumerator;

    ConcurrentLinkedQueue() : head_(new Node()), tail_(head_.load()) {}
    explicit ConcurrentLinkedQueue(const std::vector<T>& values) : ConcurrentLinkedQueue() {
        for (const T& value : values)
            Enqueue(value);
    }
    ConcurrentLinkedQueue(const ConcurrentLinkedQueue&) = delete;
    ConcurrentLinkedQueue& operator=(const ConcurrentLinkedQueue&) = delete;
    ~ConcurrentLinkedQueue();

    void Enqueue(T value);
    // False with a default value when the queue is empty; a queue whose only element is still being
    // appended answers empty this time.
    bool TryDequeue(T& value);
    bool TryPeek(T& value) const;
    // Not safe while other threads use the queue.
    void Clear();
    // The elements present while it runs, in order.
    std::vector<T> ToArray() const;
    // Copies the elements into the target from `start` on; false when they did not all fit (those that
    // fit are written).
    bool CopyTo(std::span<T> target, std::size_t start) const;
    Enumerator Enumerate() const { return Enumerator(*this); }

    // Changed just after each link change, so it can lag the links for a moment.
    int Count() const { return count_.load(); }
    bool IsEmpty() const { return Count() == 0; }
    std::mutex& SyncRoot() const { return syncRoot_; }
    static constexpr bool IsSynchronized() { return true; }

private:
    struct Node {
        T value{};
        std::atomic<Node*> next{nullptr};
        // Link in the list of nodes waiting to be freed.
        Node* retiredNext = nullptr;

        Node() = default;
        explicit Node(T v) : value(std::move(v)) {}
    };

    // Counts an operation that may touch nodes, for as long as it lives.
    class ReaderScope {
    public:
        explicit ReaderScope(const ConcurrentLinkedQueue& queue) : queue_(&queue) {
            queue.readers_.fetch_add(1);
        }
        ReaderScope(ReaderScope&& other) noexcept : queue_(std::exchange(other.queue_, nullptr)) {}
        ReaderScope(const ReaderScope&) = delete;
        ReaderScope& operator=(const ReaderScope&) = delete;
        ReaderScope& operator=(ReaderScope&&) = delete;
        ~ReaderScope() {
            if (queue_) queue_->Leave();
        }

    private:
        const ConcurrentLinkedQueue* queue_;
    };

    void Retire(Node* first, Node* last) const;
    void Leave() const;
    static void FreeRetired(Node* first);

    std::atomic<Node*> head_;
    std::atomic<Node*> tail_;
    std::atomic<int> count_{0};
    mutable std::mutex syncRoot_;
    mutable std::atomic<int> readers_{0};
    mutable std::atomic<Node*> retired_{nullptr};
};

template <class T>
class ConcurrentLinkedQueue<T>::Enumerator {
public:
    class Iterator {
    public:
        explicit Iterator(const Node* node) : node_(node) {}
        const T& operator*() const { return node_->value; }
        Iterator& operator++() {
            node_ = node_->next.load();
            return *this;
        }
        bool operator==(const Iterator& other) const { return node_ == other.node_; }

    private:
        const Node* node_;
    };

    explicit Enumerator(const ConcurrentLinkedQueue& queue)
        : scope_(queue), first_(queue.head_.load()->next.load()) {}

    Iterator begin() const { return Iterator(first_); }
    Iterator end() const { return Iterator(nullptr); }

private:
    ReaderScope scope_;
    const Node* first_;
};

template <class T>
ConcurrentLinkedQueue<T>::~ConcurrentLinkedQueue() {
    Node* node = head_.load();
    while (node) {
        Node* next = node->next.load();
        delete node;
        node = next;
    }
    FreeRetired(retired_.exchange(nullptr));
}

template <class T>
void ConcurrentLinkedQueue<T>::Enqueue(T value) {
    ReaderScope scope(*this);
    Node* node = new Node(std::move(value));
    for (;;) {
        Node* tail = tail_.load();
        Node* next = tail->next.load();
        if (next) {
            tail_.compare_exchange_strong(tail, next);
            continue;
        }
        Node* expected = nullptr;
        if (tail->next.compare_exchange_strong(expected, node)) {
            tail_.compare_exchange_strong(tail, node);
            count_.fetch_add(1);
            return;
        }
    }
}

template <class T>
bool ConcurrentLinkedQueue<T>::TryDequeue(T& value) {
    ReaderScope scope(*this);
    value = T{};
    for (;;) {
        Node* head = head_.load();
        Node* tail = tail_.load();
        Node* next = head->next.load();
        if (head == tail) {
            if (next) tail_.compare_exchange_strong(tail, next);
            return false;
        }
        if (!next) return false;
        T result = next->value;
        if (head_.compare_exchange_strong(head, next)) {
            count_.fetch_sub(1);
            Retire(head, head);
            value = std::move(result);
            return true;
        }
    }
}

template <class T>
bool ConcurrentLinkedQueue<T>::TryPeek(T& value) const {
    ReaderScope scope(*this);
    value = T{};
    if (count_.load() == 0) return false;
    const Node* first = head_.load()->next.load();
    if (!first) return false;
    value = first->value;
    return true;
}

template <class T>
void ConcurrentLinkedQueue<T>::Clear() {
    ReaderScope scope(*this);
    count_.store(0);
    Node* fresh = new Node();
    Node* old = head_.exchange(fresh);
    tail_.store(fresh);
    Node* last = old;
    while (Node* next = last->next.load()) {
        last->retiredNext = next;
        last = next;
    }
    Retire(old, last);
}

template <class T>
std::vector<T> ConcurrentLinkedQueue<T>::ToArray() const {
    std::vector<T> values;
    values.reserve(static_cast<std::size_t>(std::max(Count(), 0)));
    for (const T& value : Enumerate())
        values.push_back(value);
    return values;
}

template <class T>
bool ConcurrentLinkedQueue<T>::CopyTo(std::span<T> target, std::size_t start) const {
    std::size_t index = start;
    for (const T& value : Enumerate()) {
        if (index >= target.size()) return false;
        target[index++] = value;
    }
    return true;
}

template <class T>
void ConcurrentLinkedQueue<T>::Retire(Node* first, Node* last) const {
    last->retiredNext = retired_.load();
    while (!retired_.compare_exchange_weak(last->retiredNext, first)) {
    }
}

// Nodes were unlinked before they were set aside, so once the reader count has been seen at zero after
// taking the list, no operation can still hold one of them.
template <class T>
void ConcurrentLinkedQueue<T>::Leave() const {
    if (readers_.load() != 1) {
        readers_.fetch_sub(1);
        return;
    }
    Node* claimed = retired_.exchange(nullptr);
    if (readers_.fetch_sub(1) == 1) {
        FreeRetired(claimed);
    } else if (claimed) {
        Node* last = claimed;
        while (last->retiredNext)
            last = last->retiredNext;
        Retire(claimed, last);
    }
}

template <class T>
void ConcurrentLinkedQueue<T>::FreeRetired(Node* first) {
    while (first) {
        Node* next = first->retiredNext;
        delete first;
        first = next;
    }
}

}  // namespace fern::core
