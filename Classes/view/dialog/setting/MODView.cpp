/*
 * Builds the moderator's screen and its management pop-up from layouts and fills both from server
 * replies. Loading a layout binds the members by name, so each init loads first and uses them
 * afterwards. The screen asks for the gold figures, stores them in the shared HVRModController,
 * and lets update turn them into a countdown or an enabled claim button. In the pop-up, a tap on a
 * kingdom cell records the selection in that same controller, notifies the other cells and
 * requests that kingdom's moderators, which come back through getDataBack. Replies are bound to
 * the views as callback targets, so cleanup cancels them before a view goes away.
 */
#include "view/dialog/setting/MODView.h"

#include <algorithm>
#include <cctype>
#include <climits>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRModeratorNotifications.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRNumberText.h"
#include "command/MissileCommands.h"
#include "command/NetResult.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRModController.h"
#include "controller/HVRNetController.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVRPlayerInfo.h"
#include "model/HVRRecordHelpers.h"
#include "model/HVRServerListInfo.h"
#include "scene/world/HVRWorldController.h"
#include "view/dialog/setting/MODContactView.h"

using namespace engine;
using HVRRecordHelpers::text;

namespace {

constexpr const char* kGrey = "btn_grey_01.png";
constexpr const char* kDisabled = "btn_04.png";

// Drops the fraction toward zero, so layout nodes shift by whole units: 85.7 becomes 85.
float truncated(float value) { return static_cast<float>(static_cast<int>(value)); }

// Accepts null, so callers can pass layout nodes without checking whether the layout had them.
void moveDown(Node* node, float by) {
    if (node) node->setPositionY(node->getPositionY() - by);
}

void setText(HVRLabel* label, const std::string& value) {
    if (label) label->setString(value);
}

// The player block of the search result and of each listed moderator.
void fillPlayer(HVRPlayerInfo* info, Node* head, HVRLabel* name, HVRLabel* server, HVRLabel* level, HVRLabel* exp,
                Node* bar) {
    // Without a record the labels keep whatever they showed before.
    if (!info) return;
    const HVRPlayerInfo& self = HVRGlobalData::shared()->playerInfo;
    // The player's own record takes name and server from the local player data, while level and
    // experience still come from the record. An empty uid is excluded, or a record without one
    // would count as the player's own when the local uid is empty too.
    const bool own = !info->uid.empty() && info->uid == self.uid;
    // The alliance tag goes straight before the name with no space: abbr "ABC" and name "Tom" give
    // "(ABC)Tom".
    const std::string prefix = info->isInAlliance() ? "(" + info->allianceInfo.abbr + ")" : "";
    setText(name, prefix + (own ? self.name : info->name));
    setText(server, text("108755") + std::to_string(own ? self.serverId : info->serverId));
    setText(level, text("102203") + " " + std::to_string(info->level));
    setText(exp, CC_CMDITOA(info->exp) + "/" + CC_CMDITOA(info->maxExp));
    if (bar) {
        // Taking at least 1 as the divisor avoids dividing by zero when maxExp is 0, and the cap
        // at 1 keeps the bar within its full width of 435. An exp of 50 out of 200 gives 0.25, a
        // bar 108.75 wide; a negative exp is raised to 0 in the next step.
        const double share = std::min(static_cast<double>(info->exp) / std::max(info->maxExp, 1), 1.0);
        bar->setContentSize(Size(static_cast<float>(435 * std::max(share, 0.0)), 23));
    }
    if (head) {
        // The pop-up fills the same head node for each search, so the previous picture has to go
        // first.
        head->removeAllChildrenWithCleanup(true);
        if (Sprite* picture = HVRLoadSprite::createSprite(info->getPic())) {
            const float width = picture->getContentSize().width;
            // Scales the picture to a width of 92, whatever its size: one 184 wide gets the scale
            // 0.5. A picture without width keeps its scale, which avoids a division by zero.
            if (width > 0) picture->setScale(92 / width);
            picture->setPosition(Vec2(2, -2));
            head->addChild(picture);
        }
    }
}

// A player record of a reply dictionary.
HVRPlayerInfo* playerOf(Dictionary* dict) {
    // The record is autoreleased, so whoever keeps it must hold a reference; the pop-up does so in
    // m_found and a list row in m_info.
    auto* info = new HVRPlayerInfo();
    info->autorelease();
    info->updateInfo(dict);
    return info;
}

}  // namespace

