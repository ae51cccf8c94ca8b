#include "scene/world/HVRTimeUpMarchProcesser.h"

namespace {
HVRTimeUpMarchProcesser* g_instance = nullptr;
}  // namespace

HVRTimeUpMarchProcesser* HVRTimeUpMarchProcesser::getInstance() {
    if (!g_instance) g_instance = new HVRTimeUpMarchProcesser();
    return g_instance;
}

void HVRTimeUpMarchProcesser::purgeData() {
    delete g_instance;
    g_instance = nullptr;
}
