// SPDX-License-Identifier: MIT
#include "mission_panel_model.h"

#include "services/localization/locale_format.h"

#include "apps/client/mission/application/mission_store_set.h"
#include "core/config/client_app_config.h"
#include "core/config/value_constants.h"
#include "core/scope/user_scope.h"
#include "services/locator/locator.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLocale>

using missionpanel::RequestButton;

namespace {

// Runs a task to its end with nobody awaiting it.
QCoro::Task<> panelDetached(QCoro::Task<> task)
{
    // The task lives in this frame until it ends, though the caller ignores the returned one.
    co_await std::move(task);
}

QCoro::Task<> reopenOwnMission(QPointer<OpenMissionStore> provider, QString missionId)
{
    // The pointer is null when the store is already gone; there is nothing to reopen then.
    if (!provider)
        co_return;
    // The returned mission is not used: the panel reads the mission from the store's state and
    // redraws on its changed callback.
    QCoro::Task<std::optional<Mission>> reopening = provider->reopenMission(std::move(missionId));
    co_await std::move(reopening);
}

} // namespace

// A panel shown across a sign-in (or a change of user) reads the new user's stores and decides
// its button again for that user.
MissionPanelModel::MissionPanelModel(QObject *parent)
    : QObject(parent), m_scope(this, decltype(m_scope)::Follow{}), m_actions(this, decltype(m_actions)::Follow{}),
      m_provider(this,
                 {.changed = [this] { emit changed(); },
                  .replaced =
                      [this] {
                          // The view first drops the old user's data. The load is repeated only if
                          // the panel was started before, so a panel still being set up does not
                          // open a mission early.
                          emit changed();
                          if (m_started)
                              start();
                      }})
{
}

// The stores are fixed here, but the user scope is still the followed one, so the user id and
// coins come from the current user.
MissionPanelModel::MissionPanelModel(const MissionStoreSet &stores, QObject *parent)
    : QObject(parent), m_scope(this, decltype(m_scope)::Follow{}), m_actions(this, {}, stores.actions),
      m_provider(this, {.changed = [this] { emit changed(); }}, stores.open)
{
}

void MissionPanelModel::setMissionId(const QString &id)
{
    if (id == m_missionId)
        return;
    m_missionId = id;
    emit missionIdChanged();
    // Nearly all properties depend on whether the open mission has this id. Setting it loads
    // nothing; start() does that.
    emit changed();
}

QString MissionPanelModel::openSource() const
{
    switch (m_source) {
    case Source::Request:
        return QStringLiteral("request");
    case Source::Home:
        break;
    }
    return QStringLiteral("home");
}

void MissionPanelModel::setOpenSource(const QString &source)
{
    // Any text but "request" counts as home, so an unknown value set while the source is home
    // emits nothing.
    const Source next = source == QLatin1String("request") ? Source::Request : Source::Home;
    if (next == m_source)
        return;
    m_source = next;
    emit openSourceChanged();
    emit changed();
}

void MissionPanelModel::setMobile(bool mobile)
{
    if (mobile == m_mobile)
        return;
    m_mobile = mobile;
    emit mobileChanged();
    // The layout also decides whether the active-link notice shows.
    emit changed();
}

bool MissionPanelModel::showsOwnMission() const
{
    // The store holds one open mission, which may belong to another panel. The getters below check
    // this before they dereference the mission, so the test for its presence must stay ahead of
    // the id comparison.
    return m_provider && m_provider->state().mission
        && missionpanel::routeMatches(m_provider->state().mission->id(), m_missionId);
}

QString MissionPanelModel::phase() const
{
    // Loading wins over content: while a load runs, the phase is "loading" even if the panel's own
    // mission is still in the state.
    if (m_provider && m_provider->state().isLoading)
        return QStringLiteral("loading");
    // Also "notFound" without a store, and when the open mission is a different one.
    return showsOwnMission() ? QStringLiteral("content") : QStringLiteral("notFound");
}

QString MissionPanelModel::title() const
{
    return showsOwnMission() ? m_provider->state().mission->title() : QString();
}

QString MissionPanelModel::headerTitle() const
{
    return showsOwnMission() ? title() : QStringLiteral("Mission");
}

QString MissionPanelModel::posterName() const
{
    if (!showsOwnMission())
        return {};
    const LimitedUser poster = m_provider->state().mission->proposalUser();
    // The login stands in when the poster has no public name.
    return poster.publicName().value_or(poster.login());
}

QString MissionPanelModel::posterLogin() const
{
    return showsOwnMission() ? m_provider->state().mission->proposalUser().login() : QString();
}

