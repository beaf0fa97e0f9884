// SPDX-License-Identifier: MIT
#include "failure_status.h"

#include "failure_text.h"

#include <QCoreApplication>
#include <QHashFunctions>

namespace {

// The server's name read left to right inside a right-to-left sentence (an address with
// its port would otherwise be reordered around the colon).
QString isolated(const QString &server)
{
    return QChar(0x2066) + server + QChar(0x2069);
}

} // namespace

FailureStatus FailureStatus::of(std::exception_ptr error)
{
    try {
        if (error)
            std::rethrow_exception(error);
    } catch (const std::exception &e) {
        return of(e);
    } catch (...) {
    }
    return FailureStatus();
}

FailureStatus FailureStatus::of(const std::exception &error)
{
    if (const auto *connection = dynamic_cast<const ConnectionFailure *>(&error);
        connection && !connection->server().isEmpty()) {
        switch (connection->reason()) {
        case ConnectionFailure::Reason::Offline:
            return FailureStatus(Kind::Offline, connection->server(), {});
        case ConnectionFailure::Reason::Unreachable:
            return FailureStatus(Kind::Unreachable, connection->server(), {});
        case ConnectionFailure::Reason::TimedOut:
            return FailureStatus(Kind::TimedOut, connection->server(), {});
        case ConnectionFailure::Reason::Other:
            break;
        }
    }
    const FailureMessage message = failureMessageOf(error);
    // A missing text, or the bare default key, is the default text, made when it is read.
    if (!message.message || message.message->isEmpty() || *message.message == QLatin1String(kSomethingWentWrongKey))
        return FailureStatus();
    return withText(*message.message);
}

FailureStatus FailureStatus::withText(QString text)
{
    // The default text already made is kept as the default, so that it follows the language too.
    if (text.isEmpty() || text == QLatin1String(kSomethingWentWrongKey) || text == somethingWentWrongText())
        return FailureStatus();
    return FailureStatus(Kind::Message, {}, std::move(text));
}

QString FailureStatus::text() const
{
    const char *key = nullptr;
    switch (m_kind) {
    case Kind::Default:
        return somethingWentWrongText();
    case Kind::Message:
        return m_message;
    case Kind::Offline:
        key = "failure_offline";
        break;
    case Kind::Unreachable:
        key = "failure_server_unreachable";
        break;
    case Kind::TimedOut:
        key = "failure_server_timed_out";
        break;
    }
    // The server on a line of its own: a long name is not broken at its hyphens mid-sentence.
    return qtTrId(key) + QStringLiteral("\n(") + isolated(m_server) + QLatin1Char(')');
}

size_t qHash(const FailureStatus &status, size_t seed)
{
    return qHashMulti(seed, int(status.kind()), status.server(), status.message());
}
