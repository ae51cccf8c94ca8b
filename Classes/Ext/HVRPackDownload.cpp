/*
 * Streams one http or https answer into a freshly emptied file while the caller blocks in
 * curl_easy_perform. During that call curl runs writeTo for the received bytes and onProgress for
 * the percentage and the cancel flag. The two callbacks can only stop curl with a return value, so
 * writeTo leaves its reason in the Sink, which toFile reads afterwards to choose the message. A
 * result becomes ok only after curl succeeded, the status was 200 and the file was flushed.
 */
#include "Ext/HVRPackDownload.h"

#include <curl/curl.h>

#include <cstdio>
#include <memory>

#include "network/HttpTransfer.h"

namespace {

// Borrows the file; toFile owns it. written never passes limit, so the subtraction in writeTo
// cannot wrap.
struct Sink {
    FILE* file = nullptr;
    uint64_t written = 0;
    uint64_t limit = 0;
    bool tooLarge = false;
    bool writeFailed = false;
};

size_t writeTo(char* data, size_t size, size_t count, void* user) {
    auto* sink = static_cast<Sink*>(user);
    const size_t length = size * count;
    // Comparing with the room left avoids an overflowing sum: with limit 100 and written 90, 10
    // bytes pass and 11 do not. Returning fewer bytes than were offered makes curl end the
    // transfer.
    if (length > sink->limit - sink->written) {
        sink->tooLarge = true;
        return 0;
    }
    if (std::fwrite(data, 1, length, sink->file) != length) {
        sink->writeFailed = true;
        return 0;
    }
    sink->written += length;
    return length;
}

int onProgress(void* user, curl_off_t total, curl_off_t received, curl_off_t, curl_off_t) {
    const auto* options = static_cast<const HVRPackDownload::Options*>(user);
    // A nonzero return makes curl abort; toFile then reads the flag again to report "cancelled".
    if (options->cancel && options->cancel->load()) return 1;
    if (options->progress) options->progress(HVRPackDownload::percentOf(received, total));
    return 0;
}

struct FileCloser {
    void operator()(FILE* file) const { std::fclose(file); }
};

}  // namespace

int HVRPackDownload::percentOf(int64_t received, int64_t total) {
    if (total <= 0 || received <= 0) return 0;
    if (received >= total) return 100;
    // Doubles avoid overflow in a multiplication by 100, and the cast cuts the fraction: 200 of
    // 300 gives 66.
    return static_cast<int>(static_cast<double>(received) / static_cast<double>(total) * 100.0);
}

HVRPackDownload::Result HVRPackDownload::toFile(const std::string& url, const std::string& path,
                                                const Options& options) {
    Result result;
    if (!engine::network::isHttpUrl(url)) {
        result.error = "unsupported URL: " + url;
        return result;
    }
    std::unique_ptr<FILE, FileCloser> file(std::fopen(path.c_str(), "w+b"));
    if (!file) {
        result.fileError = true;
        result.error = "cannot create " + path;
        return result;
    }
    engine::network::initHttpTransfer();
    CURL* curlHandle = curl_easy_init();
    if (!curlHandle) {
        result.error = "could not create a curl handle";
        return result;
    }
    std::unique_ptr<CURL, void (*)(CURL*)> cleanup(curlHandle, curl_easy_cleanup);
    Sink sink;
    sink.file = file.get();
    sink.limit = options.maxBytes;
    char errorBuffer[CURL_ERROR_SIZE] = {0};
    curl_easy_setopt(curlHandle, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curlHandle, CURLOPT_PROTOCOLS_STR, "http,https");
    // Keeps curl from using signals for its timeouts, which does not suit a worker thread.
    curl_easy_setopt(curlHandle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curlHandle, CURLOPT_ERRORBUFFER, errorBuffer);
    curl_easy_setopt(curlHandle, CURLOPT_CONNECTTIMEOUT, options.connectTimeoutSeconds);
    curl_easy_setopt(curlHandle, CURLOPT_TIMEOUT, options.totalSeconds);
    curl_easy_setopt(curlHandle, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curlHandle, CURLOPT_LOW_SPEED_TIME, options.stallSeconds);
    // Stops early when the server announces too large a size; writeTo enforces the same limit on
    // answers that announce none.
    curl_easy_setopt(curlHandle, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options.maxBytes));
    curl_easy_setopt(curlHandle, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curlHandle, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(curlHandle, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(curlHandle, CURLOPT_WRITEFUNCTION, writeTo);
    curl_easy_setopt(curlHandle, CURLOPT_WRITEDATA, &sink);
    // Without this curl would not call onProgress, and a cancel would go unnoticed.
    curl_easy_setopt(curlHandle, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curlHandle, CURLOPT_XFERINFOFUNCTION, onProgress);
    curl_easy_setopt(curlHandle, CURLOPT_XFERINFODATA, const_cast<Options*>(&options));
    const CURLcode code = curl_easy_perform(curlHandle);
    curl_easy_getinfo(curlHandle, CURLINFO_RESPONSE_CODE, &result.status);
    if (code != CURLE_OK) {
        // The flags come before curl's code because both refusals in writeTo end in the same curl
        // write error.
        if (options.cancel && options.cancel->load()) result.error = "cancelled";
        else if (sink.tooLarge || code == CURLE_FILESIZE_EXCEEDED)
            result.error = "the pack is larger than " + std::to_string(options.maxBytes) + " bytes";
        else if (sink.writeFailed) result.error = "cannot write " + path;
        else result.error = std::string(curl_easy_strerror(code)) + (errorBuffer[0] ? std::string(": ") + errorBuffer : "");
        return result;
    }
    // Redirects land here too, since following them is not switched on.
    if (result.status != 200) {
        result.error = "HTTP status " + std::to_string(result.status);
        return result;
    }
    // Pushes out buffered bytes so that a full disk shows before ok is set.
    if (std::fflush(file.get()) != 0) {
        result.error = "cannot write " + path;
        return result;
    }
    result.ok = true;
    return result;
}
