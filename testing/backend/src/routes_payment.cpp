// SPDX-License-Identifier: MIT
// "/payment/" and "/pin/".
#include "routes_common.h"

#include <QUrl>

namespace testbackend {

using namespace routes;

namespace {

// The coin packs on sale: product, price in DZD, coins.
struct Pack {
    // The name is the key by which orders refer to a pack, so renaming one would cut off the
    // orders stored under it.
    const char *product;
    // Kept as text because it is only passed on, to answers, payments and the pay page, and never
    // calculated with.
    const char *amount;
    // A number, since it is added to the user's balance.
    int coins;
};
// The client's packs first; the older product names stay for the seeded history.
const Pack kPacks[] = {{"P50", "500", 50},     {"P120", "1000", 120},   {"P250", "2000", 250},
                       {"pack_10", "500", 10}, {"pack_50", "2000", 50}, {"pack_100", "3500", 100}};

// The name has to match exactly, including case: "P120" gives the pack with amount "1000" and 120
// coins, "p120" gives null. The pointer leads into the constant table and stays valid for as long
// as the program runs.
const Pack *packOf(const QString &product)
{
    for (const Pack &p : kPacks) {
        if (product == QLatin1String(p.product))
            return &p;
    }
    return nullptr;
}

// A small but well-formed PDF, so that viewers and printers accept it.
QByteArray receiptPdf(const QString &transactionId)
{
    const QByteArray text = "(Tasklora receipt " + transactionId.toUtf8() + ")";
    // Sets the font F1 at 14 points and starts the text at 72, 720. On the 612 by 792 page that is
    // 72 points from the left edge and 792 - 720 = 72 from the top.
    const QByteArray stream = "BT /F1 14 Tf 72 720 Td " + text + " Tj ET";
    // The position in the list decides the object number: the first entry becomes object 1. The
    // references in the text, such as "4 0 R" for the contents, rely on this order, so an entry
    // can't be moved or inserted without renumbering them. The length counts only the stream,
    // without the line breaks around it.
    QList<QByteArray> objects
        = {"<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
           "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Contents 4 0 R /Resources << /Font << /F1 5 0 R >> "
           ">> >>",
           "<< /Length " + QByteArray::number(stream.size()) + " >>\nstream\n" + stream + "\nendstream",
           "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>"};
    QByteArray pdf = "%PDF-1.4\n";
    QList<qsizetype> offsets;
    for (int i = 0; i < objects.size(); ++i) {
        // Noted before the object is appended, so it is the byte where the object begins. The
        // header line takes 9 bytes, which puts object 1 at offset 9.
        offsets << pdf.size();
        pdf += QByteArray::number(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    const qsizetype xref = pdf.size();
    // Five objects and the free entry 0 make "0 6". Each entry must be exactly 20 bytes long,
    // which is why the offset is padded to ten digits ("0000000009") and a blank stands before the
    // line break.
    pdf += "xref\n0 " + QByteArray::number(objects.size() + 1) + "\n0000000000 65535 f \n";
    for (qsizetype o : offsets)
        pdf += QByteArray::number(o).rightJustified(10, '0') + " 00000 n \n";
    // The trailer names object 1 as the root, and the number after startxref is where the table
    // begins. That is why xref was taken before the table was written.
    pdf += "trailer\n<< /Size " + QByteArray::number(objects.size() + 1) + " /Root 1 0 R >>\nstartxref\n"
        + QByteArray::number(xref) + "\n%%EOF\n";
    return pdf;
}

// The signed-in user's payment of the path.
const Json *ownPayment(TestBackend &b, const Request &r)
{
    const Json *p = findBy(b.data()["payments"], "transaction_id", r.params.value(QStringLiteral("transaction_id")));
    // Another user's payment gives null just like an unknown id, so callers answer both as not
    // found.
    return p && (*p)["user_id"] == currentUser(b, r)["id"] ? p : nullptr;
}

void installPayment(TestBackend &b)
{
    b.addRoute(
        "POST", QStringLiteral("/payment/register_order"),
        [&b](const Request &r) {
            auto body = r.jsonBody();
            // Only known products become orders. The handlers that later look up the pack of an
            // order rely on this and use the result without a null test.
            if (!body || !body->is_object() || !packOf(qstr(body->value("product", Json()))))
                return badRequest(QStringLiteral("Unknown product"));
            const std::string orderId = newId(b, "order");
            const std::string providerOrderId = newId(b, "satim");
            // The processor sends the browser back to the client's address given here.
            const Json base = body->value("baseUrl", Json(str(b.baseUrl())));
            // The order starts as "created" and leaves that state once, to "success" in
            // confirm_order or to "failure" on the decline route. Amount and coins aren't stored,
            // but looked up again from the product name.
            b.data()["orders"].push_back(Json{{"order_id", orderId},
                                              {"provider_order_id", providerOrderId},
                                              {"product", (*body)["product"]},
                                              {"user_id", currentUser(b, r)["id"]},
                                              {"status", "created"},
                                              {"base_url", base}});
            // "payUrl" leads to the stub pay page of this same backend, which finds the order by
            // its provider id and not by "OrderId".
            return Response::json(Json{{"providerName", "SATIM"},
                                       {"providerOrderId", providerOrderId},
                                       {"OrderId", orderId},
                                       {"payUrl", str(b.baseUrl()) + "/test/satim/pay/" + providerOrderId},
                                       {"order_status", "created"}});
        },
        true);
    b.addRoute(
        "POST", QStringLiteral("/payment/confirm_order"),
        [&b](const Request &r) {
            Json *order = findBy(b.data()["orders"], "order_id", r.queryValue(QStringLiteral("order_id")));
            // Someone else's order is answered like an unknown one.
            if (!order || (*order)["user_id"] != currentUser(b, r)["id"])
                return notFound(QStringLiteral("Order"));
            const Pack *pack = packOf(qstr((*order)["product"]));
            // Confirming moves the order out of "created", so a repeated call skips this block: it
            // gives the same success answer but adds no coins and no second payment.
            if ((*order)["status"] == "created") {
                // The card processor accepted: credit the coins once.
                (*order)["status"] = "success";
                // Must be a reference, or the new balance would be written to a copy and lost.
                // With 30 paid coins, a "P120" order leaves 150.
                Json &me = currentUser(b, r);
                me["paid_coins"] = me["paid_coins"].get<qint64>() + pack->coins;
                // The receipt of a purchase is filed under its order.
                b.data()["payments"].push_back(Json{{"transaction_id", (*order)["order_id"]},
                                                    {"offer", pack->product},
                                                    {"amount_paid", pack->amount},
                                                    {"currency", "DZD"},
                                                    {"coins_received", pack->coins},
                                                    {"payment_date", now()},
                                                    {"user_id", me["id"]}});
            }
            // Only the decline route sets this status. The answer still names the amount and
            // product, but has no approval code.
            if ((*order)["status"] == "failure") {
                // Refused on the processor's page: no coins, the processor's refusal codes.
                return Response::json(Json{{"order_id", (*order)["order_id"]},
                                           {"provider_id", (*order)["provider_order_id"]},
                                           {"amount", pack->amount},
                                           {"product_id", pack->product},
                                           {"order_status", "failure"},
                                           {"code_status", 3},
                                           {"errorcode", "0"},
                                           {"resp_code", "0"},
                                           {"transaction_date", now()}});
            }
            // Reached by a fresh confirmation and by repeated ones. The approval code is "A" plus
            // the last five characters of the provider order id, so an id ending in 00042 gives
            // "A00042".
            return Response::json(Json{
                {"order_id", (*order)["order_id"]},
                {"provider_id", (*order)["provider_order_id"]},
                {"amount", pack->amount},
                {"product_id", pack->product},
                {"order_status", (*order)["status"]},
                {"code_status", 0},
                {"errorcode", "0"},
                {"authorizationResponseId", (*order)["provider_order_id"]},
                {"approval_code", (QStringLiteral("A") + qstr((*order)["provider_order_id"]).right(5)).toStdString()},
                {"resp_code", "00"},
                {"transaction_date", now()},
                {"resp_code_desc", "Payment accepted"}});
        },
        true);
    b.addRoute(
        "GET", QStringLiteral("/payment/my-payments"),
        [&b](const Request &r) {
            const Json me = currentUser(b, r)["id"];
            Json out = Json::array();
            for (const Json &p : b.data()["payments"]) {
                // The owner's id serves only to pick the entries and is removed from the copies
                // sent out.
                if (p["user_id"] == me)
                    out.push_back(without(p, {"user_id"}));
            }
            return page(out, r, 0, 10);
        },
        true);
    b.addRoute(
        "GET", QStringLiteral("/payment/payment/{transaction_id}/receipt"),
        [&b](const Request &r) {
            const Json *p = ownPayment(b, r);
            if (!p)
                return notFound(QStringLiteral("Payment"));
            return Response::raw(receiptPdf(qstr((*p)["transaction_id"])), "application/pdf");
        },
        true);
    b.addRoute(
        "POST", QStringLiteral("/payment/payment/{transaction_id}/send-receipt"),
        [&b](const Request &r) {
            auto body = r.jsonBody();
            // The payment is checked before the address, so a payment that isn't the user's is
            // reported as not found even when the email is invalid as well.
            if (!ownPayment(b, r))
                return notFound(QStringLiteral("Payment"));
            if (!body || !body->is_object() || !qstr(body->value("email", Json())).contains(QLatin1Char('@')))
                return badRequest(QStringLiteral("Invalid email"));
            // Nothing is mailed. The handler only reports success and repeats the address it was
            // given.
            return Response::json(
                Json{{"success", true}, {"message", "Receipt sent to " + qstr((*body)["email"]).toStdString()}});
        },
        true);
}

// The card processor's page, reduced to what the client meets: it shows the order and sends
// the browser back to the client's "/payment/success" with the order id, by itself after a
// moment or at once with "Pay"; "Decline" marks the order refused first.
QString returnAddress(const Json &order)
{
    QString base = qstr(order.value("base_url", Json("")));
    // Strips all slashes at the end, so that a base ending in "/app//" doesn't lead to a path with
    // doubled slashes. The order id is percent-encoded because it goes into the query part.
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return base + QStringLiteral("/payment/success?orderId=")
        + QString::fromUtf8(QUrl::toPercentEncoding(qstr(order["order_id"])));
}

QByteArray stubPayPage(const Json &order, const Pack &pack, const QString &declineUrl)
{
    // Values go into the page as JSON strings that cannot close the script element.
    auto js = [](const QString &text) {
        return QString::fromStdString(Json(str(text)).dump()).replace(QLatin1Char('<'), QLatin1String("\\u003c"));
    };
    QString html = QStringLiteral(R"HTML(<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>SATIM test payment</title>
<style>body{font:15px sans-serif;background:#f3f5f8;margin:0;display:flex;justify-content:center;padding-top:48px}
.card{background:#fff;border-radius:12px;box-shadow:0 4px 18px rgba(0,0,0,.08);padding:28px 32px;width:360px}
h1{font-size:18px;margin:0 0 18px}.row{display:flex;justify-content:space-between;margin:8px 0;color:#444}
.amount{font-weight:bold;color:#111}button{margin-top:22px;width:100%;padding:12px;border:0;border-radius:8px;
font-size:15px;cursor:pointer}#pay{background:#0a7d3b;color:#fff}#decline{background:#eee;color:#333;margin-top:10px}
</style></head><body><div class="card"><h1>SATIM &mdash; CIB test payment</h1>
<div class="row"><span>Order</span><span id="order"></span></div>
<div class="row"><span>Amount</span><span class="amount" id="amount"></span></div>
<button id="pay">Pay</button><button id="decline">Decline</button></div>
<script>
var back = %1, decline = %2;
document.getElementById('order').textContent = %3;
document.getElementById('amount').textContent = %4 + ' DZD';
document.getElementById('pay').onclick = function () { location.href = back; };
document.getElementById('decline').onclick = function () { location.href = decline; };
setTimeout(function () { location.href = back; }, 1500);
</script></body></html>)HTML");
    // All four values go in with one call, which replaces the markers in a single pass. With
    // chained calls, a percent sequence inside the encoded return address could be taken for a
    // marker. The page itself never marks the order paid: "Pay" and the timer of 1.5 seconds only
    // go back to the client, and confirm_order does the rest.
    return html
        .arg(js(returnAddress(order)), js(declineUrl), js(qstr(order["order_id"])),
             js(QString::fromLatin1(pack.amount)))
        .toUtf8();
}

void installStubProcessor(TestBackend &b)
{
    // Like the decline route, this one doesn't ask for the current user. The provider order id in
    // the path is all it needs to find the order.
    b.addRoute("GET", QStringLiteral("/test/satim/pay/{provider_order_id}"), [&b](const Request &r) {
        const Json *order
            = findBy(b.data()["orders"], "provider_order_id", r.params.value(QStringLiteral("provider_order_id")));
        if (!order)
            return notFound(QStringLiteral("Order"));
        const QString decline
            = b.baseUrl() + QStringLiteral("/test/satim/decline/") + qstr((*order)["provider_order_id"]);
        // The pack is dereferenced without a test, which relies on register_order having let only
        // known products through.
        Response page = Response::raw(stubPayPage(*order, *packOf(qstr((*order)["product"])), decline),
                                      "text/html; charset=utf-8");
        return page;
    });
    b.addRoute("GET", QStringLiteral("/test/satim/decline/{provider_order_id}"), [&b](const Request &r) {
        Json *order
            = findBy(b.data()["orders"], "provider_order_id", r.params.value(QStringLiteral("provider_order_id")));
        if (!order)
            return notFound(QStringLiteral("Order"));
        // Only an open order can be declined. One that is already "success" keeps its status and
        // its coins, and the browser is redirected all the same.
        if ((*order)["status"] == "created")
            (*order)["status"] = "failure";
        Response redirect;
        redirect.status = 302;
        // The same return address as after "Pay". It doesn't carry the outcome, so the client
        // learns of a refusal only through confirm_order.
        redirect.headers.append({QByteArray("Location"), returnAddress(*order).toUtf8()});
        return redirect;
    });
}

void installPins(TestBackend &b)
{
    // The signed-out home map shows pins too.
    b.addRoute("GET", QStringLiteral("/pin/list"), [&b](const Request &r) {
        const QStringList types = r.queryValues(QStringLiteral("pin_type"));
        Json out = Json::array();
        for (const Json &p : b.data()["pins"]) {
            // Several pin types may be given, and one match is enough. Without the parameter pins
            // of all types within the search area are listed.
            if ((types.isEmpty() || types.contains(qstr(p["pin_type"]))) && withinSearch(p["geolocation"], r))
                out.push_back(p);
        }
        return page(out, r, 0, 1000);
    });
    // Has to come after "/pin/list", which the placeholder would match as well, with "list" as the
    // pin's id.
    b.addRoute(
        "GET", QStringLiteral("/pin/{pin_id}"),
        [&b](const Request &r) {
            const Json *p = findById(b.data()["pins"], r.params.value(QStringLiteral("pin_id")));
            return p ? Response::json(*p) : notFound(QStringLiteral("Pin"));
        },
        true);
}

} // namespace

// The three groups use separate path prefixes, so their order here is free. Downloads of pin
// pictures aren't among them: installMissionRoutes registers those together with the ones for
// missions.
void installPaymentRoutes(TestBackend &backend)
{
    installPayment(backend);
    installStubProcessor(backend);
    installPins(backend);
}

} // namespace testbackend
