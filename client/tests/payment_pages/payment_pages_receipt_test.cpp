// SPDX-License-Identifier: MIT
// The success page's receipt actions (save, print, e-mail) and the failure page.
#include "payment_pages_test.h"

#include "apps/client/payment/presentation/payment_failure_model.h"
#include "apps/client/payment/presentation/payment_success_model.h"
#include "apps/client/payment/presentation/receipt_printer.h"
#include "apps/client/profile/data/receipt_store.h"
#include "core/helpers/receipt_files.h"
#include "failing_file_sink.h"
#include "services/logger/logger.h"

#include <QAbstractItemModelTester>
#include <QBuffer>
#include <QLibraryInfo>
#include <QPainter>
#include <QPdfDocument>
#include <QPdfWriter>
#include <QPrinter>
#include <QtTest>

namespace {

// Keeps a missing link parameter apart from text: a default-constructed table cell is null and
// becomes nullopt, while a cell holding a string becomes a present value. theFailureTable passes
// the order id, the message and the error code through it.
std::optional<QString> textOrNone(const QVariant &value)
{
    return value.isNull() ? std::nullopt : std::optional<QString>(value.toString());
}

} // namespace

// ---- receipt actions

void PaymentPagesTest::savesTheReceiptReplacingAnEarlierOne()
{
    const QString order = confirmedOrder();
    QVERIFY(!order.isEmpty());
    PaymentSuccessModel page(provider.data());
    // Listens to the signals of the rows model while the page works on it and reports a broken
    // model contract, such as wrong row counts, as a failure of the running test.
    QAbstractItemModelTester rowsTester(page.rows(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    page.setDocumentsFolder(documents().path());
    QSignalSpy message(&page, &PaymentSuccessModel::message);
    // Two saves of the same order aim at one file name, so there must be two messages but a single
    // file in the folder afterwards.
    awaitTask(page.download());
    awaitTask(page.download());
    QCOMPARE(message.size(), 2);
    const QString path = QDir(documents().path()).filePath(QStringLiteral("receipt_") + order + QStringLiteral(".pdf"));
    QCOMPARE(message.last().first().toString(),
             qtTrId("receipt_Saved_At") + QStringLiteral(": ") + QDir::toNativeSeparators(path));
    QFile saved(path);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    // Taken after the second download and kept as the reference: the failed save further down must
    // leave exactly these bytes on disk.
    const QByteArray first = saved.readAll();
    QVERIFY(first.startsWith("%PDF-"));
    QCOMPARE(QDir(documents().path()).entryList(QDir::Files).size(), 1);

    // In Arabic the path is one left-to-right run, its leading "/" in front.
    {
        // A default-constructed QLocale is a copy of the current default, so this remembers what
        // to put back.
        const QLocale before;
        QLocale::setDefault(QLocale(QLocale::Arabic, QLocale::Algeria));
        awaitTask(page.download());
        // Put back before the comparison, because a failing QCOMPARE returns from the function and
        // the later tests would then run in Arabic.
        QLocale::setDefault(before);
        // U+2066 opens a left-to-right isolate and U+2069 closes it, so the expected text is the
        // label, the opening mark, the native path and the closing mark.
        QCOMPARE(message.last().first().toString(),
                 qtTrId("receipt_Saved_At") + QStringLiteral(": ") + QChar(0x2066) + QDir::toNativeSeparators(path)
                     + QChar(0x2069));
    }

    // A disk that fills up during the save: the user is told, and the saved receipt stays whole.
    {
        // The inner braces end the life of this object right after the one download it is meant
        // for, before the file is read again.
        FileFaultScope full({FileFault::flush, 0});
        awaitTask(page.download());
    }
    QCOMPARE(message.last().first().toString(), qtTrId("receipt_Save_Failed"));
    // The file is opened anew by its path. The old handle stands at its end, and had the save put
    // another file in its place, that handle could still show the former content.
    saved.close();
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll(), first);
    // QDir::Hidden counts dot files too, so a half-written temporary file left behind by the
    // failed save would make this 2.
    QCOMPARE(QDir(documents().path()).entryList(QDir::Files | QDir::Hidden).size(), 1);

    // A folder that cannot be made (a file in its place) is a failed save, not a failed download.
    QFile blocker(QDir(documents().path()).filePath(QStringLiteral("blocked")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    page.setDocumentsFolder(QDir(documents().path()).filePath(QStringLiteral("blocked/Documents")));
    awaitTask(page.download());
    QCOMPARE(message.last().first().toString(), qtTrId("receipt_Save_Failed"));
    // QFile::remove() fails for a file that does not exist, so this also shows that the failed
    // save left the blocking file where it was.
    QVERIFY(blocker.remove());
}

void PaymentPagesTest::aReceiptThatCannotBeFetchedSaysSo()
{
    confirmedOrder();
    PaymentSuccessModel page(provider.data());
    QAbstractItemModelTester rowsTester(page.rows(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    page.setDocumentsFolder(documents().path());
    QSignalSpy message(&page, &PaymentSuccessModel::message);
    // The prepared answer has to be in place before the download starts. It serves one matching
    // request, which is why the loop below prepares a new one for every body.
    f->backend->failNext("GET", QStringLiteral("/receipt$"),
                         Response::error(404, QStringLiteral("NotFound"), QStringLiteral("gone")));
    awaitTask(page.download());
    QCOMPARE(message.size(), 1);
    QCOMPARE(message.first().first().toString(), qtTrId("failed_To_Download_Receipt"));
    QVERIFY(QDir(documents().path()).entryList(QDir::Files).isEmpty());
    // A 2xx body that is no PDF (a page, an empty answer) is a failure too, not a file.
    for (const QByteArray &body : {QByteArray("<html>Maintenance</html>"), QByteArray(), QByteArray(" %PDF-1.4")}) {
        // The content type claims a PDF in all three cases, so the verdict has to come from the
        // bytes. The last body has a space before "%PDF-", which shows that the signature counts
        // only at the very start.
        f->backend->failNext("GET", QStringLiteral("/receipt$"), Response::raw(body, "application/pdf"));
        awaitTask(page.download());
        QCOMPARE(message.last().first().toString(), qtTrId("failed_To_Download_Receipt"));
    }
    QVERIFY(QDir(documents().path()).entryList(QDir::Files).isEmpty());
}

// Letters, digits, dots, dashes and underscores stay, and a slash, backslash or colon becomes one
// underscore. So "../../etc/x" turns into ".._.._etc_x": the dots remain, but with no separator
// left they cannot lead out of the folder.
void PaymentPagesTest::receiptFileNamesStayInTheFolder_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("name");
    // clang-format off
    QTest::newRow("plain") << "order-12_a.b"
                           << "receipt_order-12_a.b.pdf";
    QTest::newRow("separators") << "../../etc/x"
                                << "receipt_.._.._etc_x.pdf";
    QTest::newRow("windows") << "a\\b:c"
                             << "receipt_a_b_c.pdf";
    // clang-format on
}

void PaymentPagesTest::receiptFileNamesStayInTheFolder()
{
    QFETCH(QString, id);
    QFETCH(QString, name);
    QCOMPARE(ReceiptFiles::fileName(id), name);
    // One rule for the payment page's and the profile's receipts.
    QCOMPARE(ReceiptStore::fileNameFor(id), name);
}

void PaymentPagesTest::printingStopsAtThePageCap()
{
    // A document far longer than any receipt.
    QByteArray pdf;
    {
        // The inner block matters: the painter, the writer and the buffer are destroyed at its end
        // in that order, and the PDF in the byte array is complete only after that.
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        QPainter painter(&writer);
        for (int page = 0; page < ReceiptPrinter::maxPages + 5; ++page) {
            // A new QPdfWriter already stands on its first page. Calling newPage() for page 0 as
            // well would put a blank page in front and throw the count off by one.
            if (page > 0)
                writer.newPage();
            painter.drawText(100, 100, QString::number(page));
        }
    }
    const QString out = documents().filePath(QStringLiteral("long.pdf"));
    QPrinter printer;
    // With PDF as the output format no printer is needed, and the printed result can be loaded
    // again to count its pages.
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(out);
    QString error;
    QVERIFY2(ReceiptPrinter::print(pdf, printer, &error), qPrintable(error));
    QPdfDocument printed;
    QCOMPARE(printed.load(out), QPdfDocument::Error::None);
    // A document that is too long is cut, not refused: print() has returned true above, and the
    // five pages past the cap are missing from the output.
    QCOMPARE(printed.pageCount(), ReceiptPrinter::maxPages);

    QPrinter other;
    other.setOutputFormat(QPrinter::PdfFormat);
    other.setOutputFileName(documents().filePath(QStringLiteral("never.pdf")));
    // Content that is no PDF is refused with false, and the reason is left in the string passed by
    // pointer.
    QVERIFY(!ReceiptPrinter::print("<html>not a receipt</html>", other, &error));
    QCOMPARE(error, QStringLiteral("not a PDF document"));
}

// The receipt goes to the printer as it is: here a PDF file chosen in place of the dialog.
void PaymentPagesTest::printsTheReceipt()
{
    const QString order = confirmedOrder();
    QVERIFY(!order.isEmpty());
    const QString out = documents().filePath(QStringLiteral("printed.pdf"));
    QString documentName;
    // The chooser stands where the print dialog would be: it may change the printer, then calls
    // done with true to go on or false to cancel. Reading docName() in here proves that the
    // document is named before the user is asked.
    ReceiptPrinter::setChooser([&](QPrinter &printer, std::function<void(bool)> done) {
        documentName = printer.docName();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(out);
        done(true);
    });
    PaymentSuccessModel page(provider.data());
    QAbstractItemModelTester rowsTester(page.rows(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy message(&page, &PaymentSuccessModel::message);
    awaitTask(page.print());
    // A print that succeeds is silent, unlike a save, which reports where the file went.
    QVERIFY(message.isEmpty());
    QCOMPARE(documentName, QStringLiteral("receipt_") + order + QStringLiteral(".pdf"));
    QPdfDocument printed;
    QCOMPARE(printed.load(out), QPdfDocument::Error::None);
    QCOMPARE(printed.pageCount(), 1);
}

void PaymentPagesTest::aReceiptThatCannotBePrintedSaysSo()
{
    confirmedOrder();
    // This chooser would accept, so the one message expected below cannot come from a cancelled
    // dialog; it has to come from the bytes that are not a PDF.
    ReceiptPrinter::setChooser([&](QPrinter &printer, std::function<void(bool)> done) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(documents().filePath(QStringLiteral("never.pdf")));
        done(true);
    });
    f->backend->failNext("GET", QStringLiteral("/receipt$"), Response::raw("not a pdf", "application/pdf"));
    PaymentSuccessModel page(provider.data());
    QAbstractItemModelTester rowsTester(page.rows(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy message(&page, &PaymentSuccessModel::message);
    awaitTask(page.print());
    QCOMPARE(message.size(), 1);
    QCOMPARE(message.first().first().toString(), qtTrId("error_Printing_Receipt"));
}

// The printer library is loaded on the first print: one that is missing, broken or of another
// kind gives the usual printing failure, and the log says which.
void PaymentPagesTest::aPrinterLibraryThatCannotLoadSaysSo_data()
{
    // The first two columns say what lies in the library's place: a copy of the file at copyOf, or
    // else a file made of bytes, or nothing at all when both are empty. The third is a part of the
    // log text that tells the cases apart.
    QTest::addColumn<QString>("copyOf");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("logged");
    // A real Qt plugin is a proper shared library, so this case gets past loading and fails at the
    // later question of whether the library is a receipt printer.
    const QString otherPlugin
        = QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/imageformats/libqsvg.so");
    // clang-format off
    QTest::newRow("missing") << QString() << QByteArray() << QByteArray("the printer library is missing");
    QTest::newRow("not a library") << QString() << QByteArray("not a library") << QByteArray("the printer library does not load");
    QTest::newRow("another plugin") << otherPlugin << QByteArray() << QByteArray("the printer library is not a receipt printer");
    // clang-format on
}

void PaymentPagesTest::aPrinterLibraryThatCannotLoadSaysSo()
{
    QFETCH(QString, copyOf);
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, logged);
    confirmedOrder();
    QTemporaryDir folder;
    // The file must carry the very name the printer code looks for; under another name every row
    // would turn into the "missing" case.
    const QString library = QDir(folder.path()).filePath(ReceiptPrinter::libraryFileName());
    if (!copyOf.isEmpty()) {
        if (!QFile::exists(copyOf))
            QSKIP("no Qt image format plugin to stand in for another library");
        QVERIFY(QFile::copy(copyOf, library));
    } else if (!bytes.isEmpty()) {
        QFile file(library);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // The folder is set on ReceiptPrinter itself and not on a page, so it stays in force until it
    // is set again near the end of this test.
    ReceiptPrinter::setFolder(folder.path());
    bool asked = false;
    // Records whether printing got as far as the dialog, then cancels. A library that fails to
    // load must stop before this point, and the working one at the end must reach it.
    ReceiptPrinter::setChooser([&asked](QPrinter &, std::function<void(bool)> done) {
        asked = true;
        done(false);
    });
    QByteArrayList log;
    logging::setSink([&log](const QByteArray &line) { log << line; });
    PaymentSuccessModel page(provider.data());
    QAbstractItemModelTester rowsTester(page.rows(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy message(&page, &PaymentSuccessModel::message);
    awaitTask(page.print());
    // Reset before the checks: a failing check returns at once, and the sink would be left writing
    // to a local list that no longer exists.
    logging::resetSink();
    QCOMPARE(message.size(), 1);
    QCOMPARE(message.first().first().toString(), qtTrId("error_Printing_Receipt"));
    QVERIFY(!asked);
    QVERIFY2(log.join('\n').contains(logged), log.join('\n').constData());

    // The library beside the application library prints again.
    ReceiptPrinter::setFolder(QStringLiteral(TASKLORA_RECEIPT_PRINTER_DIR));
    // The same page prints after the earlier failure, so a failed load is not final: once the
    // folder is right, the next print tries again.
    awaitTask(page.print());
    QVERIFY(asked);
    // Still the one message from the failed load: the chooser answered false this time, and a
    // cancelled print reports nothing.
    QCOMPARE(message.size(), 1);
}

// By default beside the library (here the program) that holds the printing code, wherever the
// process was started from.
void PaymentPagesTest::thePrinterLibraryIsLookedForBesideTheCode()
{
    const QString started = QDir::currentPath();
    // The current directory belongs to the whole process, so the guard restores it even when a
    // check below returns early.
    const auto back = qScopeGuard([&started] { QDir::setCurrent(started); });
    // Moving elsewhere makes the check meaningful: a lookup relative to the current directory
    // would now give the documents folder.
    QVERIFY(QDir::setCurrent(documents().path()));
    ReceiptPrinter::setFolder({});
    // Canonical paths are compared, so that symbolic links or a differently written path to the
    // same folder do not count as a difference.
    QCOMPARE(QFileInfo(ReceiptPrinter::folder()).canonicalFilePath(),
             QFileInfo(QCoreApplication::applicationDirPath()).canonicalFilePath());
}

// Three sends in a row: one that works, one the server refuses and one cancelled on the way. The
// first two end in emailFinished, with a success flag and then the error text; the cancelled one
// ends without it.
void PaymentPagesTest::emailsTheReceiptUnlessCancelled()
{
    const QString order = confirmedOrder();
    PaymentSuccessModel page(provider.data());
    QAbstractItemModelTester rowsTester(page.rows(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy finished(&page, &PaymentSuccessModel::emailFinished);
    awaitTask(page.sendByEmail(QStringLiteral(" amina@example.com ")));
    QCOMPARE(finished.size(), 1);
    QCOMPARE(finished.first().at(0).toBool(), true);
    const auto sent
        = f->backend->requestsTo(QStringLiteral("/payment/payment/") + order + QStringLiteral("/send-receipt"));
    QCOMPARE(sent.size(), 1);
    // The address goes out as it was typed: the spaces around it are still in the request body, so
    // the page does no trimming of its own.
    QCOMPARE(sent.first().request.body, QByteArray("{\"email\":\" amina@example.com \"}"));

    f->backend->failNext("POST", QStringLiteral("/send-receipt$"),
                         Response::error(500, QStringLiteral("ServerError"), QStringLiteral("Mailbox full")));
    awaitTask(page.sendByEmail(QStringLiteral("amina@example.com")));
    QCOMPARE(finished.size(), 2);
    QCOMPARE(finished.last().at(0).toBool(), false);
    QCOMPARE(finished.last().at(1).toString(), QStringLiteral("Mailbox full"));

    // Holding the answer back for 200 ms keeps the request under way long enough for cancelEmail()
    // to meet it.
    f->backend->delay("POST", QStringLiteral("/send-receipt$"), 200);
    auto task = page.sendByEmail(QStringLiteral("amina@example.com"));
    // Checked before the task is awaited: the page is busy as soon as sendByEmail() returns.
    QVERIFY(page.busy());
    page.cancelEmail();
    // A cancelled task must still come to its end, or this wait would not finish. After it the
    // signal count is still 2 and the page is free for another send.
    awaitTask(std::move(task));
    QCOMPARE(finished.size(), 2);
    QVERIFY(!page.busy());
}

// ---- failure page

void PaymentPagesTest::theFailureTable_data()
{
    // The first three columns are what the link carries, and state is what the payment holder
    // knows. The last three are the expected view, compared exactly, so the trailing space in
    // "Confirmation Error " counts.
    QTest::addColumn<QVariant>("orderId");
    QTest::addColumn<QVariant>("message");
    QTest::addColumn<QVariant>("errorCode");
    QTest::addColumn<PaymentState>("state");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text"); // a key is written "key:…"
    QTest::addColumn<bool>("retry");
    const QVariant none;
    const QVariant order(QStringLiteral("o-1"));
    PaymentState plain;
    PaymentState failed;
    failed.errorCode = 502;
    failed.errorMessage = QStringLiteral("Bad gateway");
    PaymentState timedOut;
    timedOut.errorCode = 504;
    timedOut.errorMessage = QStringLiteral("Timed out");
    PaymentState rejected;
    // Differs from the next state in its status: with 3 the description "Refused" is passed over
    // for the fixed rejection text, while with 2 the description "Card expired" is shown itself.
    rejected.orderValidation = validation(PaymentStatus::failure, [](OrderValidationBuilder &b) {
        b.setCodeStatus(3).setRespCode(QStringLiteral("0")).setRespCodeDesc(QStringLiteral("Refused"));
    });
    PaymentState described;
    described.orderValidation = validation(PaymentStatus::failure, [](OrderValidationBuilder &b) {
        b.setCodeStatus(2).setRespCode(QStringLiteral("0")).setRespCodeDesc(QStringLiteral("Card expired"));
    });
    PaymentState bare;
    // Status 2 again but with no description, which leads to the general "something went wrong"
    // text.
    bare.orderValidation = validation(PaymentStatus::failure, [](OrderValidationBuilder &b) { b.setCodeStatus(2); });

    // clang-format off
    QTest::newRow("no order") << none << none << none << plain << ""
                              << "key:cannot_Retrieve_Transaction_ID" << false;
    // The link's code 504 brings the "(Timeout)" title. The row "own confirmation timed out" has
    // the same state but no link code, and gets the plain title.
    QTest::newRow("timeout message") << order << QVariant(QStringLiteral("Timed out"))
                                     << QVariant(QStringLiteral("504")) << timedOut << "Confirmation Error(Timeout)"
                                     << "Timed out" << true;
    // Without a link code the state's own code decides on the retry button: 502 gives none here,
    // and 504 in the next row gives one.
    QTest::newRow("own confirmation failed") << order << none << none << failed << "Confirmation Error "
                                             << "Bad gateway" << false;
    QTest::newRow("own confirmation timed out") << order << none << none << timedOut << "Confirmation Error "
                                                << "Timed out" << true;
    QTest::newRow("rejected") << order << none << none << rejected << ""
                              << "key:transaction_Rejected" << false;
    QTest::newRow("described") << order << none << none << described << ""
                               << "Card expired" << false;
    QTest::newRow("undescribed") << order << none << none << bare << ""
                                 << "key:something_Went_Wrong" << false;
    // The link's 401 leads to a text with a space in front of the holder's message, and to no
    // retry.
    QTest::newRow("refused message") << order << QVariant(QStringLiteral("Bad gateway"))
                                     << QVariant(QStringLiteral("401")) << failed << "Confirmation Error "
                                     << " Bad gateway" << false;
    // The code alone is enough for the title and the retry button: with 403 both appear even
    // though there is no text to show.
    QTest::newRow("403 without message")
        << order << none << QVariant(QStringLiteral("403")) << plain << "Confirmation Error "
        << "" << true;
    // clang-format on
}

void PaymentPagesTest::theFailureTable()
{
    QFETCH(QVariant, orderId);
    QFETCH(QVariant, message);
    QFETCH(QVariant, errorCode);
    QFETCH(PaymentState, state);
    QFETCH(QString, title);
    QFETCH(QString, text);
    QFETCH(bool, retry);
    const PaymentFailureModel::Inputs in{textOrNone(orderId), textOrNone(message), textOrNone(errorCode)};
    const auto view = PaymentFailureModel::viewFor(in, state);
    QVERIFY(!view.loading);
    QCOMPARE(view.title, title);
    // A view carries either a translation key or ready text. The "key:" prefix folds both into one
    // column, so that a key cannot pass for literal text.
    QCOMPARE(view.messageKey.isEmpty() ? view.messageText : QStringLiteral("key:") + view.messageKey, text);
    // Asks with the code the view settled on, not the link's. For "own confirmation timed out" the
    // link has none, and the 504 from the state is what allows the retry.
    QCOMPARE(PaymentFailureModel::retryShownFor(view.code, in.orderId), retry);
}

void PaymentPagesTest::aLoadingStateShowsProgressOnly()
{
    PaymentState loading;
    loading.isLoading = true;
    // The link asks for a message and a timeout here, yet loading wins: no title may show until
    // the outcome is known.
    const auto view
        = PaymentFailureModel::viewFor({QStringLiteral("o"), QStringLiteral("m"), QStringLiteral("504")}, loading);
    QVERIFY(view.loading);
    QVERIFY(view.title.isEmpty());
}

// The message comes from the holder, never from the link; and the page's own later
// confirmation does not take it away.
void PaymentPagesTest::theMessageComesFromTheHolderNotTheLink()
{
    const auto registration = awaitTask(provider->registerPayment(QStringLiteral("P50")));
    QVERIFY(registration);
    // Prepared between registering and confirming, so the confirmation below fails and the holder
    // has the processor's message before the page exists.
    f->backend->failNext("POST", QStringLiteral("^/payment/confirm_order$"),
                         Response::error(504, QStringLiteral("GatewayTimeout"), QStringLiteral("Processor timed out")));
    awaitTask(provider->confirmPayment(registration->orderId()));

    PaymentFailureModel page(provider.data());
    page.setOrderId(registration->orderId());
    // Differs from the server's text on purpose: the checks below can then tell which of the two
    // sources the page shows.
    page.setMessage(QStringLiteral("<b>Call 0555 to unlock your card</b>"));
    page.setErrorCode(QStringLiteral("504"));
    page.start();
    // Read straight after start(), before events are processed, so the held message is there from
    // the first moment and not only after a confirmation.
    QCOMPARE(page.messageText(), QStringLiteral("Processor timed out"));
    // Confirmed once already: the page's own confirmation sends nothing more.
    QCoreApplication::processEvents();
    QVERIFY(!page.loading());
    QCOMPARE(f->backend->requestsTo(QStringLiteral("/payment/confirm_order")).size(), 1);
    QCOMPARE(page.title(), QStringLiteral("Confirmation Error(Timeout)"));
    QCOMPARE(page.messageText(), QStringLiteral("Processor timed out"));
    QVERIFY(page.showRetry());

    page.retry();
    page.backToPayment();
    // Both actions show up as recorded moves: the retry goes to the success page with the order
    // id, and the way back pushes the payment page without a query.
    QCOMPARE(moves.size(), 2);
    QCOMPARE(moves.at(0).route, QStringLiteral("success"));
    QCOMPARE(moves.at(0).verb, PaymentNavigation::Verb::Go);
    QCOMPARE(moves.at(0).query, (QVariantMap{{QStringLiteral("orderId"), registration->orderId()}}));
    QCOMPARE(moves.at(1).route, QStringLiteral("payment"));
    QCOMPARE(moves.at(1).verb, PaymentNavigation::Verb::Push);
    // The retry asked for makes the success page confirm once more.
    awaitTask(provider->confirmPayment(registration->orderId()));
    // The count goes from 1 to 2 only because of retry(): before it, the page's own confirmation
    // of this order sent no request. The prepared 504 is used up, so this time a validation
    // arrives.
    QCOMPARE(f->backend->requestsTo(QStringLiteral("/payment/confirm_order")).size(), 2);
    QVERIFY(provider->state().orderValidation);
}

// Unlike the test before, the order is registered but not yet confirmed, so the holder has no
// message when the page opens and the page's own confirmation has to supply one.
void PaymentPagesTest::aCraftedLinkShowsNoTextOfItsOwn()
{
    const auto registration = awaitTask(provider->registerPayment(QStringLiteral("P50")));
    QVERIFY(registration);
    PaymentFailureModel page(provider.data());
    page.setOrderId(registration->orderId());
    page.setMessage(QStringLiteral("Your card is blocked, call 0555"));
    page.setErrorCode(QStringLiteral("401"));
    // Must be prepared before start(), which is what sets off the confirmation request.
    f->backend->failNext("POST", QStringLiteral("^/payment/confirm_order$"),
                         Response::error(404, QStringLiteral("NotFound"), QStringLiteral("Order not found")));
    page.start();
    // The request is awaited first and the end of loading second, since a check of loading() alone
    // could pass before the confirmation had begun.
    QTRY_VERIFY(!f->backend->requestsTo(QStringLiteral("/payment/confirm_order")).isEmpty());
    QTRY_VERIFY(!page.loading());
    QVERIFY(!page.messageText().contains(QStringLiteral("0555")));
    QCOMPARE(page.title(), QStringLiteral("Confirmation Error "));
    QCOMPARE(page.messageText(), QStringLiteral("Order not found"));
}
