#pragma once

#include <string>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "model/HVRGeneralInfo.h"
#include "view/dialog/HVRBaseDialog.h"

class HVRGeneralSkillCell;
class HVRLabel;

// A general's three skill trees "50000", "50001", "50002" as tabs (layout "Generaltianfu_02"): the
// cells of the shown tree on its grid in a scroll view with their connector lines, the points used
// per tree and the lord's free points, the reset of every learned skill for gold or item 200040
// ("skill.clear") and the choice ("ability.confirm") or re-draw ("ability.random") of an offered
// ability. A changed tree is saved in one "skill.save" when the tab changes or the dialog closes.
// The trees change only when the server has agreed; the reset price is shown, the server decides.
class HVRGeneralSkillListDlg : public HVRBaseDialog,
                               public engine::SelectorResolver,
                               public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "Generaltianfu_02";
    static constexpr int kResetItem = 200040;
    static constexpr int kSkillSheet = 105;
    static constexpr float kContentWidth = 640;
    static constexpr int kMaxBalls = 35;  ///< balls flown per tree at a reset

    // Null without a general. The tree picks the tab ("50000" 1, "50001" 2, any other 3); the
    // focus skill is scrolled to at the first refresh.
    static HVRGeneralSkillListDlg* create(HVRGeneralInfo* general, const std::string& treeId,
                                          const std::string& focusSkillId);
    ~HVRGeneralSkillListDlg() override;

    // The cell's place on the grid: (column x 80 - 82, -(row x 280) - 40).
    static engine::Vec2 getPointByIndex(int column, int row);
    // A connector piece's tag: skill x 100 + wave x 1000 + index; -1 when it would not fit an int.
    static int lineTag(int64_t skillId, int wave, int index);

    void onEnter() override;
    void onExit() override;

    void onTabClick1(engine::Ref* sender = nullptr,
                     engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    void onTabClick2(engine::Ref* sender = nullptr,
                     engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    void onTabClick3(engine::Ref* sender = nullptr,
                     engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    // Rebuilds the current tree's cells and lines; with `reposition` the view scrolls to the top
    // (or the focus skill), else it keeps its offset.
    void refreshView(bool reposition);
    void addCell(HVRGeneralSkillInfo* skill);
    // The connector lines of every cell.
    void addLine();
    // Lights the pieces of a skill's lines one wave after another.
    void addLineAni(const std::string& skillId);
    void setBtnState();
    // The batch save of a changed tree.
    void saveData();
    void refreshPoint(engine::Ref* object = nullptr);
    void generalSkillChange(engine::Ref* object = nullptr);
    void unLockSkill(engine::Ref* object);
    int getResetItemNum() const;
    void resetBtnIcon();

    void onSkillReset(engine::Ref* sender = nullptr,
                      engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    void confirmResetSkill();
    void resetSuccess(engine::Ref* result = nullptr);
    void playResetAni(int first, int second, int third);
    void delayPlayAni();
    void playCountPoint(float dt = 0);
    void onAbilityResetClick();
    void confirmResetAbility();

    HVRGeneralInfo* getGeneral() const { return m_general.get(); }
    // The tree and the focus skill the dialog was opened with.
    const std::string& getAbilityId() const { return m_id; }
    const std::string& getText() const { return m_text; }
    const std::string& getCurrentTree() const { return m_currentTree; }
    bool isChanged() const { return m_changed; }
    int getShownPoints() const { return m_shownPoints; }
    engine::ScrollView* getScrollView() const { return m_scrollView.get(); }
    // The cell of a skill in the shown tree; null when absent.
    HVRGeneralSkillCell* getCell(const std::string& skillId) const;
    engine::Node* getNode(const std::string& member) const;
    HVRLabel* getLabel(const std::string& member) const;

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVRGeneralSkillListDlg"; }

private:
    HVRGeneralSkillListDlg() = default;
    bool initDialog();
    void selectTab(int tab);
    void playUnLockEnd();
    // The caption and the number of free points (the shown ones while they count up).
    void showFreePoints();
    // The shown tree's records: the general's, or locked ones from the database item.
    HVRGeneralInfo::SkillTree shownTree() const;

    HVRSafeObject<HVRGeneralInfo> m_general;
    std::string m_id;           ///< the tree given to create
    std::string m_text;         ///< the focus skill given to create
    std::string m_currentTree;
    std::string m_focus;        ///< the focus skill still to scroll to
    int m_lowestCell = 0;       ///< lowest cell y while cells are added, then the content height
    int m_shownPoints = 0;      ///< the free points counting up after a reset
    int m_countDown = 0;        ///< ticks left of the count-up
    bool m_counting = false;    ///< the count-up runs
    int m_extendHeight = 0;
    bool m_changed = false;
    bool m_sheetHeld = false;
    HVRSafeObject<engine::ScrollView> m_scrollView;
    HVRSafeObject<engine::Node> m_container, m_bNode, m_parNode, m_parNode2, m_aniContainer, m_resetNode;
    HVRSafeObject<engine::ControlButton> m_skillResetBtn, m_tab1, m_tab2, m_tab3;
    HVRSafeObject<HVRLabel> m_nameTxt, m_expTxt, m_expNum, m_tabTxt1, m_tabTxt2, m_tabTxt3, m_tabValue1, m_tabValue2,
        m_tabValue3, m_btnResetText, m_btnReseValue;
    HVRSafeObject<engine::Scale9Sprite> m_viewBg;
    HVRSafeObject<engine::Sprite> m_goldIcon;
};
