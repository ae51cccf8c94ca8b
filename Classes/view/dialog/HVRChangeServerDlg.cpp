/*
 * Builds a form and a server list in code inside a loaded layout, then hands the typed target to
 * GMCommand. init lays out the boxes, the change button and the current-account lines, and also
 * sends the list request. When the answer arrives, accepted entries go into m_groups, each
 * followed by its button, and the table is loaded from those buttons. The dialog's own touch
 * methods find the tapped button, and a pick does no more than fill the boxes. onChangeClick reads
 * the boxes alone, so values edited by hand after a pick are the ones that count.
 */
#include "view/dialog/HVRChangeServerDlg.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRWebRequest.h"
#include "command/EventCommands.h"
#include "controller/HVRNetController.h"
#include "model/HVRGlobalData.h"
#include "network/HttpClient.h"

using namespace engine;
using engine::network::HttpClient;
using engine::network::HttpResponse;

namespace {

constexpr int kListConnectTimeout = 30;
constexpr const char* kRequestTag = "error_report";
// The order is shared by kRowLengths, m_rowLabels and m_boxes: index 0 is the address, 1 the port,
// 2 the zone and 3 the game uid. onTouchEnded, onChangeClick and the box getters use these indexes
// directly, so a reordered row has to be changed there too.
constexpr const char* kRowNames[4] = {"IP", "PORT", "ZONE", "GAME UID"};
constexpr int kRowLengths[4] = {15, 4, 15, 20};
constexpr float kLabelX = 170;
constexpr float kInfoX = 200;
constexpr const char* kIdleButton = "btn_grey_02.png";
constexpr const char* kSelectedButton = "btn_04.png";

// An empty sprite stands in for a picture that cannot be loaded, so boxes and buttons are still
// built without their artwork.
Scale9Sprite* picture(const char* name) {
    Scale9Sprite* sprite = HVRLoadSprite::createScale9Sprite(name);
    return sprite ? sprite : Scale9Sprite::create();
}

// The format must hold exactly one %s, as the value is the only argument passed. Results longer
// than 255 characters are cut to fit the buffer.
std::string formatted(const char* format, const std::string& value) {
    char line[256];
    std::snprintf(line, sizeof line, format, value.c_str());
    return line;
}

}  // namespace

// --- one server ---

ServerGroup* ServerGroup::create(const nlohmann::json& entry) {
    // An entry without "port" is read as "-1", which parsePort turns into 0 like other unusable
    // ports, so the entry is dropped before anything is allocated.
    const std::string ip = HVRWebRequest::textOf(entry, "ip");
    const int port = HVRNetController::parsePort(HVRWebRequest::textOf(entry, "port", "-1"));
    if (!HVRNetController::isUsableHost(ip) || port == 0) return nullptr;
    auto* group = new (std::nothrow) ServerGroup();
    if (!group) return nullptr;
    group->name = HVRWebRequest::textOf(entry, "name", "-1");
    group->zone = HVRWebRequest::textOf(entry, "zone");
    group->ip = ip;
    group->port = port;
    // The caller gets an autoreleased object and has to retain it to keep it; onGetServerList does
    // so by putting it into m_groups.
    group->autorelease();
    return group;
}

ServerGroup::~ServerGroup() = default;

// --- the tool ---

bool HVRChangeServerDlg::isAvailable() {
#ifdef HVR_TESTER_TOOLS
    return HVRGlobalData::shared()->playerInfo.gmFlag == 1;
#else
    return false;
#endif
}

HVRChangeServerDlg* HVRChangeServerDlg::create() {
    if (!isAvailable()) return nullptr;
    auto* dialog = new (std::nothrow) HVRChangeServerDlg();
    if (!dialog) return nullptr;
    return autoreleasedOrNull(dialog, dialog->init());
}

HVRChangeServerDlg::~HVRChangeServerDlg() {
    // The request's callback captures this dialog, and the answer may come after the dialog is
    // gone. Cutting the link keeps the callback from running on a destroyed object.
    if (m_listRequest) m_listRequest->cut();
    if (!m_table) return;
    // The table was given this dialog as data source and delegate. Both are cleared so that a
    // table still held elsewhere does not call back into the destroyed dialog.
    m_table->setDataSource(nullptr);
    m_table->setDelegate(nullptr);
}

