// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

// How much of the page the root frame's bars cover: the phone's header lies over the top of
// every page, and its height follows what it holds (signed out it is taller); its bottom bar
// lies over the bottom of the pages that show it. The frame writes them; a page that places
// something at its top or its bottom (a message along the window's bottom) reads them instead
// of a fixed inset.
class FrameInsets : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(qreal top READ top WRITE setTop NOTIFY topChanged)
    Q_PROPERTY(qreal bottom READ bottom WRITE setBottom NOTIFY bottomChanged)
public:
    // No default constructor: QML must take the shared instance through create().
    explicit FrameInsets(QObject *parent);

    static FrameInsets *instance();
    static FrameInsets *create(QQmlEngine *, QJSEngine *);

    qreal top() const { return m_top; }
    void setTop(qreal top);
    qreal bottom() const { return m_bottom; }
    void setBottom(qreal bottom);

signals:
    void topChanged();
    void bottomChanged();

private:
    qreal m_top = 0;
    qreal m_bottom = 0;
};