// --- the moderator's screen ---

MODView::MODView() = default;

MODView::~MODView() = default;

bool MODView::init() {
    if (!HVRBaseDialog::init()) return false;
    // Loading calls back into onAssignCCBMemberVariable and the selector resolvers, which fill the
    // members used below. A name absent from the layout leaves its member null, hence the checks.
    Node* root = CCBLoadFile(kLayout, this, this);
    if (!root) return false;
    setContentSize(root->getContentSize());
    if (m_rewardBtn) setButtonTitle(m_rewardBtn.get(), text("132008").c_str());
    if (m_managerBtn) setButtonTitle(m_managerBtn.get(), text("132009").c_str());
    if (m_listBtn) setButtonTitle(m_listBtn.get(), text("132024").c_str());
    // Management is shown to gmFlag 4 only; the server checks the right of every request.
    const bool manager = HVRGlobalData::shared()->playerInfo.gmFlag == 4;
    if (m_managerBtn) m_managerBtn->setVisible(manager);
    if (m_listBtn) m_listBtn->setVisible(manager);
    m_rewardRequested = false;
    m_goldInfo = false;
    setText(m_introText1.get(), text("132010"));
    setText(m_introText2.get(), text("132011"));
    if (m_introText1 && m_introText2) {
        const int height = static_cast<int>(m_introText1->getContentSize().height * m_introText1->getOriginScaleY());
        // Puts the second text 40 below the first. This must follow setting the texts, because the
        // height depends on the wording. A first text at y 600, 100 high with scale 0.5, puts the
        // second at 600 - 50 - 40 = 510.
        m_introText2->setPositionY(m_introText1->getPositionY() - static_cast<float>(height) - 40);
    }
    // Both intro texts move down by the same amount, so the gap just set between them is kept.
    const float extend = truncated(getExtendHeight());
    for (Node* node : {static_cast<Node*>(m_bottomNode.get()), static_cast<Node*>(m_introText1.get()),
                       static_cast<Node*>(m_introText2.get()), static_cast<Node*>(m_bgContainer.get())})
        moveDown(node, extend);
    addModeratorDecoration(m_bgContainer.get(), m_fireNode1.get(), m_fireNode2.get());
    requestGoldInfo();
    // Until the gold reply has arrived, this call does no more than disable the claim button, so
    // it cannot be pressed before the payment time is known.
    update(0);
    return true;
}

// Runs at opening and again after a successful claim, because the amount and the next payment time
// are taken from the server's answer and not computed here.
void MODView::requestGoldInfo() {
    auto* command = new MODRewardInfoCommand();
    command->setSuccessCallback(CallFuncO::create(this, &MODView::getRewardDataBack, nullptr));
    command->sendAndRelease();
}

void MODView::onEnter() {
    HVRBaseDialog::onEnter();
    scheduleUpdate();
    setTitleName(text("132005"));
}

void MODView::onExit() {
    unscheduleAllCallbacks();
    unscheduleUpdate();
    HVRBaseDialog::onExit();
}

void MODView::cleanup() {
    // Cancels by target, which covers the commands whose callbacks were created with this view; a
    // late reply would otherwise call into a view that is being torn down.
    HVRNetController::shared()->cancelForTarget(this);
    HVRBaseDialog::cleanup();
}

long long MODView::remaining() {
    const double next = HVRModController::getInstance()->getNextGoldTime();
    const double left = next - HVRWorldController::getInstance()->getTime();
    // Converting a double outside the range of long long is undefined, so both ends are clamped
    // first. LLONG_MAX rounds up to 2^63 as a double, which no longer fits, so the comparison has
    // to include equality.
    if (left >= static_cast<double>(LLONG_MAX)) return LLONG_MAX;
    if (left <= static_cast<double>(LLONG_MIN)) return LLONG_MIN;
    return static_cast<long long>(left);
}

