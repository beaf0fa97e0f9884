// SPDX-License-Identifier: MIT
// Back-end pictures: address joining, the bearer only for the back end's own
// origin, failure texts, only the shown formats decoded (a TIFF or an SVG refused), the disk
// cache and rounded shapes, over loopback to the test back end;
// the client's own pictures read through the local provider as Qt Quick reads them itself.
#include "components/auth_image_provider.h"
#include "components/backend_image_url.h"
#include "components/picture_cache.h"
#include "components/picture_format.h"
#include "components/picture_size.h"
#include "components/rounded_picture.h"

#include "api_routes.h"
#include "routes_common.h"
#include "test_backend.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickTextureFactory>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QtTest>

using testbackend::Request;
using testbackend::Response;
using testbackend::TestBackend;

namespace {

QByteArray pngBytes(const QColor &color)
{
    QImage image(4, 3, QImage::Format_ARGB32);
    image.fill(color);
    return testbackend::routes::pngBytes(image);
}

void addImageRoutes(TestBackend &backend, const QColor &color)
{
    const QByteArray png = pngBytes(color);
    backend.addRoute("GET", QStringLiteral("/media/{name}"),
                     [png](const Request &) { return Response::raw(png, "image/png"); });
    backend.addRoute("GET", QStringLiteral("/empty/{name}"),
                     [](const Request &) { return Response::raw({}, "image/png", 204); });
    backend.addRoute("GET", QStringLiteral("/odd/{name}"),
                     [png](const Request &) { return Response::raw(png, "image/png", 299); });
}

struct Loaded {
    QImage image;
    QString error;
};

Loaded load(AuthImageProvider &provider, const QString &id, const QSize &size = QSize())
{
    std::unique_ptr<QQuickImageResponse> response(provider.requestImageResponse(id, size));
    QSignalSpy finished(response.get(), &QQuickImageResponse::finished);
    if (!finished.wait(10000))
        return {QImage(), QStringLiteral("timed out")};
    Loaded out;
    out.error = response->errorString();
    if (out.error.isEmpty()) {
        std::unique_ptr<QQuickTextureFactory> factory(response->textureFactory());
        out.image = factory ? factory->image() : QImage();
    }
    return out;
}

QByteArray encoded(const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// A small PNG whose header claims `size`: what a hostile server can send in a few bytes.
QByteArray pngClaiming(QSize size)
{
    QByteArray png = encoded(QImage(4, 4, QImage::Format_RGB32), "PNG");
    // IHDR's data begins at byte 16: width and height, big-endian; its CRC follows the 13 bytes.
    auto put32 = [&png](int at, quint32 v) {
        for (int i = 0; i < 4; ++i)
            png[at + i] = char((v >> (24 - 8 * i)) & 0xFF);
    };
    put32(16, quint32(size.width()));
    put32(20, quint32(size.height()));
    quint32 crc = 0xFFFFFFFF; // the chunk's CRC-32, over its type and data
    for (int i = 12; i < 29; ++i) {
        crc ^= quint8(png[i]);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320 & (0 - (crc & 1)));
    }
    put32(29, ~crc);
    return png;
}

// A GIF whose only frame is `size`, on a logical screen of `screen` (the frame's when not
// valid), with no pixels in it: a few bytes a reader shows as a picture of the screen's size.
QByteArray gifClaiming(QSize size, QSize screen = QSize())
{
    if (!screen.isValid())
        screen = size;
    QByteArray gif("GIF89a");
    auto put16 = [&gif](int v) {
        gif.append(char(v & 0xFF));
        gif.append(char((v >> 8) & 0xFF));
    };
    put16(screen.width());
    put16(screen.height());
    gif.append(QByteArray::fromHex("800000" // a table of two colours, background 0
                                   "000000ffffff"));
    gif.append(',');
    put16(0);
    put16(0);
    put16(size.width());
    put16(size.height());
    gif.append(QByteArray::fromHex("00" // no local table
                                   "02012c00" // LZW of two bits: clear, end
                                   "3b"));
    return gif;
}

QByteArray thinPicture(const QString &format, QSize size, QSize screen)
{
    if (format == QLatin1String("gif"))
        return gifClaiming(size, screen);
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::red);
    return encoded(image, "PNG");
}

QByteArray authorizationOf(const TestBackend &backend, const QString &path)
{
    const auto requests = backend.requestsTo(path);
    return requests.isEmpty() ? QByteArray("<none>") : requests.last().request.header("Authorization");
}

} // namespace

class ComponentsImagesTest : public QObject {
    Q_OBJECT
private slots:
    void join_data();
    void join();
    void sameOrigin();
    void bearerOnlyForTheBackend();
    void failureTexts();
    void onlyTheShownFormatsAreDecoded_data();
    void onlyTheShownFormatsAreDecoded();
    void slowOrOversizedPicturesFail();
    void cacheKeyedByAddress();
    void cacheBelongsToOneUser();
    void cacheClosedBoundedAndAged_data();
    void cacheClosedBoundedAndAged();
    void decodeWithinThePixelCap_data();
    void decodeWithinThePixelCap();
    void aSmallPictureLeavesTheNextItsRoom();
    void decodingLeavesTheWindowThread();
    void thinPicturesStaySmall_data();
    void thinPicturesStaySmall();
    void roundedShapes_data();
    void roundedShapes();
    void ownPicturesAsQtQuickReadsThem_data();
    void ownPicturesAsQtQuickReadsThem();
    void onlyOwnStillPicturesAreRouted_data();
    void onlyOwnStillPicturesAreRouted();
};

