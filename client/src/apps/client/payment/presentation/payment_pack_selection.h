// SPDX-License-Identifier: MIT
#pragma once

#include "core/router/route_page.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The pack chosen on the purchase page, kept by the page so that a change between its narrow
// and wide layouts (each with its own PaymentPageModel) keeps the choice; and by its route
// page, so that the page built anew by a change of language keeps it too. Leaving the page
// drops it. It also tells a new visit from the same page built again, so that the terms box
// is unticked on a visit only.
class PaymentPackSelection : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString packId READ packId WRITE setPackId NOTIFY packIdChanged)
    Q_PROPERTY(RoutePage *routePage READ routePage WRITE setRoutePage NOTIFY routePageChanged)
public:
    using QObject::QObject;

    QString packId() const { return m_packId; }
    void setPackId(const QString &packId)
    {
        if (m_page)
            m_page->keep(keptKey(), packId);
        if (m_packId == packId)
            return;
        m_packId = packId;
        emit packIdChanged();
    }
    // True once per visit: the first time on this route page (or on this selection without one).
    bool firstShow()
    {
        if (m_page ? m_page->kept(shownKey()).isValid() : m_shown)
            return false;
        m_shown = true;
        if (m_page)
            m_page->keep(shownKey(), true);
        return true;
    }
    RoutePage *routePage() const { return m_page.data(); }
    void setRoutePage(RoutePage *page)
    {
        if (m_page == page)
            return;
        m_page = page;
        emit routePageChanged();
        if (page && page->kept(keptKey()).isValid())
            setPackId(page->kept(keptKey()).toString());
    }

signals:
    void packIdChanged();
    void routePageChanged();

private:
    static QString keptKey() { return QStringLiteral("payment.packId"); }
    static QString shownKey() { return QStringLiteral("payment.shown"); }

    QString m_packId;
    bool m_shown = false;
    QPointer<RoutePage> m_page;
};
