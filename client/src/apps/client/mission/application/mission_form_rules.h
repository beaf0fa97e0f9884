// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <optional>

// The decisions of the add- and edit-mission forms, kept out of the views.
namespace MissionFormRules {

// Drops every character outside Latin letters, digits, the Arabic block and white space.
QString filterTitle(const QString &text);
// "required_field" for a missing or blank title / a category outside the accepted list.
QString validateTitle(const QString &text);
QString validateCategory(const QString &category, const QStringList &accepted);

struct SubmitChecks {
    QString titleError;
    QString categoryError;
    QString locationError;
    // First present message in the order title, category, location.
    QString first() const;
    bool ok() const { return first().isEmpty(); }
};
SubmitChecks validateMissionInputs(const QString &title, const QString &category, const QStringList &accepted,
                                   bool hasPlace);

// Where the form's place comes from when it opens or when the dialog needs a start point.
enum class PositionSource { None, Device, StoredCentre };
struct PositionInputs {
    bool serviceEnabled = false;
    bool permissionGranted = false;
    std::optional<double> storedLat;
    std::optional<double> storedLng;
    bool desktop = true;
};
PositionSource positionSource(const PositionInputs &in);
// The desktop prefill runs only while the holder has no address.
bool shouldPrefill(bool desktop, const QString &currentAddress);

// Picked files: images are those whose MIME type (from the content, else the name) starts
// with "image/".
struct PickDecision {
    QStringList kept;
    bool showInvalidDialog = false;
    bool addAny() const { return !kept.isEmpty(); }
};
PickDecision filterPickedFiles(const QStringList &paths, const QStringList &mimeTypes);
QString mimeTypeOf(const QString &path);
// Name filter of the desktop file dialog.
QStringList imageNameFilters();

// Modes of the edit panel.
enum class EditMode { Edit, ViewOnly, RequestsOnly };
struct EditModeInfo {
    EditMode mode = EditMode::Edit;
    QString headerTitle;
    bool showSave = false;
    bool fieldsReadOnly = false;
    bool showAddTile = false;
    bool showStoredDelete = false;
    bool showPlace = false;
};
// The sheet (`mobile`) always edits: its add tile, stored photos' delete and place show in any mode.
EditModeInfo editMode(bool viewOnly, bool requestsOnly, bool mobile = false);

// The result dialogs of the forms. `kind` tells the view which one closed; `picture` is an
// asset path; title and message are shown as they are (translated when made).
struct FormDialog {
    QString kind;
    QString picture;
    QString title;
    QString message;
    int closeDelayMs = 0;
    QVariantMap toMap() const;
};
FormDialog addFailedDialog(const QString &errorText);
FormDialog addSucceededDialog();
// Posted, but its photos were not kept: the heading says so, and the message how to add them.
FormDialog addedWithoutPhotosDialog(const QString &notice);
FormDialog invalidFileDialog();
FormDialog pickingErrorDialog();
// The panel and the sheet thank differently.
FormDialog updateSucceededDialog(bool sheet);
FormDialog updateFailedDialog(const QString &failure);
FormDialog deleteSucceededDialog();
FormDialog deleteFailedDialog(const QString &failure);
FormDialog linkCopiedDialog();

// Typed coordinates: both must parse and lie within -90..90 / -180..180.
std::optional<std::pair<double, double>> parseTypedCoordinates(const QString &lat, const QString &lon);
QString sixDecimals(double value);

} // namespace MissionFormRules

// The same rules as QML sees them.
class MissionFormLogic : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;
    Q_INVOKABLE QString filterTitle(const QString &text) const { return MissionFormRules::filterTitle(text); }
    Q_INVOKABLE QVariantMap validate(const QString &title, const QString &category, bool hasPlace) const;
    Q_INVOKABLE QStringList acceptedCategories() const;
    // "category_<name>" of a wire value.
    Q_INVOKABLE QString categoryLabelKey(const QString &wire) const;
    Q_INVOKABLE QStringList imageNameFilters() const { return MissionFormRules::imageNameFilters(); }
    Q_INVOKABLE QVariantMap editMode(bool viewOnly, bool requestsOnly) const;
    Q_INVOKABLE QString sixDecimals(double value) const { return MissionFormRules::sixDecimals(value); }
};
