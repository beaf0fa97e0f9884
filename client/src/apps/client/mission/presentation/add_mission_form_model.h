// SPDX-License-Identifier: MIT
#pragma once

#include "mission_form_model_base.h"

#include "core/router/route_page.h"

#include <QString>

#include <memory>

class LocationService;
class StorageService;

// The add-mission form, wide panel or sheet: its messages, the submission, what follows a
// success, the cancel, the place prefill and picking. The mission being composed lives in
// the mission holder; the two texts as typed live here and in the route page, so that the
// other layout, or the same one built again, shows them, and reach the holder at submission.
class AddMissionFormModel : public MissionFormModelBase {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString returnRoute READ returnRoute WRITE setReturnRoute NOTIFY returnRouteChanged)
    // Translation keys of the messages under the fields; "" for none.
    Q_PROPERTY(QString titleError READ titleError NOTIFY errorsChanged)
    Q_PROPERTY(QString categoryError READ categoryError NOTIFY errorsChanged)
    Q_PROPERTY(QString locationError READ locationError NOTIFY errorsChanged)
    Q_PROPERTY(bool isSelectingLocation READ isSelectingLocation NOTIFY isSelectingLocationChanged)
    // The page the form is shown on: it keeps the texts while the route stays; none in tests.
    Q_PROPERTY(RoutePage *routePage READ routePage WRITE setRoutePage NOTIFY routePageChanged)
    // The texts as typed.
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY textsChanged)
    Q_PROPERTY(QString description READ description WRITE setDescription NOTIFY textsChanged)
    // The picked place's address, "" for none.
    Q_PROPERTY(QString address READ address NOTIFY draftChanged)
    // An add runs: the form is hidden behind a spinner.
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)

public:
    explicit AddMissionFormModel(QObject *parent = nullptr);
    explicit AddMissionFormModel(const MissionStoreSet &stores, QObject *parent = nullptr);

    QString returnRoute() const { return m_returnRoute; }
    void setReturnRoute(const QString &route);
    QString titleError() const { return m_titleError; }
    QString categoryError() const { return m_categoryError; }
    QString locationError() const { return m_locationError; }
    bool isSelectingLocation() const { return m_selecting; }
    RoutePage *routePage() const;
    void setRoutePage(RoutePage *page);
    QString title() const { return m_title; }
    void setTitle(const QString &title);
    QString description() const { return m_description; }
    void setDescription(const QString &description);
    QString address() const;
    bool loading() const;

    // After the first frame: the wide form takes a place when the holder has none, from the
    // device's position or else the stored map centre. Failures only reach the debug output.
    Q_INVOKABLE void start();
    // Checks everything at once, hands the trimmed texts to the holder, and sends when all is
    // there; false when a check failed (nothing is sent).
    Q_INVOKABLE bool submit();
    Q_INVOKABLE void cancel();
    Q_INVOKABLE void categoryChosen(const QString &wireValue);
    // A tap on the place card: the start point, then openSearchDialog. Ignored while a
    // selection runs.
    Q_INVOKABLE void selectLocation();
    // "Save" in the dialog, and the dialog gone (with or without a point).
    Q_INVOKABLE void placeChosen(double latitude, double longitude);
    Q_INVOKABLE void searchDialogClosed();

    // Seams for tests; the running client uses its registered services and 2 s.
    void setPositionServices(LocationService *location, std::shared_ptr<StorageService> storage);
    void setLeaveDelay(int milliseconds) { m_leaveDelayMs = milliseconds; }

signals:
    void returnRouteChanged();
    void errorsChanged();
    void isSelectingLocationChanged();
    void routePageChanged();
    void textsChanged();
    void loadingChanged();
    void openSearchDialog(bool hasStart, double latitude, double longitude);

protected:
    void storeChanged() override { emit loadingChanged(); }
    void storesReplaced() override { emit loadingChanged(); }

private:
    void setSelecting(bool selecting);
    void afterSuccess(const QString &notice);
    LocationService *location() const;
    std::shared_ptr<StorageService> storage() const;

    QString m_returnRoute = QStringLiteral("home");
    QString m_titleError;
    QString m_categoryError;
    QString m_locationError;
    QPointer<RoutePage> m_page;
    QString m_title;
    QString m_description;
    bool m_selecting = false;
    bool m_placePending = false;
    int m_leaveDelayMs = 2000;
    bool m_servicesSet = false;
    LocationService *m_location = nullptr;
    std::shared_ptr<StorageService> m_storage;
};
