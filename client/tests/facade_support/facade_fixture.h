// SPDX-License-Identifier: MIT
// Shared by the facade tests: a seeded test back end, the facade over it with a signed-in
// user, running a facade call to its end, and reading the recorded requests.
#pragma once

#include "../../../shared/tests/http_support/http_test_support.h"
#include "../../../shared/tests/storage_support/await_task.h"
#include "api_routes.h"
#include "core/services/facade/vx_service_client_service.h"
#include "routes_common.h"
#include "services/config/app_config.h"
#include "services/locator/locator.h"
#include "test_backend.h"

#include <QTest>

#include <memory>

namespace facadetest {

// QCoro::Task<> has no value to keep: runs it and keeps only the error.
inline QCoro::Task<bool> asFlag(QCoro::Task<> task)
{
    co_await std::move(task);
    co_return true;
}

// The query of a recorded request as "k=v&k=v", decoded, in arrival order.
inline QString queryText(const testbackend::Request &request)
{
    QStringList pairs;
    for (const auto &[key, value] : request.query)
        pairs << key + QLatin1Char('=') + value;
    return pairs.join(QLatin1Char('&'));
}

// A recorded request as "METHOD /path?k=v&k=v".
inline QString requestLine(const testbackend::Request &request)
{
    QString line = QString::fromLatin1(request.method) + QLatin1Char(' ') + request.path;
    const QString query = queryText(request);
    if (!query.isEmpty())
        line += QLatin1Char('?') + query;
    return line;
}

// The body of a recorded request: compact JSON, or one "name=file;type;size" per part.
inline QString bodyText(const testbackend::Request &request)
{
    if (request.header("Content-Type").startsWith("multipart/form-data")) {
        QStringList parts;
        for (const auto &part : testbackend::routes::multipartParts(request))
            parts
                << QStringLiteral("%1=%2;%3;%4").arg(part.name, part.fileName, part.contentType).arg(part.bytes.size());
        return parts.join(QLatin1Char(' '));
    }
    if (const auto json = request.jsonBody())
        return QString::fromStdString(json->dump());
    return QString::fromUtf8(request.body);
}

// One table row of an operation group: whom to sign in as, the call (yielding a short
// text of its decoded result), and what the back end must have received.
struct Row {
    QString user;
    std::function<QString(VxServiceClientService &)> call;
    QStringList requests; // request lines in order
    QString body; // body of the first request
    QStringList headers; // "Name: value" present on the first request, "!Name" absent;
                         // "Authorization: <bearer>" is the signed-in token
    QString result;
};

// A back end with every route, and the facade over it signed in as `user`.
struct Fixture {
    std::unique_ptr<testbackend::TestBackend> backend;
    std::shared_ptr<BackendAuthService> auth;
    std::shared_ptr<BearerToken> bearer = std::make_shared<BearerToken>();
    std::unique_ptr<VxServiceClientService> facade;
    QString accessToken;

    explicit Fixture(const QString &user = QStringLiteral("amina"))
    {
        backend = testbackend::startSeededBackend();
        auth = std::make_shared<BackendAuthService>(backend->baseUrl());
        Locator::instance().reset();
        Locator::instance().registerSingleton<BSAuthService>(auth);
        Locator::instance().registerSingleton<AppConfig>(std::make_shared<TestAppConfig>(backend->baseUrl()));
        facade = std::make_unique<VxServiceClientService>(bearer);
        if (!user.isEmpty()) {
            accessToken = backend->issueToken(user);
            bearer->set(accessToken);
        }
    }
    ~Fixture()
    {
        facade.reset();
        Locator::instance().reset();
    }

    // The one request the back end received since the last clear.
    const testbackend::Request &lastRequest() const { return backend->requests().last().request; }
};

} // namespace facadetest

namespace facadetest {

// Runs one row against a fresh back end; returns an empty text or what went wrong.
inline QString runRow(const Row &row)
{
    Fixture f(row.user);
    f.backend->clearRequests();
    QString result;
    try {
        result = row.call(*f.facade);
    } catch (const std::exception &e) {
        return QStringLiteral("call failed: %1").arg(QString::fromUtf8(e.what()));
    }
    QStringList problems;
    if (result != row.result)
        problems << QStringLiteral("result %1, expected %2").arg(result, row.result);
    QStringList lines;
    for (const auto &recorded : f.backend->requests())
        lines << requestLine(recorded.request);
    if (lines != row.requests)
        problems << QStringLiteral("requests [%1], expected [%2]").arg(lines.join(u" | "), row.requests.join(u" | "));
    if (!f.backend->requests().isEmpty()) {
        const testbackend::Request &first = f.backend->requests().first().request;
        const QString body = bodyText(first);
        if (body != row.body)
            problems << QStringLiteral("body %1, expected %2").arg(body, row.body);
        for (QString header : row.headers) {
            header.replace(QStringLiteral("<bearer>"), QStringLiteral("Bearer ") + f.accessToken);
            if (header.startsWith(QLatin1Char('!'))) {
                if (first.hasHeader(header.mid(1).toLatin1()))
                    problems << QStringLiteral("header %1 sent").arg(header.mid(1));
                continue;
            }
            const QString name = header.section(QStringLiteral(": "), 0, 0);
            const QString value = header.section(QStringLiteral(": "), 1);
            if (!first.hasHeader(name.toLatin1()) || QString::fromUtf8(first.header(name.toLatin1())) != value)
                problems << QStringLiteral("header %1 is '%2', expected '%3'")
                                .arg(name, QString::fromUtf8(first.header(name.toLatin1())), value);
        }
    }
    return problems.join(QLatin1Char('\n'));
}

inline MultipartFile pngFile(const QString &name = QStringLiteral("filename"), int size = 3)
{
    return MultipartFile{name, QStringLiteral("image/png"), QByteArray(size, 'x')};
}

// The data of a table test: one row per operation, named after it.
inline void addOperationRows(const QMap<QString, Row> &rows)
{
    QTest::addColumn<QString>("name");
    for (auto it = rows.begin(); it != rows.end(); ++it)
        QTest::newRow(qPrintable(it.key())) << it.key();
}

// Runs the current row of such a table.
inline void checkOperationRow(const QMap<QString, Row> &rows)
{
    QFETCH(QString, name);
    const QString problems = runRow(rows.value(name));
    QVERIFY2(problems.isEmpty(), qPrintable(problems));
}

// A page as "total=N [id,id,…]".
template<typename T> QString idsOf(const PageList<T> &page)
{
    QStringList out;
    for (const auto &item : page.items)
        out << item.id();
    return QStringLiteral("total=%1 [%2]").arg(page.total).arg(out.join(QLatin1Char(',')));
}

} // namespace facadetest