void MODView::update(float) {
    // The button starts disabled on each call and is enabled again further down, once the figures
    // are known and the payment time has passed.
    if (m_rewardBtn) m_rewardBtn->setEnabled(false);
    if (!m_goldInfo) return;
    const long long left = remaining();
    if (left > 0) {
        // Milliseconds become whole seconds, rounded down: 61500 gives 61. During the last second
        // the countdown therefore reads 0 while the button is still off. The cap at INT_MAX comes
        // before the narrowing to int.
        const int seconds = static_cast<int>(std::min<long long>(left / 1000, INT_MAX));
        setText(m_timeText.get(), text("132006", {HVRCommonUtils::timeLeftToCountDown(seconds, ":"),
                                                  std::to_string(HVRModController::getInstance()->getGoldAmount())}));
        return;
    }
    if (m_rewardBtn) m_rewardBtn->setEnabled(true);
    setText(m_timeText.get(), "");
}

void MODView::getRewardDataBack(Ref* result) {
    Dictionary* params = NetResult::dataDictionary(result);
    m_goldInfo = true;
    HVRModController* mod = HVRModController::getInstance();
    mod->setGoldAmount(HVRDictReader::getInt(params, "modGoldAmount"));
    // The next payment is the last one plus the interval, on the same millisecond clock as the
    // world time that remaining() subtracts. Last 5000000 and interval 3600000 give 8600000; at
    // world time 8000000 that leaves 600000, shown as 600 seconds.
    mod->setNextGoldTime(HVRDictReader::getDouble(params, "lastModGoldGetTime") +
                         HVRDictReader::getDouble(params, "modGoldGetTimeInterval"));
    // Shows the new figures at once instead of on the next frame.
    update(0);
}

void MODView::onClickReward(Ref*, Control::EventType) {
    // The button is on from the payment time itself, so the claim is too.
    if (!m_goldInfo || m_rewardRequested || remaining() > 0) return;
    // Set before sending, so a second tap while the claim is under way is ignored even though
    // update may keep the button enabled. A refusal clears it; a success leaves it set for the
    // life of this screen.
    m_rewardRequested = true;
    auto* command = new MODRewardCommand();
    command->setSuccessCallback(CallFuncO::create(this, &MODView::getRewardBack, nullptr));
    command->setFailCallback(CallFuncO::create(this, &MODView::getRewardFailed, nullptr));
    command->sendAndRelease();
}

// The claim's own reply is not read; the new amount and payment time arrive through a fresh info
// request.
void MODView::getRewardBack(Ref*) { requestGoldInfo(); }

void MODView::getRewardFailed(Ref*) { m_rewardRequested = false; }

void MODView::onClickMODManager(Ref*, Control::EventType) {
    // The argument of create is the tab to open: 0 for the appointment here, 1 for the moderator
    // list in onClickMODList.
    HVRDialogController::getInstance()->addDialogInView(MODManagerPopUpView::create(0), true, false, false);
}

void MODView::onClickMODList(Ref*, Control::EventType) {
    HVRDialogController::getInstance()->addDialogInView(MODManagerPopUpView::create(1), true, false, false);
}

// The quoted names have to match those in the layout file; a name not listed here ends in false
// and binds nothing.
bool MODView::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_rewardBtn", ControlButton*, m_rewardBtn);
    HVR_BIND_MEMBER("m_managerBtn", ControlButton*, m_managerBtn);
    HVR_BIND_MEMBER("m_listBtn", ControlButton*, m_listBtn);
    HVR_BIND_MEMBER("m_timeText", HVRLabel*, m_timeText);
    HVR_BIND_MEMBER("m_introText1", HVRLabel*, m_introText1);
    HVR_BIND_MEMBER("m_introText2", HVRLabel*, m_introText2);
    HVR_BIND_MEMBER("m_bottomNode", Node*, m_bottomNode);
    HVR_BIND_MEMBER("m_bgContainer", Node*, m_bgContainer);
    HVR_BIND_MEMBER("m_fireNode1", Node*, m_fireNode1);
    HVR_BIND_MEMBER("m_fireNode2", Node*, m_fireNode2);
    return false;
}

