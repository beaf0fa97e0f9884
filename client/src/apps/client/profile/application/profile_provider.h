// SPDX-License-Identifier: MIT
#pragma once

#include "profile_state.h"

#include "apps/client/profile/presentation/payment_history_model.h"
#include "apps/client/profile/presentation/review_list_model.h"

#include "core/helpers/image_picker_helper.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class AuthService;
class ProfileRepository;
class QJSEngine;
class QQmlEngine;
class QQuickItem;

// The signed-in user's profile: form values, photo and work gallery, received ratings, coin
// balances and one page of the payment history. One instance for the process (the locator's),
// which QML reaches as the singleton ProfileProvider. Every write applies a function to the
// state current at that moment; a write of an operation started before the holder was
// discarded (a new sign-in) or before the user changed is dropped.
class ProfileProvider : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool signedIn READ signedIn NOTIFY stateChanged)
    Q_PROPERTY(QString userId READ userId NOTIFY stateChanged)
    Q_PROPERTY(QString login READ login NOTIFY stateChanged)
    Q_PROPERTY(QString fullName READ fullName NOTIFY stateChanged)
    Q_PROPERTY(QString publicName READ publicName NOTIFY stateChanged)
    Q_PROPERTY(QString bio READ bio NOTIFY stateChanged)
    Q_PROPERTY(bool hasBio READ hasBio NOTIFY stateChanged)
    Q_PROPERTY(QString birthday READ birthday NOTIFY stateChanged)
    Q_PROPERTY(QString email READ email NOTIFY stateChanged)
    Q_PROPERTY(QString phoneNumber READ phoneNumber NOTIFY stateChanged)
    Q_PROPERTY(QString photoPath READ photoPath NOTIFY stateChanged)
    Q_PROPERTY(bool hasPhoto READ hasPhoto NOTIFY stateChanged)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY stateChanged)
    Q_PROPERTY(bool isLoadingPhotoProfil READ isLoadingPhotoProfil NOTIFY stateChanged)
    Q_PROPERTY(bool isVerified READ isVerified NOTIFY stateChanged)
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY stateChanged)
    Q_PROPERTY(QString preferedLanguage READ preferedLanguageCode NOTIFY stateChanged)
    Q_PROPERTY(qint64 freeCoins READ freeCoins NOTIFY stateChanged)
    Q_PROPERTY(qint64 paidCoins READ paidCoins NOTIFY stateChanged)
    Q_PROPERTY(QStringList media READ media NOTIFY stateChanged)
    Q_PROPERTY(QStringList deletingMediaIds READ deletingMediaIds NOTIFY stateChanged)
    Q_PROPERTY(QStringList localUploadUrls READ localUploadUrls NOTIFY stateChanged)
    Q_PROPERTY(ReviewListModel *reviews READ reviews CONSTANT)
    Q_PROPERTY(double averageRating READ averageRating NOTIFY stateChanged)
    Q_PROPERTY(qint64 totalReviews READ totalReviews NOTIFY stateChanged)
    Q_PROPERTY(bool isLoadingReviews READ isLoadingReviews NOTIFY stateChanged)
    Q_PROPERTY(QString reviewsErrorMessage READ reviewsErrorMessage NOTIFY stateChanged)
    Q_PROPERTY(PaymentHistoryModel *transactions READ transactions CONSTANT)
    Q_PROPERTY(qint64 transactionListIndex READ transactionListIndex NOTIFY stateChanged)
    Q_PROPERTY(qint64 transactionListpageSize READ transactionListpageSize NOTIFY stateChanged)
    Q_PROPERTY(qint64 transactionListTotalCount READ transactionListTotalCount NOTIFY stateChanged)
    Q_PROPERTY(bool transactionListLoading READ transactionListLoading NOTIFY stateChanged)
