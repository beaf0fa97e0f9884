// SPDX-License-Identifier: MIT
#include "receipt_files.h"

#include <QDir>
#include <QSaveFile>
#include <QStandardPaths>

#include <stdexcept>

bool ReceiptFiles::isPdf(const QByteArray &bytes)
{
    return bytes.startsWith("%PDF-");
}

QString ReceiptFiles::fileName(const QString &transactionId)
{
    QString safe;
    safe.reserve(transactionId.size());
    for (const QChar c : transactionId) {
        const bool plain = (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            || (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            || c == QLatin1Char('-') || c == QLatin1Char('_') || c == QLatin1Char('.');
        safe += plain ? c : QLatin1Char('_');
    }
    return QStringLiteral("receipt_") + safe + QStringLiteral(".pdf");
}

QString ReceiptFiles::documentsFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

QString ReceiptFiles::save(const QString &folder, const QString &transactionId, const QByteArray &bytes)
{
    if (!isPdf(bytes))
        throw std::runtime_error("the receipt is not a PDF document");
    if (folder.isEmpty() || !QDir().mkpath(folder))
        throw std::runtime_error("no documents folder");
    const QString path = QDir(folder).filePath(fileName(transactionId));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw std::runtime_error("cannot write the receipt");
    return QDir::toNativeSeparators(path);
}
