// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The stored photos an edit form has shown, so that a reload of the missions list beneath it,
// which empties the open mission's photos as it starts (several may overlap), does not take
// them from the form; those the sheet deleted on the back end are never put back.
class EditFormStoredPhotos {
public:
    // The open mission's photos as the form now shows them (none: it shows no mission).
    void shown(const QStringList &fileIds) { m_shown = fileIds; }
    // The sheet deleted this one on the back end.
    void deletedNow(const QString &fileId) { m_deletedNow << fileId; }

    // The open mission's photos changed to `fileIds`: the ones to put back when a list load
    // emptied them (without those deleted or marked for deletion), else none, and the form
    // shows `fileIds`.
    std::optional<QStringList> follow(const QStringList &fileIds, bool listLoading, const QStringList &marked);

    // The download paths of a mission's stored photos.
    static QString path(const QString &missionId, const QString &fileId);
    static QStringList paths(const QString &missionId, const QStringList &fileIds);

private:
    QStringList m_shown;
    QStringList m_deletedNow;
};
