#include "controller/HVRUploadImageController.h"

namespace {
HVRUploadImageController* g_upload = nullptr;
}

HVRUploadImageController* HVRUploadImageController::shared() {
    if (!g_upload) g_upload = new HVRUploadImageController();
    return g_upload;
}

void HVRUploadImageController::purgeData() {
    delete g_upload;
    g_upload = nullptr;
}
