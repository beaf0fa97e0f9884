// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

// Where links come from: the link the client was started with and later ones.
class DeepLinkSource : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    virtual std::optional<QUrl> initialLink() const = 0;
    // A link handed over by another start of the client.
    void deliver(const QString &link);

signals:
    void linkReceived(const QUrl &link);
};

// Links from the command line (first argument that is a link: one of the app's own scheme,
// or an absolute URL with a host) and from later starts handed over by the single-instance
// channel.
class DeepLinkSourceImpl : public DeepLinkSource {
    Q_OBJECT
public:
    explicit DeepLinkSourceImpl(const QStringList &arguments, QObject *parent = nullptr);
    std::optional<QUrl> initialLink() const override { return m_initial; }
    static std::optional<QUrl> linkFromArguments(const QStringList &arguments);

private:
    std::optional<QUrl> m_initial;
};

// Routes incoming links inside the client: a link of the app's own scheme by its path, whatever
// its host (mail programs and the desktop hand them over as written); a web link only when it
// is for the client's own web host. A refused link is logged by its kind alone: its path and
// query may carry a reset token or a login.
class DeepLinkService : public QObject {
    Q_OBJECT
public:
    // The scheme the desktop entry registers the client for.
    static constexpr QLatin1StringView appScheme{"tasklora"};

    struct Hooks {
        std::function<bool()> hostMounted; // the view tree exists
        std::function<void(const QString &location)> navigate;
    };

    DeepLinkService(DeepLinkSource *source, QString clientHost, Hooks hooks, QObject *parent = nullptr);

    void start();
    DeepLinkSource *source() const { return m_source; }
    // The view tree now exists: a start link that waited for it is routed.
    void onHostMounted();

    // The in-app location of a link ("/path?query"), or nothing when the link is not ours.
    static std::optional<QString> locationFor(const QUrl &link, const QString &clientHost);
    // What a link is, for the log line of one that is refused ("web link to another host").
    static QString refusedKind(const QUrl &link, const QString &clientHost);

private:
    void handle(const QUrl &link, bool initial);

    DeepLinkSource *m_source;
    QString m_clientHost;
    Hooks m_hooks;
    bool m_started = false;
    std::optional<QUrl> m_pendingInitial;
};
