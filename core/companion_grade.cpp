/*
 * Names a grade by a switch; a number cast from outside the enum gives an empty view.
 */
#include "core/companion_grade.h"

namespace fern::core {

std::string_view CompanionGradeName(CompanionGrade grade) {
    switch (grade) {
        case CompanionGrade::Grade1:
            return "Grade1";
        case CompanionGrade::Grade2:
            return "Grade2";
        case CompanionGrade::Grade3:
            return "Grade3";
    }
    return {};
}

}  // namespace fern::core
