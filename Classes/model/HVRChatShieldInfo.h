#pragma once

#include <string>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"

class HVRShieldInfo;

// The player's chat block list: HVRShieldInfo entries and the longest the list may grow.
class HVRChatShieldInfo {
public:
    HVRChatShieldInfo();

    // True when the list holds at least maxCount entries.
    bool isReachLimit() const;
    bool isShield(const std::string& uid) const;
    // The uuid of the entry of that uid; empty when none.
    std::string getUuid(const std::string& uid) const;
    // The entry of that uid, or null.
    HVRShieldInfo* getShieldInfo(const std::string& uid) const;
    // The entry of that block id ("uuid"), or null; an empty uuid names none.
    HVRShieldInfo* getShieldInfoByUuid(const std::string& uuid) const;
    // Removes the first entry of that uid.
    void removeFromList(const std::string& uid);
    // Appends an entry read from a server dictionary unless its uid ("other") is blocked already.
    void addToList(const engine::Dictionary* dict);
    // Replaces the list by the dictionaries of the array; a null element ends the list.
    void parse(const engine::Array* list);

    engine::Array* getList() const { return m_list.get(); }

    int maxCount = 0;  ///< set by the chat controller
    bool loaded = false;  ///< the server's list ("chat.shield.list") arrived once

private:
    HVRSafeObject<engine::Array> m_list;
};
