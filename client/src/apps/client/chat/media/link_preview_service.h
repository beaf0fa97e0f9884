// SPDX-License-Identifier: MIT
#pragma once

#include "link_preview_rules.h"

#include <QCoro/QCoroTask>
#include <QHash>
#include <QHostAddress>
#include <QImage>
#include <QList>
#include <QNetworkAddressEntry>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QUrl>

#include <functional>
#include <optional>

class QNetworkAccessManager;

// Fetches link previews of public web pages and keeps the last ones in memory. Which links a
// user opened is theirs alone: the cards read the signed-in user's service, in their scope. A page is a stranger's
// server: requests carry no cookies, no credentials and never the bearer (a network manager of its own, no cookie jar,
// no cache); redirects are followed by hand, a few hops, http/https only; pages and pictures are read up to a size cap
// and within a time limit. Every hop and the picture go only to public addresses: the host is resolved first, each
// address checked, and the request sent to the checked address (the name travels in the Host header and as the TLS
// name), so that a second answer of the name server cannot point the connection elsewhere.
class LinkPreviewService : public QObject {
    Q_OBJECT
public:
    struct Limits {
        qint64 maxPageBytes = 384 * 1024;
        qint64 maxImageBytes = 2 * 1024 * 1024;
        int timeoutMs = 8000; // for the page and its picture each, redirects included
        int maxRedirects = 3;
        // The card's picture box: its width, and 0.52 of it high up to this; a picture is kept
        // at most at what the widest card shows of it.
        int maxImageWidth = 640;
        int maxImageHeight = 180;
        int cacheSize = 64; // previews kept, most recently used first
        // Tests only: loopback addresses on these ports count as public (a local test site).
        QList<quint16> loopbackTestPorts;
        // Tests only: resolves a host name instead of the system's resolver.
        std::function<QList<QHostAddress>(const QString &host)> resolver;
        // Tests only: the machine's own addresses with their prefix lengths instead of those of
        // its interfaces.
        std::function<QList<QNetworkAddressEntry>()> ownAddresses;
    };
    enum class Status { Unknown, Loading, Ready, Failed };
    struct Entry {
        Status status = Status::Unknown;
        LinkPreviewData data;
        QImage image;
    };

    explicit LinkPreviewService(Limits limits, QObject *parent = nullptr);
    LinkPreviewService() : LinkPreviewService(Limits{}) {}
    ~LinkPreviewService() override;

    // What is known of `url`, marking it as recently used.
    Entry lookup(const QUrl &url);
    // Starts fetching `url` unless it is known or on its way; `finished` follows.
    void request(const QUrl &url);
    const Limits &limits() const { return m_limits; }
    // Whether a fetch may connect to `address` on `port`: a public address outside this machine's
    // own networks, its IPv6 /64s and the IPv4 subnets of its interfaces (read at every call:
    // they change while the client runs), whose neighbours trust it.
    bool mayConnectTo(const QHostAddress &address, int port) const;
    // The network manager, for tests that look at what it keeps.
    QNetworkAccessManager *network() const { return m_network; }

signals:
    void finished(const QUrl &url);

private:
    struct Body {
        QByteArray bytes;
        QByteArray contentType;
        QUrl url;
    };
    enum class Kind { Page, Image };
    QCoro::Task<> fetch(QUrl url);
    QCoro::Task<std::optional<Body>> get(QUrl url, Kind kind);
    // The address to connect to for `url`, or none when the host does not resolve or any of
    // its addresses is not public.
    QCoro::Task<std::optional<QHostAddress>> checkedAddress(QUrl url, int timeoutMs);
    void store(const QUrl &url, Entry entry);

    Limits m_limits;
    QNetworkAccessManager *m_network = nullptr;
    QHash<QUrl, Entry> m_entries;
    QList<QUrl> m_recent; // most recent last
    QSet<QUrl> m_loading;
};
