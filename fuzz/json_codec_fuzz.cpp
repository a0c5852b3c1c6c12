// JSON text from outside (the ad plugin's messages): decoding never hangs or crashes, and what it decoded
// encodes to a text that decodes to the same value.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/fuzz_support.h"
#include "libs/json_codec.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fern::fuzz::SilenceLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    using fern::libs::JsonCodec;
    const fern::libs::JsonValue decoded = JsonCodec::Decode(fern::fuzz::AsText(data, size));
    const std::string encoded = JsonCodec::Encode(decoded);
    const fern::libs::JsonValue again = JsonCodec::Decode(encoded);
    if (!(again == decoded)) fern::fuzz::Broken("a decoded value does not survive encode and decode");
    if (JsonCodec::Encode(again) != encoded) fern::fuzz::Broken("encoding is not stable");
    return 0;
}
