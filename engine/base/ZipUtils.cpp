/*
 * Packs bytes into the CCZ form and unpacks them with zlib. Unpacking checks the header, inflates
 * into a growing buffer and accepts the result only if the stream ends at exactly the header's
 * length. The file variant reads the bytes and hands them to the buffer variant.
 */
#include "base/ZipUtils.h"

#include <zlib.h>

#include <algorithm>
#include <cstring>

#include "platform/FileUtils.h"

namespace engine {

namespace {

// Without the cast the top byte would shift as a signed int, and 128 or more would reach the sign
// bit.
uint32_t bigEndian32(const uint8_t* p) {
    return (static_cast<uint32_t>(p[0]) << 24) | (static_cast<uint32_t>(p[1]) << 16) |
           (static_cast<uint32_t>(p[2]) << 8) | p[3];
}

uint16_t bigEndian16(const uint8_t* p) { return static_cast<uint16_t>((p[0] << 8) | p[1]); }

}  // namespace

bool ZipUtils::isCCZBuffer(const uint8_t* data, size_t size) {
    return data && size >= kHeaderSize && std::memcmp(data, "CCZ!", 4) == 0;
}

bool ZipUtils::inflateCCZBuffer(const uint8_t* data, size_t size, std::vector<uint8_t>& out) {
    out.clear();
    if (!isCCZBuffer(data, size)) return false;
    if (bigEndian16(data + 4) != 0 || bigEndian16(data + 6) > 2) return false;
    const uint32_t length = bigEndian32(data + 12);
    if (length == 0 || length > kMaxInflatedSize) return false;
    // The output grows as the stream inflates, so a lying length costs no more than the stream gives.
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK) return false;
    stream.next_in = const_cast<Bytef*>(data + kHeaderSize);
    stream.avail_in = static_cast<uInt>(size - kHeaderSize);
    out.resize(std::min<uint32_t>(length, 64u << 10));
    int rc = Z_OK;
    while (rc == Z_OK) {
        // A full buffer doubles up to the header's length: 200000 takes 65536, 131072, then
        // 200000. Full at that length, the loop stops with rc still Z_OK, which the final check
        // refuses.
        if (stream.total_out == out.size()) {
            if (out.size() == length) break;
            out.resize(std::min<size_t>(static_cast<size_t>(length), out.size() * 2));
        }
        // Growing may move the buffer, so the output position is set anew from total_out.
        stream.next_out = out.data() + stream.total_out;
        stream.avail_out = static_cast<uInt>(out.size() - stream.total_out);
        rc = inflate(&stream, Z_NO_FLUSH);
    }
    const bool ok = rc == Z_STREAM_END && stream.total_out == length;
    inflateEnd(&stream);
    if (!ok) out.clear();
    return ok;
}

bool ZipUtils::inflateCCZFile(const std::string& path, std::vector<uint8_t>& out) {
    const std::vector<uint8_t> data = FileUtils::getInstance()->getDataFromFile(path);
    return inflateCCZBuffer(data.data(), data.size(), out);
}

std::vector<uint8_t> ZipUtils::deflateToCCZ(const uint8_t* data, size_t size) {
    uLongf bound = compressBound(static_cast<uLong>(size));
    std::vector<uint8_t> out(kHeaderSize + bound);
    std::memcpy(out.data(), "CCZ!", 4);
    out[4] = out[5] = 0;  // zlib
    out[6] = 0;
    out[7] = 2;  // version
    const uint32_t length = static_cast<uint32_t>(size);
    out[12] = static_cast<uint8_t>(length >> 24);
    out[13] = static_cast<uint8_t>(length >> 16);
    out[14] = static_cast<uint8_t>(length >> 8);
    out[15] = static_cast<uint8_t>(length);
    // bound goes in as the room after the header and comes back as the compressed size, to which
    // the buffer is then cut.
    if (compress(out.data() + kHeaderSize, &bound, data, static_cast<uLong>(size)) != Z_OK) return {};
    out.resize(kHeaderSize + bound);
    return out;
}

}  // namespace engine
