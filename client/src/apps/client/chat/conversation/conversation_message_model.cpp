// SPDX-License-Identifier: MIT
#include "conversation_message_model.h"

#include "conversation_rules.h"

#include "services/localization/localization_service.h"

#include <algorithm>

ConversationMessageModel::ConversationMessageModel(QObject *parent) : QAbstractListModel(parent)
{
    m_today = [] { return QDate::currentDate(); };
    m_locale = [] {
        const LocalizationService *l = LocalizationService::instance();
        return l ? l->formattingLocale() : QLocale(QStringLiteral("en_US"));
    };
}

int ConversationMessageModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QHash<int, QByteArray> ConversationMessageModel::roleNames() const
{
    // clang-format off
    static const QHash<int, QByteArray> names{
        {IdRole, "messageId"}, {TextRole, "text"}, {KindRole, "kind"}, {AuthorRole, "author"},
        {IsOwnRole, "isOwn"}, {AuthorNameRole, "authorName"}, {AuthorPhotoRole, "authorPhoto"},
        {ShowAuthorNameRole, "showAuthorName"}, {ShowAvatarRole, "showAvatar"},
        {CreatedAtRole, "createdAt"}, {TimeTextRole, "timeText"}, {DayKeyRole, "dayKey"},
        {DayLabelRole, "dayLabel"}, {ShowDaySeparatorRole, "showDaySeparator"},
        {HasReplyRole, "hasReply"}, {ReplyIdRole, "replyId"}, {ReplyTextRole, "replyText"},
        {ReplyAuthorNameRole, "replyAuthorName"}, {ReplyKindRole, "replyKind"},
        {ReactionsRole, "reactions"}, {ReactionDetailsRole, "reactionDetails"},
        {HasReactionsRole, "hasReactions"}, {StatusRole, "status"}, {ShowStatusRole, "showStatus"},
        {IsPendingRole, "isPending"}, {LocalImagePathRole, "localImage"}, {MediaUrlRole, "mediaUrl"},
        {VoiceDurationMsRole, "voiceDurationMs"}, {CustomTypeRole, "customType"},
        {CardAcceptedRole, "cardAccepted"}, {CardTitleRole, "cardTitle"}, {CardBodyRole, "cardBody"},
        {HasLinkRole, "hasLink"}, {CanResendRole, "canResend"},
    };
    // clang-format on
    return names;
}

QVariantList ConversationMessageModel::reactionDetails(int row) const
{
    const ChatViewMessage *m = messageAt(row);
    return m ? m_people.reactionDetails(*m) : QVariantList();
}

const ChatViewMessage *ConversationMessageModel::messageAt(int row) const
{
    return row >= 0 && row < m_rows.size() ? &m_rows[row].message : nullptr;
}

QString ConversationMessageModel::nameOf(const QString &userId) const
{
    return m_people.nameOf(userId);
}

QVariant ConversationMessageModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const ConversationRowContext context{m_people, m_today, m_locale,
                                         [this](const QString &id) { return messageAt(rowOf(id)); }};
    return conversationRowValue(m_rows[index.row()], role, context);
}

int ConversationMessageModel::rowOf(const QString &id) const
{
    const auto it = m_keyOf.constFind(id);
    return it == m_keyOf.cend() ? -1 : int(*it - m_keyBase);
}

