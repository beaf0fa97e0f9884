// SPDX-License-Identifier: MIT
#pragma once

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <vector>

#include <sys/types.h>

// A PulseAudio of the test's own, with a silent microphone and a silent speaker, started
// before Qt Multimedia first looks for a sound server (before the application object, or at
// least before the sound libraries are loaded). Without `pulseaudio` the machine has no sound
// devices and the tests that need them say so and skip.
//
// The server outlives this object: Qt Multimedia keeps its connection open until its own
// global teardown, after main() returns, and a server killed under it makes libpulse abort
// there. It is stopped by an exit handler registered when it starts, so before Qt Multimedia's
// teardown is registered and therefore run after it.
class PrivateSoundServer {
public:
    PrivateSoundServer()
    {
        const QString program = QStandardPaths::findExecutable(QStringLiteral("pulseaudio"));
        auto dir = std::make_unique<QTemporaryDir>();
        if (program.isEmpty() || !dir->isValid())
            return;
        const QString runtime = dir->path();
        QDir(runtime).mkpath(QStringLiteral("pulse"));
        const QString socket = runtime + QStringLiteral("/pulse/native");
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        env.insert(QStringLiteral("PULSE_RUNTIME_PATH"), runtime + QStringLiteral("/pulse"));
        env.insert(QStringLiteral("HOME"), runtime);
        QProcess start;
        start.setProcessEnvironment(env);
        // --daemonize returns once the server is ready; it also ends by itself when idle.
        start.start(program,
                    {QStringLiteral("-n"), QStringLiteral("--daemonize=yes"), QStringLiteral("--system=no"),
                     QStringLiteral("--exit-idle-time=20"), QStringLiteral("--use-pid-file=yes"), QStringLiteral("-F"),
                     QStringLiteral("/dev/null"), QStringLiteral("--load=module-null-sink sink_name=speaker"),
                     QStringLiteral("--load=module-null-source source_name=microphone"),
                     QStringLiteral("--load=module-native-protocol-unix auth-anonymous=1 socket=") + socket,
                     QStringLiteral("--log-target=stderr")});
        if (!start.waitForFinished(15000) || start.exitCode() != 0 || !QFile::exists(socket))
            return;
        QFile pidFile(runtime + QStringLiteral("/pulse/pid"));
        const pid_t pid = pidFile.open(QIODevice::ReadOnly) ? pid_t(pidFile.readAll().trimmed().toLongLong()) : 0;
        qputenv("PULSE_SERVER", ("unix:" + socket).toUtf8());
        m_running = true;
        if (servers().empty())
            std::atexit(&stopAll);
        servers().push_back({pid, std::move(dir)});
    }
    bool running() const { return m_running; }

private:
    struct Started {
        pid_t pid = 0;
        std::unique_ptr<QTemporaryDir> dir;
    };

    static std::vector<Started> &servers()
    {
        static std::vector<Started> started;
        return started;
    }

    // At exit, once nothing speaks to the servers any more: each is asked to end and given a
    // few seconds to do so; then its folder goes.
    static void stopAll()
    {
        for (Started &server : servers()) {
            if (server.pid > 0 && ::kill(server.pid, SIGTERM) == 0) {
                const timespec tick{0, 20'000'000};
                for (int i = 0; i < 250 && (::kill(server.pid, 0) == 0 || errno != ESRCH); ++i)
                    ::nanosleep(&tick, nullptr);
            }
            server.dir.reset();
        }
        servers().clear();
    }

    bool m_running = false;
};
