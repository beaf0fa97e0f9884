// SPDX-License-Identifier: MIT
#pragma once

#include "apps/client/payment/presentation/receipt_printing.h"

#include <QObject>

// Prints a receipt's PDF document as it is: every page drawn onto the printer's pages, scaled
// to fit whatever paper the print dialog chose.
class ReceiptPrinterPlugin : public QObject, public ReceiptPrinting {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID ReceiptPrinting_iid)
    Q_INTERFACES(ReceiptPrinting)

public:
    bool print(const QByteArray &pdf, QPrinter &printer, int maxPages, QString *error) override;
    void printWithDialog(const QByteArray &pdf, const QString &documentName, int maxPages, QObject *context,
                         const Chooser &chooser, std::function<void(bool ok)> finished) override;
};
