// SPDX-License-Identifier: MIT
#include "logger.h"

#include <algorithm>
#include <cstdio>

namespace logging {

namespace {

// Turns log calls into coloured single lines and sends them to one sink shared by both loggers.
// write() drops what is below the instance's level, formatLine() builds the line with name and
// text escaped, and emitLine() passes it to the sink or, when none is set, to standard output. The
// two loggers differ only in their own static LogInstance, which holds name and level.
Sink &sink()
{
    static Sink s;
    return s;
}

struct LevelStyle {
    const char *tag;
    const char *colour;
};

// Each tag starts with the bracket that closes the logger's name, so formatLine() writes only the
// opening one.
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
    // A sink gets the line without a line break; only the standard output path adds one.
    if (const Sink &s = sink()) {
        s(line);
        return;
    }
    std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
    std::fputc('\n', stdout);
    // Flushed for each line, so that it shows at once even when the output is a buffered pipe or
    // file.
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

QString escapeControls(const QString &text)
{
    // Works on UTF-16 units. Surrogates fall outside these ranges, so emoji pass through whole.
    const auto needsEscape = [](char16_t c) {
        return c < 0x20 || (c >= 0x7f && c <= 0x9f) || c == 0x2028 || c == 0x2029 || (c >= 0x202a && c <= 0x202e)
            || (c >= 0x2066 && c <= 0x2069) || c == 0x200e || c == 0x200f || c == 0x061c;
    };
    if (std::none_of(text.cbegin(), text.cend(), [&](QChar c) { return needsEscape(c.unicode()); }))
        return text;
    QString out;
    out.reserve(text.size() + 16);
    for (const QChar ch : text) {
        const char16_t c = ch.unicode();
        if (!needsEscape(c)) {
            out += ch;
        } else if (c == u'\n') {
            out += QLatin1String("\\n");
        } else if (c == u'\r') {
            out += QLatin1String("\\r");
        } else if (c == u'\t') {
            out += QLatin1String("\\t");
        } else if (c <= 0xff) {
            // Two padded hex digits: the escape character 0x1b becomes "\x1b" as plain text, so a
            // logged value cannot change the colour.
            out += QStringLiteral("\\x%1").arg(int(c), 2, 16, QLatin1Char('0'));
        } else {
            out += QStringLiteral("\\u%1").arg(int(c), 4, 16, QLatin1Char('0'));
        }
    }
    return out;
}

QByteArray formatLine(Level level, const QString &name, const QString &text)
{
    const LevelStyle st = style(level);
    return QByteArray(st.colour) + '[' + escapeControls(name).toUtf8() + st.tag + escapeControls(text).toUtf8()
        + kReset;
}

void LogInstance::write(Level level, const QString &text, const std::optional<QString> &stackTrace) const
{
    // Relies on the order of the enum: at Warning (2), Debug (0) and Info (1) are dropped together
    // with their stack trace.
    if (int(level) < int(m_defaultLevel))
        return;
    emitLine(formatLine(level, m_name, text));
    if (stackTrace) {
        const QByteArray colour = style(level).colour;
        emitLine(colour + QByteArray(34, '_') + kReset);
        // One line too: a trace may quote an exception's text.
        emitLine(colour + escapeControls(*stackTrace).toUtf8() + kReset);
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
    // Changes this logger alone; the vexworks one keeps its name and its level.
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
