#pragma once

#include <string>
#include <string_view>

namespace fern::battle {

// The texts of the companions' skill info, per kind and language, and the pieces all kinds share. Content
// fills the texts from the data files at boot, as it registers its prefabs; like those they are no game
// state, so the reset between tests leaves them.
struct CompanionTexts {
    // One kind's texts in one language: description = lead + value(s) + closing; next level = its lead +
    // value(s) (+ the value suffix for a single value).
    struct Skill {
        std::string title;
        std::string lead;
        std::string closing;
        std::string nextLead;
    };
    struct Languages {
        Skill chinese;
        Skill other;
    };

    static constexpr std::string_view separator = " - ";
    static constexpr std::string_view valueSuffix = "%";
    static constexpr std::string_view numberFormat = "0";

    inline static std::string maxLevelChinese;
    inline static std::string maxLevelOther;

    inline static Languages healOne;
    inline static Languages healAll;
    inline static Languages coins;
    inline static Languages strike;
    inline static Languages bonus;
    inline static Languages blast;
};

}  // namespace fern::battle
