// SPDX-License-Identifier: MIT
#include "frame_insets.h"

#include <QJSEngine>

FrameInsets::FrameInsets(QObject *parent) : QObject(parent) {}

FrameInsets *FrameInsets::instance()
{
    static auto *insets = new FrameInsets(nullptr);
    return insets;
}

FrameInsets *FrameInsets::create(QQmlEngine *, QJSEngine *)
{
    FrameInsets *insets = instance();
    QJSEngine::setObjectOwnership(insets, QJSEngine::CppOwnership);
    return insets;
}

void FrameInsets::setTop(qreal top)
{
    if (qFuzzyCompare(m_top + 1, top + 1))
        return;
    m_top = top;
    emit topChanged();
}
