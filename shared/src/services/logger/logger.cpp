// SPDX-License-Identifier: MIT
#include "logger.h"

#include <cstdio>

namespace logging {

namespace {

Sink &sink()
{
    static Sink s;
    return s;
}

struct LevelStyle {
    const char *tag;
    const char *colour;
};

LevelStyle style(Level level)
{
    switch (level) {
    case Level::Debug:
        return {"] [DEBUG] ", "\x1b[90m"};
    case Level::Info:
        return {"] [INFO] ", "\x1b[32m"};
    case Level::Warning:
        return {"] [WARNING] ", "\x1b[34m"};
    case Level::Error:
        return {"] [ERROR] ", "\x1b[31m"};
    }
    return {"] [DEBUG] ", "\x1b[90m"};
}

constexpr const char *kReset = "\x1b[0m";

void emitLine(const QByteArray &line)
{
    if (const Sink &s = sink()) {
        s(line);
        return;
    }
    std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

} // namespace

void setSink(Sink s)
{
    sink() = std::move(s);
}

void resetSink()
{
    sink() = nullptr;
}

QByteArray formatLine(Level level, const QString &name, const QString &text)
{
    const LevelStyle st = style(level);
    return QByteArray(st.colour) + '[' + name.toUtf8() + st.tag + text.toUtf8() + kReset;
}

void LogInstance::write(Level level, const QString &text, const std::optional<QString> &stackTrace) const
{
    emitLine(formatLine(level, m_name, text));
    if (stackTrace) {
        const QByteArray colour = style(level).colour;
        emitLine(colour + QByteArray(34, '_') + kReset);
        emitLine(colour + stackTrace->toUtf8() + kReset);
    }
}

} // namespace logging

namespace tasklora {

logging::LogInstance &Logger::instance()
{
    static logging::LogInstance log(QStringLiteral("vexworks"));
    return log;
}

void Logger::init(const QString &name, logging::Level level)
{
    instance().setName(name);
    instance().setDefaultLevel(level);
}

} // namespace tasklora

namespace vexworks {

logging::LogInstance &Logger::instance()
{
    static logging::LogInstance log(QStringLiteral("vexworks"));
    return log;
}

} // namespace vexworks
