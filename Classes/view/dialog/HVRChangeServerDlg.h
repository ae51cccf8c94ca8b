#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "view/dialog/HVRBaseDialog.h"

namespace engine::network {
class HttpClient;
class HttpResponse;
}  // namespace engine::network
namespace HVRWebRequest {
class Link;
}  // namespace HVRWebRequest

// One server of the test-server list: name, zone, ip and port (-1 without "port").
class ServerGroup : public engine::Ref {
public:
    // From an element of "serverList" ("name" "-1" when missing, "zone" and "ip" empty, "port" a
    // whole number or a text of one); null for an element without a usable host or a port of 1
    // to 65535, which is not offered.
    static ServerGroup* create(const nlohmann::json& entry);
    ~ServerGroup() override;

    std::string name;
    std::string zone;
    std::string ip;
    int port = -1;

private:
    ServerGroup() = default;
};

// The testers' server switch (layout "ChangeSeverView"; fixed English texts): the servers the
// account web server lists for the player's gmFlag as buttons three a row, and boxes for an
// address, port, zone and game uid. "change" moves the client there at once as a game master when
// a game uid is typed, else after the server allowed it ("gm.ch.sv"). Built only with the build
// option HVR_TESTER_TOOLS and opened only for a game master (gmFlag 1); the server authorises
// the switch and the game-master login.
class HVRChangeServerDlg : public HVRBaseDialog,
                           public engine::SelectorResolver,
                           public engine::MemberVariableAssigner,
                           public engine::TableViewDataSource,
                           public engine::TableViewDelegate {
public:
    static constexpr const char* kLayout = "ChangeSeverView";
    static constexpr int kDefaultPort = 9933;
    static constexpr float kRowStep = 50;
    static constexpr float kButtonRowHeight = 70;
    static constexpr float kButtonColumnWidth = 213;
    static constexpr float kTapDistance = 10;  ///< a vertical move of this much or more is a scroll
    static constexpr int kButtonTouchPriority = 5;

    // Whether this build and player may use the tool: built with HVR_TESTER_TOOLS, gmFlag 1.
    static bool isAvailable();
    // Null when the tool is not available.
    static HVRChangeServerDlg* create();
    ~HVRChangeServerDlg() override;

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    // Asks the list for the player's gmFlag.
    void setData();
    void onGetServerList(engine::network::HttpClient* client, engine::network::HttpResponse* response);
    void createBtns(int index, ServerGroup* group);
    void showTableView();
    // "curServer:" with the name of the group of the stored server.
    void setCurServer();
    void onChangeClick(engine::Ref* sender, engine::Control::EventType event);

    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::TableView*) override { return 1; }
    void tableCellTouched(engine::TableView*, engine::TableViewCell*) override {}
    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}

    const std::vector<HVRSafeObject<ServerGroup>>& getGroups() const { return m_groups; }
    const std::vector<HVRSafeObject<engine::ControlButton>>& getButtons() const { return m_buttons; }
    int getSelected() const { return m_selected; }
    engine::EditBox* getIpBox() const { return m_boxes[0].get(); }
    engine::EditBox* getPortBox() const { return m_boxes[1].get(); }
    engine::EditBox* getZoneBox() const { return m_boxes[2].get(); }
    engine::EditBox* getGameUidBox() const { return m_boxes[3].get(); }
    engine::ControlButton* getChangeButton() const { return m_changeBtn.get(); }
    engine::Label* getCurrentServerLabel() const { return m_infoLabels[0].get(); }
    engine::TableView* getTable() const { return m_table.get(); }
    engine::Node* getListNode() const { return m_listNode.get(); }
    std::string getDescription() const override { return "HVRChangeServerDlg"; }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;

private:
    HVRChangeServerDlg() = default;
    bool init() override;
    int rowCount() const;

    std::string m_ip;
    std::string m_zone;
    int m_port = kDefaultPort;
    std::string m_gameUid;
    std::vector<HVRSafeObject<ServerGroup>> m_groups;
    std::vector<HVRSafeObject<engine::ControlButton>> m_buttons;
    int m_selected = -1;
    engine::Vec2 m_touchStart;
    HVRSafeObject<engine::Label> m_rowLabels[4];
    HVRSafeObject<engine::EditBox> m_boxes[4];
    HVRSafeObject<engine::ControlButton> m_changeBtn;
    HVRSafeObject<engine::Label> m_infoLabels[5];
    HVRSafeObject<HVRWebRequest::Link> m_listRequest;  ///< the list asked for; cut when the dialog goes
    HVRSafeObject<engine::Node> m_listNode;
    HVRSafeObject<engine::TableView> m_table;
    HVRSafeObject<engine::Scale9Sprite> m_BG;
    HVRSafeObject<engine::Node> m_container;
    HVRSafeObject<engine::ControlButton> m_btn1, m_btn2, m_btn3, m_btn4, m_btn5;
};
