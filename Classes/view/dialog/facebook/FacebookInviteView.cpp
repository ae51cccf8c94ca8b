/*
 * Shows friends as a grid of selectable tiles in batches and sends invitations or help requests to
 * the selected ones. m_friends holds the whole list and m_shown the part on screen; both point to
 * the same dictionaries, whose "flag" is the selection. Search, the select button and a new batch
 * change flags or m_shown and then reload the grid, which asks this view for its tiles. After a
 * send, the notification that comes back brings the next batch. initView must succeed first, since
 * it creates both lists.
 */
#include "view/dialog/facebook/FacebookInviteView.h"

#include <cstdlib>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRFBUtilies.h"
#include "Ext/HVRHostNotifications.h"
#include "Ext/HVRInviteNotifications.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "controller/HVRBuildingController.h"
#include "model/HVRDictReader.h"
#include "model/HVRFBFriendDicts.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/facebook/FriendPicCell.h"
#include "view/guiExt/HVRParticleFireAni.h"

using namespace engine;
using HVRRecordHelpers::text;

namespace {

constexpr char kNextBatchKey[] = "FacebookInviteView.nextBatch";
constexpr char kRefreshKey[] = "FacebookInviteView.refresh";
constexpr char kCallForHelpTimeKey[] = "facebookCallForHelpTime";
// The types are compared with the string given to create: "0" picks the invitation texts, any
// other type the second set, and only "2" goes on to the call for help.
constexpr char kInviteType[] = "0";
constexpr char kHelpType[] = "2";

bool isSelected(Ref* item) { return HVRDictReader::getString(dynamic_cast<Dictionary*>(item), "flag") == "1"; }

void setFlag(Ref* item, bool selected) {
    if (auto* dict = dynamic_cast<Dictionary*>(item)) dict->setObject(String::create(selected ? "1" : "0"), "flag");
}

}  // namespace

FacebookInviteView* FacebookInviteView::create(Array* friends, const std::string& type) {
    auto* view = new (std::nothrow) FacebookInviteView();
    if (!view) return nullptr;
    return autoreleasedOrNull(view, view->initView(friends, type));
}

FacebookInviteView::~FacebookInviteView() {
    HVRNotificationCenter* center = HVRNotificationCenter::sharedNotificationCenter();
    center->removeObserver(this, notice::kFBRequestResult);
    center->removeObserver(this, notice::kFBInviteCellClick);
    // The grid was given this view as data source and delegate; clearing both keeps a grid that
    // lives on from calling a destroyed view.
    if (m_grid) {
        m_grid->setMultiTableViewDataSource(nullptr);
        m_grid->setMultiColTableViewDelegate(nullptr);
    }
}

