// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QString>
#include <QUrl>

// What a link preview card shows of a web page.
struct LinkPreviewData {
    QUrl pageUrl; // the address the page was finally read from
    QString title;
    QString description;
    QUrl imageUrl; // empty when the page names no usable picture

    bool isEmpty() const { return title.isEmpty() && description.isEmpty(); }
    bool operator==(const LinkPreviewData &) const = default;
};

// Pure rules of link previews: which links may be fetched and what a page says of itself.
// Nothing here touches the network.
namespace LinkPreviewRules {

// An address a preview may be fetched from: http or https, a host, and no user name or
// password in it (those would be sent to the site).
bool isFetchable(const QUrl &url);

// The first fetchable http/https link in a message text; empty when there is none. Other
// schemes (javascript:, file:, ftp:, ...) and links carrying credentials are passed over.
QUrl firstWebLink(const QString &text);

// Where a redirect from `from` with the "Location" value `location` leads, or an empty
// address when it must not be followed (another scheme, credentials, https to http).
QUrl redirectTarget(const QUrl &from, const QByteArray &location);

// Reads the Open Graph title, description and picture of an HTML page (the <title> when
// there is no og:title). `contentType` is the response's header, for its charset. Scripts,
// styles and comments are skipped; entities are decoded; the picture address is resolved
// against `pageUrl` and kept only when fetchable.
LinkPreviewData parseHtml(const QByteArray &html, const QByteArray &contentType, const QUrl &pageUrl);

// An address a preview may connect to: a public unicast address. Loopback, private,
// carrier-grade NAT, link-local, unique-local, site-local, multicast, broadcast, reserved,
// documentation, unspecified and IPv6 forms that carry an IPv4 address (mapped, compatible,
// NAT64, 6to4, Teredo) are refused: another user's link must never reach the user's machine
// or network. The machine's own addresses are refused apart (LinkPreviewService).
bool isPublicAddress(const QHostAddress &address);

// "&amp;", "&#39;", "&#x263A;" and the common named entities; unknown ones stay as written.
QString decodeEntities(const QString &text);

} // namespace LinkPreviewRules
