// SPDX-License-Identifier: MIT
#include "link_preview_rules.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringDecoder>

namespace {

// Decides which links may be previewed and extracts the preview's text and picture address from a
// page, without any network access or state kept between calls. firstWebLink() finds the link in a
// message, isPublicAddress() judges a resolved address, redirectTarget() judges each hop it is
// given, and parseHtml() reads the downloaded bytes. Links, redirect targets and picture addresses
// all pass through isFetchable(), so a change there affects all three. The two limits count UTF-16
// units, including the ellipsis of a shortened text.
constexpr qsizetype kMaxTitle = 200;
constexpr qsizetype kMaxDescription = 400;

// The comparison is case-sensitive, so the caller passes the scheme in lower case.
bool isWebScheme(const QString &scheme)
{
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

// Trailing punctuation that ends a sentence rather than the link.
QString trimLinkEnd(QString link)
{
    // One character goes per pass, so stacked endings are handled: "x)." loses the full stop, then
    // the bracket.
    while (!link.isEmpty()) {
        const QChar last = link.back();
        if (QStringLiteral(".,;:!?'\"").contains(last)) {
            link.chop(1);
        } else if (last == QLatin1Char(')') && link.count(QLatin1Char('(')) < link.count(QLatin1Char(')'))) {
            // Only a surplus closing bracket goes: "a_(b)" has one of each and stays whole, while
            // "x)" has none open and becomes "x".
            link.chop(1);
        } else if ((last == QLatin1Char(']') || last == QLatin1Char('}') || last == QLatin1Char('>'))) {
            link.chop(1);
        } else {
            break;
        }
    }
    return link;
}

// Collapses white space, drops control characters and caps the length.
QString cleanText(const QString &text, qsizetype maxLength)
{
    QString out;
    out.reserve(qMin(text.size(), maxLength + 1));
    bool space = false;
    for (const QChar c : text) {
        if (c.isSpace()) {
            // The space is only noted here and written before the next visible character, so
            // leading and trailing white space never reach the result.
            space = !out.isEmpty();
            continue;
        }
        // Must follow the white space test: a line feed is also a control character, and dropping
        // it first would turn "a\nb" into "ab" instead of "a b".
        if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format)
            continue;
        if (space)
            out += QLatin1Char(' ');
        space = false;
        out += c;
        if (out.size() > maxLength)
            break;
    }
    if (out.size() > maxLength) {
        // With a limit of 200, 199 units are kept and the ellipsis makes 200.
        out.truncate(maxLength - 1);
        // The cut may fall inside a surrogate pair; the lone first half would be an invalid
        // character.
        if (!out.isEmpty() && out.back().isHighSurrogate())
            out.chop(1);
        out += QChar(0x2026);
    }
    return out;
}

QByteArray charsetOf(const QByteArray &contentType)
{
    static const QRegularExpression re(QStringLiteral("charset\\s*=\\s*[\"']?([A-Za-z0-9_.:-]+)"),
                                       QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = re.match(QString::fromLatin1(contentType));
    return m.hasMatch() ? m.captured(1).toLatin1() : QByteArray();
}

// The charset in the content type wins over the one in the page. Without either, or with a name
// the decoder does not know, the bytes are read as UTF-8.
QString decodeBytes(const QByteArray &html, const QByteArray &contentType)
{
    QByteArray charset = charsetOf(contentType);
    if (charset.isEmpty()) {
        // <meta charset="..."> or the http-equiv form, near the top of the page.
        const QByteArray head = html.left(4096);
        static const QRegularExpression meta(QStringLiteral("<meta[^>]*charset\\s*=\\s*[\"']?([A-Za-z0-9_.:-]+)"),
                                             QRegularExpression::CaseInsensitiveOption);
        const QRegularExpressionMatch m = meta.match(QString::fromLatin1(head));
        if (m.hasMatch())
            charset = m.captured(1).toLatin1();
    }
    if (!charset.isEmpty()) {
        QStringDecoder decoder(charset.constData());
        if (decoder.isValid())
            return decoder.decode(html);
    }
    return QString::fromUtf8(html);
}

// The attributes of one tag, names in lower case, values as written (entities still in).
QHash<QString, QString> attributesOf(QStringView tag)
{
    // Group 1 is the name; the value lands in group 2 in double quotes, 3 in single quotes, or 4
    // unquoted. An attribute without a value matches none of these three.
    static const QRegularExpression re(
        QStringLiteral("([A-Za-z_:][-A-Za-z0-9_:.]*)\\s*(?:=\\s*(?:\"([^\"]*)\"|'([^']*)'|([^\\s\"'=<>`]+)))?"));
    QHash<QString, QString> out;
    QRegularExpressionMatchIterator it = re.globalMatch(tag);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        const QString name = m.captured(1).toLower();
        // The first of two equal attributes counts, as in HTML.
        if (out.contains(name))
            continue;
        QString value = m.captured(2);
        if (value.isNull())
            value = m.captured(3);
        if (value.isNull())
            value = m.captured(4);
        out.insert(name, value);
    }
    return out;
}

} // namespace