QList<ConversationMessageModel::Row> ConversationMessageModel::buildRows(const QList<ChatViewMessage> &messages) const
{
    QList<Row> rows;
    rows.reserve(messages.size());
    const qsizetype status = ConversationRules::statusRow(messages, m_people.me.id);
    for (qsizetype i = 0; i < messages.size(); ++i) {
        Row r;
        r.message = messages[i];
        // The local day of a row already shown is kept: converting to local time costs a
        // time-zone lookup, and long conversations rebuild every row on each change.
        const int known = rowOf(r.message.id);
        if (known >= 0 && m_rows[known].message.createdAt == r.message.createdAt)
            r.day = m_rows[known].day;
        else
            r.day = ConversationRules::localDay(r.message.createdAt);
        // The last outgoing message shows its marks; every undelivered one shows its "!".
        r.showStatus = i == status
            || (m_people.isMine(r.message.sentBy) && r.message.status == ChatViewMessageStatus::undelivered);
        rows << std::move(r);
    }
    for (qsizetype i = 0; i < rows.size(); ++i)
        rows[i].setFlags(
            Row::flagsOf(i > 0 ? &rows[i - 1] : nullptr, rows[i], i + 1 < rows.size() ? &rows[i + 1] : nullptr));
    return rows;
}

void ConversationMessageModel::reindex()
{
    m_keyOf.clear();
    m_keyOf.reserve(m_rows.size());
    m_keyBase = 0;
    m_statusId.clear();
    for (qsizetype i = 0; i < m_rows.size(); ++i) {
        m_keyOf.insert(m_rows[i].message.id, i);
        if (m_people.isMine(m_rows[i].message.sentBy))
            m_statusId = m_rows[i].message.id;
    }
}

void ConversationMessageModel::emitPeopleChanged(bool peopleChanged, int before)
{
    if (peopleChanged && !m_rows.isEmpty())
        emit dataChanged(index(0), index(count() - 1), {AuthorNameRole, AuthorPhotoRole, ReplyAuthorNameRole});
    if (count() != before)
        emit countChanged();
}

void ConversationMessageModel::updateRows(const QList<ChatViewMessage> &messages, const QList<qsizetype> &updated,
                                          const QList<ChatViewUser> &users, const Me &me)
{
    // Only what leaves the day, run and status marks alone is taken in place.
    bool fits = me == m_people.me && messages.size() == m_rows.size();
    for (qsizetype j = 0; j < updated.size() && fits; ++j) {
        const qsizetype r = updated[j];
        fits = r >= 0 && r < m_rows.size() && (j == 0 || r > updated[j - 1]);
        if (fits) {
            const ChatViewMessage &was = m_rows[r].message;
            const ChatViewMessage &now = messages[r];
            fits = was.id == now.id && was.sentBy == now.sentBy && was.kind == now.kind
                && was.createdAt == now.createdAt;
        }
    }
    if (!fits) {
        update(messages, users, me);
        return;
    }
    const int before = count();
    const bool peopleChanged = users != m_people.users;
    m_people.users = users;
    const int status = rowOf(m_statusId);
    for (qsizetype j = 0; j < updated.size();) {
        qsizetype end = j;
        for (; end < updated.size() && (end == j || updated[end] == updated[end - 1] + 1); ++end) {
            Row &row = m_rows[updated[end]];
            row.message = messages[updated[end]];
            row.showStatus = updated[end] == status
                || (m_people.isMine(row.message.sentBy) && row.message.status == ChatViewMessageStatus::undelivered);
        }
        emit dataChanged(index(int(updated[j])), index(int(updated[end - 1])));
        j = end;
    }
    emitPeopleChanged(peopleChanged, before);
}

