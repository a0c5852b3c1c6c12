#include "core/aggregate_exception.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace fern::core {
namespace {

std::exception_ptr Error(const std::string& text) {
    return std::make_exception_ptr(std::runtime_error(text));
}

std::vector<std::string> TextsOf(const AggregateException& aggregate) {
    std::vector<std::string> texts;
    for (const std::exception_ptr& inner : aggregate.InnerExceptions()) {
        try {
            std::rethrow_exception(inner);
        } catch (const std::exception& e) {
            texts.emplace_back(e.what());
        }
    }
    return texts;
}

TEST(AggregateException, FlattenReplacesNestedAggregatesByTheirLeavesInOrder) {
    const AggregateException onlyC({Error("C")});
    const AggregateException bAndC({Error("B"), std::make_exception_ptr(onlyC)});
    const AggregateException outer({Error("A"), std::make_exception_ptr(bAndC), Error("D")});

    EXPECT_EQ(TextsOf(outer.Flatten()), (std::vector<std::string>{"A", "B", "C", "D"}));
    EXPECT_EQ(outer.InnerExceptions().size(), 3u);
}

TEST(AggregateException, TextListsEachInnerExceptionUnderASeparatorLine) {
    const AggregateException empty;
    EXPECT_EQ(empty.ToString(), empty.what());

    const AggregateException two({Error("first"), Error("second")});
    const std::string text = two.ToString();
    const std::string base = two.what();
    ASSERT_EQ(text.rfind(base, 0), 0u) << text;
    const std::size_t first = text.find("\nfirst\n");
    const std::size_t second = text.find("\nsecond\n");
    ASSERT_NE(first, std::string::npos) << text;
    ASSERT_NE(second, std::string::npos) << text;
    EXPECT_LT(first, second);
    EXPECT_EQ(text.back(), '\n');
}

TEST(AggregateException, EmptyInnerPointerIsKeptAndNamed) {
    const AggregateException holder({std::exception_ptr()});
    EXPECT_EQ(holder.Flatten().InnerExceptions().size(), 1u);
    EXPECT_NE(holder.ToString().find("null exception"), std::string::npos);
}

}  // namespace
}  // namespace fern::core
