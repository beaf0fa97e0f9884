// SPDX-License-Identifier: MIT
#pragma once

#include "http/request_options.h"

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QString>

#include <stdexcept>

// A picture on its way to the back end (profile photo, work gallery, mission photos): decoded,
// so that what is not a picture is refused whatever its name; at most 10 MiB read and sent;
// and written anew (turned upright first), so that no EXIF position, camera data or text
// chunk goes with it. Its name is neutral: the local file name stays on this machine.
class UploadImage {
public:
    static constexpr qint64 maxBytes = 10 * 1024 * 1024;

    enum class Refusal { unreadable, notAnImage, tooLarge };
    class Error : public std::runtime_error {
    public:
        explicit Error(Refusal why);
        Refusal why() const { return m_why; }

    private:
        Refusal m_why;
    };

    // From bytes already in memory, decoded in a decoder process (blocks until it answers). Throws
    // Error. Blocks its caller until the decoder answers.
    static MultipartFile prepare(const QByteArray &bytes);
    // Reads and prepares a local file on this thread. Throws Error.
    static MultipartFile prepareFile(const QString &path);
    // prepareFile on the decoding threads: the window stays responsive while a large photo is read
    // and encoded. Throws Error.
    static QCoro::Task<MultipartFile> load(QString path);
};
