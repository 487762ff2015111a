#include "Platform/Qt/SingleInstance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QEventLoop>
#include <QSocketNotifier>
#include <QTimer>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "Utils/FileUtils.h"
#include "Utils/Log.h"
#include "Utils/StringUtils.h"
#include "Utils/SystemError.h"

namespace quorvel {

// The object a later start calls on the running instance's bus name.
class SingleInstanceBusObject final : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "com.zentrik.Quorvel.Application")
  public:
    explicit SingleInstanceBusObject(SingleInstance& owner) : owner_(owner) {}

  public slots:
    // NOLINTNEXTLINE(readability-identifier-naming): the method's name on the bus
    void Activate() { owner_.activated(); }

  private:
    SingleInstance& owner_;
};

namespace {

constexpr char kLockName[] = "instance.lock";
constexpr char kSocketName[] = "activate.socket";
// What the running instance answers once its window has come to the front.
constexpr char kActivated = '1';

// The address of a socket file. A path too long for an address is reached through a descriptor
// of its folder, held as long as the address.
class SocketAddress {
  public:
    explicit SocketAddress(const std::filesystem::path& file) {
        std::string path = file.string();
        if (path.size() >= sizeof(address_.sun_path)) {
            folder_ =
                FileDescriptor(openRetrying(file.parent_path().c_str(), O_PATH | O_DIRECTORY));
            path =
                "/proc/self/fd/" + std::to_string(folder_.get()) + "/" + file.filename().string();
        }
        address_.sun_family = AF_UNIX;
        valid_ = path.size() < sizeof(address_.sun_path);
        if (valid_) {
            std::memcpy(address_.sun_path, path.c_str(), path.size() + 1);
        }
    }

    bool valid() const { return valid_; }
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): the socket API's own cast
    const sockaddr* get() const { return reinterpret_cast<const sockaddr*>(&address_); }
    static socklen_t size() { return sizeof(sockaddr_un); }

  private:
    sockaddr_un address_{};
    FileDescriptor folder_;
    bool valid_ = false;
};

FileDescriptor unixSocket() {
    return FileDescriptor(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
}

}  // namespace

SingleInstance::SingleInstance(std::string bundleIdentifier, QDBusConnection bus,
                               std::filesystem::path runtimeFolder)
    : bundleIdentifier_(std::move(bundleIdentifier)),
      bus_(std::move(bus)),
      folder_(std::move(runtimeFolder)),
      usesBus_(bus_.isConnected() && bus_.interface() != nullptr) {
    claim();
}

SingleInstance::~SingleInstance() {
    release();
    if (objectRegistered_) {
        bus_.unregisterObject(QString::fromLatin1(objectPath));
    }
}

std::filesystem::path SingleInstance::runtimeFolder(std::string_view bundleIdentifier,
                                                    const std::filesystem::path& fallback) {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime != nullptr && runtime[0] == '/') {
        return std::filesystem::path(runtime) / bundleIdentifier;
    }
    return fallback;
}

bool SingleInstance::claim() {
    if (!primary_) {
        primary_ = usesBus_ ? claimBus() : claimLock();
    }
    return primary_;
}

bool SingleInstance::claimBus() {
    if (!objectRegistered_) {
        // The object is there before the name, so a start that finds the name can call it.
        busObject_ = std::make_unique<SingleInstanceBusObject>(*this);
        objectRegistered_ = bus_.registerObject(QString::fromLatin1(objectPath), busObject_.get(),
                                                QDBusConnection::ExportAllSlots);
        if (!objectRegistered_) {
            logWarning("The application object cannot be offered on the session bus");
        }
    }
    const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> reply =
        bus_.interface()->registerService(QString::fromStdString(bundleIdentifier_),
                                          QDBusConnectionInterface::DontQueueService,
                                          QDBusConnectionInterface::DontAllowReplacement);
    if (!reply.isValid()) {
        // The bus refused to answer rather than saying the name is taken: nothing is decided
        // there, so the lock file decides as it does without a bus.
        logWarning("The application's bus name cannot be claimed: " +
                   reply.error().message().toStdString());
        usesBus_ = false;
        return claimLock();
    }
    return reply.value() == QDBusConnectionInterface::ServiceRegistered;
}

bool SingleInstance::claimLock() {
    if (const auto problem = FileUtils::ensurePrivateDirectory(folder_.string())) {
        // Without a place for the lock nothing can be decided: run, rather than refuse to start.
        logWarning("No instance lock: " + *problem);
        return true;
    }
    lockFd_ = FileDescriptor(openRetrying((folder_ / kLockName).c_str(), O_RDWR | O_CREAT, 0600));
    if (!lockFd_.valid()) {
        logWarning("No instance lock: " + systemErrorText(errno));
        return true;
    }
    if (::flock(lockFd_.get(), LOCK_EX | LOCK_NB) != 0) {
        lockFd_.close();
        return false;
    }
    // A later start that gets no answer names the process that holds the lock.
    const std::string pid = std::to_string(::getpid()) + "\n";
    if (::ftruncate(lockFd_.get(), 0) != 0 || !writeAll(lockFd_.get(), pid)) {
        logWarning("The instance lock does not name this process: " + systemErrorText(errno));
    }
    listenForRequests();
    return true;
}

