// SPDX-License-Identifier: MIT
// Text frames of one chat (1,000, 10,000 and 100,000), decoded and merged into an open
// conversation, against two floors: a bare parse of the same frames into a JSON tree, and the
// parse into a tape, the reader the client decodes frames with. "ns/frame" is the merge's cost
// per frame (flat when the history's length costs nothing), and "frame_vs_tenth" that cost against
// the row with a tenth as many frames (10,000 for 100,000); each merge row's "ratio" divides its
// time by the time its own bareParse row printed (same frame count), repeated as "floor_ms", and
// "tape_ratio" by its tapeParse row's, repeated as "tape_floor_ms". "faults/frame" counts the page
// faults a frame (getrusage), repeated from the bareParse row as "floor_faults/frame". A share of
// the frames are the user's own messages coming back. Each merge row first merges one untimed
// conversation of its length, and prints that first one's faults and cost a frame apart
// ("first_faults/frame", "first_ns/frame"): the timed ones reuse the memory it left, as a user's
// later conversations do.
//
//   build/bin/bench/chat_bench [--own-share F] [Google Benchmark options]
#include "../bench_support.h"
#include "apps/client/chat/application/chat_message_provider.h"
#include "core/services/chat/websocket_recieve_message.h"
#include "services/logger/logger.h"
#include "wire_json_limits.h"
#include "wire_tape.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <map>

#include <sys/resource.h>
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

// As the user's scope builds its conversations: one after another, each passing the memory of
// its history on to the next.
ChatMessageProvider::Dependencies dependencies()
{
    static const auto reserve = std::make_shared<ChatHistoryReserve>();
    ChatMessageProvider::Dependencies d;
    d.userId = QStringLiteral("1");
    d.backendWeb = [] { return QStringLiteral("http://127.0.0.1:5000/"); };
    d.reserve = reserve;
    return d;
}

using Clock = bench::ThreadClock;

// Page faults the process has taken so far (minor and major): memory new to the process costs one
// a page when first touched.
long pageFaults()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt + usage.ru_majflt;
}

// A run that lost frames: the program ends with a failure, so the suite notices.
bool failed = false;

// Seconds a parse of the first n frames took, as its bareParse (tree) or tapeParse row measured it.
std::map<int, double> floorSeconds;
std::map<int, double> tapeFloorSeconds;
// The page faults a frame of the tree parse of n frames.
std::map<int, double> floorFaultsPerFrame;
// The merge's cost a frame, by frame count, for the rows that compare with a tenth as many.
std::map<int, double> perFrameSeconds;
// The first conversation of n frames: its merge's seconds and page faults.
std::map<int, std::pair<double, long>> firstConversation;

double parseFrames(int n)
{
    const auto t0 = Clock::now();
    for (int i = 0; i < n; ++i)
        benchmark::DoNotOptimize(parseWireJson(frames()[size_t(i)]));
    return std::chrono::duration<double>(Clock::now() - t0).count();
}

// As the client reads a frame: one tape each, with the frame's size cap.
double tapeFrames(int n)
{
    const auto t0 = Clock::now();
    for (int i = 0; i < n; ++i) {
        const QByteArray &frame = frames()[size_t(i)];
        WireTape tape;
        benchmark::DoNotOptimize(
            tape.parse(std::string_view(frame.constData(), size_t(frame.size())), kWireJsonFrameMaxBytes));
        benchmark::DoNotOptimize(tape.nodes().data());
    }
    return std::chrono::duration<double>(Clock::now() - t0).count();
}

// Returns the page faults a frame.
double timeParse(benchmark::State &state, double (*parse)(int), std::map<int, double> &floors)
{
    const int n = int(state.range(0));
    double total = 0;
    long faults = 0;
    for (auto _ : state) {
        const long faultsBefore = pageFaults();
        const double spent = parse(n);
        faults += pageFaults() - faultsBefore;
        total += spent;
        state.SetIterationTime(spent);
    }
    floors[n] = total / double(state.iterations());
    state.counters["frames/s"] = benchmark::Counter(double(state.iterations()) * n, benchmark::Counter::kIsRate);
    const double perFrame = double(faults) / double(state.iterations()) / n;
    state.counters["faults/frame"] = perFrame;
    return perFrame;
}

