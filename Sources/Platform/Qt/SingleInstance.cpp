#include "Platform/Qt/SingleInstance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QSocketNotifier>
#include <array>
#include <cerrno>
#include <cstdlib>

#include "Utils/FileUtils.h"
#include "Utils/Log.h"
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

constexpr int kActivateTimeoutMs = 5000;
constexpr char kLockName[] = "instance.lock";
constexpr char kPipeName[] = "activate.pipe";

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
    listenOnPipe();
    return true;
}

void SingleInstance::listenOnPipe() {
    const std::filesystem::path pipe = folder_ / kPipeName;
    if (::mkfifo(pipe.c_str(), 0600) != 0 && errno != EEXIST) {
        logWarning("A later start cannot reach this one: " + systemErrorText(errno));
        return;
    }
    struct stat info {};
    if (::lstat(pipe.c_str(), &info) != 0 || !S_ISFIFO(info.st_mode) ||
        info.st_uid != ::geteuid()) {
        logWarning("A later start cannot reach this one: " + pipe.string() + " is not our pipe");
        return;
    }
    pipeReadFd_ = FileDescriptor(openRetrying(pipe.c_str(), O_RDONLY | O_NONBLOCK));
    // Our own writer keeps the pipe from reading as closed between two later starts.
    pipeKeepOpenFd_ = FileDescriptor(openRetrying(pipe.c_str(), O_WRONLY | O_NONBLOCK));
    if (!pipeReadFd_.valid()) {
        return;
    }
    // NOLINTNEXTLINE(cppcoreguidelines-owning-memory): this object, its Qt parent, owns it.
    pipeNotifier_ = new QSocketNotifier(pipeReadFd_.get(), QSocketNotifier::Read, this);
    connect(pipeNotifier_, &QSocketNotifier::activated, this, [this] {
        std::array<char, 64> buffer{};
        bool asked = false;
        while (::read(pipeReadFd_.get(), buffer.data(), buffer.size()) > 0) {
            asked = true;
        }
        if (asked) {
            activated();
        }
    });
}

bool SingleInstance::activatePrimary() {
    if (usesBus_) {
        const QDBusMessage call = QDBusMessage::createMethodCall(
            QString::fromStdString(bundleIdentifier_), QString::fromLatin1(objectPath),
            QString::fromLatin1(interfaceName), QStringLiteral("Activate"));
        // Events keep flowing while it waits: the running instance may be this very process in a
        // test, and nothing else runs here yet.
        const QDBusMessage reply = bus_.call(call, QDBus::BlockWithGui, kActivateTimeoutMs);
        return reply.type() == QDBusMessage::ReplyMessage;
    }
    const FileDescriptor pipe{openRetrying((folder_ / kPipeName).c_str(), O_WRONLY | O_NONBLOCK)};
    return pipe.valid() && ::write(pipe.get(), "a", 1) == 1;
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
    delete pipeNotifier_.data();
    pipeReadFd_.close();
    pipeKeepOpenFd_.close();
    lockFd_.close();
    primary_ = false;
}

}  // namespace quorvel

#include "SingleInstance.moc"
