// SPDX-License-Identifier: MIT
#include "language_selector_model.h"

// Offers a fixed list of languages and keeps the current locale, from which the current name is
// looked up. names and locales follow the order of the list, so one index means the same entry in
// both and in choose.
LanguageSelectorModel::LanguageSelectorModel(QObject *parent) : QObject(parent) {}

const std::vector<std::pair<QString, QString>> &LanguageSelectorModel::languages()
{
    static const std::vector<std::pair<QString, QString>> list = {
        {QStringLiteral("English"), QStringLiteral("en_US")}, {QStringLiteral("Français"), QStringLiteral("fr_FR")},
        {QStringLiteral("العربية"), QStringLiteral("ar_SA")}, {QStringLiteral("Tamazight"), QStringLiteral("ta_DZ")},
        {QStringLiteral("دزيري"), QStringLiteral("ar_DZ")},
    };
    return list;
}

QString LanguageSelectorModel::nameFor(const QString &locale)
{
    for (const auto &[name, code] : languages()) {
        if (code == locale)
            return name;
    }
    return QStringLiteral("English");
}

void LanguageSelectorModel::setCurrentLocale(const QString &locale)
{
    // An equal value emits nothing. A code outside the list is stored too, and currentName then
    // reads "English".
    if (m_locale == locale)
        return;
    m_locale = locale;
    emit currentLocaleChanged();
}

QStringList LanguageSelectorModel::names() const
{
    QStringList out;
    for (const auto &entry : languages())
        out << entry.first;
    return out;
}

QStringList LanguageSelectorModel::locales() const
{
    QStringList out;
    for (const auto &entry : languages())
        out << entry.second;
    return out;
}

void LanguageSelectorModel::choose(int index)
{
    // With five entries 0 to 4 pass; -1, the usual index for no selection, and 5 are ignored.
    if (index < 0 || index >= int(languages().size()))
        return;
    emit languageChosen(languages()[size_t(index)].second);
}
