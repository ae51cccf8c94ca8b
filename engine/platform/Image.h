#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "base/Ref.h"

namespace engine {

// A picture: the bytes of a PNG or JPEG file, checked and measured, or raw RGBA pixels.
//
// Headless, compressed pictures are not decoded to pixels; their structure is checked instead, so
// that a truncated or foreign file is refused:
// - PNG: the signature, an IHDR chunk first (13 bytes, both sides 1 to kMaxSide), chunks that
//   follow one another inside the data, at least one IDAT, and an IEND chunk (bytes after it are
//   ignored). Chunk checksums and the compressed pixel data are not checked.
// - JPEG: SOI first, marker segments that follow one another inside the data, a frame header
//   (SOF0 to SOF15 but DHT, JPG and DAC) with both sides 1 to kMaxSide before the first scan (SOS),
//   and EOI as the last two bytes. The entropy-coded data is not checked.
class Image : public Ref {
public:
    enum class Format {
        UNKNOWN,   ///< nothing loaded
        PNG,       ///< PNG file bytes
        JPG,       ///< JPEG file bytes
        RAW_RGBA,  ///< 4 bytes per pixel, rows bottom-up as read back from a render target
    };

    static constexpr int kMaxSide = 8192;             ///< a larger side is refused
    static constexpr size_t kPngHeaderBytes = 24;     ///< signature and IHDR up to the sizes

    static Image* create();

    // Takes a copy of PNG or JPEG file bytes; false (nothing kept) when they fail the checks.
    bool initWithImageData(const unsigned char* data, size_t size);
    // Reads a picture file; false when it is missing, larger than maxBytes or fails the checks.
    bool initWithImageFile(const std::string& path, size_t maxBytes);
    // Takes width x height RGBA pixels; false when the size does not match or a side is out of range.
    bool initWithRawData(const unsigned char* rgba, size_t size, int width, int height);

    Format getFileType() const { return _format; }
    int getWidth() const { return _width; }
    int getHeight() const { return _height; }
    // The file bytes, or the RGBA pixels.
    const std::vector<unsigned char>& getData() const { return _data; }
    std::vector<unsigned char>& getData() { return _data; }

    // Writes a PNG or JPEG picture as it came (isToRGB has no effect: its pixels are not re-encoded)
    // through a temporary file renamed into place, so a failed save leaves nothing at the path.
    // False for raw pixels, for an empty image and when the file cannot be written.
    bool saveToFile(const std::string& path, bool isToRGB = false) const;

    // The format the bytes claim by their signature (no further check).
    static Format detectFormat(const unsigned char* data, size_t size);
    // The sides a PNG header gives: the signature and IHDR in the first kPngHeaderBytes bytes.
    static bool readPngSize(const unsigned char* data, size_t size, int& width, int& height);

protected:
    Image() = default;

private:
    static bool checkPng(const unsigned char* data, size_t size, int& width, int& height);
    static bool checkJpeg(const unsigned char* data, size_t size, int& width, int& height);

    std::vector<unsigned char> _data;
    Format _format = Format::UNKNOWN;
    int _width = 0;
    int _height = 0;
};

}  // namespace engine
