#pragma once

#include <string>

#include "Engine.h"
#include "Ext/GUI/CCTableViewTouchIFCell.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRSafeObject.h"
#include "model/HVRActivityEventObj.h"

// The members of the layout "ActivityListCell", bound the same way by the native and the Lua rows.
struct ActivityListCellMembers {
    // Takes the member of that name; false for a name the layout does not hold.
    bool bind(const std::string& memberName, engine::Node* node);

    HVRSafeObject<engine::Node> m_infoNode, m_touchNode, m_aIcon, m_cellNode, m_cardNode, cardRewardNode, m_panelNode,
            m_bgNode, m_nodeItem1, m_nodeItem2, m_rewardItemNode;
    HVRSafeObject<HVRLabel> m_nameLabel, m_infoTTF, m_timeLabel1, m_lblItem1, m_lblItem2, m_moreLabel, m_desText1,
            m_rewardName, m_timeLabel2;
    HVRSafeObject<engine::Sprite> m_arrow;
    HVRSafeObject<engine::Scale9Sprite> m_sprItemBG;
    HVRSafeObject<engine::ControlButton> m_btnInfo, m_btnReward;
};

// A native row of the activity centre (layout "ActivityListCell"): the event's name, its state or
// score text, a countdown ticking once a second, and by type an icon, a banner picture or an
// unfolding panel (the score event's tip, the alliance boss). The three alliance rows ("1001")
// carry a green tail while their counter holds a reward to collect.
class ActivityListCell : public engine::SelectorResolver,
                         public engine::MemberVariableAssigner,
                         public CCTableViewTouchIFCell {
public:
    static constexpr const char* kLayout = "ActivityListCell";
    static constexpr float kWidth = 640;
    static constexpr float kFoldedHeight = 170;
    static constexpr float kOpenHeight = 570;
    static constexpr int kTailTag = 666;
    static constexpr float kTapSlop = 10;
    static constexpr const char* kAllianceRowsId = "1001";
    static constexpr const char* kScoreEventId = "57000";

    // The row of the event; touches outside the list container are ignored; `opened` lays the
    // row out unfolded.
    static ActivityListCell* create(HVRActivityEventObj* event, engine::Node* listNode, bool opened);
    ~ActivityListCell() override;

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    void setData(HVRActivityEventObj* event);
    // Observer of "activity_cell_refresh": the score event's text, or the alliance row's text.
    void refreshData(engine::Ref* sender = nullptr);
    void onGameTick(float dt = 0);
    void onGeneralClick();

    HVRActivityEventObj* getEvent() const { return m_event.get(); }
    bool isOpened() const { return m_opened; }
    const ActivityListCellMembers& members() const { return m_members; }
    // The green tail of an alliance row; null when it has none.
    HVRLabel* getTail() const;

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "ActivityListCell"; }

private:
    ActivityListCell() = default;
    bool initCell(HVRActivityEventObj* event, engine::Node* listNode, bool opened);
    void unfoldLayout(engine::Node* panel);
    void allianceText();
    bool isRunning() const;
    void postOpenOrClose();

    ActivityListCellMembers m_members;
    HVRSafeObject<HVRActivityEventObj> m_event;
    engine::Node* m_listNode = nullptr;  ///< the list container holding the row (not retained)
    std::string m_scoreText;  ///< the composed score event text
    bool m_opened = false;
    bool m_sheetLoaded = false;
    engine::Vec2 m_touchStart;
};
