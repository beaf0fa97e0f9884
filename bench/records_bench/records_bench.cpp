// SPDX-License-Identifier: MIT
// Decoding and encoding a page of missions (nested users, geolocation, files, a request link)
// from its text against a bare parse of the same text into a WireJson tree: the floor. Each
// decode row's "ratio" divides its time by the time its own bareParse row printed (same page
// size), and "floor_ms" repeats that figure. A page the parser refuses (past its size cap) is
// reported as the row's error, not a crash.
//
//   build/bin/bench/records_bench [Google Benchmark options]
#include "../bench_support.h"
#include "model/mission.h"
#include "model/serializer_registry.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <map>
#include <optional>

#include <time.h>

namespace {

using Clock = bench::ThreadClock;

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

const std::string &pageText(int missions)
{
    static std::map<int, std::string> texts;
    std::string &text = texts[missions];
    if (text.empty()) {
        text = "[";
        for (int i = 0; i < missions; ++i) {
            if (i)
                text += ',';
            text += mission(i);
        }
        text += "]";
    }
    return text;
}

// Seconds a bare parse of each page size took, as its bareParse row measured it.
std::map<int, double> floorSeconds;

// The text of the failure a run was refused with; empty when it went through.
template<class F> std::string refusal(F &&run)
{
    try {
        run();
        return {};
    } catch (const std::exception &e) {
        return e.what();
    }
}

// Times `run` once an iteration on the thread clock; the mean seconds of an iteration, or
// nothing when a run was refused (the row then says so, after `what`).
template<class F> std::optional<double> timedRuns(benchmark::State &state, const char *what, F &&run)
{
    Clock::duration total{};
    for (auto _ : state) {
        const auto t0 = Clock::now();
        const std::string refused = refusal(run);
        const Clock::duration spent = Clock::now() - t0;
        total += spent;
        state.SetIterationTime(std::chrono::duration<double>(spent).count());
        if (!refused.empty()) {
            state.SkipWithError((std::string(what) + " refused: " + refused).c_str());
            return std::nullopt;
        }
    }
    return std::chrono::duration<double>(total).count() / double(state.iterations());
}

void bareParse(benchmark::State &state)
{
    const int missions = int(state.range(0));
    const std::string &text = pageText(missions);
    const std::optional<double> seconds = timedRuns(state, "parse", [&] {
        benchmark::DoNotOptimize(parseWireJson(std::string_view(text), kWireJsonRestMaxBytes));
    });
    if (!seconds)
        return;
    floorSeconds[missions] = *seconds;
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
}

// The floor for a page size: its bareParse row's figure, or, when that row was filtered out,
// the same measurement taken here (a few runs, not timed as this row).
double floorFor(int missions)
{
    if (const auto it = floorSeconds.find(missions); it != floorSeconds.end())
        return it->second;
    const std::string &text = pageText(missions);
    constexpr int runs = 5;
    const auto t0 = Clock::now();
    for (int i = 0; i < runs; ++i)
        benchmark::DoNotOptimize(parseWireJson(std::string_view(text), kWireJsonRestMaxBytes));
    return floorSeconds[missions] = std::chrono::duration<double>(Clock::now() - t0).count() / runs;
}

void parseAndDecode(benchmark::State &state)
{
    const int missions = int(state.range(0));
    const std::string &text = pageText(missions);
    const std::optional<double> seconds = timedRuns(state, "decode", [&] {
        auto list = standardSerializers().decode<QList<Mission>>(std::string_view(text), kWireJsonRestMaxBytes);
        benchmark::DoNotOptimize(list);
    });
    if (!seconds)
        return;
    double floor = 0;
    const std::string refused = refusal([&] { floor = floorFor(missions); });
    if (!refused.empty()) {
        state.SkipWithError(("floor refused: " + refused).c_str());
        return;
    }
    state.counters["floor_ms"] = floor * 1e3;
    state.counters["ratio"] = *seconds / floor;
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
}

void encodeAndDump(benchmark::State &state)
{
    const int missions = int(state.range(0));
    QList<Mission> list;
    const std::string refused = refusal([&] {
        list
            = standardSerializers().decode<QList<Mission>>(std::string_view(pageText(missions)), kWireJsonRestMaxBytes);
    });
    if (!refused.empty()) {
        state.SkipWithError(("decode refused: " + refused).c_str());
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(dumpWireJson(standardSerializers().serialize(list)));
}

} // namespace

// Each page size's floor row runs before the rows that divide by it.
// The rows print the times their ratios use (manual time: the thread's processor time around the
// parse or decode).
BENCHMARK(bareParse)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(parseAndDecode)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(encodeAndDump)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
