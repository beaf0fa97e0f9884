// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QLocale>

// Sets the process's default locale while other threads run, and keeps every locale it made the
// default. Qt's own threads copy the default locale at any moment and unguarded (the QML type
// loader and the picture reader do so on every file or resource they open), and
// QLocale::setDefault drops the locale it replaces: dropped for good, it would be freed while
// such a copy is being taken from it, and the heap corrupted. Held here, a replaced default stays
// alive for as long as the keeper does: one per locale set (five codes), plus the default in force
// before the first set. Used from one thread, the application's.
class DefaultLocaleKeeper {
public:
    void set(const QLocale &locale);

private:
    QList<QLocale> m_held;
};
