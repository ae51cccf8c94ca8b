#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/GUI/CCTableViewTouchIFCell.h"
#include "Ext/HVRSafeObject.h"

class HVRLabel;

// One day of the port's sign-in calendar (layout "DailyRwdQiandaoCell"): the first reward of the
// day's record, grey with its mark once claimed, days 1 to 6 in one dress and day 7 in another; a
// touch shows the reward's name and description in a bubble.
class DailyRwdCell : public CCTableViewTouchIFCell, public engine::SelectorResolver, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "DailyRwdQiandaoCell";
    static constexpr float kIconSize = 110;  ///< the icon's larger side

    // The first reward of a day's record, as the calendars show it.
    struct DayReward {
        bool found = false;     ///< a record with a readable first reward
        int type = 0;           ///< reward type
        std::string id;         ///< item or hero id (types 7, 14, 16)
        std::string countText;  ///< the server's count text, unchanged
        std::string colour;     ///< item "color"; empty for other types
        std::string icon;       ///< picture name; empty for none
        std::string name;
        std::string desKey;     ///< text key of the bubble's description
    };
    // The controller's record of the day; altar heroes (type 16) only when heroes is set.
    static DayReward readDayReward(int day, bool heroes);
    // The icon picture scaled to kIconSize, or "no_iconFlag.png" for a missing picture.
    static engine::Sprite* rewardIcon(const std::string& picture, bool scaled);

    static DailyRwdCell* create(int day, bool claimed);
    ~DailyRwdCell() override;
    void setData(int day, bool claimed);
    // "port.loginRd.end": the cell of that day turns claimed.
    void refreshRd(engine::Ref* object);
    void setDesLabel(float dt);
    void refreshBtnState() {}
    void onClickRwdBtn(engine::Ref* = nullptr, engine::Control::EventType = engine::Control::EventType::TOUCH_UP_INSIDE) {}

    int getDay() const { return m_day; }
    bool isClaimed() const { return m_claimed; }
    engine::Sprite* getIcon() const { return m_icon.get(); }
    engine::Node* getDesNode() const { return m_desNode.get(); }
    HVRLabel* getDesName() const { return m_desName.get(); }
    HVRLabel* getDesLabel() const { return m_desLabel.get(); }
    // Days 1 to 6 (1) or day 7 (2): claimed mark, count and title of that dress.
    engine::Sprite* getHavePic(int dress) const { return dress == 2 ? m_havePic2.get() : m_havePic1.get(); }
    HVRLabel* getNumLabel(int dress) const { return dress == 2 ? m_numLabel2.get() : m_numLabel1.get(); }
    HVRLabel* getTitleLabel(int dress) const { return dress == 2 ? m_titleLabel2.get() : m_titleLabel1.get(); }
    engine::Node* getLastDayNode() const { return m_lastDayNode.get(); }
    engine::Node* getAllDayNode() const { return m_allDayNode.get(); }
    engine::Node* getParticleNode() const { return m_particleNode.get(); }
    // The quality frame added to the cell; null when none.
    engine::Sprite* getFrame() const { return m_frame.get(); }

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "DailyRwdCell"; }

protected:
    DailyRwdCell() = default;
    // Holds the sheets until the cell goes, then loads the layout, 606 by 200.
    void loadLayout(const char* layout, std::initializer_list<int> sheets);
    // Stores day and claimed, clears the bubble's texts, hides the bubble and the particles.
    void resetShown(int day, bool claimed);
    // Adds the quality frame of the colour to the cell at (52, 72), below the rest.
    void addFrame(const std::string& colour);
    // The icon into the holder, with the count and the day's title; grey with the mark when claimed.
    void showIcon(engine::Sprite* icon, engine::Node* holder, HVRLabel* count, HVRLabel* title,
                  engine::Sprite* background, engine::Sprite* mark, const DayReward& reward);

    HVRSafeObject<engine::Node> m_touchNode;
    HVRSafeObject<engine::Node> m_particleNode;
    HVRSafeObject<engine::Node> m_allDayNode;  ///< days 1 to 6
    HVRSafeObject<engine::Sprite> m_picBG1;
    HVRSafeObject<engine::Node> m_picNode1;
    HVRSafeObject<HVRLabel> m_numLabel1;
    HVRSafeObject<HVRLabel> m_titleLabel1;
    HVRSafeObject<engine::Sprite> m_havePic1;
    HVRSafeObject<engine::Node> m_lastDayNode;  ///< day 7
    HVRSafeObject<engine::Sprite> m_picBG2;
    HVRSafeObject<engine::Node> m_picNode2;
    HVRSafeObject<HVRLabel> m_numLabel2;
    HVRSafeObject<HVRLabel> m_titleLabel2;
    HVRSafeObject<engine::Sprite> m_havePic2;
    HVRSafeObject<engine::Sprite> m_icon;
    HVRSafeObject<engine::Node> m_desNode;  ///< the description bubble
    HVRSafeObject<HVRLabel> m_desName;
    HVRSafeObject<HVRLabel> m_desLabel;
    HVRSafeObject<engine::Sprite> m_frame;
    int m_day = 0;
    bool m_claimed = false;
    engine::Vec2 m_touchStart;
    std::string m_desKey;
    std::string m_name;
    std::vector<int> m_sheets;  ///< the common sheets held until the cell goes

private:
    bool init(int day, bool claimed);
};
