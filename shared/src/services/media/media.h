// SPDX-License-Identifier: MIT
#pragma once

#include "http/request_options.h"

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QString>

#include <memory>

// The kinds of uploadable media.
enum class MediaType {
    image, // "image/png"
    audio, // "video/mp4"
    video, // "video/mp4"
    file, // no content type: uploading it fails as not implemented
};

// A picked or read file: its name and path when it has them, its length and its bytes.
class MediaFile {
public:
    // A file on disk, read when asked.
    static MediaFile fromPath(const QString &path);
    // Bytes in memory: no name, no path.
    static MediaFile fromBytes(QByteArray bytes);

    const QString &name() const { return m_name; }
    const QString &path() const { return m_path; }
    // Throw std::runtime_error when the file cannot be read.
    QCoro::Task<qint64> length() const;
    QCoro::Task<QByteArray> readAsBytes() const;

private:
    QString m_name;
    QString m_path;
    std::shared_ptr<const QByteArray> m_bytes; // set for in-memory files
};

// An uploadable file with its kind.
class Media {
public:
    Media(MediaFile file, MediaType type) : m_file(std::move(file)), m_type(type) {}

    const MediaFile &file() const { return m_file; }
    MediaType type() const { return m_type; }

    // One part of a multipart upload: file name "filename" and the type's content type.
    // Throws std::logic_error for a type without one.
    QCoro::Task<MultipartFile> toMultipartFile() const;

    // Reads the whole local file into memory; throws std::runtime_error when it cannot be read.
    static QCoro::Task<Media> getMediaByUrl(QString path, MediaType type);

    static QString contentType(MediaType type);

private:
    MediaFile m_file;
    MediaType m_type;
};
