/*
 * Declares the dialog that gives an office to one player or takes it back, and the row type that
 * shows one office in its table. The dialog acts as data source for the table and keeps two arrays
 * of records, m_offices and m_shown. Both types receive their nodes by name from the layout
 * loader, through onAssignCCBMemberVariable, so those members are null until the layout has been
 * loaded. The choice lives in two places that have to agree: a static number shared by the rows
 * and m_chosen in the dialog.
 */
#pragma once

#include <string>

#include "Engine.h"
#include "Ext/GUI/CCTableViewTouchIFCell.h"
#include "Ext/GUI/HVRTableViewDelegate.h"
#include "Ext/HVRSafeObject.h"
#include "view/dialog/HVRBaseDialog.h"

class HVRHeadImgNode;
class HVRLabel;
class HVROfficeInfo;
class HVRPlayerInfo;

// One office of the appointment list (layout "KingdomAppointCell"): its holder or its name, its
// picture, its effects and the selection frame. A still tap (at most 30 points up or down) inside
// the list and the click area chooses it for every row and the view.
class KingdomAppointCell : public CCTableViewTouchIFCell, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "KingdomAppointCell";
    static constexpr float kDrag = 30;
    // The dialog registry builds its sample row with a null list, so a row has to be constructible
    // without a surrounding frame.
    static KingdomAppointCell* create(HVROfficeInfo* info, engine::Node* list);
    ~KingdomAppointCell() override;
    void setData(HVROfficeInfo* info);
    void refreshCell(engine::Ref* id);
    void clickCellHandle(engine::Ref* id);
    // The office chosen in every row; -1 when none.
    static int& selected();

    // These getters lend a bare pointer and add no reference. A caller that keeps one beyond the
    // row's life has to retain it itself.
    HVROfficeInfo* getInfo() const { return m_info.get(); }
    engine::Node* getSelectNode() const { return m_selectNode.get(); }
    engine::Node* getClickArea() const { return m_clickArea.get(); }
    HVRLabel* getNameLabel() const { return m_nameTxt.get(); }

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "KingdomAppointCell"; }

private:
    // The private constructor and the bool initialiser force creation through create, the one
    // place where a half-built row can be turned into null.
    KingdomAppointCell();
    bool initWith(HVROfficeInfo* info, engine::Node* list);

    HVRSafeObject<HVROfficeInfo> m_info;
    // A plain pointer, because a counted one would close a cycle (frame, table, row, frame) and
    // none of the three would be freed. It is valid only while the frame outlives the row.
    engine::Node* m_list = nullptr;  ///< the frame holding the table that holds the row
    HVRSafeObject<HVRHeadImgNode> m_headNode;
    // Where the touch began, the point a drag is measured from. With kDrag at 30, a start at y 400
    // and an end at y 425 is still a tap, while an end at y 440 is a scroll.
    engine::Vec2 m_touchStart;
    HVRSafeObject<engine::Node> m_clickArea, m_iconNode, m_selectNode, m_tipNode1, m_tipNode2, m_tipNode3;
    HVRSafeObject<HVRLabel> m_nameTxt, m_txt1, m_txt2, m_txt3, m_txtValue1, m_txtValue2, m_txtValue3;
};

// The appointment of one player (layout "KingdomAppointView"): the officials or the servants in a
// list; appoint gives the chosen vacant office to the player (unless they hold one), remove
// empties a held one, each after a confirmation.
class KingdomAppointView : public HVRBaseDialog,
                           public engine::MemberVariableAssigner,
                           public engine::SelectorResolver,
                           public engine::TableViewDataSource,
                           public HVRTableViewDelegate {
public:
    static constexpr const char* kLayout = "KingdomAppointView";
    static KingdomAppointView* create(const std::string& uid, const std::string& name);
    // Null without a record.
    static KingdomAppointView* createByPlayerInfo(HVRPlayerInfo* player);
    ~KingdomAppointView() override;

    const std::string& getUid() const { return m_uid; }
    const std::string& getName() const { return m_name; }
    int getChosen() const { return m_chosen; }
    engine::Array* getShown() const { return m_shown.get(); }
    engine::TableView* getList() const { return m_list.get(); }
    engine::ControlButton* getAppointButton() const { return m_appointBtn.get(); }
    engine::ControlButton* getRemoveButton() const { return m_removeBtn.get(); }
    // Any number other than 1 gives the second tab, so getTab(0) and getTab(2) return the same
    // button.
    engine::ControlButton* getTab(int tab) const { return tab == 1 ? m_tab1.get() : m_tab2.get(); }

    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    // Claims each touch that reaches the view, wherever it lands. The engine delivers the later
    // events of a touch only to a listener that returned true here.
    bool onTouchBegan(engine::Touch*, engine::Event*) override { return true; }
    void onClickTab1(engine::Ref* sender, engine::Control::EventType event);
    void onClickTab2(engine::Ref* sender, engine::Control::EventType event);
    void onClickAppointBtn(engine::Ref* sender, engine::Control::EventType event);
    void onRemoveAppointedBtn(engine::Ref* sender, engine::Control::EventType event);
    void getOfficersData(engine::Ref* result);
    void clickCellHandle(engine::Ref* id);
    void appointedFun();
    void removeAppointedFun();
    void appointedSuccess(engine::Ref* result);
    void removeAppointedSuccess(engine::Ref* result);

    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t index) override;
    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t index) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    // The view undoes nothing when a row is recycled, so a reused row depends on setData to
    // replace what its previous office left.
    void tableCellWillRecycle(engine::TableView*, engine::TableViewCell*) override {}

    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    // An empty handler for each name: the layout's buttons have to be controls, resolved by the
    // method above, and not menu items.
    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    std::string getDescription() const override { return "KingdomAppointView"; }

private:
    KingdomAppointView(const std::string& uid, const std::string& name);
    bool initView();
    void showPlaces(int first, int last);
    void refreshData();
    void btnHandle();
    HVROfficeInfo* shownOffice(int id) const;

    std::string m_uid, m_name;
    HVRSafeObject<HVRPlayerInfo> m_player;
    HVRSafeObject<engine::Array> m_offices, m_shown;
    // The office id chosen in this view, -1 for none. It starts afresh with each view, whereas the
    // static KingdomAppointCell::selected() outlives it; if the two drift apart, the marked row is
    // not the office acted upon.
    int m_chosen = -1;
    bool m_sheetLoaded = false;
    HVRSafeObject<engine::TableView> m_list;
    HVRSafeObject<engine::Node> m_viewBg, m_infoList;
    HVRSafeObject<engine::ControlButton> m_tab1, m_tab2, m_appointBtn, m_removeBtn;
};