void ConversationMessageModel::insert(const QList<ChatViewMessage> &messages, const QList<qsizetype> &inserted,
                                      const QList<ChatViewUser> &users, const Me &me)
{
    const qsizetype k = inserted.size();
    bool fits = me == m_people.me && messages.size() == m_rows.size() + k;
    for (qsizetype j = 0; j < k && fits; ++j)
        fits = inserted[j] >= 0 && inserted[j] < messages.size() && (j == 0 || inserted[j] > inserted[j - 1]);
    // Every row held stays where the change says, checked at the rows after each inserted one.
    for (qsizetype j = 0; j < k && fits; ++j) {
        const qsizetype after = inserted[j] + 1;
        if (after < messages.size() && (j + 1 == k || inserted[j + 1] != after))
            fits = m_rows[after - (j + 1)].message.id == messages[after].id;
    }
    if (!fits) {
        update(messages, users, me);
        return;
    }
    const int before = count();
    const bool peopleChanged = users != m_people.users;
    m_people.users = users;
    if (k == 0) {
        emitPeopleChanged(peopleChanged, before);
        return;
    }

    // The new rows, complete before the views see them: a row of the final list is either new
    // (found among `inserted`) or a held row moved down by the new rows before it.
    QList<Row> fresh(k);
    for (qsizetype j = 0; j < k; ++j) {
        Row &r = fresh[j];
        r.message = messages[inserted[j]];
        r.day = ConversationRules::localDay(r.message.createdAt);
        r.showStatus = m_people.isMine(r.message.sentBy) && r.message.status == ChatViewMessageStatus::undelivered;
    }
    auto finalRow = [&](qsizetype q) -> const Row * {
        if (q < 0 || q >= messages.size())
            return nullptr;
        const qsizetype j = std::lower_bound(inserted.cbegin(), inserted.cend(), q) - inserted.cbegin();
        return j < k && inserted[j] == q ? &fresh[j] : &m_rows[q - j];
    };
    for (qsizetype j = 0; j < k; ++j) {
        const qsizetype q = inserted[j];
        fresh[j].setFlags(Row::flagsOf(finalRow(q - 1), fresh[j], finalRow(q + 1)));
    }
    // The status marks move to the last new own message when it is newer than the shown one.
    qsizetype statusAt = -1; // in the final list
    if (const int held = rowOf(m_statusId); held >= 0) {
        statusAt = held;
        for (const qsizetype q : inserted) {
            if (q > statusAt)
                break;
            ++statusAt;
        }
    }
    qsizetype newStatus = -1;
    for (qsizetype j = k - 1; j >= 0 && !m_people.me.id.isEmpty(); --j) {
        if (fresh[j].message.sentBy == m_people.me.id) {
            if (inserted[j] > statusAt) {
                newStatus = j;
                fresh[j].showStatus = true;
            }
            break;
        }
    }

    // Runs of consecutive positions go in one insertion each.
    for (qsizetype j = 0; j < k;) {
        qsizetype end = j + 1;
        while (end < k && inserted[end] == inserted[end - 1] + 1)
            ++end;
        const qsizetype first = inserted[j];
        const qsizetype n = end - j;
        beginInsertRows({}, int(first), int(first + n - 1));
        if (first == 0) {
            for (qsizetype c = end - 1; c >= j; --c)
                m_rows.prepend(std::move(fresh[c]));
            m_keyBase -= n;
        } else {
            m_rows.insert(first, n, Row());
            for (qsizetype c = 0; c < n; ++c)
                m_rows[first + c] = std::move(fresh[j + c]);
            // Rows after a middle insertion move down.
            for (qsizetype r = first + n; r < m_rows.size(); ++r)
                m_keyOf[m_rows[r].message.id] += n;
        }
        for (qsizetype r = first; r < first + n; ++r)
            m_keyOf.insert(m_rows[r].message.id, r + m_keyBase);
        endInsertRows();
        j = end;
    }

    // Held rows beside the new ones may start or end a day or run no longer, or lose the marks.
    QList<qsizetype> changed;
    auto refresh = [&](qsizetype r) {
        if (r < 0 || r >= m_rows.size() || std::binary_search(inserted.cbegin(), inserted.cend(), r))
            return;
        Row &row = m_rows[r];
        const Flags was = row.flags();
        const Flags now
            = Row::flagsOf(r > 0 ? &m_rows[r - 1] : nullptr, row, r + 1 < m_rows.size() ? &m_rows[r + 1] : nullptr);
        if (was != now) {
            row.setFlags(now);
            changed << r;
        }
    };
    for (const qsizetype q : inserted) {
        refresh(q - 1);
        refresh(q + 1);
    }
    if (newStatus >= 0) {
        if (statusAt >= 0) {
            Row &old = m_rows[statusAt];
            const bool show = old.message.status == ChatViewMessageStatus::undelivered;
            if (old.showStatus != show) {
                old.showStatus = show;
                changed << statusAt;
            }
        }
        m_statusId = m_rows[inserted[newStatus]].message.id;
    }
    std::sort(changed.begin(), changed.end());
    changed.erase(std::unique(changed.begin(), changed.end()), changed.end());
    for (const qsizetype r : changed)
        emit dataChanged(index(int(r)), index(int(r)));
    emitPeopleChanged(peopleChanged, before);
}

