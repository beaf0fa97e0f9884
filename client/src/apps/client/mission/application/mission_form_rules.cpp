// SPDX-License-Identifier: MIT
#include "mission_form_rules.h"

#include "core/config/value_constants.h"

#include <QMimeDatabase>
#include <QUrl>

#include <cmath>

namespace MissionFormRules {

namespace {
// Holds the decisions of the mission forms as functions of their arguments: which title text is
// let through, which inputs block a submit, which picked files count as images, what each edit
// mode shows and what each result dialog says. Checks return an identifier such as
// "required_field", or an empty string for no error, while dialogs carry finished text.
// MissionFormLogic at the end offers part of this to QML, packing structs into maps whose keys the
// views read by name.
const QString requiredField = QStringLiteral("required_field");

// Judges one UTF-16 unit at a time. An emoji outside the basic plane arrives as two surrogates and
// both are refused, so it vanishes whole. Accented Latin letters such as é are refused too, while
// Arabic digits and the Arabic comma pass as part of their block.
bool titleCharAllowed(QChar c)
{
    const char16_t u = c.unicode();
    if ((u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9'))
        return true;
    if (u >= 0x0600 && u <= 0x06FF)
        return true;
    return c.isSpace();
}
} // namespace

QString filterTitle(const QString &text)
{
    QString out;
    // The result is never longer than the input, so one allocation is enough.
    out.reserve(text.size());
    for (const QChar c : text) {
        if (titleCharAllowed(c))
            out.append(c);
    }
    // Dropped characters leave no gap: "Fix-2 now!" becomes "Fix2 now".
    return out;
}

QString validateTitle(const QString &text)
{
    // Trimming is for the test only; the title itself keeps its outer spaces.
    return text.trimmed().isEmpty() ? requiredField : QString();
}

QString validateCategory(const QString &category, const QStringList &accepted)
{
    // The comparison is exact and case-sensitive, against wire values and not labels. An empty
    // category fails even if the list held an empty entry.
    return category.isEmpty() || !accepted.contains(category) ? requiredField : QString();
}

QString SubmitChecks::first() const
{
    // ok() rests on this list: an error field added to SubmitChecks must be added here as well, or
    // a form with that error would count as valid.
    for (const QString *m : {&titleError, &categoryError, &locationError}) {
        if (!m->isEmpty())
            return *m;
    }
    return {};
}

// Runs all the checks without stopping at the first failure, so each field can show its own
// message.
SubmitChecks validateMissionInputs(const QString &title, const QString &category, const QStringList &accepted,
                                   bool hasPlace)
{
    SubmitChecks c;
    c.titleError = validateTitle(title);
    c.categoryError = validateCategory(category, accepted);
    c.locationError = hasPlace ? QString() : QStringLiteral("select_location");
    return c;
}

// The device wins whenever it can be used, on desktop too. The stored centre needs both halves and
// counts on desktop only. A stored 0.0 is accepted, as the test is whether a value is present.
PositionSource positionSource(const PositionInputs &in)
{
    if (in.serviceEnabled && in.permissionGranted)
        return PositionSource::Device;
    if (in.desktop && in.storedLat && in.storedLng)
        return PositionSource::StoredCentre;
    return PositionSource::None;
}

bool shouldPrefill(bool desktop, const QString &currentAddress)
{
    return desktop && currentAddress.isEmpty();
}

QString mimeTypeOf(const QString &path)
{
    // One database serves all calls. A file it cannot recognise gets the general type
    // application/octet-stream, which filterPickedFiles refuses.
    static const QMimeDatabase db;
    return db.mimeTypeForFile(path).name();
}

PickDecision filterPickedFiles(const QStringList &paths, const QStringList &mimeTypes)
{
    PickDecision d;
    for (qsizetype i = 0; i < paths.size(); ++i) {
        // Types pair with paths by position, and a path without a type counts as no image. For
        // a.png, b.txt, c.png with the types image/png, text/plain, only a.png is kept and the
        // dialog is asked for; both results can hold at once.
        const QString mime = i < mimeTypes.size() ? mimeTypes.at(i) : QString();
        if (mime.startsWith(QStringLiteral("image/")))
            d.kept << paths.at(i);
        else
            d.showInvalidDialog = true;
    }
    return d;
}

QStringList imageNameFilters()
{
    // Qt reads the patterns from the parentheses after the label. They only narrow what the dialog
    // lists; the MIME type decides what is kept.
    return {qtTrId("file_Dialog_Images")
            + QStringLiteral(" (*.jpg *.jpeg *.png *.bmp *.webp *.gif *.tif *.tiff *.apng)")};
}

EditModeInfo editMode(bool viewOnly, bool requestsOnly, bool mobile)
{
    EditModeInfo i;
    i.fieldsReadOnly = viewOnly;
    // requestsOnly wins when both flags are set, but fieldsReadOnly still follows viewOnly alone.
    if (requestsOnly) {
        i.mode = EditMode::RequestsOnly;
        i.headerTitle = QStringLiteral("mission_requests");
    } else if (viewOnly) {
        i.mode = EditMode::ViewOnly;
        i.headerTitle = QStringLiteral("mission_details");
        i.showPlace = true;
    } else {
        i.mode = EditMode::Edit;
        i.headerTitle = QStringLiteral("update_tasklora");
        i.showSave = true;
        i.showAddTile = true;
        i.showStoredDelete = true;
    }
    // Adds to the chosen mode without changing its title or showSave: a view-only sheet gets the
    // add tile, stored delete and place, but no save.
    if (mobile) {
        i.showAddTile = true;
        i.showStoredDelete = true;
        i.showPlace = true;
    }
    return i;
}

std::optional<std::pair<double, double>> parseTypedCoordinates(const QString &lat, const QString &lon)
{
    bool okLat = false, okLon = false;
    const double la = lat.toDouble(&okLat);
    const double lo = lon.toDouble(&okLon);
    if (!okLat || !okLon || !std::isfinite(la) || !std::isfinite(lo))
        return std::nullopt;
    // The limits themselves are valid: 90 passes, 90.1 does not.
    if (la < -90 || la > 90 || lo < -180 || lo > 180)
        return std::nullopt;
    return std::make_pair(la, lo);
}

QString sixDecimals(double value)
{
    // Fixed notation with a point in any locale: 36.7525 gives "36.752500".
    return QString::number(value, 'f', 6);
}

QVariantMap FormDialog::toMap() const
{
    // The views read these keys; closeDelayMs goes out as "closeDelay", the one key that differs
    // from its field.
    return {{QStringLiteral("kind"), kind},
            {QStringLiteral("picture"), picture},
            {QStringLiteral("title"), title},
            {QStringLiteral("message"), message},
            {QStringLiteral("closeDelay"), closeDelayMs}};
}

namespace {
const QString oopsPicture = QStringLiteral("content/images/oops.png");
const QString sadPicture = QStringLiteral("content/images/sad_zarko.png");
const QString happyPicture = QStringLiteral("content/images/happy_zarki.png");
} // namespace

FormDialog addFailedDialog(const QString &errorText)
{
    // The add operation's failures read as the exception they were in the original client.
    return {QStringLiteral("addFailed"), oopsPicture, QStringLiteral("Error"),
            qtTrId("failed_add_mission") + QStringLiteral(": Exception: ") + errorText, 2000};
}

FormDialog addSucceededDialog()
{
    // Texts are translated as the dialog is made, so a later language change does not reach one
    // already built.
    return {QStringLiteral("addSucceeded"), QStringLiteral("content/images/addtasklora.gif"),
            qtTrId("mission_added_successfully"), qtTrId("your_mission_added_success"), 4000};
}

FormDialog addedWithoutPhotosDialog(const QString &notice)
{
    return {QStringLiteral("addedWithoutPhotos"), sadPicture, qtTrId("mission_added_without_photos"), notice, 4000};
}

FormDialog invalidFileDialog()
{
    // Closes after 1000 ms, the shortest delay among these dialogs.
    return {QStringLiteral("invalidFile"), sadPicture, qtTrId("invalid_file"), qtTrId("upload_images_only"), 1000};
}

FormDialog pickingErrorDialog()
{
    return {QStringLiteral("pickingError"), sadPicture, qtTrId("error_picking_files"), qtTrId("upload_images_only"),
            2000};
}

FormDialog updateSucceededDialog(bool sheet)
{
    // Both variants share one kind, so a view cannot tell them apart by it; only picture and
    // message differ.
    if (sheet)
        return {QStringLiteral("updateSucceeded"), happyPicture, qtTrId("update_successfully"),
                QStringLiteral("Mission updated successfully."), 2000};
    return {QStringLiteral("updateSucceeded"), QStringLiteral("content/images/update.gif"),
            qtTrId("update_successfully"), qtTrId("mission_updated_successfully"), 2000};
}

FormDialog updateFailedDialog(const QString &failure)
{
    return {QStringLiteral("updateFailed"), oopsPicture, qtTrId("update_tasklora"),
            qtTrId("failed_to_update_tasklora") + QStringLiteral(": ") + failure, 2000};
}

FormDialog deleteSucceededDialog()
{
    return {QStringLiteral("deleteSucceeded"), QStringLiteral("content/images/deleted-successfully.gif"),
            qtTrId("deleted_tasklora"), qtTrId("mission_Deleted_Successfully"), 2000};
}

FormDialog deleteFailedDialog(const QString &failure)
{
    return {QStringLiteral("deleteFailed"), oopsPicture, qtTrId("drop_tasklora"),
            QStringLiteral("Failed to delete the mission : ") + failure, 2000};
}

FormDialog linkCopiedDialog()
{
    return {QStringLiteral("linkCopied"), happyPicture, qtTrId("check_this_tasklora"),
            qtTrId("link_copied_to_clipboard"), 2000};
}

} // namespace MissionFormRules

QVariantMap MissionFormLogic::validate(const QString &title, const QString &category, bool hasPlace) const
{
    const auto c = MissionFormRules::validateMissionInputs(title, category, acceptedCategories(), hasPlace);
    return {{QStringLiteral("titleError"), c.titleError},
            {QStringLiteral("categoryError"), c.categoryError},
            {QStringLiteral("locationError"), c.locationError},
            {QStringLiteral("ok"), c.ok()}};
}

QStringList MissionFormLogic::acceptedCategories() const
{
    QStringList out;
    for (const auto &c : ValueConstants::categoryMission())
        out << c.wireValue();
    return out;
}

QVariantMap MissionFormLogic::editMode(bool viewOnly, bool requestsOnly) const
{
    // The mobile argument is left at its default of false, so QML gets the panel's rules here, not
    // the sheet's.
    const auto i = MissionFormRules::editMode(viewOnly, requestsOnly);
    return {{QStringLiteral("headerTitle"), i.headerTitle},
            {QStringLiteral("showSave"), i.showSave},
            {QStringLiteral("readOnly"), i.fieldsReadOnly},
            {QStringLiteral("showAddTile"), i.showAddTile},
            {QStringLiteral("showStoredDelete"), i.showStoredDelete},
            {QStringLiteral("showPlace"), i.showPlace},
            {QStringLiteral("requestsOnly"), i.mode == MissionFormRules::EditMode::RequestsOnly}};
}

QString MissionFormLogic::categoryLabelKey(const QString &wire) const
{
    // Finds the category by exact wire value but builds the key from its name. An unknown value
    // gives an empty string, and the key is returned untranslated.
    for (const auto &c : ValueConstants::categoryMission()) {
        if (c.wireValue() == wire)
            return QStringLiteral("category_") + c.name();
    }
    return {};
}
