// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

class QObject;
class QPrinter;

// Prints a receipt's PDF document as it is: every page drawn onto the printer's pages,
// scaled to fit whatever paper the print dialog chose.
class ReceiptPrinter {
public:
    // A receipt is a page or two: printing stops here, whatever the document holds.
    static constexpr int maxPages = 20;

    // Lets the user choose the printer and calls `done(true)` once chosen, `done(false)` when
    // cancelled. By default the platform's print dialog; tests choose a PDF file instead.
    using Chooser = std::function<void(QPrinter &printer, std::function<void(bool chosen)> done)>;
    static void setChooser(Chooser chooser);

    // Renders every page up to maxPages; false (with the reason) for a document that is no PDF
    // or cannot be read, or a printer that cannot be drawn on.
    static bool print(const QByteArray &pdf, QPrinter &printer, QString *error = nullptr);

    // Asks for the printer, then prints the document under the given name. `finished` is
    // called with false when printing failed (not when the user cancelled), unless `context`
    // is gone by then.
    static void printWithDialog(const QByteArray &pdf, const QString &documentName, QObject *context,
                                std::function<void(bool ok)> finished);
};
