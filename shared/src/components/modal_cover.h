// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// A modal card drawn inside a page instead of as a popup (another user's profile over the page
// it was opened from, a sheet or a form over a dimmed page). While one is active, what lies
// outside that page, the window's bars, is inert: the card holds an active cover, and a bar
// reads `anyActive` from an inactive one of its own. A card whose page is dimmed under it
// gives its cover the dimming's opacity (`veil`): the page draws it under the bars, and the bars
// are dimmed as much (`anyVeil`, the darkest of the active covers).
class ModalCover : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)
    Q_PROPERTY(qreal veil READ veil WRITE setVeil NOTIFY veilChanged)
    Q_PROPERTY(bool anyActive READ anyActive NOTIFY anyActiveChanged)
    Q_PROPERTY(qreal anyVeil READ anyVeil NOTIFY anyActiveChanged)
public:
    explicit ModalCover(QObject *parent = nullptr);
    ~ModalCover() override;

    bool active() const { return m_active; }
    void setActive(bool active);
    qreal veil() const { return m_veil; }
    void setVeil(qreal veil);
    // Some cover that exists is active.
    static bool anyActive();
    // The darkest veil of the active covers; 0 for none.
    static qreal anyVeil();

signals:
    void activeChanged();
    void veilChanged();
    void anyActiveChanged();

private:
    static void announce();

    bool m_active = false;
    qreal m_veil = 0;
};
