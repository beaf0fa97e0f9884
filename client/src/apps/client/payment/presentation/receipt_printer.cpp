// SPDX-License-Identifier: MIT
#include "receipt_printer.h"

#include "core/helpers/receipt_files.h"
#include "services/logger/logger.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPluginLoader>
#include <QPointer>

#ifdef Q_OS_WIN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#else
#include <dlfcn.h>
#endif

namespace {

// Finds, loads and calls the library that does the printing of receipts. print() and
// printWithDialog() both go through receiptPrinting(), which returns the kept plugin object or
// loads it from folder(). The chooser, the folder and the loaded object are function-local statics
// shared by the whole process, so setChooser() and setFolder() act on the prints that follow. A
// library that cannot be used is logged, and the caller gets a failed print.
ReceiptPrinter::Chooser &receiptChooser()
{
    static ReceiptPrinter::Chooser c;
    return c;
}

QString &receiptPrinterFolder()
{
    static QString folder;
    return folder;
}

// The folder of the library (or program) this code was linked into: libapp.so's in a run.
QString receiptCodeFolder()
{
#ifdef Q_OS_WIN
    HMODULE module = nullptr;
    // Asking by the address of this very function finds the module it sits in, not the program
    // that loaded it. The refcount flag means that no handle has to be released afterwards.
    if (!GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                            reinterpret_cast<LPCWSTR>(&receiptCodeFolder), &module))
        return {};
    wchar_t path[MAX_PATH];
    const DWORD length = GetModuleFileNameW(module, path, MAX_PATH);
    // A path that does not fit is cut and reported with the length MAX_PATH, so that value counts
    // as a failure just like 0.
    if (length == 0 || length >= MAX_PATH)
        return {};
    return QFileInfo(QString::fromWCharArray(path, int(length))).absolutePath();
#else
    Dl_info info;
    if (!dladdr(reinterpret_cast<void *>(&receiptCodeFolder), &info) || !info.dli_fname)
        return {};
    const QString path = QFile::decodeName(info.dli_fname);
    // The program itself is named as it was started, maybe relative to a folder left since.
    if (QDir::isRelativePath(path))
        return QCoreApplication::applicationDirPath();
    return QFileInfo(path).absolutePath();
#endif
}

// The loaded printer, kept: its code runs until the process ends.
QPointer<QObject> &receiptPrinterInstance()
{
    static QPointer<QObject> instance;
    return instance;
}

// Null when the library cannot be loaded; the next print tries again.
ReceiptPrinting *receiptPrinting()
{
    QPointer<QObject> &instance = receiptPrinterInstance();
    if (instance) {
        if (auto *printing = qobject_cast<ReceiptPrinting *>(instance.data()))
            return printing;
    }
    const QString path = QDir(ReceiptPrinter::folder()).filePath(ReceiptPrinter::libraryFileName());
    if (!QFileInfo::exists(path)) {
        tasklora::Logger::warning(QStringLiteral("Receipt printing unavailable: the printer library is missing"));
        return nullptr;
    }
    // The loader is a local, but destroying it does not unload the library, so the plugin object
    // stays usable after the return.
    QPluginLoader loader(path);
    QObject *plugin = loader.instance();
    if (!plugin) {
        tasklora::Logger::warning(QStringLiteral("Receipt printing unavailable: the printer library does not load"));
        return nullptr;
    }
    auto *printing = qobject_cast<ReceiptPrinting *>(plugin);
    if (!printing) {
        tasklora::Logger::warning(
            QStringLiteral("Receipt printing unavailable: the printer library is not a receipt printer"));
        return nullptr;
    }
    // Stored after the interface check, so a library of the wrong kind is not remembered and the
    // next print looks at the file again.
    instance = plugin;
    return printing;
}

} // namespace

QString ReceiptPrinter::libraryFileName()
{
#ifdef Q_OS_WIN
    return QStringLiteral("tasklora_receipt_printer.dll");
#else
    return QStringLiteral("tasklora_receipt_printer.so");
#endif
}

void ReceiptPrinter::setFolder(const QString &folder)
{
    receiptPrinterFolder() = folder;
    // The next print loads from there (a library loaded before stays mapped).
    receiptPrinterInstance().clear();
}

QString ReceiptPrinter::folder()
{
    // An empty folder means none was set, which is how setFolder({}) brings back the default.
    if (!receiptPrinterFolder().isEmpty())
        return receiptPrinterFolder();
    return receiptCodeFolder();
}

void ReceiptPrinter::setChooser(Chooser c)
{
    receiptChooser() = std::move(c);
}

bool ReceiptPrinter::print(const QByteArray &pdf, QPrinter &printer, QString *error)
{
    auto fail = [error](const char *why) {
        if (error)
            *error = QString::fromLatin1(why);
        return false;
    };
    // Tested before the library is asked for, so a document that is no PDF fails with its own
    // reason even where no library is present.
    if (!ReceiptFiles::isPdf(pdf))
        return fail("not a PDF document");
    ReceiptPrinting *printing = receiptPrinting();
    if (!printing)
        return fail("no receipt printer library");
    return printing->print(pdf, printer, maxPages, error);
}

void ReceiptPrinter::printWithDialog(const QByteArray &pdf, const QString &documentName, QObject *context,
                                     std::function<void(bool ok)> finished)
{
    ReceiptPrinting *printing = receiptPrinting();
    if (!printing) {
        // Here the callback runs before this function returns, so the caller must be ready for it
        // by then. A null context suppresses it.
        if (context && finished)
            finished(false);
        return;
    }
    printing->printWithDialog(pdf, documentName, maxPages, context, receiptChooser(), std::move(finished));
}
