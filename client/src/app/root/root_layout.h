// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// The three root frames, chosen by the window width.
namespace RootLayout {
Q_NAMESPACE
QML_ELEMENT

enum Kind { Desktop, Tablet, Mobile };
Q_ENUM_NS(Kind)

} // namespace RootLayout
