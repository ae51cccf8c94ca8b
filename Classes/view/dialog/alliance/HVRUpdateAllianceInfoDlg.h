#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/GUI/CCIFTouchNode.h"
#include "Ext/GUI/HVRMultiColumnTableView.h"
#include "Ext/HVRSafeObject.h"
#include "view/dialog/HVRBaseDialog.h"

class HVRAllianceInfo;
class HVRLabel;
class HVRLangListView;

// The functions of the settings list, in list order.
enum AllianceSettingKind {
    kSettingIntro = 0,
    kSettingRecruit,
    kSettingName,
    kSettingTag,
    kSettingLanguage,
    kSettingRankTitles,
    kSettingTerritoryNames,
    kSettingKindCount
};

// One function of the alliance settings (layout "UpdateAllianceInfoCell"): a header that opens and
// closes it and the section of its kind. Changes go to the server ("al.attr", "al.rankname.set",
// "al.territoryname.set"); the player's alliance record takes them on success only, and a refused
// "al.attr" puts the section back as the record shows it.
class HVRAllianceChangeFunCell : public CCIFTouchNode,
                                 public HVRMultiColumnTableViewDataSource,
                                 public HVRMultiColumnTableViewDelegate,
                                 public engine::SelectorResolver,
                                 public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "UpdateAllianceInfoCell";
    static constexpr float kKnobOn = 308;
    static constexpr float kKnobOff = 220;
    static constexpr int kSwitchGuardMs = 500;  ///< touches on the switch closer than this are refused
    static constexpr int kUnusableMark = 0;     ///< children of the name and tag check marks
    static constexpr int kUsableMark = 1;
    static constexpr int kBoxCount = 5;
    // What a rank title or territory name box's mark shows.
    enum class Mark { kHidden, kGood, kBad };

    static HVRAllianceChangeFunCell* create(const std::string& title, HVRAllianceInfo* alliance, int kind);
    ~HVRAllianceChangeFunCell() override;

    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    void open();
    void reset();
    bool isOpen() const { return m_open; }
    int getKind() const { return m_kind; }
    const std::string& getTitle() const { return m_title; }

    // One pass of the name or tag test (every frame while its box is there).
    void checkAllianceNameAndAbbr();
    // One pass of the rank title, respectively territory name, test.
    void checkRankTitle();
    void checkTerritoryTitle();
    // Schedules the language list for the next frame (kind 4).
    void showTabView();

    void onEditClick(engine::Ref* sender, engine::Control::EventType event);
    void onSaveClick(engine::Ref* sender, engine::Control::EventType event);
    void onNameModifyClick(engine::Ref* sender, engine::Control::EventType event);
    void onModifyAbbrClick(engine::Ref* sender, engine::Control::EventType event);
    void modifyRankClick(engine::Ref* sender, engine::Control::EventType event);
    void modifyTNameClick(engine::Ref* sender, engine::Control::EventType event);
    void clickHandle(engine::Ref*, engine::Control::EventType) {}

    // --- views of the state (tests and the main job) ---
    engine::Scale9Sprite* getBackground() const { return m_bg.get(); }
    engine::Scale9Sprite* getHeader() const { return m_bg2.get(); }
    engine::Sprite* getArrow() const { return m_arrow.get(); }
    engine::Sprite* getKnob() const { return m_touchBtn1.get(); }
    engine::Sprite* getSwitchTrack() const { return m_touchBtnBg.get(); }
    engine::Node* getSection(int kind) const;
    engine::Node* getRecruitOpenNode() const { return m_recruitOpen.get(); }
    engine::Label* getIntroLabel() const { return m_announceTxt.get(); }
    engine::EditBox* getIntroBox() const { return m_introBox.get(); }
    engine::ControlButton* getEditButton() const { return m_btnEdit.get(); }
    engine::ControlButton* getSaveButton() const { return m_btnSave.get(); }
    engine::EditBox* getNameBox() const { return m_nameBox.get(); }
    engine::ControlButton* getNameButton() const { return m_modifyBtn.get(); }
    engine::ControlButton* getTagButton() const { return m_modifyAbbrBtn.get(); }
    engine::Node* getNameMarks() const { return m_nameOKNode.get(); }
    engine::Node* getTagMarks() const { return m_abbrOKNode.get(); }
    HVRLabel* getNamePriceLabel() const { return m_nameGoldTxt.get(); }
    HVRLabel* getTagPriceText() const { return m_modifyAbbrTxt.get(); }
    HVRLabel* getTagPriceLabel() const { return m_abbrGoldTxt.get(); }
    engine::Sprite* getTagGoldMark() const { return m_brifGold.get(); }
    const std::string& getLastSentText() const { return m_lastSentText; }
    int getSentRecruit() const { return m_sentRecruit; }
    HVRLangListView* getLangList() const { return m_langList.get(); }
    engine::Node* getLangHost() const { return m_langListNode.get(); }
    engine::EditBox* getRankBox(int i) const { return m_rankBoxes[i].get(); }
    engine::EditBox* getTerritoryBox(int i) const { return m_territoryBoxes[i].get(); }
    engine::Label* getRankLabel(int i) const { return m_rankTxt[i].get(); }
    engine::Label* getTerritoryLabel(int i) const { return m_nameTxt[i].get(); }
    engine::Sprite* getLock(int i) const { return m_lock[i].get(); }
    Mark getRankMark(int i) const { return m_rankMarks[i]; }
    Mark getTerritoryMark(int i) const { return m_territoryMarks[i]; }
    engine::ControlButton* getRankButton() const { return m_rankBtn.get(); }
    engine::ControlButton* getTerritoryButton() const { return m_nameBtn.get(); }

    // The flag grid (empty: no kind shows it).
    engine::TableViewCell* gridAtIndex(HVRMultiColumnTableView* table, ssize_t index) override;
    ssize_t numberOfCellsInTableView(HVRMultiColumnTableView* table) override;
    ssize_t numberOfGridsInCell(HVRMultiColumnTableView*) override { return 4; }
    engine::Size gridSizeForTable(HVRMultiColumnTableView*) override { return engine::Size(120, 120); }
    void gridTouched(HVRMultiColumnTableView*, engine::TableViewCell*) override {}

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVRAllianceChangeFunCell"; }

