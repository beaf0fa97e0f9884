// SPDX-License-Identifier: MIT
#include "profile_form_model.h"

#include "apps/client/profile/application/profile_form_store.h"
#include "apps/client/profile/application/profile_gallery_store.h"
#include "components/validation.h"

#include <QPointer>
#include <QRegularExpression>

namespace {

// Holds the texts of the profile form and reconciles three sources: the store, the route page's
// kept texts and the fields being edited. Setters write to the page and the field; store changes
// arrive in onStoreChanged, which decides when refill copies the store's values in.
// checkBeforeSave picks the desktop or mobile checks, and save sends the trimmed texts without
// calling it, so the caller has to check first. After a successful save the kept texts are cleared
// and the fields are filled from the store again.
const QRegularExpression &formDatePattern()
{
    static const QRegularExpression pattern(QStringLiteral("^(\\d{2})/(\\d{2})/(\\d{4})$"));
    return pattern;
}

const QRegularExpression &formEmailPattern()
{
    static const QRegularExpression pattern(QStringLiteral("^[a-zA-Z0-9._%+-]+@[a-zA-Z0-9.-]+\\.[a-zA-Z]{2,}$"));
    return pattern;
}

QString digitsOnly(const QString &text)
{
    QString out;
    // Compares with ASCII digits on purpose of the result: digits of other scripts, which
    // QChar::isDigit would accept, are dropped like letters and blanks.
    for (const QChar c : text)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            out += c;
    return out;
}

// The stored number as the field shows it: as the back end holds it, without the blanks the
// holder groups it with ("05 55123456" is the number 0555123456).
QString storedPhoneText(const QString &stored)
{
    QString out = stored;
    out.remove(QRegularExpression(QStringLiteral("\\s")));
    return out;
}

} // namespace

ProfileFormModel::ProfileFormModel(QObject *parent)
    : QObject(parent), m_store(this, [this] { onStoreChanged(); }), m_gallery(this, [this] { onGalleryChanged(); })
{
    // The present error, user and language are recorded as the starting point, so the first store
    // change does not announce them as new.
    if (m_store)
        m_lastError = m_store->state().errorMessage;
    if (m_gallery)
        m_lastGalleryError = m_gallery->state().errorMessage;
    m_lastUserId = stateUserId();
    m_lastLanguage = preferedLanguage();
}

ProfileFormModel::~ProfileFormModel() = default;

QString ProfileFormModel::preferedLanguage() const
{
    // The two branches differ in type, so the result is a temporary copy whose life this reference
    // extends; it does not point into the store's state.
    const std::optional<PreferedLanguageItem> &language = m_store ? m_store->state().preferedLanguage : std::nullopt;
    return language ? language->name() : QString();
}

void ProfileFormModel::setPreferedLanguageCode(const QString &code)
{
    if (!m_store)
        return;
    const PreferedLanguageItem item = PreferedLanguageItem::valueOf(code);
    // The fallback value is turned into none, so it never reaches the store as a chosen language.
    m_store->languageChosen(
        item == PreferedLanguageItem::unknownDefaultOpenApi ? std::nullopt : std::optional<PreferedLanguageItem>(item));
}

void ProfileFormModel::setDesktop(bool desktop)
{
    if (desktop == m_desktop)
        return;
    // The texts stay as they are; the next refill and the next check follow the new variant.
    m_desktop = desktop;
    emit desktopChanged();
}

void ProfileFormModel::setField(QString &field, const QString &value)
{
    if (field == value)
        return;
    field = value;
    emit fieldsChanged();
}

void ProfileFormModel::setTyped(const char *name, QString &field, const QString &value)
{
    // Kept before setField compares, so a text equal to the one already shown still counts as
    // typed.
    if (m_page)
        m_page->keep(QStringLiteral("profile.") + QLatin1String(name), value);
    setField(field, value);
}

namespace {
// These names must match those used by the setters and by refill. A field missing here would be
// overlooked by hasTyped and would keep its typed text after a save.
constexpr const char *typedProfileFields[] = {"fullName", "publicName", "bio", "birthday", "email", "phone"};
} // namespace

bool ProfileFormModel::hasTyped(const RoutePage &page)
{
    for (const char *name : typedProfileFields) {
        if (page.kept(QStringLiteral("profile.") + QLatin1String(name)).isValid())
            return true;
    }
    return false;
}

QVariant ProfileFormModel::typed(const char *name) const
{
    return m_page ? m_page->kept(QStringLiteral("profile.") + QLatin1String(name)) : QVariant();
}

