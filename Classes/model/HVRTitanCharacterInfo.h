#pragma once

#include <string>

// What a character of the titan mini-game is.
enum TitanCharacterCategory : int {
    TITAN_HERO = 0,   ///< the player's titan
    TITAN_ENEMY = 1,  ///< a common enemy of a wave
    TITAN_BOSS = 2,   ///< the boss of a level
};

// A character of the titan mini-game: its category and picture.
class HVRTitanCharacterInfo {
public:
    virtual ~HVRTitanCharacterInfo();

    void setCharacterCategory(TitanCharacterCategory category) { m_category = category; }
    TitanCharacterCategory getCharacterCategory() const { return m_category; }
    void setPic(const std::string& pic) { m_pic = pic; }
    const std::string& getPic() const { return m_pic; }

private:
    TitanCharacterCategory m_category = TITAN_HERO;
    std::string m_pic;  ///< picture name
};
