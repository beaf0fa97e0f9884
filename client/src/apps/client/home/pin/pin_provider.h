// SPDX-License-Identifier: MIT
#pragma once

#include "model/pin.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>
#include <optional>

class PinRepository;

// The pin being viewed over the home map. It outlives the views, so reopening the held pin
// shows it at once; only the desktop close button clears it.
struct PinState {
    QList<QString> media; // file ids of the held pin
    std::optional<Pin> otherPin;
    bool isLoading = false;

    friend bool operator==(const PinState &, const PinState &) = default;
};

class PinProvider : public QObject {
    Q_OBJECT

public:
    explicit PinProvider(std::shared_ptr<PinRepository> repository, QObject *parent = nullptr);

    // The process-wide holder, created on first use with the locator's repository.
    static PinProvider &pinProvider();

    const PinState &state() const { return m_state; }
    // Loads the pin and holds it; None on failure (the held pin then stays) or when a later
    // load, a user change or the holder's end made the answer unwanted.
    QCoro::Task<std::optional<Pin>> getPin(QString id);
    void setOtherPin(std::optional<Pin> pin);
    void setMedia(QList<QString> media);

signals:
    void stateChanged();

private:
    void replaceState(PinState next);
    void onAuthStateChanged();

    std::shared_ptr<PinRepository> m_repository;
    PinState m_state;
    QString m_userKey;
    quint64 m_generation = 0;
};
