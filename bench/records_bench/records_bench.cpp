// SPDX-License-Identifier: MIT
// Decoding and encoding a page of 1,000 records against a bare parse of the same text.
#include "model/chat.h"
#include "model/common.h"
#include "model/serializer_registry.h"

#include <benchmark/benchmark.h>

namespace {

std::string page()
{
    std::string out = "[";
    for (int i = 0; i < 1000; ++i) {
        if (i)
            out += ',';
        const std::string n = std::to_string(i);
        out += R"({"id":"r)" + n + R"(","rating":")" + std::to_string(i % 5) + R"(.5","review":"Quick and tidy work, would ask again )" + n
            + R"(","created_date":"2024-05-01T10:00:00.123456Z","rating_by_id":"u)" + n + R"("})";
    }
    return out + "]";
}

const std::string &pageText()
{
    static const std::string text = page();
    return text;
}

void bareParse(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(parseWireJson(std::string_view(pageText())));
}

void parseAndDecode(benchmark::State &state)
{
    for (auto _ : state) {
        auto list = standardSerializers().deserialize<QList<FeedbackUser>>(parseWireJson(std::string_view(pageText())));
        benchmark::DoNotOptimize(list);
    }
}

void encodeAndDump(benchmark::State &state)
{
    const auto list = standardSerializers().deserialize<QList<FeedbackUser>>(parseWireJson(std::string_view(pageText())));
    for (auto _ : state)
        benchmark::DoNotOptimize(dumpWireJson(standardSerializers().serialize(list)));
}

} // namespace

BENCHMARK(bareParse)->Unit(benchmark::kMillisecond);
BENCHMARK(parseAndDecode)->Unit(benchmark::kMillisecond);
BENCHMARK(encodeAndDump)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