void ComponentsImagesTest::join_data()
{
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("expected");
    // clang-format off
    QTest::newRow("plain") << "http://127.0.0.1:8000" << "/media/a.png" << "http://127.0.0.1:8000/media/a.png";
    QTest::newRow("run together") << "http://h.example/api" << "img.png" << "http://h.example/apiimg.png";
    QTest::newRow("base path kept") << "http://h.example/api/" << "img.png" << "http://h.example/api/img.png";
    QTest::newRow("user-info trick stays a path")
        << "http://127.0.0.1:8000" << "@evil.host/x" << "http://127.0.0.1:8000/@evil.host/x";
    QTest::newRow("query kept") << "http://h.example" << "/a.png?v=2" << "http://h.example/a.png?v=2";
    QTest::newRow("dots in the query only") << "http://h.example" << "a.png?next=../x" << "http://h.example/a.png?next=../x";
    QTest::newRow("the back end's own full address")
        << "http://127.0.0.1:8000" << "http://127.0.0.1:8000/chat/c-1/file/f" << "http://127.0.0.1:8000/chat/c-1/file/f";
    QTest::newRow("own full address under a base path")
        << "http://h.example/api" << "http://h.example/api/users/1/photo/2/download"
        << "http://h.example/api/users/1/photo/2/download";
    // Everything below could lead off the back end, or above its base path: refused.
    QTest::newRow("absolute elsewhere") << "http://h.example" << "https://cdn.example/a.png" << "";
    QTest::newRow("absolute, upper case") << "http://h.example" << "HTTP://cdn.example/a.png" << "";
    QTest::newRow("same host, other port") << "http://127.0.0.1:8000" << "http://127.0.0.1:80001/x" << "";
    QTest::newRow("base then user info") << "http://127.0.0.1:8000" << "http://127.0.0.1:8000@evil.host/x" << "";
    QTest::newRow("other scheme, same host") << "http://h.example" << "https://h.example/a.png" << "";
    QTest::newRow("file") << "http://h.example" << "file:///etc/passwd" << "";
    QTest::newRow("file, no slashes") << "http://h.example" << "FILE:etc/passwd" << "";
    QTest::newRow("javascript") << "http://h.example" << "javascript:alert(1)" << "";
    QTest::newRow("data") << "http://h.example" << "data:image/png;base64,AAAA" << "";
    QTest::newRow("authority") << "http://127.0.0.1:8000" << "//evil.host/x" << "";
    QTest::newRow("backslash authority") << "http://h.example" << "\\\\evil.host\\x" << "";
    QTest::newRow("slash backslash") << "http://h.example" << "/\\evil.host/x" << "";
    QTest::newRow("parent") << "http://h.example/api/" << "../admin/x" << "";
    QTest::newRow("parent inside") << "http://h.example/api/" << "media/../../admin" << "";
    QTest::newRow("parent at the end") << "http://h.example/api/" << "media/.." << "";
    QTest::newRow("dot segment") << "http://h.example/api/" << "./x" << "";
    QTest::newRow("encoded parent") << "http://h.example/api/" << "%2e%2e/admin" << "";
    QTest::newRow("encoded slash parent") << "http://h.example/api/" << "media%2F..%2F..%2Fadmin" << "";
    QTest::newRow("doubly encoded parent") << "http://h.example/api/" << "%252e%252e/admin" << "";
    QTest::newRow("encoded authority") << "http://h.example" << "%2F%2Fevil.host/x" << "";
    QTest::newRow("encoded scheme") << "http://h.example" << "http%3A%2F%2Fevil.host%2Fx" << "";
    QTest::newRow("encoded backslash") << "http://h.example" << "%5C%5Cevil.host%5Cx" << "";
    QTest::newRow("control character") << "http://h.example" << "media/a%0A.png" << "";
    QTest::newRow("empty") << "http://h.example" << "" << "";
    // clang-format on
}

void ComponentsImagesTest::join()
{
    QFETCH(QString, base);
    QFETCH(QString, path);
    QFETCH(QString, expected);
    const QUrl url = BackendImageUrl::join(base, path);
    QCOMPARE(url.toString(), expected);
    if (!expected.isEmpty())
        QCOMPARE(url.host(), QUrl(base).host());
}

void ComponentsImagesTest::sameOrigin()
{
    const QUrl backend(QStringLiteral("http://api.example:8000/v1"));
    QVERIFY(BackendImageUrl::sameOrigin(QUrl("http://API.example:8000/media/x"), backend));
    QVERIFY(!BackendImageUrl::sameOrigin(QUrl("https://api.example:8000/media/x"), backend));
    QVERIFY(!BackendImageUrl::sameOrigin(QUrl("http://api.example:8001/media/x"), backend));
    QVERIFY(!BackendImageUrl::sameOrigin(QUrl("http://evil.example:8000/media/x"), backend));
    QVERIFY(BackendImageUrl::sameOrigin(QUrl("https://h.example/a"), QUrl("https://h.example:443")));
    QVERIFY(!BackendImageUrl::sameOrigin(QUrl("http://api.example:8000@evil.example/x"), backend));
}

