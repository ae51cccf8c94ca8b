#pragma once

#include <string>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "model/HVRActivityEventObj.h"
#include "view/dialog/HVRBaseDialog.h"

class HVRLabel;

// The Christmas activity's full-screen information view (layout "ActivityChristmasView"): fixed
// titles and texts and the pictures of the event's first three rewards. It holds its event; the
// main screen's back button closes it, and every touch on it is taken.
class HVRActivityChristmasDlg : public HVRBaseDialog,
                                public engine::SelectorResolver,
                                public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "ActivityChristmasView";
    static constexpr int kItemReward = 7;
    static constexpr float kRewardSize = 94;

    static HVRActivityChristmasDlg* create(HVRActivityEventObj* event);
    ~HVRActivityChristmasDlg() override;

    // The pictures of the event's first three rewards, each on its frame.
    void initReward();

    HVRActivityEventObj* getEvent() const { return m_event.get(); }
    engine::Node* getRewardIcon(int index) const;
    engine::Node* getTopNode() const { return m_topNode.get(); }
    HVRLabel* getTitleText() const { return m_titleTxt.get(); }

    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    bool onTouchBegan(engine::Touch*, engine::Event*) override { return true; }
    void onTouchEnded(engine::Touch*, engine::Event*) override {}

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVRActivityChristmasDlg"; }

private:
    HVRActivityChristmasDlg() = default;
    bool init() override;
    void releaseSheets();

    HVRSafeObject<HVRLabel> m_titleTxt;
    HVRSafeObject<HVRLabel> m_titleTxt_1;
    HVRSafeObject<HVRLabel> m_txt1;
    HVRSafeObject<HVRLabel> m_startTip;
    HVRSafeObject<HVRLabel> m_label_txt;
    HVRSafeObject<engine::Node> m_topNode;
    HVRSafeObject<engine::Sprite> m_picBG1;
    HVRSafeObject<engine::Sprite> m_picBG2;
    HVRSafeObject<engine::Sprite> m_picBG3;
    HVRSafeObject<engine::Node> m_rewardIcon1;
    HVRSafeObject<engine::Node> m_rewardIcon2;
    HVRSafeObject<engine::Node> m_rewardIcon3;
    HVRSafeObject<HVRActivityEventObj> m_event;  ///< held: the centre may drop its events meanwhile
    bool m_sheetsLoaded = false;
};
