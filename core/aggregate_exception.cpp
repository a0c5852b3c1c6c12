#include "core/aggregate_exception.h"

#include <utility>

namespace fern::core {
namespace {

constexpr const char* kBaseText = "One or more errors occurred.";
constexpr const char* kSeparatorLine = "---> (Inner Exception)";

void AppendFlattened(const std::exception_ptr& inner, std::vector<std::exception_ptr>& out) {
    // Rethrowing an empty pointer is undefined; it is kept as it is.
    if (!inner) {
        out.push_back(inner);
        return;
    }
    try {
        std::rethrow_exception(inner);
    } catch (const AggregateException& aggregate) {
        const AggregateException flat = aggregate.Flatten();
        for (const std::exception_ptr& nested : flat.InnerExceptions())
            out.push_back(nested);
    } catch (...) {
        out.push_back(inner);
    }
}

std::string TextOf(const std::exception_ptr& inner) {
    if (!inner) return "null exception";
    try {
        std::rethrow_exception(inner);
    } catch (const AggregateException& aggregate) {
        return aggregate.ToString();
    } catch (const std::exception& exception) {
        return exception.what();
    } catch (...) {
        return "unknown exception";
    }
}

}  // namespace

AggregateException::AggregateException(std::vector<std::exception_ptr> innerExceptions)
    : innerExceptions_(std::move(innerExceptions)) {}

AggregateException AggregateException::Flatten() const {
    std::vector<std::exception_ptr> leaves;
    for (const std::exception_ptr& inner : innerExceptions_)
        AppendFlattened(inner, leaves);
    return AggregateException(std::move(leaves));
}

const char* AggregateException::what() const noexcept {
    return kBaseText;
}

std::string AggregateException::ToString() const {
    std::string text = kBaseText;
    if (!innerExceptions_.empty()) text += '\n';
    for (const std::exception_ptr& inner : innerExceptions_) {
        text += kSeparatorLine;
        text += '\n';
        text += TextOf(inner);
        text += '\n';
    }
    return text;
}

}  // namespace fern::core
