#pragma once

#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "Ext/HVRWeakCallback.h"
#include "model/HVRMailInfo.h"
#include "view/dialog/HVRBaseDialog.h"

class DetectBgCell;
class HVRLabel;

// The explore report (layout "ExploreMailView"): how long the exploration of a world point took,
// where the point lies, the traps the troops lost and what they brought back, with delete and
// save. The two blocks stack upward in the scroll from y 0 (losses, then rewards). It holds its
// mail; a report opened before its detail asks for it once and draws on its own
// "mailContentRead". Each drawing replaces the blocks.
class HVRExploreMailDlg : public HVRBaseDialog,
                          public engine::MemberVariableAssigner,
                          public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "ExploreMailView";
    static constexpr int kBlockGap = 10;

    // Null without a record.
    static HVRExploreMailDlg* create(HVRMailInfo* mail);
    ~HVRExploreMailDlg() override;

    void onEnter() override;
    void onExit() override;

    // Draws the detail; as the observer of "mailContentRead" only for its own uid.
    void refreshView(engine::Ref* sender = nullptr);
    void addLost();
    void addGet();
    // Asks for the detail ("mail.read").
    void getData();
    void onDeleteClick(engine::Ref* sender = nullptr,
                       engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    void onOKDeleteMail();
    void onAddSaveClick(engine::Ref* sender = nullptr,
                        engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);

    HVRMailInfo* getMail() const { return m_mail.get(); }
    engine::ScrollView* getScrollView() const { return m_scrollView.get(); }
    engine::Node* getInfoList() const { return m_infoList.get(); }
    // The blocks shown: the losses block and the rewards block (null when not shown).
    DetectBgCell* getLostBlock() const { return m_lostBlock; }
    DetectBgCell* getGetBlock() const { return m_getBlock; }
    int getContentHeight() const { return m_cursor; }
    HVRLabel* getText(const std::string& member) const;
    engine::ControlButton* getAddSaveBtn() const { return m_addSaveBtn.get(); }
    engine::ControlButton* getUnSaveBtn() const { return m_unSaveBtn.get(); }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVRExploreMailDlg"; }

private:
    HVRExploreMailDlg();
    bool initWith(HVRMailInfo* mail);
    void showSaveState();
    void onSaveChanged(engine::Ref* result);

    HVRSafeObject<HVRMailInfo> m_mail;
    HVRSafeObject<engine::ScrollView> m_scrollView;
    int m_cursor = 0;  ///< the height filled so far, from 0 upward
    DetectBgCell* m_lostBlock = nullptr;  ///< a child of the scroll's container
    DetectBgCell* m_getBlock = nullptr;   ///< a child of the scroll's container
    HVRAliveToken<HVRExploreMailDlg> m_alive{this};

    HVRSafeObject<engine::Node> m_infoList, m_bgNode;
    HVRSafeObject<HVRLabel> m_titleText, m_contentText, m_timeText, m_totalText;
    HVRSafeObject<engine::Scale9Sprite> m_buildBG;
    HVRSafeObject<engine::ControlButton> m_addSaveBtn, m_unSaveBtn;
};
