#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QPointer>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "Utils/FileDescriptor.h"

class QSocketNotifier;

namespace quorvel {

class SingleInstanceBusObject;

// One running instance of the application per session, so that two windows never write the same
// settings file. The first start owns the application's bus name (its bundle identifier) and
// answers an "Activate" call on it; a later start makes that call, which brings the running
// window to the front, and leaves. Without a session bus an exclusive lock on a file in the
// runtime folder decides, and a named pipe beside it carries the request to come to the front.
class SingleInstance final : public QObject {
    Q_OBJECT
  public:
    static constexpr char objectPath[] = "/com/zentrik/Quorvel/Application";
    static constexpr char interfaceName[] = "com.zentrik.Quorvel.Application";

    // Tries to become the running instance. `bus` is used when it is connected; `runtimeFolder`
    // (created private when missing) holds the lock and the pipe otherwise.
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
    // On a later start: asks the running instance to come to the front; false when it could not
    // be reached.
    bool activatePrimary();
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
    void listenOnPipe();
    void activated() const;

    std::string bundleIdentifier_;
    QDBusConnection bus_;
    std::filesystem::path folder_;
    bool usesBus_ = false;
    bool primary_ = false;
    bool objectRegistered_ = false;
    std::unique_ptr<SingleInstanceBusObject> busObject_;
    FileDescriptor lockFd_;
    FileDescriptor pipeReadFd_;
    FileDescriptor pipeKeepOpenFd_;
    QPointer<QSocketNotifier> pipeNotifier_;
};

}  // namespace quorvel
