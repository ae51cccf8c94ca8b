#include "controller/PortActController.h"

#include "model/HVRDictReader.h"

namespace {
PortActController* g_portActController = nullptr;
}  // namespace

PortActController* PortActController::getInstance() {
    if (!g_portActController) g_portActController = new PortActController();
    return g_portActController;
}

void PortActController::purgeData() {
    if (g_portActController) g_portActController->release();
    g_portActController = nullptr;
}

void PortActController::parseTimeDiv(engine::Dictionary* group) {
    m_timeDiv.clear();
    for (int i = 1; i <= 99; ++i) {
        const std::string key = "k" + std::to_string(i);
        if (!HVRDictReader::has(group, key)) break;
        m_timeDiv.push_back(HVRDictReader::getInt(group, key));
    }
}
