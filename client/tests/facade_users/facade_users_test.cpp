// SPDX-License-Identifier: MIT
// The facade's user and password operations over loopback: what goes out, what comes back.
#include "../facade_support/facade_fixture.h"

#include <QtTest>

using namespace facadetest;

namespace {

// Checks the facade's user and password operations mostly through a table, where a Row gives the
// user to sign in as, the call, and the expected requests, body, headers and result text.
// operations_data turns the table's keys into test rows, and operations looks the current key up
// and runs it on a fresh back end, so no row sees another's changes. Calls that return a user are
// reduced to one line of text for comparison. The mapping of errors is tested outside the table,
// because runRow turns an exception into plain text and its type would be lost.
QString userText(const std::optional<User> &user)
{
    if (!user)
        return QStringLiteral("none");
    // A missing photo id reads "none", and a missing gallery counts 0 just as an empty one does,
    // as in "3 demo photo=none gallery=0".
    return QStringLiteral("%1 %2 photo=%3 gallery=%4")
        .arg(user->id(), user->login(), user->photoId().value_or(QStringLiteral("none")))
        .arg(user->workGallery() ? user->workGallery()->size() : 0);
}

const QMap<QString, Row> &rows()
{
    // Built on first use and then shared by both table functions. QMap sorts by key, so rows run
    // in key order rather than as written, and a repeated key would leave just one of its rows. An
    // empty body in a row is still compared and means that nothing may be sent, while an empty
    // header list checks no headers.
    static const QMap<QString, Row> table = {
        {QStringLiteral("userById"),
         {QStringLiteral("amina"),
          [](VxServiceClientService &s) { return userText(awaitTask(s.userById(QStringLiteral("2")))); },
          {QStringLiteral("GET /users/2")},
          {},
          {QStringLiteral("user-language: en"), QStringLiteral("Authorization: <bearer>")},
          QStringLiteral("2 yacine photo=f-yacine-photo gallery=2")}},
        {QStringLiteral("updateUser"),
         {QStringLiteral("amina"),
          [](VxServiceClientService &s) {
              // Sets one field only; the expected body shows the unset ones going out as null
              // instead of being left out.
              const UserUpdate update([](UserUpdateBuilder &b) { b.setPublicName(QStringLiteral("Mina")); });
              return awaitTask(s.updateUser(QStringLiteral("1"), update)).publicName().value_or(QString());
          },
          {QStringLiteral("PUT /users/1/user")},
          QStringLiteral(R"({"full_name":null,"public_name":"Mina","bio":null,"birthday":null})"),
          {QStringLiteral("Authorization: <bearer>"), QStringLiteral("!user-language")},
          QStringLiteral("Mina")}},
        {QStringLiteral("uploadUserPicture"),
         {QStringLiteral("amina"),
          [](VxServiceClientService &s) {
              // The new photo's id is not compared, only that there is one: the condition becomes
              // "1" when it holds and "0" otherwise. pngFile's defaults, the name "filename" and 3
              // bytes, give the expected part "file=filename;image/png;3".
              const auto user = awaitTask(s.uploadUserPicture(pngFile(), QStringLiteral("1")));
              return QString::number(user && user->photoId() && !user->photoId()->isEmpty());
          },
          {QStringLiteral("POST /users/upload_user_photo/1/photo")},
          QStringLiteral("file=filename;image/png;3"),
          {QStringLiteral("Authorization: <bearer>")},
          QStringLiteral("1")}},
        {QStringLiteral("deleteUserPhoto"),
         {QStringLiteral("demo"),
          [](VxServiceClientService &s) {
              // The photo id comes first in the call but last in the path, after the user id:
              // /3/f-demo-photo.
              return userText(awaitTask(s.deleteUserPhoto(QStringLiteral("f-demo-photo"), QStringLiteral("3"))));
          },
          {QStringLiteral("DELETE /users/delete_photo/3/f-demo-photo")},
          {},
          {QStringLiteral("Authorization: <bearer>")},
          QStringLiteral("3 demo photo=none gallery=0")}},
        // The caller gets the user as reloaded, not the upload's own answer.
        {QStringLiteral("uploadUserWorkGallery"),
         {QStringLiteral("yacine"),
          [](VxServiceClientService &s) {
              // The seeded gallery has 2 photos, as the userById row shows, so two uploads make 4.
              // The different names and sizes (3 and 5 bytes) prove that both parts arrive, in
              // order. The body is checked on the first request only, here the upload and not the
              // reload.
              return userText(awaitTask(s.uploadUserWorkGallery(
                  {pngFile(QStringLiteral("a")), pngFile(QStringLiteral("b"), 5)}, QStringLiteral("2"))));
          },
          {QStringLiteral("POST /users/upload_user_photo/2/work-gallery"), QStringLiteral("GET /users/2")},
          QStringLiteral("files=a;image/png;3 files=b;image/png;5"),
          {QStringLiteral("Authorization: <bearer>")},
          QStringLiteral("2 yacine photo=f-yacine-photo gallery=4")}},
        {QStringLiteral("deleteUserWorkGalleryPhoto"),
         {QStringLiteral("yacine"),
          [](VxServiceClientService &s) {
              // There is no result to compare; "done" is reached only if the awaited call did not
              // throw, since runRow reports an exception as "call failed".
              awaitTask(s.deleteUserWorkGalleryPhoto(QStringLiteral("f-gal-1"), QStringLiteral("2")));
              return QStringLiteral("done");
          },
          {QStringLiteral("DELETE /users/delete_work_gallery_photo/2/work-gallery/f-gal-1")},
          {},
          {QStringLiteral("Authorization: <bearer>")},
          QStringLiteral("done")}},
        {QStringLiteral("reportUser listed reason"),
         {QStringLiteral("amina"),
          [](VxServiceClientService &s) {
              // The arguments are description, reason and user id, in that order; swapping the
              // first two would still compile, and the body comparison is what catches it.
              awaitTask(s.reportUser(QStringLiteral("sends ads"), QStringLiteral("inappropriate_messaging"),
                                     QStringLiteral("2")));
              return QStringLiteral("done");
          },
          {QStringLiteral("PUT /users/report-abuse-user/2")},
          QStringLiteral(R"({"reason":"inappropriate_messaging","description":"sends ads"})"),
          {QStringLiteral("Authorization: <bearer>")},
          QStringLiteral("done")}},
        {QStringLiteral("reportUser unknown reason is other"),
         {QStringLiteral("amina"),
          [](VxServiceClientService &s) {
              // "insulting" goes out as "other" and the caller's own reason is not sent, while the
              // description "rude" is kept.
              awaitTask(s.reportUser(QStringLiteral("rude"), QStringLiteral("insulting"), QStringLiteral("2")));
              return QStringLiteral("done");
          },
          {QStringLiteral("PUT /users/report-abuse-user/2")},
          QStringLiteral(R"({"reason":"other","description":"rude"})"),
          {},
          QStringLiteral("done")}},
        {QStringLiteral("forgetPasword"),
         {QStringLiteral("amina"),
          [](VxServiceClientService &s) {
              // The Fixture has set a token for amina, so the absent Authorization header shows
              // that the call itself leaves it out, not that nobody was signed in. The captcha
              // travels in a header and stays out of the body.
              const ForgotPassword body(
                  [](ForgotPasswordBuilder &b) { b.setEmail(QStringLiteral("amina@example.com")); });
              return awaitTask(s.forgetPasword(body, QStringLiteral("captcha-1"))).message().value_or(QString());
          },
          {QStringLiteral("PUT /password/forgot_password")},
          QStringLiteral(R"({"email":"amina@example.com"})"),
          {QStringLiteral("X-Turnstile-Token: captcha-1"), QStringLiteral("!Authorization")},
          QStringLiteral("RESET_LINK_SENT")}},
        {QStringLiteral("resetPassword"),
         {QStringLiteral("amina"),
          [](VxServiceClientService &s) {
              const ResetUserPassword body([](ResetUserPasswordBuilder &b) {
                  b.setLogin(QStringLiteral("amina"))
                      .setPassword(QStringLiteral("New2024pass"))
                      .setToken(QStringLiteral("reset-1"));
              });
              return awaitTask(s.resetPassword(body, QStringLiteral("captcha-2"))).message().value_or(QString());
          },
          {QStringLiteral("PUT /password/confirm_reset_password")},
          QStringLiteral(R"({"login":"amina","password":"New2024pass","token":"reset-1"})"),
          {QStringLiteral("X-Turnstile-Token: captcha-2"), QStringLiteral("!Authorization")},
          QStringLiteral("PASSWORD_RESET")}},
        {QStringLiteral("resetPassword without captcha"),
         {QStringLiteral("amina"),
          [](VxServiceClientService &s) {
              const ResetUserPassword body([](ResetUserPasswordBuilder &b) {
                  b.setLogin(QStringLiteral("amina"))
                      .setPassword(QStringLiteral("x"))
                      .setToken(QStringLiteral("reset-1"));
              });
              // Without a captcha the header must be missing altogether; one sent with an empty
              // value would fail the row, because "!" tests for presence.
              return awaitTask(s.resetPassword(body, std::nullopt)).message().value_or(QString());
          },
          {QStringLiteral("PUT /password/confirm_reset_password")},
          QStringLiteral(R"({"login":"amina","password":"x","token":"reset-1"})"),
          {QStringLiteral("!X-Turnstile-Token")},
          QStringLiteral("PASSWORD_RESET")}},
    };
    return table;
}

} // namespace

class FacadeUsersTest : public QObject {
    Q_OBJECT
private slots:
    // Qt pairs this with operations by the _data suffix and runs operations once for each row
    // added here.
    void operations_data();
    void operations();
    void failuresAreMapped();
};

void FacadeUsersTest::operations_data()
{
    addOperationRows(rows());
}

void FacadeUsersTest::operations()
{
    checkOperationRow(rows());
}

// The request wrapper is in the road: a refused call arrives as a Failure.
void FacadeUsersTest::failuresAreMapped()
{
    Fixture f(QStringLiteral("amina"));
    // "404" is a user id that the seeded back end does not know; the 404 compared below is the
    // code carried by the failure.
    auto notFound = runToEnd(f.facade->userById(QStringLiteral("404")));
    const auto failure = notFound.errorAs<ServerFailure>();
    // Ends the test if the error has another type, before the lines below read through the
    // pointer.
    QVERIFY(failure);
    QCOMPARE(failure->code(), std::optional<int>(404));
    QCOMPARE(failure->failureMessage().message, std::optional<QString>(QStringLiteral("User not found")));
}

QTEST_GUILESS_MAIN(FacadeUsersTest)
#include "facade_users_test.moc"
