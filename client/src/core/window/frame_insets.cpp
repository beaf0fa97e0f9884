// SPDX-License-Identifier: MIT
#include "frame_insets.h"

#include "helpers/application_end.h"

#include <QJSEngine>
#include <QPointer>

// Keeps one shared pair of inset values for C++ and QML, and signals only when a written value
// really differs.
FrameInsets::FrameInsets(QObject *parent) : QObject(parent) {}

FrameInsets *FrameInsets::instance()
{
    static QPointer<FrameInsets> insets;
    if (!insets)
        insets = ApplicationEnd::owned(new FrameInsets(nullptr));
    return insets;
}

FrameInsets *FrameInsets::create(QQmlEngine *, QJSEngine *)
{
    FrameInsets *insets = instance();
    // Otherwise the QML engine could delete the object that instance() still hands out.
    QJSEngine::setObjectOwnership(insets, QJSEngine::CppOwnership);
    return insets;
}

void FrameInsets::setTop(qreal top)
{
    // qFuzzyCompare does not work against 0, so both sides are shifted by 1: 0 and 0 compare as 1
    // and 1.
    if (qFuzzyCompare(m_top + 1, top + 1))
        return;
    m_top = top;
    emit topChanged();
}

void FrameInsets::setBottom(qreal bottom)
{
    if (qFuzzyCompare(m_bottom + 1, bottom + 1))
        return;
    m_bottom = bottom;
    emit bottomChanged();
}