namespace LinkPreviewRules {

// Besides requiring a web scheme and a host, this refuses URLs that carry a user name or password.
bool isFetchable(const QUrl &url)
{
    return url.isValid() && isWebScheme(url.scheme().toLower()) && !url.host().isEmpty() && url.userInfo().isEmpty();
}

QUrl firstWebLink(const QString &text)
{
    // The lookbehind keeps the scheme from matching as the tail of a longer word, such as
    // "xhttp:".
    static const QRegularExpression re(QStringLiteral("(?<![A-Za-z0-9+.-])https?://[^\\s<>\"]+"),
                                       QRegularExpression::CaseInsensitiveOption);
    QRegularExpressionMatchIterator it = re.globalMatch(text);
    while (it.hasNext()) {
        const QString candidate = trimLinkEnd(it.next().captured(0));
        const QUrl url(candidate, QUrl::StrictMode);
        // A refused candidate does not end the search; a later link in the text can still be
        // taken.
        if (isFetchable(url))
            return url;
    }
    return {};
}

// True only for an IPv4 or IPv6 address outside the ranges listed for its protocol.
bool isPublicAddress(const QHostAddress &address)
{
    struct Range {
        const char *network;
        int prefix;
    };
    // clang-format off
    static const Range v4[] = {
        {"0.0.0.0", 8}, {"10.0.0.0", 8}, {"100.64.0.0", 10}, {"127.0.0.0", 8}, {"169.254.0.0", 16},
        {"172.16.0.0", 12}, {"192.0.0.0", 24}, {"192.0.2.0", 24}, {"192.168.0.0", 16}, {"198.18.0.0", 15},
        {"198.51.100.0", 24}, {"203.0.113.0", 24}, {"224.0.0.0", 4}, {"240.0.0.0", 4},
    };
    // The mapped, translated and tunnelled forms that carry an IPv4 address are refused as whole
    // ranges, whatever address is inside.
    static const Range v6[] = {
        {"::", 96}, {"::ffff:0:0", 96}, {"64:ff9b::", 96}, {"64:ff9b:1::", 48}, {"100::", 64}, {"2001::", 32},
        {"2001:db8::", 32}, {"2002::", 16}, {"fc00::", 7}, {"fe80::", 10}, {"fec0::", 10}, {"ff00::", 8},
    };
    // clang-format on
    bool v4Ok = false;
    // This also succeeds for an IPv4-mapped IPv6 address, so the protocol is checked as well to
    // send that one to the IPv6 list.
    address.toIPv4Address(&v4Ok);
    if (address.protocol() == QAbstractSocket::IPv4Protocol && v4Ok) {
        for (const Range &r : v4)
            if (address.isInSubnet(QHostAddress(QLatin1String(r.network)), r.prefix))
                return false;
        return true;
    }
    // A null address has neither protocol and is refused here.
    if (address.protocol() != QAbstractSocket::IPv6Protocol)
        return false;
    for (const Range &r : v6)
        if (address.isInSubnet(QHostAddress(QLatin1String(r.network)), r.prefix))
            return false;
    return true;
}

// An empty result means the redirect is not to be followed. A relative location such as "/b" keeps
// the scheme and host of the page it came from.
QUrl redirectTarget(const QUrl &from, const QByteArray &location)
{
    if (location.trimmed().isEmpty())
        return {};
    const QUrl relative = QUrl::fromEncoded(location.trimmed(), QUrl::StrictMode);
    if (!relative.isValid())
        return {};
    const QUrl target = from.resolved(relative);
    if (!isFetchable(target))
        return {};
    // A redirect may go from http to https but not back.
    if (from.scheme().toLower() == QLatin1String("https") && target.scheme().toLower() != QLatin1String("https"))
        return {};
    return target;
}

// Works in a single pass and does not read its own output again, so "&amp;lt;" becomes "&lt;" and
// not "<".
QString decodeEntities(const QString &text)
{
    if (!text.contains(QLatin1Char('&')))
        return text;
    // clang-format off
    static const QHash<QString, char32_t> named{
        {QStringLiteral("amp"), U'&'}, {QStringLiteral("lt"), U'<'}, {QStringLiteral("gt"), U'>'},
        {QStringLiteral("quot"), U'"'}, {QStringLiteral("apos"), U'\''}, {QStringLiteral("nbsp"), 0xA0},
        {QStringLiteral("hellip"), 0x2026}, {QStringLiteral("mdash"), 0x2014}, {QStringLiteral("ndash"), 0x2013},
        {QStringLiteral("lsquo"), 0x2018}, {QStringLiteral("rsquo"), 0x2019}, {QStringLiteral("ldquo"), 0x201C},
        {QStringLiteral("rdquo"), 0x201D}, {QStringLiteral("laquo"), 0xAB}, {QStringLiteral("raquo"), 0xBB},
        {QStringLiteral("copy"), 0xA9}, {QStringLiteral("reg"), 0xAE}, {QStringLiteral("trade"), 0x2122},
        {QStringLiteral("eacute"), 0xE9}, {QStringLiteral("egrave"), 0xE8}, {QStringLiteral("agrave"), 0xE0},
        {QStringLiteral("ccedil"), 0xE7}, {QStringLiteral("euro"), 0x20AC}, {QStringLiteral("middot"), 0xB7},
    };
    // clang-format on
    static const QRegularExpression re(
        QStringLiteral("&(#[0-9]{1,8}|#[xX][0-9A-Fa-f]{1,7}|[A-Za-z][A-Za-z0-9]{1,9});"));
    QString out;
    out.reserve(text.size());
    qsizetype last = 0;
    QRegularExpressionMatchIterator it = re.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        const QString name = m.captured(1);
        char32_t code = 0;
        bool known = true;
        if (name.startsWith(QLatin1Char('#'))) {
            bool ok = false;
            const bool hex = name.size() > 1 && (name[1] == QLatin1Char('x') || name[1] == QLatin1Char('X'));
            const qulonglong value = hex ? name.mid(2).toULongLong(&ok, 16) : name.mid(1).toULongLong(&ok, 10);
            // Zero, surrogates and values above 0x10FFFF are not characters and become U+FFFD;
            // "&#8364;" gives the euro sign.
            code = (ok && value > 0 && value <= 0x10FFFF && !(value >= 0xD800 && value <= 0xDFFF)) ? char32_t(value)
                                                                                                   : char32_t(0xFFFD);
        } else if (const auto found = named.constFind(name.toLower()); found != named.constEnd()) {
            code = found.value();
        } else {
            // An unknown name stays in the text as written, ampersand and semicolon included.
            known = false;
        }
        out += QStringView(text).mid(last, m.capturedStart() - last);
        if (known)
            out += QString::fromUcs4(&code, 1);
        else
            out += m.captured(0);
        last = m.capturedEnd();
    }
    out += QStringView(text).mid(last);
    return out;
}

