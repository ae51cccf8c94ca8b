#pragma once

#include "Engine.h"

// Loading and release of sprite sheets by scene; the sheets come with sprite loading.
class HVRLoadSprite {
public:
    static void loadCommonResource();
    static void loadResourceBySceneId(int sceneId, engine::Dictionary* resources);
    static void releaseResourceBySceneId(int sceneId, engine::Dictionary* resources);
};
