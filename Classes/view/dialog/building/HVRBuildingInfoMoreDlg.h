#pragma once

#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "ui/ScrollView.h"
#include "view/dialog/HVRBaseDialog.h"

class HVRLabel;

// The per-level table of a building type (layout "QELBuildMoreInfoView"): one header row and one
// row per level drawn from the type's "information" text, the building's current level
// highlighted, and below it a box with the building's description.
class HVRBuildingInfoMoreDlg : public HVRBaseDialog, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "QELBuildMoreInfoView";
    static constexpr unsigned kTableWidth = 620;
    static constexpr unsigned kFirstColumnWidth = 100;
    static constexpr float kHeaderFontSize = 22;  ///< labels of the columns after the first
    static constexpr float kLeastFontSize = 15;

    // Building mode: a building key and a show type below 0; type mode: a building type and a show
    // type of 0 or more. The flag is kept, not read.
    static HVRBuildingInfoMoreDlg* create(int buildId, bool flag, int showType);
    ~HVRBuildingInfoMoreDlg() override;

    using HVRBaseDialog::init;
    virtual bool init(int buildId, bool flag, int showType);

    // The table and the description box, again from the game data.
    void updateInfo();
    // Draws the table of the level text into the two content nodes; returns its height.
    int analyzeInfo(const std::string& levelText);

    // A header label of a column after the first wider than the column: squeezed in x (never below
    // half) when more than 28 wider, else a smaller font (never below kLeastFontSize), the item's
    // height `lineY` measured again with it.
    static void fitHeaderLabel(HVRLabel* label, unsigned columnWidth, int& lineY);

    int getBuildId() const { return m_buildId; }
    int getShowType() const { return m_showType; }
    int getCurrentLevel() const { return m_curLevel; }
    unsigned getFirstColumnWidth() const { return m_firstW; }
    unsigned getColumnWidth() const { return m_colW; }
    engine::ScrollView* getScrollView() const { return m_scrollView.get(); }
    engine::Node* getBackgroundNode() const { return m_bgNode.get(); }
    engine::Node* getTextNode() const { return m_textNode.get(); }
    engine::Node* getInfoList() const { return m_infoList.get(); }
    // The texts of the table's rows, the header first, each row's labels in the order drawn.
    std::vector<std::vector<std::string>> getRowTexts() const;
    // The description box; null when the building has no description.
    engine::Scale9Sprite* getDescriptionBox() const { return m_descBox.get(); }

    void onEnter() override;
    void onExit() override;

    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVRBuildingInfoMoreDlg"; }

protected:
    HVRBuildingInfoMoreDlg() = default;

private:
    // The text of one item: its key alone, or with one or two numbers in thousands.
    std::string itemText(const std::vector<std::string>& parts) const;
    bool isType(int type) const;

    HVRSafeObject<engine::Node> m_infoList;
    HVRSafeObject<engine::Scale9Sprite> m_viewBg;
    HVRSafeObject<engine::Node> m_bgNode, m_textNode;
    HVRSafeObject<engine::ScrollView> m_scrollView;
    HVRSafeObject<engine::Scale9Sprite> m_descBox;
    int m_buildId = 0;
    int m_showType = -1;
    bool m_flag = false;
    int m_curLevel = -1;
    unsigned m_firstW = kFirstColumnWidth;
    unsigned m_colW = 0;
    std::vector<int> m_rowFirstLabel;  ///< the tag of each row's first label
};