void ProfileFormModel::setRoutePage(RoutePage *page)
{
    if (m_page == page)
        return;
    m_page = page;
    emit routePageChanged();
    // Before the first fill there is nothing to redo, since that fill reads the page's kept texts
    // itself.
    if (m_filledOnce)
        refill();
}

void ProfileFormModel::setEditing(const QString &field, bool editing)
{
    if (editing)
        m_editing.insert(field);
    else
        m_editing.remove(field);
}

QString ProfileFormModel::stateUserId() const
{
    const std::optional<CurrentUser> &user = m_store ? m_store->state().currentUser : std::nullopt;
    return user ? user->id() : QString();
}

void ProfileFormModel::refill()
{
    if (!m_store)
        return;
    const ProfileFormState &s = m_store->state();
    m_userName = s.currentUser ? s.currentUser->login() : QString();
    // A text kept by the page wins, then a field being edited stays as it is, and otherwise the
    // store's value is taken. Validity is tested, not emptiness, so a kept empty text also wins.
    // Writing the field directly, not through setTyped, keeps store values from being marked as
    // typed.
    auto take = [this](const char *name, QString &field, const QString &value) {
        const QVariant typedHere = typed(name);
        if (typedHere.isValid())
            field = typedHere.toString();
        else if (!m_editing.contains(QLatin1String(name)))
            field = value;
    };
    take("fullName", m_fullName, s.fullName);
    take("publicName", m_publicName, s.publicName);
    // With no bio in the store the desktop form leaves the shown text alone, while the mobile form
    // empties it.
    if (m_desktop) {
        if (s.bio)
            take("bio", m_bio, *s.bio);
    } else {
        take("bio", m_bio, s.bio.value_or(QString()));
    }
    take("birthday", m_birthday, s.birthday);
    take("email", m_email, s.email);
    // Updated even when the phone field keeps a typed text, because checkBeforeSave compares that
    // text with this one.
    m_storedPhone = m_desktop ? storedPhoneText(s.phoneNumber) : s.phoneNumber;
    take("phone", m_phone, m_storedPhone);
    emit fieldsChanged();
}

void ProfileFormModel::open()
{
    if (!m_store)
        return;
    std::erase_if(m_running, [](const QCoro::Task<> &t) { return t.isReady(); });
    m_running.push_back(m_store->load());
    // Called directly because the store may already hold a user, in which case the fields are
    // filled without waiting for a change.
    onStoreChanged();
}

void ProfileFormModel::onGalleryChanged()
{
    const QString error = m_gallery ? m_gallery->state().errorMessage : QString();
    if (error == m_lastGalleryError)
        return;
    // Stored before the signal, so the same text is not announced twice in a row; it shows again
    // once the error has changed or been cleared in between.
    m_lastGalleryError = error;
    if (!error.isEmpty())
        emit errorShown(error);
}

void ProfileFormModel::onStoreChanged()
{
    const QString language = preferedLanguage();
    if (language != m_lastLanguage) {
        m_lastLanguage = language;
        emit preferedLanguageChanged();
    }
    const QString error = m_store ? m_store->state().errorMessage : QString();
    if (error != m_lastError) {
        m_lastError = error;
        if (!error.isEmpty())
            emit errorShown(error);
    }
    const QString userId = stateUserId();
    const bool userChanged = userId != m_lastUserId;
    // The id is recorded even when empty: going from user "7" to none and back to "7" counts as a
    // change and refills. While there is no user the fields keep their texts.
    m_lastUserId = userId;
    if (userId.isEmpty())
        return;
    // The first fill does not look at userChanged, as the constructor may already have recorded
    // this user's id. The flag is set before refill because filledOnce is announced by the
    // fieldsChanged that refill emits.
    if (!m_filledOnce) {
        m_filledOnce = true;
        refill();
        return;
    }
    if (userChanged)
        refill();
}

QString ProfileFormModel::acceptPhoneInput(const QString &previous, const QString &typed)
{
    // An international number keeps its "+" and up to 15 digits.
    if (typed.trimmed().startsWith(QLatin1Char('+')))
        return QLatin1Char('+') + digitsOnly(typed).left(15);
    // The prefix is tested as it is typed: "5" or "04" gives back the previous text, "06" stays,
    // and "0661 23 45 67 8" is cut to "0661234567". An emptied field passes, so the number can be
    // deleted.
    const QString next = digitsOnly(typed).left(10);
    if (next.size() == 1 && next != QLatin1String("0"))
        return previous;
    if (next.size() == 2 && next != QLatin1String("05") && next != QLatin1String("06") && next != QLatin1String("07"))
        return previous;
    return next;
}

