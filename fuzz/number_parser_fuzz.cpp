// Numbers as text from stored data and the command line: reading never crashes, and what reads as a number
// reads back the same from its own text.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/fuzz_support.h"
#include "platform/text/decimal.h"
#include "platform/text/number_parser.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fern::fuzz::SilenceLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    using fern::platform::NumberParser;
    const std::string_view text = fern::fuzz::AsText(data, size);
    if (const auto value = NumberParser::ParseInt(text)) {
        if (NumberParser::ParseInt(std::to_string(*value)) != value) fern::fuzz::Broken("int round trip");
    }
    if (const auto value = NumberParser::ParseInt64(text)) {
        if (NumberParser::ParseInt64(std::to_string(*value)) != value) fern::fuzz::Broken("int64 round trip");
    }
    NumberParser::ParseFloat(text);
    NumberParser::ParseDouble(text);
    if (const auto value = fern::platform::Decimal::Parse(text)) {
        if (fern::platform::Decimal::Parse(value->ToString()) != value)
            fern::fuzz::Broken("decimal round trip");
    }
    return 0;
}
