#pragma once

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Engine.h"
#include "Ext/GUI/HVRTableViewDelegate.h"
#include "Ext/HVRSafeObject.h"
#include "model/HVREQUMinfo.h"
#include "view/dialog/HVRBaseDialog.h"
#include "view/dialog/rank/HVRRankFrame.h"

class HVREquipmentRankInfo;

// The equipment power ranking (layout "EquipmentRank"): this kingdom's list (30) or all
// kingdoms' (31) behind two tabs, each loaded once per opening, and the detail card of a tapped
// row with the piece's name, owner, level limit, power, up to four attribute lines and its
// description. A local row's attributes are asked of the server once per piece.
class HVREquipmentRankDlg : public HVRBaseDialog,
                            public engine::SelectorResolver,
                            public engine::MemberVariableAssigner,
                            public engine::TableViewDataSource,
                            public HVRTableViewDelegate {
public:
    static constexpr const char* kLayout = "EquipmentRank";
    static constexpr int kSheet = 7;
    static constexpr int kMaxAttributeLines = 4;
    static constexpr float kCardBaseHeight = 206;
    static constexpr float kCardLineHeight = 30;
    // The lists.
    enum Kind {
        kLocal = 30,   ///< "equip.rank": this kingdom
        kGlobal = 31,  ///< "equip.rank.global": all kingdoms
    };
    using Effects = std::map<int, HVREQUMinfo::EffectAndName>;
    using ShownEffects = std::vector<std::pair<std::string, float>>;

    static HVREquipmentRankDlg* create(int kind);
    ~HVREquipmentRankDlg() override;

    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    // The shown list: the rows held when loaded, else its command behind the spinner.
    void getRankData();
    // The shown list's rows and own place from the game data, the table reloaded.
    void updateInfo();
    void refreashData(engine::Ref* object);
    void onTipBtnClick(engine::Ref* sender, engine::Control::EventType event);
    // 30 or 31: that tab disabled, the other enabled, the kind kept; other values do nothing.
    void changeButtonState(int kind);
    void onClickEquipmentBtn0(engine::Ref* sender, engine::Control::EventType event);
    void onClickEquipmentBtn1(engine::Ref* sender, engine::Control::EventType event);

    // "receive.equipment.infor": an array of (row node, index) shows the card, anything else
    // hides it.
    void receiveEquipmentInfor(engine::Ref* object);
    void showEquipmentInfor(engine::Node* rowNode, int index);
    void initShowDlog(engine::Node* rowNode, int index);
    // Builds the card of the shown row from a detail reply (NetResult) or an attribute text
    // (String).
    void getInfor(engine::Ref* object);
    // The attribute text into the parsed map and the shown list (one line per display name).
    void parseData(const std::string& attributeText);

    int getKind() const { return m_kind; }
    int getShownIndex() const { return m_shownIndex; }
    const std::vector<HVRSafeObject<HVREquipmentRankInfo>>& getList() const { return m_list; }
    const std::map<std::string, std::string>& getAttributeCache() const { return m_attributeCache; }
    const Effects& getParsed() const { return m_parsed; }
    const ShownEffects& getShownEffects() const { return m_shown; }
    engine::TableView* getTable() const { return m_table.get(); }
    const HVRRankFrame& frame() const { return m_frame; }
    engine::Node* getCard() const { return m_equipTip.get(); }
    engine::Node* getCardContent() const { return m_equipInfoList.get(); }
    engine::Scale9Sprite* getCardBackground() const { return m_equipBg.get(); }
    engine::ControlButton* getTab(int kind) const;

    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t index) override;
    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t index) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    void tableCellWillRecycle(engine::TableView* table, engine::TableViewCell* cell) override;

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVREquipmentRankDlg"; }

private:
    HVREquipmentRankDlg() = default;
    bool init() override;
    HVREquipmentRankInfo* shownRow() const;
    // A detail reply for the piece: cached under its uuid; the card built when it is still shown.
    void receiveDetail(const std::string& uuid, engine::Ref* result);
    void buildCard(HVREquipmentRankInfo* row);
    void hideCard();

    HVRRankFrame m_frame;
    HVRSafeObject<engine::Node> m_equipTip, m_equipInfoList;
    HVRSafeObject<engine::Scale9Sprite> m_equipBg;
    HVRSafeObject<engine::ControlButton> m_equipBtn0, m_equipBtn1;
    HVRSafeObject<engine::TableView> m_table;
    int m_kind = kLocal;
    HVRSafeObject<engine::Array> m_rows;
    std::vector<HVRSafeObject<HVREquipmentRankInfo>> m_list;
    std::map<std::string, std::string> m_attributeCache;  ///< uuid to "attr" of "equip.rank.detail"
    std::set<std::string> m_asking;                       ///< uuids whose details are on their way
    Effects m_parsed;
    ShownEffects m_shown;
    int m_shownIndex = -1;
    HVRSafeObject<engine::Node> m_rowNode;
    bool m_sheetLoaded = false;
};
