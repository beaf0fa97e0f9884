// SPDX-License-Identifier: MIT
#include "pin_provider.h"

#include "core/services/facade/vx_service_client_service.h"

// Loads a pin from the back end into observable state, together with the file ids of its media.
// getPin raises the loading flag around its request; reopenPin refreshes the held pin without it
// and leaves the state alone on failure. Both note tickets before waiting and compare them
// afterwards, so an answer overtaken by a newer getPin is discarded.
PinProvider::PinProvider(std::shared_ptr<VxServiceClientService> backend, QObject *parent)
    : StateStore<PinState>(parent), m_backend(std::move(backend))
{
}

QCoro::Task<std::optional<Pin>> PinProvider::getPin(QString id)
{
    const LatestRequest::Ticket latest = m_loads.start();
    QPointer<PinProvider> self(this);
    const std::shared_ptr<VxServiceClientService> backend = m_backend;
    update([](PinState &s) { s.isLoading = true; });
    std::optional<Pin> pin;
    try {
        QCoro::Task<Pin> load = backend->getPinById(std::move(id));
        pin = co_await std::move(load);
    } catch (...) {
    }
    // An overtaken load must not touch isLoading, because the newer getPin is still using it.
    if (!self || !m_loads.isCurrent(latest))
        co_return std::nullopt;
    // A failed load keeps the earlier pin and media; only the loading flag is cleared below.
    if (pin) {
        update([&](PinState &s) {
            s.media.clear();
            for (const MediaStorableFile &file : pin->files().value_or(QList<MediaStorableFile>()))
                s.media.append(file.fileId());
            s.otherPin = pin;
        });
    }
    update([](PinState &s) { s.isLoading = false; });
    co_return pin;
}

QCoro::Task<std::optional<Pin>> PinProvider::reopenPin(QString id)
{
    const QPointer<PinProvider> self(this);
    // A getPin started meanwhile wins; this one cancels none.
    const LatestRequest::Ticket loads = m_loads.current();
    const LatestRequest::Ticket own = m_reopens.start();
    const std::shared_ptr<VxServiceClientService> backend = m_backend;
    std::optional<Pin> pin;
    try {
        // The id is copied here, not moved, because it is compared with the held pin after the
        // wait.
        QCoro::Task<Pin> load = backend->getPinById(id);
        pin = co_await std::move(load);
    } catch (...) {
    }
    if (!self || !m_loads.isCurrent(loads) || !m_reopens.isCurrent(own))
        co_return std::nullopt;
    const std::optional<Pin> &held = state().otherPin;
    // The panel may have been closed during the request; without this test the answer would bring
    // the forgotten pin back.
    if (!pin || !held || held->id() != id)
        co_return std::nullopt;
    update([&](PinState &s) {
        s.media.clear();
        for (const MediaStorableFile &file : pin->files().value_or(QList<MediaStorableFile>()))
            s.media.append(file.fileId());
        s.otherPin = pin;
    });
    co_return pin;
}

void PinProvider::panelClosed()
{
    update([](PinState &s) {
        s.otherPin.reset();
        s.media = {};
    });
}
