#pragma once

#include <atomic>
#include <cstdint>
#include <string>

namespace fern::core {

// A 64-bit counter alone on its cache line: 64 bytes before and after the value, so two counters placed
// side by side never share a line. The plain and compiler-ordered forms are relaxed atomics, so no access
// is ever a data race; the fenced forms add a full fence on the side their name says.
struct alignas(64) PaddedCounter {
    PaddedCounter() = default;
    explicit PaddedCounter(int64_t initial) : value_(initial) {}
    PaddedCounter(const PaddedCounter& other) : value_(other.ReadPlain()) {}
    PaddedCounter& operator=(const PaddedCounter& other);

    int64_t ReadPlain() const;
    // Read, then a full fence: later reads and writes cannot move before it.
    int64_t ReadAcquire() const;
    // A full fence, then read.
    int64_t ReadFenced() const;
    int64_t ReadCompilerOrdered() const;

    // A full fence, then write: earlier reads and writes cannot move after it.
    void WriteRelease(int64_t value);
    void WriteFenced(int64_t value);
    void WriteCompilerOrdered(int64_t value);
    void WritePlain(int64_t value);

    // True when the old value equalled the comparand (and the new value is now stored).
    bool CompareAndSwap(int64_t newValue, int64_t comparand);
    int64_t Exchange(int64_t value);
    int64_t AddAndFetch(int64_t delta);
    int64_t IncrementAndFetch();
    int64_t DecrementAndFetch();

    std::string ToString() const;

private:
    [[maybe_unused]] char before_[64] = {};
    std::atomic<int64_t> value_{0};
    [[maybe_unused]] char after_[64 - sizeof(std::atomic<int64_t>)] = {};
};

static_assert(sizeof(PaddedCounter) == 128);

}  // namespace fern::core
