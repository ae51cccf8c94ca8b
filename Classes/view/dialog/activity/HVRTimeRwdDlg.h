#pragma once

#include <string>

#include "Engine.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRSafeObject.h"
#include "view/dialog/HVRBaseDialog.h"

class HVRWaitView;

// The pop-up of the port's timed cargo reward: the first item of the controller's cargo text on
// its quality frame with its name and count, a countdown to the claim time, a state icon and the
// claim button. Any claim reply ("msg.new.time.rwd.end") closes it; so does a touch outside the panel.
class HVRTimeRwdDlg : public HVRBaseDialog,
                      public engine::SelectorResolver,
                      public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "TimeRwdShowView";
    static constexpr const char* kIconWaiting = "icon_onlineReward_0.png";
    static constexpr const char* kIconDue = "icon_onlineReward_1.png";

    // Null when the cargo text is empty or its first entry is no "goods,<id>,<count>" entry.
    static HVRTimeRwdDlg* create();
    bool init() override;
    void onClickOkBtn(engine::Ref* sender, engine::Control::EventType event);
    void afterGetRwd(engine::Ref* object);
    void updateTime(float dt);

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    ~HVRTimeRwdDlg() override;

    HVRLabel* getNameLabel() const { return m_nameLabel.get(); }
    HVRLabel* getLimitTimeLabel() const { return m_limitTimeLabel.get(); }
    engine::ControlButton* getOkButton() const { return m_btnOk.get(); }
    engine::Node* getTouchNode() const { return m_touchNode.get(); }
    engine::Node* getPicNode() const { return m_picNode.get(); }
    engine::Node* getBgNode() const { return m_bgNode.get(); }
    HVRWaitView* getWaitView() const { return m_waitView.get(); }
    const std::string& getIconName() const { return m_iconName; }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVRTimeRwdDlg"; }

private:
    HVRTimeRwdDlg() = default;

    void showIcon(const std::string& name);
    void removeWait();
    void releaseSheets();

    HVRSafeObject<engine::Node> m_touchNode;
    HVRSafeObject<engine::Node> m_bgNode;
    HVRSafeObject<engine::Node> m_picNode;
    HVRSafeObject<HVRLabel> m_nameLabel;
    HVRSafeObject<engine::ControlButton> m_btnOk;
    HVRSafeObject<HVRLabel> m_limitTimeLabel;
    HVRSafeObject<HVRLabel> m_title;
    HVRSafeObject<engine::Sprite> m_iconSp;
    HVRSafeObject<HVRWaitView> m_waitView;
    std::string m_iconName;
    bool m_sheetsLoaded = false;
};
