#include "controller/HVRMailController.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVRMailInfo.h"

HVRMailController::HVRMailController() : m_mails(engine::Dictionary::create()) {}

void HVRMailController::addMail(engine::Dictionary* mail, bool, bool) {
    const std::string uid = HVRDictReader::getString(mail, "uid");
    if (!uid.empty()) m_mails->setObject(mail, uid);
}

void HVRMailController::sendMail(const std::string& name, const std::string&, const std::string& contents,
                                 const std::string&, const std::string&, bool, int, const std::string&, bool) {
    m_sent.push_back({name, contents});
}

engine::Array* HVRMailController::getSortMailByTime(engine::Array* uids) const {
    if (!uids) return nullptr;
    const auto& mails = HVRGlobalData::shared()->mails;
    constexpr int64_t kOldest = std::numeric_limits<int64_t>::min();
    auto timeOf = [&mails](engine::Ref* uid) -> int64_t {
        auto* text = dynamic_cast<engine::String*>(uid);
        if (!text) return kOldest;
        auto found = mails.find(text->getString());
        return found != mails.end() && found->second ? static_cast<int64_t>(found->second->createTime) : kOldest;
    };
    // A stable sort; each uid is held while the array is refilled.
    std::vector<engine::Ref*> order(uids->begin(), uids->end());
    std::stable_sort(order.begin(), order.end(), [&timeOf](engine::Ref* a, engine::Ref* b) { return timeOf(a) > timeOf(b); });
    for (engine::Ref* uid : order) uid->retain();
    uids->removeAllObjects();
    for (engine::Ref* uid : order) {
        uids->addObject(uid);
        uid->release();
    }
    return uids;
}
