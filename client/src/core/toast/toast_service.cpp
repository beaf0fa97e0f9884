// SPDX-License-Identifier: MIT
#include "toast_service.h"

#include "helpers/application_end.h"
#include "services/locator/locator.h"

#include <QJSEngine>
#include <QPointer>
#include <QTimer>

// Keeps the list of toasts and closes each timed one when its time is up. ToastService gives a
// toast its id, appends it to the ToastModel and, for a positive duration, starts a timer kept
// under that id. The timeout and a manual dismissal both go through dismiss(), which drops the
// timer and the row together, and the model tells its views about each change.
ToastModel::ToastModel(QObject *parent) : QAbstractListModel(parent) {}

int ToastModel::rowCount(const QModelIndex &parent) const
{
    // The list is flat: a row has no children, so a valid parent counts zero.
    return parent.isValid() ? 0 : int(m_toasts.size());
}

QVariant ToastModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_toasts.size())
        return {};
    const Toast &t = m_toasts.at(index.row());
    switch (role) {
    case IdRole:
        return t.id;
    case KindRole:
        return int(t.kind);
    case TitleRole:
        return t.title;
    case MessageRole:
        return t.message;
    case DurationRole:
        return t.durationMs;
    default:
        return {};
    }
}

QHash<int, QByteArray> ToastModel::roleNames() const
{
    return {{IdRole, "toastId"},
            {KindRole, "kind"},
            {TitleRole, "title"},
            {MessageRole, "message"},
            {DurationRole, "durationMs"}};
}

void ToastModel::append(const Toast &toast)
{
    const int row = int(m_toasts.size());
    // Views must hear of the row before the list changes: with two toasts present, the new one is
    // row 2 and the count becomes 3.
    beginInsertRows({}, row, row);
    m_toasts.append(toast);
    endInsertRows();
    emit countChanged();
}

bool ToastModel::remove(int id)
{
    for (int row = 0; row < m_toasts.size(); ++row) {
        if (m_toasts.at(row).id != id)
            continue;
        beginRemoveRows({}, row, row);
        m_toasts.removeAt(row);
        endRemoveRows();
        emit countChanged();
        return true;
    }
    return false;
}

ToastService::ToastService(QObject *parent) : QObject(parent), m_model(std::make_unique<ToastModel>()) {}

ToastService::~ToastService() = default;

ToastService *ToastService::instance()
{
    Locator &locator = Locator::instance();
    if (locator.isRegistered<ToastService>())
        return locator.get<ToastService>().get();
    // The QPointer turns null when the fallback is destroyed, so a later call makes a new one
    // instead of returning a dangling pointer.
    static QPointer<ToastService> fallback;
    if (!fallback)
        fallback = ApplicationEnd::owned(new ToastService(nullptr));
    return fallback;
}

ToastService *ToastService::create(QQmlEngine *, QJSEngine *)
{
    ToastService *service = instance();
    // Without this the QML engine could delete a service that C++ code still uses.
    QJSEngine::setObjectOwnership(service, QJSEngine::CppOwnership);
    return service;
}

int ToastService::show(ToastModel::Kind kind, const QString &title, const QString &message, int durationMs)
{
    const int id = m_nextId++;
    m_model->append({id, kind, title, message, durationMs});
    if (durationMs > 0) {
        auto *timer = new QTimer(this);
        timer->setSingleShot(true);
        connect(timer, &QTimer::timeout, this, [this, id] { dismiss(id); });
        timer->start(durationMs);
        m_timers.insert(id, timer);
    }
    emit shown(id);
    return id;
}

int ToastService::showSuccess(const QString &title, const QString &message, int durationMs)
{
    return show(ToastModel::Success, title, message, durationMs);
}

int ToastService::showError(const QString &title, const QString &message, int durationMs)
{
    return show(ToastModel::Error, title, message, durationMs);
}

void ToastService::dismiss(int id)
{
    // On a timeout this runs inside the timer's own signal, hence deleteLater and not delete. An
    // id already gone yields a null timer and removes no row, so dismissing twice does nothing.
    if (QPointer<QTimer> timer = m_timers.take(id))
        timer->deleteLater();
    m_model->remove(id);
}
