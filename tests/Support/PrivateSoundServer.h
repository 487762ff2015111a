#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Support/ChildProcess.h"
#include "Support/DesktopTestFiles.h"

namespace quorvel::testing {

// A PulseAudio server of the test's own: one null sink, "quorvel_test", as the default output,
// reached through a socket in a private runtime folder. Started by the constructor unless told
// otherwise, stopped and its folder removed by the destructor.
class PrivateSoundServer {
  public:
    static constexpr const char* SINK = "quorvel_test";

    enum class Start { now, later };
    explicit PrivateSoundServer(Start when = Start::now);
    ~PrivateSoundServer();
    PrivateSoundServer(const PrivateSoundServer&) = delete;
    PrivateSoundServer& operator=(const PrivateSoundServer&) = delete;

    // Whether it accepts clients; otherwise `error()` tells why not.
    bool isRunning() const { return process_ && error_.empty(); }
    const std::string& error() const { return error_; }
    // The server string a client connects with ("unix:" and the socket's path).
    std::string address() const { return "unix:" + folder_ + "/native"; }

    // Runs pactl against this server.
    ProgramResult pactl(const std::vector<std::string>& arguments) const;
    // The volume of each channel of the test sink in percent, as pactl reports it.
    std::vector<int> sinkVolumes() const;

    // Starts the server at its address, once more after stop(); waits until it takes clients.
    void start();
    // Stops the server now (a sound server that goes away).
    void stop();

  private:
    std::string folder_;
    std::unique_ptr<ChildProcess> process_;
    std::string error_;
};

}  // namespace quorvel::testing
