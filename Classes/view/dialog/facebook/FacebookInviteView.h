#pragma once

#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/GUI/HVRMultiColumnTableView.h"
#include "Ext/HVRSafeObject.h"
#include "view/dialog/HVRBaseDialog.h"

class HVRLabel;

// The social-network friend picker (layout "InviteFriends", full screen): friends in a grid of five
// columns, at most kBatch at a time, all selected when shown. Send hands the selected ids to the
// social network as an app request; each "MFBRequestResult" then shows the next batch of friends
// not sent to yet. Type "0" invites friends to the game; type "2" asks them for help in the
// treasure mine and may also post the call-for-help story. The flags it sets ("1" selected or sent,
// "0" not) stay in the caller's dictionaries.
class FacebookInviteView : public HVRBaseDialog,
                           public engine::SelectorResolver,
                           public engine::MemberVariableAssigner,
                           public HVRMultiColumnTableViewDataSource,
                           public HVRMultiColumnTableViewDelegate {
public:
    static constexpr const char* kLayout = "InviteFriends";
    static constexpr size_t kBatch = 50;
    static constexpr int kGridsInRow = 5;
    static constexpr float kNextBatchDelay = 0.2f;

    // friends: friend dictionaries ("id", "name", "picture", "flag"), may be null; type "0" invites,
    // "2" asks for help in the treasure mine.
    static FacebookInviteView* create(engine::Array* friends, const std::string& type);
    ~FacebookInviteView() override;

    const std::string& getType() const { return m_type; }
    // Every friend given, in order.
    engine::Array* getFriends() const { return m_friends.get(); }
    // The friends in the grid.
    engine::Array* getShownFriends() const { return m_shown.get(); }
    bool getSelectionState() const { return m_selected; }

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch*, engine::Event*) override {}
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    void onSendClick(engine::Ref* sender = nullptr,
                     engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    void onSellectClick(engine::Ref* sender = nullptr,
                        engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    void onSearchClick(engine::Ref* sender = nullptr,
                       engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    // "MFB_invite_cell_click": the selection state follows the shown friends' flags.
    void onCellClickHandle(engine::Ref* object);
    // "MFBRequestResult": the next batch shortly after.
    void getRequestFriends(engine::Ref* object);
    void delayShowData(float dt = 0);
    void refreshData(float dt = 0);
    // The friends from the game data's cached invitable friends, the first kBatch selected.
    void initData();
    // Every unselected friend, without limit.
    void inviteSuccess();
    void addLoadingAni();
    void removeLoadingAni();

    HVRMultiColumnTableView* getGrid() const { return m_grid.get(); }
    engine::EditBox* getSearchBox() const { return m_searchBox.get(); }
    engine::ControlButton* getSelectButton() const { return m_selectBtn.get(); }
    engine::ControlButton* getSendButton() const { return m_sendBtn.get(); }
    HVRLabel* getTip() const { return m_tip.get(); }
    engine::Node* getViewBg() const { return m_viewBg.get(); }
    engine::Node* getListContainer() const { return m_listContainer.get(); }
    engine::Sprite* getLoadingSprite() const { return m_loading.get(); }

    engine::TableViewCell* gridAtIndex(HVRMultiColumnTableView* table, ssize_t gridIndex) override;
    ssize_t numberOfCellsInTableView(HVRMultiColumnTableView* table) override;
    ssize_t numberOfGridsInCell(HVRMultiColumnTableView* table) override;
    engine::Size gridSizeForTable(HVRMultiColumnTableView* table) override;
    void gridTouched(HVRMultiColumnTableView*, engine::TableViewCell*) override {}
    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "FacebookInviteView"; }

private:
    FacebookInviteView() = default;
    bool initView(engine::Array* friends, const std::string& type);
    void showSelectionLook();
    void reloadGrid();
    // The call-for-help story of type "2", when the configuration and the last post allow it.
    void postCallForHelp();

    std::string m_type;
    HVRSafeObject<engine::Array> m_friends;  ///< every friend
    HVRSafeObject<engine::Array> m_shown;    ///< the grid's friends, at most kBatch but after inviteSuccess
    bool m_selected = true;                  ///< some shown friend is selected
    HVRSafeObject<engine::EditBox> m_searchBox;
    HVRSafeObject<HVRMultiColumnTableView> m_grid;
    HVRSafeObject<engine::Sprite> m_loading;
    HVRSafeObject<engine::Node> m_listContainer, m_viewBg, m_fireNode1, m_fireNode2, m_bottomNode, m_searchNode;
    HVRSafeObject<engine::ControlButton> m_sendBtn, m_selectBtn, m_searchBtn;
    HVRSafeObject<HVRLabel> m_tip, m_desLabel;
};
