#pragma once

#include <string>

#include "Engine.h"

// What an entry asks before its button is offered (see HVRGuideController::isMeetRequire).
enum ForeGuideType {
    ForeGuideType_Building = 1,  ///< para1 "type;level": the highest building of the type has the level
    ForeGuideType_PlayerLv = 2,  ///< para1: the player's level
};

// What makes an entry finished (see HVRGuideController::isCurrentGuideFinish).
enum ForeGuideGoal {
    ForeGuideGoal_Building = 1,   ///< para2 "type;level": reached, or its upgrade runs
    ForeGuideGoal_Alliance = 2,   ///< in an alliance, or the first join is spent
    ForeGuideGoal_UseItem = 3,    ///< para2 item id: none left and the player above level 2
    ForeGuideGoal_SkillPoint = 4, ///< the lord's general has spent a skill point
    ForeGuideGoal_Always = 5,     ///< finished as soon as it is current
    ForeGuideGoal_GoldMine = 6,   ///< the gold mine is not waiting open and idle
};

// One entry of the forecast guide: an item of the game database's group "foreguide".
class ForeGuideInfo {
public:
    // Reads the item's "id", "icon", "bgPic", "description", "type", "para1", "goal", "para2",
    // "guideId", "tip", "next" and "tip2"; a missing attribute is the empty text (0 for the numbers).
    explicit ForeGuideInfo(const engine::Dictionary* item);
    ForeGuideInfo() = default;
    virtual ~ForeGuideInfo() = default;

    virtual const std::string& getItemId() const { return m_itemId; }
    virtual void setItemId(const std::string& value) { m_itemId = value; }
    virtual const std::string& getIcon() const { return m_icon; }
    virtual void setIcon(const std::string& value) { m_icon = value; }
    virtual const std::string& getBgPic() const { return m_bgPic; }
    virtual void setBgPic(const std::string& value) { m_bgPic = value; }
    virtual int getType() const { return m_type; }
    virtual void setType(int value) { m_type = value; }
    virtual const std::string& getPara1() const { return m_para1; }
    virtual void setPara1(const std::string& value) { m_para1 = value; }
    virtual int getGoal() const { return m_goal; }
    virtual void setGoal(int value) { m_goal = value; }
    virtual const std::string& getPara2() const { return m_para2; }
    virtual void setPara2(const std::string& value) { m_para2 = value; }
    virtual const std::string& getGuideId() const { return m_guideId; }
    virtual void setGuideId(const std::string& value) { m_guideId = value; }
    virtual const std::string& getTip() const { return m_tip; }
    virtual void setTip(const std::string& value) { m_tip = value; }
    virtual const std::string& getNext() const { return m_next; }
    virtual void setNext(const std::string& value) { m_next = value; }
    virtual const std::string& getTip2() const { return m_tip2; }
    virtual void setTip2(const std::string& value) { m_tip2 = value; }

    // Text keys joined by ";".
    const std::string& getDescription() const { return m_description; }
    void setDescription(const std::string& value) { m_description = value; }

private:
    std::string m_itemId;
    std::string m_icon;   ///< picture name without ".png"
    std::string m_bgPic;  ///< picture name without ".png"
    std::string m_description;
    int m_type = 0;       ///< ForeGuideType
    std::string m_para1;
    int m_goal = 0;       ///< ForeGuideGoal
    std::string m_para2;
    std::string m_guideId;  ///< the guide step the button starts
    std::string m_tip;
    std::string m_next;     ///< the following entry; "-1" for none
    std::string m_tip2;
};
