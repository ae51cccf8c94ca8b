#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "Engine.h"

// Writes particle definitions the way the game's files hold them: the binary description (raw or
// in the compressed ".ccz" form) and property lists.
namespace particlefiles {

// The binary description's fields, in file order (see ParticleSystem::readBinaryDescription).
struct Binary {
    float maxParticles = 50;
    std::string configName;
    float nameLength = NAN;  ///< the length written for configName; NAN: its true length (0 when empty)
    float yCoordFlipped = 1;
    float angle = 90, angleVariance = 10, duration = -1;
    float blendSource = 770, blendDestination = 1;
    // start, start variance, finish, finish variance; RGBA each
    float colors[16] = {1, 0.5f, 0.25f, 1, 0, 0, 0, 0, 0.5f, 0.25f, 0.125f, 0, 0, 0, 0, 0};
    float sizes[4] = {32, 4, 8, 2};                    ///< start, its variance, finish, its variance
    float position[4] = {10, 20, 5, 6};                ///< x, y and their variances
    float rotations[4] = {0, 0, 90, 0};                ///< start, its variance, end, its variance
    float emitterType = 0;
    float gravity[9] = {0, -50, 100, 20, 5, 1, 7, 2, 0};  ///< x, y, speed, var, radial, var, tangential, var, isDir
    float radius[6] = {120.75f, 3, 10.5f, -4, 45.5f, 5};  ///< max, var, min, var, rotate, var
    float life = 2, lifeVariance = 0.5f;
    std::string texture = "Effect_0001.png";
    int textureLength = -1;  ///< the length written for the texture name; -1: its true length
};

inline void putFloat(std::vector<uint8_t>& out, float v) {
    uint32_t bits = 0;
    std::memcpy(&bits, &v, 4);
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(bits >> (8 * i)));
}

inline std::vector<uint8_t> encode(const Binary& b) {
    std::vector<uint8_t> out(4, 0);
    putFloat(out, b.maxParticles);
    putFloat(out, std::isnan(b.nameLength) ? static_cast<float>(b.configName.size()) : b.nameLength);
    out.insert(out.end(), b.configName.begin(), b.configName.end());
    putFloat(out, b.yCoordFlipped);
    for (float v : {b.angle, b.angleVariance, b.duration, b.blendSource, b.blendDestination}) putFloat(out, v);
    for (float v : b.colors) putFloat(out, v);
    for (float v : b.sizes) putFloat(out, v);
    for (float v : b.position) putFloat(out, v);
    for (float v : b.rotations) putFloat(out, v);
    putFloat(out, b.emitterType);
    for (float v : b.gravity) putFloat(out, v);
    for (float v : b.radius) putFloat(out, v);
    putFloat(out, b.life);
    putFloat(out, b.lifeVariance);
    const uint16_t n = static_cast<uint16_t>(b.textureLength < 0 ? b.texture.size() : b.textureLength);
    out.push_back(static_cast<uint8_t>(n & 0xFF));
    out.push_back(static_cast<uint8_t>(n >> 8));
    out.insert(out.end(), b.texture.begin(), b.texture.end());
    return out;
}

inline std::vector<uint8_t> compressed(const std::vector<uint8_t>& bytes) {
    return engine::ZipUtils::deflateToCCZ(bytes.data(), bytes.size());
}

// An XML property list of the keys, values written as <real> (numbers) or <string>.
inline std::string plist(const std::map<std::string, std::string>& keys) {
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n";
    for (const auto& [key, value] : keys) {
        char* end = nullptr;
        std::strtod(value.c_str(), &end);
        const bool numeric = !value.empty() && end && *end == '\0';
        text += "  <key>" + key + "</key>\n  " +
                (numeric ? "<real>" + value + "</real>" : "<string>" + value + "</string>") + "\n";
    }
    return text + "</dict>\n</plist>\n";
}

// A gravity-mode definition of `count` particles living one second, on the frame.
inline std::map<std::string, std::string> gravityKeys(int count, const std::string& frame = "Effect_0002.png") {
    return {{"maxParticles", std::to_string(count)}, {"duration", "-1"}, {"emitterType", "0"},
            {"particleLifespan", "1"}, {"speed", "10"}, {"angle", "90"}, {"startParticleSize", "8"},
            {"blendFuncSource", "770"}, {"blendFuncDestination", "771"}, {"textureFileName", frame}};
}

inline void writeFile(const std::string& path, const void* data, size_t size) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary).write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
}

inline void writeFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    writeFile(path, bytes.data(), bytes.size());
}

inline void writeFile(const std::string& path, const std::string& text) { writeFile(path, text.data(), text.size()); }

// Gravity-mode property lists of `count` particles for each effect name, under res + "particle/".
inline void writeEffects(const std::string& res, const std::vector<std::string>& names, int count = 10) {
    for (const std::string& name : names) writeFile(res + "particle/" + name + ".plist", plist(gravityKeys(count)));
}

}  // namespace particlefiles
