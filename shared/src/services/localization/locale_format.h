// SPDX-License-Identifier: MIT
#pragma once

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QString>

// The one way dates and numbers are written on screen, per app locale: a date is day, month
// and year as "dd/MM/yyyy", a moment adds "HH:mm:ss", and every figure uses the locale's own
// digits (Arabic-Indic for "ar_SA", Western for the others). Without a locale the app's
// current one applies (QLocale's default, set at each language switch).
namespace localeformat {

QString date(const QDate &date, const QLocale &locale = QLocale());
// The date and time as `when` holds them (callers convert to local time where they mean it).
QString date(const QDateTime &when, const QLocale &locale = QLocale());
QString dateTime(const QDateTime &when, const QLocale &locale = QLocale());
// Whole numbers without group separators.
QString number(qint64 value, const QLocale &locale = QLocale());
// The Western digits of `text` (a decimal's text, a figure inside a sentence) in the
// locale's digits; everything else is kept.
QString digits(const QString &text, const QLocale &locale = QLocale());
// `value` with exactly `decimals` digits after the locale's decimal sign, in its digits.
QString decimal(double value, int decimals, const QLocale &locale = QLocale());
// An amount of dinars, the one form every page shows: the figure (a decimal's plain text,
// "1500" or "12.5") in the locale's digits and decimal sign, then " DZD", kept left to right
// as one piece, so that an Arabic sentence neither reorders its parts nor splits it.
QString amount(const QString &plainNumber, const QLocale &locale = QLocale());
QString amount(qint64 value, const QLocale &locale = QLocale());

} // namespace localeformat
