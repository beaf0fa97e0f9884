// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// A modal card drawn inside a page instead of as a popup (another user's profile over the page
// it was opened from). While one is active, what lies outside that page, the window's bars, is
// inert: the card holds an active cover, and a bar reads `anyActive` from an inactive one of its
// own.
class ModalCover : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)
    Q_PROPERTY(bool anyActive READ anyActive NOTIFY anyActiveChanged)
public:
    explicit ModalCover(QObject *parent = nullptr);
    ~ModalCover() override;

    bool active() const { return m_active; }
    void setActive(bool active);
    // Some cover that exists is active.
    static bool anyActive();

signals:
    void activeChanged();
    void anyActiveChanged();

private:
    static void announce();

    bool m_active = false;
};
