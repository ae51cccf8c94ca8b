#include <cstddef>
#include <cstdint>

#include "base/AutoreleasePool.h"
#include "platform/Image.h"

// The picture check of downloaded files: any bytes are refused or measured, never read beyond.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Image* image = engine::Image::create();
    image->retain();
    if (image->initWithImageData(data, size)) {
        if (image->getWidth() < 1 || image->getHeight() < 1 || image->getWidth() > engine::Image::kMaxSide ||
            image->getHeight() > engine::Image::kMaxSide || image->getData().size() != size)
            __builtin_trap();
    }
    image->release();
    engine::AutoreleasePool::getInstance()->clear();
    return 0;
}
