#include "controller/HVRMailController.h"

#include "model/HVRDictReader.h"

namespace {
HVRMailController* g_instance = nullptr;
}  // namespace

HVRMailController* HVRMailController::getInstance() {
    if (!g_instance) g_instance = new HVRMailController();
    return g_instance;
}

void HVRMailController::purgeData() {
    if (g_instance) g_instance->release();
    g_instance = nullptr;
}

HVRMailController::HVRMailController() : m_mails(engine::Dictionary::create()) {}

void HVRMailController::addMail(engine::Dictionary* mail, bool, bool) {
    const std::string uid = HVRDictReader::getString(mail, "uid");
    if (!uid.empty()) m_mails->setObject(mail, uid);
}
