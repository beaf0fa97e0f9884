// SPDX-License-Identifier: MIT
// The facade's payment and pin operations over loopback.
#include "../facade_support/facade_fixture.h"

#include <QtTest>

using namespace facadetest;
using testbackend::Response;

namespace {

// This becomes {"product":"pack_10","mode":"web_mode"}. The two registerOrder rows expect exactly
// that text, so changing a value here means changing them as well.
OrderRequest order()
{
    return OrderRequest(
        [](OrderRequestBuilder &b) { b.setProduct(QStringLiteral("pack_10")).setMode(PaymentMode::webMode); });
}

// Both order rows use the same body on purpose: the captcha is the one thing that differs between
// them, and it travels as a header.
const QMap<QString, Row> &rows()
{
    static const QMap<QString, Row> table = {
        {QStringLiteral("listPins around a centre"),
         {QStringLiteral("amina"),
          [](VxServiceClientService &s) {
              // The latitude has three decimals, and the query must repeat them unrounded as
              // 36.785.
              const SearchCenter centre{
                  Decimal::parse("2000"), Geolocation([](GeolocationBuilder &b) {
                      b.setLatitude(Decimal::parse("36.785")).setLongitude(Decimal::parse("3.06"));
                  })};
              // The two pin types become two pin_type parameters in the order given, Historic and
              // then Store.
              return idsOf(awaitTask(s.listPins({PinTypeEnum::historic, PinTypeEnum::store}, centre)));
          },
          {QStringLiteral("GET /pin/list?search_mode=map&latitude=36.785&longitude=3.06&radius=2000&pin_type=Historic"
                          "&pin_type=Store&pageIndex=0&pageSize=1000")},
          {},
          {QStringLiteral("Authorization: <bearer>")},
          QStringLiteral("total=2 [p-2,p-4]")}},
        {QStringLiteral("listPins without centre or type"),
         {QStringLiteral("amina"),
          [](VxServiceClientService &s) {
              // With nothing to filter by, the query keeps just search_mode=map and the default
              // paging, index 0 and size 1000.
              awaitTask(s.listPins({}, std::nullopt));
              return QStringLiteral("done");
          },
          {QStringLiteral("GET /pin/list?search_mode=map&pageIndex=0&pageSize=1000")},
          {},
          {},
          QStringLiteral("done")}},
        {QStringLiteral("getPinById"),
         {QStringLiteral("amina"),
          [](VxServiceClientService &s) { return awaitTask(s.getPinById(QStringLiteral("p-3"))).title(); },
          {QStringLiteral("GET /pin/p-3")},
          {},
          {QStringLiteral("Authorization: <bearer>")},
          QStringLiteral("Book fair")}},
        {QStringLiteral("registerOrder"),
         {QStringLiteral("amina"),
          [](VxServiceClientService &s) {
              // The row doesn't fix the payment address, so it checks only that there is one,
              // which prints as "1".
              return QString::number(
                  !awaitTask(s.registerOrder(order(), QStringLiteral("captcha-9"))).payUrl().isEmpty());
          },
          {QStringLiteral("POST /payment/register_order")},
          QStringLiteral(R"({"product":"pack_10","mode":"web_mode"})"),
          {QStringLiteral("X-Turnstile-Token: captcha-9"), QStringLiteral("Authorization: <bearer>")},
          QStringLiteral("1")}},
        {QStringLiteral("registerOrder without captcha"),
         {QStringLiteral("amina"),
          [](VxServiceClientService &s) {
              // A missing captcha must not reach the server as an empty token, so the header entry
              // here is "!X-Turnstile-Token" in place of a value.
              awaitTask(s.registerOrder(order(), std::nullopt));
              return QStringLiteral("done");
          },
          {QStringLiteral("POST /payment/register_order")},
          QStringLiteral(R"({"product":"pack_10","mode":"web_mode"})"),
          {QStringLiteral("!X-Turnstile-Token"), QStringLiteral("Authorization: <bearer>")},
          QStringLiteral("done")}},
        {QStringLiteral("paymentHistoryUser"),
         {QStringLiteral("amina"),
          [](VxServiceClientService &s) {
              // A page size of 1 separates the two numbers: the total counts both of the user's
              // payments, while the page holds just t-1.
              const auto page = awaitTask(s.paymentHistoryUser(0, 1));
              QStringList out;
              for (const auto &p : page.items)
                  out << p.transactionId();
              return QStringLiteral("total=%1 [%2]").arg(page.total).arg(out.join(QLatin1Char(',')));
          },
          {QStringLiteral("GET /payment/my-payments?pageIndex=0&pageSize=1")},
          {},
          {QStringLiteral("Authorization: <bearer>")},
          QStringLiteral("total=2 [t-1]")}},
        {QStringLiteral("getReceiptPayment"),
         {QStringLiteral("amina"),
          [](VxServiceClientService &s) {
              // The first five bytes are enough to recognise a PDF, which begins with "%PDF-".
              // Latin-1 maps each byte to one character, so binary data can't upset the
              // conversion.
              const QByteArray bytes = awaitTask(s.getReceiptPayment(QStringLiteral("t-1")));
              return QString::fromLatin1(bytes.left(5));
          },
          {QStringLiteral("GET /payment/payment/t-1/receipt")},
          {},
          {QStringLiteral("Authorization: <bearer>")},
          QStringLiteral("%PDF-")}},
        {QStringLiteral("sendReceiptPayment"),
         {QStringLiteral("amina"),
          [](VxServiceClientService &s) {
              const ReceiptEmailRequest to(
                  [](ReceiptEmailRequestBuilder &b) { b.setEmail(QStringLiteral("a@example.com")); });
              // The success flag prints as "1" when true, so a reply that reports failure would
              // give "0" and fail the row.
              return QString::number(awaitTask(s.sendReceiptPayment(to, QStringLiteral("t-1"))).success());
          },
          {QStringLiteral("POST /payment/payment/t-1/send-receipt")},
          QStringLiteral(R"({"email":"a@example.com"})"),
          {QStringLiteral("Authorization: <bearer>")},
          QStringLiteral("1")}},
    };
    return table;
}

} // namespace

