#pragma once

#include <exception>
#include <string>
#include <vector>

namespace fern::core {

// An exception that carries several others, for work split over threads where more than one part can fail.
class AggregateException : public std::exception {
public:
    AggregateException() = default;
    explicit AggregateException(std::vector<std::exception_ptr> innerExceptions);

    const std::vector<std::exception_ptr>& InnerExceptions() const { return innerExceptions_; }

    // The leaves of every nested aggregate, in order.
    AggregateException Flatten() const;

    const char* what() const noexcept override;
    // The base text, then each inner exception's text under a separator line.
    std::string ToString() const;

private:
    std::vector<std::exception_ptr> innerExceptions_;
};

}  // namespace fern::core
