/*
 * Accepts PNG and JPEG bytes or raw RGBA pixels, and writes the compressed kinds back to disk.
 * Loading from a file reads it whole and hands over to the in-memory path, which picks a structure
 * check by signature. The checks work on local sizes, and the members change only after success,
 * so a refused input leaves the earlier picture in place.
 */
#include "platform/Image.h"

#include <cstdio>
#include <cstring>
#include <fstream>

#include "platform/ReplacedFiles.h"

namespace engine {

namespace {

const unsigned char kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

// Most significant byte first, whatever the machine's own order: 00 00 02 80 gives 640. The casts
// come before the shifts so that a high first byte does not shift into an int's sign bit.
uint32_t be32(const unsigned char* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

unsigned be16(const unsigned char* p) { return (unsigned(p[0]) << 8) | unsigned(p[1]); }

// Takes an unsigned side so that one test also refuses negatives: -1 cast by initWithRawData
// becomes 4294967295, far above the limit.
bool sideInRange(uint32_t side) { return side >= 1 && side <= static_cast<uint32_t>(Image::kMaxSide); }

// A start-of-frame marker (its segment carries the picture's sides).
bool isFrameMarker(unsigned char marker) {
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// Markers without a length field.
bool isStandalone(unsigned char marker) { return marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7); }

}  // namespace

Image* Image::create() {
    auto* image = new Image();
    image->autorelease();
    return image;
}

Image::Format Image::detectFormat(const unsigned char* data, size_t size) {
    if (!data) return Format::UNKNOWN;
    if (size >= sizeof kPngSignature && std::memcmp(data, kPngSignature, sizeof kPngSignature) == 0)
        return Format::PNG;
    if (size >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF) return Format::JPG;
    return Format::UNKNOWN;
}

bool Image::readPngSize(const unsigned char* data, size_t size, int& width, int& height) {
    // The size test guards the fixed offsets below: 8 signature bytes, 4 of length, 4 of type,
    // then width at 16 and height at 20, ending at byte 24. The outputs are written only when both
    // sides pass.
    if (size < kPngHeaderBytes || detectFormat(data, size) != Format::PNG) return false;
    if (std::memcmp(data + 12, "IHDR", 4) != 0) return false;
    const uint32_t w = be32(data + 16), h = be32(data + 20);
    if (!sideInRange(w) || !sideInRange(h)) return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

bool Image::checkPng(const unsigned char* data, size_t size, int& width, int& height) {
    if (!readPngSize(data, size, width, height) || be32(data + 8) != 13) return false;
    size_t at = sizeof kPngSignature;
    bool sawData = false;
    // 12 is the smallest chunk: length, type and checksum with no data. The test below keeps at
    // from passing size, so the subtraction cannot wrap. With a 13-byte IHDR, at goes from 8 to 8
    // + 12 + 13 = 33.
    while (size - at >= 12) {
        const uint32_t length = be32(data + at);
        const unsigned char* type = data + at + 4;
        // Length, type, data and checksum must lie inside the bytes.
        if (length > size - at - 12) return false;
        if (std::memcmp(type, "IDAT", 4) == 0) sawData = true;
        // The walk ends here, which is why later bytes do not matter. Running out of chunks
        // without reaching this line is a failure.
        if (std::memcmp(type, "IEND", 4) == 0) return sawData && length == 0;
        at += 12 + static_cast<size_t>(length);
    }
    return false;
}

bool Image::checkJpeg(const unsigned char* data, size_t size, int& width, int& height) {
    if (size < 4 || data[0] != 0xFF || data[1] != 0xD8) return false;
    if (data[size - 2] != 0xFF || data[size - 1] != 0xD9) return false;
    size_t at = 2;
    bool sawFrame = false;
    while (at < size) {
        if (data[at] != 0xFF) return false;
        while (at < size && data[at] == 0xFF) ++at;  // fill bytes
        if (at >= size) return false;
        const unsigned char marker = data[at++];
        if (isStandalone(marker)) continue;
        if (marker == 0xD9 || marker == 0xD8) return false;  // an end or a second start before the scan
        if (size - at < 2) return false;
        // The length counts its own two bytes but not the marker, so adding it to at lands on the
        // next marker. A length of 17 leaves 15 bytes of content.
        const unsigned length = be16(data + at);
        if (length < 2 || length > size - at) return false;
        if (isFrameMarker(marker)) {
            // 7 bytes cover the length (2), the precision (1), the height (2) and the width (2).
            // The height comes first.
            if (length < 7) return false;
            const unsigned h = be16(data + at + 3), w = be16(data + at + 5);
            if (!sideInRange(w) || !sideInRange(h)) return false;
            width = static_cast<int>(w);
            height = static_cast<int>(h);
            sawFrame = true;
        }
        // Has to stop here: entropy-coded data follows the scan header and cannot be stepped
        // through by segment lengths.
        if (marker == 0xDA) return sawFrame;  // the scan's data runs to the EOI checked above
        at += length;
    }
    return false;
}

bool Image::initWithImageData(const unsigned char* data, size_t size) {
    int width = 0, height = 0;
    const Format format = detectFormat(data, size);
    const bool ok = (format == Format::PNG && checkPng(data, size, width, height)) ||
                    (format == Format::JPG && checkJpeg(data, size, width, height));
    if (!ok) return false;
    _data.assign(data, data + size);
    _format = format;
    _width = width;
    _height = height;
    return true;
}

bool Image::initWithImageFile(const std::string& path, size_t maxBytes) {
    // Opened at the end so that tellg gives the length, and maxBytes is applied before any memory
    // is taken. An empty file or a failed tellg (-1) is refused too.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return false;
    const std::streamoff length = in.tellg();
    if (length <= 0 || static_cast<unsigned long long>(length) > maxBytes) return false;
    std::vector<unsigned char> bytes(static_cast<size_t>(length));
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(bytes.data()), length)) return false;
    return initWithImageData(bytes.data(), bytes.size());
}

bool Image::initWithRawData(const unsigned char* rgba, size_t size, int width, int height) {
    // The sides are tested before the product, which then stays at or below 8192 x 8192 x 4 =
    // 268435456 bytes. A 2 x 3 picture needs exactly 24.
    if (!rgba || !sideInRange(static_cast<uint32_t>(width)) || !sideInRange(static_cast<uint32_t>(height)) ||
        size != static_cast<size_t>(width) * static_cast<size_t>(height) * 4)
        return false;
    _data.assign(rgba, rgba + size);
    _format = Format::RAW_RGBA;
    _width = width;
    _height = height;
    return true;
}

bool Image::saveToFile(const std::string& path, bool) const {
    if (path.empty() || _data.empty() || (_format != Format::PNG && _format != Format::JPG)) return false;
    const std::string temporary = path + ".part";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        // The flush is part of the test because a full disk may show only when buffered bytes are
        // written out. The enclosing block closes the stream before the rename.
        if (!out || !out.write(reinterpret_cast<const char*>(_data.data()), static_cast<std::streamsize>(_data.size())) ||
            !out.flush()) {
            out.close();
            std::remove(temporary.c_str());
            return false;
        }
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::remove(temporary.c_str());
        return false;
    }
    // Told only once the new file is in place under its final name.
    ReplacedFiles::tell(path);
    return true;
}

}  // namespace engine
