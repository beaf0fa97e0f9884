// SPDX-License-Identifier: MIT
#include "chat_list_mobile_model.h"

#include "chat_list_grouping.h"

#include "services/localization/localization_service.h"

namespace {

ChatListRow phoneTile(const ChatSummary &chat, const ChatProvider::State &state, ChatOrigin origin,
                      const QString &title, int depth)
{
    return ChatListGrouping::tileRow(chat, origin, title, depth, state.unreadCounts, state.currentChatId);
}

QString requestGroupLabel(const ChatSummary &chat)
{
    return chat.title;
}

} // namespace

ChatListMobileModel::ChatListMobileModel(QObject *parent)
    : ChatListRowsModel(parent), m_provider(this,
                                            {.changed =
                                                 [this] {
                                                     rebuild();
                                                     emit tabsChanged();
                                                 },
                                             .replaced = [this] { bound(); }})
{
    connect(LocalizationService::instance(), &LocalizationService::localeChanged, this, &ChatListMobileModel::rebuild);
    bound();
}

ChatListMobileModel::ChatListMobileModel(ChatProvider *provider, QObject *parent)
    : ChatListRowsModel(parent), m_provider(this,
                                            {.changed =
                                                 [this] {
                                                     rebuild();
                                                     emit tabsChanged();
                                                 }},
                                            provider)
{
    connect(LocalizationService::instance(), &LocalizationService::localeChanged, this, &ChatListMobileModel::rebuild);
    bound();
}

void ChatListMobileModel::bound()
{
    rebuild();
    emit tabsChanged();
    followListStatus(m_provider.get());
}

int ChatListMobileModel::missionsSum(const ChatProvider::State &state)
{
    return ChatListGrouping::unreadSum(ChatListGrouping::ofPhase(state.chats, ChatLifecyclePhase::active),
                                       state.unreadCounts);
}

int ChatListMobileModel::requestsSum(const ChatProvider::State &state)
{
    return ChatListGrouping::unreadSum(ChatListGrouping::ofPhase(state.chats, ChatLifecyclePhase::request),
                                       state.unreadCounts);
}

QList<ChatListRow> ChatListMobileModel::buildRows(const ChatProvider::State &state, const ViewState &view)
{
    using namespace ChatListGrouping;
    QList<ChatListRow> rows;
    const bool missionsTab = view.selectedTab == ChatOrigin::myMissions;
    const QList<Group> groups = missionsTab
        ? groupBy(ofPhase(state.chats, ChatLifecyclePhase::active), phoneMissionLabel)
        : groupBy(ofPhase(state.chats, ChatLifecyclePhase::request), requestGroupLabel);
    const QString prefix = missionsTab ? QStringLiteral("mission_") : QStringLiteral("request_");
    const QSet<QString> &open = missionsTab ? view.expandedMissionGroups : view.expandedRequestGroups;
    for (const Group &group : groups) {
        ChatListRow header;
        header.kind = ChatListRow::GroupHeader;
        header.key = prefix + group.label;
        header.title = group.label;
        header.origin = int(view.selectedTab);
        header.expanded = open.contains(group.label);
        rows << header;
        if (!header.expanded)
            continue;
        for (const ChatSummaryPtr &chat : group.chats) {
            ChatListRow tile = phoneTile(*chat, state, view.selectedTab, chat->title, 1);
            tile.spacedBelow = !missionsTab;
            rows << tile;
        }
    }

    const QList<ChatSummaryPtr> archived = ofInboxTab(state.archivedChats, view.selectedTab);
    ChatListRow archiveHeader;
    archiveHeader.kind = ChatListRow::SectionHeader;
    archiveHeader.key = QStringLiteral("section:archive");
    archiveHeader.title = qtTrId("archived");
    archiveHeader.origin = int(ChatOrigin::archive);
    archiveHeader.expanded = state.showArchivedChats;
    archiveHeader.unreadCount = unreadSum(archived, state.unreadCounts);
    archiveHeader.badgeText = badgeText(archiveHeader.unreadCount);
    rows << archiveHeader;
    if (state.showArchivedChats) {
        if (archived.isEmpty()) {
            ChatListRow empty;
            empty.kind = ChatListRow::EmptyText;
            empty.key = QStringLiteral("archive:empty");
            empty.title = qtTrId("There_are_no_archived_conversations");
            rows << empty;
        }
        const QString suffix = QStringLiteral(" · ") + qtTrId("archived");
        for (const ChatSummaryPtr &chat : archived)
            rows << phoneTile(*chat, state, chat->origin, chat->title + suffix, 0);
    }
    return rows;
}