SelectorResolver::MenuItemHandler MODView::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) { return {}; }

// Ties the layout's button events to the click methods by name; an unknown name gets an empty
// handler.
SelectorResolver::ControlHandler MODView::onResolveCCBCCControlSelector(Ref* target, const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onClickReward", onClickReward);
    HVR_BIND_CONTROL_SELECTOR("onClickMODManager", onClickMODManager);
    HVR_BIND_CONTROL_SELECTOR("onClickMODList", onClickMODList);
    return {};
}

// --- a kingdom of the grid ---

ServerCell* ServerCell::create(HVRServerListInfo* info) {
    auto* cell = new (std::nothrow) ServerCell();
    if (!cell) return nullptr;
    // The kingdom is stored before init, because init ends in refreshView, which reads it for the
    // title and the enabled state.
    cell->m_info = info;
    return autoreleasedOrNull(cell, cell->init());
}

ServerCell::~ServerCell() = default;

bool ServerCell::init() {
    if (!TableViewCell::init()) return false;
    Scale9Sprite* normal = HVRLoadSprite::createScale9Sprite(kGrey);
    // If the image cannot be loaded, an empty sprite stands in, so the button can still be created
    // and show its title.
    m_button = ControlButton::create(normal ? normal : Scale9Sprite::create());
    if (!m_button) return false;
    if (Scale9Sprite* disabled = HVRLoadSprite::createScale9Sprite(kDisabled))
        m_button->setBackgroundSpriteForState(disabled, Control::State::DISABLED);
    m_button->setPreferredSize(Size(200, 62));
    m_button->setAnchorPoint(Vec2(0.5f, 0.5f));
    // Centred at 110, the 200-wide button spans x 10 to 210, which leaves a gap of 10 at the left
    // of each 210-wide slot of the grid.
    m_button->setPosition(Vec2(110, 31));
    // The button just displays the name and state. Taps are left to the table, which reports them
    // through gridTouched, and that calls getData.
    m_button->setTouchEnabled(false);
    addChild(m_button.get());
    setContentSize(Size(200, 62));
    refreshView();
    return true;
}

// Gives a reused cell another kingdom. The cell does not own the entry: it points into the world
// controller's serverList, so the pointer holds only while that list's elements stay in place.
void ServerCell::setData(HVRServerListInfo* info) {
    m_info = info;
    refreshView();
}

void ServerCell::refreshView() {
    if (!m_button) return;
    const std::string name = m_info ? m_info->name : "";
    // The title is set for the disabled state too, since the selected kingdom's button is disabled
    // and must still show its name.
    for (Control::State state : {Control::State::NORMAL, Control::State::HIGHLIGHTED, Control::State::DISABLED})
        m_button->setTitleForState(name, state);
    resetBtnState();
}

void ServerCell::resetBtnState(Ref*) {
    // A cell without a kingdom stays enabled. With kingdom 12 selected, the cell of 12 is disabled
    // and that of 13 enabled.
    if (m_button) m_button->setEnabled(!m_info || m_info->id != HVRModController::getInstance()->getSelectedKingdom());
}

void ServerCell::getData(MODManagerPopUpView* popUp) {
    if (!m_info) return;
    auto* command = new MODGetServerModInfoCommand(m_info->id);
    // Without a pop-up the request is still sent, but nobody receives its answer.
    if (popUp) command->setSuccessCallback(CallFuncO::create(popUp, &MODManagerPopUpView::getDataBack, nullptr));
    command->sendAndRelease();
    // The selection has to be stored before the notification goes out, because the observing cells
    // compare their id with it in resetBtnState. In the other order the old kingdom's button would
    // stay disabled.
    HVRModController::getInstance()->setSelectedKingdom(m_info->id);
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kRefreshBtnStates);
    // Disabled directly as well, since this cell may not be observing yet: gridAtIndex calls
    // getData on a new cell before it has entered the scene.
    if (m_button) m_button->setEnabled(false);
}

