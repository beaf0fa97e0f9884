// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <functional>

// The in-app browser of the card payment: opens the processor's page, lets it move between
// web pages, and catches the processor's return to the client's own address, which it
// closes on and routes inside the client. The web view itself is made only while open.
class PaymentBrowser : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool active READ active NOTIFY changed)
    Q_PROPERTY(QUrl url READ url NOTIFY changed)
    Q_PROPERTY(QUrl clientUrl READ clientUrl WRITE setClientUrl NOTIFY changed)
    Q_PROPERTY(QString host READ host NOTIFY changed)
public:
    // Where a caught return goes; by default the router.
    using ReturnHandler = std::function<void(const QString &location)>;
    static void setReturnHandler(ReturnHandler handler);

    explicit PaymentBrowser(QObject *parent = nullptr);

    bool active() const { return m_active; }
    QUrl url() const { return m_url; }
    QString host() const { return m_url.host(); }
    // The configured client address unless set.
    QUrl clientUrl() const;
    void setClientUrl(const QUrl &url);

    // False (and nothing opens) for an address that may not be opened.
    Q_INVOKABLE bool open(const QUrl &url);
    Q_INVOKABLE void close();
    // Whether the view may load the address. A main-frame move to the client's address is
    // refused and routed inside the client instead.
    Q_INVOKABLE bool acceptsNavigation(const QUrl &url, bool mainFrame);

signals:
    void changed();
    // The return was caught: the in-app location it leads to.
    void returned(const QString &location);

private:
    bool m_active = false;
    // The return was caught; the view closes once its callback is over.
    bool m_returning = false;
    QUrl m_url;
    QUrl m_clientUrl;
};
