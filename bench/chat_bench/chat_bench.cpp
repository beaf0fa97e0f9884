// SPDX-License-Identifier: MIT
// 100,000 text frames of one chat, decoded and merged into an open conversation, against a bare
// JSON parse of the same frames. "frames/s" is the merge rate; "ratio" its time over the bare
// parse measured alongside. A share of the frames are the user's own messages coming back.
//
//   build/bin/bench/chat_bench [--own-share F] [Google Benchmark options]
#include "apps/client/chat/application/chat_message_provider.h"
#include "core/services/chat/websocket_recieve_message.h"
#include "services/logger/logger.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdio>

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
    d.session.userId = [] { return QStringLiteral("1"); };
    d.backendWeb = [] { return QStringLiteral("http://127.0.0.1:5000/"); };
    return d;
}

double bareParseSeconds()
{
    const auto t0 = std::chrono::steady_clock::now();
    for (const QByteArray &f : frames())
        benchmark::DoNotOptimize(parseWireJson(f));
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

void bareParse(benchmark::State &state)
{
    for (auto _ : state) {
        for (const QByteArray &f : frames())
            benchmark::DoNotOptimize(parseWireJson(f));
    }
    state.counters["frames/s"]
        = benchmark::Counter(double(state.iterations()) * frameCount, benchmark::Counter::kIsRate);
}

void decodeAndMerge(benchmark::State &state)
{
    double mergeSeconds = 0, parseSeconds = 0;
    for (auto _ : state) {
        ChatMessageProvider conversation(QStringLiteral("c-1"), dependencies());
        const auto t0 = std::chrono::steady_clock::now();
        for (const QByteArray &f : frames())
            conversation.handleFrame(WebsocketRecieveMessage::fromFrame(f));
        mergeSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        if (conversation.state().messages.size() != frameCount)
            state.SkipWithError("frames lost");
        state.PauseTiming();
        parseSeconds += bareParseSeconds();
        state.ResumeTiming();
    }
    state.counters["frames/s"] = benchmark::Counter(double(state.iterations()) * frameCount / mergeSeconds);
    state.counters["ratio"] = mergeSeconds / parseSeconds;
}

} // namespace

BENCHMARK(bareParse)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(decodeAndMerge)->Unit(benchmark::kMillisecond)->Iterations(3);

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
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
