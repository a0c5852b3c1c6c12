#pragma once

#include "platform/base/enum_names.h"

namespace fern::core {

// A companion's grade, drawn once; the member names, after a fixed prefix, name the badge sprites.
enum class CompanionGrade { Grade1 = 1, Grade2 = 2, Grade3 = 3 };

constexpr auto EnumNamesOf(CompanionGrade) {
    return platform::MakeEnumTable<CompanionGrade>({
        {CompanionGrade::Grade1, "Grade1"},
        {CompanionGrade::Grade2, "Grade2"},
        {CompanionGrade::Grade3, "Grade3"},
    });
}

}  // namespace fern::core
