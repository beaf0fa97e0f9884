// SPDX-License-Identifier: MIT
#pragma once

#include "core/scope/scoped_store.h"
#include "review_list_model.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <vector>

class ProfileRatingsStore;

// The ratings pages' view of the reviews the signed-in user received.
class ProfileRatingsModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ReviewListModel *reviews READ reviews CONSTANT)
    Q_PROPERTY(double averageRating READ averageRating NOTIFY stateChanged)
    // A number for QML; Qt 6.4's QML type descriptions know no 64-bit integer.
    Q_PROPERTY(double totalReviews READ totalReviews NOTIFY stateChanged)
    Q_PROPERTY(bool isLoadingReviews READ isLoadingReviews NOTIFY stateChanged)
    Q_PROPERTY(QString reviewsErrorMessage READ reviewsErrorMessage NOTIFY stateChanged)
public:
    explicit ProfileRatingsModel(QObject *parent = nullptr);
    ~ProfileRatingsModel() override;

    ReviewListModel *reviews() const { return m_reviews; }
    double averageRating() const;
    qint64 totalReviews() const;
    bool isLoadingReviews() const;
    QString reviewsErrorMessage() const;

    // Reads the ratings again.
    Q_INVOKABLE void startLoadRatingsAndReviews();

signals:
    void stateChanged();

private:
    void onStoreChanged();

    ReviewListModel *m_reviews;
    ScopedStore<ProfileRatingsStore> m_store;
    std::vector<QCoro::Task<>> m_running;
};
