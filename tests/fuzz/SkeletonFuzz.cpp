#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "skeleton/SkeletonAnimation.h"
#include "skeleton/SkeletonData.h"

// The skeleton and atlas readers of downloaded texture packs: any text is refused or read into
// finite durations and bounded page sizes, and a track of what was read plays without hanging.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (engine::SkeletonData* skeleton = engine::SkeletonData::createFromText(text, 1)) {
        engine::AnimationState state(skeleton);
        int reports = 0;
        state.setCompleteListener([&](int, int) { ++reports; });
        for (const engine::SkeletonData::AnimationInfo& animation : skeleton->getAnimations()) {
            if (!std::isfinite(animation.duration) || animation.duration < 0) __builtin_trap();
            state.setAnimation(0, animation.name, true);
            state.update(1e6f);
        }
        if (reports > static_cast<int>(skeleton->getAnimations().size()) * engine::AnimationState::kMaxReportsPerUpdate)
            __builtin_trap();
        skeleton->release();
    }
    if (engine::SkeletonAtlas* atlas = engine::SkeletonAtlas::createFromText(text)) {
        for (const engine::SkeletonAtlas::Page& page : atlas->getPages())
            if (page.width < 0 || page.width > 65536 || page.height < 0 || page.height > 65536) __builtin_trap();
        atlas->release();
    }
    return 0;
}
