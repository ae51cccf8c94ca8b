#pragma once

#include <array>
#include <string>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "view/dialog/HVRBaseDialog.h"

// The alliance's rank privileges (layout "AllianceRankAttrView"): a row per right 0 to 23, a
// column per rank 5 down to 1, a check mark where HVRAllianceManager::checkRight grants the right.
// The table scrolls only on screens whose scroll area is below 920 points.
class HVRAllianceRankAttrDlg : public HVRBaseDialog,
                               public engine::SelectorResolver,
                               public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "AllianceRankAttrView";
    static constexpr int kRows = 24;
    static constexpr float kMarkTop = 695.9f;
    static constexpr float kMarkStep = 34.9f;
    static constexpr float kScrollBelow = 920;
    static constexpr float kContentHeight = 1035;
    // The x of each column, rank 5 first.
    static constexpr float kColumnX[5] = {323, 393, 459, 527, 595};
    static constexpr const char* kMarkPicture = "icon_complete.png";

    static HVRAllianceRankAttrDlg* create();

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;

    engine::ScrollView* getScrollView() const { return m_scrollView.get(); }
    engine::Node* getListContainer() const { return m_listContainer.get(); }
    engine::Label* getRowLabel(int row) const;
    engine::Label* getTip() const { return m_tip.get(); }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVRAllianceRankAttrDlg"; }

private:
    HVRAllianceRankAttrDlg() = default;
    bool init() override;
    void addMarks();

    HVRSafeObject<engine::ScrollView> m_scrollView;
    HVRSafeObject<engine::Node> m_listContainer, m_rankNode, m_scrollNode, m_viewBg, m_scrollBg;
    HVRSafeObject<engine::Label> m_titleTxt, m_tip;
    std::array<HVRSafeObject<engine::Label>, 5> m_rankTxt;  ///< "m_rankTxt1" to "m_rankTxt5"
    std::array<HVRSafeObject<engine::Label>, kRows> m_txt;
};
