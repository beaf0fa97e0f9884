// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QString>

#include <functional>

// One entry of an item-actions menu. The label is shown as given.
struct ButtonAction {
    QColor textColor;
    QColor backgroundColor;
    QString label;
    std::function<void()> onTap;
};
