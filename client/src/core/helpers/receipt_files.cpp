// SPDX-License-Identifier: MIT
#include "receipt_files.h"

#include "helpers/whole_file_writer.h"
#include "services/logger/logger.h"

#include <QDir>
#include <QLocale>
#include <QStandardPaths>

#include <stdexcept>

// Stores a downloaded receipt as a PDF file and returns the path in the system's own notation.
// Saving checks the bytes, makes the folder, derives a file name from the transaction id and
// writes the file. Bytes that are no PDF throw a runtime_error, while folder and write failures
// throw WriteError, so callers can tell them apart.
bool ReceiptFiles::isPdf(const QByteArray &bytes)
{
    return bytes.startsWith("%PDF-");
}

QString ReceiptFiles::fileName(const QString &transactionId)
{
    QString safe;
    safe.reserve(transactionId.size());
    for (const QChar c : transactionId) {
        // Only ASCII letters, digits and "-", "_", "." stay, so no path separator gets into the
        // name: "a/b 7" gives "receipt_a_b_7.pdf".
        const bool plain = (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            || (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            || c == QLatin1Char('-') || c == QLatin1Char('_') || c == QLatin1Char('.');
        safe += plain ? c : QLatin1Char('_');
    }
    return QStringLiteral("receipt_") + safe + QStringLiteral(".pdf");
}

QString ReceiptFiles::shownPath(const QString &path)
{
    // In a right-to-left language the path would be reordered around its separators. The result is
    // for display only, as the two marks are not part of the path.
    if (QLocale().textDirection() != Qt::RightToLeft || path.isEmpty())
        return path;
    // LEFT-TO-RIGHT ISOLATE ... POP DIRECTIONAL ISOLATE
    return QChar(0x2066) + path + QChar(0x2069);
}

QString ReceiptFiles::documentsFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

QString ReceiptFiles::save(const QString &folder, const QString &transactionId, const QByteArray &bytes)
{
    // Checked before the folder is made, so a wrong download leaves nothing on disk.
    if (!isPdf(bytes))
        throw std::runtime_error("the receipt is not a PDF document");
    // A folder that cannot be made (read-only, a file in its way) is a failed write, not a
    // failed download.
    if (folder.isEmpty() || !QDir().mkpath(folder)) {
        tasklora::Logger::error(QStringLiteral("The receipt could not be saved (folder)"));
        throw WriteError("no documents folder");
    }
    const QString path = QDir(folder).filePath(fileName(transactionId));
    writeWhole(path, bytes);
    return QDir::toNativeSeparators(path);
}

void ReceiptFiles::writeWhole(const QString &path, const QByteArray &bytes)
{
    const WholeFileWriter::Result written = WholeFileWriter::write(path, bytes);
    if (written)
        return;
    // The step only: the path holds the user's name and the transaction id.
    tasklora::Logger::error(QStringLiteral("The receipt could not be saved (")
                            + WholeFileWriter::stepName(written.failedAt) + QStringLiteral(")"));
    throw WriteError("cannot write the receipt");
}
