// SPDX-License-Identifier: MIT
#pragma once

#include "helpers/latest_request.h"
#include "helpers/state_store.h"
#include "model/pin.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>
#include <optional>

class VxServiceClientService;

// The pin being viewed over the home map. It outlives the views, so reopening the held pin
// shows it at once; only the desktop close button clears it. One per user's scope (and the
// signed-out one): another user never sees it.
struct PinState {
    QList<QString> media; // file ids of the held pin
    std::optional<Pin> otherPin;
    bool isLoading = false;

    friend bool operator==(const PinState &, const PinState &) = default;
};

class PinProvider : public StateStore<PinState> {
    Q_OBJECT

public:
    explicit PinProvider(std::shared_ptr<VxServiceClientService> backend, QObject *parent = nullptr);

    // Loads the pin and holds it; None on failure (the held pin then stays) or when a later
    // load or the store's end made the answer unwanted.
    QCoro::Task<std::optional<Pin>> getPin(QString id);
    // The held pin read again behind what is shown, for its panel opened again: no loading
    // state, and a failure keeps the held pin. Dropped by a load started meanwhile, by a later
    // reload, or once another pin (or none) is held.
    QCoro::Task<std::optional<Pin>> reopenPin(QString id);
    // The pin's panel was closed: no held pin, nor its files.
    void panelClosed();

private:
    std::shared_ptr<VxServiceClientService> m_backend;
    LatestRequest m_loads;
    LatestRequest m_reopens;
};
