// The runner's command line: arguments are the input split at NUL bytes. Every list parses to options or to
// a refusal with a reason.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/runner.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fern::fuzz::SilenceLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    std::string_view input = fern::fuzz::AsText(data, size);
    std::vector<std::string> args;
    while (!input.empty()) {
        const std::size_t end = std::min(input.find('\0'), input.size());
        args.emplace_back(input.substr(0, end));
        input.remove_prefix(std::min(input.size(), end + 1));
    }
    const fern::app::ParseResult result = fern::app::Runner::Parse(args);
    if (!result.options && result.error.empty()) fern::fuzz::Broken("refused options give no reason");
    return 0;
}