QString MissionPanelModel::posterPhotoPath() const
{
    if (!showsOwnMission())
        return {};
    const LimitedUser poster = m_provider->state().mission->proposalUser();
    // An id that is set but empty counts as no photo, like an absent one.
    if (!poster.photoId() || poster.photoId()->isEmpty())
        return {};
    return missionpanel::userPhotoPath(poster.id(), *poster.photoId());
}

int MissionPanelModel::coins() const
{
    // Without the panel's mission the cost is that of the category "other", so the result is a
    // category's value in that case too.
    const CategoryEnum category
        = showsOwnMission() ? m_provider->state().mission->category() : CategoryEnum(CategoryEnum::other);
    return ValueConstants::getCategoryData(category).coins;
}

QString MissionPanelModel::createdDateText() const
{
    if (!showsOwnMission())
        return {};
    const DateTime created = m_provider->state().mission->createdDate();
    // Converted to local time before the date is cut out, so that a mission created near midnight
    // shows the user's own day.
    return localeformat::date(created.toLocal().toQDateTime());
}

QString MissionPanelModel::categoryKey() const
{
    if (!showsOwnMission())
        return {};
    // This is a key built from the category's name, returned untranslated.
    return QStringLiteral("category_") + m_provider->state().mission->category().name();
}

QString MissionPanelModel::description() const
{
    return showsOwnMission() ? m_provider->state().mission->description() : QString();
}

// 0.0 stands for no mission but is also a valid coordinate; phase() tells the two apart.
double MissionPanelModel::latitude() const
{
    return showsOwnMission() ? m_provider->state().mission->geolocation().latitude().toDouble() : 0.0;
}

double MissionPanelModel::longitude() const
{
    return showsOwnMission() ? m_provider->state().mission->geolocation().longitude().toDouble() : 0.0;
}

QStringList MissionPanelModel::attachments() const
{
    QStringList paths;
    if (!showsOwnMission())
        return paths;
    const Mission &mission = *m_provider->state().mission;
    // A mission without a file list is treated like one with an empty list.
    for (const MediaStorableFile &file : mission.files().value_or(QList<MediaStorableFile>()))
        paths.append(missionpanel::missionAttachmentPath(mission.id(), file.fileId()));
    return paths;
}

missionpanel::ButtonInput MissionPanelModel::buttonInput() const
{
    // Gathers the facts the button rules need from the open mission, the link and the user. It
    // does not compare the mission with the panel's id; the callers do so first through phase() or
    // showsOwnMission().
    missionpanel::ButtonInput in;
    if (!m_provider)
        return in;
    const OpenMissionState &s = m_provider->state();
    if (s.mission) {
        in.missionOpen = true;
        in.missionId = s.mission->id();
        in.missionDone = s.mission->missionStatus() == MissionStatus::done;
        // An empty chat id is no chat.
        in.hasChat = s.mission->chatId().has_value() && !s.mission->chatId()->isEmpty();
        in.posterId = s.mission->proposalUser().id();
    }
    // The link is passed with its own mission id, separately from the open mission's id.
    if (s.hasLinkInProgressMissionPoster)
        in.link = missionpanel::LinkFacts{s.hasLinkInProgressMissionPoster->missionId(),
                                          s.hasLinkInProgressMissionPoster->linkStatus()};
    // Without a scope the user id keeps its default value.
    if (m_scope)
        in.userId = m_scope->userId();
    return in;
}

RequestButton MissionPanelModel::requestButton() const
{
    // While loading there is no button, so its key is empty and a press does nothing.
    if (phase() != QLatin1String("content"))
        return RequestButton::None;
    return missionpanel::decideRequestButton(buttonInput());
}

QString MissionPanelModel::requestButtonKey() const
{
    switch (requestButton()) {
    case RequestButton::OpenChat:
        return QStringLiteral("open_chat");
    // Both send states share one text; they differ only in requestButtonEnabled().
    case RequestButton::SendEnabled:
    case RequestButton::SendDisabled:
        return QStringLiteral("send_request");
    case RequestButton::Remove:
        return QStringLiteral("remove_request");
    case RequestButton::None:
        break;
    }
    return {};
}

bool MissionPanelModel::requestButtonEnabled() const
{
    const RequestButton button = requestButton();
    // A running send disables whichever button is shown, not just the send button.
    return button != RequestButton::None && button != RequestButton::SendDisabled && !m_sending;
}

Tone MissionPanelModel::requestButtonTone() const
{
    switch (requestButton()) {
    case RequestButton::OpenChat:
        return Tone::Success;
    case RequestButton::Remove:
        return Tone::Danger;
    // Covers both send states, and None, where no button is shown.
    default:
        return Tone::Primary;
    }
}

bool MissionPanelModel::activeLinkNotice() const
{
    // Desktop only. The rule is also told whether the panel was opened from home.
    return !m_mobile && phase() == QLatin1String("content")
        && missionpanel::showActiveLinkNotice(buttonInput(), m_source == Source::Home);
}