void ServerCell::onEnter() {
    CCTableViewTouchIFCell::onEnter();
    // The cell listens just while it is on stage, and onExit removes it again. A cell reused by
    // the table picks up the current selection through setData.
    HVRNotificationCenter::sharedNotificationCenter()->addObserver(this, &ServerCell::resetBtnState,
                                                                   notice::kRefreshBtnStates);
}

void ServerCell::onExit() {
    HVRNotificationCenter::sharedNotificationCenter()->removeObserver(this, notice::kRefreshBtnStates);
    CCTableViewTouchIFCell::onExit();
}

// --- a listed moderator ---

MODCell* MODCell::create(HVRPlayerInfo* info) {
    auto* cell = new (std::nothrow) MODCell();
    if (!cell) return nullptr;
    return autoreleasedOrNull(cell, cell->initCell(info));
}

MODCell::~MODCell() = default;

bool MODCell::initCell(HVRPlayerInfo* info) {
    if (!Node::init()) return false;
    // Keeps the autoreleased record alive for as long as the row exists.
    m_info = info;
    Node* root = CCBLoadFile(kLayout, this, this);
    if (!root) return false;
    setContentSize(root->getContentSize());
    // Has to follow the layout loading, which binds the nodes passed here.
    fillPlayer(info, m_head.get(), m_searchNameText.get(), m_serverTxt.get(), m_levelTxt.get(), m_expTxt.get(),
               m_expBar.get());
    return true;
}

void MODCell::onEnter() { Node::onEnter(); }

void MODCell::onExit() { Node::onExit(); }

bool MODCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_head", Node*, m_head);
    HVR_BIND_MEMBER("m_searchNameText", HVRLabel*, m_searchNameText);
    HVR_BIND_MEMBER("m_serverTxt", HVRLabel*, m_serverTxt);
    HVR_BIND_MEMBER("m_levelTxt", HVRLabel*, m_levelTxt);
    HVR_BIND_MEMBER("m_expTxt", HVRLabel*, m_expTxt);
    HVR_BIND_MEMBER("m_expBar", Node*, m_expBar);
    return false;
}

// --- the management pop-up ---

MODManagerPopUpView* MODManagerPopUpView::create(int tab) {
    auto* view = new (std::nothrow) MODManagerPopUpView();
    if (!view) return nullptr;
    return autoreleasedOrNull(view, view->init(tab));
}

MODManagerPopUpView::~MODManagerPopUpView() {
    if (m_grid) {
        // Clears the grid's pointers back to this view, so a grid that outlives the pop-up, held
        // by someone else, does not call into a destroyed object.
        m_grid->setMultiTableViewDataSource(nullptr);
        m_grid->setMultiColTableViewDelegate(nullptr);
    }
}

// Skips leading white space, reads digits and stops at the first other character: " 42abc" gives
// 42, while "abc" and "-5" give 0, which checkServerAndName rejects. The casts to unsigned char
// are needed because the character tests are undefined for negative values, as bytes of non-ASCII
// text can be.
int MODManagerPopUpView::kingdomNumber(const std::string& text) {
    size_t at = 0;
    while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
    long long number = 0;
    // Capping after each digit keeps the sum far below the limit of long long however long the
    // input is; 99999999999 ends as INT_MAX.
    for (; at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])); ++at)
        number = std::min<long long>(number * 10 + (text[at] - '0'), INT_MAX);
    return static_cast<int>(number);
}

