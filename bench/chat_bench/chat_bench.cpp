// SPDX-License-Identifier: MIT
// 100,000 text frames of one chat, decoded and merged into an open conversation, against a bare
// JSON parse of the same frames. "frames/s" is the merge rate; "ratio" its time over the bare
// parse measured alongside.
#include "apps/client/chat/application/chat_message_provider.h"
#include "core/services/chat/websocket_recieve_message.h"
#include "services/logger/logger.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>

namespace {

constexpr int frameCount = 100000;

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
                R"({"id":"msg-)" + QByteArray::number(i) + R"(","chat_id":"c-1","sentBy":")" + (i % 2 ? "1" : "2")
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

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Every text frame is logged; the lines go nowhere here, their making is measured.
    logging::setSink([](const QByteArray &) {});
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
