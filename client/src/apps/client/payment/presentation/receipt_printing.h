// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>
#include <QtPlugin>

#include <functional>

class QObject;
class QPrinter;

// What the receipt printer library offers. It lives in a library of its own, loaded on the
// first print (ReceiptPrinter), so that a run that never prints maps no PDF or print support.
class ReceiptPrinting {
public:
    // Lets the user choose the printer and calls `done(true)` once chosen, `done(false)` when
    // cancelled; an empty chooser shows the platform's print dialog.
    using Chooser = std::function<void(QPrinter &printer, std::function<void(bool chosen)> done)>;

    virtual ~ReceiptPrinting() = default;

    // Renders every page up to `maxPages`; false (with the reason) for a document that cannot be
    // read or a printer that cannot be drawn on.
    virtual bool print(const QByteArray &pdf, QPrinter &printer, int maxPages, QString *error) = 0;

    // Asks for the printer with `chooser`, then prints the document under the given name.
    // `finished` is called with false when printing failed (not when the user cancelled),
    // unless `context` is gone by then.
    virtual void printWithDialog(const QByteArray &pdf, const QString &documentName, int maxPages, QObject *context,
                                 const Chooser &chooser, std::function<void(bool ok)> finished)
        = 0;
};

#define ReceiptPrinting_iid "com.tasklora.client.ReceiptPrinting/1.0"
Q_DECLARE_INTERFACE(ReceiptPrinting, ReceiptPrinting_iid)
