#pragma once

#include <string>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "model/HVROfficeInfo.h"
#include "view/dialog/HVRBaseDialog.h"

class HVRLabel;

// An office's pop-up (layout "KingdomRemoveAppointView"): its name, picture and effects and its
// holder. A held office offers the holder's profile and mail, and in management mode removal
// (type 1); a vacant one in management mode the player picker, locked until the office's
// appointTime. A touch ending outside m_clickArea closes it.
class KingdomRemoveAppointView : public HVRBaseDialog, public engine::SelectorResolver, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "KingdomRemoveAppointView";
    static constexpr float kIconSize = 75;
    static constexpr int kModalOpacity = 100;
    static constexpr const char* kTimerKey = "KingdomRemoveAppointView.freshTime";

    // The record is not owned (its screen keeps it); a null record shows an empty pop-up.
    static KingdomRemoveAppointView* create(HVROfficeInfo* record, bool management);
    ~KingdomRemoveAppointView() override;
    std::string getDescription() const override { return "KingdomRemoveAppointView"; }

    void onEnter() override;
    void onExit() override;
    // Drops the callbacks of its requests still on their way.
    void cleanup() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    // The lock test again: while it blocks, the time left in red; at its end the go button.
    void freshTime(float dt = 0);
    void btnClick1(engine::Ref* sender, engine::Control::EventType event);
    void btnClick2(engine::Ref* sender, engine::Control::EventType event);
    void btnClick3(engine::Ref* sender, engine::Control::EventType event);
    void onGoWorldClick(engine::Ref* sender, engine::Control::EventType event);
    void removeAppointedFun();
    void removeSuccess(engine::Ref* result);

    HVROfficeInfo* getRecord() const { return m_record; }
    bool isTimerRunning() const { return m_timerRunning; }
    engine::ControlButton* getGoBtn() const { return m_goBtn.get(); }
    HVRLabel* getLabel(const std::string& member) const;
    engine::Node* getNode(const std::string& member) const;

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;

private:
    KingdomRemoveAppointView(HVROfficeInfo* record, bool management) : m_record(record), m_management(management) {}
    bool init() override;
    // Shows the lock state of a vacant office; true while it blocks.
    bool showLock();
    void releaseSheet();

    HVROfficeInfo* m_record;
    bool m_management;
    bool m_sheetLoaded = false;
    bool m_timerRunning = false;
    HVRSafeObject<engine::Node> m_clickArea, m_iconNode, m_tipNode[3], m_btnNode, m_btnNode1, m_btnNode2, m_btnNode3;
    HVRSafeObject<HVRLabel> m_titleTxt, m_nameTxt, m_txt[3], m_txtValue[3], m_introTxt, m_btnTxt[3];
    HVRSafeObject<engine::ControlButton> m_goBtn;
};
