#include <cstddef>
#include <cstdint>
#include <vector>

#include "base/AutoreleasePool.h"
#include "base/ZipUtils.h"
#include "scene/ParticleSystem.h"

// The binary particle reader, raw and in the compressed form: any bytes are refused (nothing read
// beyond them, nothing handed out) or give a description a system accepts whole.
namespace {

void check(const uint8_t* data, size_t size, int count) {
    engine::ValueMap out;
    const bool read = engine::ParticleSystem::readBinaryDescription(data, size, count, out);
    if (!read && !out.empty()) __builtin_trap();
    engine::ParticleSystemQuad* system = engine::ParticleSystemQuad::createWithTotalParticles(1);
    const bool made = system->initWithBinary(data, size, count);
    if (made != read) __builtin_trap();
    if (made) {
        const int total = system->getTotalParticles();
        if (total < 1 || total > engine::ParticleSystem::kMaxTotalParticles) __builtin_trap();
        if (count > 0 && total != count) __builtin_trap();
        system->update(0.5f);
        if (system->getParticleCount() > total) __builtin_trap();
    } else if (system->getTotalParticles() != 1) {
        __builtin_trap();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // An exact copy, so that a read past the end is caught even inside a larger buffer.
    const std::vector<uint8_t> bytes(data, data + size);
    check(bytes.data(), bytes.size(), 0);
    check(bytes.data(), bytes.size(), 200);
    std::vector<uint8_t> inflated;
    if (engine::ZipUtils::inflateCCZBuffer(bytes.data(), bytes.size(), inflated)) {
        const std::vector<uint8_t> exact(inflated);
        check(exact.data(), exact.size(), 0);
    }
    engine::AutoreleasePool::getInstance()->clear();
    return 0;
}
