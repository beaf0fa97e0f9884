// SPDX-License-Identifier: MIT
#pragma once

#include "receipt_printing.h"

#include <QByteArray>
#include <QString>

#include <functional>

class QObject;
class QPrinter;

// Prints a receipt's PDF document as it is, through the receipt printer library, loaded on the
// first print from the folder of the library that holds this code.
class ReceiptPrinter {
public:
    // A receipt is a page or two: printing stops here, whatever the document holds.
    static constexpr int maxPages = 20;

    // Lets the user choose the printer and calls `done(true)` once chosen, `done(false)` when
    // cancelled. By default the platform's print dialog; tests choose a PDF file instead.
    using Chooser = ReceiptPrinting::Chooser;
    static void setChooser(Chooser chooser);

    // Renders every page up to maxPages; false (with the reason) for a document that is no PDF
    // or cannot be read, a printer that cannot be drawn on, or no printer library.
    static bool print(const QByteArray &pdf, QPrinter &printer, QString *error = nullptr);

    // Asks for the printer, then prints the document under the given name. `finished` is
    // called with false when printing failed or the printer library cannot be loaded (not when
    // the user cancelled), unless `context` is gone by then.
    static void printWithDialog(const QByteArray &pdf, const QString &documentName, QObject *context,
                                std::function<void(bool ok)> finished);

    // The printer library's file name, and the folder it is loaded from. Tests name the
    // folder (their programs are not beside the library); {} restores the default.
    static QString libraryFileName();
    static void setFolder(const QString &folder);
    static QString folder();
};
