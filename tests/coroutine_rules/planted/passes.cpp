// SPDX-License-Identifier: MIT
// Coroutines that keep every rule of scripts/check-co-await.py: nothing here is refused.
#include <QCoro/QCoroTask>

namespace {

QCoro::Task<Mission> fetchPlantedMission(std::shared_ptr<Facade> facade, QString id)
{
    QCoro::Task<Mission> fetching = facade->mission(std::move(id));
    co_return co_await std::move(fetching);
}

} // namespace

QCoro::Task<int> Store::plain(int value)
{
    co_await store->setInt(key, value);
    co_await save(std::move(text), *pointer, &out, a.b, a->b, A::b, 3, -1, true, false, nullptr);
    const QList<int> values = items[0]; // a subscript outside any co_await
    const bool present = co_await containsKey(key);
    if (!present)
        co_return 0;
    std::optional<int> saved = co_await std::move(reading);
    if (saved)
        co_return *saved;
    const bool ready = flag ? true : false;
    co_await nextSignal(this, &Store::finished);
    co_await qCoro(reply, &QNetworkReply::finished);
    co_return values.size() + ready;
}

QCoro::Task<QByteArray> Store::copyOfMember()
{
    co_return QByteArray(m_key);
}

void Store::lambdas()
{
    // A capturing lambda that is no coroutine forwards its captures as parameters.
    m_load = [facade = m_facade](QString id) { return fetchPlantedMission(facade, std::move(id)); };
    m_reload = [](QPointer<Store> self) -> QCoro::Task<> {
        if (self)
            co_await self->reload();
    };
    m_sort = [this](int a, int b) { return m_order[a] < m_order[b]; };
    // A lambda inside a coroutine is judged by its own body.
    m_outer = [](int x) -> QCoro::Task<int> {
        const auto twice = [x] { return 2 * x; };
        co_return twice();
    };
    [[maybe_unused]] int array[2] = {};
    co_await_nothing();
}

QCoro::Task<HttpResponse> Interceptor::onRequest(RequestOptions &options)
{
    options.headers.insert(QStringLiteral("X-A"), QStringLiteral("b"));
    co_return HttpResponse();
}

// Not a coroutine: the arguments are copied into the task before it is returned.
QCoro::Task<int> Store::forward(const QString &key, const QUrl &url)
{
    return readBoth(key, url);
}

template<typename T> QCoro::Task<std::optional<T>> Store::readDecoded(QString key, T (*decode)(const QString &))
{
    const std::optional<QString> text = co_await readText(key);
    co_return text ? std::optional<T>(decode(*text)) : std::nullopt;
}

// A callback by value: the const reference belongs to the callback's own signature.
QCoro::Task<> Store::eachPage(std::function<void(const Page &page)> take, QString from)
{
    const Page page = co_await readPage(from);
    take(page);
}
