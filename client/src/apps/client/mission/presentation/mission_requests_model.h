// SPDX-License-Identifier: MIT
#pragma once

#include <QAbstractListModel>
#include <QPointer>
#include <QtQml/qqmlregistration.h>
#include <qcorotask.h>

class MissionProvider;

// The requests of the open mission for the poster: every link but the rejected ones, with the
// buttons each status offers; accept and reject go through the mission holder.
class MissionRequestsModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(bool mobile READ mobile WRITE setMobile NOTIFY countChanged)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY loadingChanged)
public:
    enum Role {
        LinkIdRole = Qt::UserRole + 1,
        RequesterIdRole,
        RequesterLoginRole,
        PhotoPathRole, // "" without a photo
        DateTextRole,
        PriceTextRole, // "" without a price
        IntroductionRole,
        StatusRole,
        ChatIdRole,
        MissionIdRole,
        ButtonsRole, // translation keys, left to right
        AcceptedRole,
    };

    explicit MissionRequestsModel(QObject *parent = nullptr);
    explicit MissionRequestsModel(MissionProvider *provider, QObject *parent = nullptr);

    int count() const { return int(m_rows.size()); }
    bool mobile() const { return m_mobile; }
    void setMobile(bool mobile);
    bool isLoading() const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Loads the mission unless it is the open one.
    Q_INVOKABLE void open(const QString &missionId);
    Q_INVOKABLE void accept(const QString &linkId);
    Q_INVOKABLE void reject(const QString &linkId);

signals:
    void countChanged();
    void loadingChanged();
    void acceptFailed(const QString &message);
    void rejectFailed(const QString &message);

private:
    struct Row {
        QString linkId, requesterId, login, photoPath, dateText, priceText, introduction, status, chatId, missionId;
    };
    void rebuild();
    QCoro::Task<> run(bool accepting, QString linkId);

    QPointer<MissionProvider> m_provider;
    QList<Row> m_rows;
    bool m_mobile = false;
};
