#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <string_view>

namespace fern::test {

// A parameterised case's name made from a text: letters and digits kept, every other run of characters one
// underscore. Without a name generator a case is named by its index and its parameter printed as raw bytes,
// addresses included.
inline std::string CaseName(std::string_view text) {
    std::string name;
    bool gap = false;
    for (const char c : text) {
        if (std::isalnum(static_cast<unsigned char>(c))) {
            if (gap && !name.empty()) name += '_';
            name += c;
            gap = false;
        } else {
            gap = true;
        }
    }
    return name.empty() ? "Case" : name;
}

// Names the case after its `label`.
struct LabelCaseName {
    template <class Case>
    std::string operator()(const testing::TestParamInfo<Case>& info) const {
        return CaseName(info.param.label);
    }
};

}  // namespace fern::test
