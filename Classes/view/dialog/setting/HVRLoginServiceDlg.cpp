#include "view/dialog/setting/HVRLoginServiceDlg.h"

#include <nlohmann/json.hpp>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRDevice.h"
#include "Ext/HVRWebRequest.h"
#include "command/LoginCommands.h"
#include "controller/HVRGameController.h"
#include "controller/HVRNetController.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "network/HttpClient.h"
#include "view/dialog/HVRYesNoDlg.h"

using namespace engine;
using engine::network::HttpClient;
using engine::network::HttpResponse;
using HVRRecordHelpers::text;

namespace {

constexpr int kListConnectTimeout = 30;
constexpr const char* kRequestTag = "error_report";

}  // namespace

HVRLoginServiceDlg* HVRLoginServiceDlg::create(int type) {
    auto* dialog = new (std::nothrow) HVRLoginServiceDlg();
    if (!dialog) return nullptr;
    return autoreleasedOrNull(dialog, dialog->initWith(type));
}

HVRLoginServiceDlg::~HVRLoginServiceDlg() {
    if (m_listRequest) m_listRequest->cut();
    if (!m_table) return;
    m_table->setMultiTableViewDataSource(nullptr);
    m_table->setMultiColTableViewDelegate(nullptr);
}

bool HVRLoginServiceDlg::initWith(int type) {
    if (!HVRBaseDialog::init()) return false;
    m_type = type;
    if (Node* root = CCBLoadFile(kLayout, this, this)) setContentSize(root->getContentSize());
    setTitleName(text("105212"));
    changeBGHeight(m_bg.get());
    setLabelText(m_text1.get(), text("105211"));
    setLabelText(m_text2.get(), text("105212"));
    if (m_newAccountBtn) {
        setButtonTitle(m_newAccountBtn.get(), text("105213").c_str());
        m_newAccountBtn->setVisible(false);
    }
    if (!HVRGlobalData::shared()->servers.empty()) showTableView();
    else requestList();
    return true;
}

void HVRLoginServiceDlg::requestList() {
    // "loginFlag" once: the player's game-master flag.
    HVRNetController::QueryPairs query = {
        {"uuid", HVRDevice::getDeviceUid()},
        {"loginFlag", std::to_string(HVRGlobalData::shared()->playerInfo.gmFlag)},
    };
    const std::string url = HVRNetController::shared()->getServerListUrl(std::move(query));
    m_listRequest = HVRWebRequest::Link::create(
        [this](HttpClient* client, HttpResponse* response) { onGetServerList(client, response); });
    HVRWebRequest::getThrough(m_listRequest.get(), url, kRequestTag, kListConnectTimeout);
}

int HVRLoginServiceDlg::storeServerList(const nlohmann::json& answer) {
    if (!answer.is_object()) return 0;
    auto list = answer.find("serverList");
    if (list == answer.end() || !list->is_array()) return 0;
    HVRGlobalData* data = HVRGlobalData::shared();
    data->serverId = HVRWebRequest::intOf(answer, "country", 0);
    int stored = 0;
    for (const nlohmann::json& entry : *list) {
        HVRServerInfo info = HVRServerInfo::fromListEntry(entry);
        // An entry without an address to connect to is not offered.
        if (!HVRNetController::isUsableHost(info.ip) || info.port < 1 || info.port > 65535) continue;
        data->servers[stored++] = std::move(info);
    }
    return stored;
}

bool HVRLoginServiceDlg::isCurrentServer(const HVRServerInfo& info) {
    const HVRNetController* net = HVRNetController::shared();
    return info.ip == net->getIp() && info.port == net->getPort() && info.zone == net->getZone();
}

void HVRLoginServiceDlg::onGetServerList(HttpClient*, HttpResponse* response) {
    if (!response || !response->isSucceed()) return;
    storeServerList(response->getResponseJson());
    showTableView();
}

void HVRLoginServiceDlg::showTableView() {
    const auto& servers = HVRGlobalData::shared()->servers;
    if (m_recentNode) {
        m_recentNode->removeAllChildren();
        for (const auto& [position, info] : servers) {
            if (!isCurrentServer(info)) continue;
            if (HVRServerListCell* current = HVRServerListCell::create(position, info)) m_recentNode->addChild(current);
            break;
        }
    }
    if (!m_listNode || m_table) {
        refreshView();
        return;
    }
    m_table = HVRMultiColumnTableView::create(this, Size(kTableWidth, kTableHeight));
    if (!m_table) return;
    m_table->setMultiColTableViewDelegate(this);
    m_table->setDirection(ScrollView::Direction::VERTICAL);
    m_table->setVerticalFillOrder(TableView::VerticalFillOrder::TOP_DOWN);
    m_listNode->addChild(m_table.get());
    m_listNode->setPositionY(m_listNode->getPositionY() - kListDrop);
    m_table->reloadData();
}

