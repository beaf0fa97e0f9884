// SPDX-License-Identifier: MIT
#include "picture_decoder_pool.h"

#include "helpers/application_end.h"
#include "picture_format.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QPointer>
#include <QPromise>
#include <QThread>
#include <QThreadPool>

#include <cerrno>
#include <csignal>
#include <cstring>

#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

// Decodes pictures in child processes, passing raw headers, picture bytes and pixels over a socket
// to each. A decode takes a slot with acquire, which starts a process if the slot has none, sends
// its request and reads the answer under one deadline, then gives the slot back with release,
// which ends the process after a failure. m_lock guards the slots but is not held during the
// exchange; there the busy flag keeps a socket to one decode. At the application's end the
// processes are stopped before the decoding threads are waited for.
extern char **environ;

// A slot that outlives the processes run in it: pid 0 and socket -1 mean none is running, and the
// next acquire of the slot starts one.
struct PictureDecoderPool::Process {
    pid_t pid = 0;
    int socket = -1; // both ways: the child's standard input and output
    bool busy = false;
};

namespace {

using DecoderClock = std::chrono::steady_clock;

int msLeftUntil(DecoderClock::time_point deadline)
{
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - DecoderClock::now()).count();
    // A passed deadline gives 0, not a negative number, which poll() would take as "wait for
    // ever". The upper bound keeps the value within an int.
    return left <= 0 ? 0 : int(std::min<qint64>(left, 1 << 30));
}

// Sends all of `data` before `deadline`; never raises SIGPIPE when the decoder is gone.
bool sendToDecoder(int fd, const char *data, size_t size, DecoderClock::time_point deadline)
{
    while (size > 0) {
        pollfd p{fd, POLLOUT, 0};
        // The time left is worked out anew on each turn, so the deadline covers the whole transfer
        // and a decoder that takes a few bytes at a time cannot stretch it.
        const int ready = ::poll(&p, 1, msLeftUntil(deadline));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0 || (p.revents & (POLLERR | POLLHUP | POLLNVAL)))
            return false;
        // poll() may report room for only part of the data; without MSG_DONTWAIT the send could
        // block on the rest, past the deadline.
        const ssize_t sent = ::send(fd, data, size, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (sent < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        if (sent <= 0)
            return false;
        data += sent;
        size -= size_t(sent);
    }
    return true;
}

bool receiveFromDecoder(int fd, char *data, size_t size, DecoderClock::time_point deadline)
{
    while (size > 0) {
        pollfd p{fd, POLLIN, 0};
        const int ready = ::poll(&p, 1, msLeftUntil(deadline));
        if (ready < 0 && errno == EINTR)
            continue;
        // Unlike in sendToDecoder, a hang-up is no failure here: the last bytes of an answer can
        // still be queued after the decoder has gone. recv() hands them over first and then
        // returns 0.
        if (ready <= 0)
            return false;
        const ssize_t got = ::recv(fd, data, size, MSG_DONTWAIT);
        if (got < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        if (got <= 0) // gone: crashed, killed at a limit
            return false;
        data += got;
        size -= size_t(got);
    }
    return true;
}

} // namespace

PictureDecoderPool::PictureDecoderPool()
{
    for (int i = 0; i < maxProcesses; ++i)
        m_processes.push_back(std::make_shared<Process>());
}

PictureDecoderPool::~PictureDecoderPool()
{
    stop();
    std::unique_lock lock(m_lock);
    // A decode under way still uses its slot and will call release, so the slots must not go
    // before it is done. stop() has killed its process, which ends its wait.
    m_freed.wait(lock, [this] {
        return std::none_of(m_processes.begin(), m_processes.end(), [](const auto &p) { return p->busy; });
    });
    for (const std::shared_ptr<Process> &process : m_processes)
        endLocked(*process);
}

PictureDecoderPool::Settings PictureDecoderPool::settings() const
{
    std::lock_guard lock(m_lock);
    return m_settings;
}

void PictureDecoderPool::setSettings(Settings settings)
{
    std::lock_guard lock(m_lock);
    // Another program: the running ones are not it.
    if (settings.program != m_settings.program)
        for (const std::shared_ptr<Process> &process : m_processes)
            if (!process->busy)
                endLocked(*process);
    m_settings = std::move(settings);
}

void PictureDecoderPool::stop()
{
    std::lock_guard lock(m_lock);
    // Set under the same lock that acquire starts processes under, so none can start after the
    // kills below.
    m_stopped = true;
    // Killed, not reaped: a decode under way reads the end of its answer and reaps it.
    for (const std::shared_ptr<Process> &process : m_processes)
        if (process->pid > 0)
            ::kill(process->pid, SIGKILL);
    m_freed.notify_all();
}

int PictureDecoderPool::startedCount() const
{
    std::lock_guard lock(m_lock);
    return m_started;
}

QList<qint64> PictureDecoderPool::runningProcesses() const
{
    std::lock_guard lock(m_lock);
    QList<qint64> out;
    for (const std::shared_ptr<Process> &process : m_processes)
        if (process->pid > 0)
            out << qint64(process->pid);
    return out;
}

QString PictureDecoderPool::programBeside()
{
    const QString name = QStringLiteral("tasklora-picture-decoder");
    const QDir here(QCoreApplication::applicationDirPath());
    if (QFileInfo(here.filePath(name)).isExecutable())
        return here.filePath(name);
    // The build tree: tests in tests/, benchmarks in bin/bench/, the programs in bin/.
    for (const QString &bin : {QStringLiteral("../bin"), QStringLiteral("..")}) {
        // From build/tests, "../bin" leads to build/bin; from build/bin/bench, ".." does. The
        // "/bin" ending asked for below keeps ".." from accepting a program in some other parent
        // folder.
        const QString candidate = QDir::cleanPath(here.filePath(bin + QLatin1Char('/') + name));
        if (QFileInfo(candidate).isExecutable() && QFileInfo(candidate).absolutePath().endsWith(QLatin1String("/bin")))
            return candidate;
    }
    // Nothing found: the expected path is returned all the same, and starting it is left to fail.
    return here.filePath(name);
}

bool PictureDecoderPool::startLocked(Process &process, const QString &program)
{
    int ends[2];
    // SOCK_CLOEXEC keeps both ends out of other programs the client starts. The copies made by
    // dup2 on 0 and 1 do not carry the flag, so the decoder keeps those two.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
        return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], 0);
    posix_spawn_file_actions_adddup2(&actions, ends[1], 1);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    // The decoder starts with no signal blocked and SIGPIPE at its default: a client that
    // goes away ends it.
    sigset_t none;
    sigemptyset(&none);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    sigaddset(&defaults, SIGXCPU);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    const QByteArray path = QFile::encodeName(program);
    char *argv[] = {const_cast<char *>(path.constData()), nullptr};
    pid_t pid = 0;
    const int failed = ::posix_spawn(&pid, path.constData(), &actions, &attributes, argv, environ);
    // The client's copy of the child's end is closed whether or not the start worked: left open,
    // it would keep recv() from ever seeing the end of the stream when the decoder dies.
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    ::close(ends[1]);
    if (failed != 0) {
        ::close(ends[0]);
        return false;
    }
    process.pid = pid;
    process.socket = ends[0];
    ++m_started;
    return true;
}

