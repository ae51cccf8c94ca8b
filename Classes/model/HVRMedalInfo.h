#pragma once

#include <string>

#include "Engine.h"

// A medal definition from its game-database item.
struct HVRMedalInfo {
    // Fills the medal from its item; every field is read, a missing one is empty or 0.
    void setXmlData(const engine::Dictionary* item);
    void initData(const engine::Dictionary* item) { setXmlData(item); }
    // The same for the item of that id in the game database.
    void setXmlData(const std::string& id);
    void initData(const std::string& id) { setXmlData(id); }

    int id = 0;               ///< "id"
    std::string name;         ///< the text of "name"
    std::string iconMain;     ///< "icon_main" + ".png"
    std::string iconBase;     ///< "icon_base" + ".png"
    std::string achievement;  ///< "achievement"
    int iconSub = 0;          ///< "icon_sub": colour grade
    bool obtained = false;    ///< earned by the player
    int level = 0;            ///< the level reached
};