void MissionPanelModel::start()
{
    // Set before the early return, so a panel started without a store loads its mission once a
    // sign-in brings one.
    m_started = true;
    if (!m_provider || m_missionId.isEmpty())
        return;
    // The mobile panel tells the store it has opened and then does a full open, even if the
    // mission is already there. The desktop panel only refreshes a mission it already shows.
    if (m_mobile) {
        m_provider->mobilePanelOpened();
    } else if (showsOwnMission()) {
        // Shown at once and read again behind it: the poster may have answered the request.
        panelDetached(reopenOwnMission(m_provider.get(), m_missionId));
        return;
    }
    // Reached by the mobile panel, and by the desktop panel when the store holds no mission or
    // another one.
    m_provider->openMission(m_missionId);
}

void MissionPanelModel::pressRequestButton()
{
    // The first test also guards the dereference of the mission below.
    if (!showsOwnMission() || m_provider->state().isLoading)
        return;
    // A copy, so a store change set off by one of the signals below cannot alter the mission while
    // it is in use.
    const Mission mission = *m_provider->state().mission;
    switch (requestButton()) {
    case RequestButton::OpenChat: {
        QVariantMap route;
        // The mobile route carries just the chat id, as a query. The desktop routes carry mission
        // and chat ids as parameters, and their name depends on where the panel was opened from,
        // "request" or home.
        if (m_mobile) {
            route[QStringLiteral("name")] = QStringLiteral("chatView");
            // The dereference relies on OpenChat being decided only for a mission that has a chat
            // id, which buttonInput() reports as hasChat.
            route[QStringLiteral("query")] = QVariantMap{{QStringLiteral("chatId"), *mission.chatId()}};
        } else {
            route[QStringLiteral("name")] = m_source == Source::Request
                ? QStringLiteral("chatFromViewMissionFromRequest")
                : QStringLiteral("chatFromViewMission");
            route[QStringLiteral("parameters")] = QVariantMap{{QStringLiteral("idMission"), mission.id()},
                                                              {QStringLiteral("idChat"), *mission.chatId()}};
        }
        emit openChatWanted(route);
        return;
    }
    case RequestButton::SendEnabled: {
        // Both balances stay 0 when no user is known.
        qint64 freeCoins = 0;
        qint64 paidCoins = 0;
        if (m_scope)
            if (const std::optional<CurrentUser> &user = m_scope->user()) {
                freeCoins = user->freeCoins();
                paidCoins = user->paidCoins();
            }
        if (!missionpanel::hasEnoughCoins(freeCoins, paidCoins, coins())) {
            emit notEnoughCoins();
            return;
        }
        // Nothing is sent yet: the view collects message and price, then calls sendRequest() with
        // this mission id.
        emit requestPopupWanted(mission.id(), mission.title(), coins());
        return;
    }
    case RequestButton::Remove:
        // Depending on the link, the view must confirm first and come back through
        // confirmRemove(); otherwise the removal starts at once.
        if (missionpanel::removeAsksFirst(buttonInput()))
            emit removeConfirmationWanted();
        else
            removeRequest();
        return;
    case RequestButton::SendDisabled:
    case RequestButton::None:
        return;
    }
}

void MissionPanelModel::confirmRemove()
{
    // Checked again because the state can change while the confirmation is open: the mission may
    // be reloading, replaced, or no longer have a request to remove.
    if (showsOwnMission() && !m_provider->state().isLoading && requestButton() == RequestButton::Remove)
        removeRequest();
}

void MissionPanelModel::removeRequest()
{
    // The desktop form withdraws the link's mission, the mobile form its own; the
    // button only shows when the two are the same.
    const QString target = m_provider->state().hasLinkInProgressMissionPoster && !m_mobile
        ? m_provider->state().hasLinkInProgressMissionPoster->missionId()
        : m_missionId;
    // No captures, as the lambda object is gone before the coroutine ends; the panel and the store
    // are held by pointers that turn null when either is destroyed.
    auto run
        = [](QPointer<MissionPanelModel> self, QPointer<MissionActionsStore> actions, QString id) -> QCoro::Task<> {
        if (!actions)
            co_return;
        QCoro::Task<std::optional<QString>> removal = actions->removeRequest(std::move(id));
        const std::optional<QString> error = co_await std::move(removal);
        // An empty text reports success.
        if (self)
            emit self->requestRemoveFinished(error.value_or(QString()));
    };
    panelDetached(run(this, m_actions.get(), target));
}

