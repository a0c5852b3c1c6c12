#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/field_count.h"

namespace fern::content {
namespace {

struct Pair {
    int first = 0;
    int second = 0;
};

// Members of every kind a content record holds; a nested aggregate counts as one member.
struct Mixed {
    std::string name;
    std::vector<int> list;
    Pair pair;
    bool flag = false;
};

TEST(FieldCountTest, CountsTheMembersNotTheMembersOfMembers) {
    static_assert(FieldCount::Of<Pair>() == 2);
    EXPECT_EQ(FieldCount::Of<Mixed>(), 4u);
}

}  // namespace
}  // namespace fern::content
