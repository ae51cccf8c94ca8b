#pragma once

#include <string>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "view/dialog/HVRBaseDialog.h"

class HVRLabel;
class HVRWaitView;

// The port's seven-day sign-in calendar (layout "DailyRwdQiandaoView"): a cell for each day the
// port controller holds, the days signed and one claim button for today ("signIn.reward"). The
// controller's "port.loginRd.end" ends a claim.
class DailyRwdView : public HVRBaseDialog, public engine::SelectorResolver, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "DailyRwdQiandaoView";
    static constexpr int kSpinnerMask = 64;

    static DailyRwdView* create();
    ~DailyRwdView() override;

    // The cell of day index + 1 into its slot; nothing past the controller's days.
    void setData(unsigned index);
    void refreshBtnState();
    void refreshRd(engine::Ref* object);
    void onTrainBtnClick(engine::Ref* = nullptr, engine::Control::EventType = engine::Control::EventType::TOUCH_UP_INSIDE);
    void onTipBtnClick(engine::Ref* = nullptr, engine::Control::EventType = engine::Control::EventType::TOUCH_UP_INSIDE);

    int getExpectedDay() const { return m_expectedDay; }
    HVRWaitView* getWaitView() const { return m_waitView.get(); }
    engine::ControlButton* getTrainBtn() const { return m_trainBtn.get(); }
    HVRLabel* getTextLabel() const { return m_textLabel.get(); }
    engine::Node* getTouchNode() const { return m_touchNode.get(); }
    // The slot of day index + 1 (0 to 6).
    engine::Node* getSlot(unsigned index) const;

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
    std::string getDescription() const override { return "DailyRwdView"; }

protected:
    // The dress of a calendar: its layout and the cell of a day.
    using CellMaker = engine::Node* (*)(int day, bool claimed);
    DailyRwdView(const char* layout, CellMaker makeCell);
    bool init() override;
    // The claim's first steps; true when "signIn.reward" went out.
    bool sendClaim();
    // A claim was sent and its answer has not come: a tap then sends nothing.
    bool isClaimPending() const { return m_claimPending; }
    // The claim's last steps: the button and the analytics event.
    void endClaim();
    void removeSpinner();

    HVRSafeObject<engine::Node> m_infoList;
    HVRSafeObject<engine::Scale9Sprite> m_viewBG;
    HVRSafeObject<engine::ControlButton> m_trainBtn;
    HVRSafeObject<HVRLabel> m_textLabel;
    HVRSafeObject<engine::Node> m_noticeNode;
    HVRSafeObject<HVRLabel> m_noticeLabel1;
    HVRSafeObject<HVRLabel> m_noticeLabel2;
    HVRSafeObject<engine::ControlButton> m_tipBtn;
    HVRSafeObject<engine::Node> m_touchNode;  ///< the frame: a touch ending outside closes
    HVRSafeObject<engine::Node> m_oneNode;
    HVRSafeObject<engine::Node> m_twoNode;
    HVRSafeObject<engine::Node> m_threeNode;
    HVRSafeObject<engine::Node> m_fourNode;
    HVRSafeObject<engine::Node> m_fiveNode;
    HVRSafeObject<engine::Node> m_sixNode;
    HVRSafeObject<engine::Node> m_sevenNode;
    HVRSafeObject<engine::Sprite> m_larger_bg;

private:
    DailyRwdView();

    const char* m_layout;
    CellMaker m_makeCell;
    int m_expectedDay = 0;                 ///< the day whose claim the view waits for
    bool m_claimPending = false;           ///< a claim was sent and its answer has not come
    HVRSafeObject<HVRWaitView> m_waitView;  ///< the spinner in the button's place during a claim
    int m_num = 0;                         ///< "num" of a claim
    int m_newNum = 0;                      ///< "newNum"
    int m_oldNum = 0;                      ///< "oldNum"
    bool m_sheetsHeld = false;
};
