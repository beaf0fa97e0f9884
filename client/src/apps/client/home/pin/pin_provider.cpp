// SPDX-License-Identifier: MIT
#include "pin_provider.h"

#include "core/services/auth/auth_service.h"
#include "pin_repository.h"
#include "services/locator/locator.h"

namespace {

QString pinUserKey()
{
    const std::shared_ptr<AuthService> auth = Locator::instance().find<AuthService>();
    if (!auth || !auth->isConnected())
        return QStringLiteral("0:");
    const std::optional<CurrentUser> user = auth->currentUser();
    return QStringLiteral("1:") + (user ? user->id() : QString());
}

} // namespace

PinProvider::PinProvider(std::shared_ptr<PinRepository> repository, QObject *parent)
    : QObject(parent), m_repository(std::move(repository)), m_userKey(pinUserKey())
{
    if (const std::shared_ptr<AuthService> auth = Locator::instance().find<AuthService>())
        connect(auth.get(), &AuthStateSource::authStateChanged, this, &PinProvider::onAuthStateChanged);
}

PinProvider &PinProvider::pinProvider()
{
    static PinProvider *instance = new PinProvider(Locator::instance().get<PinRepository>());
    return *instance;
}

void PinProvider::replaceState(PinState next)
{
    m_state = std::move(next);
    emit stateChanged();
}

void PinProvider::onAuthStateChanged()
{
    const QString key = pinUserKey();
    if (key == m_userKey)
        return;
    m_userKey = key;
    ++m_generation;
    replaceState(PinState{});
}

QCoro::Task<std::optional<Pin>> PinProvider::getPin(QString id)
{
    const quint64 generation = ++m_generation;
    QPointer<PinProvider> self(this);
    const std::shared_ptr<PinRepository> repository = m_repository;
    PinState loading = m_state;
    loading.isLoading = true;
    replaceState(std::move(loading));
    std::optional<Pin> pin;
    try {
        QCoro::Task<Pin> load = repository->pinById(std::move(id));
        pin = co_await std::move(load);
    } catch (...) {
    }
    if (!self || self->m_generation != generation)
        co_return std::nullopt;
    PinState next = m_state;
    if (pin) {
        next.media.clear();
        for (const MediaStorableFile &file : pin->files().value_or(QList<MediaStorableFile>()))
            next.media.append(file.fileId());
        next.otherPin = pin;
        replaceState(next);
    }
    next.isLoading = false;
    replaceState(std::move(next));
    co_return pin;
}

void PinProvider::setOtherPin(std::optional<Pin> pin)
{
    PinState next = m_state;
    next.otherPin = std::move(pin);
    replaceState(std::move(next));
}

void PinProvider::setMedia(QList<QString> media)
{
    PinState next = m_state;
    next.media = std::move(media);
    replaceState(std::move(next));
}
