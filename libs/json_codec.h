#pragma once

#include <string>
#include <string_view>

#include "libs/json_value.h"

namespace fern::libs {

// A small, forgiving JSON reader and writer. Malformed structures read as absent inside their parent, so a
// damaged document may give a partial value; a broken \u escape or nesting deeper than kMaxDepth fails the
// whole decode (absent and a log line). Nothing here throws, and numbers ignore the machine's locale.
struct JsonCodec {
    static constexpr int kMaxDepth = 512;

    // The first value of the text; text after it is ignored.
    static JsonValue Decode(std::u16string_view text);
    // The same for UTF-8 text.
    static JsonValue Decode(std::string_view text);
    // Every character above 126 is escaped, so the text is plain ASCII. No white space is written.
    static std::string Encode(const JsonValue& value);

    class Reader;
    class Writer;
};

}  // namespace fern::libs
