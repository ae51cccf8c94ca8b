#pragma once

#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/GUI/CCTableViewTouchIFCell.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRSafeObject.h"

class HVRMailResourceCellInfo;
class HVRMailResourceInfo;
class MailPaperList;

// A row of the gathering folder (layout "MailResourceCell"): the point line, one line per reward
// entry, one line per item found, the time and the coordinates that lead to the point; a report
// of an unsaved folder is deleted on its own. The load-more row (type 3) shows only its label.
class MailResourceCell : public CCTableViewTouchIFCell,
                         public engine::SelectorResolver,
                         public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "MailResourceCell";
    static constexpr float kItemLine = 55;
    static constexpr float kRewardLine = 45;

    static MailResourceCell* create(HVRMailResourceInfo* report, HVRMailResourceCellInfo* folder, int index);
    ~MailResourceCell() override;
    void setData(HVRMailResourceInfo* report, HVRMailResourceCellInfo* folder, int index);

    // The entries of "drop" the row draws: type 7 with a "value" dictionary.
    static std::vector<engine::Dictionary*> drawnDrops(const HVRMailResourceInfo& report);
    // The row's height, one rule for the table and the row: 145, 55 for each drawn drop, 45 for
    // each reward entry past the first; 200 without "reward" (no drop drawn then).
    static float heightOf(const HVRMailResourceInfo& report);

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch*, engine::Event*) override {}
    void onDeleteBtnClick(engine::Ref* sender = nullptr, engine::Control::EventType event = {});

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;

    HVRMailResourceInfo* getReport() const { return m_report.get(); }
    HVRLabel* getLoadMoreLabel() const { return m_loadMore.get(); }
    engine::Node* getLayout() const { return m_layout.get(); }
    engine::Node* getPicNode() const { return m_PicNode.get(); }
    engine::Node* getPosBG() const { return m_posBG.get(); }
    HVRLabel* getNameText() const { return m_nameText.get(); }
    HVRLabel* getPosTxt() const { return m_posTxt.get(); }
    MailPaperList* getPaper() const { return m_paper.get(); }
    // The item lines drawn by the last setData.
    int getItemLines() const { return m_itemLines; }

private:
    MailResourceCell() = default;
    bool initWith(HVRMailResourceInfo* report, HVRMailResourceCellInfo* folder, int index);
    // The point line of a report with rewards.
    std::string pointLine() const;
    // A line's tool background, frame, icon and border at y, each at most 60.
    void addItemPictures(const std::string& frame, engine::Sprite* icon, float y);

    HVRSafeObject<HVRMailResourceInfo> m_report;
    HVRSafeObject<HVRMailResourceCellInfo> m_folder;
    int m_index = 0;
    int m_itemLines = 0;
    engine::Vec2 m_touchStart;
    engine::Vec2 m_picNodeAt;  ///< m_PicNode's place in the layout
    HVRSafeObject<engine::Node> m_layout;
    HVRSafeObject<HVRLabel> m_loadMore;
    HVRSafeObject<MailPaperList> m_paper;

    HVRSafeObject<engine::Sprite> m_rewardBG_up;
    HVRSafeObject<engine::Node> m_PicNode, m_paperNode, m_posBG, m_node2;
    HVRSafeObject<engine::Scale9Sprite> m_underlineSpr;
    HVRSafeObject<HVRLabel> m_nameText, m_posTxt, m_timeText;
    HVRSafeObject<engine::ControlButton> m_deleteBtn;
};
