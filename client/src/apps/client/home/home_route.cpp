// SPDX-License-Identifier: MIT
#include "home_route.h"

// Builds the /home route and its four children, which all use one page name and one QML file and
// differ in path, arguments and overlay panel. The caller supplies the mission and add-mission
// panels, while the pin panel is set here.
Route HomeRoute::routes(const HomeOverlayPanels &panels)
{
    // Every level is the home root page (with the child's overlay), so the map beneath
    // keeps its state while overlays open, close and change.
    const QString page = QStringLiteral("HomeRootPage");
    const QUrl qml(QStringLiteral("qrc:/Tasklora/Home/qml/home/HomeRootPage.qml"));
    // What the overlay over the map shows for each child.
    const QUrl &missionPanel = panels.mission;
    // Unlike the other two panels this one lies in the Home module itself, so it needs no entry in
    // HomeOverlayPanels.
    const QUrl pinPanel(QStringLiteral("qrc:/Tasklora/Home/qml/home/ViewPinFromHomePage.qml"));
    const QUrl &addPanel = panels.addMission;
    // The names given to pathArguments have to match the segments of the child's path, such as
    // idMission in /viewMission/:idMission. The chat child shows the same mission panel as
    // viewMission but carries idChat as a further argument. addMissionFromHome has no path segment
    // and so no arguments, and the root has the page but no panel.
    return Route::plain(
               QStringLiteral("/home"), QStringLiteral("home"), page,
               {
                   Route::plain(QStringLiteral("/viewMission/:idMission"), QStringLiteral("viewMission"), page)
                       .withArguments(pathArguments({{QStringLiteral("idMission"), QStringLiteral("idMission")}}))
                       .withQml(qml)
                       .withPanel(missionPanel),
                   Route::plain(QStringLiteral("/viewOtherPin/:idPin"), QStringLiteral("viewOtherPin"), page)
                       .withArguments(pathArguments({{QStringLiteral("idPin"), QStringLiteral("idPin")}}))
                       .withQml(qml)
                       .withPanel(pinPanel),
                   Route::plain(QStringLiteral("/chatFromViewMission/:idMission/:idChat"),
                                QStringLiteral("chatFromViewMission"), page)
                       .withArguments(pathArguments({{QStringLiteral("idMission"), QStringLiteral("idMission")},
                                                     {QStringLiteral("idChat"), QStringLiteral("idChat")}}))
                       .withQml(qml)
                       .withPanel(missionPanel),
                   Route::plain(QStringLiteral("/addMissionFromHome"), QStringLiteral("addMissionFromHome"), page)
                       .withQml(qml)
                       .withPanel(addPanel),
               })
        .withQml(qml);
}
