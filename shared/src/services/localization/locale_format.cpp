// SPDX-License-Identifier: MIT
#include "locale_format.h"

namespace localeformat {

namespace {

// Turns dates, times, numbers and amounts into text with a fixed layout, taking only the digits
// and the decimal sign from the locale. Each function first builds plain ASCII text and then
// passes it through digits(), directly or by way of a helper, so the layout is the same in every
// language.
QString twoDigits(int value, const QLocale &locale)
{
    return digits(QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')), locale);
}

// A plain number's text ("-12.5") with the locale's decimal sign and digits.
QString amountFigure(QString plain, const QLocale &locale)
{
    // With a decimal comma "-12.5" becomes "-12,5"; the minus sign stays as it is and no grouping
    // is added.
    const QString sign = locale.decimalPoint();
    if (!sign.isEmpty())
        plain.replace(QLatin1Char('.'), sign);
    return digits(plain, locale);
}

} // namespace

QString date(const QDate &date, const QLocale &locale)
{
    if (!date.isValid())
        return QString();
    // Built by hand: QLocale's own patterns differ between locales and Qt versions.
    return twoDigits(date.day(), locale) + QLatin1Char('/') + twoDigits(date.month(), locale) + QLatin1Char('/')
        + digits(QString::number(date.year()), locale);
}

QString date(const QDateTime &when, const QLocale &locale)
{
    return when.isValid() ? date(when.date(), locale) : QString();
}

QString dateTime(const QDateTime &when, const QLocale &locale)
{
    if (!when.isValid())
        return QString();
    const QTime time = when.time();
    return date(when.date(), locale) + QLatin1Char(' ') + twoDigits(time.hour(), locale) + QLatin1Char(':')
        + twoDigits(time.minute(), locale) + QLatin1Char(':') + twoDigits(time.second(), locale);
}

QString number(qint64 value, const QLocale &locale)
{
    return digits(QString::number(value), locale);
}

QString digits(const QString &text, const QLocale &locale)
{
    const QString zero = locale.zeroDigit();
    // A zero that takes two UTF-16 units cannot be swapped in unit by unit, so such a locale keeps
    // ASCII digits.
    if (zero == QLatin1String("0") || zero.size() != 1)
        return text;
    QString out = text;
    const char16_t base = zero.at(0).unicode();
    for (QChar &c : out) {
        // Relies on a script's ten digits being consecutive: with the zero U+0660, '7' becomes
        // U+0667. Separators and signs pass unchanged.
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            c = QChar(char16_t(base + (c.unicode() - u'0')));
    }
    return out;
}

QString decimal(double value, int decimals, const QLocale &locale)
{
    // QString::number ignores the locale and writes a dot, which amountFigure expects: 2.5 with
    // two decimals is "2.50" before the sign is replaced.
    return amountFigure(QString::number(value, 'f', decimals), locale);
}

QString amount(const QString &plainNumber, const QLocale &locale)
{
    // Left-to-right isolate: the figure stays before the currency inside an Arabic sentence.
    return QChar(0x2066) + amountFigure(plainNumber, locale) + QStringLiteral(" DZD") + QChar(0x2069);
}

QString amount(qint64 value, const QLocale &locale)
{
    return amount(QString::number(value), locale);
}

} // namespace localeformat
