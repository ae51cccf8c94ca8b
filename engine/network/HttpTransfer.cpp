#include "network/HttpTransfer.h"

#include "network/HttpRequest.h"
#include "network/HttpResponse.h"

#include <curl/curl.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <mutex>

namespace engine {
namespace network {

namespace {

// Where the answer's bytes go, with the most it may hold.
struct Sink {
    std::vector<char>* out;
    size_t limit;
    bool* tooLarge;
};

// Refusing bytes (returning less than given) makes curl end the transfer.
size_t appendTo(char* data, size_t size, size_t count, void* user) {
    auto* sink = static_cast<Sink*>(user);
    const size_t length = size * count;
    if (length > sink->limit - sink->out->size()) {
        *sink->tooLarge = true;
        return 0;
    }
    sink->out->insert(sink->out->end(), data, data + length);
    return length;
}

// Keeps only the header lines of the last answer: a redirect or "100 Continue" starts anew.
size_t appendHeader(char* data, size_t size, size_t count, void* user) {
    auto* sink = static_cast<Sink*>(user);
    size_t length = size * count;
    if (length >= 5 && std::equal(data, data + 5, "HTTP/")) sink->out->clear();
    return appendTo(data, size, count, user);
}

int checkCancel(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    const auto* cancel = static_cast<const std::atomic<bool>*>(user);
    return cancel && cancel->load() ? 1 : 0;
}

const char* methodName(HttpRequest::Type type) {
    switch (type) {
        case HttpRequest::Type::GET: return "GET";
        case HttpRequest::Type::POST: return "POST";
        case HttpRequest::Type::PUT: return "PUT";
        case HttpRequest::Type::DELETE_: return "DELETE";
    }
    return "GET";
}

bool hasScheme(const std::string& url, const char* scheme) {
    size_t length = std::char_traits<char>::length(scheme);
    if (url.size() <= length) return false;
    for (size_t i = 0; i < length; ++i) {
        if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i]) return false;
    }
    return true;
}

}  // namespace

void initHttpTransfer() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

nlohmann::json parseJsonAnswer(const char* data, size_t size) {
    bool tooDeep = false;
    auto limitDepth = [&tooDeep](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
        if (depth <= kMaxJsonDepth) return true;
        tooDeep = true;
        return false;
    };
    nlohmann::json answer = nlohmann::json::parse(data, data + size, limitDepth, false);
    if (tooDeep) return nlohmann::json(nlohmann::json::value_t::discarded);
    return answer;
}

bool isHttpUrl(const std::string& url) { return hasScheme(url, "http://") || hasScheme(url, "https://"); }