void bareParse(benchmark::State &state)
{
    floorFaultsPerFrame[int(state.range(0))] = timeParse(state, parseFrames, floorSeconds);
}

void tapeParse(benchmark::State &state)
{
    timeParse(state, tapeFrames, tapeFloorSeconds);
}

// A floor for n frames: its row's figure, or, when that row was filtered out, the same
// measurement taken here (not timed as the merge).
double floorFor(int n, double (*parse)(int), std::map<int, double> &floors)
{
    if (const auto it = floors.find(n); it != floors.end())
        return it->second;
    constexpr int runs = 3;
    double total = 0;
    for (int i = 0; i < runs; ++i)
        total += parse(n);
    return floors[n] = total / runs;
}

// One conversation of n frames, built and let go as the user's scope does; the merge alone is
// timed (not building the conversation, not freeing its history). Adds its page faults.
double mergeConversation(benchmark::State &state, int n, long &faults)
{
    auto conversation = std::make_unique<ChatMessageProvider>(QStringLiteral("c-1"), dependencies());
    const long faultsBefore = pageFaults();
    const auto t0 = Clock::now();
    for (int i = 0; i < n; ++i)
        conversation->handleFrame(WebsocketRecieveMessage::fromFrame(frames()[size_t(i)]));
    const double spent = std::chrono::duration<double>(Clock::now() - t0).count();
    faults += pageFaults() - faultsBefore;
    if (conversation->state().messages.size() != n) {
        failed = true;
        state.SkipWithError("frames lost");
    }
    return spent;
}

void decodeAndMerge(benchmark::State &state)
{
    const int n = int(state.range(0));
    // The timed conversations follow one as long, as a user's next long chat follows the first;
    // what the first one of this length cost, in fresh memory above all, is printed apart.
    auto first = firstConversation.find(n);
    if (first == firstConversation.end()) {
        long faults = 0;
        const double seconds = mergeConversation(state, n, faults);
        first = firstConversation.emplace(n, std::pair(seconds, faults)).first;
    }
    state.counters["first_faults/frame"] = double(first->second.second) / n;
    state.counters["first_ns/frame"] = first->second.first / n * 1e9;
    double total = 0;
    long faults = 0;
    for (auto _ : state) {
        const double spent = mergeConversation(state, n, faults);
        total += spent;
        state.SetIterationTime(spent);
    }
    const double seconds = total / double(state.iterations());
    // Beside the tree parse's: fresh memory is what makes a long history cost more a frame.
    state.counters["faults/frame"] = double(faults) / double(state.iterations()) / n;
    if (const auto it = floorFaultsPerFrame.find(n); it != floorFaultsPerFrame.end())
        state.counters["floor_faults/frame"] = it->second;
    const double floor = floorFor(n, parseFrames, floorSeconds);
    const double tapeFloor = floorFor(n, tapeFrames, tapeFloorSeconds);
    state.counters["frames/s"] = benchmark::Counter(double(n) / seconds);
    state.counters["ns/frame"] = seconds / n * 1e9;
    state.counters["floor_ms"] = floor * 1e3;
    state.counters["ratio"] = seconds / floor;
    state.counters["tape_floor_ms"] = tapeFloor * 1e3;
    state.counters["tape_ratio"] = seconds / tapeFloor;
    // Flat when a frame costs the same however long the history already is.
    perFrameSeconds[n] = seconds / n;
    if (const auto tenth = perFrameSeconds.find(n / 10); tenth != perFrameSeconds.end())
        state.counters["frame_vs_tenth"] = (seconds / n) / tenth->second;
}

} // namespace

// Each frame count's floor rows run before the merge rows that divide by them; the rows print the
// times their ratios use (manual time: the thread's processor time around the parse or merge).
BENCHMARK(bareParse)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(tapeParse)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseManualTime();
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
    return failed ? 1 : 0;
}
