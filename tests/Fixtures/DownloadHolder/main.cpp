// Another instance beside the test: downloads the address given with the HTTP client as the
// application makes it, copies the downloaded file as the firmware upgrade does before it sends
// one, says where both lie on standard error ("download <path>", "copy <path>"; "failed: <why>"
// and exit status 1 when it cannot) and waits to be killed, keeping both.
//   quorvel_test_download_holder <address>

#include <unistd.h>

#include <chrono>
#include <optional>
#include <string>

#include "Firmware/StagedFirmwareImage.h"
#include "Platform/Linux/CurlHttpClient.h"
#include "Support/ManualRunLoop.h"
#include "Utils/Console.h"

int main(int argc, char** argv) {
    using namespace quorvel;
    if (argc != 2) {
        writeStandardErrorLine("usage: quorvel_test_download_holder <address>");
        return 2;
    }
    ManualRunLoop loop;
    loop.makeMain();
    CurlHttpClient http(loop);
    std::optional<HttpDownloadResponse> done;
    http.download({argv[1], "image.bin", {}}, nullptr,
                  [&](HttpDownloadResponse response) { done = std::move(response); });
    if (!loop.runUntil([&] { return done.has_value(); }) || done->error || !done->file) {
        writeStandardErrorLine("failed: " + (done && done->error ? done->error->description
                                                                 : std::string("no download")));
        return 1;
    }
    std::string error;
    const auto copy = StagedFirmwareImage::stage(done->file->string(), 1 << 20, error);
    if (!copy) {
        writeStandardErrorLine("failed: " + error);
        return 1;
    }
    writeStandardErrorLine("download " + done->file->string());
    writeStandardErrorLine("copy " + copy->path());
    for (;;) {
        ::pause();
    }
}
