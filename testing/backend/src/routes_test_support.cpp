// SPDX-License-Identifier: MIT
#include "routes_test_support.h"
#include "test_backend.h"

namespace testbackend {

namespace {

// The query stays a list of pairs, so that repeated keys and their order can be checked; headers
// become an object under lower-case names, where the last of two equal names wins.
Json echo(const Request &r)
{
    Json query = Json::array();
    for (const auto &[k, v] : r.query)
        query.push_back(Json::array({k.toStdString(), v.toStdString()}));
    Json headers = Json::object();
    for (const auto &[k, v] : r.headers)
        headers[k.toLower().toStdString()] = v.toStdString();
    return Json{
        {"name", r.params.value(QStringLiteral("name")).toStdString()},
        {"method", r.method.toStdString()},
        {"authorization", r.hasHeader("Authorization") ? Json(r.header("Authorization").toStdString()) : Json()},
        {"raw_path", r.rawPath.toStdString()},
        {"raw_query", r.rawQuery.toStdString()},
        {"query", query},
        {"headers", headers},
        {"body_size", r.body.size()}};
}

} // namespace

TestSupportRoutes::TestSupportRoutes(TestBackend &backend) : m_backend(backend)
{
    backend.addRoute("POST", QStringLiteral("/test/token/refresh"), [this](const Request &r) {
        // Counted before any check, so that refused refreshes count too.
        ++m_refreshCount;
        auto body = r.jsonBody();
        const QString refresh = body && body->is_object() && (*body)["refresh_token"].is_string()
            ? QString::fromStdString((*body)["refresh_token"].get<std::string>())
            : QString();
        // A refusal leaves the token in the hash: it works again once m_refuseRefresh is cleared.
        if (m_refuseRefresh || !m_refreshTokens.contains(refresh))
            return Response::error(401, QStringLiteral("UNAUTHORIZED"), QStringLiteral("Invalid refresh token"));
        // take() removes the token, so each one refreshes once; signIn() puts its successor in.
        const QString user = m_refreshTokens.take(refresh);
        const Tokens next = signIn(user);
        return Response::json(Json{{"access_token", next.access.toStdString()},
                                   {"refresh_token", next.refresh.toStdString()},
                                   {"token_type", "bearer"}});
    });
    // The secured and the open route share echo(); for the secured one dispatch() answers 401
    // before the handler runs when the token is unknown.
    for (const QByteArray method : {"GET", "POST", "PUT", "DELETE", "PATCH"}) {
        backend.addRoute(
            method, QStringLiteral("/test/api/secure/echo/{name}"),
            [](const Request &r) { return Response::json(echo(r)); }, true);
        backend.addRoute(method, QStringLiteral("/test/open/echo/{name}"),
                         [](const Request &r) { return Response::json(echo(r)); });
    }
}

TestSupportRoutes::Tokens TestSupportRoutes::signIn(const QString &user)
{
    Tokens t;
    t.access = m_backend.issueToken(user);
    // The counter tells apart two sign-ins of one user: "refresh-u-1", then "refresh-u-2".
    t.refresh = QStringLiteral("refresh-%1-%2").arg(user).arg(++m_counter);
    m_refreshTokens.insert(t.refresh, user);
    return t;
}

void TestSupportRoutes::expireAccessTokens()
{
    // This drops the tokens of every user of the back end, while m_refreshTokens stays, so a
    // client can recover by a refresh.
    m_backend.revokeAllTokens();
}

} // namespace testbackend
