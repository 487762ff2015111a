// The entry points of libcurl that the HTTP client uses, each handing its call to libcurl opened
// on the first transfer (see OnDemandLibrary). The application does not link libcurl itself.

// The type-checking macros would stand where these definitions are.
#define CURL_DISABLE_TYPECHECK
#include <curl/curl.h>

#include <cstdarg>

#include "Utils/OnDemandLibraries.h"

QUORVEL_ON_DEMAND_LIBRARY(libcurl, libcurlName)

#define QUORVEL_CURL_ENTRY(...) QUORVEL_ON_DEMAND_ENTRY(libcurl, __VA_ARGS__)

QUORVEL_CURL_ENTRY(CURLcode, curl_global_init, (long flags), (flags), CURLE_FAILED_INIT)
QUORVEL_CURL_ENTRY(void, curl_free, (void* pointer), (pointer), (void)0)
QUORVEL_CURL_ENTRY(curl_slist*, curl_slist_append, (curl_slist * list, const char* data),
                   (list, data), nullptr)
QUORVEL_CURL_ENTRY(void, curl_slist_free_all, (curl_slist * list), (list), (void)0)
QUORVEL_CURL_ENTRY(const char*, curl_easy_strerror, (CURLcode code), (code),
                   "libcurl is not available")
QUORVEL_CURL_ENTRY(CURL*, curl_easy_init, (), (), nullptr)
QUORVEL_CURL_ENTRY(void, curl_easy_cleanup, (CURL * handle), (handle), (void)0)
QUORVEL_CURL_ENTRY(CURLM*, curl_multi_init, (), (), nullptr)
QUORVEL_CURL_ENTRY(CURLMcode, curl_multi_add_handle, (CURLM * multi, CURL* easy), (multi, easy),
                   CURLM_INTERNAL_ERROR)
QUORVEL_CURL_ENTRY(CURLMcode, curl_multi_remove_handle, (CURLM * multi, CURL* easy), (multi, easy),
                   CURLM_INTERNAL_ERROR)
QUORVEL_CURL_ENTRY(CURLMcode, curl_multi_poll,
                   (CURLM * multi, curl_waitfd* extra, unsigned int count, int timeout, int* ready),
                   (multi, extra, count, timeout, ready), CURLM_INTERNAL_ERROR)
QUORVEL_CURL_ENTRY(CURLMcode, curl_multi_wakeup, (CURLM * multi), (multi), CURLM_INTERNAL_ERROR)
QUORVEL_CURL_ENTRY(CURLMcode, curl_multi_perform, (CURLM * multi, int* running), (multi, running),
                   CURLM_INTERNAL_ERROR)
QUORVEL_CURL_ENTRY(CURLMcode, curl_multi_cleanup, (CURLM * multi), (multi), CURLM_INTERNAL_ERROR)
QUORVEL_CURL_ENTRY(CURLMsg*, curl_multi_info_read, (CURLM * multi, int* queued), (multi, queued),
                   nullptr)
QUORVEL_CURL_ENTRY(CURLMcode, curl_multi_timeout, (CURLM * multi, long* milliseconds),
                   (multi, milliseconds), CURLM_INTERNAL_ERROR)
QUORVEL_CURL_ENTRY(CURLU*, curl_url, (), (), nullptr)
QUORVEL_CURL_ENTRY(void, curl_url_cleanup, (CURLU * handle), (handle), (void)0)
QUORVEL_CURL_ENTRY(CURLUcode, curl_url_get,
                   (CURLU * handle, CURLUPart part, char** value, unsigned int flags),
                   (handle, part, value, flags), CURLUE_OUT_OF_MEMORY)
QUORVEL_CURL_ENTRY(CURLUcode, curl_url_set,
                   (CURLU * handle, CURLUPart part, const char* value, unsigned int flags),
                   (handle, part, value, flags), CURLUE_OUT_OF_MEMORY)

// The two variadic entries take exactly one argument after the option: a long, a curl_off_t, a
// pointer or a function pointer, each passed in one 64-bit register on the platforms built for,
// so it is passed on as one.
static_assert(sizeof(long) == sizeof(void*) && sizeof(curl_off_t) == sizeof(void*));
// libcurl's declarations end their named parameters with an enum, which is passed as an int: the
// va_start below reads after it as libcurl itself does.
#if defined(__clang__)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wvarargs"
#endif
extern "C" CURLcode curl_easy_setopt(CURL* handle, CURLoption option, ...) {
    static auto* const real =
        quorvel::libcurl().resolve<decltype(curl_easy_setopt)>("curl_easy_setopt");
    if (real == nullptr) {
        return CURLE_FAILED_INIT;
    }
    va_list arguments;
    va_start(arguments, option);
    void* const value = va_arg(arguments, void*);
    va_end(arguments);
    return real(handle, option, value);
}

extern "C" CURLcode curl_easy_getinfo(CURL* handle, CURLINFO info, ...) {
    static auto* const real =
        quorvel::libcurl().resolve<decltype(curl_easy_getinfo)>("curl_easy_getinfo");
    if (real == nullptr) {
        return CURLE_FAILED_INIT;
    }
    va_list arguments;
    va_start(arguments, info);
    void* const destination = va_arg(arguments, void*);
    va_end(arguments);
    return real(handle, info, destination);
}

#if defined(__clang__)
#pragma clang diagnostic pop
#endif
