// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The pack chosen on the purchase page, kept by the page so that a change between its narrow
// and wide layouts (each with its own PaymentPageModel) keeps the choice.
class PaymentPackSelection : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString packId READ packId WRITE setPackId NOTIFY packIdChanged)
public:
    using QObject::QObject;

    QString packId() const { return m_packId; }
    void setPackId(const QString &packId)
    {
        if (m_packId == packId)
            return;
        m_packId = packId;
        emit packIdChanged();
    }

signals:
    void packIdChanged();

private:
    QString m_packId;
};
