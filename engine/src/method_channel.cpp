// SPDX-License-Identifier: MIT
#include "engine/method_channel.h"

#include <QVariantMap>

namespace engine {

// Carries one method call to a handler and its answer back to the caller. The three kinds of
// answer are packed as a variant map tagged with "kind", and all go through one function that
// forwards only the first to the sink. The channel hands a fresh result object to its handler, or
// answers by itself when it has none. On the caller's side the map is unpacked into a typed reply.
MethodResult::MethodResult(Sink sink) : m_sink(std::move(sink)) {}

MethodResult::~MethodResult()
{
    // A handler that drops its result without answering still frees the caller.
    if (!m_answered)
        notImplemented();
}

void MethodResult::reply(const QVariant &value)
{
    if (m_answered)
        return;
    // Set before the sink runs, so a sink that leads back here cannot cause a second reply.
    m_answered = true;
    if (m_sink)
        m_sink(value);
}

void MethodResult::success(const QVariant &value)
{
    reply(QVariantMap{{QStringLiteral("kind"), QStringLiteral("success")}, {QStringLiteral("value"), value}});
}

void MethodResult::error(const QString &code, const QString &message, const QVariant &details)
{
    reply(QVariantMap{{QStringLiteral("kind"), QStringLiteral("error")},
                      {QStringLiteral("code"), code},
                      {QStringLiteral("message"), message},
                      {QStringLiteral("details"), details}});
}

void MethodResult::notImplemented()
{
    reply(QVariantMap{{QStringLiteral("kind"), QStringLiteral("notImplemented")}});
}

void MethodChannel::invokeMethod(const MethodCall &call, MethodResult::Sink onReply) const
{
    auto result = std::make_unique<MethodResult>(std::move(onReply));
    if (!m_handler) {
        result->notImplemented();
        return;
    }
    // Ownership moves to the handler, and destroying the result unanswered sends the
    // notImplemented reply.
    m_handler(call, std::move(result));
}

MethodReply MethodReply::fromVariant(const QVariant &v)
{
    // A variant that holds no map gives an empty one, so neither branch below matches and r keeps
    // its initial values.
    const QVariantMap m = v.toMap();
    MethodReply r;
    const QString kind = m.value(QStringLiteral("kind")).toString();
    if (kind == QLatin1String("success")) {
        r.kind = Kind::Success;
        r.value = m.value(QStringLiteral("value"));
    } else if (kind == QLatin1String("error")) {
        r.kind = Kind::Error;
        r.errorCode = m.value(QStringLiteral("code")).toString();
        r.errorMessage = m.value(QStringLiteral("message")).toString();
        r.value = m.value(QStringLiteral("details"));
    }
    return r;
}

} // namespace engine
