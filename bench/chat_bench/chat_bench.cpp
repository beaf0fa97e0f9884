// SPDX-License-Identifier: MIT
// Text frames of one chat (1,000, 10,000 and 100,000), decoded and merged into an open
// conversation, against a bare JSON parse of the same frames: the floor. "ns/frame" is the merge's
// cost per frame (flat when the history's length costs nothing); each merge row's "ratio" divides
// its time by the time its own bareParse row printed (same frame count), repeated as "floor_ms".
// A share of the frames are the user's own messages coming back.
//
//   build/bin/bench/chat_bench [--own-share F] [Google Benchmark options]
#include "../bench_support.h"
#include "apps/client/chat/application/chat_message_provider.h"
#include "core/services/chat/websocket_recieve_message.h"
#include "services/logger/logger.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <map>

#include <time.h>

namespace {

constexpr int frameCount = 100000;
// The share of frames sent by the signed-in user ("1"), spread evenly.
double ownShare = 0.5;

bool isOwn(int i)
{
    return std::floor((i + 1) * ownShare) > std::floor(i * ownShare);
}

const std::vector<QByteArray> &frames()
{
    static const std::vector<QByteArray> all = [] {
        std::vector<QByteArray> out;
        out.reserve(frameCount);
        const qint64 start = 1714730400000; // 2024-05-03T10:00:00Z
        for (int i = 0; i < frameCount; ++i) {
            const QByteArray when
                = QDateTime::fromMSecsSinceEpoch(start + i * 1000LL, Qt::UTC).toString(Qt::ISODateWithMs).toUtf8();
            out.push_back(
                R"({"id":"msg-)" + QByteArray::number(i) + R"(","chat_id":"c-1","sentBy":")" + (isOwn(i) ? "1" : "2")
                + R"(","createdAt":")" + when + R"(","message":"Message number )" + QByteArray::number(i)
                + R"( about the wardrobe, the doors and the screws","reply_message":null,"message_type":"text"})");
        }
        return out;
    }();
    return all;
}

ChatMessageProvider::Dependencies dependencies()
{
    ChatMessageProvider::Dependencies d;
    d.userId = QStringLiteral("1");
    d.backendWeb = [] { return QStringLiteral("http://127.0.0.1:5000/"); };
    return d;
}

using Clock = bench::ThreadClock;

// Seconds a bare parse of the first n frames took, as its bareParse row measured it.
std::map<int, double> floorSeconds;

double parseFrames(int n)
{
    const auto t0 = Clock::now();
    for (int i = 0; i < n; ++i)
        benchmark::DoNotOptimize(parseWireJson(frames()[size_t(i)]));
    return std::chrono::duration<double>(Clock::now() - t0).count();
}

void bareParse(benchmark::State &state)
{
    const int n = int(state.range(0));
    double total = 0;
    for (auto _ : state) {
        const double spent = parseFrames(n);
        total += spent;
        state.SetIterationTime(spent);
    }
    floorSeconds[n] = total / double(state.iterations());
    state.counters["frames/s"] = benchmark::Counter(double(state.iterations()) * n, benchmark::Counter::kIsRate);
}

// The floor for n frames: its bareParse row's figure, or, when that row was filtered out, the
// same measurement taken here (not timed as the merge).
double floorFor(int n)
{
    if (const auto it = floorSeconds.find(n); it != floorSeconds.end())
        return it->second;
    constexpr int runs = 3;
    double total = 0;
    for (int i = 0; i < runs; ++i)
        total += parseFrames(n);
    return floorSeconds[n] = total / runs;
}

void decodeAndMerge(benchmark::State &state)
{
    const int n = int(state.range(0));
    double total = 0;
    for (auto _ : state) {
        // The merge alone is timed: not building the conversation, not freeing its history.
        auto conversation = std::make_unique<ChatMessageProvider>(QStringLiteral("c-1"), dependencies());
        const auto t0 = Clock::now();
        for (int i = 0; i < n; ++i)
            conversation->handleFrame(WebsocketRecieveMessage::fromFrame(frames()[size_t(i)]));
        const double spent = std::chrono::duration<double>(Clock::now() - t0).count();
        total += spent;
        state.SetIterationTime(spent);
        if (conversation->state().messages.size() != n)
            state.SkipWithError("frames lost");
        conversation.reset();
    }
    const double seconds = total / double(state.iterations());
    const double floor = floorFor(n);
    state.counters["frames/s"] = benchmark::Counter(double(n) / seconds);
    state.counters["ns/frame"] = seconds / n * 1e9;
    state.counters["floor_ms"] = floor * 1e3;
    state.counters["ratio"] = seconds / floor;
}

} // namespace

// Each frame count's floor row runs before the merge rows that divide by it; the rows print the
// times their ratios use (manual time: the thread's processor time around the parse or merge).
BENCHMARK(bareParse)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(decodeAndMerge)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseManualTime();

namespace {

const char *usage = "Usage: chat_bench [--own-share F] [Google Benchmark options]\n"
                    "  --own-share F   share of the frames that are the user's own messages, 0 to 1 (0.5)\n";

// Takes the bench's own options out of argv; false on a bad value.
bool takeOwnOptions(int &argc, char **argv)
{
    int out = 1;
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        QByteArray value;
        if (arg == "--own-share" && i + 1 < argc)
            value = argv[++i];
        else if (arg.startsWith("--own-share="))
            value = arg.mid(int(qstrlen("--own-share=")));
        else {
            if (arg == "--help" || arg == "-h")
                std::fputs(usage, stdout);
            argv[out++] = argv[i];
            continue;
        }
        bool ok = false;
        ownShare = value.toDouble(&ok);
        if (!ok || ownShare < 0 || ownShare > 1) {
            std::fprintf(stderr, "chat_bench: --own-share takes a number from 0 to 1\n%s", usage);
            return false;
        }
    }
    argc = out;
    argv[argc] = nullptr;
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    if (!takeOwnOptions(argc, argv))
        return 2;
    QCoreApplication app(argc, argv);
    // Every text frame is logged; the lines go nowhere here, their making is measured.
    logging::setSink([](const QByteArray &) {});
    frames(); // made before anything is timed
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
