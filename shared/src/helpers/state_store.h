// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>

#include <utility>

// The change signal of every state holder lives here, so that QML properties of any holder can
// name it and templates below need no moc of their own.
class StateStoreBase : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

signals:
    void stateChanged();
};

// A holder of one value-type state. Only the holder changes it, through operations of its own
// named after what happened ("opened", "saved", "failed"): setState and update are protected, so
// the compiler refuses a write from outside. Nothing is emitted when the new state equals the old
// one, so bindings never wake for no change. A holder read through a feature's interface names
// that interface as Base; it must declare stateChanged().
template<class State, class Base = StateStoreBase> class StateStore : public Base {
public:
    explicit StateStore(QObject *parent = nullptr) : Base(parent) {}

    const State &state() const { return m_state; }

protected:
    // The whole state replaced, as a reset to a fresh state does.
    void setState(State next)
    {
        if (next == m_state)
            return;
        m_state = std::move(next);
        emit this->stateChanged();
    }

    // The one way to change part of it: a copy is changed and stored,
    // update([](State &s) { s.isLoading = true; }).
    template<class Change> void update(Change &&change)
    {
        State next = m_state;
        std::forward<Change>(change)(next);
        setState(std::move(next));
    }

    // For a state too large to copy on every change (a long history of rows): `change` edits the
    // state in place and returns whether it changed anything; stateChanged follows only then.
    template<class Change> void changeInPlace(Change &&change)
    {
        if (std::forward<Change>(change)(m_state))
            emit this->stateChanged();
    }

private:
    State m_state;
};
