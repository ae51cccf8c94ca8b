#pragma once

#include <cstdint>
#include <string>

// Picture files for tests, built in memory.

namespace pictures {

inline uint32_t crc32(const std::string& bytes) {
    uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char byte : bytes) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

inline void putBE32(std::string& out, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>((value >> shift) & 0xFF));
}

inline void putBE16(std::string& out, unsigned value) {
    out.push_back(static_cast<char>((value >> 8) & 0xFF));
    out.push_back(static_cast<char>(value & 0xFF));
}

inline std::string pngChunk(const std::string& type, const std::string& data) {
    std::string chunk;
    putBE32(chunk, static_cast<uint32_t>(data.size()));
    chunk += type + data;
    putBE32(chunk, crc32(type + data));
    return chunk;
}

// A valid PNG of width x height grey pixels (8-bit, one stored deflate block, real checksums).
inline std::string png(int width, int height) {
    std::string header;
    putBE32(header, static_cast<uint32_t>(width));
    putBE32(header, static_cast<uint32_t>(height));
    header += std::string("\x08\x00\x00\x00\x00", 5);  // depth 8, grey, deflate, no filter, no interlace
    std::string raw;
    for (int row = 0; row < height; ++row) raw += std::string(1, '\0') + std::string(static_cast<size_t>(width), '\x80');
    std::string zlib = "\x78\x01";
    zlib.push_back('\x01');  // final stored block
    zlib.push_back(static_cast<char>(raw.size() & 0xFF));
    zlib.push_back(static_cast<char>((raw.size() >> 8) & 0xFF));
    zlib.push_back(static_cast<char>(~raw.size() & 0xFF));
    zlib.push_back(static_cast<char>((~raw.size() >> 8) & 0xFF));
    zlib += raw;
    uint32_t a = 1, b = 0;
    for (unsigned char byte : raw) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    putBE32(zlib, (b << 16) | a);
    return std::string("\x89PNG\r\n\x1a\n", 8) + pngChunk("IHDR", header) + pngChunk("IDAT", zlib) +
           pngChunk("IEND", "");
}

// A JPEG file of width x height with the segments of a baseline picture: start, JFIF, tables,
// frame header, scan header, filler scan data and end.
inline std::string jpeg(int width, int height) {
    std::string out("\xFF\xD8", 2);
    out += std::string("\xFF\xE0\x00\x10JFIF\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00", 18);
    out += std::string("\xFF\xDB\x00\x43\x00", 5) + std::string(64, '\x01');
    std::string frame("\xFF\xC0\x00\x0B\x08", 5);
    putBE16(frame, static_cast<unsigned>(height));
    putBE16(frame, static_cast<unsigned>(width));
    frame += std::string("\x01\x01\x11\x00", 4);
    out += frame;
    out += std::string("\xFF\xC4\x00\x14\x00\x01", 6) + std::string(15, '\0') + std::string(1, '\0');
    out += std::string("\xFF\xDA\x00\x08\x01\x01\x00\x00\x3F\x00", 10);
    out += std::string("\x7F\xA0\x55\x00", 4);
    out += std::string("\xFF\xD9", 2);
    return out;
}

}  // namespace pictures
