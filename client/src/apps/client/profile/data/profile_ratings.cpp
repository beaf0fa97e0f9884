// SPDX-License-Identifier: MIT
#include "profile_ratings.h"

#include "core/services/facade/vx_service_client_service.h"
#include "http/http_client.h"
#include "http/http_exception.h"
#include "http/url_encoding.h"

#include <cmath>

namespace {

// Fetches a user's received ratings over HTTP and turns the JSON answer into a
// ProfileRatingsResponse. fetchProfileRatings() builds the request, refuses a status outside 2xx
// with an HttpException and gives the body to the parser. The small readers answer none or zero
// for a value they cannot use, and the parser decides whether that is fatal. What it refuses ends
// in a RatingsFormatError, raised through ratingsError().
[[noreturn]] void ratingsError(const QString &text)
{
    throw RatingsFormatError(text.toStdString());
}

QString jsonTypeName(const WireJson &value)
{
    return QString::fromLatin1(value.type_name());
}

// An integer, a number rounded half away from zero, or a text holding a decimal integer.
std::optional<qint64> readInteger(const WireJson &value)
{
    if (value.is_number_integer())
        return value.get<qint64>();
    if (value.is_number_float()) {
        const double d = value.get<double>();
        // Infinity and NaN have no integer value, and llround gives no defined result for them.
        if (!std::isfinite(d))
            return std::nullopt;
        // For example 4.5 becomes 5 and -4.5 becomes -5.
        return qint64(std::llround(d));
    }
    if (value.is_string()) {
        bool ok = false;
        // " 12 " reads as 12, but "4.5" is refused: decimals are rounded only when they come as
        // JSON numbers.
        const qint64 n = QString::fromStdString(value.get<std::string>()).trimmed().toLongLong(&ok, 10);
        if (ok)
            return n;
    }
    return std::nullopt;
}

// Has no failure result: null, a boolean, an object or an unreadable text all give 0.0, which a
// caller cannot tell from a real zero.
double readReal(const WireJson &value)
{
    if (value.is_number())
        return value.get<double>();
    if (value.is_string()) {
        bool ok = false;
        const double d = QString::fromStdString(value.get<std::string>()).trimmed().toDouble(&ok);
        if (ok && std::isfinite(d))
            return d;
    }
    return 0.0;
}

// A non-empty text under `key`, else none.
std::optional<QString> nonEmptyText(const WireJson &object, const char *key)
{
    const auto it = object.find(key);
    if (it == object.end() || !it->is_string())
        return std::nullopt;
    // The text is not trimmed, so one made only of spaces counts as present.
    const QString text = QString::fromStdString(it->get<std::string>());
    if (text.isEmpty())
        return std::nullopt;
    return text;
}

} // namespace

QString ProfileReceivedReview::displayReviewerNameOrAnonymous() const
{
    // Trimmed here too, as the field is public and may be filled without the parser; a name of two
    // spaces still shows as "Anonymous".
    const QString name = reviewerName ? reviewerName->trimmed() : QString();
    return name.isEmpty() ? QStringLiteral("Anonymous") : name;
}

ProfileRatingsResponse ProfileRatingsResponseParser::parse(const WireJson *json)
{
    // A missing body and a literal JSON null are treated alike.
    if (!json || json->is_null())
        ratingsError(QStringLiteral("Ratings response body is null"));
    if (!json->is_object())
        ratingsError(QStringLiteral("Ratings response must be a JSON object, got ") + jsonTypeName(*json));
    const auto items = json->find("items");
    // A missing key and a wrong type fail together; the message names a missing key as "null". An
    // empty list is accepted.
    if (items == json->end() || !items->is_array())
        ratingsError(QStringLiteral("Ratings response \"items\" must be a list, got ")
                     + (items == json->end() ? QStringLiteral("null") : jsonTypeName(*items)));

    ProfileRatingsResponse response;
    for (const WireJson &item : *items) {
        if (!item.is_object())
            ratingsError(QStringLiteral("Each rating item must be an object, got ") + jsonTypeName(item));
        response.items.append(parseItem(item));
    }
    const auto total = json->find("total");
    const std::optional<qint64> readTotal = total == json->end() ? std::nullopt : readInteger(*total);
    // Without a readable total the number of parsed items stands in: three items and no "total"
    // give 3. A readable total is taken as it is, even if it differs from the list's size.
    response.total = readTotal.value_or(response.items.size());
    const auto average = json->find("average_rating");
    response.averageRating = average == json->end() ? 0.0 : readReal(*average);
    return response;
}

