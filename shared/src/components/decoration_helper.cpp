// SPDX-License-Identifier: MIT
#include "decoration_helper.h"

#include <QRegularExpression>
#include <QVariantMap>

// Decides which edits a numeric field accepts and turns C++ menu actions into maps for QML. The
// checks share one pattern, which lets through unfinished input such as "", "-" or "5.".
QString DecorationHelper::numericPattern()
{
    return QStringLiteral("^-?\\d*(\\.\\d*)?$");
}

bool DecorationHelper::isAllowedNumeric(const QString &text)
{
    static const QRegularExpression re(numericPattern());
    const auto m = re.match(text);
    // "$" also matches before a final line break: for "12\n" the match is 2 long and the text 3,
    // so it is refused.
    return m.hasMatch() && m.capturedLength(0) == text.size();
}

QString DecorationHelper::filterNumericEdit(const QString &previous, const QString &edited)
{
    return isAllowedNumeric(edited) ? edited : previous;
}

int DecorationHelper::numericInputHints()
{
    return Qt::ImhFormattedNumbersOnly;
}

QVariantList DecorationHelper::actionEntries(const QList<ButtonAction> &actions)
{
    QVariantList out;
    for (int i = 0; i < actions.size(); ++i) {
        // onTap is not carried over; "index" tells which action was meant.
        out << QVariantMap{{QStringLiteral("label"), actions[i].label},
                           {QStringLiteral("textColor"), actions[i].textColor},
                           {QStringLiteral("backgroundColor"), actions[i].backgroundColor},
                           {QStringLiteral("index"), i}};
    }
    return out;
}
