// SPDX-License-Identifier: MIT
#include "result_host.h"

#include "helpers/application_end.h"
#include "services/locator/locator.h"

#include <QJSEngine>
#include <QPointer>

// Keeps at most one result dialog open and reports its closing once. A dialog is built from C++
// values or from a QML map, then show() stores it under a fresh id and starts its timer if it has
// a delay. The timer, close() and a newer show() all end in finish(), which clears the state
// before it tells anyone. An id of 0 means that nothing is shown, which is why ids start at 1.
ResultDialog ResultDialog::of(Kind kind, const QString &picture, const QString &title, const QString &message,
                              int closeDelayMs)
{
    ResultDialog d;
    d.kind = kind;
    d.picture = picture;
    d.title = title;
    d.message = message;
    d.closeDelayMs = closeDelayMs;
    return d;
}

ResultDialog ResultDialog::fromMap(const QVariantMap &map)
{
    ResultDialog d;
    const QString kind = map.value(QStringLiteral("kind")).toString();
    // An absent or unknown kind matches neither branch and leaves the default, Success.
    if (kind == QLatin1String("failure"))
        d.kind = Kind::Failure;
    else if (kind == QLatin1String("info"))
        d.kind = Kind::Info;
    d.picture = map.value(QStringLiteral("picture")).toString();
    d.title = map.value(QStringLiteral("title")).toString();
    d.message = map.value(QStringLiteral("message")).toString();
    d.closeDelayMs = map.value(QStringLiteral("closeDelay"), 0).toInt();
    d.buttons = map.value(QStringLiteral("buttons")).toStringList();
    d.dismissOnTapOutside = map.value(QStringLiteral("dismissOnTapOutside"), false).toBool();
    return d;
}

ResultHost::ResultHost(QObject *parent) : QObject(parent)
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, [this] { finish(-1); });
}

ResultHost::~ResultHost() = default;

ResultHost *ResultHost::instance()
{
    Locator &locator = Locator::instance();
    if (locator.isRegistered<ResultHost>())
        return locator.get<ResultHost>().get();
    // A QPointer turns null when its object is destroyed, so a later call builds a new host
    // instead of returning a dangling pointer.
    static QPointer<ResultHost> fallback;
    if (!fallback)
        fallback = ApplicationEnd::owned(new ResultHost(nullptr));
    return fallback;
}

ResultHost *ResultHost::create(QQmlEngine *, QJSEngine *)
{
    ResultHost *host = instance();
    QJSEngine::setObjectOwnership(host, QJSEngine::CppOwnership);
    return host;
}

int ResultHost::show(const ResultDialog &dialog, OnClosed onClosed)
{
    // The old dialog has to finish before m_dialog and m_onClosed are overwritten, or its callback
    // would be lost.
    if (m_id != 0)
        finish(-1);
    m_dialog = dialog;
    m_id = m_nextId++;
    m_onClosed = std::move(onClosed);
    if (dialog.closeDelayMs > 0)
        m_timer.start(dialog.closeDelayMs);
    // Copied because a slot run by either signal may close or replace this dialog, which changes
    // m_id.
    const int id = m_id;
    emit changed();
    emit shown(id);
    return id;
}

int ResultHost::show(const QVariantMap &dialog)
{
    return show(ResultDialog::fromMap(dialog));
}

void ResultHost::close(int id, int button)
{
    if (id != 0 && id == m_id)
        finish(button);
}

void ResultHost::finish(int button)
{
    const int id = m_id;
    if (id == 0)
        return;
    m_timer.stop();
    m_id = 0;
    m_dialog = {};
    // Taken out of the member before anyone is told, so a dialog shown from a slot or from the
    // callback can store its own callback.
    OnClosed onClosed = std::exchange(m_onClosed, {});
    emit changed();
    emit closed(id, button);
    // Last: the callback may show the next dialog.
    if (onClosed)
        onClosed(button);
}

QString ResultHost::kindName() const
{
    switch (m_dialog.kind) {
    case ResultDialog::Kind::Failure:
        return QStringLiteral("failure");
    case ResultDialog::Kind::Info:
        return QStringLiteral("info");
    case ResultDialog::Kind::Success:
        break;
    }
    return QStringLiteral("success");
}
