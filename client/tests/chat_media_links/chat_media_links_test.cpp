// SPDX-License-Identifier: MIT
// Link previews: which links are taken, what a page says of itself, and the fetch over
// loopback against a small server that records every request it gets.
#include "apps/client/chat/media/link_preview_image.h"
#include "apps/client/chat/media/link_preview_loader.h"
#include "apps/client/chat/media/link_preview_rules.h"
#include "apps/client/chat/media/link_preview_service.h"

#include <QBuffer>
#include <QImage>
#include <QNetworkCookieJar>
#include <QNetworkInterface>
#include <QPointer>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

namespace {

// Answers by path; keeps the raw head of every request and how many body bytes each
// connection took before the client went away.
class PreviewSite : public QObject {
    Q_OBJECT
public:
    PreviewSite()
    {
        connect(&m_server, &QTcpServer::newConnection, this, &PreviewSite::onConnection);
        m_server.listen(QHostAddress::LocalHost, 0);
    }
    QString url(const QString &path) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path);
    }
    quint16 port() const { return m_server.serverPort(); }
    // This site, and only it, is reachable on loopback.
    LinkPreviewService::Limits limits() const
    {
        LinkPreviewService::Limits limits;
        limits.loopbackTestPorts = {port()};
        return limits;
    }
    QList<QByteArray> heads;
    QHash<QByteArray, qint64> written; // path -> body bytes handed to the socket
    qint64 bigSize = 64 * 1024 * 1024; // more than the system's socket buffers hold
    // Served at /pic/<name>, shown by the page /pic-page/<name>: a content type and the bytes.
    QHash<QByteArray, QPair<QByteArray, QByteArray>> pictures;

signals:
    void bigClosed();

