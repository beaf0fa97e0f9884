// SPDX-License-Identifier: MIT
#include "app_fonts.h"

#include "services/logger/logger.h"

#include <QDirIterator>
#include <QFontDatabase>

namespace AppFonts {

// Walks the folder and its subfolders, registers each .ttf and .otf file, and collects the family
// names Qt reports for them.
QStringList load(const QString &fontsFolder)
{
    QStringList families;
    QDirIterator files(fontsFolder, {QStringLiteral("*.ttf"), QStringLiteral("*.otf")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString file = files.next();
        const int id = QFontDatabase::addApplicationFont(file);
        // Qt returns -1 for a file it can't use; the remaining fonts still load.
        if (id < 0) {
            tasklora::Logger::warning(QStringLiteral("Font not loaded: ") + file);
            continue;
        }
        for (const QString &family : QFontDatabase::applicationFontFamilies(id)) {
            // Regular and bold files usually report the same family, which is listed once.
            if (!families.contains(family))
                families << family;
        }
    }
    return families;
}

} // namespace AppFonts
