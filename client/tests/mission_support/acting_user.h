// SPDX-License-Identifier: MIT
#pragma once

#include "test_backend.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>

#include <memory>

namespace missiontest {

// `login` acts on the back end through its own route (a PUT), as that user's client would.
inline bool actAs(testbackend::TestBackend &backend, const QString &login, const QString &path, const QByteArray &body)
{
    QNetworkAccessManager network;
    QNetworkRequest request(QUrl(backend.baseUrl() + path));
    request.setRawHeader("Authorization", "Bearer " + backend.issueToken(login).toUtf8());
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    std::unique_ptr<QNetworkReply> reply(network.put(request, body));
    QSignalSpy done(reply.get(), &QNetworkReply::finished);
    return done.wait(10000) && reply->error() == QNetworkReply::NoError;
}

} // namespace missiontest
