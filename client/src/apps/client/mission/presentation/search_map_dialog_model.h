// SPDX-License-Identifier: MIT
#pragma once

#include "core/router/route_page.h"

#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QString>
#include <QVariantMap>

#include <QCoro/QCoroTask>

#include <functional>
#include <optional>

// The place-picking dialog: a point chosen by search, typed coordinates or a tap, with the
// address of the point. Texts written here never count as typed by the user. While it is open
// its route page keeps it, so that the dialog of the form built again (the other layout, a
// new language) opens again where the user left it.
class SearchMapDialogModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double latitude READ latitude NOTIFY changed)
    Q_PROPERTY(double longitude READ longitude NOTIFY changed)
    Q_PROPERTY(QString latitudeText READ latitudeText NOTIFY textsWritten)
    Q_PROPERTY(QString longitudeText READ longitudeText NOTIFY textsWritten)
    Q_PROPERTY(QString addressLine READ addressLine NOTIFY changed)
    Q_PROPERTY(QString tileServer READ tileServer CONSTANT)
    // The place name as typed into the search bar.
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY queryChanged)
    // The page of the form that opens the dialog; none in tests.
    Q_PROPERTY(RoutePage *routePage READ routePage WRITE setRoutePage NOTIFY routePageChanged)
public:
    static constexpr double defaultLatitude = 36.7538;
    static constexpr double defaultLongitude = 3.0588;
    static constexpr double openZoom = 14;
    static constexpr double searchZoom = 12;
    static constexpr double typedZoom = 15;

    using Reverse = std::function<QCoro::Task<std::optional<QString>>(double, double)>;
    using Search = std::function<QCoro::Task<std::optional<std::pair<double, double>>>(QString)>;

    // Looks places up on the configured geocoding server.
    explicit SearchMapDialogModel(QObject *parent = nullptr);
    SearchMapDialogModel(const QString &geocodingServer, QObject *parent);
    void setLookups(Reverse reverse, Search search);

    double latitude() const { return m_lat; }
    double longitude() const { return m_lon; }
    QString latitudeText() const { return m_latText; }
    QString longitudeText() const { return m_lonText; }
    QString addressLine() const { return m_address; }
    QString tileServer() const;
    QString query() const { return m_query; }
    void setQuery(const QString &query);
    RoutePage *routePage() const { return m_page.data(); }
    void setRoutePage(RoutePage *page);

    // `hasStart` false (or a NaN) opens at the default point.
    Q_INVOKABLE void open(bool hasStart, double latitude, double longitude);
    Q_INVOKABLE void searchLocation(const QString &text);
    // After the user edited either coordinate field.
    Q_INVOKABLE void fieldsEdited(const QString &latitudeText, const QString &longitudeText);
    Q_INVOKABLE void mapTapped(double latitude, double longitude);
    // {"lat", "lon"} handed back on "Save".
    Q_INVOKABLE QVariantMap result() const;
    // The dialog was open on this page when its form was built again: the point, the texts
    // and the search come back, and true tells the dialog to open. False otherwise, and while
    // it is open.
    Q_INVOKABLE bool resume();
    // The user closed the dialog (with "Save" or without): the page keeps nothing of it.
    Q_INVOKABLE void closed();

signals:
    void changed();
    void textsWritten();
    void moveCamera(double latitude, double longitude, double zoom);
    void queryChanged();
    void routePageChanged();

private:
    void select(double latitude, double longitude, bool writeTexts);
    void updateAddress();
    void keepState();
    QCoro::Task<> runAddress(double latitude, double longitude, quint64 lookup);
    QCoro::Task<> runSearch(QString text, quint64 search);

    Reverse m_reverse;
    Search m_search;
    double m_lat = defaultLatitude;
    double m_lon = defaultLongitude;
    QString m_latText;
    QString m_lonText;
    QString m_address;
    QString m_query;
    QPointer<RoutePage> m_page;
    // Shown and so kept by the page: from open() or resume() to closed().
    bool m_open = false;
    quint64 m_addressLookup = 0;
    quint64 m_searchRun = 0;
};
