#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "core/padded_counter.h"

namespace fern::core {

namespace detail {
// The smallest power of two, at least 2, that is not below n; 0 when an int holds none.
int RingCapacityFor(int n);
}  // namespace detail

// A bounded queue for exactly one producer thread and one consumer thread, without read-modify-write
// operations: each side writes only its own position, reads the other's with an acquire read before it
// touches a slot and publishes its own with a release write after. Positions only grow; position p lives
// in slot p & mask, and the first element goes to position 1. A full or empty buffer makes its side wait,
// yielding the processor, until the other side moves.
template <class T>
class PaddedRingBuffer {
public:
    // The capacity is raised to the next power of two; one that an int cannot hold is refused
    // (std::length_error) rather than searched for without end.
    explicit PaddedRingBuffer(int capacity);

    static int NextPowerOfTwo(int n) { return detail::RingCapacityFor(n); }
    int Capacity() const { return static_cast<int>(entries_.size()); }

    T& operator[](int64_t position) { return entries_[Slot(position)]; }
    const T& operator[](int64_t position) const { return entries_[Slot(position)]; }

    // Producer thread only.
    void Enqueue(T value);
    // Consumer thread only. The slot keeps its value until the producer overwrites it.
    T Dequeue();
    // Consumer thread only: false with a default value at once when the buffer is empty.
    bool TryDequeue(T& value);
    // Safe from either side.
    int Count() const;

private:
    std::size_t Slot(int64_t position) const { return static_cast<std::size_t>(position & mask_); }

    std::vector<T> entries_;
    int mask_ = 0;
    PaddedCounter consumer_;
    PaddedCounter producer_;
};

template <class T>
PaddedRingBuffer<T>::PaddedRingBuffer(int capacity) {
    const int size = NextPowerOfTwo(capacity);
    if (size == 0)
        throw std::length_error("PaddedRingBuffer: a capacity of " + std::to_string(capacity) +
                                " is above the largest power of two an int holds");
    entries_.resize(static_cast<std::size_t>(size));
    mask_ = size - 1;
}

template <class T>
void PaddedRingBuffer<T>::Enqueue(T value) {
    const int64_t next = producer_.ReadFenced() + 1;
    const int64_t wrap = next - Capacity();
    while (wrap > consumer_.ReadAcquire())
        std::this_thread::yield();
    entries_[Slot(next)] = std::move(value);
    producer_.WriteRelease(next);
}

template <class T>
T PaddedRingBuffer<T>::Dequeue() {
    const int64_t current = consumer_.ReadFenced();
    while (current >= producer_.ReadAcquire())
        std::this_thread::yield();
    T value = entries_[Slot(current + 1)];
    consumer_.WriteFenced(current + 1);
    return value;
}

template <class T>
bool PaddedRingBuffer<T>::TryDequeue(T& value) {
    if (consumer_.ReadFenced() < producer_.ReadAcquire()) {
        value = Dequeue();
        return true;
    }
    value = T{};
    return false;
}

// The consumer's position is read first, so a count read while both sides move is never negative. The
// difference is taken in 64 bits: cutting each position to 32 bits first would overflow once they pass
// the int range.
template <class T>
int PaddedRingBuffer<T>::Count() const {
    const int64_t consumer = consumer_.ReadFenced();
    const int64_t producer = producer_.ReadFenced();
    return static_cast<int>(producer - consumer);
}

}  // namespace fern::core