void ChatListMobileModel::setSelectedTab(int tab)
{
    const ChatOrigin next = tab == int(ChatOrigin::requests) ? ChatOrigin::requests : ChatOrigin::myMissions;
    if (next == m_view.selectedTab)
        return;
    m_view.selectedTab = next;
    keepViewState();
    rebuild();
    emit tabsChanged();
}

QString ChatListMobileModel::missionsBadge() const
{
    return m_provider ? ChatListGrouping::badgeText(missionsSum(m_provider->state())) : QString();
}

QString ChatListMobileModel::requestsBadge() const
{
    return m_provider ? ChatListGrouping::badgeText(requestsSum(m_provider->state())) : QString();
}

void ChatListMobileModel::toggleGroup(const QString &rowKey)
{
    static const QString mission = QStringLiteral("mission_");
    static const QString request = QStringLiteral("request_");
    QSet<QString> *set = nullptr;
    QString label;
    if (rowKey.startsWith(mission)) {
        set = &m_view.expandedMissionGroups;
        label = rowKey.mid(mission.size());
    } else if (rowKey.startsWith(request)) {
        set = &m_view.expandedRequestGroups;
        label = rowKey.mid(request.size());
    } else {
        return;
    }
    if (!set->remove(label))
        set->insert(label);
    keepViewState();
    rebuild();
}

namespace {
const QString phoneTabKey = QStringLiteral("chatList.phoneTab");
const QString phoneMissionGroupsKey = QStringLiteral("chatList.missionGroups");
const QString phoneRequestGroupsKey = QStringLiteral("chatList.phoneRequestGroups");

QStringList phoneGroupList(const QSet<QString> &set)
{
    return QStringList(set.cbegin(), set.cend());
}

QSet<QString> phoneGroupSet(const QVariant &kept)
{
    const QStringList list = kept.toStringList();
    return QSet<QString>(list.cbegin(), list.cend());
}
} // namespace

void ChatListMobileModel::keepViewState()
{
    if (!m_page)
        return;
    m_page->keep(phoneTabKey, int(m_view.selectedTab));
    m_page->keep(phoneMissionGroupsKey, phoneGroupList(m_view.expandedMissionGroups));
    m_page->keep(phoneRequestGroupsKey, phoneGroupList(m_view.expandedRequestGroups));
}

void ChatListMobileModel::setRoutePage(RoutePage *page)
{
    if (m_page == page)
        return;
    m_page = page;
    emit routePageChanged();
    if (!page)
        return;
    // The mission groups are the sidebar's too: a group opened in one layout is open in the other
    // (where both label it alike, by the mission's title).
    m_view.expandedMissionGroups = phoneGroupSet(page->kept(phoneMissionGroupsKey));
    m_view.expandedRequestGroups = phoneGroupSet(page->kept(phoneRequestGroupsKey));
    if (page->kept(phoneTabKey).isValid())
        m_view.selectedTab = page->kept(phoneTabKey).toInt() == int(ChatOrigin::requests) ? ChatOrigin::requests
                                                                                          : ChatOrigin::myMissions;
    rebuild();
    emit tabsChanged();
}

void ChatListMobileModel::rebuild()
{
    setRows(buildRows(m_provider ? m_provider->state() : ChatProvider::State{}, m_view));
}
