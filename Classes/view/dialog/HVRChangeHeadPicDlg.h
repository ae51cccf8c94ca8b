#pragma once

#include <string>

#include "Engine.h"
#include "Ext/GUI/HVRTableViewDelegate.h"
#include "Ext/HVRSafeObject.h"
#include "Ext/HVRWeakCallback.h"
#include "view/dialog/HVRBaseDialog.h"

class HVRLabel;

// The own head picture by preset (layout "GeneralPicCCB"): six busts, a page each, paged by drag
// with a snap to the nearest page. The confirm button offers the shown picture for the price of
// item 200026 (the item when owned, spent when the change succeeds; else its gold price, shown
// here and charged by the server), free back to the stored preset while an uploaded picture is in
// use. The other button leads to the upload of an own photo (HVRGeneralCustomPicDlg). Every close
// posts "msg_change_pic_dlg_closed"; a tap outside and a confirmed change also "change.pic.remove".
class HVRChangeHeadPicDlg : public HVRBaseDialog,
                            public engine::SelectorResolver,
                            public engine::MemberVariableAssigner,
                            public engine::TableViewDataSource,
                            public HVRTableViewDelegate {
public:
    static constexpr const char* kLayout = "GeneralPicCCB";
    static constexpr int kPictureItem = 200026;
    static constexpr float kPageWidth = 520;
    static constexpr float kPageHeight = 500;
    static constexpr float kPageInset = 30;     ///< the offset of page 0
    static constexpr float kOverDrag = 300;     ///< how far a drag may pass the first and last page
    static constexpr float kDragStart = 10;     ///< a finger moved no further is no drag
    static constexpr int kSnapDistance = 20;    ///< a drag up to this snaps back
    static constexpr float kNoDragOrigin = 1000;

    static HVRChangeHeadPicDlg* create();
    ~HVRChangeHeadPicDlg() override;

    // An uploaded picture waits for review (own picture version 2000001 to 3000000).
    static bool haveUpload();
    // The preset pictures of a faction, in page order.
    static engine::Array* pictureList(int faction);

    void onEnter() override;
    void onExit() override;

    void onResetPicClick(engine::Ref* sender = nullptr,
                         engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    void onSetUserPicClick(engine::Ref* sender = nullptr,
                           engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    // The item's confirmation accepted: the change, paid with the item.
    void onUseScroll();
    // The gold confirmation accepted: the change when the gold is there, else the pay notice.
    void onOKCostGold();
    // "MSG_UPLOADIMAGE_BACK": the buttons follow the new picture version.
    void onGetPicBack(engine::Ref* object);
    // The pages shown again, on the own picture's page.
    void refreshView();
    // The buttons for the page at content x.
    void setButtonState(float x);

    // The dialog's own touch (swallowed) pages the table.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    int getSelectedIndex() const { return m_selectedIndex; }
    std::string getSelectedName() const;
    engine::Array* getPictures() const { return m_pictures.get(); }
    engine::TableView* getTable() const { return m_table.get(); }
    engine::ControlButton* getResetButton() const { return m_resetPicBtn.get(); }
    engine::ControlButton* getUserPicButton() const { return m_setUserPicBtn.get(); }
    HVRLabel* getGoldLabel() const { return m_goldNum.get(); }
    HVRLabel* getPriceText() const { return m_btnText.get(); }
    engine::Node* getGoldIcon() const { return m_goldIcon.get(); }
    engine::Node* getPageFlag() const { return m_pageFlag.get(); }
    engine::Node* getScrollContainer() const { return m_scrollContainer.get(); }
    engine::Node* getTouchCover() const { return m_touchCover.get(); }

    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t idx) override;
    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    void tableCellWillRecycle(engine::TableView*, engine::TableViewCell*) override {}

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVRChangeHeadPicDlg"; }

private:
    HVRChangeHeadPicDlg() = default;
    bool initDialog();
    void onPicturesLoaded(engine::Ref* object);
    // Sends "pic.change" for the shown picture; withItem: the item pays.
    void changePic(bool withItem);
    void closeAndRemove();
    void setUserPicTitle();
    int pageCount() const;

    HVRSafeObject<engine::Array> m_pictures;
    HVRSafeObject<engine::TableView> m_table;
    int m_selectedIndex = 0;
    float m_dragOrigin = kNoDragOrigin;  ///< content x at the drag's first move

    HVRSafeObject<engine::Node> m_scrollContainer, m_touchCover, m_goldIcon, m_packIcon, m_pageFlag, m_bgColor;
    HVRSafeObject<engine::ControlButton> m_resetPicBtn, m_setUserPicBtn;
    HVRSafeObject<HVRLabel> m_btnText, m_goldNum, m_packText, m_PicTitle;
    HVRAliveToken<HVRChangeHeadPicDlg> m_alive{this};
};