public:
    // How a receipt is fetched; the default asks the service facade.
    using ReceiptFetch = std::function<QCoro::Task<QByteArray>(QString)>;

    // No default constructor: QML must take the registered holder through create().
    explicit ProfileProvider(QObject *parent);
    ~ProfileProvider() override;

    // The locator's instance, created on first use.
    static ProfileProvider *instance();
    static ProfileProvider *create(QQmlEngine *, QJSEngine *);

    const ProfileState &state() const { return m_state; }

    // Drops every running operation's later writes and starts from the initial state: what a
    // new sign-in does before filling the profile again.
    void discard();

    // State holder operations.
    QCoro::Task<> initCurrentUser();
    QCoro::Task<> fetchUserProfile();
    void clearProfile();
    void setPreferedLanguage(std::optional<PreferedLanguageItem> value);
    // Closes the session, then ends it for the whole client (sockets, chat, mission, profile).
    QCoro::Task<> logout();

    QCoro::Task<bool> updateUserDetails(QString bio, QString birthday, QString email, QString fullName,
                                        QString phoneNumber, QString publicName);
    // None when replaced or without a profile, else the failure text.
    QCoro::Task<std::optional<QString>> updatePhoto(MultipartFile photo);
    QCoro::Task<std::optional<QString>> deleteProfilePicture();
    QCoro::Task<> addPhotosFromXFiles(QList<PickedFile> files);
    QCoro::Task<> addPhotoFromXFile(PickedFile file);
    void addPhoto(const QByteArray &bytes, const QString &name, const QString &sourcePath = {},
                  const QString &contentType = {});
    void removeLocalUpload(int index);
    QCoro::Task<> deleteExistingMedia(QString fileId);

    QCoro::Task<> loadRatingsAndReviews();

    QCoro::Task<> getPaymentHistoryUser(qint64 pageIndex = 0, qint64 pageSize = 10);
    // Throws the back end's failure.
    QCoro::Task<QByteArray> downloadReceipt(QString transactionId);
    void setReceiptFetch(ReceiptFetch fetch) { m_receiptFetch = std::move(fetch); }

    // Formatters.
    static QString formatPhoneNumber(const QString &text);
    static QString formatBirthdayDate(const std::optional<Date> &date);
    // "dd/MM/yyyy" read as is (no range check); none otherwise.
    static std::optional<Date> parseBirthdayString(const QString &text);
    // "users/<id>/photo/<photo id>/download", or empty without a user or photo.
    static QString photoPathOf(const std::optional<CurrentUser> &user);

    // QML.
    bool signedIn() const { return m_state.currentUser.has_value(); }
    QString userId() const;
    QString login() const;
    QString fullName() const { return m_state.fullName; }
    QString publicName() const { return m_state.publicName; }
    QString bio() const { return m_state.bio.value_or(QString()); }
    bool hasBio() const { return m_state.bio.has_value(); }
    QString birthday() const { return m_state.birthday; }
    QString email() const { return m_state.email; }
    QString phoneNumber() const { return m_state.phoneNumber; }
    QString photoPath() const { return photoPathOf(m_state.currentUser); }
    bool hasPhoto() const { return !photoPath().isEmpty(); }
    bool isLoading() const { return m_state.isLoading; }
    bool isLoadingPhotoProfil() const { return m_state.isLoadingPhotoProfil; }
    bool isVerified() const { return m_state.isVerified; }
    QString errorMessage() const { return m_state.errorMessage; }
    QString preferedLanguageCode() const;
    qint64 freeCoins() const { return m_state.freeCoins; }
    qint64 paidCoins() const { return m_state.paidCoins; }
    QStringList media() const { return m_state.media; }
    QStringList deletingMediaIds() const { return m_state.deletingMediaIds; }
    QStringList localUploadUrls() const;
    ReviewListModel *reviews() const { return m_reviews; }
    double averageRating() const { return m_state.averageRating; }
    qint64 totalReviews() const { return m_state.totalReviews; }
    bool isLoadingReviews() const { return m_state.isLoadingReviews; }
    QString reviewsErrorMessage() const { return m_state.reviewsErrorMessage; }
    PaymentHistoryModel *transactions() const { return m_transactions; }
    qint64 transactionListIndex() const { return m_state.transactionListIndex; }
    qint64 transactionListpageSize() const { return m_state.transactionListpageSize; }
    qint64 transactionListTotalCount() const { return m_state.transactionListTotalCount; }
    bool transactionListLoading() const { return m_state.transactionListLoading; }

    Q_INVOKABLE void startInitCurrentUser();
    // The logout of the profile views; with `goHome` the window shows the home map, with
    // `showFailure` a failed logout shows its dialog on the window's result host.
    Q_INVOKABLE void startLogout(bool goHome = false, bool showFailure = false);
    Q_INVOKABLE void startUpdateUserDetails(const QString &bio, const QString &birthday, const QString &email,
                                            const QString &fullName, const QString &phoneNumber,
                                            const QString &publicName);
    // The preferred language by its code ("en", "ar", "fr", "am", "dz").
    Q_INVOKABLE void setPreferedLanguageCode(const QString &code);
    // Opens the picker over `context`; the picked picture replaces the profile photo.
    Q_INVOKABLE void pickProfilePhoto(QQuickItem *context);
    Q_INVOKABLE void startUpdatePhotoFromFile(const QString &path);
    Q_INVOKABLE void startDeleteProfilePicture();
    // Opens the picker for several pictures; `oneByOne` adds them one after another (mobile).
    Q_INVOKABLE void pickGalleryPhotos(QQuickItem *context, bool oneByOne);
    Q_INVOKABLE void removeLocalUploadAt(int index) { removeLocalUpload(index); }
    Q_INVOKABLE void startDeleteExistingMedia(const QString &fileId);
    Q_INVOKABLE void startLoadRatingsAndReviews();
    Q_INVOKABLE void startGetPaymentHistoryUser(int pageIndex = 0, int pageSize = 10);
    // Fetches the receipt and saves it in the documents folder; reports with receiptFinished.
    Q_INVOKABLE void startDownloadReceipt(const QString &transactionId);

signals:
    void stateChanged();
    // `error` empty when the logout went through.
    void logoutFinished(const QString &error);
    void saveFinished(bool saved);
    // `error` empty on success.
    void photoChangeFinished(const QString &error);
    void photoRemovalFinished(const QString &error);
    // `message` is the text to show (saved at ... / failed).
    void receiptFinished(bool saved, const QString &message);

private:
    using Update = std::function<void(ProfileState &)>;

    // Applies `update` when the operation that started in `generation` is still wanted.
    bool safeUpdateState(quint64 generation, const Update &update);
    void setState(ProfileState next);
    void onAuthChanged();
    void keep(QCoro::Task<> task);
    std::optional<CurrentUser> sessionUser() const;
    QCoro::Task<std::optional<CurrentUser>> reloadSessionUser();
    static std::shared_ptr<ProfileRepository> repository();
    // The failure text of the shared rule.
    static QString failureText(std::exception_ptr error);

    ProfileState m_state;
    quint64 m_generation = 0;
    ReviewListModel *m_reviews;
    PaymentHistoryModel *m_transactions;
    ReceiptFetch m_receiptFetch;
    std::vector<QCoro::Task<>> m_running;
};
