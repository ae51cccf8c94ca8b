#include "controller/HVRToolController.h"

namespace {
HVRToolController* g_toolController = nullptr;
}  // namespace

HVRToolController* HVRToolController::getInstance() {
    if (!g_toolController) g_toolController = new HVRToolController();
    return g_toolController;
}

void HVRToolController::purgeData() {
    if (g_toolController) g_toolController->release();
    g_toolController = nullptr;
}
