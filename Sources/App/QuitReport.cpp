#include "QuitReport.h"

#include "Utils/Console.h"
#include "Utils/Log.h"

namespace quorvel {

void tellOfQuit(const std::string& line) {
    logInfo(line);
    writeStandardErrorLine("quorvel: " + line);
}

}  // namespace quorvel
