#include "Ext/HVRUtf8Utils.h"

#include <cstring>

namespace {

// The well-formed sequence that a lead byte starts: its length and the allowed range of the second
// byte (later bytes are 0x80 to 0xBF). Length 1 for ASCII and for bytes that cannot lead.
struct Lead {
    size_t length;
    unsigned char low;
    unsigned char high;
};

Lead leadOf(unsigned char byte) {
    if (byte < 0x80) return {1, 0, 0};
    if (byte >= 0xC2 && byte <= 0xDF) return {2, 0x80, 0xBF};
    if (byte == 0xE0) return {3, 0xA0, 0xBF};             // no overlong forms
    if (byte == 0xED) return {3, 0x80, 0x9F};             // no surrogates
    if (byte >= 0xE1 && byte <= 0xEF) return {3, 0x80, 0xBF};
    if (byte == 0xF0) return {4, 0x90, 0xBF};
    if (byte >= 0xF1 && byte <= 0xF3) return {4, 0x80, 0xBF};
    if (byte == 0xF4) return {4, 0x80, 0x8F};             // nothing above U+10FFFF
    return {1, 0, 0};
}

// The length of the well-formed sequence at `bytes`, else 1. Reads byte i only after byte i - 1
// proved to belong to the sequence, and never more than `available` bytes.
size_t sequenceLength(const unsigned char* bytes, size_t available) {
    Lead lead = leadOf(bytes[0]);
    if (lead.length == 1 || lead.length > available) return 1;
    if (bytes[1] < lead.low || bytes[1] > lead.high) return 1;
    for (size_t i = 2; i < lead.length; ++i)
        if (bytes[i] < 0x80 || bytes[i] > 0xBF) return 1;
    return lead.length;
}

// Byte offset after skipping `characters` characters from `offset`, never beyond `size`.
size_t skipCharacters(const char* text, size_t size, size_t offset, size_t characters) {
    while (characters > 0 && offset < size) {
        offset += HVRUtf8Utils::fetch_utf_length(text + offset, size - offset);
        --characters;
    }
    return offset;
}

size_t countCharacters(const char* text, size_t size) {
    size_t characters = 0;
    for (size_t offset = 0; offset < size; ++characters)
        offset += HVRUtf8Utils::fetch_utf_length(text + offset, size - offset);
    return characters;
}

std::string substring(const char* text, size_t size, int start, int count) {
    if (!text || count <= 0) return "";
    size_t from = skipCharacters(text, size, 0, start > 0 ? static_cast<size_t>(start) : 0);
    size_t to = skipCharacters(text, size, from, static_cast<size_t>(count));
    return std::string(text + from, to - from);
}

}  // namespace

size_t HVRUtf8Utils::fetch_utf_length(const char* text, size_t available) {
    if (!text || available == 0) return 0;
    return sequenceLength(reinterpret_cast<const unsigned char*>(text), available);
}

size_t HVRUtf8Utils::fetch_utf_length(const char* text) {
    if (!text || *text == '\0') return 0;
    // A NUL is never part of a sequence, so the scan stops at the end of the text by itself.
    return sequenceLength(reinterpret_cast<const unsigned char*>(text), 4);
}

size_t HVRUtf8Utils::strlen(const char* text) { return text ? countCharacters(text, std::strlen(text)) : 0; }

size_t HVRUtf8Utils::strlen(const std::string& text) { return countCharacters(text.data(), text.size()); }

std::string HVRUtf8Utils::utf8sub(const char* text, int start, int count) {
    return text ? substring(text, std::strlen(text), start, count) : std::string();
}

std::string HVRUtf8Utils::utf8sub(const std::string& text, int start, int count) {
    return substring(text.data(), text.size(), start, count);
}

std::string HVRUtf8Utils::byteToHexStr(const unsigned char* bytes, size_t length) {
    static const char digits[] = "0123456789ABCDEF";
    std::string hex;
    if (!bytes) return hex;
    hex.reserve(length * 3);
    for (size_t i = 0; i < length; ++i) {
        hex += ' ';
        hex += digits[bytes[i] >> 4];
        hex += digits[bytes[i] & 0x0F];
    }
    return hex;
}

std::string HVRUtf8Utils::byteToHexStr(const char* text) {
    if (!text) return "";
    return byteToHexStr(reinterpret_cast<const unsigned char*>(text), std::strlen(text));
}
