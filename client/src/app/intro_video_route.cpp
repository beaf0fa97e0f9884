// SPDX-License-Identifier: MIT
#include "intro_video_route.h"

// Builds the intro video's route by binding its path and name to the QML page.
Route IntroVideoRoute::route()
{
    return Route::plain(QStringLiteral("/intro-video"), QStringLiteral("intro-video"), QStringLiteral("IntroVideoPage"))
        .withQml(QUrl(QStringLiteral("qrc:/Tasklora/IntroVideo/qml/introVideo/IntroVideoPage.qml")));
}
