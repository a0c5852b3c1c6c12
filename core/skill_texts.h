#pragma once

#include <array>
#include <string>

namespace fern::core {

// The skills' texts in both languages, by hero kind (Hero1 first) and slot, as the data files give them.
// Content fills them at boot, as it registers its prefabs; like those they are no game state, so the reset
// between tests leaves them.
struct SkillTexts {
    struct Text {
        std::string name;
        // The description is lead + value as a percentage + closing; the fixed skill's lead is all of it.
        std::string lead;
        std::string closing;
    };
    struct Entry {
        Text english;
        Text chinese;
        // After the next level's value, in either language; the fixed skill's whole next-level line.
        std::string next;
    };

    static constexpr int heroKinds = 4;
    static constexpr int slots = 3;
    inline static std::array<std::array<Entry, slots>, heroKinds> skills;
};

}  // namespace fern::core
