#include "controller/ChristmasActController.h"

namespace {
ChristmasActController* g_christmasActController = nullptr;
}  // namespace

ChristmasActController* ChristmasActController::getInstance() {
    if (!g_christmasActController) g_christmasActController = new ChristmasActController();
    return g_christmasActController;
}

void ChristmasActController::purgeData() {
    if (g_christmasActController) g_christmasActController->release();
    g_christmasActController = nullptr;
}