bool HVRChangeServerDlg::init() {
    if (!HVRBaseDialog::init()) return false;
    Node* root = CCBLoadFile(kLayout, this, this);
    // Done before any size is read, because y0 and the column width below are taken from the
    // background and container as they stand after these calls.
    changeBGHeight(m_BG.get());
    changeBGHeight(m_container.get());
    if (root) setContentSize(root->getContentSize());
    // Without the background or the container the dialog still opens, but stays bare: no boxes are
    // built and no list is requested.
    if (!m_BG || !m_container) return true;
    m_container->removeAllChildren();

    m_ip.clear();
    m_zone.clear();
    m_gameUid.clear();
    m_port = kDefaultPort;
    m_selected = -1;
    // The request goes out before the list node exists. showTableView returns early while
    // m_listNode is null, so that node has to be in place by the time the answer is handled.
    setData();

    // Everything below hangs from this top line. For a background 1000 high y0 is 970: the rows
    // sit at 970, 920, 870 and 820, the button at 715, and the info lines run from 635 down to
    // 475.
    const float y0 = m_BG->getContentSize().height - 30;
    const float width = m_container->getContentSize().width;
    for (int row = 0; row < 4; ++row) {
        const float y = y0 - kRowStep * static_cast<float>(row);
        Label* label = Label::createWithSystemFont(kRowNames[row], "", 24);
        label->setAnchorPoint(Vec2(1, 0.5f));
        label->setHorizontalAlignment(TextHAlignment::RIGHT);
        label->setPosition(Vec2(kLabelX, y));
        m_container->addChild(label);
        m_rowLabels[row] = label;

        EditBox* box = EditBox::create(Size(400, 45), picture("UI_Chat_text.png"));
        // A box that could not be made leaves its slot null, which is why later uses of m_boxes
        // test the slot first.
        if (!box) continue;
        box->setPosition(Vec2(width * 0.6f, y));
        box->setFont("", 22);
        box->setFontColor(Color3B::BLACK);
        box->setReturnType(EditBox::KeyboardReturnType::DONE);
        box->setText("");
        box->setMaxLength(kRowLengths[row]);
        if (row == 3) box->setPlaceHolder("GAME UID");
        m_container->addChild(box);
        m_boxes[row] = box;
    }

    m_changeBtn = ControlButton::create("change", "", 24);
    if (m_changeBtn) {
        m_changeBtn->setBackgroundSpriteForState(picture("btn_blue_01.png"), Control::State::NORMAL);
        m_changeBtn->setPreferredSize(Size(240, 62));
        m_changeBtn->setPosition(Vec2(width / 2, y0 - 255));
        m_changeBtn->addTargetWithActionForControlEvents(
            this, [this](Ref* sender, Control::EventType event) { onChangeClick(sender, event); },
            Control::EventType::TOUCH_UP_INSIDE);
        m_container->addChild(m_changeBtn.get());
    }

    UserDefault* store = UserDefault::getInstance();
    char port[64];
    std::snprintf(port, sizeof port, "curPort:%d", store->getIntegerForKey("account_port"));
    // The first line stays blank until the list has arrived, since the server's name can only be
    // looked up there; setCurServer then fills it.
    const std::string lines[5] = {"", formatted("curIP:%s", store->getStringForKey("account_ip")), port,
                                  formatted("curZone:%s", store->getStringForKey("account_zone")),
                                  formatted("curGameUid:%s", store->getStringForKey("game_uid"))};
    for (int line = 0; line < 5; ++line) {
        Label* label = Label::createWithSystemFont(lines[line], "", 22);
        label->setAnchorPoint(Vec2(0, 0.5f));
        label->setPosition(Vec2(kInfoX, y0 - 335 - 40 * static_cast<float>(line)));
        m_container->addChild(label);
        m_infoLabels[line] = label;
    }

    m_listNode = Node::create();
    // The list gets what is left under the info lines: with y0 at 970 it is 435 high. On a
    // background lower than 565 the difference turns negative and the height is held at 0.
    m_listNode->setContentSize(Size(640, std::max(0.0f, y0 - 535)));
    m_listNode->setPosition(Vec2::ZERO);
    m_container->addChild(m_listNode.get());
    return true;
}

void HVRChangeServerDlg::onEnter() {
    HVRBaseDialog::onEnter();
    setTitleName("ChangeServer");
    setTouchEnabled(true);
}

void HVRChangeServerDlg::onExit() {
    setTouchEnabled(false);
    HVRBaseDialog::onExit();
}

