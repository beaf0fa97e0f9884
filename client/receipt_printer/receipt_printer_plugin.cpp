// SPDX-License-Identifier: MIT
#include "receipt_printer_plugin.h"

#include <QApplication>
#include <QPainter>
#include <QPdfDocument>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QTemporaryFile>

#include <algorithm>
#include <memory>

namespace {

// Enough for print quality without a page image of hundreds of megabytes.
constexpr int receiptMaxRenderDpi = 300;

} // namespace

// Renders each PDF page to an image and draws it fitted onto one sheet, up to maxPages pages. A
// failure returns false and puts its reason in error, which may be null. Failing partway does not
// undo the pages already drawn. With maxPages at zero or below the loop is skipped and the result
// is still true.
bool ReceiptPrinterPlugin::print(const QByteArray &pdf, QPrinter &printer, int maxPages, QString *error)
{
    auto fail = [error](const char *why) {
        if (error)
            *error = QString::fromLatin1(why);
        return false;
    };
    // Read from a file: the document loads at once, with a status to check.
    QTemporaryFile file;
    // The flush matters because the document opens the file by name and would miss bytes still
    // held in this object's buffer. A short write counts as a failure.
    if (!file.open() || file.write(pdf) != pdf.size() || !file.flush())
        return fail("cannot buffer the document");
    QPdfDocument document;
    if (document.load(file.fileName()) != QPdfDocument::Error::None || document.pageCount() < 1)
        return fail("not a readable PDF document");

    QPainter painter;
    if (!painter.begin(&printer))
        return fail("cannot draw on the printer");
    const int dpi = std::min(printer.resolution(), receiptMaxRenderDpi);
    const int pages = std::min(document.pageCount(), maxPages);
    for (int page = 0; page < pages; ++page) {
        // Starting the painter already opened the first sheet, so a new one is asked for only from
        // the second page on; otherwise the job would begin with a blank sheet.
        if (page > 0 && !printer.newPage()) {
            painter.end();
            return fail("cannot start a new page");
        }
        const QSizeF points = document.pagePointSize(page);
        const QRectF area = printer.pageLayout().paintRectPixels(printer.resolution());
        if (points.isEmpty() || area.isEmpty())
            continue;
        // The page keeps its proportions and is centred on the paper's printable area.
        const QSizeF target = points.scaled(area.size(), Qt::KeepAspectRatio);
        // No area offset is added: outside full-page mode the painter's origin is already the
        // corner of the printable area.
        const QRectF placed(QPointF((area.width() - target.width()) / 2, (area.height() - target.height()) / 2),
                            target);
        // The image may be coarser than the printer: a target of 4800 x 6400 at 600 dpi is
        // rendered at 2400 x 3200, and drawing stretches it back over the target. The lower bound
        // of 1 x 1 keeps a very thin page from rounding to an empty image.
        const QSize pixels = (target * (double(dpi) / printer.resolution())).toSize().expandedTo(QSize(1, 1));
        const QImage image = document.render(page, pixels);
        if (image.isNull()) {
            painter.end();
            return fail("cannot render a page");
        }
        painter.drawImage(placed, image);
    }
    painter.end();
    return true;
}

void ReceiptPrinterPlugin::printWithDialog(const QByteArray &pdf, const QString &documentName, int maxPages,
                                           QObject *context, const Chooser &chooser,
                                           std::function<void(bool ok)> finished)
{
    // Shared because the dialog or the chooser may answer after this call has returned; the
    // callback's copy keeps the printer alive until then.
    auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
    printer->setDocName(documentName);
    QPointer<QObject> alive(context);
    auto done = [this, printer, pdf, maxPages, alive, finished](bool chosen) {
        // A dismissed dialog ends here without calling finished, so the caller hears only of
        // prints that were tried or could not be offered.
        if (!chosen)
            return;
        const bool ok = print(pdf, *printer, maxPages, nullptr);
        // The context is checked after printing: once it is destroyed, or if it was null from the
        // start, finished is not called.
        if (alive && finished)
            finished(ok);
    };
    if (chooser) {
        chooser(*printer, done);
        return;
    }
    // The print dialog is a widget: without a widget application there is none to show.
    if (!qobject_cast<QApplication *>(QCoreApplication::instance())) {
        if (alive && finished)
            finished(false);
        return;
    }
    auto *dialog = new QPrintDialog(printer.get());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(dialog, &QDialog::finished, dialog,
                     [done, printer](int result) { done(result == QDialog::Accepted); });
    dialog->open();
}