bool MODManagerPopUpView::init(int tab) {
    if (!HVRBaseDialog::init()) return false;
    Node* root = CCBLoadFile(kLayout, this, this);
    if (!root) return false;
    setContentSize(root->getContentSize());
    // The selection lives in the shared controller and would otherwise carry over from an earlier
    // opening, leaving that kingdom's button disabled. It is reset before the grid creates cells
    // that read it.
    HVRModController::getInstance()->setSelectedKingdom(-1);
    setText(m_kingdomText.get(), text("132021"));
    setText(m_nameText.get(), text("132022"));
    setText(m_nameHintText.get(), text("132012"));
    if (m_assignmentBtn) setButtonTitle(m_assignmentBtn.get(), text("132009").c_str());
    if (m_addBtn) setButtonTitle(m_addBtn.get(), text("132009").c_str());
    if (m_listBtn) setButtonTitle(m_listBtn.get(), text("132024").c_str());
    const float extend = truncated(getExtendHeight());
    moveDown(m_tabNode2.get(), extend);
    moveDown(m_bottomNode.get(), extend);
    moveDown(m_bgContainer.get(), extend);
    // The player block stays hidden until a search has returned someone to show.
    if (m_infoNode) m_infoNode->setVisible(false);
    if (m_assignmentBtn) m_assignmentBtn->setVisible(true);
    // Puts an edit box in the centre of its holder, at the holder's size. A missing holder gives
    // null, and checkServerAndName then treats that box as empty.
    auto makeBox = [](Node* holder, bool numeric) -> EditBox* {
        if (!holder) return nullptr;
        Scale9Sprite* background = HVRLoadSprite::createScale9Sprite("world_title_3.png");
        EditBox* box = EditBox::create(holder->getContentSize(), background ? background : Scale9Sprite::create());
        if (!box) return nullptr;
        box->setFontColor(Color3B(62, 37, 0));
        box->setMaxLength(25);
        box->setReturnType(EditBox::KeyboardReturnType::DONE);
        if (numeric) box->setInputMode(EditBox::InputMode::NUMERIC);
        box->setAnchorPoint(Vec2(0.5f, 0.5f));
        box->setPosition(Vec2(holder->getContentSize().width / 2, holder->getContentSize().height / 2));
        holder->addChild(box);
        return box;
    };
    m_nameBox = makeBox(m_nameInputNode.get(), false);
    m_kingdomBox = makeBox(m_kingdomInputNode.get(), true);
    if (m_listContainer) {
        const Size size = m_listContainer->getContentSize();
        // The container grows by the extra screen height before the grid is created in it, so the
        // grid starts from the final size.
        m_listContainer->setContentSize(Size(size.width, size.height + extend));
        m_grid = HVRMultiColumnTableView::createListIn(m_listContainer.get(), this, this, 1);
    }
    if (m_modContainer) {
        m_modList = ScrollView::create(m_modContainer->getContentSize());
        m_modList->setDirection(ScrollView::Direction::VERTICAL);
        m_modContainer->addChild(m_modList.get());
    }
    addModeratorDecoration(m_bgContainer.get(), m_fireNode1.get(), m_fireNode2.get());
    // Must be set before showTab, because showing tab 1 reloads the grid, and gridAtIndex reads
    // the flag to decide whether to request the first kingdom's moderators.
    m_firstKingdom = true;
    showTab(tab);
    return true;
}

void MODManagerPopUpView::onEnter() {
    HVRBaseDialog::onEnter();
    setTitleName(text("132009"));
}

void MODManagerPopUpView::onExit() { HVRBaseDialog::onExit(); }

void MODManagerPopUpView::cleanup() {
    HVRNetController::shared()->cancelForTarget(this);
    HVRBaseDialog::cleanup();
}

void MODManagerPopUpView::showTab(int tab) {
    // m_tab starts at -1, so the first call from init gets through for either tab. Asking for the
    // open tab again does nothing, not even a reload.
    if (tab == m_tab) return;
    m_tab = tab;
    const bool list = tab == 1;
    if (m_tabNode1) m_tabNode1->setVisible(!list);
    if (m_tabNode2) m_tabNode2->setVisible(list);
    // The button of the open tab is disabled and the other one leads away from it: on tab 1 the
    // add button is on and the list button off.
    if (m_addBtn) m_addBtn->setEnabled(list);
    if (m_listBtn) m_listBtn->setEnabled(!list);
    if (m_modContainer) m_modContainer->setVisible(list);
    if (m_listContainer) m_listContainer->setVisible(list);
    if (list && m_grid) m_grid->reloadData();
}

// Checks the name first, so with both boxes empty just the name hint appears. A missing box reads
// as empty text, so a true result also guarantees that both boxes exist.
bool MODManagerPopUpView::checkServerAndName() {
    const std::string name = m_nameBox ? m_nameBox->getText() : "";
    const std::string kingdom = m_kingdomBox ? m_kingdomBox->getText() : "";
    if (name.empty()) {
        HVRCommonUtils::flyHint("", "", text("132014"));
        return false;
    }
    if (kingdom.empty() || kingdomNumber(kingdom) == 0) {
        HVRCommonUtils::flyHint("", "", text("132013"));
        return false;
    }
    return true;
}

