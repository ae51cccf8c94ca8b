#pragma once

#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/GUI/HVRMultiColumnTableView.h"
#include "Ext/HVRSafeObject.h"
#include "view/dialog/HVRBaseDialog.h"

class ChangePicCell;
class HVRLabel;

// The avatar choice (layout "ChangePicView"): the built-in lord pictures of the player's faction
// in rows of four. Confirming a picked picture spends item 200026 ("pic.change", the item counts
// as used when the change succeeds), or without one opens the item's buy-and-use dialog for
// "change.pic"; the current picture only shows hint 105228. Every confirm closes the dialog, as
// does a tap outside its background.
class HVRChangePicDlg : public HVRBaseDialog,
                        public engine::SelectorResolver,
                        public engine::MemberVariableAssigner,
                        public HVRMultiColumnTableViewDataSource,
                        public HVRMultiColumnTableViewDelegate {
public:
    static constexpr const char* kLayout = "ChangePicView";
    static constexpr int kPictureItem = 200026;
    static constexpr int kGridsInRow = 4;

    static HVRChangePicDlg* create();
    ~HVRChangePicDlg() override;

    // The pictures a faction offers, in order.
    static std::vector<std::string> picturesOf(int faction);

    void onEnter() override;
    void onExit() override;
    void onChangeClick(engine::Ref* sender = nullptr,
                       engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    // "on_pic_click": the tapped picture becomes the choice.
    void onPicClick(engine::Ref* object);
    // Its touches are swallowed; one that ends outside its panel closes it.
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    const std::vector<std::string>& getPictures() const { return m_pictures; }
    const std::string& getSelected() const { return m_selected; }
    HVRMultiColumnTableView* getGrid() const { return m_grid.get(); }

    engine::TableViewCell* gridAtIndex(HVRMultiColumnTableView* table, ssize_t gridIndex) override;
    // The rows: the pictures in fours, the last row holding the rest.
    ssize_t numberOfCellsInTableView(HVRMultiColumnTableView* table) override;
    ssize_t numberOfGridsInCell(HVRMultiColumnTableView* table) override;
    engine::Size gridSizeForTable(HVRMultiColumnTableView* table) override;
    void gridTouched(HVRMultiColumnTableView*, engine::TableViewCell*) override {}

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVRChangePicDlg"; }

private:
    HVRChangePicDlg() = default;
    bool initDialog();

    std::vector<std::string> m_pictures;
    std::string m_selected;  ///< empty until a picture is tapped
    std::vector<HVRSafeObject<ChangePicCell>> m_cells;  ///< every cell made so far
    HVRSafeObject<HVRMultiColumnTableView> m_grid;
    HVRSafeObject<HVRLabel> m_titleText;
    HVRSafeObject<engine::ControlButton> m_changeBtn;
    HVRSafeObject<engine::Node> m_listContainer, m_viewBg;
};
