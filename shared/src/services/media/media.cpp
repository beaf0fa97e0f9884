// SPDX-License-Identifier: MIT
#include "media.h"

#include <QFile>
#include <QFileInfo>

#include <stdexcept>

namespace {

// Represents an uploadable file, held as a path or as bytes in memory, and turns it into one part
// of a multipart upload. A path is opened only when length() or readAsBytes() runs, whereas
// getMediaByUrl() reads it up front through the same helper. Failures are thrown as exceptions.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("Cannot read the file: " + file.errorString().toStdString());
    return file.readAll();
}

} // namespace

MediaFile MediaFile::fromPath(const QString &path)
{
    MediaFile f;
    f.m_path = path;
    f.m_name = QFileInfo(path).fileName();
    return f;
}

MediaFile MediaFile::fromBytes(QByteArray bytes)
{
    MediaFile f;
    // Copies of this MediaFile share the one read-only buffer.
    f.m_bytes = std::make_shared<const QByteArray>(std::move(bytes));
    return f;
}

QCoro::Task<qint64> MediaFile::length() const
{
    // The pointer decides, not the size, so an empty buffer gives 0 and never falls through to the
    // path.
    if (m_bytes)
        co_return m_bytes->size();
    const QFileInfo info(m_path);
    if (!info.isFile())
        throw std::runtime_error("Cannot read the file: no such file");
    co_return info.size();
}

QCoro::Task<QByteArray> MediaFile::readAsBytes() const
{
    if (m_bytes)
        co_return QByteArray(*m_bytes);
    co_return readFile(m_path);
}

QString Media::contentType(MediaType type)
{
    switch (type) {
    case MediaType::image:
        return QStringLiteral("image/png");
    case MediaType::audio:
    case MediaType::video:
        return QStringLiteral("video/mp4");
    case MediaType::file:
        break;
    }
    throw std::logic_error("No content type for this media type: not implemented");
}

QCoro::Task<MultipartFile> Media::toMultipartFile() const
{
    // Taken first, so that a kind without a content type throws before the file is touched.
    const QString type = contentType(m_type);
    const qint64 size = co_await m_file.length();
    QByteArray bytes = co_await m_file.readAsBytes();
    // Length and bytes come from two separate steps; 100 bytes announced but 120 read throws.
    if (bytes.size() != size)
        throw std::runtime_error("The file changed while it was read");
    co_return MultipartFile{QStringLiteral("filename"), type, std::move(bytes)};
}

QCoro::Task<Media> Media::getMediaByUrl(QString path, MediaType type)
{
    co_return Media(MediaFile::fromBytes(readFile(path)), type);
}
