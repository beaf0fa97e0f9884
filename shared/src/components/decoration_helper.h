// SPDX-License-Identifier: MIT
#pragma once

#include "button_action.h"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// Decisions of the shared form fields; the look itself lives in the QML
// components (DecoratedTextField, LabeledField, PrimaryButton, ...).
class DecorationHelper : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString numericPattern READ numericPattern CONSTANT)
    Q_PROPERTY(int numericInputHints READ numericInputHints CONSTANT)
public:
    using QObject::QObject;

    static QString numericPattern();
    // Whole-text allow-list of the labelled numeric field: optional minus,
    // digits, optionally one point and digits.
    static bool isAllowedNumeric(const QString &text);
    // A refused edit is dropped; the field keeps the text it had before it.
    static QString filterNumericEdit(const QString &previous, const QString &edited);
    // Numeric keyboard with sign and decimal point.
    static int numericInputHints();

    // Converts C++ actions to the plain objects ItemActions.qml draws; each
    // object carries "label", "textColor", "backgroundColor" and "index".
    static QVariantList actionEntries(const QList<ButtonAction> &actions);

    Q_INVOKABLE bool allowedNumeric(const QString &text) const { return isAllowedNumeric(text); }
    Q_INVOKABLE QString filterNumeric(const QString &previous, const QString &edited) const
    {
        return filterNumericEdit(previous, edited);
    }
};