bool FacebookInviteView::initView(Array* friends, const std::string& type) {
    if (!HVRBaseDialog::init()) return false;
    m_type = type;
    // Both lists exist before the layout and the grid are made, because the grid's data methods
    // read m_shown directly.
    m_friends = Array::create();
    m_shown = Array::create();
    Node* root = CCBLoadFile(kLayout, this, this);
    if (!root) return false;
    setContentSize(root->getContentSize());
    if (m_viewBg) {
        const float before = m_viewBg->getContentSize().height;
        changeBGHeight(m_viewBg.get());
        // The growth is cut to whole points. If the background goes from 700 to 860.6, grow is
        // 160: the list becomes 160 taller and moves down by 160, and the bottom row moves down
        // with it.
        const float grow = static_cast<float>(static_cast<int>(m_viewBg->getContentSize().height - before));
        if (m_listContainer) {
            const Size area = m_listContainer->getContentSize();
            m_listContainer->setContentSize(Size(area.width, area.height + grow));
            m_listContainer->setPositionY(m_listContainer->getPositionY() - grow);
        }
        if (m_bottomNode) m_bottomNode->setPositionY(m_bottomNode->getPositionY() - grow);
    }
    if (m_sendBtn) HVRCommonUtils::setButtonTitle(m_sendBtn.get(), text(type == kInviteType ? "105075" : "107057"));
    if (m_selectBtn) HVRCommonUtils::setButtonTitle(m_selectBtn.get(), text("101298"));
    if (m_searchBtn) HVRCommonUtils::setButtonTitle(m_searchBtn.get(), text("115269"));

    Scale9Sprite* background = HVRLoadSprite::createScale9Sprite("world_title_3.png");
    m_searchBox = EditBox::create(Size(420, 44), background ? background : Scale9Sprite::create());
    if (m_searchBox) {
        m_searchBox->setMaxLength(20);
        m_searchBox->setFont("", 24);
        m_searchBox->setFontColor(Color3B::BLACK);
        m_searchBox->setReturnType(EditBox::KeyboardReturnType::DONE);
        m_searchBox->setInputFlag(EditBox::InputFlag::INITIAL_CAPS_SENTENCE);
        m_searchBox->setText("");
        m_searchBox->setPlaceHolder("");
        if (m_searchNode) m_searchNode->addChild(m_searchBox.get());
    }

    if (friends) {
        for (Ref* item : *friends) {
            if (!dynamic_cast<Dictionary*>(item)) continue;
            // Flags left in the caller's dictionaries are cleared first: delayShowData takes "1"
            // to mean already offered, and would pass such a friend over.
            setFlag(item, false);
            m_friends->addObject(item);
        }
        for (Ref* item : *m_friends) {
            // Tested before adding, so at most kBatch friends are shown. With a batch of 3 and
            // five friends, the first three start selected and two wait with "0".
            if (m_shown->count() >= kBatch) break;
            setFlag(item, true);
            m_shown->addObject(item);
        }
    }

    const Size area = m_listContainer ? m_listContainer->getContentSize() : Size(600, 600);
    m_grid = HVRMultiColumnTableView::create(this, area);
    if (!m_grid) return false;
    m_grid->setDirection(ScrollView::Direction::VERTICAL);
    m_grid->setVerticalFillOrder(TableView::VerticalFillOrder::TOP_DOWN);
    m_grid->setMultiColTableViewDelegate(this);
    m_grid->setTouchPriority(3);
    if (m_listContainer) m_listContainer->addChild(m_grid.get());

    if (m_tip) {
        m_tip->setString(text("107067"));
        m_tip->setVisible(false);
    }
    for (Node* fire : {m_fireNode1.get(), m_fireNode2.get()})
        if (fire)
            if (HVRParticleFireAni* ani = HVRParticleFireAni::create()) fire->addChild(ani);
    // Matches the first batch, which starts selected, so the first press of the select button
    // clears it.
    m_selected = true;

    // Registered last, after every early return, so a view that failed to build never gets these
    // calls.
    HVRNotificationCenter* center = HVRNotificationCenter::sharedNotificationCenter();
    center->addObserver(this, &FacebookInviteView::getRequestFriends, notice::kFBRequestResult);
    center->addObserver(this, &FacebookInviteView::onCellClickHandle, notice::kFBInviteCellClick);
    return true;
}

void FacebookInviteView::onEnter() {
    HVRBaseDialog::onEnter();
    setTitleName(text(m_type == kInviteType ? "105075" : "107057"));
    setTouchEnabled(true);
    refreshData();
}

void FacebookInviteView::onExit() {
    HVRGlobalData::shared()->outsideViewOpen = false;
    setTouchEnabled(false);
    unscheduleAllCallbacks();
    HVRBaseDialog::onExit();
}

// The touch must be claimed here, or onTouchEnded wouldn't be called and a tap outside the
// background couldn't close the view.
bool FacebookInviteView::onTouchBegan(Touch*, Event*) { return true; }

void FacebookInviteView::onTouchEnded(Touch* touch, Event*) {
    if (m_viewBg && !isTouchInside(m_viewBg.get(), touch)) closeSelf();
}

void FacebookInviteView::reloadGrid() {
    if (m_grid) m_grid->reloadData();
}

// Common end of entering, searching and inviteSuccess: the spinner goes, the grid reads m_shown
// again, and the tip shows only when the list is empty.
void FacebookInviteView::refreshData(float) {
    removeLoadingAni();
    if (m_shown->count() > 0) unschedule(kRefreshKey);
    reloadGrid();
    if (m_tip) m_tip->setVisible(m_shown->count() == 0);
}

void FacebookInviteView::showSelectionLook() {
    if (!m_selectBtn) return;
    HVRCommonUtils::setButtonSprite(m_selectBtn.get(), m_selected ? "mail_red_btn.png" : "btn_blue_01.png");
    HVRCommonUtils::setButtonTitle(m_selectBtn.get(), text(m_selected ? "101298" : "102145"));
}

// One selected tile is enough to keep m_selected true. With one of three still selected, the next
// press of the select button clears all; with none selected, it selects all three.
void FacebookInviteView::onCellClickHandle(Ref*) {
    size_t count = 0;
    for (Ref* item : *m_shown)
        if (isSelected(item)) ++count;
    m_selected = count > 0;
    showSelectionLook();
}