private:
    void onConnection()
    {
        while (QTcpSocket *socket = m_server.nextPendingConnection()) {
            auto *buffer = new QByteArray;
            connect(socket, &QTcpSocket::disconnected, socket, [socket, buffer] {
                delete buffer;
                socket->deleteLater();
            });
            connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer] {
                buffer->append(socket->readAll());
                const qsizetype end = buffer->indexOf("\r\n\r\n");
                if (end < 0)
                    return;
                const QByteArray head = buffer->left(end);
                buffer->remove(0, end + 4);
                heads.append(head);
                answer(socket, head.split(' ').value(1));
            });
        }
    }

    static QByteArray png(int w, int h)
    {
        QImage image(w, h, QImage::Format_RGB32);
        image.fill(QColor("#128C7E"));
        QByteArray bytes;
        QBuffer out(&bytes);
        out.open(QIODevice::WriteOnly);
        image.save(&out, "PNG");
        return bytes;
    }

    void reply(QTcpSocket *socket, const QByteArray &status, const QByteArray &headers, const QByteArray &body)
    {
        socket->write("HTTP/1.1 " + status + "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n" + headers
                      + "Connection: close\r\n\r\n" + body);
        socket->disconnectFromHost();
    }

    void answer(QTcpSocket *socket, const QByteArray &path)
    {
        const QByteArray html = "text/html; charset=utf-8";
        if (path == "/og") {
            reply(socket, "200 OK", "Content-Type: " + html + "\r\nSet-Cookie: sid=secret; Path=/\r\n",
                  "<!doctype html><html><head><title>Fallback</title>"
                  "<meta property=\"og:title\" content=\"Plumbing &amp; repairs &#8211; Oran\">"
                  "<meta property='og:description' content='Fast help &lt;today&gt;'>"
                  "<meta property=\"og:image\" content=\"/picture.png\"></head><body>x</body></html>");
        } else if (path == "/picture.png") {
            reply(socket, "200 OK", "Content-Type: image/png\r\n", png(1200, 600));
        } else if (path == "/gif-page") {
            reply(
                socket, "200 OK", "Content-Type: " + html + "\r\n",
                "<html><head><title>Screen</title><meta property=\"og:image\" content=\"/screen.gif\"></head></html>");
        } else if (path == "/screen.gif") {
            // A 1x1 frame on a 4000x2000 screen: its reader reports 1x2000, yet decodes the screen.
            reply(socket, "200 OK", "Content-Type: image/gif\r\n",
                  QByteArray::fromHex("474946383961"
                                      "a00fd007"
                                      "800000"
                                      "000000ffffff"
                                      "2c"
                                      "00000000"
                                      "01000100"
                                      "00"
                                      "02012c00"
                                      "3b"));
        } else if (path.startsWith("/pic-page/")) {
            reply(socket, "200 OK", "Content-Type: " + html + "\r\n",
                  "<html><head><title>Picture</title><meta property=\"og:image\" content=\"/pic/" + path.mid(10)
                      + "\"></head></html>");
        } else if (path.startsWith("/pic/") && pictures.contains(path.mid(5))) {
            const QPair<QByteArray, QByteArray> picture = pictures.value(path.mid(5));
            reply(socket, "200 OK", "Content-Type: " + picture.first + "\r\n", picture.second);
        } else if (path == "/title-only") {
            reply(socket, "200 OK", "Content-Type: text/html\r\n",
                  "<html><head><title> Just  a title </title></head></html>");
        } else if (path == "/plain") {
            reply(socket, "200 OK", "Content-Type: text/plain\r\n", "<title>not html</title>");
        } else if (path == "/to-og") {
            reply(socket, "302 Found", "Location: /og\r\n", {});
        } else if (path.startsWith("/to-port-")) {
            reply(socket, "302 Found", "Location: http://localhost:" + path.mid(9) + "/og\r\n", {});
        } else if (path.startsWith("/picture-port-")) {
            reply(socket, "200 OK", "Content-Type: " + html + "\r\n",
                  "<html><head><title>Local picture</title><meta property=\"og:image\" content=\"http://127.0.0.1:"
                      + path.mid(14) + "/picture.png\"></head></html>");
        } else if (path == "/to-ftp") {
            reply(socket, "302 Found", "Location: ftp://127.0.0.1/og\r\n", {});
        } else if (path == "/to-file") {
            reply(socket, "301 Moved Permanently", "Location: file:///etc/passwd\r\n", {});
        } else if (path.startsWith("/hop")) {
            const int n = path.mid(4).toInt();
            reply(socket, "302 Found", "Location: /hop" + QByteArray::number(n + 1) + "\r\n", {});
        } else if (path == "/ask-login") {
            reply(socket, "401 Unauthorized", "WWW-Authenticate: Basic realm=\"x\"\r\n", "no");
        } else if (path == "/big") {
            // The page's tags come only after a long script: past any sensible cap.
            socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nContent-Length: " + QByteArray::number(bigSize)
                          + "\r\nConnection: close\r\n\r\n");
            QByteArray start = "<html><head><script>";
            written["/big"] = 0;
            auto pump = [this, socket] {
                while (written["/big"] < bigSize && socket->state() == QAbstractSocket::ConnectedState
                       && socket->bytesToWrite() < 256 * 1024) {
                    const QByteArray chunk(qMin<qint64>(64 * 1024, bigSize - written["/big"]), 'a');
                    socket->write(chunk);
                    written["/big"] += chunk.size();
                }
            };
            socket->write(start);
            written["/big"] += start.size();
            connect(socket, &QTcpSocket::bytesWritten, socket, pump);
            connect(socket, &QTcpSocket::disconnected, this, &PreviewSite::bigClosed);
            pump();
        } else if (path == "/slow") {
            // Never answers.
        } else {
            reply(socket, "404 Not Found", "Content-Type: text/plain\r\n", "none");
        }
    }

    QTcpServer m_server;
};

bool hasHeader(const QByteArray &head, const QByteArray &name)
{
    for (const QByteArray &line : head.split('\n'))
        if (line.trimmed().toLower().startsWith(name.toLower() + ':'))
            return true;
    return false;
}

} // namespace

