// SPDX-License-Identifier: MIT
#include "edit_form_stored_photos.h"

#include "mission_panel_rules.h"

// Tells a photo list emptied by a running reload from a real change, and remembers in m_shown what
// the form has on display.
std::optional<QStringList> EditFormStoredPhotos::follow(const QStringList &fileIds, bool listLoading,
                                                        const QStringList &marked)
{
    if (listLoading && fileIds.isEmpty() && !m_shown.isEmpty()) {
        QStringList kept;
        for (const QString &fileId : std::as_const(m_shown)) {
            if (!m_deletedNow.contains(fileId) && !marked.contains(fileId))
                kept << fileId;
        }
        // The kept list becomes the new baseline, so a second overlapping load that empties the
        // photos finds them here again.
        m_shown = kept;
        // With A and B shown and B marked, A is returned. With both marked nothing is left, and
        // the empty list is taken over below.
        if (!kept.isEmpty())
            return kept;
    }
    m_shown = fileIds;
    return std::nullopt;
}

QString EditFormStoredPhotos::path(const QString &missionId, const QString &fileId)
{
    return missionpanel::missionAttachmentPath(missionId, fileId);
}

QStringList EditFormStoredPhotos::paths(const QString &missionId, const QStringList &fileIds)
{
    QStringList out;
    for (const QString &fileId : fileIds)
        out << path(missionId, fileId);
    return out;
}
