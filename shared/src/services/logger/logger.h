// SPDX-License-Identifier: MIT
#pragma once

#include "log_value.h"

#include <QString>

#include <functional>
#include <optional>

namespace logging {

enum class Level { Debug, Info, Warning, Error };

// One named log instance. Lines go to standard output unless a sink is set (tests); lines below
// the instance's level are dropped.
class LogInstance {
public:
    explicit LogInstance(QString name) : m_name(std::move(name)) {}

    const QString &name() const { return m_name; }
    void setName(const QString &name) { m_name = name; }
    Level defaultLevel() const { return m_defaultLevel; }
    void setDefaultLevel(Level level) { m_defaultLevel = level; }

    void write(Level level, const QString &text, const std::optional<QString> &stackTrace = std::nullopt) const;

private:
    QString m_name;
    Level m_defaultLevel = Level::Debug;
};

// Where every log line goes; the default writes to standard output.
using Sink = std::function<void(const QByteArray &line)>;
void setSink(Sink sink);
void resetSink();

// The exact line: colour, "[", name, level tag, text, reset. The text's control characters
// (line breaks included) are escaped, so that a logged value never forges or breaks a line.
QByteArray formatLine(Level level, const QString &name, const QString &text);
// Control characters as "\n", "\r", "\t" or "\xNN" (C0, DEL, C1) and "\uNNNN" (line and
// paragraph separators, bidirectional controls); a backslash stays as it is.
QString escapeControls(const QString &text);

// The static operations both loggers share, over Derived::instance().
template<typename Derived> class LoggerOps {
public:
    static void info(const LogValue &object) { Derived::instance().write(Level::Info, object.text()); }
    static void debug(const QString &text) { Derived::instance().write(Level::Debug, text); }
    static void warning(const QString &text, const std::optional<QString> &stackTrace = std::nullopt)
    {
        Derived::instance().write(Level::Warning, text, stackTrace);
    }
    static void error(const LogValue &object, const std::optional<QString> &stackTrace = std::nullopt)
    {
        Derived::instance().write(Level::Error, object.text(), stackTrace);
    }
};

} // namespace logging

namespace tasklora {

// The application logger: named "vexworks" until start-up renames it.
class Logger : public logging::LoggerOps<Logger> {
public:
    static void init(const QString &name, logging::Level level);
    static logging::LogInstance &instance();
};

} // namespace tasklora

namespace vexworks {

// The library logger: keeps the maker's name for the whole run.
class Logger : public logging::LoggerOps<Logger> {
public:
    static logging::LogInstance &instance();
};

} // namespace vexworks
