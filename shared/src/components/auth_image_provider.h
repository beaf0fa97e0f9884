// SPDX-License-Identifier: MIT
#pragma once

#include <QNetworkAccessManager>
#include <QPointer>
#include <QQuickAsyncImageProvider>
#include <QString>
#include <QUrl>

#include <functional>

class QQmlEngine;

// Image source for pictures stored by the back end: "image://tasklora-auth/<path>".
// Fetches over its own network manager in the GUI thread, sends the bearer
// only to the back end's own origin and keeps a disk cache keyed by address.
class AuthImageProvider : public QQuickAsyncImageProvider {
    Q_OBJECT
public:
    using TokenProvider = std::function<QString()>;
    static constexpr const char *providerId = "tasklora-auth";

    AuthImageProvider(QString backendBaseUrl, TokenProvider token, QString cacheDir);
    ~AuthImageProvider() override;

    // Registers a provider on the engine, which takes ownership.
    static AuthImageProvider *install(QQmlEngine *engine, QString backendBaseUrl, TokenProvider token,
                                      QString cacheDir);

    QQuickImageResponse *requestImageResponse(const QString &id, const QSize &requestedSize) override;

    // The address an id stands for (the id is the percent-encoded path).
    QUrl urlFor(const QString &id) const;
    // "Authorization" for the back end's origin only; empty otherwise.
    QByteArray authorizationFor(const QUrl &url) const;
    QString cacheFileFor(const QUrl &url) const;

    QNetworkAccessManager *network() const { return m_network; }

private:
    QString m_base;
    QUrl m_baseUrl;
    TokenProvider m_token;
    QString m_cacheDir;
    QPointer<QNetworkAccessManager> m_network;
};
