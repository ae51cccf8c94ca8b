#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// The engine's zlib-compressed file form (".ccz"): a 16-byte header, then one zlib stream.
//   0  "CCZ!"
//   4  compression type, 16-bit big-endian (0: zlib)
//   6  version, 16-bit big-endian (at most 2)
//   8  reserved, 32 bits
//  12  the inflated length, 32-bit big-endian
class ZipUtils {
public:
    static constexpr size_t kHeaderSize = 16;
    // Larger inflated lengths are refused.
    static constexpr uint32_t kMaxInflatedSize = 32u << 20;

    // Whether the bytes start with the header of the form.
    static bool isCCZBuffer(const uint8_t* data, size_t size);
    // Inflates a buffer of the form into `out`; false (out empty) for another form, a header whose
    // length is 0 or above kMaxInflatedSize, a damaged stream, or a stream that inflates to another
    // length than the header's.
    static bool inflateCCZBuffer(const uint8_t* data, size_t size, std::vector<uint8_t>& out);
    // The same for a file (by name through the file utilities).
    static bool inflateCCZFile(const std::string& path, std::vector<uint8_t>& out);
    // Compresses bytes into the form (the writing side, for tools and tests).
    static std::vector<uint8_t> deflateToCCZ(const uint8_t* data, size_t size);
};

}  // namespace engine
