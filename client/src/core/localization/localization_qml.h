// SPDX-License-Identifier: MIT
#pragma once

#include "services/localization/localization_service.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

// The process-wide LocalizationService as the QML singleton `LocalizationService`: the
// restart view follows its restartKey, the language menus call changeLanguage.
struct LocalizationServiceForeign {
    Q_GADGET
    QML_FOREIGN(LocalizationService)
    QML_NAMED_ELEMENT(LocalizationService)
    QML_SINGLETON
};