void MissionPanelModel::sendRequest(const QString &forMissionId, const QString &message, const QString &priceText)
{
    // The popup belongs to one mission: if another one is open now, nothing is sent.
    if (m_sending || !m_actions)
        return;
    // Two conditions: the panel's mission must still be the open one, and the popup must have been
    // opened for that mission.
    if (!showsOwnMission() || forMissionId != m_missionId) {
        // The panel keeps the full sentence, while the signal below carries only the reason.
        m_requestSendError = missionpanel::requestSendFailedText(qtTrId("mission_not_found"));
        emit changed();
        emit requestSendFinished(qtTrId("mission_not_found"));
        return;
    }
    // Ends without a signal or a stored error; priceError() gives the text for the same check.
    if (missionpanel::validatePrice(priceText))
        return;
    // Blocks a second send and disables the button until the answer arrives.
    m_sending = true;
    m_requestSendError.clear();
    emit changed();
    auto run = [](QPointer<MissionPanelModel> self, QPointer<MissionActionsStore> actions, QString text,
                  std::optional<Decimal> price) -> QCoro::Task<> {
        // The call takes no mission id, only text and price, so the comparison with forMissionId
        // above is what ties the request to the popup's mission.
        QCoro::Task<std::optional<QString>> send = actions->requestLinkMission(std::move(text), std::move(price));
        const std::optional<QString> error = co_await std::move(send);
        if (!self)
            co_return;
        // Flag and error are set before the two signals, so their handlers read the final state.
        self->m_sending = false;
        self->m_requestSendError = error ? missionpanel::requestSendFailedText(*error) : QString();
        emit self->changed();
        emit self->requestSendFinished(error.value_or(QString()));
    };
    // The price is parsed only after validatePrice() has accepted the same text.
    panelDetached(run(this, m_actions.get(), message, missionpanel::parsePrice(priceText)));
}

void MissionPanelModel::clearRequestSendError()
{
    // Without an error there is nothing to redraw, so no signal is sent.
    if (m_requestSendError.isEmpty())
        return;
    m_requestSendError.clear();
    emit changed();
}

QString MissionPanelModel::close()
{
    // The store is told first; the caller then goes to the route returned below, "myRequests" for
    // a panel opened from a request, else "home".
    if (m_provider)
        m_provider->panelClosed();
    switch (m_source) {
    case Source::Request:
        return QStringLiteral("myRequests");
    case Source::Home:
        break;
    }
    return QStringLiteral("home");
}

QVariantMap MissionPanelModel::posterProfileRoute(const QString &currentLocation) const
{
    if (!showsOwnMission())
        return {};
    // Only the desktop panel opened from a request uses the separate profile route; the mobile one
    // takes the general route from either source.
    const bool fromRequest = m_source == Source::Request && !m_mobile;
    return QVariantMap{
        {QStringLiteral("name"),
         fromRequest ? QStringLiteral("viewOtherUserProfileFromRequset") : QStringLiteral("viewOtherUserProfile")},
        {QStringLiteral("parameters"),
         QVariantMap{{QStringLiteral("id"), m_provider->state().mission->proposalUser().id()},
                     {QStringLiteral("missionId"), m_missionId}}},
        {QStringLiteral("query"), QVariantMap{{QStringLiteral("from"), currentLocation}}},
    };
}

QString MissionPanelModel::share()
{
    if (!showsOwnMission())
        return {};
    const auto config = Locator::instance().find<ClientAppConfig>();
    // Without a registered configuration the link is built on the default client address.
    const QString base = config ? config->clientUrl() : ClientAppConfig::defaultClientUrl();
    const QString link = missionpanel::missionShareLink(base, m_missionId);
    // The link is returned even when there is no clipboard to copy it to.
    if (QClipboard *clipboard = QGuiApplication::clipboard())
        clipboard->setText(link);
    return link;
}

QString MissionPanelModel::filterPrice(const QString &previous, const QString &edited)
{
    // An edit the filter refuses gives no value, and the field keeps its previous text.
    return missionpanel::filterPriceInput(edited).value_or(previous);
}

QString MissionPanelModel::priceError(const QString &text)
{
    // The check returns the translation key of the problem, or nothing for a valid price.
    const std::optional<QString> key = missionpanel::validatePrice(text);
    // The temporary byte array lives until the end of this expression, so the pointer stays valid
    // during the qtTrId() call.
    return key ? qtTrId(key->toUtf8().constData()) : QString();
}

QString MissionPanelModel::coinsDigits(int coins)
{
    return localeformat::number(coins);
}

QString MissionPanelModel::tileServer()
{
    // A configuration that throws is treated like a missing one: the result is an empty string and
    // no exception reaches the view.
    try {
        if (const auto config = Locator::instance().find<ClientAppConfig>())
            return config->tileServer();
    } catch (...) {
    }
    return {};
}
