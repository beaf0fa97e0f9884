// SPDX-License-Identifier: MIT
#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>

class QJSEngine;
class QQmlEngine;
class QTimer;

// The toasts on screen, newest last. Each toast closes itself after its duration or when
// dismissed; the one toast host of the root frame draws this list.
class ToastModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by ToastService")
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)
public:
    enum Kind { Success, Error, Info };
    Q_ENUM(Kind)
    enum Role { IdRole = Qt::UserRole + 1, KindRole, TitleRole, MessageRole, DurationRole };

    struct Toast {
        int id = 0;
        Kind kind = Success;
        QString title;
        QString message;
        int durationMs = 0;
    };

    explicit ToastModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    const QList<Toast> &toasts() const { return m_toasts; }
    void append(const Toast &toast);
    bool remove(int id);

signals:
    void countChanged();

private:
    QList<Toast> m_toasts;
};

// Shows success, error and information toasts from anywhere in the client, without a page
// context: C++ callers take the locator's instance (or instance()), QML the singleton
// `ToastService`. Texts are shown as given (translate keys before). A duration of 0 or less
// keeps the toast until it is dismissed.
class ToastService : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(ToastModel *toasts READ toasts CONSTANT)
public:
    static constexpr int defaultDurationMs = 5000;

    // No default constructor: QML must take the shared instance through create().
    explicit ToastService(QObject *parent);
    ~ToastService() override;

    // The locator's instance when one is registered, else a process-wide one.
    static ToastService *instance();
    static ToastService *create(QQmlEngine *, QJSEngine *);

    ToastModel *toasts() const { return m_model.get(); }

    // Each returns the id of the new toast.
    Q_INVOKABLE int show(ToastModel::Kind kind, const QString &title, const QString &message,
                         int durationMs = defaultDurationMs);
    Q_INVOKABLE int showSuccess(const QString &title, const QString &message, int durationMs = defaultDurationMs);
    Q_INVOKABLE int showError(const QString &title, const QString &message, int durationMs = defaultDurationMs);
    Q_INVOKABLE void dismiss(int id);

signals:
    void shown(int id);

private:
    std::unique_ptr<ToastModel> m_model;
    QHash<int, QPointer<QTimer>> m_timers;
    int m_nextId = 1;
};
