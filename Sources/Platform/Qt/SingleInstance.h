#pragma once

#include <sys/types.h>

#include <QDBusConnection>
#include <QObject>
#include <QPointer>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Utils/FileDescriptor.h"

class QSocketNotifier;

namespace quorvel {

class SingleInstanceBusObject;

// One running instance of the application per session, so that two windows never write the same
// settings file. The first start owns the application's bus name (its bundle identifier) and
// answers an "Activate" call on it; a later start makes that call, which brings the running
// window to the front, and leaves. Without a session bus an exclusive lock on a file in the
// runtime folder decides (the file names the running instance's process), and a socket beside it
// carries the request to come to the front and the answer.
class SingleInstance final : public QObject {
    Q_OBJECT
  public:
    static constexpr char objectPath[] = "/com/zentrik/Quorvel/Application";
    static constexpr char interfaceName[] = "com.zentrik.Quorvel.Application";
    // How long a later start waits for the running instance to answer: far longer than a busy
    // instance takes, short enough for the user of one that hangs.
    static constexpr std::chrono::seconds answerWait{10};

    // Tries to become the running instance. `bus` is used when it is connected; `runtimeFolder`
    // (created private when missing) holds the lock file and the listening socket otherwise.
    SingleInstance(std::string bundleIdentifier, QDBusConnection bus,
                   std::filesystem::path runtimeFolder);
    ~SingleInstance() override;

    // $XDG_RUNTIME_DIR/<bundle identifier>, or `fallback` when XDG_RUNTIME_DIR is not absolute.
    static std::filesystem::path runtimeFolder(std::string_view bundleIdentifier,
                                               const std::filesystem::path& fallback);

    // Whether this process is the running instance.
    bool isPrimary() const { return primary_; }
    // Whether the claim went over the session bus (else over the lock file).
    bool usesBus() const { return usesBus_; }
    // On a later start: asks the running instance to come to the front; true once it has
    // answered that it did, false when it could not be reached or gave no answer within
    // answerWait.
    bool activatePrimary();
    // On a later start: the process of the running instance, as the bus or the lock file names
    // it; none when neither does.
    std::optional<pid_t> primaryProcessId() const;
    // On the running instance: called on the main thread when a later start asks.
    std::function<void()> activationHandler;

    // Gives the claim up (before starting the instance that replaces this one) and takes it
    // back (when that start failed); claim() answers whether this process is the primary again.
    void release();
    bool claim();

  private:
    friend class SingleInstanceBusObject;
    bool claimBus();
    bool claimLock();
    void listenForRequests();
    void answerRequests();
    bool askOverSocket() const;
    void activated() const;

    std::string bundleIdentifier_;
    QDBusConnection bus_;
    std::filesystem::path folder_;
    bool usesBus_ = false;
    bool primary_ = false;
    bool objectRegistered_ = false;
    std::unique_ptr<SingleInstanceBusObject> busObject_;
    FileDescriptor lockFd_;
    FileDescriptor requestsFd_;
    QPointer<QSocketNotifier> requestNotifier_;
};

}  // namespace quorvel
