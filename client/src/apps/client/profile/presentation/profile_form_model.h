// SPDX-License-Identifier: MIT
#pragma once

#include "core/router/route_page.h"
#include "core/scope/scoped_store.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QSet>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <vector>

class ProfileFormStore;
class ProfileGalleryStore;

// What the profile information form keeps while it is open: the typed texts and the fields
// being edited. Values come from the signed-in user's ProfileFormStore; a field being edited
// keeps what was typed, and so does every field typed in on the same route page until a save:
// the form built again (a switch of layout, a change of language) shows what was typed.
// The desktop and the mobile variant differ in their phone input, bio refill and checks.
class ProfileFormModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool desktop READ desktop WRITE setDesktop NOTIFY desktopChanged)
    Q_PROPERTY(QString userName READ userName NOTIFY fieldsChanged)
    Q_PROPERTY(QString fullName READ fullName WRITE setFullName NOTIFY fieldsChanged)
    Q_PROPERTY(QString publicName READ publicName WRITE setPublicName NOTIFY fieldsChanged)
    Q_PROPERTY(QString bio READ bio WRITE setBio NOTIFY fieldsChanged)
    Q_PROPERTY(QString birthday READ birthday WRITE setBirthday NOTIFY fieldsChanged)
    Q_PROPERTY(QString email READ email WRITE setEmail NOTIFY fieldsChanged)
    Q_PROPERTY(QString phone READ phone WRITE setPhone NOTIFY fieldsChanged)
    Q_PROPERTY(bool filledOnce READ filledOnce NOTIFY fieldsChanged)
    // The preferred language's code ("en", "ar", ...), or "".
    Q_PROPERTY(QString preferedLanguage READ preferedLanguage NOTIFY preferedLanguageChanged)
    Q_PROPERTY(RoutePage *routePage READ routePage WRITE setRoutePage NOTIFY routePageChanged)
public:
    explicit ProfileFormModel(QObject *parent = nullptr);
    ~ProfileFormModel() override;

    bool desktop() const { return m_desktop; }
    void setDesktop(bool desktop);
    QString userName() const { return m_userName; }
    QString fullName() const { return m_fullName; }
    QString publicName() const { return m_publicName; }
    QString bio() const { return m_bio; }
    QString birthday() const { return m_birthday; }
    QString email() const { return m_email; }
    QString phone() const { return m_phone; }
    bool filledOnce() const { return m_filledOnce; }
    QString preferedLanguage() const;
    void setFullName(const QString &v) { setTyped("fullName", m_fullName, v); }
    void setPublicName(const QString &v) { setTyped("publicName", m_publicName, v); }
    void setBio(const QString &v) { setTyped("bio", m_bio, v); }
    void setBirthday(const QString &v) { setTyped("birthday", m_birthday, v); }
    void setEmail(const QString &v) { setTyped("email", m_email, v); }
    void setPhone(const QString &v) { setTyped("phone", m_phone, v); }
    RoutePage *routePage() const { return m_page.data(); }
    void setRoutePage(RoutePage *page);

    // A field ("fullName", "publicName", "bio", "birthday", "email", "phone") is being edited
    // from a tap on it until it is completed or left.
    Q_INVOKABLE void setEditing(const QString &field, bool editing);

    // The preferred language by its code ("en", "ar", "fr", "am", "dz"); sent with the next save.
    Q_INVOKABLE void setPreferedLanguageCode(const QString &code);

    // The page keeps text typed in the form and not saved yet.
    static bool hasTyped(const RoutePage &page);

    // Takes the store's values into every field not being edited.
    Q_INVOKABLE void refill();
    // The form opened: loads the profile and fills the fields once a user is there.
    Q_INVOKABLE void open();

    // Desktop phone typing: the text the field keeps after a change to `typed` from `previous`.
    Q_INVOKABLE static QString acceptPhoneInput(const QString &previous, const QString &typed);

    // The first failing check of the variant on the trimmed texts, or "". The phone is checked
    // only when it differs from the stored number.
    Q_INVOKABLE QString checkBeforeSave() const;
    static std::optional<QString> desktopCheck(const QString &birthday, const QString &email, const QString &phone);
    static std::optional<QString> mobileCheck(const QString &birthday, const QString &email, const QString &phone);

    // Sends the trimmed texts; reports with saveFinished. Does not check (checkBeforeSave).
    Q_INVOKABLE void save();

signals:
    void desktopChanged();
    void fieldsChanged();
    void preferedLanguageChanged();
    void routePageChanged();
    // `message` empty on success: the store's errorMessage, or the translated default.
    void saveFinished(bool saved, const QString &message);
    // The form's or the gallery's error changed to another non-empty text.
    void errorShown(const QString &message);

private:
    void setField(QString &field, const QString &value);
    // A field typed in: kept by the route page too.
    void setTyped(const char *name, QString &field, const QString &value);
    QVariant typed(const char *name) const;
    void onStoreChanged();
    void onGalleryChanged();
    QString stateUserId() const;
    QCoro::Task<> saving(QString bio, QString birthday, QString email, QString fullName, QString phone,
                         QString publicName);

    QPointer<RoutePage> m_page;
    ScopedStore<ProfileFormStore> m_store;
    ScopedStore<ProfileGalleryStore> m_gallery;
    bool m_desktop = true;
    bool m_filledOnce = false;
    QString m_userName, m_fullName, m_publicName, m_bio, m_birthday, m_email, m_phone;
    // The phone as the last refill showed it.
    QString m_storedPhone;
    QSet<QString> m_editing;
    QString m_lastError;
    QString m_lastGalleryError;
    QString m_lastUserId;
    QString m_lastLanguage;
    std::vector<QCoro::Task<>> m_running;
};