std::optional<QString> ProfileFormModel::desktopCheck(const QString &birthday, const QString &email,
                                                      const QString &phone)
{
    // Empty texts are skipped, so no field is mandatory, and the first message found ends the
    // check.
    if (!birthday.isEmpty())
        if (auto message = Validation::validateBirthday(birthday))
            return message;
    if (!email.isEmpty())
        if (auto message = Validation::validateEmail(email))
            return message;
    if (!phone.isEmpty())
        if (auto message = Validation::phone(phone))
            return message;
    return std::nullopt;
}

std::optional<QString> ProfileFormModel::mobileCheck(const QString &birthday, const QString &email,
                                                     const QString &phone)
{
    if (!birthday.isEmpty()) {
        const QRegularExpressionMatch m = formDatePattern().match(birthday);
        if (!m.hasMatch())
            return qtTrId("invalid_date_format");
        const int day = m.captured(1).toInt();
        const int month = m.captured(2).toInt();
        const int year = m.captured(3).toInt();
        if (day < 1 || day > 31)
            return qtTrId("generic_day_out_of_range");
        if (month < 1 || month > 12)
            return qtTrId("generic_month_out_of_range");
        if (year < 1900 || year > Validation::today().year())
            return qtTrId("generic_year_invalid");
        // Catches days the month does not have: 31/02/2000 passes the three range tests above but
        // is no date.
        if (!QDate(year, month, day).isValid())
            return qtTrId("invalid_date_format");
    }
    if (!email.isEmpty() && !formEmailPattern().match(email).hasMatch())
        return qtTrId("generic_email_invalid");
    if (!phone.isEmpty()) {
        QString compact = phone;
        compact.remove(QRegularExpression(QStringLiteral("\\s")));
        if (compact.startsWith(QLatin1Char('+')))
            return Validation::phone(compact);
        // Length comes before content, so "055-123" gets the length message, "055512345a" the
        // digits message and "0455123456" the prefix message.
        if (compact.size() != 10)
            return qtTrId("generic_phone_length_invalid");
        if (digitsOnly(compact) != compact)
            return qtTrId("generic_phone_digits_only");
        if (!compact.startsWith(QLatin1String("05")) && !compact.startsWith(QLatin1String("06"))
            && !compact.startsWith(QLatin1String("07")))
            return qtTrId("generic_phone_start_invalid");
    }
    return std::nullopt;
}

QString ProfileFormModel::checkBeforeSave() const
{
    const QString birthday = m_birthday.trimmed();
    const QString email = m_email.trimmed();
    // The stored number the user did not touch is the back end's own: it never blocks a save.
    const QString phone = m_phone.trimmed() == m_storedPhone.trimmed() ? QString() : m_phone.trimmed();
    const std::optional<QString> message
        = m_desktop ? desktopCheck(birthday, email, phone) : mobileCheck(birthday, email, phone);
    return message.value_or(QString());
}

void ProfileFormModel::save()
{
    if (!m_store)
        return;
    std::erase_if(m_running, [](const QCoro::Task<> &t) { return t.isReady(); });
    // The texts are passed by value into the coroutine, so typing during the request does not
    // change what is sent.
    m_running.push_back(saving(m_bio.trimmed(), m_birthday.trimmed(), m_email.trimmed(), m_fullName.trimmed(),
                               m_phone.trimmed(), m_publicName.trimmed()));
}

QCoro::Task<> ProfileFormModel::saving(QString bio, QString birthday, QString email, QString fullName, QString phone,
                                       QString publicName)
{
    QPointer<ProfileFormModel> self(this);
    QPointer<ProfileFormStore> store = m_store.get();
    const bool saved = co_await store->updateUserDetails(bio, birthday, email, fullName, phone, publicName);
    // Tested before any member is touched, since the form may have been closed during the request.
    if (!self)
        co_return;
    if (saved) {
        // Saved: the store holds what was typed.
        if (self->m_page) {
            // Must come before refill, which would otherwise prefer the kept texts to the store's;
            // an invalid value makes hasTyped report nothing for the field.
            for (const char *name : typedProfileFields)
                self->m_page->keep(QStringLiteral("profile.") + QLatin1String(name), {});
        }
        refill();
    }
    // The store may have gone during the wait; a failure then has no text of its own and gets the
    // translated default.
    const QString error = store ? store->state().errorMessage : QString();
    const QString message = saved ? QString() : (error.isEmpty() ? qtTrId("failed_save_profile") : error);
    emit saveFinished(saved, message);
}
