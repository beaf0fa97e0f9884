// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QQmlNetworkAccessManagerFactory>
#include <QUrl>

class QQmlEngine;

// QML's own network (pictures and files named by an address) reaches only the back end's
// origin and the tile server: an address that slipped into a view from someone else's text
// fetches nothing elsewhere. Local schemes (qrc, file, data) are not network and pass. What it
// fetches is a picture of the formats the client shows, or fails: nothing else reaches Qt
// Quick's decoders.
class QmlNetworkAccessFactory : public QQmlNetworkAccessManagerFactory {
public:
    explicit QmlNetworkAccessFactory(QList<QUrl> allowedOrigins);

    // Called on QML's loader threads too: holds nothing but the fixed list.
    QNetworkAccessManager *create(QObject *parent) override;

    // True for a local address and for one on an allowed origin (scheme, host and port).
    static bool allows(const QList<QUrl> &allowedOrigins, const QUrl &url);

    // Sets a factory on the engine, before its first network use; the engine keeps it for
    // its whole life.
    static void install(QQmlEngine *engine, QList<QUrl> allowedOrigins);

private:
    const QList<QUrl> m_allowed;
};
