#pragma once

#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "ui/ScrollView.h"
#include "view/dialog/HVRBaseDialog.h"

class HVRLabel;
class HVRScienceCell;

// The research tree of one science type (layout "QELScienceTreeView"): a cell per science on the
// grid of its "position" (row 1 at the top, 200 points a row, 80 a column), straight lines to the
// positions its "relation" names, in a vertical scroll view. Closing it with the back navigation
// reopens the category list unless a research action cleared isReturn.
class HVRScienceView : public HVRBaseDialog, public engine::SelectorResolver, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "QELScienceTreeView";
    static constexpr float kRowHeight = 200;
    static constexpr float kColumnWidth = 80;
    static constexpr float kBottomMargin = 50;
    static constexpr int kBatchCapacity = 29;

    // The tree of the type for the research building with that key.
    static HVRScienceView* create(int buildingKey, int scienceType);
    ~HVRScienceView() override;
    using HVRBaseDialog::init;
    virtual bool init(int buildingKey, int scienceType);

    // The process-wide flag: true at start, set by every new tree, cleared by the detail dialog's
    // research actions; closing a tree reopens the list only while it is set.
    static bool isReturn();
    static void setReturn(bool value);

    // The tutorial: highlights and scrolls to the science (0 and unknown ids: nothing).
    void setAttentionTo(int scienceId);
    // The cell of the science; null when the tree has none.
    HVRScienceCell* getGuideNode(int scienceId) const;
    engine::Node* getGuideNode(const std::string& scienceId) const;
    // Rebuilds the cells and lines from the science table.
    void updateInfo(engine::Ref* object);
    void doWhenClose() override;

    int getBuildingKey() const { return m_buildingKey; }
    int getScienceType() const { return m_scienceType; }
    // The science the tutorial pointed at last (0 none).
    int getAttentionId() const { return m_attentionId; }
    engine::ScrollView* getScrollView() const { return m_scrollView.get(); }
    engine::SpriteBatchNode* getLineBatch() const { return m_lineBatch.get(); }
    std::vector<HVRScienceCell*> getCells() const;
    engine::Node* getListNode() const { return m_infoList.get(); }
    int getEnterCount() const { return m_enterCount; }

    void onEnter() override;
    void onExit() override;

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;

    std::string getDescription() const override { return "HVRScienceView"; }

protected:
    HVRScienceView() = default;

private:
    void reInitView();
    // The fresh tree that replaces this one when it comes back from the go-back stack; runs on the
    // main thread's next turn, never inside the dialog controller's change of the stack.
    void replaceWithFresh(engine::Ref* object);
    // The science ids of the type, in the order of its "science" attribute.
    std::vector<int> scienceIds() const;
    void newAddLine(const std::vector<int>& ids, int maxRow);
    void dropContent();

    HVRSafeObject<engine::Node> m_infoList, m_bottomNode;
    HVRSafeObject<HVRLabel> m_desLabel;
    HVRSafeObject<engine::Scale9Sprite> m_buildBG;
    HVRSafeObject<engine::ScrollView> m_scrollView;
    HVRSafeObject<engine::SpriteBatchNode> m_lineBatch, m_iconBatch, m_cellBatch, m_defBatch;

    int m_buildingKey = 0;
    int m_scienceType = 0;
    int m_attentionId = 0;
    int m_enterCount = 0;
    bool m_replacing = false;
    bool m_sheetLoaded = false;
    int m_treeSheetLoads = 0;  ///< loads of the sheet groups 4 and 5 by reInitView
};
