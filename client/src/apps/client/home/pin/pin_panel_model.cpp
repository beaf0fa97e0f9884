// SPDX-License-Identifier: MIT
#include "pin_panel_model.h"

#include "services/localization/locale_format.h"

#include "core/config/client_app_config.h"
#include "core/missions/panel_paths.h"
#include "core/scope/user_scope.h"
#include "pin_provider.h"
#include "services/locator/locator.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLocale>

namespace {

// Presents the viewed pin to QML by reading a PinProvider on each call; of its own it stores only
// the requested id. The getters for texts, dates, coordinates and attachments first ask hasPin and
// give an empty or zero value when the held pin is not the requested one. Setting the id loads
// nothing: start issues the request, and its result is seen through the provider's state, whose
// changes are passed on as changed. Callers should therefore set the id before start.
QCoro::Task<> pinPanelDetached(QCoro::Task<std::optional<Pin>> task)
{
    // The task is a parameter, so this coroutine owns it until the load ends. Its result is
    // dropped because the getters read the provider's state instead.
    co_await std::move(task);
}

QString pinDateFormatted(const std::optional<Date> &date)
{
    if (!date)
        return {};
    return localeformat::date(date->toDateTime().toQDateTime());
}

} // namespace

// The current scope's store, or none where it is not built (a view shown without the running
// client's services): the panel then shows "not found".
PinPanelModel::PinPanelModel(QObject *parent) : QObject(parent), m_provider(this, [this] { emit changed(); }) {}

PinPanelModel::PinPanelModel(PinProvider *provider, QObject *parent)
    : QObject(parent), m_provider(this, {.changed = [this] { emit changed(); }}, provider)
{
}

void PinPanelModel::setPinId(const QString &id)
{
    if (id == m_pinId)
        return;
    m_pinId = id;
    emit pinIdChanged();
    // The getters compare the held pin with this id, so their values can change although the
    // provider's state did not.
    emit changed();
}

bool PinPanelModel::hasPin() const
{
    // The order matters: the store and the held pin are tested before the pin is dereferenced. The
    // getters rely on a true result when they dereference it themselves.
    return m_provider && m_provider->state().otherPin
        && missionpanel::routeMatches(m_provider->state().otherPin->id(), m_pinId);
}

QString PinPanelModel::phase() const
{
    // Loading goes before content, so a running getPin hides even a matching pin. A reopenPin does
    // not raise the flag and leaves the content in view.
    if (m_provider && m_provider->state().isLoading)
        return QStringLiteral("loading");
    return hasPin() ? QStringLiteral("content") : QStringLiteral("notFound");
}

QString PinPanelModel::title() const
{
    return hasPin() ? m_provider->state().otherPin->title() : QString();
}

QString PinPanelModel::description() const
{
    return hasPin() ? m_provider->state().otherPin->description() : QString();
}

QString PinPanelModel::typeName() const
{
    if (!hasPin())
        return {};
    const PinTypeEnum type = m_provider->state().otherPin->pinType();
    // Types outside these four give an empty name here, while typeKey still builds a key from the
    // name of whatever type the pin has.
    if (type == PinTypeEnum::public_ || type == PinTypeEnum::historic || type == PinTypeEnum::event
        || type == PinTypeEnum::store)
        return type.name();
    return {};
}

QString PinPanelModel::typeKey() const
{
    return hasPin() ? QStringLiteral("pin_type_") + m_provider->state().otherPin->pinType().name() : QString();
}

QString PinPanelModel::pinDateText() const
{
    return hasPin() ? pinDateFormatted(m_provider->state().otherPin->pinDate()) : QString();
}

QString PinPanelModel::endDateText() const
{
    return hasPin() ? pinDateFormatted(m_provider->state().otherPin->endDate()) : QString();
}

double PinPanelModel::latitude() const
{
    return hasPin() ? m_provider->state().otherPin->geolocation().latitude().toDouble() : 0.0;
}

double PinPanelModel::longitude() const
{
    return hasPin() ? m_provider->state().otherPin->geolocation().longitude().toDouble() : 0.0;
}

QStringList PinPanelModel::attachments() const
{
    QStringList paths;
    if (!hasPin())
        return paths;
    const Pin &pin = *m_provider->state().otherPin;
    // A pin without a file list counts as one with an empty list and gives no paths.
    for (const MediaStorableFile &file : pin.files().value_or(QList<MediaStorableFile>()))
        paths.append(missionpanel::pinAttachmentPath(pin.id(), file.fileId()));
    return paths;
}

void PinPanelModel::start()
{
    if (!m_provider || m_pinId.isEmpty())
        return;
    // The held pin shows at once and is read again behind it: its owner may have changed it.
    if (hasPin()) {
        // Uses reopenPin because getPin would raise the loading flag and replace the visible
        // content with the loading phase.
        pinPanelDetached(m_provider->reopenPin(m_pinId));
        return;
    }
    pinPanelDetached(m_provider->getPin(m_pinId));
}

void PinPanelModel::close()
{
    if (!m_provider)
        return;
    m_provider->panelClosed();
}

QString PinPanelModel::share()
{
    const auto config = Locator::instance().find<ClientAppConfig>();
    const QString base = config ? config->clientUrl() : ClientAppConfig::defaultClientUrl();
    // Built from the requested id, not the held pin, so the link can be made before the pin has
    // loaded. It is returned even when there is no clipboard.
    const QString link = missionpanel::pinShareLink(base, m_pinId);
    if (QClipboard *clipboard = QGuiApplication::clipboard())
        clipboard->setText(link);
    return link;
}

QString PinPanelModel::tileServer()
{
    // A missing configuration and one that throws both give an empty string, so no exception gets
    // out into the QML property read.
    try {
        if (const auto config = Locator::instance().find<ClientAppConfig>())
            return config->tileServer();
    } catch (...) {
    }
    return {};
}
