// The runner's --script file: any bytes load as a script or as a refusal with a reason, never a crash.
#include <cstddef>
#include <cstdint>
#include <string>

#include "app/input_script.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fern::fuzz::SilenceLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::filesystem::path file = fern::fuzz::ScratchFolder() / "input.script";
    fern::fuzz::WriteFile(file, fern::fuzz::AsText(data, size));
    const fern::app::InputScript::ParseResult loaded = fern::app::InputScript::Load(file.string());
    if (!loaded.script && loaded.error.empty()) fern::fuzz::Broken("a refused script gives no reason");
    const fern::app::InputScript::ParseResult parsed =
        fern::app::InputScript::Parse(fern::fuzz::AsText(data, size), file.string());
    if (parsed.script.has_value() != loaded.script.has_value())
        fern::fuzz::Broken("the file and its text are judged differently");
    return 0;
}
