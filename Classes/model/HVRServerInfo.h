#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "Engine.h"

// One entry of the server list.
struct HVRServerInfo {
    // An entry with every number -1 and every text empty.
    HVRServerInfo() = default;
    // Reads one entry of the server list reply; a value whose text is empty counts as missing.
    explicit HVRServerInfo(const engine::Dictionary* dict);
    // One element of the server-list page's "serverList", read as the settings' list reads it:
    // "id", "port" and "gameUserLevel" (-1 when missing or no whole number), "new" and
    // "recommend" (a text's truth; "new" counts "-1" when missing), "name" ("-1" when missing),
    // "zone", "ip", "gameUserName" and "gameUid" (empty when missing). Numbers may come as texts.
    static HVRServerInfo fromListEntry(const nlohmann::json& entry);

    int id = -1;              ///< "id"; -1 when missing
    std::string name;         ///< "name"
    bool recommend = false;   ///< "bRecommend"
    bool isNew = false;       ///< "bNew"
    std::string zone;         ///< "zone"
    std::string ip;           ///< "ip"
    int port = -1;            ///< "port"; -1 when missing
    std::string platformId;   ///< "platformId"
    std::string nickName;     ///< "nickName": the player's name on that server
    int level = -1;           ///< "level": the player's level there; -1 when missing
    std::string gameUid;      ///< "gameUid": the player's uid there
};