void ComponentsImagesTest::bearerOnlyForTheBackend()
{
    TestBackend backend;
    TestBackend other;
    QVERIFY(backend.start());
    QVERIFY(other.start());
    addImageRoutes(backend, Qt::red);
    addImageRoutes(other, Qt::blue);

    QString token = QStringLiteral("token-one");
    AuthImageProvider provider(
        backend.baseUrl(), [&token] { return token; }, QString());

    const Loaded own = load(provider, QStringLiteral("/media/own.png"));
    QVERIFY2(own.error.isEmpty(), qPrintable(own.error));
    QCOMPARE(own.image.size(), QSize(4, 3));
    QCOMPARE(authorizationOf(backend, QStringLiteral("/media/own.png")), QByteArray("Bearer token-one"));

    // Only paths under the back end: another server's address is not fetched at all.
    const QString foreign = other.baseUrl() + QStringLiteral("/media/foreign.png");
    const Loaded elsewhere = load(provider, QString::fromLatin1(QUrl::toPercentEncoding(foreign)));
    QCOMPARE(elsewhere.error, QStringLiteral("Invalid image address"));
    QVERIFY(other.requestsTo(QStringLiteral("/media/foreign.png")).isEmpty());
    // The back end's own full address is read as its path.
    const QString full = backend.baseUrl() + QStringLiteral("/media/full.png");
    QVERIFY(load(provider, QString::fromLatin1(QUrl::toPercentEncoding(full))).error.isEmpty());
    QCOMPARE(authorizationOf(backend, QStringLiteral("/media/full.png")), QByteArray("Bearer token-one"));

    // A path that tries to name another host stays on the back end.
    const QString trick = QStringLiteral("@127.0.0.1:%1/media/trick.png").arg(other.port());
    load(provider, trick);
    QVERIFY(other.requestsTo(QStringLiteral("/media/trick.png")).isEmpty());
    QCOMPARE(backend.requestsTo(QLatin1Char('/') + trick).size(), 1);

    // Signed out: "Bearer " with an empty token, still only to the back end.
    token.clear();
    QVERIFY(load(provider, QStringLiteral("/media/signed-out.png")).error.isEmpty());
    // (the server trims the trailing blank of a header value, as HTTP allows)
    QCOMPARE(authorizationOf(backend, QStringLiteral("/media/signed-out.png")).trimmed(), QByteArray("Bearer"));
}

void ComponentsImagesTest::failureTexts()
{
    TestBackend backend;
    QVERIFY(backend.start());
    addImageRoutes(backend, Qt::green);
    AuthImageProvider provider(
        backend.baseUrl(), [] { return QStringLiteral("t"); }, QString());

    const Loaded missing = load(provider, QStringLiteral("/nothing/here.png"));
    QCOMPARE(missing.error,
             QStringLiteral("Failed to load image (404) from %1/nothing/here.png").arg(backend.baseUrl()));
    const Loaded empty = load(provider, QStringLiteral("/empty/x.png"));
    QCOMPARE(empty.error, QStringLiteral("Empty image response for %1/empty/x.png").arg(backend.baseUrl()));
    // The text is logged by QML: never the query, where a token may ride.
    const Loaded queried = load(provider, QStringLiteral("/nothing/here.png?token=secret&x=1"));
    QCOMPARE(queried.error,
             QStringLiteral("Failed to load image (404) from %1/nothing/here.png").arg(backend.baseUrl()));
    AuthImageProvider gone(
        QStringLiteral("http://127.0.0.1:1"), [] { return QStringLiteral("t"); }, QString());
    const Loaded refused = load(gone, QStringLiteral("/x.png?token=secret"));
    // Told by the mapping every request uses.
    QCOMPARE(refused.error, QStringLiteral("Server cannot be reached loading image from http://127.0.0.1:1/x.png"));
    QVERIFY2(!refused.error.contains(QStringLiteral("secret")), qPrintable(refused.error));
    const Loaded odd = load(provider, QStringLiteral("/odd/x.png"));
    QVERIFY2(odd.error.isEmpty(), qPrintable(odd.error));
    QCOMPARE(odd.image.size(), QSize(4, 3));
}

void ComponentsImagesTest::onlyTheShownFormatsAreDecoded_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("contentType");
    QTest::addColumn<bool>("shown");
    QImage picture(4, 3, QImage::Format_RGB32);
    picture.fill(Qt::red);
    const QByteArray tiff = encoded(picture, "TIFF");
    const QByteArray svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"4\" height=\"3\">"
                           "<rect width=\"4\" height=\"3\" fill=\"red\"/></svg>";
    QTest::newRow("png") << encoded(picture, "PNG") << QByteArray("image/png") << true;
    QTest::newRow("jpeg") << encoded(picture, "JPEG") << QByteArray("image/jpeg") << true;
    QTest::newRow("bmp") << encoded(picture, "BMP") << QByteArray("image/bmp") << true;
    QTest::newRow("gif") << QByteArray::fromHex(
        "47494638396101000100800000000000ffffff2c00000000010001000002024401003b")
                         << QByteArray("image/gif") << true;
    if (QImageWriter::supportedImageFormats().contains("webp"))
        QTest::newRow("webp") << encoded(picture, "WEBP") << QByteArray("image/webp") << true;
    QTest::newRow("tiff") << tiff << QByteArray("image/tiff") << false;
    QTest::newRow("tiff served as png") << tiff << QByteArray("image/png") << false;
    QTest::newRow("svg") << svg << QByteArray("image/svg+xml") << false;
    QTest::newRow("svg served as png") << svg << QByteArray("image/png") << false;
}

// A picture from the back end is decoded only in the formats the client shows: a TIFF or an SVG
// fails as any undecodable answer does (the view shows its error box), whatever its type says.
// The map's tiles are read the same way.
void ComponentsImagesTest::onlyTheShownFormatsAreDecoded()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, contentType);
    QFETCH(bool, shown);
    // Qt alone decodes every one of them here: a refusal is the client's.
    QVERIFY(!QImage::fromData(bytes).isNull());

    TestBackend backend;
    QVERIFY(backend.start());
    backend.addRoute("GET", QStringLiteral("/picture/{name}"),
                     [bytes, contentType](const Request &) { return Response::raw(bytes, contentType); });
    AuthImageProvider provider(
        backend.baseUrl(), [] { return QStringLiteral("t"); }, QString());
    const Loaded loaded = load(provider, QStringLiteral("/picture/x"));
    if (shown) {
        QVERIFY2(loaded.error.isEmpty(), qPrintable(loaded.error));
        QVERIFY(!loaded.image.isNull());
    } else {
        QCOMPARE(loaded.error, QStringLiteral("Cannot decode image from %1/picture/x").arg(backend.baseUrl()));
        QVERIFY(loaded.image.isNull());
    }
    QCOMPARE(!PictureFormat::read(bytes).isNull(), shown);
}