void FacebookInviteView::onSellectClick(Ref*, Control::EventType) {
    m_selected = !m_selected;
    showSelectionLook();
    for (Ref* item : *m_shown) setFlag(item, m_selected);
    reloadGrid();
}

// Searches the whole of m_friends, not just the batch on screen, and selects each match it shows.
// The query is upper-cased before nameMatches gets it.
void FacebookInviteView::onSearchClick(Ref*, Control::EventType) {
    m_selected = true;
    const std::string query = HVRFBFriendDicts::upperAscii(m_searchBox ? m_searchBox->getText() : std::string());
    m_shown->removeAllObjects();
    for (Ref* item : *m_friends) {
        if (m_shown->count() >= kBatch) break;
        if (!HVRFBFriendDicts::nameMatches(HVRDictReader::getString(dynamic_cast<Dictionary*>(item), "name"), query))
            continue;
        setFlag(item, true);
        m_shown->addObject(item);
    }
    refreshData();
}

// Collects the ids of the selected tiles in m_shown order and posts them with the view's type. The
// login check near the end guards just the call for help.
void FacebookInviteView::onSendClick(Ref*, Control::EventType) {
    std::vector<std::string> ids;
    for (Ref* item : *m_shown) {
        if (ids.size() > kBatch) break;
        if (isSelected(item)) ids.push_back(HVRDictReader::getString(dynamic_cast<Dictionary*>(item), "id"));
    }
    HVRGlobalData* data = HVRGlobalData::shared();
    data->outsideViewOpen = true;
    HVRFBUtilies::postFBSelectedFriendList(ids, text("107087"), m_type);
    HVRFBUtilies::appEventShareLog(std::to_string(data->playerInfo.serverId), data->playerInfo.level,
                                   HVRBuildingController::getInstance()->getMainCityLv(true), "107087");
    if (!HVRFBUtilies::fbIsLogin()) return;
    if (m_type == kHelpType) postCallForHelp();
}

// Posts to the player's feed at most once in each Limit, if the share entry is switched on and its
// permissions are granted; a missing entry ends it early.
void FacebookInviteView::postCallForHelp() {
    UserDefault* store = UserDefault::getInstance();
    double last = std::strtod(store->getStringForKey(kCallForHelpTimeKey).c_str(), nullptr);
    const int now = HVRGlobalData::shared()->getWorldTime();
    const auto& shares = HVRGlobalData::shared()->fbShareItems;
    const auto found = shares.find("call_for_help");
    if (found == shares.end() || !found->second) return;
    Dictionary* share = found->second.get();
    const int on = HVRDictReader::getInt(share, "ON");
    const double limit = HVRDictReader::getDouble(share, "Limit");
    // With 1000 stored and a Limit of 3600, the next post is allowed from 4600: at 4599 it is
    // refused. No stored time reads as 0 and adds no wait.
    if (last > 0) last += limit;
    const bool granted = HVRFBUtilies::fbHasGranted(HVRDictReader::getString(share, "permissions"));
    if (on != 1 || now < last || !granted) return;
    // The time is saved before the dialog opens, so the wait starts even if the player then
    // cancels.
    store->setStringForKey(kCallForHelpTimeKey, std::to_string(now));
    store->flush();
    const std::vector<std::string> name = {store->getStringForKey("FaceBook_Name")};
    HVRFBUtilies::fbPublishFeedDialog(text(HVRDictReader::getString(share, "name"), name),
                                      text(HVRDictReader::getString(share, "caption"), name),
                                      text(HVRDictReader::getString(share, "linkDescription"), name),
                                      HVRDictReader::getString(share, "link"), HVRDictReader::getString(share, "pictureUrl"),
                                      1, HVRDictReader::getString(share, "ref"));
}

void FacebookInviteView::getRequestFriends(Ref*) {
    scheduleOnce([this](float dt) { delayShowData(dt); }, kNextBatchDelay, kNextBatchKey);
}

void FacebookInviteView::delayShowData(float) {
    HVRCommonUtils::flyHint("", "", text("105552"), 1, 3.0f);
    m_shown->removeAllObjects();
    for (Ref* item : *m_friends) {
        if (m_shown->count() >= kBatch) break;
        // A flag of "1" means the friend was already offered. With a batch of 3, if A, B and C
        // were shown and B was deselected, the next batch is B, D and E: B comes up again.
        if (isSelected(item)) continue;
        setFlag(item, true);
        m_shown->addObject(item);
    }
    if (m_tip) m_tip->setVisible(m_shown->count() == 0);
    reloadGrid();
}

