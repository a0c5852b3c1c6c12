#pragma once

#include <cstddef>

namespace fern::content {

// The number of members of an aggregate, counted at compile time: code that must name every member of a
// type (a merge of two of them) asserts the count, so a member added later cannot be left out unseen.
class FieldCount {
public:
    template <class T>
    static constexpr std::size_t Of() {
        return Count<T>();
    }

private:
    // Stands for a member of any type in an unevaluated initialiser.
    struct AnyMember {
        template <class M>
        operator M() const;
    };

    template <class T, class... Members>
    static constexpr std::size_t Count() {
        if constexpr (requires { T{Members{}..., AnyMember{}}; })
            return Count<T, Members..., AnyMember>();
        else
            return sizeof...(Members);
    }
};

}  // namespace fern::content