void PictureDecoderPool::endLocked(Process &process)
{
    if (process.socket >= 0) {
        ::close(process.socket);
        process.socket = -1;
    }
    if (process.pid > 0) {
        ::kill(process.pid, SIGKILL);
        // Reaped here so that no zombie stays behind. Until then the system cannot give the pid to
        // another process, so a second kill after stop() still means this one; pid is cleared only
        // afterwards.
        while (::waitpid(process.pid, nullptr, 0) < 0 && errno == EINTR) {}
        process.pid = 0;
    }
}

std::shared_ptr<PictureDecoderPool::Process> PictureDecoderPool::acquire()
{
    std::unique_lock lock(m_lock);
    std::shared_ptr<Process> free;
    m_freed.wait(lock, [this, &free] {
        if (m_stopped)
            return true;
        // The first idle slot wins, so the second process is started only when the first slot is
        // busy.
        for (const std::shared_ptr<Process> &process : m_processes)
            if (!process->busy) {
                free = process;
                return true;
            }
        return false;
    });
    if (m_stopped || !free)
        return nullptr;
    free->busy = true;
    if (free->pid <= 0) {
        const QString program = m_settings.program.isEmpty() ? programBeside() : m_settings.program;
        if (!startLocked(*free, program)) {
            // The slot goes back empty and a waiter is woken, which makes its own attempt to start
            // the program.
            free->busy = false;
            m_freed.notify_one();
            return nullptr;
        }
    }
    return free;
}

void PictureDecoderPool::release(const std::shared_ptr<Process> &process, bool healthy)
{
    std::lock_guard lock(m_lock);
    // After a failure part of an answer may still be in the socket, and the next picture would
    // read it as its own header. The process is ended while the slot is still busy.
    if (!healthy || m_stopped)
        endLocked(*process);
    process->busy = false;
    // Two kinds of waiter share this condition: acquire wants any idle slot, the destructor wants
    // all of them idle.
    m_freed.notify_all();
}

