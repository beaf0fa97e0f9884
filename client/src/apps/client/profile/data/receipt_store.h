// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Where receipts are saved: "receipt_" + the transaction id + ".pdf" in the user's documents
// folder, by the payment receipts' rule (ReceiptFiles). The id comes from the server, so it is
// reduced to a safe file name first: no path separator or other special character survives,
// and the file always lands in the folder. A body that is no PDF is not saved.
class ReceiptStore {
public:
    // Letters, digits, "-", "_" and "." are kept; anything else becomes "_".
    static QString fileNameFor(const QString &transactionId);

    // The documents folder of the platform, unless tests set another (empty: the platform's).
    static void setDocumentsFolder(const QString &folder);
    static QString documentsFolder();

    // Writes the bytes, replacing a file of that name; the full path, or none for no PDF.
    // Throws ReceiptFiles::WriteError when the folder cannot be made or the file cannot be
    // written whole.
    static std::optional<QString> save(const QString &transactionId, const QByteArray &bytes);
};
