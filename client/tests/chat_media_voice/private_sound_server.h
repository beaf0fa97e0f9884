// SPDX-License-Identifier: MIT
#pragma once

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

// A PulseAudio of the test's own, with a silent microphone and a silent speaker, started
// before the application object so that Qt Multimedia finds it. Without `pulseaudio` the
// machine has no sound devices and the tests that need them say so and skip.
class PrivateSoundServer {
public:
    PrivateSoundServer()
    {
        const QString program = QStandardPaths::findExecutable(QStringLiteral("pulseaudio"));
        if (program.isEmpty() || !m_dir.isValid())
            return;
        const QString runtime = m_dir.path();
        QDir(runtime).mkpath(QStringLiteral("pulse"));
        m_socket = runtime + QStringLiteral("/pulse/native");
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        env.insert(QStringLiteral("PULSE_RUNTIME_PATH"), runtime + QStringLiteral("/pulse"));
        env.insert(QStringLiteral("HOME"), runtime);
        QProcess start;
        start.setProcessEnvironment(env);
        // --daemonize returns once the server is ready; it ends by itself when idle.
        start.start(program,
                    {QStringLiteral("-n"), QStringLiteral("--daemonize=yes"), QStringLiteral("--system=no"),
                     QStringLiteral("--exit-idle-time=20"), QStringLiteral("--use-pid-file=yes"), QStringLiteral("-F"),
                     QStringLiteral("/dev/null"), QStringLiteral("--load=module-null-sink sink_name=speaker"),
                     QStringLiteral("--load=module-null-source source_name=microphone"),
                     QStringLiteral("--load=module-native-protocol-unix auth-anonymous=1 socket=") + m_socket,
                     QStringLiteral("--log-target=stderr")});
        if (!start.waitForFinished(15000) || start.exitCode() != 0 || !QFile::exists(m_socket))
            return;
        m_env = env;
        m_program = program;
        qputenv("PULSE_SERVER", ("unix:" + m_socket).toUtf8());
        m_running = true;
    }
    ~PrivateSoundServer()
    {
        if (!m_running)
            return;
        QProcess stop;
        stop.setProcessEnvironment(m_env);
        stop.start(m_program, {QStringLiteral("--kill")});
        stop.waitForFinished(5000);
    }
    bool running() const { return m_running; }

private:
    QTemporaryDir m_dir;
    QString m_socket;
    QString m_program;
    QProcessEnvironment m_env;
    bool m_running = false;
};
