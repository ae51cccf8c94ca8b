#pragma once

#include <set>
#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/GUI/CCTableViewTouchIFCell.h"
#include "Ext/GUI/HVRMultiColumnTableView.h"
#include "Ext/HVRSafeObject.h"
#include "model/HVRAllianceMemberInfo.h"
#include "view/dialog/HVRBaseDialog.h"

class HVRAllianceInviteDlg;

// One player of the picker (layout "QELAllianceUserCell"): picture, name, power and the tag or
// language line; a tap asks for the mode's confirmation and sends its command.
class AllianceUserCell : public CCTableViewTouchIFCell,
                         public engine::SelectorResolver,
                         public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "QELAllianceUserCell";
    static constexpr float kHeadSize = 100;

    static AllianceUserCell* create(HVRAllianceInviteDlg* dialog);
    void setData(HVRAllianceMemberInfo* player);
    HVRAllianceMemberInfo* getPlayer() const { return m_player; }
    // The tap's action by mode (after the sound): a confirmation, a notice or the mail's choice.
    void onTapped();
    // The confirmation's OK: the mode's command for the player.
    void inviteCallBack(HVRAllianceMemberInfo* player);
    // The gift confirmation's OK: every dialog closes and the offer is paid for the player.
    static void sureToDonate(const std::string& offerId, const std::string& uid, const std::string& name);
    void inviteSuccess(engine::Ref* result);
    void appointedSuccess(engine::Ref* result);
    void setSelected(bool selected);

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    engine::Label* getNameText() const { return m_nameTxt.get(); }
    engine::Label* getPowerValue() const { return m_powerValue.get(); }
    engine::Label* getLineText() const { return m_offLineTime.get(); }
    engine::Node* getMark() const { return m_duihao.get(); }
    engine::Node* getFrame() const { return m_kuang.get(); }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "AllianceUserCell"; }

private:
    AllianceUserCell() = default;
    bool initWith(HVRAllianceInviteDlg* dialog);
    void playRemoveAni(engine::Ref* uid);

    HVRAllianceMemberInfo* m_player = nullptr;  ///< owned by the dialog's list
    HVRAllianceInviteDlg* m_dialog = nullptr;   ///< not owned; read only while the cell is shown
    int m_positionId = 0;
    int m_mode = 0;
    std::string m_giftId;
    std::string m_giftNameKey;
    std::string m_invitedUid;
    engine::Vec2 m_touchBegin;
    HVRSafeObject<engine::Node> m_headIcon, m_clickNode1, m_clickNode2, m_nodeHide1, m_nodeHide2;
    HVRSafeObject<engine::Label> m_nameTxt, m_offLineTime, m_powerTxt, m_powerValue;
    HVRSafeObject<engine::Sprite> m_duihao, m_kuang;
};

