/*
 * Keeps the process's client as an atomic pointer it does not own, so installing and looking up
 * may happen on different threads, and checks file names for downloads.
 */
#include "Ports/HttpClient.h"

#include <stdexcept>

namespace quorvel {
namespace {
std::atomic<HttpClient*> installedHttpClient{nullptr};
}

HttpClient& httpClient() {
    HttpClient* client = installedHttpClient.load();
    if (client == nullptr) {
        throw std::logic_error("no HTTP client installed");
    }
    return *client;
}

void setHttpClient(HttpClient* client) {
    installedHttpClient.store(client);
}

bool hasHttpClient() {
    return installedHttpClient.load() != nullptr;
}

bool isPlainFileName(std::string_view name) {
    // The empty test must come first, because front() on an empty view is undefined.
    return !name.empty() && name.size() <= 255 && name.front() != '.' &&
           name.find('/') == std::string_view::npos && name.find('\0') == std::string_view::npos;
}

}  // namespace quorvel