void HVRChangeServerDlg::setData() {
    HVRNetController::QueryPairs query = {{"gmFlag", std::to_string(HVRGlobalData::shared()->playerInfo.gmFlag)}};
    const std::string url = HVRNetController::shared()->getServerListUrl(std::move(query));
    // The link is kept in m_listRequest before the request is sent, so the destructor has
    // something to cut while the answer is outstanding.
    m_listRequest = HVRWebRequest::Link::create(
        [this](HttpClient* client, HttpResponse* response) { onGetServerList(client, response); });
    HVRWebRequest::getThrough(m_listRequest.get(), url, kRequestTag, kListConnectTimeout);
}

void HVRChangeServerDlg::onGetServerList(HttpClient*, HttpResponse* response) {
    // A failed request, or an answer without a "serverList" array, leaves the form usable by hand
    // with no buttons below it.
    if (!response || !response->isSucceed()) return;
    const nlohmann::json& answer = response->getResponseJson();
    if (!answer.is_object()) return;
    auto list = answer.find("serverList");
    if (list == answer.end() || !list->is_array()) return;
    for (const nlohmann::json& entry : *list) {
        ServerGroup* group = ServerGroup::create(entry);
        // Skipped entries take no index. If the second of three entries is unusable, the first and
        // third become groups 0 and 1.
        if (!group) continue;
        m_groups.emplace_back(group);
        createBtns(static_cast<int>(m_groups.size()) - 1, group);
    }
    showTableView();
    setCurServer();
}

// The button gets no click handler, since onTouchEnded does the hit test. It has no parent yet
// either, so m_buttons is what keeps it alive until tableCellAtIndex places it. Its position in
// m_buttons is later used to look up its group in m_groups, so the two lists have to stay in step.
void HVRChangeServerDlg::createBtns(int, ServerGroup* group) {
    ControlButton* button = ControlButton::create(group ? group->name : std::string(), "", 24);
    if (!button) return;
    button->setBackgroundSpriteForState(picture("btn_grey_01.png"), Control::State::NORMAL);
    button->setPreferredSize(Size(200, 62));
    button->setTouchPriority(kButtonTouchPriority);
    button->setEnabled(true);
    m_buttons.emplace_back(button);
}

int HVRChangeServerDlg::rowCount() const {
    // Rounds up to whole rows of three: 6 servers give 2 rows, 7 give 3, and none give 0.
    return static_cast<int>((m_groups.size() + 2) / 3);
}

void HVRChangeServerDlg::showTableView() {
    if (!m_listNode) return;
    if (!m_table) {
        // The table is made once and reused; later calls go straight to reloadData, which asks for
        // the cell again with the current buttons.
        m_table = TableView::create(this, m_listNode->getContentSize());
        if (!m_table) return;
        m_table->setDirection(ScrollView::Direction::VERTICAL);
        m_table->setVerticalFillOrder(TableView::VerticalFillOrder::TOP_DOWN);
        m_table->setDelegate(this);
        m_listNode->addChild(m_table.get());
    }
    m_table->reloadData();
}

Size HVRChangeServerDlg::cellSizeForTable(TableView*) {
    // The whole button grid is a single cell, so its height grows with the rows: 7 servers make 3
    // rows and a cell 210 high.
    return Size(640, static_cast<float>(rowCount()) * kButtonRowHeight);
}

TableViewCell* HVRChangeServerDlg::tableCellAtIndex(TableView*, ssize_t idx) {
    if (idx != 0) return nullptr;
    TableViewCell* cell = TableViewCell::create();
    if (!cell) return nullptr;
    const int rows = rowCount();
    for (size_t i = 0; i < m_buttons.size(); ++i) {
        ControlButton* button = m_buttons[i].get();
        // A button can still sit in a cell from an earlier load, and a node may have only one
        // parent, so it is detached before being added. The reference in m_buttons keeps it alive
        // in between.
        button->removeFromParent();
        const float x = static_cast<float>(i % 3) * kButtonColumnWidth + 106;
        // y counts up from the bottom of the cell, so the first row gets the highest value. With 7
        // buttons, button 0 lands at (106, 175), button 4 at (319, 105) and button 6 at (106, 35).
        const float y = static_cast<float>(rows) * kButtonRowHeight - 35 - static_cast<float>(i / 3) * kButtonRowHeight;
        button->setPosition(Vec2(x, y));
        cell->addChild(button);
    }
    return cell;
}