// Confirming an order and reading raw receipt bytes stand outside the table: the first needs an id
// from an earlier reply, and the second needs a planted one.
class FacadePaymentTest : public QObject {
    Q_OBJECT
private slots:
    void operations_data();
    void operations();
    void confirmOrderSendsTheOrderId();
    void receiptIsRawBytes();
};

void FacadePaymentTest::operations_data()
{
    addOperationRows(rows());
}

void FacadePaymentTest::operations()
{
    checkOperationRow(rows());
}

void FacadePaymentTest::confirmOrderSendsTheOrderId()
{
    Fixture f(QStringLiteral("amina"));
    // The order id is known only once an order is registered, so the expected request line can't
    // be written down in advance as a table row.
    auto registered = runToEnd(f.facade->registerOrder(order(), QStringLiteral("c")));
    QVERIFY(registered.value);
    // Forgetting the register_order request ensures that the request examined below can come only
    // from confirmOrder().
    f.backend->clearRequests();
    auto confirmed = runToEnd(f.facade->confirmOrder(registered.value->orderId()));
    QVERIFY(confirmed.value);
    QCOMPARE(confirmed.value->orderId(), registered.value->orderId());
    QCOMPARE(requestLine(f.lastRequest()),
             QStringLiteral("POST /payment/confirm_order?order_id=") + registered.value->orderId());
    // The id travels in the query alone, so the POST has no body.
    QVERIFY(f.lastRequest().body.isEmpty());
}

// Whatever the content type says, the receipt comes back byte for byte.
void FacadePaymentTest::receiptIsRawBytes()
{
    Fixture f(QStringLiteral("amina"));
    // The explicit length is needed because the data contains a zero byte: 18 characters of
    // JSON-like text plus the bytes 00 and ff make 20. Without it the array would stop at 18. The
    // byte ff is never valid UTF-8, so decoding as text would also change the data.
    const QByteArray bytes("{\"not\": \"decoded\"}\x00\xff", 20);
    f.backend->failNext("GET", QStringLiteral("/receipt$"), Response::raw(bytes, "application/json"));
    auto receipt = runToEnd(f.facade->getReceiptPayment(QStringLiteral("t-1")));
    QVERIFY(receipt.value);
    // The whole array is compared, so the zero byte and the ff after it must both survive.
    QCOMPARE(*receipt.value, bytes);
}

QTEST_GUILESS_MAIN(FacadePaymentTest)
#include "facade_payment_test.moc"
