// SPDX-License-Identifier: MIT
#include "default_locale_keeper.h"

void DefaultLocaleKeeper::set(const QLocale &locale)
{
    // The default before the first: Qt made it, and only Qt's pointer holds it.
    if (m_held.isEmpty())
        m_held.append(QLocale());
    // Equal locales share the held one, so that the list stays as short as the codes.
    qsizetype at = m_held.indexOf(locale);
    if (at < 0) {
        m_held.append(locale);
        at = m_held.size() - 1;
    }
    QLocale::setDefault(m_held.at(at));
}
