// SPDX-License-Identifier: MIT
#include "request_state.h"

#include "model/record_support.h"

namespace {

// Gives the request rows and the published state their hash codes and the state its log text. A
// row's hash joins those of its link and mission, and the state folds its row hashes into one
// number before mixing in the remaining fields. The hash has to cover only what operator==
// compares, so that equal states hash alike.
quint32 hashText(const QString &text)
{
    return quint32(qHash(text));
}

} // namespace

quint32 DisplayRequest::hashCode() const
{
    return rec::finish(rec::combine(rec::combine(0, link.hashCode()), mission.hashCode()));
}

quint32 RequestState::hashCode() const
{
    quint32 rows = 0;
    for (const DisplayRequest &row : requestList)
        rows = rec::combine(rows, row.hashCode());
    quint32 out = hashText(QStringLiteral("RequestState"));
    out = rec::combine(out, rec::finish(rows));
    out = rec::combine(out, quint32(qHash(requestListIndex)));
    out = rec::combine(out, quint32(qHash(requestListPageSize)));
    out = rec::combine(out, quint32(qHash(requestListTotalCount)));
    out = rec::combine(out, hashText(query));
    out = rec::combine(out, isLoading ? 1u : 0u);
    // A missing error still contributes a fixed value, so each state mixes in the same number of
    // parts.
    out = rec::combine(out, loadError ? quint32(qHash(*loadError)) : rec::AbsentHash);
    return rec::finish(out);
}

// Spells out every row in full, so the text grows with the list; loadError is not part of it.
QString RequestState::toString() const
{
    QStringList rows;
    for (const DisplayRequest &row : requestList)
        rows
            << QStringLiteral("DisplayRequest(link: %1, mission: %2)").arg(row.link.toString(), row.mission.toString());
    return QStringLiteral("RequestState(requestList: [%1], requestListIndex: %2, requestListPageSize: %3, "
                          "requestListTotalCount: %4, query: %5, isLoading: %6)")
        .arg(rows.join(QStringLiteral(", ")))
        .arg(requestListIndex)
        .arg(requestListPageSize)
        .arg(requestListTotalCount)
        .arg(query, isLoading ? QStringLiteral("true") : QStringLiteral("false"));
}
