// SPDX-License-Identifier: MIT
#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <functional>

class QJSEngine;
class QQmlEngine;

// One result, failure or confirmation dialog, as the window-level host draws it.
struct ResultDialog {
    enum class Kind { Success, Failure, Info };
    Kind kind = Kind::Success;
    // An asset path ("content/images/oops.png") or a url; "" for no picture.
    QString picture;
    // Shown as given: translate keys before.
    QString title;
    QString message;
    // Closes itself after this many milliseconds; 0 keeps it until it is closed.
    int closeDelayMs = 0;
    // Button labels, shown at the end edge; a button closes the dialog with its index.
    QStringList buttons;
    bool dismissOnTapOutside = false;

    // A result without buttons that a tap outside does not close.
    static ResultDialog of(Kind kind, const QString &picture, const QString &title, const QString &message,
                           int closeDelayMs);
    static ResultDialog success(const QString &picture, const QString &title, const QString &message, int closeDelayMs)
    {
        return of(Kind::Success, picture, title, message, closeDelayMs);
    }
    static ResultDialog failure(const QString &picture, const QString &title, const QString &message, int closeDelayMs)
    {
        return of(Kind::Failure, picture, title, message, closeDelayMs);
    }
    // {kind: "success"|"failure"|"info", picture, title, message, closeDelay, buttons,
    // dismissOnTapOutside}; missing keys keep their defaults.
    static ResultDialog fromMap(const QVariantMap &map);
};

// The one dialog host above the router: a page may show its result and navigate away in the
// same step, because the dialog lives with the window, not with the page. One dialog at a time:
// a new one replaces the one on screen, which closes first (closed with button -1).
//
//   ResultHost::instance()->show(ResultDialog::success("content/images/happy_zarki.png",
//                                                      qtTrId("rate_successfully"), qtTrId("..."), 2000),
//                                [](int button) { /* navigate when it has closed */ });
//
// QML: ResultHost.show({...}) returns the id; `closed(id, button)` tells when it went.
class ResultHost : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool open READ isOpen NOTIFY changed)
    Q_PROPERTY(int dialogId READ dialogId NOTIFY changed)
    Q_PROPERTY(QString kind READ kindName NOTIFY changed)
    Q_PROPERTY(QString picture READ picture NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString message READ message NOTIFY changed)
    Q_PROPERTY(QStringList buttons READ buttons NOTIFY changed)
    Q_PROPERTY(bool dismissOnTapOutside READ dismissOnTapOutside NOTIFY changed)

public:
    using OnClosed = std::function<void(int button)>;

    // No default constructor: QML must take the shared instance through create().
    explicit ResultHost(QObject *parent);
    ~ResultHost() override;

    // The locator's instance when one is registered, else a process-wide one.
    static ResultHost *instance();
    static ResultHost *create(QQmlEngine *, QJSEngine *);

    // Returns the id of the dialog. `onClosed` runs once, when this dialog closes (its button,
    // or -1 for its timer, a tap outside, Escape or a newer dialog).
    int show(const ResultDialog &dialog, OnClosed onClosed = {});
    Q_INVOKABLE int show(const QVariantMap &dialog);
    // Closes the dialog `id` if it is the one on screen; an older id does nothing.
    Q_INVOKABLE void close(int id, int button = -1);

    bool isOpen() const { return m_id != 0; }
    int dialogId() const { return m_id; }
    const ResultDialog &current() const { return m_dialog; }
    QString kindName() const;
    QString picture() const { return m_dialog.picture; }
    QString title() const { return m_dialog.title; }
    QString message() const { return m_dialog.message; }
    QStringList buttons() const { return m_dialog.buttons; }
    bool dismissOnTapOutside() const { return m_dialog.dismissOnTapOutside; }

signals:
    void changed();
    void shown(int id);
    void closed(int id, int button);

private:
    void finish(int button);

    ResultDialog m_dialog;
    int m_id = 0;
    int m_nextId = 1;
    OnClosed m_onClosed;
    QTimer m_timer;
};