std::string encodeQueryValue(const std::string& text) {
    static const char* const kHex = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

HttpTransferResult performHttpTransfer(void* handle, const HttpTransferRequest& request) {
    HttpTransferResult result;
    if (!isHttpUrl(request.url)) {
        result.error = "unsupported URL (only http and https): " + request.url;
        return result;
    }
    initHttpTransfer();
    CURL* curl = static_cast<CURL*>(handle);
    CURL* own = nullptr;
    if (curl) {
        curl_easy_reset(curl);
    } else {
        own = curl = curl_easy_init();
        if (!curl) {
            result.error = "could not create a curl handle";
            return result;
        }
    }

    char errorBuffer[CURL_ERROR_SIZE] = {0};
    curl_slist* headers = nullptr;
    for (const std::string& line : request.headers) {
        curl_slist* appended = curl_slist_append(headers, line.c_str());
        if (!appended) break;
        headers = appended;
    }

    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorBuffer);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, request.connectTimeoutSeconds);
    if (request.totalTimeoutSeconds > 0) curl_easy_setopt(curl, CURLOPT_TIMEOUT, request.totalTimeoutSeconds);
    // An announced length over the limit fails before the body comes.
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.maxBodyBytes));
    // A stall: less than one byte a second for the read time-out.
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, request.readTimeoutSeconds);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!request.caFile.empty()) curl_easy_setopt(curl, CURLOPT_CAINFO, request.caFile.c_str());
    if (!request.userAgent.empty()) curl_easy_setopt(curl, CURLOPT_USERAGENT, request.userAgent.c_str());
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    Sink body{&result.body, request.maxBodyBytes, &result.tooLarge};
    Sink header{&result.header, kMaxHeaderBytes, &result.tooLarge};
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, appendTo);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, appendHeader);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, &header);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, checkCancel);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, const_cast<std::atomic<bool>*>(request.cancel));

    if (request.acceptAnyEncoding) curl_easy_setopt(curl, CURLOPT_ACCEPT_ENCODING, "");

    curl_mime* form = nullptr;
    std::string setupError;
    if (request.method == "GET") {
        curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
        if (request.followRedirects) {
            curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
            curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
        }
    } else {
        if (request.method == "POST" && !request.uploadFile.empty()) {
            form = curl_mime_init(curl);
            curl_mimepart* part = form ? curl_mime_addpart(form) : nullptr;
            if (!part || curl_mime_name(part, "file") != CURLE_OK ||
                curl_mime_filedata(part, request.uploadFile.c_str()) != CURLE_OK) {
                setupError = "cannot attach the upload file " + request.uploadFile;
            }
            curl_easy_setopt(curl, CURLOPT_MIMEPOST, form);
        } else if (request.method == "POST") {
            curl_easy_setopt(curl, CURLOPT_POST, 1L);
        } else {
            curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, request.method.c_str());
        }
        if (!form && (request.method != "DELETE" || !request.body.empty())) {
            curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
            curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body.empty() ? "" : request.body.data());
        }
    }

    if (!setupError.empty()) {
        result.error = setupError;
    } else if (CURLcode code = curl_easy_perform(curl); code == CURLE_OK) {
        result.transferred = true;
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &result.responseCode);
    } else {
        if (request.cancel && request.cancel->load()) {
            result.error = "cancelled";
        } else if (result.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
            result.tooLarge = true;
            result.error = "the answer is larger than " + std::to_string(request.maxBodyBytes) + " bytes";
            result.body.clear();
            result.body.shrink_to_fit();
        } else if (code == CURLE_OPERATION_TIMEDOUT) {
            result.error = std::string(curl_easy_strerror(code)) + " (connect " +
                           std::to_string(request.connectTimeoutSeconds) + " s, read " +
                           std::to_string(request.readTimeoutSeconds) + " s, in all " +
                           std::to_string(request.totalTimeoutSeconds) + " s)";
        } else {
            result.error = curl_easy_strerror(code);
            if (errorBuffer[0]) result.error += std::string(": ") + errorBuffer;
        }
        long status = 0;
        if (curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status) == CURLE_OK) result.responseCode = status;
    }

    // The handle must not keep pointers into this call's buffers.
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, nullptr);
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, nullptr);
    if (form) curl_easy_setopt(curl, CURLOPT_MIMEPOST, nullptr);
    curl_mime_free(form);
    curl_slist_free_all(headers);
    if (own) curl_easy_cleanup(own);
    if (request.parseJson && result.transferred)
        result.json = std::make_shared<const nlohmann::json>(parseJsonAnswer(result.body.data(), result.body.size()));
    return result;
}

HttpTransferRequest makeTransferRequest(const HttpRequest& request) {
    HttpTransferRequest plain;
    plain.method = methodName(request.getRequestType());
    plain.url = request.getUrl();
    plain.headers = request.getHeaders();
    if (request.getRequestType() != HttpRequest::Type::GET) plain.body = request.getRequestData();
    plain.followRedirects = request.getRequestType() == HttpRequest::Type::GET;
    if (request.getMaxResponseSize() > 0) plain.maxBodyBytes = request.getMaxResponseSize();
    if (request.getTimeoutForTotal() > 0) plain.totalTimeoutSeconds = request.getTimeoutForTotal();
    plain.parseJson = request.getParseJson();
    return plain;
}

void applyTransferResult(HttpTransferResult& result, HttpResponse& response) {
    response.setResponseCode(result.responseCode);
    response.setSucceed(result.transferred && result.responseCode == 200);
    *response.getResponseData() = std::move(result.body);
    *response.getResponseHeader() = std::move(result.header);
    response.setResponseJson(std::move(result.json));
    if (!result.transferred) {
        response.setErrorBuffer(result.error);
    } else if (result.responseCode != 200) {
        response.setErrorBuffer("HTTP status " + std::to_string(result.responseCode));
    }
}

}  // namespace network
}  // namespace engine