// Cut at the time-out or past 10 MiB: a failure, and a late answer is never shown.
void ComponentsImagesTest::slowOrOversizedPicturesFail()
{
    TestBackend backend;
    QVERIFY(backend.start());
    addImageRoutes(backend, Qt::green);
    // A real picture just past the cap (uncompressed, so that its size is known).
    QImage large(2000, 2000, QImage::Format_RGB32);
    large.fill(Qt::blue);
    QByteArray bmp;
    QBuffer out(&bmp);
    out.open(QIODevice::WriteOnly);
    large.save(&out, "BMP");
    QVERIFY(bmp.size() > 10 * 1024 * 1024);
    backend.addRoute("GET", QStringLiteral("/large/{name}"),
                     [bmp](const Request &) { return Response::raw(bmp, "image/bmp"); });
    backend.delay("GET", QStringLiteral("^/media/slow"), 30000);
    AuthImageProvider provider(
        backend.baseUrl(), [] { return QStringLiteral("t"); }, QString());
    provider.setTransferTimeout(std::chrono::milliseconds(300));

    const Loaded slow = load(provider, QStringLiteral("/media/slow.png"));
    QCOMPARE(slow.error, QStringLiteral("Timed out loading image from %1/media/slow.png").arg(backend.baseUrl()));
    QVERIFY(slow.image.isNull());

    provider.setTransferTimeout(std::chrono::milliseconds(20000));
    const Loaded oversized = load(provider, QStringLiteral("/large/x.bmp"));
    QCOMPARE(oversized.error, QStringLiteral("Image too large at %1/large/x.bmp").arg(backend.baseUrl()));
    QVERIFY(load(provider, QStringLiteral("/media/ok.png")).error.isEmpty());
}

void ComponentsImagesTest::cacheKeyedByAddress()
{
    QTemporaryDir cache;
    TestBackend backend;
    QVERIFY(backend.start());
    addImageRoutes(backend, Qt::red);
    QString token = QStringLiteral("first");
    QString user = QStringLiteral("user-a");
    AuthImageProvider provider(
        backend.baseUrl(), [&token] { return token; }, cache.path(), [&user] { return user; });

    QVERIFY(load(provider, QStringLiteral("/media/cached.png")).error.isEmpty());
    QCOMPARE(backend.requestsTo(QStringLiteral("/media/cached.png")).size(), 1);
    const QUrl url = provider.urlFor(QStringLiteral("/media/cached.png"));
    QVERIFY(QFile::exists(provider.cacheFileFor(url)));
    QVERIFY(!provider.cacheFileFor(url).contains(token));
    QVERIFY(!provider.cacheFileFor(url).contains(user));

    // A new token does not make a new entry: the address is the key.
    token = QStringLiteral("second");
    const Loaded again = load(provider, QStringLiteral("/media/cached.png"));
    QVERIFY(again.error.isEmpty());
    QCOMPARE(again.image.size(), QSize(4, 3));
    QCOMPARE(backend.requestsTo(QStringLiteral("/media/cached.png")).size(), 1);
    QCOMPARE(QDir(PictureCache::folderFor(cache.path(), user)).entryList(QDir::Files).size(), 1);
}

void ComponentsImagesTest::cacheBelongsToOneUser()
{
    QTemporaryDir cache;
    TestBackend backend;
    QVERIFY(backend.start());
    addImageRoutes(backend, Qt::red);
    QString user = QStringLiteral("user-a");
    AuthImageProvider provider(
        backend.baseUrl(), [] { return QStringLiteral("t"); }, cache.path(), [&user] { return user; });
    QVERIFY(load(provider, QStringLiteral("/media/private.png")).error.isEmpty());
    const QString folderA = PictureCache::folderFor(cache.path(), user);
    QCOMPARE(QDir(folderA).entryList(QDir::Files).size(), 1);

    // The next user never gets the first one's picture from the disk: it is fetched for them.
    user = QStringLiteral("user-b");
    QVERIFY(load(provider, QStringLiteral("/media/private.png")).error.isEmpty());
    QCOMPARE(backend.requestsTo(QStringLiteral("/media/private.png")).size(), 2);
    QVERIFY(PictureCache::folderFor(cache.path(), user) != folderA);

    // Signed out: nothing is cached; a sign-out empties the user's folder.
    user.clear();
    QVERIFY(provider.cacheFileFor(provider.urlFor(QStringLiteral("/media/other.png"))).isEmpty());
    PictureCache::clear(cache.path(), QStringLiteral("user-a"));
    QVERIFY(!QFileInfo::exists(folderA));
    QVERIFY(QFileInfo::exists(PictureCache::folderFor(cache.path(), QStringLiteral("user-b"))));
}

void ComponentsImagesTest::cacheClosedBoundedAndAged_data()
{
    QTest::addColumn<int>("maxFiles");
    QTest::addColumn<qint64>("maxBytes");
    const qint64 one = pngBytes(Qt::red).size();
    QTest::newRow("by count") << 2 << qint64(1024 * 1024);
    QTest::newRow("by size") << 100 << one * 5 / 2;
}