QImage PictureDecoderPool::decode(const QByteArray &bytes, PictureDecode::Request request)
{
    if (bytes.isEmpty() || bytes.size() > PictureDecode::maxInputBytes)
        return {};
    // One copy for the whole decode, so a later setSettings does not change its time-out. The
    // pool's cpuSeconds and testHook replace whatever the caller put in the request.
    const Settings settings = this->settings();
    request.cpuSeconds = settings.cpuSeconds;
    request.testHook = settings.testHook;
    const std::shared_ptr<Process> process = acquire();
    if (!process)
        return {};
    // Counted from when the slot is held, so waiting for one costs nothing; sending, decoding and
    // receiving share this one deadline.
    const auto deadline = DecoderClock::now() + settings.timeout;
    const PictureDecode::RequestHeader header = PictureDecode::headerOf(request, bytes.size());
    PictureDecode::AnswerHeader answer;
    bool healthy = sendToDecoder(process->socket, reinterpret_cast<const char *>(&header), sizeof header, deadline)
        && sendToDecoder(process->socket, bytes.constData(), size_t(bytes.size()), deadline)
        && receiveFromDecoder(process->socket, reinterpret_cast<char *>(&answer), sizeof answer, deadline)
        && answer.magic == PictureDecode::answerMagic;
    QImage image;
    // Width 0 is a refusal: the picture stays null but the process counts as healthy and is kept
    // for the next one.
    if (healthy && answer.width > 0) {
        // A refusal carries nothing more; an answer that is no picture Qt lays out so is a
        // decoder gone wrong.
        healthy = PictureDecode::plausibleAnswer(answer);
        QByteArray tableAndProfile;
        if (healthy) {
            // Sized from the decoder's own numbers, hence only after plausibleAnswer: at most 256
            // colours of 4 bytes plus 4 MiB of profile.
            tableAndProfile.resize(qsizetype(answer.colorCount) * qsizetype(sizeof(QRgb)) + answer.iccBytes);
            healthy
                = receiveFromDecoder(process->socket, tableAndProfile.data(), size_t(tableAndProfile.size()), deadline);
        }
        if (healthy) {
            image = PictureDecode::imageOf(answer, tableAndProfile);
            // The pixels are read straight into the image's memory; imageOf has checked that its
            // size equals the announced pixelBytes.
            healthy = !image.isNull()
                && receiveFromDecoder(process->socket, reinterpret_cast<char *>(image.bits()),
                                      size_t(image.sizeInBytes()), deadline);
        }
        // Drops an image whose pixels arrived only in part.
        if (!healthy)
            image = QImage();
    }
    release(process, healthy);
    return image;
}

QImage PictureDecoderPool::cover(const QByteArray &bytes, QSize requested, PictureDecode::Request request)
{
    if (!PictureDecode::coverTarget(bytes, requested))
        return {};
    request.mode = PictureDecode::Request::Mode::Cover;
    request.requested = requested;
    return decode(bytes, request);
}

namespace {

// The decoding threads, and the decoder processes they wait on.
class PictureDecodingThreads : public QThreadPool {
public:
    PictureDecodingThreads() { setMaxThreadCount(PictureDecoderPool::maxProcesses); }
    ~PictureDecodingThreads() override
    {
        // The processes first: a decode under way ends at once, and the threads with it.
        processes.stop();
        waitForDone();
    }
    PictureDecoderPool processes;
};

QPointer<PictureDecodingThreads> &pictureDecodingThreads()
{
    // Ends (after the decodes under way) with the application object, not after it.
    static QPointer<PictureDecodingThreads> threads;
    static std::mutex making;
    std::lock_guard lock(making);
    // The QPointer turns null when the object is deleted. The lock spans the test and the making,
    // so two threads calling first at the same time get the same object.
    if (!threads) {
        threads = new PictureDecodingThreads;
        // Ended by the application's post routines, made on its thread: a provider that makes
        // it elsewhere hands it to that thread.
        if (QCoreApplication::instance() && QThread::currentThread() != QCoreApplication::instance()->thread())
            threads->moveToThread(QCoreApplication::instance()->thread());
        ApplicationEnd::own(threads.data());
    }
    return threads;
}

} // namespace

PictureDecoderPool &PictureDecoderPool::shared()
{
    return pictureDecodingThreads()->processes;
}

namespace PictureFormat {

QThreadPool &decoders()
{
    return *pictureDecodingThreads();
}

void decodeOffThread(QObject *context, std::function<QImage()> work, std::function<void(const QImage &)> done)
{
    // Shared because a QPromise can only be moved, while the std::function-style task given to the
    // pool may need copying.
    auto promise = std::make_shared<QPromise<QImage>>();
    // A child of `context`: if that is deleted first, the watcher and the connection go with it
    // and `done` is never called, though `work` still runs to its end.
    auto *watcher = new QFutureWatcher<QImage>(context);
    // Connected before setFuture, so that a finish cannot slip by unseen. With `context` as
    // receiver, `done` runs on its thread.
    QObject::connect(watcher, &QFutureWatcherBase::finished, context, [watcher, done = std::move(done)] {
        // A promise destroyed before it finished leaves a future with no result; `done` then gets
        // a null image, as for a failed decode.
        const QImage image = watcher->future().resultCount() > 0 ? watcher->result() : QImage();
        watcher->deleteLater();
        done(image);
    });
    watcher->setFuture(promise->future());
    promise->start();
    decoders().start([promise, work = std::move(work)] {
        promise->addResult(work());
        promise->finish();
    });
}

} // namespace PictureFormat