private:
    HVRAllianceChangeFunCell() = default;
    bool initWith(const std::string& title, HVRAllianceInfo* alliance, int kind);
    void setFixedTexts();
    // Knob, texts and nodes of the recruitment section for a state.
    void showRecruit(bool on);
    void sendRecruit(bool on);
    // The tag section's price texts as the record's "abbrRename" gives them.
    void showTagPrice();
    void openRankTitles();
    void openTerritoryNames();
    void showRankLabels();
    void showTerritoryLabels();
    // The test of five boxes: marks, the button; true when a box holds text and all are valid.
    void checkBoxes(const std::array<HVRSafeObject<engine::EditBox>, kBoxCount>& boxes,
                    const std::array<HVRSafeObject<engine::Sprite>, kBoxCount>& marks,
                    std::array<Mark, kBoxCount>& shown, engine::ControlButton* button);
    void removeBoxes();
    void stopChecks();

    void sendTextCheck(const std::string& text);
    // The server's answers about the name and the tag `text`.
    void updateModifyBtnStatus(const std::string& text, engine::Ref* result);
    void onCheckAllianceTag(const std::string& text, engine::Ref* result);
    // An answer about `text` for its marks and send button; it counts only while `text` is still in
    // the box.
    void onTextChecked(const std::string& text, engine::Ref* result, engine::Node* marks,
                       engine::ControlButton* button);
    void attrSuccess(engine::Ref* result);
    void attrFail(engine::Ref* result);
    void saveSuccess(engine::Ref* result);
    void saveNameSuccess(engine::Ref* result);
    void modifyAbbrSuccess(engine::Ref* result);
    void modifyRankTitleCallBack(engine::Ref* result);
    void modifyTerritoryTitleCallBack(engine::Ref* result);

    std::string m_title;
    int m_kind = 0;
    HVRAllianceInfo* m_alliance = nullptr;  ///< the player's alliance record; not owned
    bool m_open = false;
    bool m_dragging = false;
    int m_sentRecruit = 0;
    int64_t m_lastSwitchTouch = 0;  ///< monotonic milliseconds of the last accepted switch touch
    bool m_switchTouched = false;   ///< a switch touch was accepted since the cell was made
    engine::Vec2 m_touchStart;
    float m_knobStartX = kKnobOff;  ///< the knob's x when the touch began
    std::string m_lastSentText;
    std::string m_sentIntro, m_sentName;  ///< the texts of the "al.attr" on its way
    std::string m_sentTexts[kBoxCount];   ///< the five boxes as sent
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);  ///< checks in flight hold it weakly
    std::array<Mark, kBoxCount> m_rankMarks{};
    std::array<Mark, kBoxCount> m_territoryMarks{};

    HVRSafeObject<engine::EditBox> m_introBox, m_nameBox;
    std::array<HVRSafeObject<engine::EditBox>, kBoxCount> m_rankBoxes, m_territoryBoxes;
    HVRSafeObject<HVRMultiColumnTableView> m_flagTable;
    HVRSafeObject<engine::Array> m_flagNames;
    HVRSafeObject<HVRLangListView> m_langList;

    HVRSafeObject<engine::Scale9Sprite> m_bg, m_bg2;
    HVRSafeObject<engine::Sprite> m_arrow, m_touchBtnBg, m_touchBtn1, m_brifGold;
    HVRSafeObject<HVRLabel> m_nameTxtTitle, m_touchTxt1, m_touchTxt2, m_tipResuitTxt, m_nameTip1, m_nameTip2,
        m_modifyNameTxt, m_nameGoldTxt, m_abbrTip1, m_abbrTip2, m_modifyAbbrTxt, m_abbrGoldTxt, m_flagTitle1,
        m_flagTitle2, m_modifyFlagTxt, m_flagGoldTxt, m_allianceLangIntr, m_oldTitle, m_newTitle, m_rankTip,
        m_oldTNameTitle, m_newTNameTitle, m_nameTip;
    HVRSafeObject<engine::Label> m_announceTxt;
    HVRSafeObject<engine::Node> m_itemcon, m_funNode, m_iconNode, m_funNode1, m_announceNode, m_funNode2,
        m_recruitOpen, m_recruitClose, m_funNameNode, m_inputNameNode, m_nameGold, m_nameOKNode, m_funAbbrNode,
        m_inputAbbrNode, m_abbrOKNode, m_funFlagNode, m_oldFlagNode, m_newFlagNode, m_flagList, m_funLangNode,
        m_langListNode, m_funRankNode, m_funTNameNode;
    HVRSafeObject<engine::ControlButton> m_btnEdit, m_btnSave, m_modifyBtn, m_modifyAbbrBtn, m_modifyFlagBtn,
        m_rankBtn, m_nameBtn;
    std::array<HVRSafeObject<engine::Label>, kBoxCount> m_rankTxt, m_nameTxt;
    std::array<HVRSafeObject<engine::Node>, kBoxCount> m_inputRank, m_inputName;
    std::array<HVRSafeObject<engine::Sprite>, kBoxCount> m_check, m_tcheck, m_lock;
};