// Only the owner may list the users' folders; past its limits the folder drops its oldest
// pictures, and a picture kept longer than the age is fetched again.
void ComponentsImagesTest::cacheClosedBoundedAndAged()
{
    QFETCH(int, maxFiles);
    QFETCH(qint64, maxBytes);
    QTemporaryDir dir;
    // A root left open by an earlier run.
    const QString root = dir.filePath(QStringLiteral("pictures"));
    QVERIFY(QDir().mkpath(root));
    QVERIFY(QFile::setPermissions(root, QFile::permissions(root) | QFileDevice::ReadOther | QFileDevice::ExeOther));
    TestBackend backend;
    QVERIFY(backend.start());
    addImageRoutes(backend, Qt::red);
    QDateTime now = QDateTime::currentDateTimeUtc().addDays(-30);
    AuthImageProvider provider(
        backend.baseUrl(), [] { return QStringLiteral("t"); }, root, [] { return QStringLiteral("u"); });
    provider.setClock([&now] { return now; });
    provider.setCacheLimits({.maxBytes = maxBytes, .maxFiles = maxFiles, .maxAge = std::chrono::hours(1)});
    const auto fetches
        = [&backend](const QString &name) { return backend.requestsTo(QStringLiteral("/media/") + name).size(); };
    const auto kept = [&provider](const QString &name) {
        return QFileInfo::exists(provider.cacheFileFor(provider.urlFor(QStringLiteral("/media/") + name)));
    };

    for (const QString &name : {QStringLiteral("a.png"), QStringLiteral("b.png"), QStringLiteral("c.png")}) {
        QVERIFY(load(provider, QStringLiteral("/media/") + name).error.isEmpty());
        now = now.addSecs(1);
    }
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
        | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    QCOMPARE(QFile::permissions(root) & others, QFileDevice::Permissions());
    QCOMPARE(QFile::permissions(provider.currentCacheFolder()) & others, QFileDevice::Permissions());
    QVERIFY(!kept(QStringLiteral("a.png")));
    QVERIFY(kept(QStringLiteral("b.png")));
    QVERIFY(kept(QStringLiteral("c.png")));
    QCOMPARE(QDir(provider.currentCacheFolder()).entryList(QDir::Files).size(), 2);

    // Kept and young: from the disk. The dropped one: fetched again.
    QVERIFY(load(provider, QStringLiteral("/media/c.png")).error.isEmpty());
    QCOMPARE(fetches(QStringLiteral("c.png")), 1);
    QVERIFY(load(provider, QStringLiteral("/media/a.png")).error.isEmpty());
    QCOMPARE(fetches(QStringLiteral("a.png")), 2);

    // c was kept a second before a: an hour after c, only c has aged.
    now = now.addSecs(3600 - 1);
    QVERIFY(load(provider, QStringLiteral("/media/a.png")).error.isEmpty());
    QCOMPARE(fetches(QStringLiteral("a.png")), 2);
    const Loaded aged = load(provider, QStringLiteral("/media/c.png"));
    QVERIFY2(aged.error.isEmpty(), qPrintable(aged.error));
    QCOMPARE(aged.image.size(), QSize(4, 3));
    QCOMPARE(fetches(QStringLiteral("c.png")), 2);
}

void ComponentsImagesTest::decodeWithinThePixelCap_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QSize>("requested");
    QTest::addColumn<QSize>("expected"); // invalid: refused
    QImage small(40, 30, QImage::Format_RGB32);
    small.fill(Qt::red);
    const QByteArray smallPng = encoded(small, "PNG");
    // 45 megapixels, cheap to hold and to write in grey.
    QImage huge(9000, 5000, QImage::Format_Grayscale8);
    huge.fill(128);
    const QByteArray hugeJpeg = encoded(huge, "JPEG");
    QTest::newRow("own size") << smallPng << QSize() << QSize(40, 30);
    QTest::newRow("covers the shown size") << smallPng << QSize(10, 10) << QSize(13, 10);
    QTest::newRow("never scaled up") << smallPng << QSize(400, 300) << QSize(40, 30);
    QTest::newRow("over the cap, at its own size") << hugeJpeg << QSize() << QSize();
    QTest::newRow("over the cap, scaled while decoded") << hugeJpeg << QSize(360, 200) << QSize(360, 200);
    QTest::newRow("header claims 50000x50000") << pngClaiming({50000, 50000}) << QSize() << QSize();
    QTest::newRow("header claims 50000x50000, shown small") << pngClaiming({50000, 50000}) << QSize(64, 64) << QSize();
    QTest::newRow("header claims 1x200000000") << pngClaiming({1, 200000000}) << QSize() << QSize();
    QTest::newRow("GIF frame smaller than its screen") << gifClaiming({20, 10}, {40, 30}) << QSize() << QSize(40, 30);
    QTest::newRow("GIF frame past a screen of 0") << gifClaiming({20, 10}, {0, 0}) << QSize() << QSize(20, 10);
    // Qt decodes on the screen, a column of one pixel: never scaled up to cover the view.
    QTest::newRow("GIF frame of 632x63200 on a 1x63200 screen")
        << gifClaiming({632, 63200}, {1, 63200}) << QSize(128, 128) << QSize();
    QTest::newRow("empty") << QByteArray() << QSize() << QSize();
    QTest::newRow("text") << QByteArray("<html>not a picture</html>") << QSize() << QSize();
    QTest::newRow("cut short") << smallPng.left(smallPng.size() / 2) << QSize() << QSize();
}

void ComponentsImagesTest::decodeWithinThePixelCap()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QSize, requested);
    QFETCH(QSize, expected);
    const QImage image = AuthImageProvider::decodePicture(bytes, requested);
    if (!expected.isValid())
        QVERIFY(image.isNull());
    else
        QCOMPARE(image.size(), expected);
}

// Qt's allocation limit is one value for every reader: a small picture decoded first must not
// lower it for a larger one read next (an illustration of 600 x 600 after an avatar).
void ComponentsImagesTest::aSmallPictureLeavesTheNextItsRoom()
{
    QImage small(40, 30, QImage::Format_RGB32);
    small.fill(Qt::red);
    QCOMPARE(AuthImageProvider::decodePicture(encoded(small, "PNG"), {}).size(), QSize(40, 30));
    QImage larger(700, 700, QImage::Format_ARGB32);
    larger.fill(Qt::blue);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("larger.png"));
    QVERIFY(larger.save(file));
    RoundedPicture::LocalProvider local;
    QSize size;
    const QString address = QString::fromUtf8(QUrl::toPercentEncoding(QUrl::fromLocalFile(file).toString()));
    QCOMPARE(local.requestImage(address, &size, {}, QQuickImageProviderOptions()).size(), QSize(700, 700));
    QCOMPARE(AuthImageProvider::decodePicture(encoded(larger, "PNG"), {}).size(), QSize(700, 700));
}

