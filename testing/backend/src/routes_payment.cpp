// SPDX-License-Identifier: MIT
// "/payment/" and "/pin/".
#include "routes_common.h"

namespace testbackend {

using namespace routes;

namespace {

// The coin packs on sale: product, price in DZD, coins.
struct Pack {
    const char *product;
    const char *amount;
    int coins;
};
const Pack kPacks[] = {{"pack_10", "500", 10}, {"pack_50", "2000", 50}, {"pack_100", "3500", 100}};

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
    const QByteArray stream = "BT /F1 14 Tf 72 720 Td " + text + " Tj ET";
    QList<QByteArray> objects = {
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Contents 4 0 R /Resources << /Font << /F1 5 0 R >> >> >>",
        "<< /Length " + QByteArray::number(stream.size()) + " >>\nstream\n" + stream + "\nendstream",
        "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>"};
    QByteArray pdf = "%PDF-1.4\n";
    QList<qsizetype> offsets;
    for (int i = 0; i < objects.size(); ++i) {
        offsets << pdf.size();
        pdf += QByteArray::number(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    const qsizetype xref = pdf.size();
    pdf += "xref\n0 " + QByteArray::number(objects.size() + 1) + "\n0000000000 65535 f \n";
    for (qsizetype o : offsets)
        pdf += QByteArray::number(o).rightJustified(10, '0') + " 00000 n \n";
    pdf += "trailer\n<< /Size " + QByteArray::number(objects.size() + 1) + " /Root 1 0 R >>\nstartxref\n" +
           QByteArray::number(xref) + "\n%%EOF\n";
    return pdf;
}

// The signed-in user's payment of the path.
const Json *ownPayment(TestBackend &b, const Request &r)
{
    const Json *p = findBy(b.data()["payments"], "transaction_id", r.params.value(QStringLiteral("transaction_id")));
    return p && (*p)["user_id"] == currentUser(b, r)["id"] ? p : nullptr;
}

void installPayment(TestBackend &b)
{
    b.addRoute("POST", QStringLiteral("/payment/register_order"), [&b](const Request &r) {
        const auto body = r.jsonBody();
        if (!body || !body->is_object() || !packOf(qstr(body->value("product", Json()))))
            return badRequest(QStringLiteral("Unknown product"));
        const std::string orderId = newId(b, "order");
        const std::string providerOrderId = newId(b, "satim");
        b.data()["orders"].push_back(Json{{"order_id", orderId}, {"provider_order_id", providerOrderId},
                                          {"product", (*body)["product"]}, {"user_id", currentUser(b, r)["id"]},
                                          {"status", "created"}});
        return Response::json(Json{{"providerName", "SATIM"},
                                   {"providerOrderId", providerOrderId},
                                   {"OrderId", orderId},
                                   {"payUrl", str(b.baseUrl()) + "/test/satim/pay/" + providerOrderId},
                                   {"order_status", "created"}});
    }, true);
    b.addRoute("POST", QStringLiteral("/payment/confirm_order"), [&b](const Request &r) {
        Json *order = findBy(b.data()["orders"], "order_id", r.queryValue(QStringLiteral("order_id")));
        if (!order || (*order)["user_id"] != currentUser(b, r)["id"])
            return notFound(QStringLiteral("Order"));
        const Pack *pack = packOf(qstr((*order)["product"]));
        if ((*order)["status"] == "created") {
            // The card processor accepted: credit the coins once.
            (*order)["status"] = "success";
            Json &me = currentUser(b, r);
            me["paid_coins"] = me["paid_coins"].get<qint64>() + pack->coins;
            b.data()["payments"].push_back(Json{{"transaction_id", newId(b, "t")}, {"offer", pack->product},
                                                {"amount_paid", pack->amount}, {"currency", "DZD"},
                                                {"coins_received", pack->coins}, {"payment_date", now()},
                                                {"user_id", me["id"]}});
        }
        return Response::json(Json{{"order_id", (*order)["order_id"]}, {"provider_id", (*order)["provider_order_id"]},
                                   {"amount", pack->amount}, {"product_id", pack->product},
                                   {"order_status", (*order)["status"]}, {"code_status", 0}, {"errorcode", "0"},
                                   {"transaction_date", now()}, {"resp_code_desc", "Payment accepted"}});
    }, true);
    b.addRoute("GET", QStringLiteral("/payment/my-payments"), [&b](const Request &r) {
        const Json me = currentUser(b, r)["id"];
        Json out = Json::array();
        for (const Json &p : b.data()["payments"]) {
            if (p["user_id"] == me)
                out.push_back(without(p, {"user_id"}));
        }
        return page(out, r, 0, 10);
    }, true);
    b.addRoute("GET", QStringLiteral("/payment/payment/{transaction_id}/receipt"), [&b](const Request &r) {
        const Json *p = ownPayment(b, r);
        if (!p)
            return notFound(QStringLiteral("Payment"));
        return Response::raw(receiptPdf(qstr((*p)["transaction_id"])), "application/pdf");
    }, true);
    b.addRoute("POST", QStringLiteral("/payment/payment/{transaction_id}/send-receipt"), [&b](const Request &r) {
        const auto body = r.jsonBody();
        if (!ownPayment(b, r))
            return notFound(QStringLiteral("Payment"));
        if (!body || !body->is_object() || !qstr(body->value("email", Json())).contains(QLatin1Char('@')))
            return badRequest(QStringLiteral("Invalid email"));
        return Response::json(Json{{"success", true}, {"message", "Receipt sent to " + qstr((*body)["email"]).toStdString()}});
    }, true);
}

void installPins(TestBackend &b)
{
    // The signed-out home map shows pins too.
    b.addRoute("GET", QStringLiteral("/pin/list"), [&b](const Request &r) {
        const QStringList types = r.queryValues(QStringLiteral("pin_type"));
        Json out = Json::array();
        for (const Json &p : b.data()["pins"]) {
            if ((types.isEmpty() || types.contains(qstr(p["pin_type"]))) && withinSearch(p["geolocation"], r))
                out.push_back(p);
        }
        return page(out, r, 0, 1000);
    });
    b.addRoute("GET", QStringLiteral("/pin/{pin_id}"), [&b](const Request &r) {
        const Json *p = findById(b.data()["pins"], r.params.value(QStringLiteral("pin_id")));
        return p ? Response::json(*p) : notFound(QStringLiteral("Pin"));
    }, true);
}

} // namespace

void installPaymentRoutes(TestBackend &backend)
{
    installPayment(backend);
    installPins(backend);
}

} // namespace testbackend
