// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>

#include <stdexcept>

// Receipt documents saved in the user's documents folder as "receipt_<transaction id>.pdf";
// the one rule for the payment page's and the profile's receipts.
class ReceiptFiles {
public:
    // The file could not be written whole (full disk, read-only folder); any earlier receipt of
    // that name is left as it was.
    class WriteError : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    // A receipt is a PDF document: its body starts with "%PDF-". Anything else (an error page,
    // an empty answer) is a failure, never a saved file.
    static bool isPdf(const QByteArray &bytes);
    // The file name of a transaction's receipt. Characters that could leave the folder or
    // that no file system takes become "_", so the name always stays one plain file name.
    static QString fileName(const QString &transactionId);
    static QString documentsFolder();
    // A saved receipt's path as a sentence shows it: in a right-to-left language it is set apart
    // as one left-to-right run, so that its leading "/" stays in front; elsewhere as it is.
    static QString shownPath(const QString &path);
    // Writes the bytes, replacing a file of that name; the file's full path. Throws
    // std::runtime_error for a body that is no PDF, and WriteError when the folder cannot be
    // made or the file cannot be written.
    static QString save(const QString &folder, const QString &transactionId, const QByteArray &bytes);
    // Replaces `path` with `bytes` whole or not at all; throws WriteError (logged) on failure.
    static void writeWhole(const QString &path, const QByteArray &bytes);
};
