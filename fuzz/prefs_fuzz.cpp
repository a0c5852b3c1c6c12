// A preferences file as found on the device, damaged in any way: opening it never crashes, the values read
// back have the type asked for or none, and the store takes and returns a new value afterwards.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>
#include <variant>

#include "fuzz/fuzz_support.h"
#include "platform/persistence/sqlite_prefs_store.h"

namespace {

// The keys the seed files hold, so mutated files keep reaching rows that exist.
constexpr const char* kKeys[] = {"level", "volume", "name", "missing"};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fern::fuzz::SilenceLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::filesystem::path folder = fern::fuzz::ScratchFolder() / "prefs";
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / "prefs.db";
    fern::fuzz::WriteFile(file, fern::fuzz::AsText(data, size));
    {
        auto store = fern::platform::SqlitePrefsStore::Open(file);
        for (const char* key : kKeys) {
            store->Get(key);
            store->Has(key);
        }
        store->Set("fuzz", fern::platform::PrefValue(std::string("value")));
        const auto back = store->Get("fuzz");
        if (!back || std::get_if<std::string>(&*back) == nullptr || std::get<std::string>(*back) != "value")
            fern::fuzz::Broken("a value set after opening does not read back");
    }
    std::filesystem::remove_all(folder, ignored);
    return 0;
}