// The answer is in, yet the picture is shown only once the decoding pool has run: the window's
// thread never decodes, from the network or from the disk cache.
void ComponentsImagesTest::decodingLeavesTheWindowThread()
{
    QTemporaryDir cache;
    TestBackend backend;
    QVERIFY(backend.start());
    addImageRoutes(backend, Qt::red);
    const auto token = [] { return QStringLiteral("t"); };
    AuthImageProvider uncached(backend.baseUrl(), token, QString());
    AuthImageProvider cached(backend.baseUrl(), token, cache.path(), [] { return QStringLiteral("u"); });
    QVERIFY(load(cached, QStringLiteral("/media/held.png")).error.isEmpty());
    QThreadPool &pool = PictureFormat::decoders();
    for (AuthImageProvider *provider : {&uncached, &cached}) {
        const bool fromCache = provider == &cached;
        QSemaphore held;
        for (int i = 0; i < pool.maxThreadCount(); ++i)
            pool.start([&held] { held.acquire(); });
        const auto release = qScopeGuard([&] {
            held.release(pool.maxThreadCount());
            pool.waitForDone(10000);
        });
        QSignalSpy answers(provider->network(), &QNetworkAccessManager::finished);
        std::unique_ptr<QQuickImageResponse> response(
            provider->requestImageResponse(QStringLiteral("/media/held.png"), QSize()));
        QSignalSpy finished(response.get(), &QQuickImageResponse::finished);
        if (!fromCache)
            QVERIFY(answers.wait(10000));
        QCoreApplication::processEvents();
        QCOMPARE(finished.size(), 0);
        held.release(pool.maxThreadCount());
        QVERIFY(finished.wait(10000));
        QVERIFY2(response->errorString().isEmpty(), qPrintable(response->errorString()));
        std::unique_ptr<QQuickTextureFactory> factory(response->textureFactory());
        QCOMPARE(factory->image().size(), QSize(4, 3));
        QCOMPARE(answers.size(), fromCache ? 0 : 1);
    }
    QCOMPARE(backend.requestsTo(QStringLiteral("/media/held.png")).size(), 2);
}

void ComponentsImagesTest::thinPicturesStaySmall_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QSize>("own");
    QTest::addColumn<QSize>("requested");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<QSize>("screen"); // a GIF's logical screen; not valid: the frame's
    for (const QString format : {QStringLiteral("png"), QStringLiteral("gif")}) {
        for (const QSize view : {QSize(128, 128), QSize(2560, 2560)}) {
            const QString at = QStringLiteral(" %1, %2 px").arg(format).arg(view.width());
            // A line of pixels to cover a square view: its length times the view's side before.
            QTest::newRow(qPrintable(QStringLiteral("37155x1") + at))
                << format << QSize(37155, 1) << view << true << QSize();
            QTest::newRow(qPrintable(QStringLiteral("1x60000") + at))
                << format << QSize(1, 60000) << view << true << QSize();
            // Thin yet plausible: shown, never made larger than it is.
            QTest::newRow(qPrintable(QStringLiteral("100x1") + at))
                << format << QSize(100, 1) << view << false << QSize();
            QTest::newRow(qPrintable(QStringLiteral("20x1000") + at))
                << format << QSize(20, 1000) << view << false << QSize();
        }
    }
    // A GIF is decoded on its screen, which its reader does not report: a tiny frame on a screen
    // just within the cap is shown at most at the view's size, one of absurd proportions refused.
    for (const QSize view : {QSize(48, 48), QSize(128, 128)}) {
        const QString at = QStringLiteral(" on a GIF screen, %1 px").arg(view.width());
        QTest::newRow(qPrintable(QStringLiteral("1x1 on 6324x6324") + at))
            << QStringLiteral("gif") << QSize(1, 1) << view << false << QSize(6324, 6324);
        QTest::newRow(qPrintable(QStringLiteral("10x10 on 65535x610") + at))
            << QStringLiteral("gif") << QSize(10, 10) << view << true << QSize(65535, 610);
        // An animation whose first frame is smaller than its screen.
        QTest::newRow(qPrintable(QStringLiteral("20x20 on 40x40") + at))
            << QStringLiteral("gif") << QSize(20, 20) << view << false << QSize(40, 40);
    }
}

