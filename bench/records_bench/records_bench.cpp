// SPDX-License-Identifier: MIT
// Decoding and encoding a page of 1,000 missions (nested users, geolocation,
// files, a request link) from its text against a bare parse of the same text into a
// WireJson tree; the ratio is printed as a counter.
#include "model/mission.h"
#include "model/serializer_registry.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

std::string user(const std::string &id)
{
    return R"({"id":"u)" + id + R"(","login":"login)" + id + R"(","public_name":"Public Name )" + id
        + R"(","photo_id":null})";
}

std::string mission(int i)
{
    const std::string n = std::to_string(i);
    return R"({"id":"6650f0c2a1b2c3d4e5f6)" + n + R"(","title":"Fix the kitchen sink )" + n
        + R"(","geolocation":{"latitude":"36.7)" + n + R"(","longitude":"3.05)" + n + R"(","distance":"1250.5"},)"
        + R"("description":"The sink leaks under the cabinet; bring a new seal and the tools to replace the trap. )" + n
        + R"(",)" + R"("proposal_user":)" + user(n)
        + R"(,"accepted_user":null,"category":"Plumbing","address":"12 rue Didouche Mourad, Alger",)"
        + R"("created_date":"2024-05-01T10:00:00.123456Z","updated_date":"2024-05-02T08:30:00.000Z","mission_status":"published",)"
        + R"("chat_id":null,"files":[{"file_name":"sink.jpg","file_id":"f)" + n
        + R"(a","format":"photo","content_type":"image/jpeg"},)" + R"({"file_name":"trap.jpg","file_id":"f)" + n
        + R"(b","format":"photo","content_type":"image/jpeg"}],"is_archived":false,)"
        + R"("current_user_request_link":{"id":"l)" + n + R"(","requestor_user":)" + user("r" + n)
        + R"(,"mission_id":"m)" + n
        + R"(","chat_id":null,"link_status":"pending","link_request_datetime":"2024-05-01T11:00:00.000Z","mission_price":"1500",)"
        + R"("files":[],"introduction_message":"I can come tomorrow morning."}})";
}

const std::string &pageText()
{
    static const std::string text = [] {
        std::string out = "[";
        for (int i = 0; i < 1000; ++i) {
            if (i)
                out += ',';
            out += mission(i);
        }
        return out + "]";
    }();
    return text;
}

QList<Mission> decodePage()
{
    return standardSerializers().decode<QList<Mission>>(std::string_view(pageText()));
}

void bareParse(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(parseWireJson(std::string_view(pageText())));
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(pageText().size()));
}

// Parse plus decode; "ratio" is its time over a bare parse measured alongside.
void parseAndDecode(benchmark::State &state)
{
    using Clock = std::chrono::steady_clock;
    Clock::duration decodeTime{}, parseTime{};
    for (auto _ : state) {
        auto t0 = Clock::now();
        auto list = decodePage();
        auto t1 = Clock::now();
        benchmark::DoNotOptimize(list);
        state.PauseTiming();
        auto t2 = Clock::now();
        auto bare = parseWireJson(std::string_view(pageText()));
        auto t3 = Clock::now();
        benchmark::DoNotOptimize(bare);
        state.ResumeTiming();
        decodeTime += t1 - t0;
        parseTime += t3 - t2;
    }
    state.counters["ratio"] = double(decodeTime.count()) / double(parseTime.count());
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(pageText().size()));
}

void encodeAndDump(benchmark::State &state)
{
    const QList<Mission> list = decodePage();
    for (auto _ : state)
        benchmark::DoNotOptimize(dumpWireJson(standardSerializers().serialize(list)));
}

} // namespace

BENCHMARK(bareParse)->Unit(benchmark::kMillisecond);
BENCHMARK(parseAndDecode)->Unit(benchmark::kMillisecond);
BENCHMARK(encodeAndDump)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
