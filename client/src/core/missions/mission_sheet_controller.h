// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// The state of a sliding-up sheet over a page: closed at first, opened once after the
// page's first frame, followed by the finger while dragged and, when let go, either closed
// or sprung back open. `closed` fires once the sheet has gone down after having been open,
// so that the page can navigate away.
class MissionSheetController : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(qreal openHeight READ openHeight WRITE setOpenHeight NOTIFY changed)
    // How far the sheet shows above the bottom edge right now.
    Q_PROPERTY(qreal visibleHeight READ visibleHeight NOTIFY changed)
    Q_PROPERTY(bool opened READ isOpened NOTIFY changed)
    Q_PROPERTY(bool dragging READ isDragging NOTIFY changed)

public:
    explicit MissionSheetController(QObject *parent = nullptr);

    qreal openHeight() const { return m_openHeight; }
    void setOpenHeight(qreal height);
    qreal visibleHeight() const;
    bool isOpened() const { return m_opened; }
    bool isDragging() const { return m_dragging; }

    Q_INVOKABLE void open();
    Q_INVOKABLE void close();
    // The finger has moved the sheet down by `distance` (negative: up) since the drag began.
    Q_INVOKABLE void dragTo(qreal distance);
    // The finger let go with this downward speed (px/s).
    Q_INVOKABLE void release(qreal velocity);
    // The sheet's closing movement is over (the view calls it when its animation ends).
    Q_INVOKABLE void settled();

signals:
    void changed();
    void closed();

private:
    qreal m_openHeight = 0;
    qreal m_dragDistance = 0;
    bool m_opened = false;
    bool m_dragging = false;
    bool m_wasOpened = false;
    bool m_closedSent = false;
};
