// SPDX-License-Identifier: MIT
#include "receipt_store.h"

#include "core/helpers/receipt_files.h"
#include "services/logger/logger.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

// Saves a receipt's bytes as a file in the documents folder, where save takes the folder from
// documentsFolder, and that prefers the process-wide override held here and written by
// setDocumentsFolder over the platform's location.
QString &documentsOverride()
{
    static QString folder;
    return folder;
}

} // namespace

QString ReceiptStore::fileNameFor(const QString &transactionId)
{
    return ReceiptFiles::fileName(transactionId);
}

void ReceiptStore::setDocumentsFolder(const QString &folder)
{
    documentsOverride() = folder;
}

QString ReceiptStore::documentsFolder()
{
    if (!documentsOverride().isEmpty())
        return documentsOverride();
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

std::optional<QString> ReceiptStore::save(const QString &transactionId, const QByteArray &bytes)
{
    // Tested before the folder is touched, so a body that is no PDF creates no directory and is
    // answered with none instead of an exception.
    if (!ReceiptFiles::isPdf(bytes))
        return std::nullopt;
    const QString folder = documentsFolder();
    // mkpath also succeeds when the folder already exists, so an existing folder passes straight
    // on to the write.
    if (folder.isEmpty() || !QDir().mkpath(folder)) {
        tasklora::Logger::error(QStringLiteral("The receipt could not be saved (folder)"));
        throw ReceiptFiles::WriteError("no documents folder");
    }
    const QDir dir(folder);
    const QString path = QDir::cleanPath(dir.absoluteFilePath(fileNameFor(transactionId)));
    // The name has no separator, so this only guards against a future change of the rule.
    if (QFileInfo(path).absolutePath() != QDir::cleanPath(dir.absolutePath()))
        return std::nullopt;
    ReceiptFiles::writeWhole(path, bytes);
    return QDir::toNativeSeparators(path);
}
