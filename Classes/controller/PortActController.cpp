#include "controller/PortActController.h"

#include "model/HVRDictReader.h"

void PortActController::parseTimeDiv(engine::Dictionary* group) {
    m_timeDiv.clear();
    for (int i = 1; i <= 99; ++i) {
        const std::string key = "k" + std::to_string(i);
        if (!HVRDictReader::has(group, key)) break;
        m_timeDiv.push_back(HVRDictReader::getInt(group, key));
    }
}
