#pragma once

#include <string_view>

namespace fern::battle {

// The texts of the companions' skill info, per kind and language, and the pieces all kinds share.
struct CompanionTexts {
    // One kind's texts in one language: description = lead + value(s) + closing; next level = its lead +
    // value(s) (+ the value suffix for a single value).
    struct Skill {
        std::string_view title;
        std::string_view lead;
        std::string_view closing;
        std::string_view nextLead;
    };
    struct Languages {
        Skill chinese;
        Skill other;
    };

    static constexpr std::string_view separator = " - ";
    static constexpr std::string_view maxLevelChinese = "已达最高等级";
    static constexpr std::string_view maxLevelOther = "Max level";
    static constexpr std::string_view valueSuffix = "%";
    static constexpr std::string_view numberFormat = "0";

    static constexpr Languages healOne{
        {"治愈之光", "为伤势最重的英雄恢复 ", " 点生命", "下一级: "},
        {"Healing Light", "Heals the most wounded hero for ", " HP", "Next level: "}};
    static constexpr Languages healAll{{"治愈之雨", "为所有英雄恢复 ", " 点生命", "下一级: "},
                                       {"Healing Rain", "Heals every hero for ", " HP", "Next level: "}};
    static constexpr Languages coins{
        {"招财", "敌人掉落金币时有 ", "% 的几率再掉落一次", "下一级: "},
        {"Lucky Purse", "When an enemy drops coins, a ", "% chance to drop them again", "Next level: "}};
    static constexpr Languages strike{{"突袭", "冲向一名敌人, 造成 ", " 点伤害", "下一级: "},
                                      {"Dash Strike", "Dashes at an enemy for ", " damage", "Next level: "}};
    static constexpr Languages bonus{{"智慧", "击败敌人获得的经验增加 ", "%", "下一级: "},
                                     {"Wisdom", "Experience from every kill rises by ", "%", "Next level: "}};
    static constexpr Languages blast{{"爆裂", "对所有敌人各造成 ", " 点伤害", "下一级: "},
                                     {"Blast", "Strikes every enemy for ", " damage", "Next level: "}};
};

}  // namespace fern::battle
