#pragma once

#include <string>

#include "Engine.h"
#include "Ext/GUI/CCIFTouchNode.h"
#include "Ext/HVRSafeObject.h"

class HVRLabel;
class HVRMarchInfo;
class HVRQueueInfo;

// One row of the main screen's march list (layout "BuildQueueView"): the job's name and icon, a
// bar and a countdown refreshed each second, and one button whose meaning depends on the job's
// kind (speed up, recall, the alliance rally list). A tap on the world map centres the map on
// the job and, for a march, opens its troop panel. The row reads its queue from the game data's
// queue table and its march (the march whose uuid is the queue's uuid) from the world's table.
class HVRMarchQueueNode : public CCIFTouchNode, public engine::SelectorResolver, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "BuildQueueView";
    static constexpr const char* kTickKey = "march_row_tick";

    // keyText and flag are kept but not used by the row.
    static HVRMarchQueueNode* create(const std::string& queueKey, int queueId, int queueType, bool detail);
    const std::string& getQueueKey() const { return m_queueKey; }
    int getQueueId() const { return m_queueId; }
    int getQueueType() const { return m_queueType; }
    bool isDetail() const { return m_detail; }
    std::string getDescription() const override { return "HVRMarchQueueNode"; }

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    // The refresh of each second: the bar and the countdown (or the target's "x,y").
    void refresh(float dt = 0);
    // Whether the row stands for that queue, so that a rebuilt list can keep it.
    bool isRowOf(const std::string& queueKey, int queueId, int queueType) const {
        return m_queueId == queueId && m_queueType == queueType && m_queueKey == queueKey;
    }
    // A kept row made current: its name, its button and the refresh, as a new row has them.
    void refreshRow();
    // The button's title by the queue's kind.
    void setBtnStr();
    // Whether the player leads the explore of a kind-16 job (true for every other kind).
    bool isAllianceExploreLeader() const;
    // The confirmed recall: the incoming-enemy entries aimed at the march's target go once the
    // server has taken the recall.
    void confirmReturn();
    void onCDClick(engine::Ref* sender, engine::Control::EventType event);

    // What the tap or the button does, without a touch.
    void tap();

    engine::ControlButton* getCDButton() const { return m_cdBtn.get(); }
    HVRLabel* getNameLabel() const { return m_nameLabel.get(); }
    HVRLabel* getTimeLabel() const { return m_timeLabel.get(); }
    engine::Scale9Sprite* getBar() const { return m_bar.get(); }
    engine::Node* getIcon() const { return m_icon.get(); }

    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const std::string& selectorName) override;
    ControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const std::string& selectorName) override;

private:
    HVRMarchQueueNode() = default;
    bool initRow();
    const HVRQueueInfo* queue() const;
    HVRMarchInfo* march() const;

    HVRSafeObject<engine::ControlButton> m_cdBtn;
    HVRSafeObject<HVRLabel> m_nameLabel;
    HVRSafeObject<HVRLabel> m_timeLabel;
    HVRSafeObject<engine::Scale9Sprite> m_bar;
    HVRSafeObject<engine::Node> m_icon;
    HVRSafeObject<engine::Node> m_bg;
    int m_queueId = 0;
    std::string m_queueKey;
    int m_queueType = 0;
    bool m_detail = false;
    bool m_cdBtnShown = true;  ///< the button's visibility as the layout has it
};