void HVRLoginServiceDlg::refreshView() {
    if (m_table) m_table->reloadData();
}

void HVRLoginServiceDlg::onNewAccountBtnClick(Ref*, Control::EventType) {
    closeSelf();
    (new LogoutCommand())->sendAndRelease();
}

TableViewCell* HVRLoginServiceDlg::gridAtIndex(HVRMultiColumnTableView* table, ssize_t gridIndex) {
    const auto& servers = HVRGlobalData::shared()->servers;
    auto found = servers.find(static_cast<int>(gridIndex));
    if (gridIndex < 0 || found == servers.end()) return nullptr;
    if (auto* grid = dynamic_cast<HVRServerListCell*>(table->dequeueGrid())) {
        grid->setInfo(found->first, found->second);
        return grid;
    }
    return HVRServerListCell::create(found->first, found->second);
}

ssize_t HVRLoginServiceDlg::numberOfCellsInTableView(HVRMultiColumnTableView*) {
    return static_cast<ssize_t>(HVRGlobalData::shared()->servers.size());
}

SelectorResolver::MenuItemHandler HVRLoginServiceDlg::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

SelectorResolver::ControlHandler HVRLoginServiceDlg::onResolveCCBCCControlSelector(Ref* target,
                                                                                    const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onNewAccountBtnClick", onNewAccountBtnClick);
    return {};
}

bool HVRLoginServiceDlg::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_listNode", Node*, m_listNode);
    HVR_BIND_MEMBER("m_recentNode", Node*, m_recentNode);
    HVR_BIND_MEMBER("m_text1", HVRLabel*, m_text1);
    HVR_BIND_MEMBER("m_text2", HVRLabel*, m_text2);
    HVR_BIND_MEMBER("m_bg", Scale9Sprite*, m_bg);
    HVR_BIND_MEMBER("m_newAccountBtn", ControlButton*, m_newAccountBtn);
    return false;
}

// --- one server ---

HVRServerListCell* HVRServerListCell::create(int position, const HVRServerInfo& info) {
    auto* cell = new (std::nothrow) HVRServerListCell();
    if (!cell) return nullptr;
    return autoreleasedOrNull(cell, cell->init(position, info));
}

bool HVRServerListCell::init(int position, const HVRServerInfo& info) {
    if (!CCTableViewTouchIFCell::init()) return false;
    if (Node* root = CCBLoadFile(kLayout, this, this)) setContentSize(root->getContentSize());
    setInfo(position, info);
    return true;
}

void HVRServerListCell::setInfo(int position, const HVRServerInfo& info) {
    m_position = position;
    m_info = info;
    setLabelText(m_ipText.get(), m_info.name);
    setLabelText(m_levelText.get(), m_info.level < 0 ? std::string() : text("102203") + std::to_string(m_info.level));
}

void HVRServerListCell::onBtnClick(Ref*, Control::EventType) {
    if (HVRLoginServiceDlg::isCurrentServer(m_info)) return;
    HVRNetController* net = HVRNetController::shared();
    net->setIp(m_info.ip);
    net->setListedPort(m_info.port);
    net->setZone(m_info.zone);
    UserDefault* store = UserDefault::getInstance();
    store->setStringForKey("account_ip", m_info.ip);
    store->setStringForKey("account_zone", m_info.zone);
    store->setIntegerForKey("account_port", m_info.port);
    store->setStringForKey("game_uid", m_info.gameUid);
    store->flush();
    HVRYesNoDlg::showVariableTitle(text("dialog_message_exit_confirm"),
                                   [] { HVRGameController::getInstance()->quitGame(nullptr); }, "OK", true);
}

SelectorResolver::MenuItemHandler HVRServerListCell::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

SelectorResolver::ControlHandler HVRServerListCell::onResolveCCBCCControlSelector(Ref* target,
                                                                                   const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onBtnClick", onBtnClick);
    return {};
}

bool HVRServerListCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_ipText", HVRLabel*, m_ipText);
    HVR_BIND_MEMBER("m_levelText", HVRLabel*, m_levelText);
    HVR_BIND_MEMBER("m_redBtn", ControlButton*, m_redBtn);
    HVR_BIND_MEMBER("m_greenBtn", ControlButton*, m_greenBtn);
    return false;
}
