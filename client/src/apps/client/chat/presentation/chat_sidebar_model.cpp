// SPDX-License-Identifier: MIT
#include "chat_sidebar_model.h"

#include "chat_list_grouping.h"
#include "chat_list_time.h"

#include "core/links/tour_keys.h"
#include "services/localization/localization_service.h"

namespace {

// Builds on the shared tileRow and adds the subtitle, which depends on the clock. An empty
// titleOverride means the chat's own title.
ChatListRow sidebarTile(const ChatSummary &chat, const ChatProvider::State &state, ChatOrigin origin, int depth,
                        const ChatSidebarModel::Clock &clock, const QString &titleOverride = {})
{
    ChatListRow row = ChatListGrouping::tileRow(chat, origin, titleOverride.isEmpty() ? chat.title : titleOverride,
                                                depth, state.unreadCounts, state.currentChatId);
    row.subtitle = ChatListTime::subtitle(chat.lastMessageAt, clock.now, clock.locale);
    return row;
}

// The unread sum is stored twice, as the number and as the badge text derived from it, so both
// must come from the same value.
ChatListRow sidebarHeader(const QString &key, const QString &title, ChatOrigin origin, bool expanded, int sum,
                          const QString &tourKey)
{
    ChatListRow row;
    row.kind = ChatListRow::SectionHeader;
    row.key = key;
    row.title = title;
    row.origin = int(origin);
    row.expanded = expanded;
    row.unreadCount = sum;
    row.badgeText = ChatListGrouping::badgeText(sum);
    row.tourKey = tourKey;
    return row;
}

} // namespace

// Follows the scope's provider: a change in its state only rebuilds the rows, while a replaced
// provider goes through bound, which also moves the status connection. A locale change needs a
// rebuild because titles and subtitles are translated when the rows are built.
ChatSidebarModel::ChatSidebarModel(QObject *parent)
    : ChatListRowsModel(parent), m_provider(this, {.changed = [this] { rebuild(); }, .replaced = [this] { bound(); }})
{
    connect(LocalizationService::instance(), &LocalizationService::localeChanged, this, &ChatSidebarModel::rebuild);
    bound();
}

// Works on the one provider passed in, so there is no replacement callback and bound runs just
// this once.
ChatSidebarModel::ChatSidebarModel(ChatProvider *provider, QObject *parent)
    : ChatListRowsModel(parent), m_provider(this, {.changed = [this] { rebuild(); }}, provider)
{
    connect(LocalizationService::instance(), &LocalizationService::localeChanged, this, &ChatSidebarModel::rebuild);
    bound();
}

void ChatSidebarModel::bound()
{
    // Rows come before the status, so a listener on listStatusChanged already finds the rows of
    // the new provider.
    rebuild();
    followListStatus(m_provider.get());
}