// A thin picture from another user, fetched or read from the user's own files, is refused or
// decoded at most at its own size, on every path a picture takes; a rounded one is drawn at the
// view's size.
void ComponentsImagesTest::thinPicturesStaySmall()
{
    QFETCH(QString, format);
    QFETCH(QSize, own);
    QFETCH(QSize, requested);
    QFETCH(bool, refused);
    QFETCH(QSize, screen);
    const QByteArray bytes = thinPicture(format, own, screen);
    // On a larger screen: never more than the view (a few kilobytes), whatever the screen is.
    const QSize largest = screen.isValid() ? requested : own;
    const auto notLarger = [&largest](const QImage &image) {
        return !image.isNull() && image.width() <= largest.width() && image.height() <= largest.height();
    };

    const QImage decoded = AuthImageProvider::decodePicture(bytes, requested);
    QCOMPARE(decoded.isNull(), refused);
    if (!refused)
        QVERIFY2(notLarger(decoded),
                 qPrintable(QStringLiteral("decoded at %1x%2").arg(decoded.width()).arg(decoded.height())));

    TestBackend backend;
    QVERIFY(backend.start());
    backend.addRoute(
        "GET", QStringLiteral("/thin/{name}"),
        [bytes, type = "image/" + format.toLatin1()](const Request &) { return Response::raw(bytes, type); });
    AuthImageProvider provider(
        backend.baseUrl(), [] { return QStringLiteral("t"); }, QString());
    const Loaded plain = load(provider, QStringLiteral("/thin/a"), requested);
    const Loaded round = load(provider, QStringLiteral("rounded/500/%2Fthin%2Fb"), requested);
    QTemporaryDir cache;
    AuthImageProvider cached(
        backend.baseUrl(), [] { return QStringLiteral("t"); }, cache.path(), [] { return QStringLiteral("u"); });
    const Loaded fetched = load(cached, QStringLiteral("/thin/c"), requested);
    const Loaded fromDisk = load(cached, QStringLiteral("rounded/500/%2Fthin%2Fc"), requested);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("thin.") + format);
    {
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size());
    }
    const QString address = QString::fromUtf8(QUrl::toPercentEncoding(QUrl::fromLocalFile(file).toString()));
    RoundedPicture::LocalProvider local;
    QSize size;
    const QImage localRound
        = local.requestImage(QStringLiteral("rounded/500/") + address, &size, requested, QQuickImageProviderOptions());
    QQuickImageProviderOptions cropped;
    cropped.setPreserveAspectRatioCrop(true);
    const QImage localCropped = local.requestImage(address, &size, requested, cropped);

    if (refused) {
        QVERIFY(!plain.error.isEmpty());
        QVERIFY(!round.error.isEmpty());
        QVERIFY(!fetched.error.isEmpty());
        QVERIFY(!fromDisk.error.isEmpty());
        QVERIFY(localRound.isNull());
        QVERIFY(localCropped.isNull());
        return;
    }
    QVERIFY2(plain.error.isEmpty(), qPrintable(plain.error));
    QVERIFY(notLarger(plain.image));
    QVERIFY2(round.error.isEmpty(), qPrintable(round.error));
    QCOMPARE(round.image.size(), requested);
    QVERIFY2(fetched.error.isEmpty(), qPrintable(fetched.error));
    QVERIFY(notLarger(fetched.image));
    QVERIFY2(fromDisk.error.isEmpty(), qPrintable(fromDisk.error));
    QCOMPARE(fromDisk.image.size(), requested);
    QCOMPARE(backend.requestsTo(QStringLiteral("/thin/c")).size(), 1);
    QCOMPARE(localRound.size(), requested);
    // As Qt Quick reads a file itself, filled to the view, yet within the cap.
    QVERIFY(!localCropped.isNull());
    QVERIFY(qint64(localCropped.width()) * localCropped.height() <= PictureSize::maxPixels);
    if (screen.isValid())
        QVERIFY(notLarger(localCropped));
}

void ComponentsImagesTest::roundedShapes_data()
{
    QTest::addColumn<QString>("shape");
    QTest::addColumn<bool>("topLeftCut");
    QTest::addColumn<bool>("bottomLeftCut");
    QTest::newRow("circle") << QStringLiteral("rounded/500/") << true << true;
    QTest::newRow("top corners only") << QStringLiteral("rounded/200t/") << true << false;
    QTest::newRow("square") << QStringLiteral("rounded/0/") << false << false;
}

// A shape in front of an id cuts the picture to it, filling the requested size, for the back
// end's pictures (fetched without the shape in the address) and the client's own files alike.
void ComponentsImagesTest::roundedShapes()
{
    QFETCH(QString, shape);
    QFETCH(bool, topLeftCut);
    QFETCH(bool, bottomLeftCut);
    TestBackend backend;
    QVERIFY(backend.start());
    addImageRoutes(backend, Qt::red);
    AuthImageProvider provider(
        backend.baseUrl(), [] { return QStringLiteral("t"); }, QString());
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("own.png"));
    QImage own(30, 10, QImage::Format_ARGB32);
    own.fill(Qt::red);
    QVERIFY(own.save(file));
    RoundedPicture::LocalProvider local;

    const Loaded remote = load(provider, shape + QStringLiteral("%2Fmedia%2Fround.png"), QSize(40, 40));
    QVERIFY2(remote.error.isEmpty(), qPrintable(remote.error));
    QCOMPARE(backend.requestsTo(QStringLiteral("/media/round.png")).size(), 1);
    QSize size;
    const QImage fromFile = local.requestImage(
        shape + QString::fromUtf8(QUrl::toPercentEncoding(QUrl::fromLocalFile(file).toString())), &size, QSize(40, 40));
    QCOMPARE(size, QSize(40, 40));
    for (const QImage &image : {remote.image, fromFile}) {
        QCOMPARE(image.size(), QSize(40, 40));
        QCOMPARE(QColor(image.pixelColor(20, 20)), QColor(Qt::red));
        QCOMPARE(qAlpha(image.pixel(0, 0)) == 0, topLeftCut);
        QCOMPARE(qAlpha(image.pixel(0, 39)) == 0, bottomLeftCut);
        QCOMPARE(qAlpha(image.pixel(39, 39)) == 0, bottomLeftCut);
    }

    // Only the client's own files: nothing from the network through the local provider.
    const QImage web = local.requestImage(shape + QStringLiteral("http%3A%2F%2F127.0.0.1%2Fx.png"), &size, QSize(8, 8));
    QVERIFY(web.isNull());
    // Not a shape: the id stays as it is.
    QString id = QStringLiteral("rounded/501/x");
    QVERIFY(!RoundedPicture::takeShape(id));
    QCOMPARE(id, QStringLiteral("rounded/501/x"));
}

