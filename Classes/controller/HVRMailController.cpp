#include "controller/HVRMailController.h"

#include "model/HVRDictReader.h"

HVRMailController::HVRMailController() : m_mails(engine::Dictionary::create()) {}

void HVRMailController::addMail(engine::Dictionary* mail, bool, bool) {
    const std::string uid = HVRDictReader::getString(mail, "uid");
    if (!uid.empty()) m_mails->setObject(mail, uid);
}

void HVRMailController::sendMail(const std::string& name, const std::string&, const std::string& contents,
                                 const std::string&, const std::string&, bool, int, const std::string&, bool) {
    m_sent.push_back({name, contents});
}
