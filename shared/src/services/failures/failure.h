// SPDX-License-Identifier: MIT
#pragma once

#include "failure_message.h"

#include <QString>

#include <exception>
#include <optional>

struct HttpResponse;

// The family of errors that back-end and session operations throw; caught by type.
class Failure : public std::exception {
public:
    ~Failure() override;

    const std::optional<int> &code() const { return m_code; }
    const char *what() const noexcept override;

protected:
    explicit Failure(std::optional<int> code) : m_code(code) {}
    void setWhat(const QString &text) { m_what = text.toUtf8(); }

private:
    std::optional<int> m_code;
    QByteArray m_what;
};

class ServerFailure : public Failure {
public:
    explicit ServerFailure(FailureMessage failureMessage = {}, std::optional<int> code = std::nullopt);

    const FailureMessage &failureMessage() const { return m_failureMessage; }

    // From an HTTP answer: status code, status text and decoded body.
    // A malformed body throws an error that is not a Failure.
    static ServerFailure fromErrorData(const HttpResponse &response);
    static ServerFailure fromErrorData(std::optional<int> statusCode, const std::optional<QString> &statusText,
                                       const std::optional<WireJson> &body);
    // From a text (JSON or not). A text decoding to an array, number or boolean is malformed.
    static ServerFailure fromErrorInfo(const QString &text, std::optional<int> code = std::nullopt);
    // The JSON value of the text, or the text itself as a JSON string when it is not JSON.
    static WireJson _tryDecode(const QString &text);

private:
    FailureMessage m_failureMessage;
};

// No answer came: always code 504 and an empty message. What failed is kept for the user's
// text: the network is down, the server cannot be reached, or it did not answer in time.
class ConnectionFailure : public ServerFailure {
public:
    enum class Reason { Other, Offline, Unreachable, TimedOut };

    // `server`: the host (and port, when the address names one) that was asked.
    explicit ConnectionFailure(Reason reason = Reason::Other, QString server = {});

    Reason reason() const { return m_reason; }
    const QString &server() const { return m_server; }

private:
    Reason m_reason;
    QString m_server;
};

class AuthFailure : public Failure {
public:
    explicit AuthFailure(QString message, std::optional<int> code = 401);
    const QString &message() const { return m_message; }

private:
    QString m_message;
};

// Encrypted-store errors of the session; the text is already translated.
class PlatformFailure : public Failure {
public:
    explicit PlatformFailure(QString message, std::optional<int> code = std::nullopt);
    const QString &message() const { return m_message; }

private:
    QString m_message;
};

class UnknownFailure : public Failure {
public:
    UnknownFailure();
};

// A back-end error body that cannot be read; deliberately not a Failure, so the
// message rule turns it into the default text.
class MalformedErrorBody : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
