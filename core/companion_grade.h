#pragma once

#include <string_view>

namespace fern::core {

// A companion's grade, drawn once; the member names, after a fixed prefix, name the badge sprites.
enum class CompanionGrade { Grade1 = 1, Grade2 = 2, Grade3 = 3 };

// The member name; empty for a value that is no member.
std::string_view CompanionGradeName(CompanionGrade grade);

}  // namespace fern::core