// The steps build on each other: decode, cut after the head, remove hidden parts, then read the
// tags. Missing values leave their fields empty.
LinkPreviewData parseHtml(const QByteArray &html, const QByteArray &contentType, const QUrl &pageUrl)
{
    QString page = decodeBytes(html, contentType);
    // Only the head describes the page; what follows can be large.
    static const QRegularExpression headEnd(QStringLiteral("</head\\s*>|<body[\\s>]"),
                                            QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch end = headEnd.match(page);
    if (end.hasMatch())
        page.truncate(end.capturedStart());
    // Tags inside comments, scripts and styles are not the page's own.
    static const QRegularExpression hidden(
        QStringLiteral("<!--.*?(?:-->|$)|<script\\b[^>]*>.*?(?:</script\\s*>|$)|<style\\b[^>]*>.*?(?:</style\\s*>|$)"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    // A comment, script or style that is never closed is removed up to the end of the text.
    page.remove(hidden);

    QString ogTitle, ogDescription, ogImage, description;
    static const QRegularExpression metaTag(QStringLiteral("<meta\\b([^>]*)>"),
                                            QRegularExpression::CaseInsensitiveOption);
    QRegularExpressionMatchIterator it = metaTag.globalMatch(page);
    while (it.hasNext()) {
        const QHash<QString, QString> attrs = attributesOf(it.next().capturedView(1));
        // Open Graph tags normally use "property" and the plain description uses "name";
        // "property" wins when a tag has both.
        const QString key
            = attrs.value(QStringLiteral("property"), attrs.value(QStringLiteral("name"))).trimmed().toLower();
        const QString content = attrs.value(QStringLiteral("content"));
        // A blank tag is passed over so that a later one with the same key can still fill the
        // value.
        if (content.trimmed().isEmpty())
            continue;
        if (key == QLatin1String("og:title") && ogTitle.isEmpty())
            ogTitle = content;
        else if (key == QLatin1String("og:description") && ogDescription.isEmpty())
            ogDescription = content;
        else if ((key == QLatin1String("og:image") || key == QLatin1String("og:image:url")
                  || key == QLatin1String("og:image:secure_url"))
                 && ogImage.isEmpty())
            ogImage = content;
        else if (key == QLatin1String("description") && description.isEmpty())
            description = content;
    }

    LinkPreviewData data;
    data.pageUrl = pageUrl;
    // Entities are decoded before cleaning, so "a&nbsp;&nbsp;b" collapses to "a b" and the limit
    // counts real characters.
    data.title = cleanText(decodeEntities(ogTitle), kMaxTitle);
    // Tests the cleaned text, so a title made only of invisible characters also falls back to the
    // title tag.
    if (data.title.isEmpty()) {
        static const QRegularExpression titleTag(QStringLiteral("<title\\b[^>]*>(.*?)</title\\s*>"),
                                                 QRegularExpression::CaseInsensitiveOption
                                                     | QRegularExpression::DotMatchesEverythingOption);
        const QRegularExpressionMatch m = titleTag.match(page);
        if (m.hasMatch())
            data.title = cleanText(decodeEntities(m.captured(1)), kMaxTitle);
    }
    data.description
        = cleanText(decodeEntities(ogDescription.isEmpty() ? description : ogDescription), kMaxDescription);
    if (!ogImage.trimmed().isEmpty()) {
        // Entities come first because a query is often written with "&amp;". A relative picture
        // path is resolved against the page.
        const QUrl image = pageUrl.resolved(QUrl(decodeEntities(ogImage).trimmed()));
        if (isFetchable(image))
            data.imageUrl = image;
    }
    return data;
}

} // namespace LinkPreviewRules
