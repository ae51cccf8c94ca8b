/*
 * Declares a dialog that is its own layout owner: it receives the layout's nodes and resolves its
 * button handlers itself. Instances come from create(), which runs the protected initWithLayout,
 * and the node members stay null until that call loads the layout. A node the layout lacks leaves
 * its member null, so the getters may return null.
 */
#pragma once

#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "view/dialog/HVRBaseDialog.h"

class HVRLabel;

// The throne war's notice page (layout "WarNoticeInfo"): its title and four paragraphs stacked in
// a scroll list from the bottom, the help button opening FAQ item "45201". A touch ending
// outside m_touchNode closes it.
class WarNoticeInfoView : public HVRBaseDialog, public engine::MemberVariableAssigner, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "WarNoticeInfo";
    static constexpr const char* kFaqItem = "45201";
    static WarNoticeInfoView* create();
    ~WarNoticeInfoView() override;
    std::string getDescription() const override { return "WarNoticeInfoView"; }

    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onClickHelpBtn(engine::Ref* sender, engine::Control::EventType event);

    engine::ScrollView* getScroll() const { return m_scroll.get(); }
    HVRLabel* getTitleLabel() const { return m_titleLabel.get(); }
    // Takes the paragraph number from 1 to 4, stored at index number - 1, and gives null for any
    // other number.
    HVRLabel* getInfoLabel(int number) const;

    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;

protected:
    WarNoticeInfoView() = default;
    // Takes the layout as a parameter so that a derived dialog can reuse the whole set-up with its
    // own; it is meant to run once per object.
    bool initWithLayout(const char* layout);

private:
    void releaseSheets();
    // Sheets loaded and not yet given back, one entry for each load.
    std::vector<int> m_sheets;
    HVRSafeObject<engine::ScrollView> m_scroll;
    HVRSafeObject<HVRLabel> m_titleLabel, m_infoLabel[4];
    HVRSafeObject<engine::Node> m_listNode, m_touchNode;
    HVRSafeObject<engine::ControlButton> m_helpBtn;
};