// A flag of the (never shown) flag grid: frame "icon_kuang.png" with the flag in its centre.
class HVRAllianceFlagCell : public engine::TableViewCell {
public:
    static HVRAllianceFlagCell* create(const std::string& flag);
    const std::string& getFlag() const { return m_flag; }
    std::string getDescription() const override { return "HVRAllianceFlagCell"; }

private:
    HVRAllianceFlagCell() = default;
    bool initWith(const std::string& flag);
    std::string m_flag;
};

// The alliance settings (layout "UpdateAllianceInfoView"): a scroll list of one cell per function
// the player's rank may use, at most one of them open.
class HVRUpdateAllianceInfoDlg : public HVRBaseDialog,
                                 public engine::SelectorResolver,
                                 public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "UpdateAllianceInfoView";

    // `openKind` -1: every cell closed; 0 to 6: that kind's cell open when the player has it.
    static HVRUpdateAllianceInfoDlg* create(int openKind);
    ~HVRUpdateAllianceInfoDlg() override;

    // The kinds the player's rank, or a given rank, may use, in list order.
    static std::vector<int> shownKinds();
    static std::vector<int> shownKinds(int rank);

    virtual bool init(int openKind);
    void onEnter() override;
    void onExit() override;

    // Lays the list out; `openKind` an Integer with the open cell's kind, or null.
    void updatePosition(engine::Ref* openKind);

    const std::vector<HVRSafeObject<HVRAllianceChangeFunCell>>& getCells() const { return m_cells; }
    HVRAllianceChangeFunCell* getCell(int kind) const;
    engine::ScrollView* getScrollView() const { return m_scrollView.get(); }
    engine::Node* getFunctionArea() const { return m_funNode.get(); }

    // The layout has no handlers.
    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVRUpdateAllianceInfoDlg"; }

private:
    HVRUpdateAllianceInfoDlg() = default;
    using HVRBaseDialog::init;

    HVRSafeObject<engine::Node> m_funNode;
    HVRSafeObject<engine::Scale9Sprite> m_background;
    HVRSafeObject<engine::ScrollView> m_scrollView;
    std::vector<HVRSafeObject<HVRAllianceChangeFunCell>> m_cells;
};