void ComponentsImagesTest::ownPicturesAsQtQuickReadsThem_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("sourceSize"); // a QML expression, or none
    QTest::addColumn<QString>("fillMode");
    QTest::newRow("png, own size") << "wide.png" << QString() << "Stretch";
    QTest::newRow("png, narrower") << "wide.png"
                                   << "Qt.size(15, 0)"
                                   << "Stretch";
    QTest::newRow("png, larger than it is") << "wide.png"
                                            << "Qt.size(90, 60)"
                                            << "Stretch";
    QTest::newRow("png, a square, cropped") << "wide.png"
                                            << "Qt.size(12, 12)"
                                            << "PreserveAspectCrop";
    QTest::newRow("png, a square, fitted") << "wide.png"
                                           << "Qt.size(12, 12)"
                                           << "PreserveAspectFit";
    QTest::newRow("jpeg, lower") << "photo.jpg"
                                 << "Qt.size(0, 10)"
                                 << "Stretch";
    QTest::newRow("jpeg named .JPG, a space, # and %") << "my photo #1 100%.JPG"
                                                       << "Qt.size(20, 20)"
                                                       << "Pad";
    QTest::newRow("png named .jpg") << "not really.jpg" << QString() << "Stretch";
}

// A picture of the client's own files looks the same, at the same size and status, through the
// local provider as when Qt Quick reads the file itself.
void ComponentsImagesTest::ownPicturesAsQtQuickReadsThem()
{
    QFETCH(QString, file);
    QFETCH(QString, sourceSize);
    QFETCH(QString, fillMode);
    QTemporaryDir dir;
    QImage wide(30, 20, QImage::Format_ARGB32);
    QImage photo(40, 30, QImage::Format_RGB32);
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 40; ++x) {
            photo.setPixel(x, y, qRgb(x * 6, y * 8, 255 - x * 3));
            if (x < 30 && y < 20)
                wide.setPixel(x, y, qRgba(255 - x * 8, y * 12, x * 4, 40 + y * 10));
        }
    }
    QVERIFY(wide.save(dir.filePath(QStringLiteral("wide.png")), "PNG"));
    QVERIFY(wide.save(dir.filePath(QStringLiteral("not really.jpg")), "PNG"));
    QVERIFY(photo.save(dir.filePath(QStringLiteral("photo.jpg")), "JPEG"));
    QVERIFY(photo.save(dir.filePath(QStringLiteral("my photo #1 100%.JPG")), "JPEG"));
    const QUrl url = QUrl::fromLocalFile(dir.filePath(file));
    QCOMPARE_NE(RoundedPicture::LocalProvider::routed(url), url);

    struct Shown {
        QImage frame;
        QSize implicit;
        QSize sourceSize;
        int status = -1;
    };
    const auto show = [&](bool routed) -> Shown {
        QQmlEngine engine;
        if (routed)
            RoundedPicture::LocalProvider::install(&engine);
        QQmlComponent component(&engine);
        component.setData(
            QStringLiteral("import QtQuick\nRectangle { width: 64; height: 48; color: \"white\"\n"
                           "  property url picture\n"
                           "  Image { objectName: \"picture\"; source: picture; %1 fillMode: Image.%2\n"
                           "    width: 24; height: 24 } }")
                .arg(sourceSize.isEmpty() ? QString() : QStringLiteral("sourceSize: %1;").arg(sourceSize), fillMode)
                .toUtf8(),
            QUrl(QStringLiteral("qrc:/own_picture_test.qml")));
        std::unique_ptr<QQuickItem> root(
            qobject_cast<QQuickItem *>(component.createWithInitialProperties({{QStringLiteral("picture"), url}})));
        if (!root) {
            qWarning() << component.errors();
            return {};
        }
        QQuickWindow window;
        window.resize(64, 48);
        root->setParentItem(window.contentItem());
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            return {};
        QQuickItem *picture = root->findChild<QQuickItem *>(QStringLiteral("picture"));
        const int loading = 2;
        if (!QTest::qWaitFor([picture] { return picture->property("status").toInt() != loading; }, 5000))
            return {};
        Shown shown{window.grabWindow(), QSize(int(picture->implicitWidth()), int(picture->implicitHeight())),
                    picture->property("sourceSize").toSize(), picture->property("status").toInt()};
        root.reset();
        return shown;
    };
    const Shown byQt = show(false);
    const Shown routed = show(true);
    QCOMPARE(byQt.status, 1); // Ready
    QCOMPARE(routed.status, byQt.status);
    QCOMPARE(routed.implicit, byQt.implicit);
    QCOMPARE(routed.sourceSize, byQt.sourceSize);
    QVERIFY(!byQt.frame.isNull());
    QCOMPARE(routed.frame, byQt.frame);
}

void ComponentsImagesTest::onlyOwnStillPicturesAreRouted_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("routed");
    QTest::newRow("qrc png") << "qrc:/content/images/coin.png" << true;
    QTest::newRow("file JPEG") << "file:///home/a/Photo.JPEG" << true;
    QTest::newRow("file webp") << "file:///tmp/a.webp" << true;
    QTest::newRow("animated gif") << "qrc:/content/images/logout.gif" << false;
    QTest::newRow("svg") << "qrc:/icons/tasklora_icon.svg" << false;
    QTest::newRow("no name ending") << "qrc:/content/images/coin" << false;
    QTest::newRow("a folder named like a picture") << "file:///tmp/a.png/b" << false;
    QTest::newRow("the network") << "https://example.com/a.png" << false;
    QTest::newRow("a provider") << "image://tasklora-auth/%2Fmedia%2Fa.png" << false;
    QTest::newRow("a view") << "qrc:/qml/Main.qml" << false;
}

void ComponentsImagesTest::onlyOwnStillPicturesAreRouted()
{
    QFETCH(QString, address);
    QFETCH(bool, routed);
    const QUrl url(address);
    const QUrl result = RoundedPicture::LocalProvider::routed(url);
    QCOMPARE(result != url, routed);
    if (routed)
        QVERIFY(result.toString().startsWith(QStringLiteral("image://tasklora-rounded/")));
}

QTEST_MAIN(ComponentsImagesTest)
#include "components_images_test.moc"