void SingleInstance::listenForRequests() {
    const std::filesystem::path file = folder_ / kSocketName;
    // The lock is this process's: a socket file there is what an instance that did not end
    // cleanly left.
    if (::unlink(file.c_str()) != 0 && errno != ENOENT) {
        logWarning("A later start cannot reach this one: " + systemErrorText(errno));
        return;
    }
    FileDescriptor socket = unixSocket();
    const SocketAddress address(file);
    if (!socket.valid() || !address.valid() ||
        ::bind(socket.get(), address.get(), SocketAddress::size()) != 0 ||
        ::listen(socket.get(), SOMAXCONN) != 0) {
        logWarning("A later start cannot reach this one: " + systemErrorText(errno));
        return;
    }
    requestsFd_ = std::move(socket);
    // NOLINTNEXTLINE(cppcoreguidelines-owning-memory): this object, its Qt parent, owns it.
    requestNotifier_ = new QSocketNotifier(requestsFd_.get(), QSocketNotifier::Read, this);
    connect(requestNotifier_, &QSocketNotifier::activated, this, [this] { answerRequests(); });
}

void SingleInstance::answerRequests() {
    for (;;) {
        const FileDescriptor request{
            ::accept4(requestsFd_.get(), nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK)};
        if (!request.valid()) {
            if (errno == EINTR || errno == ECONNABORTED) {
                continue;
            }
            if (errno != EAGAIN && errno != EWOULDBLOCK) {
                // Tried again at every turn, it would keep the thread busy.
                logWarning("Later starts cannot reach this one any more: " +
                           systemErrorText(errno));
                requestNotifier_->setEnabled(false);
            }
            return;
        }
        activated();
        // A start that has given up waiting has gone: it has said so itself.
        (void)::send(request.get(), &kActivated, 1, MSG_NOSIGNAL);
    }
}

bool SingleInstance::activatePrimary() {
    if (usesBus_) {
        const QDBusMessage call = QDBusMessage::createMethodCall(
            QString::fromStdString(bundleIdentifier_), QString::fromLatin1(objectPath),
            QString::fromLatin1(interfaceName), QStringLiteral("Activate"));
        // Events keep flowing while it waits: the running instance may be this very process in a
        // test, and nothing else runs here yet.
        const QDBusMessage reply =
            bus_.call(call, QDBus::BlockWithGui,
                      static_cast<int>(std::chrono::milliseconds(answerWait).count()));
        return reply.type() == QDBusMessage::ReplyMessage;
    }
    return askOverSocket();
}

bool SingleInstance::askOverSocket() const {
    const FileDescriptor connection = unixSocket();
    const SocketAddress address(folder_ / kSocketName);
    // A full queue of requests (EAGAIN) is an instance that does not take them.
    if (!connection.valid() || !address.valid() ||
        ::connect(connection.get(), address.get(), SocketAddress::size()) != 0) {
        return false;
    }
    // As on the bus, events keep flowing while it waits.
    QEventLoop wait;
    const QSocketNotifier answer(connection.get(), QSocketNotifier::Read);
    connect(&answer, &QSocketNotifier::activated, &wait, &QEventLoop::quit);
    QTimer::singleShot(answerWait, &wait, &QEventLoop::quit);
    wait.exec();
    char reply = 0;
    return ::recv(connection.get(), &reply, 1, 0) == 1 && reply == kActivated;
}

std::optional<pid_t> SingleInstance::primaryProcessId() const {
    if (usesBus_) {
        const QDBusReply<uint> owner =
            bus_.interface()->servicePid(QString::fromStdString(bundleIdentifier_));
        if (owner.isValid() && owner.value() > 0) {
            return static_cast<pid_t>(owner.value());
        }
        return std::nullopt;
    }
    const std::optional<std::string> named = FileUtils::readText((folder_ / kLockName).string());
    if (!named) {
        return std::nullopt;
    }
    const std::string text = StringUtils::trimmed(*named);
    char* end = nullptr;
    const long pid = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || end != text.c_str() + text.size() || pid <= 0) {
        return std::nullopt;
    }
    return static_cast<pid_t>(pid);
}

void SingleInstance::activated() const {
    if (primary_ && activationHandler) {
        activationHandler();
    }
}

void SingleInstance::release() {
    if (primary_ && usesBus_) {
        bus_.interface()->unregisterService(QString::fromStdString(bundleIdentifier_));
    }
    if (requestsFd_.valid()) {
        delete requestNotifier_.data();
        requestsFd_.close();
        // The instance that takes over makes its own.
        ::unlink((folder_ / kSocketName).c_str());
    }
    lockFd_.close();
    primary_ = false;
}

}  // namespace quorvel

#include "SingleInstance.moc"