void MODManagerPopUpView::onClickSearch(Ref*, Control::EventType) {
    if (!checkServerAndName()) return;
    // The boxes are used without a null check here because checkServerAndName has already failed
    // if either is missing.
    auto* command = new MODGetUserInfoCommand(kingdomNumber(m_kingdomBox->getText()), m_nameBox->getText());
    command->setSuccessCallback(CallFuncO::create(this, &MODManagerPopUpView::searchBack, nullptr));
    command->sendAndRelease();
}

void MODManagerPopUpView::searchBack(Ref* result) {
    Dictionary* params = NetResult::dataDictionary(result);
    // A reply without data leaves the previous result in place, both on screen and in m_found.
    if (!params) return;
    if (m_infoNode) m_infoNode->setVisible(true);
    if (m_assignmentBtn) m_assignmentBtn->setVisible(true);
    m_found = playerOf(params);
    fillPlayer(m_found.get(), m_head.get(), m_searchNameText.get(), m_serverTxt.get(), m_levelTxt.get(),
               m_expTxt.get(), m_expBar.get());
}

void MODManagerPopUpView::onClickAssignment(Ref*, Control::EventType) {
    // The button is visible from the start, so a click may come before any search has succeeded.
    // The request names the player last found, by server and uid; the text in the boxes just has
    // to pass the check.
    if (!m_found || !checkServerAndName()) return;
    (new MODSetCommand(m_found->serverId, m_found->uid))->sendAndRelease();
}

void MODManagerPopUpView::onAddClick(Ref*, Control::EventType) { showTab(0); }

void MODManagerPopUpView::onListClick(Ref*, Control::EventType) { showTab(1); }

void MODManagerPopUpView::getDataBack(Ref* result) {
    if (!m_modList) return;
    // Each reply replaces the whole list. The old rows go first, so a reply without a "result"
    // array leaves the list empty.
    m_modList->getContainer()->removeAllChildrenWithCleanup(true);
    Array* list = HVRDictReader::findArray(NetResult::dataDictionary(result), "result");
    int count = 0;
    if (list) {
        for (Ref* entry : *list) {
            auto* dict = dynamic_cast<Dictionary*>(entry);
            if (!dict) continue;
            MODCell* cell = MODCell::create(playerOf(dict));
            if (!cell) continue;
            // Rows are stacked upward from the bottom of the container at y 0, 145, 290, so the
            // first entry is the lowest. count rises just for rows that were added, so a skipped
            // entry leaves no gap.
            cell->setPosition(Vec2(0, static_cast<float>(kModRowHeight * count)));
            m_modList->getContainer()->addChild(cell);
            ++count;
        }
    }
    const Size view = m_modContainer ? m_modContainer->getContentSize() : m_modList->getViewSize();
    m_modList->setContainerSize(Size(view.width, static_cast<float>(kModRowHeight * count)));
    // Lines up the top of the content with the top of the view. Four rows are 580 high, so a view
    // of 400 gets the offset -180; two rows are 290 high and get 110, which places them at the top
    // instead of the bottom.
    m_modList->setContentOffset(Vec2(0, view.height - static_cast<float>(kModRowHeight * count)));
}

ssize_t MODManagerPopUpView::numberOfCellsInTableView(HVRMultiColumnTableView*) {
    const size_t kingdoms = HVRWorldController::getInstance()->serverList.size();
    // Rounds up to full rows of three: 7 kingdoms give (7 + 2) / 3 = 3 rows, and none give 0. The
    // 3 has to match numberOfGridsInCell.
    return static_cast<ssize_t>((kingdoms + 2) / 3);
}

