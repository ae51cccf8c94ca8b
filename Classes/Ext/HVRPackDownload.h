#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>

// Fetches one content pack (a zip) over HTTP into a file, on the calling thread (a pack worker).
// Only http and https are followed; an answer other than 200 is a failure; the transfer ends on a
// stall, after its overall limit, above its size limit or when cancelled. The file is opened "w+"
// (emptied) before the transfer; on failure it may hold part of the answer.
class HVRPackDownload {
public:
    struct Options {
        long connectTimeoutSeconds = 15;
        long stallSeconds = 30;                     ///< longest time without any byte moving
        long totalSeconds = 900;                    ///< the whole transfer
        uint64_t maxBytes = 128ull * 1024 * 1024;   ///< largest pack accepted
        const std::atomic<bool>* cancel = nullptr;  ///< when set and true, the transfer stops soon
        // Called on the worker with the percent received (0 to 100) whenever curl reports progress.
        std::function<void(int percent)> progress;
    };

    struct Result {
        bool ok = false;
        bool fileError = false;  ///< the file could not be created
        long status = 0;         ///< the HTTP status; 0 when none came
        std::string error;       ///< empty on success
    };

    static Result toFile(const std::string& url, const std::string& path, const Options& options);

    // The percent of a transfer: received / total x 100 as an integer, 0 when the total is unknown
    // or the result would be negative, at most 100.
    static int percentOf(int64_t received, int64_t total);
};
