#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>
#include <string>

#include "libs/json_codec.h"
#include "platform/base/log.h"

namespace fern::libs {
namespace {

// About 1 MB of the kind of text the ad plugin exchanges: records with texts (some escaped, some beyond
// ASCII), integers, reals, flags, nulls and nested lists.
const std::string& MegabyteText() {
    static const std::string text = [] {
        std::string out = "[";
        for (int i = 0; out.size() < (1u << 20); ++i) {
            if (i > 0) out += ',';
            out += "{\"id\":" + std::to_string(i * 7919) + ",\"placement\":\"video_" +
                   std::to_string(i % 13) + "\",\"title\":\"Caf\\u00e9 \\\"quoted\\\" line\\n" +
                   std::to_string(i) + "\",\"ratio\":" + std::to_string(i % 100) + "." +
                   std::to_string(i % 7) + "25,\"completed\":" + (i % 2 ? "true" : "false") +
                   ",\"extra\":null,\"tags\":[\"a\",\"bb\",\"ccc\"],\"pos\":[" + std::to_string(i % 640) +
                   "," + std::to_string(-(i % 480)) + "]}";
        }
        out += "]";
        return out;
    }();
    return text;
}

void SetBytes(benchmark::State& state) {
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(MegabyteText().size()));
}

// The two decodes run on the same text in the same run; compare their times for the ratio.
void DecodeMegabyteWithJsonCodec(benchmark::State& state) {
    platform::Log::SetSink([](platform::LogLevel, std::string_view) {});
    const std::string& text = MegabyteText();
    for (auto _ : state) {
        JsonValue value = JsonCodec::Decode(text);
        benchmark::DoNotOptimize(value);
    }
    SetBytes(state);
    platform::Log::SetSink({});
}
BENCHMARK(DecodeMegabyteWithJsonCodec)->Unit(benchmark::kMillisecond);

void DecodeMegabyteWithNlohmannJson(benchmark::State& state) {
    const std::string& text = MegabyteText();
    for (auto _ : state) {
        nlohmann::json value = nlohmann::json::parse(text);
        benchmark::DoNotOptimize(value);
    }
    SetBytes(state);
}
BENCHMARK(DecodeMegabyteWithNlohmannJson)->Unit(benchmark::kMillisecond);

void EncodeMegabyteWithJsonCodec(benchmark::State& state) {
    const JsonValue value = JsonCodec::Decode(MegabyteText());
    for (auto _ : state) {
        std::string text = JsonCodec::Encode(value);
        benchmark::DoNotOptimize(text);
    }
    SetBytes(state);
}
BENCHMARK(EncodeMegabyteWithJsonCodec)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace fern::libs
