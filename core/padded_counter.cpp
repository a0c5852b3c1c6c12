/*
 * Wraps one atomic 64-bit value in reads and writes of graded ordering strength, from relaxed to
 * fully fenced. The read-modify-write methods use the default sequentially consistent order, and
 * the increment and decrement go through AddAndFetch. PaddedRingBuffer builds its two positions on
 * the fenced forms.
 */
#include "core/padded_counter.h"

namespace fern::core {

// A load followed by a separate store: the copy is not atomic as a whole, so a write landing on
// this counter in between is overwritten.
PaddedCounter& PaddedCounter::operator=(const PaddedCounter& other) {
    WritePlain(other.ReadPlain());
    return *this;
}

int64_t PaddedCounter::ReadPlain() const {
    return value_.load(std::memory_order_relaxed);
}

int64_t PaddedCounter::ReadAcquire() const {
    const int64_t value = value_.load(std::memory_order_acquire);
    std::atomic_thread_fence(std::memory_order_seq_cst);
    return value;
}

int64_t PaddedCounter::ReadFenced() const {
    std::atomic_thread_fence(std::memory_order_seq_cst);
    return value_.load(std::memory_order_acquire);
}

int64_t PaddedCounter::ReadCompilerOrdered() const {
    const int64_t value = value_.load(std::memory_order_relaxed);
    // A signal fence restrains only the compiler's reordering and gives no ordering between
    // threads.
    std::atomic_signal_fence(std::memory_order_seq_cst);
    return value;
}

void PaddedCounter::WriteRelease(int64_t value) {
    std::atomic_thread_fence(std::memory_order_seq_cst);
    value_.store(value, std::memory_order_release);
}

void PaddedCounter::WriteFenced(int64_t value) {
    std::atomic_thread_fence(std::memory_order_seq_cst);
    value_.store(value, std::memory_order_release);
}

void PaddedCounter::WriteCompilerOrdered(int64_t value) {
    std::atomic_signal_fence(std::memory_order_seq_cst);
    value_.store(value, std::memory_order_relaxed);
}

void PaddedCounter::WritePlain(int64_t value) {
    value_.store(value, std::memory_order_relaxed);
}

bool PaddedCounter::CompareAndSwap(int64_t newValue, int64_t comparand) {
    // The comparand is a by-value copy, so the actual value that a failed exchange writes into it
    // never reaches the caller.
    return value_.compare_exchange_strong(comparand, newValue);
}

int64_t PaddedCounter::Exchange(int64_t value) {
    return value_.exchange(value);
}

int64_t PaddedCounter::AddAndFetch(int64_t delta) {
    // The atomic add wraps; the new value is worked out the same way rather than by an overflowing add.
    const int64_t old = value_.fetch_add(delta);
    // Unsigned addition wraps without undefined behaviour: the largest int64_t plus 1 gives the
    // smallest, matching what the atomic now holds.
    return static_cast<int64_t>(static_cast<uint64_t>(old) + static_cast<uint64_t>(delta));
}

int64_t PaddedCounter::IncrementAndFetch() {
    return AddAndFetch(1);
}

int64_t PaddedCounter::DecrementAndFetch() {
    return AddAndFetch(-1);
}

std::string PaddedCounter::ToString() const {
    return std::to_string(ReadFenced());
}

}  // namespace fern::core