// Computes the whole list from its arguments alone, without touching the model. The three section
// headers are there even when their sections are closed or empty. An open mission group with two
// chats adds three rows: its header and two tiles at depth 1.
QList<ChatListRow> ChatSidebarModel::buildRows(const ChatProvider::State &state,
                                               const QSet<QString> &expandedMissionGroups, const Clock &clock)
{
    using namespace ChatListGrouping;
    QList<ChatListRow> rows;

    const QList<ChatSummaryPtr> requests = ofPhase(state.chats, ChatLifecyclePhase::request);
    const bool requestsOpen = state.expandedSections.contains(int(ChatOrigin::requests));
    // The sum covers the section's chats whether it is open or closed, so a closed section still
    // shows its unread count.
    rows << sidebarHeader(QStringLiteral("section:requests"), qtTrId("requests"), ChatOrigin::requests, requestsOpen,
                          unreadSum(requests, state.unreadCounts), TourKeys::chatRequests);
    if (requestsOpen)
        for (const ChatSummaryPtr &chat : requests)
            rows << sidebarTile(*chat, state, ChatOrigin::requests, 0, clock);

    const QList<ChatSummaryPtr> active = ofPhase(state.chats, ChatLifecyclePhase::active);
    const bool missionsOpen = state.expandedSections.contains(int(ChatOrigin::myMissions));
    rows << sidebarHeader(QStringLiteral("section:myMissions"), qtTrId("My_missions"), ChatOrigin::myMissions,
                          missionsOpen, unreadSum(active, state.unreadCounts), TourKeys::chatMissions);
    if (missionsOpen) {
        for (const Group &group : groupBy(active, sidebarMissionLabel)) {
            ChatListRow header;
            header.kind = ChatListRow::GroupHeader;
            // The label is the group's identity: it forms the row key and is what
            // expandedMissionGroups and toggleGroup work with. A label "A" gives the key
            // "mission_A"; groups sharing a label would break the uniqueness of keys that splicing
            // relies on.
            header.key = QStringLiteral("mission_") + group.label;
            header.title = group.label;
            header.origin = int(ChatOrigin::myMissions);
            header.expanded = expandedMissionGroups.contains(group.label);
            rows << header;
            if (header.expanded)
                for (const ChatSummaryPtr &chat : group.chats)
                    rows << sidebarTile(*chat, state, ChatOrigin::myMissions, 1, clock);
        }
    }

    // The archive opens by showArchivedChats, not by expandedSections as the two sections above
    // do.
    rows << sidebarHeader(QStringLiteral("section:archive"), qtTrId("archived"), ChatOrigin::archive,
                          state.showArchivedChats, unreadSum(state.archivedChats, state.unreadCounts), QString());
    if (state.showArchivedChats) {
        if (state.archivedChats.isEmpty()) {
            ChatListRow empty;
            empty.kind = ChatListRow::EmptyText;
            empty.key = QStringLiteral("archive:empty");
            empty.title = qtTrId("There_are_no_archived_conversations");
            rows << empty;
        }
        const QString archived = QStringLiteral(" · ") + qtTrId("archived");
        // Archived tiles carry the chat's own origin, not ChatOrigin::archive, and a title such as
        // "Name · archived".
        for (const ChatSummaryPtr &chat : state.archivedChats)
            rows << sidebarTile(*chat, state, chat->origin, 0, clock, chat->title + archived);
    }
    return rows;
}

void ChatSidebarModel::rebuild()
{
    // Without a provider a default state stands in, so the model still goes through buildRows
    // instead of keeping the last provider's rows.
    const ChatProvider::State state = m_provider ? m_provider->state() : ChatProvider::State{};
    // The "My_missions" section reports its chats each time it is drawn.
    for (const ChatSummaryPtr &chat : ChatListGrouping::ofPhase(state.chats, ChatLifecyclePhase::active))
        qInfo().noquote() << ChatListGrouping::missionLogLine(*chat);
    setRows(buildRows(state, m_expandedMissionGroups, clockNow()));
}

ChatSidebarModel::Clock ChatSidebarModel::clockNow() const
{
    // A clock given through setClock wins over the system time and the application's locale, which
    // makes the subtitles reproducible.
    if (m_clock)
        return m_clock();
    const LocalizationService *l = LocalizationService::instance();
    return {QDateTime::currentDateTime(), l ? l->formattingLocale() : QLocale(QStringLiteral("en_US"))};
}

void ChatSidebarModel::setClock(std::function<Clock()> clock)
{
    m_clock = std::move(clock);
    rebuild();
}

void ChatSidebarModel::toggleGroup(const QString &label)
{
    // remove returns false when the label was not in the set, so one call both tests for an open
    // group and closes it.
    if (!m_expandedMissionGroups.remove(label))
        m_expandedMissionGroups.insert(label);
    // Written as a QStringList because setRoutePage reads it back with toStringList under the same
    // key.
    if (m_page)
        m_page->keep(QStringLiteral("chatList.missionGroups"),
                     QStringList(m_expandedMissionGroups.cbegin(), m_expandedMissionGroups.cend()));
    // The open groups are not part of the provider's state, so no change callback would refresh
    // the rows.
    rebuild();
}

void ChatSidebarModel::setRoutePage(RoutePage *page)
{
    if (m_page == page)
        return;
    m_page = page;
    emit routePageChanged();
    const QVariant kept = page ? page->kept(QStringLiteral("chatList.missionGroups")) : QVariant();
    if (!kept.isValid())
        return;
    // The kept labels replace the current set rather than joining it, so groups closed on the page
    // stay closed here.
    const QStringList groups = kept.toStringList();
    m_expandedMissionGroups = QSet<QString>(groups.cbegin(), groups.cend());
    rebuild();
}
