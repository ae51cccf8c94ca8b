/*
 * Keeps the list of blocked players and answers lookups by uid or uuid with a linear scan. Most
 * operations rest on getShieldInfo: isShield, getUuid, addToList and removeFromList all search
 * through it. parse replaces the whole list from server data, while addToList adds a single entry;
 * both keep a uid only once.
 */
#include "model/HVRChatShieldInfo.h"

#include <unordered_set>

#include "model/HVRDictReader.h"
#include "model/HVRShieldInfo.h"

using R = HVRDictReader;

HVRChatShieldInfo::HVRChatShieldInfo() : m_list(engine::Array::create()) {}

// Only reports the limit: addToList and parse add entries without asking it. A missing list never
// counts as full.
bool HVRChatShieldInfo::isReachLimit() const {
    return m_list && static_cast<long>(m_list->count()) >= static_cast<long>(maxCount);
}

bool HVRChatShieldInfo::isShield(const std::string& uid) const { return getShieldInfo(uid) != nullptr; }

// An empty result means either that the uid is not listed or that its entry has no uuid.
std::string HVRChatShieldInfo::getUuid(const std::string& uid) const {
    HVRShieldInfo* info = getShieldInfo(uid);
    return info ? info->uuid : std::string();
}

HVRShieldInfo* HVRChatShieldInfo::getShieldInfo(const std::string& uid) const {
    if (!m_list) return nullptr;
    for (engine::Ref* object : *m_list) {
        auto* info = dynamic_cast<HVRShieldInfo*>(object);
        if (info && info->uid == uid) return info;
    }
    return nullptr;
}

HVRShieldInfo* HVRChatShieldInfo::getShieldInfoByUuid(const std::string& uuid) const {
    // An empty uuid is refused up front, since it would otherwise match the first entry whose own
    // uuid is empty.
    if (!m_list || uuid.empty()) return nullptr;
    for (engine::Ref* object : *m_list) {
        auto* info = dynamic_cast<HVRShieldInfo*>(object);
        if (info && info->uuid == uuid) return info;
    }
    return nullptr;
}

void HVRChatShieldInfo::removeFromList(const std::string& uid) {
    // A found entry implies that m_list exists, so no further null check is needed.
    if (HVRShieldInfo* info = getShieldInfo(uid)) m_list->removeObject(info);
}

namespace {

// The entry of a server dictionary; "other" is the blocked player's uid.
HVRShieldInfo* entryOf(const engine::Dictionary* d, const std::string& uid) {
    HVRShieldInfo* info = HVRShieldInfo::create();
    info->uid = uid;
    info->uuid = R::getString(d, "uuid");
    std::string name = R::getString(d, "name");
    // An empty name or level leaves the value HVRShieldInfo::create gave, whereas the other fields
    // are overwritten regardless.
    if (!name.empty()) info->name = name;
    if (!R::getString(d, "repLevel").empty()) info->repLevel = R::getInt(d, "repLevel");
    info->pic = R::getString(d, "pic");
    info->picVer = R::getInt(d, "picVer");
    info->power = R::getInt(d, "power");
    info->abbr = R::getString(d, "abbr");
    return info;
}

}  // namespace

void HVRChatShieldInfo::addToList(const engine::Dictionary* d) {
    if (!d) return;
    std::string uid = R::getString(d, "other");
    // A uid already listed keeps its old entry; the new dictionary's values are not merged into
    // it.
    if (isShield(uid)) return;
    if (!m_list) m_list = engine::Array::create();
    m_list->addObject(entryOf(d, uid));
}

void HVRChatShieldInfo::parse(const engine::Array* list) {
    // Cleared before the null test, so parsing a null list leaves nobody blocked.
    if (m_list) m_list->removeAllObjects();
    if (!list) return;
    if (!m_list) m_list = engine::Array::create();
    // Each uid once, as addToList keeps it, without a scan of the list per entry.
    std::unordered_set<std::string> seen;
    for (engine::Ref* object : *list) {
        // A null element ends the reading, while an element of another class is merely skipped.
        if (!object) break;
        auto* entry = dynamic_cast<engine::Dictionary*>(object);
        if (!entry) continue;
        std::string uid = R::getString(entry, "other");
        // The insert reports false for a uid already seen, so the first of several entries wins.
        if (!seen.insert(uid).second) continue;
        m_list->addObject(entryOf(entry, uid));
    }
}