TableViewCell* MODManagerPopUpView::gridAtIndex(HVRMultiColumnTableView* table, ssize_t gridIndex) {
    std::vector<HVRServerListInfo>& kingdoms = HVRWorldController::getInstance()->serverList;
    // The last row can have slots beyond the list: 7 kingdoms in 3 rows make 9 slots, and indexes
    // 7 and 8 return null and stay blank.
    if (gridIndex < 0 || static_cast<size_t>(gridIndex) >= kingdoms.size()) return nullptr;
    HVRServerListInfo* info = &kingdoms[static_cast<size_t>(gridIndex)];
    // A cell that has scrolled out is reused with new data. If there is none to reuse, the cast
    // gives null and a new cell is created below.
    if (auto* cell = dynamic_cast<ServerCell*>(table->dequeueGrid())) {
        cell->setData(info);
        return cell;
    }
    ServerCell* cell = ServerCell::create(info);
    if (cell && gridIndex == 0 && m_firstKingdom) {
        // Cleared at the first use, so later reloads do not select the first kingdom again over
        // the one the user has chosen.
        m_firstKingdom = false;
        cell->getData(this);
    }
    return cell;
}

void MODManagerPopUpView::gridTouched(HVRMultiColumnTableView*, TableViewCell* grid) {
    // Taps count on the list tab alone; on the appointment tab they must not change the selected
    // kingdom.
    if (m_tab != 1) return;
    if (auto* cell = dynamic_cast<ServerCell*>(grid)) cell->getData(this);
}

// The player block's names are the same as in MODCell, which lets fillPlayer serve both; here the
// block shows the search result.
bool MODManagerPopUpView::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_kingdomText", HVRLabel*, m_kingdomText);
    HVR_BIND_MEMBER("m_nameText", HVRLabel*, m_nameText);
    HVR_BIND_MEMBER("m_nameHintText", HVRLabel*, m_nameHintText);
    HVR_BIND_MEMBER("m_kingdomInputNode", Node*, m_kingdomInputNode);
    HVR_BIND_MEMBER("m_nameInputNode", Node*, m_nameInputNode);
    HVR_BIND_MEMBER("m_assignmentBtn", ControlButton*, m_assignmentBtn);
    HVR_BIND_MEMBER("m_addBtn", ControlButton*, m_addBtn);
    HVR_BIND_MEMBER("m_listBtn", ControlButton*, m_listBtn);
    HVR_BIND_MEMBER("m_bottomNode", Node*, m_bottomNode);
    HVR_BIND_MEMBER("m_listContainer", Node*, m_listContainer);
    HVR_BIND_MEMBER("m_modContainer", Node*, m_modContainer);
    HVR_BIND_MEMBER("m_tabNode1", Node*, m_tabNode1);
    HVR_BIND_MEMBER("m_tabNode2", Node*, m_tabNode2);
    HVR_BIND_MEMBER("m_infoNode", Node*, m_infoNode);
    HVR_BIND_MEMBER("m_searchNameText", HVRLabel*, m_searchNameText);
    HVR_BIND_MEMBER("m_serverTxt", HVRLabel*, m_serverTxt);
    HVR_BIND_MEMBER("m_levelTxt", HVRLabel*, m_levelTxt);
    HVR_BIND_MEMBER("m_expTxt", HVRLabel*, m_expTxt);
    HVR_BIND_MEMBER("m_expBar", Node*, m_expBar);
    HVR_BIND_MEMBER("m_bgContainer", Node*, m_bgContainer);
    HVR_BIND_MEMBER("m_head", Node*, m_head);
    HVR_BIND_MEMBER("m_fireNode1", Node*, m_fireNode1);
    HVR_BIND_MEMBER("m_fireNode2", Node*, m_fireNode2);
    return false;
}

SelectorResolver::MenuItemHandler MODManagerPopUpView::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

// onAddClick and onListClick switch tabs, while the other two handlers send requests; the names
// must equal those in the layout.
SelectorResolver::ControlHandler MODManagerPopUpView::onResolveCCBCCControlSelector(Ref* target,
                                                                                  const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onClickAssignment", onClickAssignment);
    HVR_BIND_CONTROL_SELECTOR("onClickSearch", onClickSearch);
    HVR_BIND_CONTROL_SELECTOR("onAddClick", onAddClick);
    HVR_BIND_CONTROL_SELECTOR("onListClick", onListClick);
    return {};
}
