// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>

// Receipt documents saved in the user's documents folder as "receipt_<transaction id>.pdf".
class ReceiptFiles {
public:
    // The file name of a transaction's receipt. Characters that could leave the folder or
    // that no file system takes become "_", so the name always stays one plain file name.
    static QString fileName(const QString &transactionId);
    static QString documentsFolder();
    // Writes the bytes, replacing a file of that name; the file's full path. Throws
    // std::runtime_error when the folder or file cannot be written.
    static QString save(const QString &folder, const QString &transactionId, const QByteArray &bytes);
};