void HVRChangeServerDlg::setCurServer() {
    UserDefault* store = UserDefault::getInstance();
    const std::string ip = store->getStringForKey("account_ip");
    std::string name;
    for (const auto& group : m_groups) {
        // Only the address is compared, and the first match in list order gives the name. Without
        // a match the name stays empty and the label reads just "curServer:".
        if (group->ip != ip) continue;
        name = group->name;
        break;
    }
    if (m_infoLabels[0]) m_infoLabels[0]->setString(formatted("curServer:%s", name));
}

bool HVRChangeServerDlg::onTouchBegan(Touch* touch, Event*) {
    m_touchStart = touch->getLocation();
    // Claiming the touch is what makes onTouchEnded arrive for it; the start point is kept to tell
    // a tap from a scroll.
    return true;
}

void HVRChangeServerDlg::onTouchEnded(Touch* touch, Event*) {
    // Only the vertical distance counts, because the list scrolls vertically: a move of 9 points
    // is still a tap, one of 10 is not and changes nothing.
    if (std::fabs(touch->getLocation().y - m_touchStart.y) >= kTapDistance) return;
    for (size_t i = 0; i < m_buttons.size(); ++i) {
        ControlButton* button = m_buttons[i].get();
        // Each button goes back to the idle picture before the hit test, which clears the earlier
        // highlight. The chosen one is painted again after the loop, so a tap that hits no button
        // keeps the previous choice visible.
        button->setBackgroundSpriteForState(picture(kIdleButton), Control::State::NORMAL);
        if (!isTouchInside(button, touch)) continue;
        m_selected = static_cast<int>(i);
        const ServerGroup* group = m_groups[i].get();
        // The game uid box is left alone, so a uid typed earlier survives picking another server.
        if (m_boxes[0]) m_boxes[0]->setText(group->ip);
        if (m_boxes[1]) m_boxes[1]->setText(std::to_string(group->port));
        if (m_boxes[2]) m_boxes[2]->setText(group->zone);
    }
    if (m_selected >= 0 && m_selected < static_cast<int>(m_buttons.size()))
        m_buttons[static_cast<size_t>(m_selected)]->setBackgroundSpriteForState(picture(kSelectedButton),
                                                                                Control::State::NORMAL);
}

void HVRChangeServerDlg::onChangeClick(Ref*, Control::EventType) {
    m_ip = m_boxes[0] ? m_boxes[0]->getText() : std::string();
    m_zone = m_boxes[2] ? m_boxes[2]->getText() : std::string();
    // An empty uid is accepted here, unlike the other three values, because it selects between the
    // two ways of switching below.
    m_gameUid = m_boxes[3] ? m_boxes[3]->getText() : std::string();
    // A port that is not 1 to 65535 in decimal is refused; nothing is stored or sent.
    m_port = HVRNetController::parsePort(m_boxes[1] ? m_boxes[1]->getText() : std::string());
    if (m_port == 0 || !HVRNetController::isUsableHost(m_ip) || m_zone.empty()) {
        HVRCommonUtils::flyHint("", "", "IP, PORT (1-65535) and ZONE are needed");
        return;
    }
    if (!m_gameUid.empty()) {
        GMCommand::switchServer(m_ip, m_zone, m_port, m_gameUid);
        return;
    }
    (new GMCommand(m_ip, m_zone, m_port, m_gameUid))->sendAndRelease();
}

// The change button is wired in init and the server buttons are hit-tested by the dialog, so the
// layout has no selectors to resolve here.
SelectorResolver::MenuItemHandler HVRChangeServerDlg::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

SelectorResolver::ControlHandler HVRChangeServerDlg::onResolveCCBCCControlSelector(Ref*, const std::string&) {
    return {};
}

// The layout's named nodes arrive here while CCBLoadFile runs, so init can test m_BG and
// m_container only after that call.
bool HVRChangeServerDlg::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_BG", Scale9Sprite*, m_BG);
    HVR_BIND_MEMBER("m_container", Node*, m_container);
    HVR_BIND_MEMBER("m_btn1", ControlButton*, m_btn1);
    HVR_BIND_MEMBER("m_btn2", ControlButton*, m_btn2);
    HVR_BIND_MEMBER("m_btn3", ControlButton*, m_btn3);
    HVR_BIND_MEMBER("m_btn4", ControlButton*, m_btn4);
    HVR_BIND_MEMBER("m_btn5", ControlButton*, m_btn5);
    return false;
}