class ChatMediaLinksTest : public QObject {
    Q_OBJECT
private slots:
    void firstWebLink_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("link");
        // clang-format off
        QTest::newRow("plain") << "see https://example.com/a?b=1 now" << "https://example.com/a?b=1";
        QTest::newRow("http") << "http://example.org" << "http://example.org";
        QTest::newRow("upper scheme") << "HTTPS://Example.com/x" << "https://example.com/x";
        QTest::newRow("sentence end") << "Look: https://example.com/page." << "https://example.com/page";
        QTest::newRow("in parentheses") << "(https://example.com/wiki/A_(b))" << "https://example.com/wiki/A_(b)";
        QTest::newRow("first of two") << "https://one.example http://two.example" << "https://one.example";
        QTest::newRow("no link") << "just words" << "";
        QTest::newRow("javascript") << "javascript:alert(1)" << "";
        QTest::newRow("file") << "file:///etc/passwd" << "";
        QTest::newRow("ftp") << "ftp://example.com/x" << "";
        QTest::newRow("data") << "data:text/html,<b>x</b>" << "";
        QTest::newRow("no host") << "http:///path" << "";
        QTest::newRow("credentials refused") << "http://user:pass@example.com/" << "";
        QTest::newRow("user only refused") << "https://user@example.com/" << "";
        QTest::newRow("credentials skipped for the next") << "http://u:p@a.example then https://b.example/x" << "https://b.example/x";
        QTest::newRow("scheme glued to a word") << "xhttp://example.com" << "";
        // clang-format on
    }
    void firstWebLink()
    {
        QFETCH(QString, text);
        QFETCH(QString, link);
        QCOMPARE(LinkPreviewRules::firstWebLink(text).toString(), link);
    }

    void redirectTarget_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QByteArray>("location");
        QTest::addColumn<QString>("target");
        // clang-format off
        QTest::newRow("relative") << "http://a.example/x/y" << QByteArray("/z") << "http://a.example/z";
        QTest::newRow("to https") << "http://a.example/" << QByteArray("https://a.example/") << "https://a.example/";
        QTest::newRow("other host") << "https://a.example/" << QByteArray("https://b.example/p") << "https://b.example/p";
        QTest::newRow("https to http refused") << "https://a.example/" << QByteArray("http://a.example/") << "";
        QTest::newRow("ftp refused") << "http://a.example/" << QByteArray("ftp://a.example/") << "";
        QTest::newRow("file refused") << "http://a.example/" << QByteArray("file:///etc/passwd") << "";
        QTest::newRow("javascript refused") << "http://a.example/" << QByteArray("javascript:alert(1)") << "";
        QTest::newRow("credentials refused") << "http://a.example/" << QByteArray("http://u:p@a.example/") << "";
        QTest::newRow("empty") << "http://a.example/" << QByteArray("") << "";
        // clang-format on
    }
    void redirectTarget()
    {
        QFETCH(QString, from);
        QFETCH(QByteArray, location);
        QFETCH(QString, target);
        QCOMPARE(LinkPreviewRules::redirectTarget(QUrl(from), location).toString(), target);
    }

    void parseHtml_data()
    {
        QTest::addColumn<QByteArray>("html");
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("image");
        const QByteArray utf8 = "text/html; charset=utf-8";
        // clang-format off
        QTest::newRow("og tags, entities, relative picture")
            << QByteArray("<head><meta property=\"og:title\" content=\"A &amp; B &#39;C&#x27; &quot;D&quot; &hellip;\">"
                          "<meta property=\"og:description\" content=\"x &lt;b&gt;bold&lt;/b&gt;\">"
                          "<meta property=\"og:image\" content=\"img/p.jpg\"></head>")
            << utf8 << "A & B 'C' \"D\" \u2026" << "x <b>bold</b>" << "https://site.example/dir/img/p.jpg";
        QTest::newRow("title fallback, white space collapsed")
            << QByteArray("<html><head><TITLE>\n  Hello \t world\n</TITLE></head>") << utf8 << "Hello world" << "" << "";
        QTest::newRow("og wins over title")
            << QByteArray("<title>T</title><meta content=\"OG\" property=\"og:title\">") << utf8 << "OG" << "" << "";
        QTest::newRow("single quotes and unquoted")
            << QByteArray("<meta property='og:title' content='Quoted'><meta name=description content=Plain>") << utf8
            << "Quoted" << "Plain" << "";
        QTest::newRow("tags in comments and scripts ignored")
            << QByteArray("<!-- <meta property=\"og:title\" content=\"Hidden\"> --><script>var s='<meta property=\"og:title\" content=\"Script\">'</script>"
                          "<meta property=\"og:title\" content=\"Real\">")
            << utf8 << "Real" << "" << "";
        QTest::newRow("body tags ignored")
            << QByteArray("<head><title>Head</title></head><body><meta property=\"og:title\" content=\"Body\"></body>") << utf8
            << "Head" << "" << "";
        QTest::newRow("javascript picture dropped")
            << QByteArray("<meta property=\"og:title\" content=\"T\"><meta property=\"og:image\" content=\"javascript:alert(1)\">")
            << utf8 << "T" << "" << "";
        QTest::newRow("picture with credentials dropped")
            << QByteArray("<meta property=\"og:title\" content=\"T\"><meta property=\"og:image\" content=\"https://u:p@cdn.example/i.png\">")
            << utf8 << "T" << "" << "";
        QTest::newRow("absolute picture kept")
            << QByteArray("<meta property=\"og:title\" content=\"T\"><meta property=\"og:image\" content=\"https://cdn.example/i.png\">")
            << utf8 << "T" << "" << "https://cdn.example/i.png";
        QTest::newRow("latin-1 from meta charset")
            << QByteArray("<meta charset=\"iso-8859-1\"><title>Caf\xe9</title>") << QByteArray("text/html") << "Caf\u00e9" << "" << "";
        QTest::newRow("bad numeric entities")
            << QByteArray("<title>a&#0;b&#xD800;c&#99999999;d&unknown;</title>") << utf8 << "a\uFFFDb\uFFFDc\uFFFDd&unknown;" << "" << "";
        QTest::newRow("nothing") << QByteArray("<html><body>hi</body></html>") << utf8 << "" << "" << "";
        QTest::newRow("unclosed comment") << QByteArray("<title>T</title><!-- <meta property=\"og:title\" content=\"X\">")
            << utf8 << "T" << "" << "";
        // clang-format on
    }
    void parseHtml()
    {
        QFETCH(QByteArray, html);
        QFETCH(QByteArray, contentType);
        QFETCH(QString, title);
        QFETCH(QString, description);
        QFETCH(QString, image);
        const LinkPreviewData data
            = LinkPreviewRules::parseHtml(html, contentType, QUrl(QStringLiteral("https://site.example/dir/page")));
        QCOMPARE(data.title, title);
        QCOMPARE(data.description, description);
        QCOMPARE(data.imageUrl.toString(), image);
    }

    void longTitleIsCapped()
    {
        const QByteArray html = "<title>" + QByteArray(5000, 'x') + "</title>";
        const LinkPreviewData data = LinkPreviewRules::parseHtml(html, "text/html", QUrl("https://a.example/"));
        QVERIFY(data.title.size() <= 200);
        QVERIFY(data.title.endsWith(QChar(0x2026)));
    }

    void publicAddresses_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("isPublic");
        // clang-format off
        QTest::newRow("public v4") << "93.184.216.34" << true;
        QTest::newRow("public v4 near 172.16/12") << "172.32.0.1" << true;
        QTest::newRow("public v4 near CGNAT") << "100.128.0.1" << true;
        QTest::newRow("loopback") << "127.0.0.1" << false;
        QTest::newRow("loopback, other") << "127.255.0.9" << false;
        QTest::newRow("this network") << "0.0.0.0" << false;
        QTest::newRow("private 10/8") << "10.1.2.3" << false;
        QTest::newRow("private 172.16/12") << "172.31.255.255" << false;
        QTest::newRow("private 192.168/16") << "192.168.1.1" << false;
        QTest::newRow("carrier-grade NAT") << "100.64.0.1" << false;
        QTest::newRow("link-local, cloud metadata") << "169.254.169.254" << false;
        QTest::newRow("multicast v4") << "224.0.0.251" << false;
        QTest::newRow("broadcast") << "255.255.255.255" << false;
        QTest::newRow("reserved") << "240.0.0.1" << false;
        QTest::newRow("public v6") << "2606:2800:220:1:248:1893:25c8:1946" << true;
        QTest::newRow("v6 loopback") << "::1" << false;
        QTest::newRow("v6 unspecified") << "::" << false;
        QTest::newRow("v4-mapped loopback") << "::ffff:127.0.0.1" << false;
        QTest::newRow("v4-mapped public") << "::ffff:93.184.216.34" << false;
        QTest::newRow("v4-compatible") << "::127.0.0.1" << false;
        QTest::newRow("NAT64") << "64:ff9b::7f00:1" << false;
        QTest::newRow("6to4") << "2002:7f00:1::1" << false;
        QTest::newRow("unique-local") << "fd12:3456:789a::1" << false;
        QTest::newRow("link-local v6") << "fe80::1" << false;
        QTest::newRow("site-local v6") << "fec0::1" << false;
        QTest::newRow("multicast v6") << "ff02::1" << false;
        QTest::newRow("no address") << "" << false;
        QTest::newRow("documentation 192.0.2/24") << "192.0.2.2" << false;
        QTest::newRow("documentation 198.51.100/24") << "198.51.100.7" << false;
        QTest::newRow("documentation 203.0.113/24") << "203.0.113.255" << false;
        QTest::newRow("public v4 near 203.0.113/24") << "203.0.114.1" << true;
        QTest::newRow("documentation v6") << "2001:db8::1" << false;
        QTest::newRow("Teredo") << "2001:0:4136:e378:8000:63bf:3fff:fdd2" << false;
        QTest::newRow("public v6 near Teredo") << "2001:4860:4860::8888" << true;
        // clang-format on
    }
    void publicAddresses()
    {
        QFETCH(QString, address);
        QFETCH(bool, isPublic);
        QCOMPARE(LinkPreviewRules::isPublicAddress(QHostAddress(address)), isPublic);
    }

    // Every address this machine holds is refused at the gate every hop and picture passes
    // before it connects; so is a public one the machine holds.
    void ownAddressesAreRefused_data()
    {
        QTest::addColumn<QString>("address");
        const QList<QHostAddress> own = QNetworkInterface::allAddresses();
        QVERIFY(!own.isEmpty());
        for (const QHostAddress &a : own)
            QTest::newRow(qPrintable(QStringLiteral("own ") + a.toString())) << a.toString();
        QTest::newRow("documentation") << "198.51.100.1";
        QTest::newRow("Teredo") << "2001::1";
    }
    void ownAddressesAreRefused()
    {
        QFETCH(QString, address);
        LinkPreviewService service;
        for (const int port : {80, 443, 5000})
            QVERIFY(!service.mayConnectTo(QHostAddress(address), port));

        // The local test site stays reachable on its port only.
        PreviewSite site;
        LinkPreviewService local(site.limits());
        QVERIFY(local.mayConnectTo(QHostAddress::LocalHost, site.port()));
        QVERIFY(!local.mayConnectTo(QHostAddress::LocalHost, site.port() + 1));
    }

    // A machine with public addresses: its neighbours on the same link (its IPv4 subnets, its
    // IPv6 /64s, whatever prefix the interface names) count as the machine itself.
    void ownNetworksAreRefused_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("allowed");
        // clang-format off
        QTest::newRow("own v4") << "93.184.216.34" << false;
        QTest::newRow("v4 neighbour in the /24") << "93.184.216.35" << false;
        QTest::newRow("v4 neighbour, written as v6") << "::ffff:93.184.216.200" << false;
        QTest::newRow("v4 beyond the /24") << "93.184.217.1" << true;
        QTest::newRow("v4 beside a /32") << "8.8.4.5" << true;
        QTest::newRow("own v6") << "2606:2800:220:1::7" << false;
        QTest::newRow("v6 neighbour in the /64") << "2606:2800:220:1:ffff::1" << false;
        QTest::newRow("v6 in the /64 of a /128") << "2a00:1450:4001:82b::1" << false;
        QTest::newRow("v6 in the /48 the interface names") << "2a01:4f8:1c1c:77::1" << false;
        QTest::newRow("v6, the next /64") << "2606:2800:220:2::7" << true;
        // clang-format on
    }
    void ownNetworksAreRefused()
    {
        QFETCH(QString, address);
        QFETCH(bool, allowed);
        LinkPreviewService::Limits limits;
        limits.ownAddresses = [] {
            const auto entry = [](const char *ip, int prefix) {
                QNetworkAddressEntry e;
                e.setIp(QHostAddress(QLatin1String(ip)));
                e.setPrefixLength(prefix);
                return e;
            };
            return QList<QNetworkAddressEntry>{entry("93.184.216.34", 24), entry("8.8.4.4", 32),
                                               entry("2606:2800:220:1::7", 64), entry("2a00:1450:4001:82b::200e", 128),
                                               entry("2a01:4f8:1c1c::2", 48)};
        };
        LinkPreviewService publicMachine(limits);
        QCOMPARE(publicMachine.mayConnectTo(QHostAddress(address), 443), allowed);
    }

    // A name that resolves to the allowed test site redirects to loopback, or names a picture
    // there: neither is fetched. The request goes to the checked address, with the name in
    // the Host header.
    void privateAddressesAreNeverReached()
    {
        PreviewSite site;
        PreviewSite inner; // stands for the user's own machine
        LinkPreviewService::Limits limits = site.limits();
        QStringList resolved;
        limits.resolver = [&resolved](const QString &host) {
            resolved << host;
            return host == QLatin1String("news.example") || host == QLatin1String("localhost")
                ? QList<QHostAddress>{QHostAddress::LocalHost}
                : QList<QHostAddress>{};
        };
        LinkPreviewService service(limits);
        QSignalSpy finished(&service, &LinkPreviewService::finished);
        const QString base = QStringLiteral("http://news.example:%1").arg(site.port());
        const QString innerPort = QString::number(inner.port());

        const QUrl redirected(base + QStringLiteral("/to-port-") + innerPort);
        service.request(redirected);
        QVERIFY(finished.wait(10000));
        QCOMPARE(service.lookup(redirected).status, LinkPreviewService::Status::Failed);
        QCOMPARE(site.heads.size(), 1);
        QVERIFY(site.heads.first().contains("\r\nHost: news.example:" + QByteArray::number(site.port())));
        QCOMPARE(resolved, (QStringList{"news.example", "localhost"}));

        const QUrl picture(base + QStringLiteral("/picture-port-") + innerPort);
        service.request(picture);
        QVERIFY(finished.wait(10000));
        const LinkPreviewService::Entry entry = service.lookup(picture);
        QCOMPARE(entry.status, LinkPreviewService::Status::Ready);
        QCOMPARE(entry.data.title, QStringLiteral("Local picture"));
        QVERIFY(entry.image.isNull());

        for (const QString &address :
             {QStringLiteral("http://127.0.0.1:") + innerPort + QStringLiteral("/og"),
              QStringLiteral("http://192.168.1.1/"), QStringLiteral("http://169.254.169.254/latest/meta-data/"),
              QStringLiteral("http://[::ffff:127.0.0.1]:") + innerPort + QStringLiteral("/og"),
              QStringLiteral("http://unknown.example/")}) {
            service.request(QUrl(address));
            QVERIFY(finished.wait(10000));
            QCOMPARE(service.lookup(QUrl(address)).status, LinkPreviewService::Status::Failed);
        }
        QVERIFY(inner.heads.isEmpty());
    }

    // A page with Open Graph tags: title, description and the picture, scaled down; the
    // redirect by a relative address is followed; no cookie the site sets is ever sent back.
    void previewOverLoopback()
    {
        PreviewSite site;
        LinkPreviewService service(site.limits());
        QSignalSpy finished(&service, &LinkPreviewService::finished);
        const QUrl page(site.url(QStringLiteral("/to-og")));
        service.request(page);
        QCOMPARE(service.lookup(page).status, LinkPreviewService::Status::Loading);
        QVERIFY(finished.wait(10000));
        const LinkPreviewService::Entry entry = service.lookup(page);
        QCOMPARE(entry.status, LinkPreviewService::Status::Ready);
        QCOMPARE(entry.data.title, QStringLiteral("Plumbing & repairs \u2013 Oran"));
        QCOMPARE(entry.data.description, QStringLiteral("Fast help <today>"));
        QCOMPARE(entry.data.imageUrl.toString(), site.url(QStringLiteral("/picture.png")));
        QVERIFY(!entry.image.isNull());
        QCOMPARE(entry.image.width(), service.limits().maxImageWidth);
        QCOMPARE(entry.image.height(), service.limits().maxImageWidth / 2);

        // A second fetch after the cookie was offered.
        const QUrl again(site.url(QStringLiteral("/og")));
        service.request(again);
        QVERIFY(finished.wait(10000));
        QCOMPARE(service.lookup(again).status, LinkPreviewService::Status::Ready);

        QCOMPARE(site.heads.size(), 5); // /to-og, /og, /picture.png, /og, /picture.png
        for (const QByteArray &head : std::as_const(site.heads)) {
            QVERIFY2(!hasHeader(head, "Authorization"), head.constData());
            QVERIFY2(!hasHeader(head, "Cookie"), head.constData());
        }
        QVERIFY(service.network()->cookieJar()->cookiesForUrl(again).isEmpty());

        // A card's picture follows its loader: the held preview at once, none once the text has no link.
        LinkPreviewLoader loader(&service, nullptr);
        LinkPreviewImage picture;
        picture.setLoader(&loader);
        loader.setText(QStringLiteral("See ") + again.toString());
        QTRY_VERIFY(loader.ready());
        QVERIFY(!picture.image().isNull());
        QCOMPARE(picture.image(), loader.image());
        loader.setText(QStringLiteral("no link"));
        QTRY_VERIFY(picture.image().isNull());
    }

    // A GIF decodes at its logical screen's size, not the first frame's it reports: scaled to
    // the card all the same.
    void gifPreviewScaledByItsScreen()
    {
        PreviewSite site;
        LinkPreviewService service(site.limits());
        QSignalSpy finished(&service, &LinkPreviewService::finished);
        const QUrl page(site.url(QStringLiteral("/gif-page")));
        service.request(page);
        QVERIFY(finished.wait(10000));
        const LinkPreviewService::Entry entry = service.lookup(page);
        QCOMPARE(entry.status, LinkPreviewService::Status::Ready);
        QCOMPARE(entry.image.size(), QSize(service.limits().maxImageWidth, service.limits().maxImageWidth / 2));
    }

    // A page's picture is kept at most at what the card shows of it, decoded off the window's
    // thread in a decoder process: a thin one refused by its proportions, a tall one cut to the
    // card's box.
    void previewPicturesKeptWithinTheCard_data()
    {
        QTest::addColumn<QByteArray>("type");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QSize>("kept"); // not valid: no picture
        const auto gif = [](QSize frame, QSize screen) {
            QByteArray out("GIF89a");
            for (const int v : {screen.width(), screen.height()})
                out.append(char(v & 0xFF)).append(char(v >> 8));
            out.append(QByteArray::fromHex("800000000000ffffff2c00000000"));
            for (const int v : {frame.width(), frame.height()})
                out.append(char(v & 0xFF)).append(char(v >> 8));
            return out.append(QByteArray::fromHex("0002012c003b"));
        };
        const auto png = [](QSize size) {
            QImage image(size, QImage::Format_RGB32);
            image.fill(Qt::darkCyan);
            QByteArray bytes;
            QBuffer out(&bytes);
            out.open(QIODevice::WriteOnly);
            image.save(&out, "PNG");
            return bytes;
        };
        // clang-format off
        QTest::newRow("GIF of 610x65535 (35 bytes)") << QByteArray("image/gif") << gif({610, 65535}, {610, 65535}) << QSize();
        QTest::newRow("PNG of 65535x610") << QByteArray("image/png") << png({65535, 610}) << QSize();
        QTest::newRow("tall PNG of 600x6000") << QByteArray("image/png") << png({600, 6000}) << QSize(600, 313);
        QTest::newRow("wide PNG of 6000x600") << QByteArray("image/png") << png({6000, 600}) << QSize(640, 180);
        QTest::newRow("GIF on a 1x63200 screen") << QByteArray("image/gif") << gif({632, 63200}, {1, 63200}) << QSize();
        // clang-format on
    }

    void previewPicturesKeptWithinTheCard()
    {
        QFETCH(QByteArray, type);
        QFETCH(QByteArray, bytes);
        QFETCH(QSize, kept);
        PreviewSite site;
        site.pictures.insert("p", {type, bytes});
        LinkPreviewService service(site.limits());
        QSignalSpy finished(&service, &LinkPreviewService::finished);
        const QUrl page(site.url(QStringLiteral("/pic-page/p")));
        service.request(page);
        QVERIFY(finished.wait(20000));
        const LinkPreviewService::Entry entry = service.lookup(page);
        QCOMPARE(entry.status, LinkPreviewService::Status::Ready);
        QCOMPARE(entry.image.isNull(), !kept.isValid());
        if (kept.isValid())
            QCOMPARE(entry.image.size(), kept);
    }

    void refusedPages_data()
    {
        QTest::addColumn<QString>("path");
        // clang-format off
        QTest::newRow("redirect to ftp") << "/to-ftp";
        QTest::newRow("redirect to a file") << "/to-file";
        QTest::newRow("too many hops") << "/hop0";
        QTest::newRow("asks for a login") << "/ask-login";
        QTest::newRow("not html") << "/plain";
        QTest::newRow("not found") << "/missing";
        // clang-format on
    }
    void refusedPages()
    {
        QFETCH(QString, path);
        PreviewSite site;
        LinkPreviewService service(site.limits());
        QSignalSpy finished(&service, &LinkPreviewService::finished);
        const QUrl url(site.url(path));
        service.request(url);
        QVERIFY(finished.wait(10000));
        QCOMPARE(service.lookup(url).status, LinkPreviewService::Status::Failed);
        for (const QByteArray &head : std::as_const(site.heads)) {
            QVERIFY(!hasHeader(head, "Authorization"));
            QVERIFY(head.startsWith("GET /"));
        }
        if (path == QLatin1String("/hop0"))
            QCOMPARE(site.heads.size(), service.limits().maxRedirects + 1);
    }

    // The page is read up to the cap and the transfer is cut there.
    void oversizedPageIsAborted()
    {
        PreviewSite site;
        LinkPreviewService::Limits limits = site.limits();
        limits.maxPageBytes = 100 * 1024;
        LinkPreviewService service(limits);
        QSignalSpy finished(&service, &LinkPreviewService::finished);
        QSignalSpy closed(&site, &PreviewSite::bigClosed);
        const QUrl url(site.url(QStringLiteral("/big")));
        service.request(url);
        QVERIFY(finished.wait(10000));
        QCOMPARE(service.lookup(url).status, LinkPreviewService::Status::Failed);
        QVERIFY(closed.count() > 0 || closed.wait(5000));
        QVERIFY2(site.written["/big"] < site.bigSize, QByteArray::number(site.written["/big"]).constData());
    }

    void slowPageTimesOut()
    {
        PreviewSite site;
        LinkPreviewService::Limits limits = site.limits();
        limits.timeoutMs = 200;
        LinkPreviewService service(limits);
        QSignalSpy finished(&service, &LinkPreviewService::finished);
        const QUrl url(site.url(QStringLiteral("/slow")));
        service.request(url);
        QVERIFY(finished.wait(5000));
        QCOMPARE(service.lookup(url).status, LinkPreviewService::Status::Failed);
    }

    void cacheKeepsTheMostRecent()
    {
        PreviewSite site;
        LinkPreviewService::Limits limits = site.limits();
        limits.cacheSize = 2;
        LinkPreviewService service(limits);
        QSignalSpy finished(&service, &LinkPreviewService::finished);
        const QUrl a(site.url(QStringLiteral("/title-only"))), b(site.url(QStringLiteral("/og"))),
            c(site.url(QStringLiteral("/missing")));
        for (const QUrl &url : {a, b, c}) {
            service.request(url);
            QVERIFY(finished.wait(10000));
        }
        QCOMPARE(service.lookup(a).status, LinkPreviewService::Status::Unknown);
        QCOMPARE(service.lookup(b).status, LinkPreviewService::Status::Ready);
        QCOMPARE(service.lookup(c).status, LinkPreviewService::Status::Failed);
        // Known answers are not fetched again.
        const qsizetype requests = site.heads.size();
        service.request(b);
        service.request(c);
        QCOMPARE(site.heads.size(), requests);
        QCOMPARE(finished.count(), 3);
    }

    // The card's loader: the first link of the text, then the preview once fetched.
    void loaderFollowsTheText()
    {
        PreviewSite site;
        LinkPreviewService service(site.limits());
        LinkPreviewLoader loader(&service, nullptr);
        QSignalSpy changed(&loader, &LinkPreviewLoader::changed);
        loader.setText(QStringLiteral("javascript:alert(1) and file:///etc/passwd"));
        QCOMPARE(loader.link(), QString());
        QVERIFY(!loader.ready());

        loader.setText(QStringLiteral("Look at ") + site.url(QStringLiteral("/title-only")) + QStringLiteral("."));
        QCOMPARE(loader.link(), site.url(QStringLiteral("/title-only")));
        QVERIFY(!loader.ready());
        QTRY_VERIFY(loader.ready());
        QCOMPARE(loader.title(), QStringLiteral("Just a title"));
        QCOMPARE(loader.host(), QStringLiteral("127.0.0.1"));
        QVERIFY(!loader.hasImage());

        loader.setText(QStringLiteral("no link any more"));
        QVERIFY(!loader.ready());
        QCOMPARE(loader.title(), QString());
    }
};

QTEST_MAIN(ChatMediaLinksTest)
#include "chat_media_links_test.moc"
