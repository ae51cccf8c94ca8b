#pragma once

#include <unistd.h>
#include <zip.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

// Zip files built at run time with minizip, for the pack tests: entries in the order given, a name
// ending in "/" as a folder, names taken as they stand (also "../evil" or "/abs").
struct PackZip {
    std::vector<std::pair<std::string, std::string>> entries;

    PackZip& add(const std::string& name, const std::string& content = "") {
        entries.emplace_back(name, content);
        return *this;
    }

    // Writes the zip to path; false when minizip fails.
    bool writeTo(const std::string& path) const {
        zipFile zip = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
        if (!zip) return false;
        bool ok = true;
        for (const auto& [name, content] : entries) {
            zip_fileinfo info{};
            ok = ok && zipOpenNewFileInZip64(zip, name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                             Z_DEFAULT_COMPRESSION, 0) == ZIP_OK;
            ok = ok && zipWriteInFileInZip(zip, content.data(), static_cast<unsigned>(content.size())) == ZIP_OK;
            ok = ok && zipCloseFileInZip(zip) == ZIP_OK;
        }
        return zipClose(zip, nullptr) == ZIP_OK && ok;
    }

    // The zip's bytes (built in a temporary file).
    std::string bytes() const {
        char pattern[] = "/tmp/hvr-packzip-XXXXXX";
        int fd = mkstemp(pattern);
        if (fd < 0) return "";
        ::close(fd);
        std::remove(pattern);
        std::string data;
        if (writeTo(pattern)) {
            std::ifstream in(pattern, std::ios::binary);
            data.assign(std::istreambuf_iterator<char>(in), {});
        }
        std::remove(pattern);
        return data;
    }
};
