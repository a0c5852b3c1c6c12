#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace fern::platform {

// One member of an enum and its name.
template <class E>
struct EnumEntry {
    E value;
    std::string_view name;
};

// Every member of an enum with its name, in declaration order.
template <class E, std::size_t N>
struct EnumTable {
    std::array<EnumEntry<E>, N> members;
};

template <class E, std::size_t N>
constexpr EnumTable<E, N> MakeEnumTable(const EnumEntry<E> (&entries)[N]) {
    return {std::to_array(entries)};
}

// True when each member appears once, under a name of its own that is not empty.
template <class E, std::size_t N>
constexpr bool HasDistinctMembers(const EnumTable<E, N>& table) {
    for (std::size_t i = 0; i < N; ++i) {
        if (table.members[i].name.empty()) return false;
        for (std::size_t j = 0; j < i; ++j)
            if (table.members[i].value == table.members[j].value ||
                table.members[i].name == table.members[j].name)
                return false;
    }
    return true;
}

// The names of enum E. An enum gets them from one function declared beside it, in its own namespace:
//
//     enum class StageMusic { BattleTheme1 = 0, BattleTheme2 = 1 };
//     constexpr auto EnumNamesOf(StageMusic) {
//         return platform::MakeEnumTable<StageMusic>({{StageMusic::BattleTheme1, "BattleTheme1"},
//                                                    {StageMusic::BattleTheme2, "BattleTheme2"}});
//     }
//
// Names often end up in stored keys and resource names, so a table's texts never change once shipped.
template <class E>
struct EnumNames {
    static constexpr auto table = EnumNamesOf(E{});
    static_assert(HasDistinctMembers(table),
                  "an enum's table names each member once, with a name of its own");

    // The member name; empty for a value that is no member.
    static constexpr std::string_view Name(E value) {
        for (const auto& member : table.members)
            if (member.value == value) return member.name;
        return {};
    }
    // The member of that exact name; none for any other text.
    static constexpr std::optional<E> Parse(std::string_view name) {
        for (const auto& member : table.members)
            if (member.name == name) return member.value;
        return std::nullopt;
    }
    static constexpr bool Has(E value) { return !Name(value).empty(); }
    // Every member with its name, in declaration order.
    static constexpr const auto& members() { return table.members; }
};

template <class E>
constexpr std::string_view EnumName(E value) {
    return EnumNames<E>::Name(value);
}

template <class E>
constexpr std::optional<E> ParseEnum(std::string_view name) {
    return EnumNames<E>::Parse(name);
}

}  // namespace fern::platform