ProfileReceivedReview ProfileRatingsResponseParser::parseItem(const WireJson &object)
{
    ProfileReceivedReview review;
    // "id", "rating", "created_at" and "rating_by_id" are required and throw when unusable;
    // "review" and "reviewer_name" are optional and just leave their defaults.
    const std::optional<QString> id = nonEmptyText(object, "id");
    if (!id)
        ratingsError(QStringLiteral("Rating item missing string \"id\""));
    review.id = *id;

    const auto rating = object.find("rating");
    // 5, "5" and 4.6 are all accepted and give 5 stars; a text such as "good" counts as missing.
    const std::optional<qint64> stars = rating == object.end() ? std::nullopt : readInteger(*rating);
    if (!stars)
        ratingsError(QStringLiteral("Rating item missing int \"rating\""));
    review.rating = int(*stars);

    const auto text = object.find("review");
    if (text != object.end() && text->is_string())
        review.review = QString::fromStdString(text->get<std::string>());

    const std::optional<QString> created = nonEmptyText(object, "created_at");
    if (!created)
        ratingsError(QStringLiteral("Rating item missing string \"created_at\""));
    try {
        // Whatever standard exception the date parser throws is turned into a RatingsFormatError,
        // so a bad date fails like the other bad fields and the message shows the text received.
        review.createdAt = DateTime::parse(*created);
    } catch (const std::exception &) {
        ratingsError(QStringLiteral("Invalid created_at: ") + *created);
    }

    const std::optional<QString> by = nonEmptyText(object, "rating_by_id");
    if (!by)
        ratingsError(QStringLiteral("Rating item missing string \"rating_by_id\""));
    review.ratingById = *by;

    const auto name = object.find("reviewer_name");
    if (name != object.end() && name->is_string()) {
        const QString trimmed = QString::fromStdString(name->get<std::string>()).trimmed();
        // A blank name stays none, which keeps the field's rule that it is never an empty text
        // when read from an answer.
        if (!trimmed.isEmpty())
            review.reviewerName = trimmed;
    }
    return review;
}

QString profileRatingsPath(const QString &userId)
{
    return QStringLiteral("/mission/user/") + encodePathSegment(userId) + QStringLiteral("/ratings");
}

QCoro::Task<ProfileRatingsResponse> fetchProfileRatings(std::shared_ptr<VxServiceClientService> backend, QString userId)
{
    RequestOptions options;
    options.method = "GET";
    options.path = profileRatingsPath(userId);
    options.extra.insert(QStringLiteral("secure"), oauth2SecureMarker());
    // Only a reference into the backend; the shared_ptr parameter, held in the coroutine frame,
    // keeps its owner alive across the await.
    HttpClient &client = backend->vxServicesApi().httpClient();
    QCoro::Task<HttpResponse> request = client.request(options);
    const HttpResponse response = co_await std::move(request);
    // A response without a status counts as 0 and so falls outside 2xx; the message then says
    // "null" instead of a number.
    const int status = response.statusCode.value_or(0);
    if (status < 200 || status > 299) {
        throw HttpException(HttpErrorKind::badResponse, response.requestOptions, response,
                            QStringLiteral("GET ") + options.path + QStringLiteral(" expected 2xx, got ")
                                + (response.statusCode ? QString::number(status) : QStringLiteral("null")));
    }
    // A 2xx answer without a body, such as a 204, passes the status check but fails in parse()
    // with a RatingsFormatError.
    co_return ProfileRatingsResponseParser::parse(response.data ? &*response.data : nullptr);
}