void ConversationMessageModel::update(const QList<ChatViewMessage> &messages, const QList<ChatViewUser> &users,
                                      const Me &me)
{
    const int before = count();
    const bool peopleChanged = users != m_people.users;
    if (me != m_people.me) {
        beginResetModel();
        m_people.me = me;
        m_people.users = users;
        m_rows = buildRows(messages);
        reindex();
        endResetModel();
        if (count() != before)
            emit countChanged();
        return;
    }
    m_people.users = users;
    QList<Row> next = buildRows(messages);

    QHash<QString, qsizetype> nextIndex;
    nextIndex.reserve(next.size());
    bool unique = true;
    for (qsizetype i = 0; i < next.size() && unique; ++i)
        unique = !nextIndex.contains(next[i].message.id) && (nextIndex.insert(next[i].message.id, i), true);

    // Rows kept must keep their relative order; otherwise (or with repeated ids) start over.
    bool ordered = unique;
    qsizetype lastAt = -1;
    for (qsizetype i = 0; i < m_rows.size() && ordered; ++i) {
        const auto it = nextIndex.constFind(m_rows[i].message.id);
        if (it == nextIndex.cend())
            continue;
        ordered = *it > lastAt;
        lastAt = *it;
    }
    if (!ordered) {
        beginResetModel();
        m_rows = std::move(next);
        reindex();
        endResetModel();
        if (count() != before)
            emit countChanged();
        return;
    }

    // Removals, from the end, in contiguous ranges.
    for (qsizetype i = m_rows.size() - 1; i >= 0;) {
        if (nextIndex.contains(m_rows[i].message.id)) {
            --i;
            continue;
        }
        qsizetype first = i;
        while (first > 0 && !nextIndex.contains(m_rows[first - 1].message.id))
            --first;
        beginRemoveRows({}, int(first), int(i));
        m_rows.remove(first, i - first + 1);
        endRemoveRows();
        i = first - 1;
    }

    // Insertions and in-place changes, front to back: row j of m_rows is row j of `next`
    // once everything before it is done.
    qsizetype changedFrom = -1;
    auto flushChanged = [&](qsizetype end) {
        if (changedFrom >= 0)
            emit dataChanged(index(int(changedFrom)), index(int(end - 1)));
        changedFrom = -1;
    };
    for (qsizetype j = 0; j < next.size();) {
        if (j < m_rows.size() && m_rows[j].message.id == next[j].message.id) {
            if (!(m_rows[j] == next[j])) {
                m_rows[j] = next[j];
                if (changedFrom < 0)
                    changedFrom = j;
            } else {
                flushChanged(j);
            }
            ++j;
            continue;
        }
        flushChanged(j);
        const QString stopAt = j < m_rows.size() ? m_rows[j].message.id : QString();
        qsizetype end = j;
        while (end < next.size() && (stopAt.isEmpty() || next[end].message.id != stopAt))
            ++end;
        beginInsertRows({}, int(j), int(end - 1));
        for (qsizetype k = j; k < end; ++k)
            m_rows.insert(k, next[k]);
        endInsertRows();
        j = end;
    }
    flushChanged(next.size());
    reindex();
    emitPeopleChanged(peopleChanged, before);
}
