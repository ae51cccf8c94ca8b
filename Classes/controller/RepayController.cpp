#include "controller/RepayController.h"

namespace {
RepayController* g_repayController = nullptr;
}  // namespace

RepayController* RepayController::getInstance() {
    if (!g_repayController) g_repayController = new RepayController();
    return g_repayController;
}

void RepayController::purgeData() {
    if (g_repayController) g_repayController->release();
    g_repayController = nullptr;
}
