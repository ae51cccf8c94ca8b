#include "Ext/HVRLoadSprite.h"

void HVRLoadSprite::loadCommonResource() {}

void HVRLoadSprite::loadResourceBySceneId(int, engine::Dictionary*) {}

void HVRLoadSprite::releaseResourceBySceneId(int, engine::Dictionary*) {}
