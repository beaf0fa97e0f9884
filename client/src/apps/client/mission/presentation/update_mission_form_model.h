// SPDX-License-Identifier: MIT
#pragma once

#include "apps/client/mission/application/mission_form_rules.h"
#include "edit_form_stored_photos.h"
#include "mission_form_model_base.h"

#include "core/router/route_page.h"

#include <QString>

// The edit-mission form: the wide panel in its three modes, or the sheet with its two tabs.
// It shows and drives the holder's one open mission: loading, the two text fields, stored
// photos (marked for the next save on the panel, deleted at once on the sheet), new photos,
// save, share and close (panel). The sheet's delete is MissionDeleteModel's.
class UpdateMissionFormModel : public MissionFormModelBase {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString missionId READ missionId WRITE setMissionId NOTIFY missionIdChanged)
    Q_PROPERTY(bool viewOnly READ viewOnly WRITE setViewOnly NOTIFY modeChanged)
    Q_PROPERTY(bool requestsOnly READ requestsOnly WRITE setRequestsOnly NOTIFY modeChanged)
    // The panel's mode (translation key of the header, what is shown); the sheet has its own.
    Q_PROPERTY(QString headerTitle READ headerTitle NOTIFY modeChanged)
    Q_PROPERTY(bool showSave READ showSave NOTIFY modeChanged)
    Q_PROPERTY(bool fieldsReadOnly READ fieldsReadOnly NOTIFY modeChanged)
    Q_PROPERTY(bool showAddTile READ showAddTile NOTIFY modeChanged)
    Q_PROPERTY(bool showStoredDelete READ showStoredDelete NOTIFY modeChanged)
    Q_PROPERTY(bool showPlace READ showPlace NOTIFY modeChanged)
    Q_PROPERTY(bool showRequests READ showRequests NOTIFY modeChanged)
    // The sheet's tab: 0 "requests" (first), 1 "generic_details".
    Q_PROPERTY(int selectedTab READ selectedTab WRITE setSelectedTab NOTIFY selectedTabChanged)
    // The tab the sheet opens on while its route page keeps none (the edit route: the details).
    Q_PROPERTY(int firstTab READ firstTab WRITE setFirstTab NOTIFY selectedTabChanged)
    // Body: busy while the holder loads; "mission_not_found" when this mission is not open.
    Q_PROPERTY(bool loading READ loading NOTIFY stateChanged)
    Q_PROPERTY(bool hasMission READ hasMission NOTIFY stateChanged)
    Q_PROPERTY(bool saving READ saving NOTIFY stateChanged)
    Q_PROPERTY(bool saveEnabled READ saveEnabled NOTIFY stateChanged)
    Q_PROPERTY(QStringList storedPhotos READ storedPhotos NOTIFY stateChanged)
    Q_PROPERTY(QString address READ address NOTIFY stateChanged)
    Q_PROPERTY(double latitude READ latitude NOTIFY stateChanged)
    Q_PROPERTY(double longitude READ longitude NOTIFY stateChanged)
    Q_PROPERTY(QString tileServer READ tileServer CONSTANT)
    // The page the form is shown on: it keeps the texts typed while the route stays, so that a
    // form built again (the other layout, a new language) shows them and not the stored ones.
    Q_PROPERTY(RoutePage *routePage READ routePage WRITE setRoutePage NOTIFY routePageChanged)

public:
    explicit UpdateMissionFormModel(QObject *parent = nullptr);
    explicit UpdateMissionFormModel(const MissionStoreSet &stores, QObject *parent = nullptr);

    QString missionId() const { return m_missionId; }
    void setMissionId(const QString &id);
    bool viewOnly() const { return m_viewOnly; }
    void setViewOnly(bool on);
    bool requestsOnly() const { return m_requestsOnly; }
    void setRequestsOnly(bool on);
    QString headerTitle() const { return mode().headerTitle; }
    bool showSave() const { return mode().showSave; }
    bool fieldsReadOnly() const { return mode().fieldsReadOnly; }
    bool showAddTile() const { return mode().showAddTile; }
    bool showStoredDelete() const { return mode().showStoredDelete; }
    bool showPlace() const { return mode().showPlace; }
    bool showRequests() const { return mode().mode == MissionFormRules::EditMode::RequestsOnly; }
    int selectedTab() const { return m_tab; }
    void setSelectedTab(int tab);
    int firstTab() const { return m_firstTab; }
    void setFirstTab(int tab);
    bool loading() const;
    bool hasMission() const;
    bool saving() const { return m_saving; }
    bool saveEnabled() const;
    QStringList storedPhotos() const;
    QString address() const;
    double latitude() const;
    double longitude() const;
    QString tileServer() const;
    RoutePage *routePage() const { return m_page.data(); }
    void setRoutePage(RoutePage *page);

    // Right after the view's first build: fills the fields from the open mission when it is
    // this one, else loads it and fills them then.
    Q_INVOKABLE void start();
    // The texts as typed: kept here (and by the route page) until the save hands them over.
    Q_INVOKABLE void titleEdited(const QString &text);
    Q_INVOKABLE void descriptionEdited(const QString &text);
    Q_INVOKABLE void categoryChosen(const QString &wireValue);
    // The delete button of a stored photo: the panel marks it for the next save, the sheet
    // deletes it on the back end at once.
    Q_INVOKABLE void removeStoredPhoto(const QString &fileId);
    Q_INVOKABLE QString storedPicturePath(const QString &fileId) const;
    // Ignored while a save runs; the dialog tells the outcome.
    Q_INVOKABLE void save();
    // Puts the link on the clipboard and tells so; returns the link ("" without a mission).
    Q_INVOKABLE QString share();
    // The panel's close: the open mission and the form's photos and marks are dropped.
    Q_INVOKABLE void close();

signals:
    void missionIdChanged();
    void modeChanged();
    void selectedTabChanged();
    void routePageChanged();
    void stateChanged();
    // The two fields take these texts (on opening and after a save).
    void fieldsFilled(const QString &title, const QString &description);

protected:
    QStringList storedPicturePaths() const override;
    QStringList storedFileIds() const override { return storedPhotos(); }
    void storesReplaced() override;
    void storeChanged() override;

private:
    MissionFormRules::EditModeInfo mode() const;
    // `typed`: the texts kept by the page win over the mission's (not after a save).
    void fillFromOpenMission(bool typed = true);
    void onHolderChanged();
    bool isThisMissionOpen() const;
    void setSaving(bool on);

    QString m_missionId;
    QPointer<RoutePage> m_page;
    bool m_viewOnly = false;
    bool m_requestsOnly = false;
    int m_tab = 0;
    int m_firstTab = 0;
    bool m_saving = false;
    // The stores' changes are followed from the first start on.
    bool m_started = false;
    // The fields as typed or filled, sent by the save.
    QString m_title;
    QString m_description;
    // What the form last showed of the open mission's photos.
    EditFormStoredPhotos m_storedPhotos;
    // The fields wait for the mission to open.
    bool m_fillPending = false;
};
