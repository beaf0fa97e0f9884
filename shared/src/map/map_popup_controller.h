// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

// Which marker's popup is open (at most one). Shared between a map and its owner.
//
// The open popup belongs to its item, not to a place in the list: when the owner gives the
// keys of a new list of items (setKeys), the popup follows its item to its new index, or
// closes when the item is gone. Without keys the index is all there is.
class MapPopupController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int openIndex READ openIndex NOTIFY openIndexChanged)

public:
    using QObject::QObject;
    int openIndex() const { return m_open; }
    QString openKey() const { return m_openKey; }
    // Tapping a marker: opens its popup and hides the others, or hides its own.
    Q_INVOKABLE void togglePopup(int markerIndex);
    Q_INVOKABLE void showPopup(int markerIndex);
    Q_INVOKABLE void hideAllPopups();
    // The keys of the items the markers show now, in marker order (one per item).
    void setKeys(const QStringList &keys);

signals:
    void openIndexChanged();

private:
    void setOpen(int index, const QString &key);

    int m_open = -1;
    QString m_openKey;
    QStringList m_keys;
};
