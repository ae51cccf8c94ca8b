#pragma once

#include <map>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "Engine.h"
#include "Ext/GUI/CCTableViewTouchIFCell.h"
#include "Ext/GUI/HVRMultiColumnTableView.h"
#include "Ext/HVRSafeObject.h"
#include "model/HVRServerInfo.h"
#include "view/dialog/HVRBaseDialog.h"

class HVRLabel;

namespace engine::network {
class HttpClient;
class HttpResponse;
}  // namespace engine::network
namespace HVRWebRequest {
class Link;
}  // namespace HVRWebRequest

// The kingdoms the device has or may have an account on (layout "LoginService"), with the
// character's level on each: the current server above, all of them in a grid below. The list is
// asked once per run with the signed server-list request ("uuid", "loginFlag" the player's
// gmFlag) and kept in the game data's server map. Choosing another server stores it and its game
// uid as the saved account and quits after a notice; the next start logs in there.
class HVRLoginServiceDlg : public HVRBaseDialog,
                           public engine::SelectorResolver,
                           public engine::MemberVariableAssigner,
                           public HVRMultiColumnTableViewDataSource,
                           public HVRMultiColumnTableViewDelegate {
public:
    static constexpr const char* kLayout = "LoginService";
    static constexpr float kGridWidth = 260;
    static constexpr float kGridHeight = 65;
    static constexpr float kTableWidth = 550;
    static constexpr float kTableHeight = 560;
    static constexpr float kListDrop = 300;

    static HVRLoginServiceDlg* create(int type);
    ~HVRLoginServiceDlg() override;

    // The server list's answer into the server map: each entry of "serverList" that names a
    // usable host and a port of 1 to 65535 under the next position, and "country" (0 when missing)
    // as the game data's server-list country number. An answer that is no object or has no
    // "serverList" array stores nothing. The number of entries stored.
    static int storeServerList(const nlohmann::json& answer);
    // Whether the entry is the server the connection uses now (ip, port and zone).
    static bool isCurrentServer(const HVRServerInfo& info);

    void showTableView();
    void refreshView();
    void onGetServerList(engine::network::HttpClient* client, engine::network::HttpResponse* response);
    void onNewAccountBtnClick(engine::Ref* sender, engine::Control::EventType event);

    engine::TableViewCell* gridAtIndex(HVRMultiColumnTableView* table, ssize_t gridIndex) override;
    ssize_t numberOfCellsInTableView(HVRMultiColumnTableView* table) override;
    ssize_t numberOfGridsInCell(HVRMultiColumnTableView*) override { return 1; }
    engine::Size gridSizeForTable(HVRMultiColumnTableView*) override { return engine::Size(kGridWidth, kGridHeight); }
    void gridTouched(HVRMultiColumnTableView*, engine::TableViewCell*) override {}

    int getType() const { return m_type; }
    HVRMultiColumnTableView* getTable() const { return m_table.get(); }
    engine::Node* getRecentNode() const { return m_recentNode.get(); }
    engine::Node* getListNode() const { return m_listNode.get(); }
    std::string getDescription() const override { return "HVRLoginServiceDlg"; }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;

private:
    HVRLoginServiceDlg() = default;
    bool initWith(int type);
    void requestList();

    int m_type = 0;
    HVRSafeObject<HVRMultiColumnTableView> m_table;
    HVRSafeObject<HVRWebRequest::Link> m_listRequest;  ///< the list asked for; cut when the dialog goes
    HVRSafeObject<engine::Node> m_listNode, m_recentNode;
    HVRSafeObject<HVRLabel> m_text1, m_text2;
    HVRSafeObject<engine::Scale9Sprite> m_bg;
    HVRSafeObject<engine::ControlButton> m_newAccountBtn;
};

// One server of the list (layout "servercell"): its name and the character's level there; its
// button moves the saved account to that server, unless it is the current one.
class HVRServerListCell : public CCTableViewTouchIFCell,
                          public engine::SelectorResolver,
                          public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "servercell";

    static HVRServerListCell* create(int position, const HVRServerInfo& info);
    using CCTableViewTouchIFCell::init;
    bool init(int position, const HVRServerInfo& info);
    void setInfo(int position, const HVRServerInfo& info);
    void onBtnClick(engine::Ref* sender, engine::Control::EventType event);

    int getIndex() const { return m_position; }
    const HVRServerInfo& getInfo() const { return m_info; }
    HVRLabel* getNameLabel() const { return m_ipText.get(); }
    HVRLabel* getLevelLabel() const { return m_levelText.get(); }
    std::string getDescription() const override { return "HVRServerListCell"; }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;

private:
    HVRServerListCell() = default;

    int m_position = 0;
    HVRServerInfo m_info;
    HVRSafeObject<HVRLabel> m_ipText, m_levelText;
    HVRSafeObject<engine::ControlButton> m_redBtn, m_greenBtn;
};