// Replaces m_friends with a list parsed from the stored JSON and fills the first batch; the grid
// isn't reloaded here, so that is left to the caller.
void FacebookInviteView::initData() {
    m_friends = HVRFBFriendDicts::invitableFriendsFromJson(HVRGlobalData::shared()->inviteFriends);
    m_shown->removeAllObjects();
    for (Ref* item : *m_friends) {
        if (m_shown->count() >= kBatch) break;
        setFlag(item, true);
        m_shown->addObject(item);
    }
}

// Unlike the next batch, this shows all friends without a selection, with no kBatch limit, and
// leaves their flags alone.
void FacebookInviteView::inviteSuccess() {
    m_shown->removeAllObjects();
    for (Ref* item : *m_friends)
        if (!isSelected(item)) m_shown->addObject(item);
    refreshData();
}

void FacebookInviteView::addLoadingAni() {
    // A set m_loading means a spinner is already turning, so a second call adds none;
    // removeLoadingAni sets it back to null to allow another.
    if (m_loading || !m_listContainer) return;
    m_loading = HVRLoadSprite::createSprite("loading_1.png");
    const Size area = m_listContainer->getContentSize();
    m_loading->setPosition(Vec2(area.width / 2, area.height / 2));
    m_loading->runAction(RepeatForever::create(RotateTo::create(0.5f, 720)));
    m_listContainer->addChild(m_loading.get(), 1000000);
}

void FacebookInviteView::removeLoadingAni() {
    if (!m_loading) return;
    m_loading->removeFromParent();
    m_loading = nullptr;
}

TableViewCell* FacebookInviteView::gridAtIndex(HVRMultiColumnTableView* table, ssize_t gridIndex) {
    // The last row may ask for places past the end of the list; null leaves them empty.
    if (gridIndex < 0 || static_cast<size_t>(gridIndex) >= m_shown->count()) return nullptr;
    auto* friendInfo = dynamic_cast<Dictionary*>(m_shown->objectAtIndex(static_cast<size_t>(gridIndex)));
    // A reused tile may still hold another friend, so it is filled again before it is returned.
    if (auto* cell = dynamic_cast<FriendPicCell*>(table->dequeueGrid())) {
        cell->setData(friendInfo);
        return cell;
    }
    return FriendPicCell::create(friendInfo, m_listContainer.get());
}

ssize_t FacebookInviteView::numberOfCellsInTableView(HVRMultiColumnTableView*) {
    // Rounds up to whole rows: with 5 to a row, 11 friends give (11 + 4) / 5 = 3 rows and none
    // give 0.
    return static_cast<ssize_t>((m_shown->count() + kGridsInRow - 1) / kGridsInRow);
}

ssize_t FacebookInviteView::numberOfGridsInCell(HVRMultiColumnTableView*) { return kGridsInRow; }

Size FacebookInviteView::gridSizeForTable(HVRMultiColumnTableView*) { return Size(120, 145); }

SelectorResolver::MenuItemHandler FacebookInviteView::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

SelectorResolver::ControlHandler FacebookInviteView::onResolveCCBCCControlSelector(Ref* target,
                                                                                  const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onSendClick", onSendClick);
    HVR_BIND_CONTROL_SELECTOR("onSellectClick", onSellectClick);
    HVR_BIND_CONTROL_SELECTOR("onSearchClick", onSearchClick);
    return {};
}

// The names must match those in the layout; a name not listed gives false.
bool FacebookInviteView::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_listContainer", Node*, m_listContainer);
    HVR_BIND_MEMBER("m_viewBg", Node*, m_viewBg);
    HVR_BIND_MEMBER("m_sendBtn", ControlButton*, m_sendBtn);
    HVR_BIND_MEMBER("m_selectBtn", ControlButton*, m_selectBtn);
    HVR_BIND_MEMBER("m_searchBtn", ControlButton*, m_searchBtn);
    HVR_BIND_MEMBER("m_fireNode1", Node*, m_fireNode1);
    HVR_BIND_MEMBER("m_fireNode2", Node*, m_fireNode2);
    HVR_BIND_MEMBER("m_bottomNode", Node*, m_bottomNode);
    HVR_BIND_MEMBER("m_tip", HVRLabel*, m_tip);
    HVR_BIND_MEMBER("m_desLabel", HVRLabel*, m_desLabel);
    HVR_BIND_MEMBER("m_searchNode", Node*, m_searchNode);
    return false;
}