// The player picker (layout "QELAllianceInviteView"): players two a row, fetched a page at a time
// as the list is pulled up, searched by text. Mode 0 invites into the alliance, 3 picks a mail's
// recipient, 4 the receiver of a store gift, 5 adds friends (one at a time or in a batch); 1
// (with a position id), 2 and 21 to 24 are the kingdom's appointment and gifts.
class HVRAllianceInviteDlg : public HVRBaseDialog,
                             public engine::SelectorResolver,
                             public engine::MemberVariableAssigner,
                             public HVRMultiColumnTableViewDataSource,
                             public HVRMultiColumnTableViewDelegate {
public:
    static constexpr const char* kLayout = "QELAllianceInviteView";
    static constexpr int kPageSize = 8;
    static constexpr float kPullTravel = 40;
    using Record = HVRSafeObject<HVRAllianceMemberInfo>;

    static HVRAllianceInviteDlg* create(int positionId, int mode, const std::string& giftId,
                                        const std::string& giftNameKey);
    ~HVRAllianceInviteDlg() override;

    // Above 0: the Lua store view to return to when the picker leaves (1 recharge, 2 gold store).
    virtual int getBackTo() const { return m_backTo; }
    virtual void setBackTo(int backTo) { m_backTo = backTo; }

    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    // Asks for the next page (or nothing once the server's total is listed).
    void callMore();
    void onSearchClick(engine::Ref* sender, engine::Control::EventType event);
    void onInviteClick(engine::Ref* sender, engine::Control::EventType event);
    void onBatchClick(engine::Ref* sender, engine::Control::EventType event);
    void onConfirmClick(engine::Ref* sender, engine::Control::EventType event);
    // Replies: a search page, the alliance's members.
    void updateData(engine::Ref* result);
    void getAllianceMemberData(engine::Ref* result);
    void refresh(engine::Ref* object = nullptr);
    void removeOneData(engine::Ref* uid);
    engine::EditBox* getSearchBox() const { return m_editBox.get(); }

    int getPositionId() const { return m_positionId; }
    int getMode() const { return m_mode; }
    const std::string& getGiftId() const { return m_giftId; }
    const std::string& getGiftNameKey() const { return m_giftNameKey; }
    const std::string& getLanguageCode() const { return m_langCode; }
    const std::vector<Record>& getPlayers() const { return m_players; }
    int getTotal() const { return m_total; }
    int getPagesReceived() const { return m_pagesReceived; }
    bool isBatch() const { return m_batch; }
    const std::vector<std::string>& getSelectedUids() const { return m_selected; }
    // Batch mode: selects or deselects the player.
    void toggleSelected(AllianceUserCell* cell);
    engine::Label* getTipText() const { return m_tipTxt.get(); }
    engine::Node* getInviteNode() const { return m_inviteNode.get(); }
    HVRMultiColumnTableView* getTableView() const { return m_tableView.get(); }

    void gridTouched(HVRMultiColumnTableView* table, engine::TableViewCell* grid) override;
    engine::Size gridSizeForTable(HVRMultiColumnTableView* table) override;
    engine::TableViewCell* gridAtIndex(HVRMultiColumnTableView* table, ssize_t index) override;
    ssize_t numberOfCellsInTableView(HVRMultiColumnTableView* table) override;
    ssize_t numberOfGridsInCell(HVRMultiColumnTableView* table) override;

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVRAllianceInviteDlg"; }

private:
    HVRAllianceInviteDlg() = default;
    bool init() override;
    bool isKingdomGift() const { return m_mode == 2 || (m_mode >= 21 && m_mode <= 24); }
    void search(int page, bool fromButton);
    void requestMembers();
    void addRecord(engine::Dictionary* entry, bool ownTag);
    void setTitle();

    int m_positionId = 0;
    int m_mode = 0;
    std::string m_giftId;
    std::string m_giftNameKey;
    int m_backTo = 0;
    std::string m_allianceId;
    std::string m_langCode = "en";
    std::string m_searchText;
    std::set<std::string> m_seenUids;  ///< listed since the last search
    int m_total = 0;
    int m_pagesReceived = 0;           ///< pages answered since the last search
    bool m_searched = false;           ///< the list shows a search's result
    bool m_firstLoad = true;
    bool m_batch = false;
    bool m_sheetsLoaded = false;
    std::vector<std::string> m_selected;
    std::vector<Record> m_players;
    engine::Vec2 m_touchBegin;
    float m_savedMinOffset = 0;  ///< the grid's lowest offset at the last pull
    float m_savedOffset = 0;     ///< its offset then
    HVRSafeObject<engine::EditBox> m_editBox;
    HVRSafeObject<HVRMultiColumnTableView> m_tableView;
    HVRSafeObject<engine::Scale9Sprite> m_viewBg;
    HVRSafeObject<engine::Node> m_infoList, m_searchNode, m_inviteNode, m_waitNode, m_bottom_node;
    HVRSafeObject<engine::ControlButton> m_searchBtn, onInviteBtn, m_batchBtn, m_confirmBtn;
    HVRSafeObject<engine::Label> m_goldTxt, m_titleTxt, m_tipTxt, m_moreTxt;
};
