// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QVariant>

#include <functional>
#include <memory>

namespace engine {

struct MethodCall {
    QString method;
    QVariant arguments;
};

// Answers one call exactly once; later answers are ignored.
class MethodResult {
public:
    using Sink = std::function<void(const QVariant &reply)>;
    explicit MethodResult(Sink sink);
    ~MethodResult();
    MethodResult(const MethodResult &) = delete;
    MethodResult &operator=(const MethodResult &) = delete;

    void success(const QVariant &value = {});
    void error(const QString &code, const QString &message = {}, const QVariant &details = {});
    void notImplemented();
    bool answered() const { return m_answered; }

private:
    void reply(const QVariant &value);
    Sink m_sink;
    bool m_answered = false;
};

class MethodChannel {
public:
    using Handler = std::function<void(const MethodCall &, std::unique_ptr<MethodResult>)>;
    explicit MethodChannel(QString name) : m_name(std::move(name)) {}

    const QString &name() const { return m_name; }
    void setMethodCallHandler(Handler handler) { m_handler = std::move(handler); }
    bool hasHandler() const { return bool(m_handler); }

    // Sends a call to the handler; the reply arrives through `onReply`.
    // Without a handler the call is answered "not implemented".
    void invokeMethod(const MethodCall &call, MethodResult::Sink onReply) const;

private:
    QString m_name;
    Handler m_handler;
};

// A reply of a call: success(value), error{code,message,details} or notImplemented.
struct MethodReply {
    enum class Kind { Success, Error, NotImplemented };
    Kind kind = Kind::NotImplemented;
    QVariant value;
    QString errorCode;
    QString errorMessage;
    static MethodReply fromVariant(const QVariant &v);
};

} // namespace engine
