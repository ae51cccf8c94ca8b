#pragma once

#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/GUI/CCTableViewTouchIFCell.h"
#include "Ext/HVRSafeObject.h"
#include "view/dialog/HVRBaseDialog.h"

class HVRLabel;

// One active skill of the strip (layout "UseSkillItemCell"): its icon at most kIconSize, grey
// with a lock while unlearned, and its cool-down counting down. A tap on the click area posts
// "on_skill_click" with the skill id.
class HVRUseSkillCell : public CCTableViewTouchIFCell,
                        public engine::SelectorResolver,
                        public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "UseSkillItemCell";
    static constexpr const char* kTimerKey = "HVRUseSkillCell.updateTime";
    static constexpr float kIconSize = 78;

    static HVRUseSkillCell* create(const std::string& skillId);

    void setData(const std::string& skillId);
    void updateTime(float dt = 0);

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    const std::string& getSkillId() const { return m_skillId; }
    bool isTimerRunning() const { return m_timerRunning; }
    engine::Node* getCdNode() const { return m_cdNode.get(); }
    engine::Node* getHead() const { return m_head.get(); }
    engine::Sprite* getClickNode() const { return m_clickNode.get(); }
    HVRLabel* getTimeTxt() const { return m_timeTxt.get(); }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVRUseSkillCell"; }

private:
    HVRUseSkillCell() = default;
    bool initCell(const std::string& skillId);

    std::string m_skillId;
    bool m_timerRunning = false;
    HVRSafeObject<engine::Node> m_head, m_cdNode, m_ccNode;
    HVRSafeObject<HVRLabel> m_timeTxt;
    HVRSafeObject<engine::Sprite> m_clickNode;
};

// The lord's active skills (layout "UseSkillViewCCB", a pop-up): the "sk" items of types 10 to 16
// in a strip, the chosen one's detail with its cool-down and the use button. A learned skill is
// used by "skill.use" and acts by its type; an unlearned one opens the lord's talent tree on it.
// The cool-downs shown are the general manager's; the server decides whether a skill may be used.
class HVRUseSkillDlg : public HVRBaseDialog,
                       public engine::SelectorResolver,
                       public engine::MemberVariableAssigner,
                       public engine::TableViewDataSource,
                       public engine::TableViewDelegate {
public:
    static constexpr const char* kLayout = "UseSkillViewCCB";
    static constexpr const char* kTimerKey = "HVRUseSkillDlg.updateCDTime";
    static constexpr float kCellWidth = 115;
    static constexpr float kCellHeight = 110;
    static constexpr float kDetailIconSize = 100;
    static constexpr int kSwipeSlack = 10;

    static HVRUseSkillDlg* create();
    ~HVRUseSkillDlg() override;

    // The cool-down length the tip names: 8 hours for "601000" and "602700", 4 hours otherwise.
    static int coolDownLength(const std::string& skillId);

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    void onUseClick(engine::Ref* sender = nullptr,
                    engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    // "on_skill_click": the posted skill becomes the chosen one.
    void onPicClick(engine::Ref* skillId);
    void successCallBack(engine::Ref* result);
    void failCallBack(engine::Ref* result);
    void updateCDTime(float dt = 0);
    void initLeftAndRightBtn(int offset);

    const std::vector<std::string>& getSkills() const { return m_skills; }
    const std::string& getSelected() const { return m_selected; }
    engine::TableView* getTable() const { return m_table.get(); }
    engine::ControlButton* getUseButton() const { return m_useBtn.get(); }
    engine::Node* getNode(const std::string& member) const;
    HVRLabel* getLabel(const std::string& member) const;

    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t idx) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    void tableCellTouched(engine::TableView*, engine::TableViewCell*) override {}
    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVRUseSkillDlg"; }

private:
    HVRUseSkillDlg() = default;
    bool initDialog();
    // The in-effect panel in the detail's place, with its text and picture (types 11 and 14).
    void showInEffect(const char* textKey, const char* picture);

    std::vector<std::string> m_skills;
    std::string m_selected;
    bool m_sheetsLoaded = false;
    engine::Vec2 m_touchStart;
    int m_startOffset = 0;
    HVRSafeObject<engine::TableView> m_table;
    HVRSafeObject<engine::Node> m_listContainer, m_viewBg, m_moveNode, m_head, m_useSkillNode, m_useNode, m_clickArea,
        m_useBgNode;
    HVRSafeObject<HVRLabel> m_skillTitle, m_descTxt, m_tipsTxt, m_skillName, m_useTxt;
    HVRSafeObject<engine::ControlButton> m_useBtn;
    HVRSafeObject<engine::Sprite> m_skillItemBg, m_leftSpr, m_rightSpr;
};
