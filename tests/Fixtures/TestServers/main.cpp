// Starts what the tests start beside themselves, a private display server and the simulated update
// server, as a test program does, says their process ids on standard error ("display <pid>",
// "update server <pid>") and waits to be killed: the tests of the support kill it and look
// whether they are gone with it.

#include <unistd.h>

#include <cstdlib>
#include <string>

#include "Support/PrivateDisplay.h"
#include "Support/SimulatedUpdateServer.h"
#include "Utils/Console.h"

int main() {
    using namespace quorvel;
    const testing::PrivateDisplay display;
    if (!display.isRunning()) {
        writeStandardErrorLine("no display server (is Xvfb installed?)");
        return EXIT_FAILURE;
    }
    const testing::SimulatedUpdateServer server;
    if (server.address().empty()) {
        writeStandardErrorLine("no update server: " + server.said());
        return EXIT_FAILURE;
    }
    writeStandardErrorLine("display " + std::to_string(display.pid()));
    writeStandardErrorLine("update server " + std::to_string(server.pid()));
    for (;;) {
        ::pause();
    }
}
