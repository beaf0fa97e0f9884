// SPDX-License-Identifier: MIT
#pragma once

#include "core/scope/scoped_store.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

class PinProvider;

// The other-pin view (desktop panel and mobile sheet) as QML sees it. It shows the held pin
// only while that pin is the one its route names; otherwise "pin_not_found".
class PinPanelModel : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QString pinId READ pinId WRITE setPinId NOTIFY pinIdChanged)
    // "loading", "notFound" or "content".
    Q_PROPERTY(QString phase READ phase NOTIFY changed)
    Q_PROPERTY(bool hasPin READ hasPin NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString description READ description NOTIFY changed)
    // "public", "historic", "event", "store" or "" for any other type; QML colours the panel by it
    // (Theme.pinColor).
    Q_PROPERTY(QString typeName READ typeName NOTIFY changed)
    Q_PROPERTY(QString typeKey READ typeKey NOTIFY changed)
    Q_PROPERTY(QString pinDateText READ pinDateText NOTIFY changed)
    Q_PROPERTY(QString endDateText READ endDateText NOTIFY changed)
    Q_PROPERTY(double latitude READ latitude NOTIFY changed)
    Q_PROPERTY(double longitude READ longitude NOTIFY changed)
    Q_PROPERTY(QStringList attachments READ attachments NOTIFY changed)
    Q_PROPERTY(QString tileServer READ tileServer CONSTANT)

public:
    explicit PinPanelModel(QObject *parent = nullptr);
    explicit PinPanelModel(PinProvider *provider, QObject *parent = nullptr);

    QString pinId() const { return m_pinId; }
    void setPinId(const QString &id);

    QString phase() const;
    bool hasPin() const;
    QString title() const;
    QString description() const;
    QString typeName() const;
    QString typeKey() const;
    QString pinDateText() const;
    QString endDateText() const;
    double latitude() const;
    double longitude() const;
    QStringList attachments() const;
    static QString tileServer();

    // Loads the pin; the one held shows at once and is read again behind it.
    Q_INVOKABLE void start();
    // Desktop close: forgets the held pin and its media.
    Q_INVOKABLE void close();
    // Puts the link on the clipboard; returns it.
    Q_INVOKABLE QString share();

signals:
    void pinIdChanged();
    void changed();

private:
    // The scope's viewed pin, followed.
    ScopedStore<PinProvider> m_provider;
    QString m_pinId;
};
