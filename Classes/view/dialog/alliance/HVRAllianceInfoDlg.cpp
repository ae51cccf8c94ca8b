/*
 * Builds the alliance home dialog, which switches between a scrolling grid of functions and a
 * table of alliance events. Events live in HVRAllianceManager; the dialog copies them into a list
 * sorted newest first, and both the table and the one-row preview above the grid read that list.
 * Server replies and notifications first update the manager, then the list, then the view. One
 * touch listener tells taps from drags and passes taps to buttons, grid cells or event rows.
 * Whether territory is switched on shifts the numbering of the grid, so label, badge and target of
 * a cell must all be worked out with the same shift.
 */
#include "view/dialog/alliance/HVRAllianceInfoDlg.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRAllianceStateNotifications.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRGameDataNotifications.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRNumberText.h"
#include "command/AllianceRankCommands.h"
#include "command/NetResult.h"
#include "controller/HVRAllianceManager.h"
#include "controller/HVRChatController.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRGameController.h"
#include "controller/HVRSceneController.h"
#include "controller/HVRSoundController.h"
#include "controller/HVRWorldSeam.h"
#include "model/HVRAllianceInfo.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "scene/world/HVRWorldController.h"
#include "view/dialog/alliance/HVRAllianceEditAnnounceDlg.h"
#include "view/dialog/alliance/HVRAllianceFlagParNode.h"
#include "view/dialog/alliance/HVRAllianceFunDlg.h"
#include "view/dialog/alliance/HVRAllianceHelpDlg.h"
#include "view/dialog/alliance/HVRAllianceInviteDlg.h"
#include "view/dialog/alliance/HVRAllianceScienceListDlg.h"
#include "view/dialog/alliance/HVRAllianceShopDlg.h"
#include "view/dialog/alliance/HVRAllianceTerritoryDlg.h"
#include "view/dialog/alliance/HVRAllianceSignDlg.h"
#include "view/dialog/alliance/HVRAllianceWarDlg.h"
#include "view/dialog/chat/ChatView.h"
#include "view/dialog/alliance/HVRAllianceInfoMemberDlg.h"
#include "view/world/HVRWorldTileDialogs.h"

using namespace engine;
using HVRRecordHelpers::text;

namespace {

// Loaded as a set in initDialog and released as a set in the destructor, so a sheet added here is
// balanced without further changes.
constexpr int kHomeSheets[] = {205, 305, 7, 6};
// Vertical distance, in points, that separates a tap from a drag. Sideways movement is not
// measured.
constexpr float kTapSlop = 30;

// A row of the function grid.
struct FunRow {
    const char* textKey;
    const char* picture;
    bool territoryOnly;
};
// The order matters: a row's position counted from 1 is the case number in
// AllianceFunCell::openFunction, and getBadge counts on the same positions. Moving a row means
// changing those two as well.
constexpr FunRow kFunRows[] = {
    {"115190", "club_icon_warfare.png", false}, {"115301", "AllianceTerritory.png", true},
    {"115159", "club_icon_keji.png", false},    {"115206", "club_icon_shop.png", false},
    {"115077", "club_icon_help.png", false},    {"5000105", "club_icon_wages.png", false},
    {"115929", "club_icon_message.png", false},
};

bool territoryOn() { return HVRGlobalData::shared()->territorySwitch == 1; }

// The row of the table a kind stands for: with territory off the kinds after the first move up.
const FunRow& rowOfKind(int kind) {
    // With territory off, kind 2 takes index 2 and so skips the territory row at index 1, and kind
    // 6 takes index 6, the last one. Kind must not exceed 6 here, which initFun ensures by making
    // only six cells.
    if (!territoryOn() && kind >= 2) return kFunRows[kind];
    // With territory on, kinds 1 to 7 map to indexes 0 to 6, and the clamp keeps other values
    // inside the table. Kind 1 also comes here with territory off, since the first row is the same
    // in both cases.
    return kFunRows[std::clamp(kind, 1, 7) - 1];
}

// Accepts the result of a create call directly: a dialog that could not be made is null and is not
// opened.
void fullView(HVRBaseDialog* dialog) {
    if (dialog) HVRDialogController::getInstance()->addDialogInView(dialog, true, false, false);
}

void confirmSound() { HVRSoundController::sharedSound()->playEffects("ui_confirm"); }

// Newest first; equal times by key, the larger first.
bool newerFirst(const HVRSafeObject<HVRAllianceEventInfo>& a, const HVRSafeObject<HVRAllianceEventInfo>& b) {
    // Must stay a strict ordering, false for two equal events, because std::sort, std::is_sorted
    // and std::upper_bound below all depend on it.
    if (a->time != b->time) return a->time > b->time;
    return a->timeText > b->timeText;
}

// The index of the tile the player's own city stands on, which the territory dialog is opened
// with.
int ownTerritoryTile() {
    HVRWorldController* world = HVRWorldController::getInstance();
    return static_cast<int>(HVRWorldController::getIndexByPoint(world->getOwnCityPoint()));
}

}  // namespace

// ============================== AllianceFunCell ==============================

AllianceFunCell* AllianceFunCell::create(const std::string& textKey, HVRAllianceInfo* info, const std::string& picture,
                                         Node* clipNode, int kind) {
    // The fields are set before initCell runs, because it reads the text key and the picture name
    // from them.
    auto* cell = new AllianceFunCell();
    cell->m_textKey = textKey;
    cell->m_info = info;
    cell->m_picture = picture;
    cell->m_clipNode = clipNode;
    cell->m_funKind = kind;
    return autoreleasedOrNull(cell, cell->initCell());
}

bool AllianceFunCell::initCell() {
    if (!Layer::init()) return false;
    Node* root = CCBLoadFile(kLayout, this, this);
    if (!root) return false;
    setContentSize(root->getContentSize());
    setLabelText(m_nameTxt.get(), text(m_textKey));
    if (m_iconNode) {
        // A picture that cannot be loaded leaves the cell without an icon but still usable, while
        // a missing layout makes the whole cell fail.
        if (Sprite* icon = HVRLoadSprite::createSprite(m_picture))
            m_iconNode->addChild(HVRCommonUtils::setSpriteMaxSize(icon, 80));
    }
    // Hidden until onEnter calls updateNum, so the layout's placeholder number does not show.
    if (m_helpNumNode) m_helpNumNode->setVisible(false);
    return true;
}

void AllianceFunCell::onEnter() {
    Layer::onEnter();
    // Refreshed by hand before observing, because changes posted while the cell was off the stage
    // did not reach it.
    updateNum();
    HVRNotificationCenter::sharedNotificationCenter()->addObserver(this, &AllianceFunCell::updateNum,
                                                      notice::kAllianceMilitaryNumChange);
}

void AllianceFunCell::onExit() {
    HVRNotificationCenter::sharedNotificationCenter()->removeObserver(this, notice::kAllianceMilitaryNumChange);
    Layer::onExit();
}

// Gives the number for the cell's bubble, or 0 for none. Counts are shown only when the cell's
// alliance is the player's own. The kind is compared with shifted values because territory moves
// the later rows: help is kind 5 with territory on and 4 with it off, the rewards are 6 or 5. Kind
// 1 is the same in both cases.
int AllianceFunCell::getBadge() const {
    const HVRPlayerInfo& player = HVRGlobalData::shared()->playerInfo;
    if (!m_info || !player.isInAlliance() || m_info->uid != player.getAllianceId()) return 0;
    const bool on = territoryOn();
    if (m_funKind == (on ? 5 : 4)) return std::max(0, player.allianceHelpCount);
    if (m_funKind == 1) return std::max(0, m_info->militaryNum);
    if (m_funKind == (on ? 6 : 5)) {
        // The first cast makes the whole sum 64-bit, so three large counts cannot overflow. The
        // result is then capped for the int return: 2000000000 + 2000000000 + 0 gives 2147483647.
        const long long sum = static_cast<long long>(m_info->allianceWageNum) + m_info->allianceActiveRewardNum +
                              m_info->allianceContributionRewardNum;
        return sum > 0 ? static_cast<int>(std::min<long long>(sum, 0x7fffffff)) : 0;
    }
    return 0;
}

// Serves both as the observer callback and as a direct call from onEnter. At 0 the bubble is
// hidden and its old text is left in place, since it is rewritten before it shows again.
void AllianceFunCell::updateNum(Ref*) {
    const int badge = getBadge();
    if (m_helpNumNode) m_helpNumNode->setVisible(badge > 0);
    if (badge > 0) setLabelText(m_helpNumTxt.get(), std::to_string(badge));
}

// The touch must also lie inside the clip node. A cell scrolled out of the visible list still has
// a position on screen, and without this test it would take taps meant for whatever is drawn
// there.
bool AllianceFunCell::isTapped(Touch* touch) const {
    if (!m_renderBG || !isTouchInside(m_renderBG.get(), touch)) return false;
    return !m_clipNode || isTouchInside(m_clipNode, touch);
}

void AllianceFunCell::openFunction() {
    const std::string uid = m_info ? m_info->uid : std::string();
    const bool on = territoryOn();
    // Turns the cell's kind back into a table row, the counterpart of rowOfKind. With territory
    // off, kind 2 becomes row 3 (science) and kind 6 becomes row 7 (chat), so row 2 is never
    // reached.
    const int row = on ? m_funKind : (m_funKind == 1 ? 1 : m_funKind + 1);
    switch (row) {
        case 1: fullView(HVRAllianceWarDlg::create(0)); break;
        case 2: fullView(HVRAllianceTerritoryDlg::create(ownTerritoryTile(), 0)); break;
        case 3: fullView(HVRAllianceScienceListDlg::create()); break;
        case 4: fullView(HVRAllianceShopDlg::create(0, 1)); break;
        case 5: fullView(HVRAllianceHelpDlg::create()); break;
        case 6: {
            int tab = 0;
            // With territory off the dialog opens on the first tab that has something to collect,
            // in the order wages, activity, contribution. With territory on, or with nothing
            // waiting, it is tab 0. HVRAllianceInfoDlg::rewardsTab follows the same order and
            // should change together with this.
            if (!on && m_info) {
                if (m_info->allianceWageNum > 0) tab = 0;
                else if (m_info->allianceActiveRewardNum > 0) tab = 1;
                else if (m_info->allianceContributionRewardNum > 0) tab = 2;
            }
            fullView(HVRAllianceSignDlg::create(tab, false));
            break;
        }
        case 7:
            if (ChatView* chat = ChatView::create(3, uid, 0))
                HVRDialogController::getInstance()->addDialogInView(chat, false, false, false);
            break;
        default: break;
    }
}

SelectorResolver::MenuItemHandler AllianceFunCell::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) { return {}; }
SelectorResolver::ControlHandler AllianceFunCell::onResolveCCBCCControlSelector(Ref*, const std::string&) { return {}; }

// Called by the layout loader with each named node. The strings have to match the names in the
// layout; a node that is not bound leaves its member null, which is why the code above tests
// members before using them.
bool AllianceFunCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_nameTxt", HVRLabel*, m_nameTxt);
    HVR_BIND_MEMBER("m_iconNode", Node*, m_iconNode);
    HVR_BIND_MEMBER("m_renderBG", Node*, m_renderBG);
    HVR_BIND_MEMBER("m_helpNumNode", Node*, m_helpNumNode);
    HVR_BIND_MEMBER("m_helpNumTxt", HVRLabel*, m_helpNumTxt);
    return false;
}

// ============================== AllianceEventCell ==============================

std::string AllianceEventCell::pictureOf(int kind) {
    switch (kind) {
        case 0:
        case 1: return "event_fail.png";
        case 2: return "event_science.png";
        case 3: return "event_add.png";
        case 4: return "event_exit.png";
        case 5:
        case 6:
        case 9:
        case 10: return "event_announce.png";
        case 7:
        case 8: return "tile_pop_icon21.png";
        default: return "";
    }
}

// Kinds without an entry, among them 4, 9 and 10, share the grey of the default case.
Color3B AllianceEventCell::colourOf(int kind) {
    switch (kind) {
        case 0:
        case 7: return Color3B(39, 130, 255);
        case 1:
        case 8: return Color3B(233, 58, 5);
        case 2: return Color3B(71, 229, 221);
        case 3:
        case 6: return Color3B(0, 204, 102);
        case 5: return Color3B(255, 204, 0);
        default: return Color3B(205, 205, 205);
    }
}

// Kind 5 is the announcement. When it has no content a standard text stands in, so its row is not
// blank. The row's label and the height measured in tableCellSizeForIndex both start from this
// string.
std::string AllianceEventCell::textOf(HVRAllianceEventInfo* event) {
    std::string content = event->getContent();
    if (content.empty() && event->type == 5) return text("115087");
    return content;
}

// Measures how tall a row's text will be without building the row. The scaled label height plus 6
// is cut to a whole number and never goes below 56: a height of 24 at scale 1 gives 30 and so 56,
// a height of 90 gives 96. The measuring label is shared, so its old text is overwritten.
int AllianceEventCell::bodyHeight(Label* measure, const std::string& value) {
    measure->setString(value);
    const int height = HVRRecordHelpers::truncToInt(measure->getContentSize().height * measure->getScaleY() + 6);
    return std::max(56, height);
}

// Until autorelease is called the cell belongs to this function alone, so each failure before that
// point has to delete it. The layout is loaded after its resources, and the data is filled in
// last, once the layout's nodes are bound.
AllianceEventCell* AllianceEventCell::create(HVRAllianceEventInfo* event, HVRAllianceEventInfo* previous) {
    auto* cell = new AllianceEventCell();
    if (!cell->TableViewCell::init() || !event) {
        delete cell;
        return nullptr;
    }
    HVRLoadSprite::doLoadResourceUnheld(HVRLoadSprite::kCommonFormat, 7);
    Node* root = CCBLoadFile(kLayout, cell, cell);
    if (!root) {
        delete cell;
        return nullptr;
    }
    cell->setContentSize(root->getContentSize());
    cell->autorelease();
    cell->setData(event, previous);
    return cell;
}

// Shows the full text, for a row of the table. Previous is the row above, the next newer event,
// and is null for the first row.
void AllianceEventCell::setData(HVRAllianceEventInfo* event, HVRAllianceEventInfo* previous) {
    if (!event) return;
    fill(event, previous, textOf(event));
}

// Shows a shortened text, for the preview above the grid. With no previous event the time heading
// is always visible.
void AllianceEventCell::showCell(HVRAllianceEventInfo* event) {
    if (!event) return;
    std::string value = textOf(event);
    // The cut counts UTF-8 characters, so it does not split one in the middle. Comparing byte
    // lengths afterwards tells whether anything was dropped, and only then are the dots added.
    const std::string head = HVRCommonUtils::subStrByUtf8(value, 0, kPreviewCharacters);
    if (head.size() < value.size()) value = head + "...";
    fill(event, nullptr, value);
}

// The common end of setData and showCell. It must set every part again, because the table reuses
// cells and a part left alone would keep the look of an earlier event.
void AllianceEventCell::fill(HVRAllianceEventInfo* event, HVRAllianceEventInfo* previous, const std::string& value) {
    m_event = event;
    m_previous = previous;
    setLabelText(m_contentTxt.get(), value);
    if (m_icon) {
        m_icon->removeAllChildren();
        const std::string picture = pictureOf(event->type);
        if (!picture.empty()) {
            if (Sprite* icon = HVRLoadSprite::createSprite(picture)) {
                // Scaled to a width of 50; the test avoids dividing by zero for an empty picture.
                if (icon->getContentSize().width > 0) icon->setScale(50 / icon->getContentSize().width);
                icon->setPositionY(-8);
                m_icon->addChild(icon);
            }
        }
    }
    if (m_contentTxt) m_contentTxt->setColor(colourOf(event->type));
    if (m_timeTxt) m_timeTxt->setColor(Color3B::WHITE);
    // The time heading is hidden when this event follows closely on the row above. With the
    // previous time at 1000, an event at 401 differs by 599 and gets no heading, while one at 400
    // differs by 600 and gets one. HVRAllianceInfoDlg::tableCellSizeForIndex uses the same limit
    // to leave room for the heading, so the two must change together.
    if (m_node2) m_node2->setVisible(!(previous && previous->time - event->time <= 599));
    const int now = HVRGlobalData::shared()->getTimeStamp();
    const std::string today = HVRCommonUtils::timeStampToDHM(now);
    const std::string then = HVRCommonUtils::timeStampToDHM(event->time);
    // If the first ten characters of both formatted times agree, only the hour form is shown,
    // otherwise the full form.
    setLabelText(m_timeTxt.get(),
                 today.substr(0, 10) == then.substr(0, 10) ? HVRCommonUtils::timeStampToHour(event->time) : then);
    float height = 56;
    if (m_contentTxt) {
        // The same formula as bodyHeight, applied to the real label. If the two differ, the table
        // reserves a different height from the one the row draws.
        height = std::max(56, HVRRecordHelpers::truncToInt(m_contentTxt->getContentSize().height *
                                                               m_contentTxt->getScaleY() +
                                                           6));
    }
    m_height = height;
    for (Node* background : {m_clickBg.get(), m_cellBg.get()}) {
        if (!background) continue;
        // Anchored at the middle of the bottom edge, so a longer text makes the background grow
        // upwards from the row's base.
        background->setContentSize(Size(600, height));
        background->setAnchorPoint(Vec2(0.5f, 0));
    }
    if (auto* nine = dynamic_cast<Scale9Sprite*>(m_cellBg.get())) nine->setPreferredSize(Size(600, height));
    // These two hang from the top edge of the body and move with its height: at 56 they sit at 4
    // and 46, at 96 they sit at 44 and 86.
    if (m_moveNode) m_moveNode->setPositionY(height - 52);
    if (m_node2) m_node2->setPositionY(height - 10);
}

bool AllianceEventCell::checkIsEventInSide(Touch* touch) const {
    return m_clickBg && touch && isTouchInside(m_clickBg.get(), touch);
}

SelectorResolver::MenuItemHandler AllianceEventCell::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}
SelectorResolver::ControlHandler AllianceEventCell::onResolveCCBCCControlSelector(Ref*, const std::string&) {
    return {};
}

bool AllianceEventCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_clickBg", Node*, m_clickBg);
    HVR_BIND_MEMBER("m_moveNode", Node*, m_moveNode);
    HVR_BIND_MEMBER("m_icon", Node*, m_icon);
    HVR_BIND_MEMBER("m_cellBg", Node*, m_cellBg);
    HVR_BIND_MEMBER("m_timeTxt", HVRLabel*, m_timeTxt);
    HVR_BIND_MEMBER("m_contentTxt", HVRLabel*, m_contentTxt);
    HVR_BIND_MEMBER("m_node1", Node*, m_node1);
    HVR_BIND_MEMBER("m_node2", Node*, m_node2);
    return false;
}

// ============================== HVRAllianceInfoDlg ==============================

HVRAllianceInfoDlg::HVRAllianceInfoDlg()
    : m_touch(this, true, [this](EventListenerTouchOneByOne* listener) {
          listener->onTouchBegan = [this](Touch* touch, Event* event) { return onTouchBegan(touch, event); };
          listener->onTouchMoved = [this](Touch* touch, Event* event) { onTouchMoved(touch, event); };
          listener->onTouchEnded = [this](Touch* touch, Event* event) { onTouchEnded(touch, event); };
      }) {}

HVRAllianceInfoDlg* HVRAllianceInfoDlg::create(HVRAllianceInfo* alliance) {
    if (!alliance) return nullptr;
    auto* dialog = new HVRAllianceInfoDlg();
    // Set before initDialog, which already fills the header from it.
    dialog->m_alliance = alliance;
    return autoreleasedOrNull(dialog, dialog->initDialog());
}

HVRAllianceInfoDlg::~HVRAllianceInfoDlg() {
    // Creation can fail before the sheets are loaded, and in that case there is nothing to give
    // back.
    if (m_sheetsLoaded)
        for (int sheet : kHomeSheets) HVRLoadSprite::doResourceByCommonIndex(sheet, false);
}

bool HVRAllianceInfoDlg::initDialog() {
    if (!HVRBaseDialog::init()) return false;
    m_eventNum = 0;
    for (int sheet : kHomeSheets) HVRLoadSprite::doResourceByCommonIndex(sheet, true);
    // Set at once, before the layout is loaded, so that the destructor releases the sheets even if
    // the steps below fail.
    m_sheetsLoaded = true;
    Node* root = CCBLoadFile(kLayout, this, this);
    if (!root) return false;
    setContentSize(root->getContentSize());
    // The extra height of the screen, cut to whole points. Lists and backgrounds grow by it, the
    // nodes at the top move up and those at the bottom move down. With an extra 100, a list of 690
    // becomes 790. This has to come before the table and the scroll view are made, since they take
    // their sizes from these nodes.
    const float h = std::trunc(getExtendHeight());
    if (m_btnNode) m_btnNode->setPositionY(m_btnNode->getPositionY() - h);
    for (Node* grown : {m_viewBg.get(), m_funList.get(), m_eventNode.get(), m_eventBg.get()}) {
        if (!grown) continue;
        const Size size(grown->getContentSize().width, grown->getContentSize().height + h);
        if (auto* nine = dynamic_cast<Scale9Sprite*>(grown)) nine->setPreferredSize(size);
        else grown->setContentSize(size);
    }
    for (Node* raised : {m_posNode1.get(), m_posNode2.get()})
        if (raised) raised->setPositionY(raised->getPositionY() + h);
    fillHeader();
    if (m_bottomNode) {
        m_bottomNode->setVisible(false);
        m_bottomNode->setPositionY(m_bottomNode->getPositionY() - h);
    }
    // A label that is only measured, not added to the dialog. Height 0 lets the text wrap at a
    // width of 515 and grow downwards as far as it needs.
    m_measureLabel = Label::createWithSystemFont("", "", 20, Size(515, 0));
    setLabelText(m_mailTxt.get(), text("115900"));
    setLabelText(m_inviteTxt.get(), text("115265"));
    setLabelText(m_memberTxt.get(), text("115266"));
    setLabelText(m_managerTxt.get(), text("115258"));
    setLabelText(m_allianceColorTxt.get(), text("32901009"));
    if (m_colorIcon) {
        const int colour = HVRGlobalData::shared()->playerInfo.allianceInfo.color;
        if (Sprite* icon = HVRLoadSprite::createSprite(HVRCommonUtils::getGongHuiColor(colour)))
            m_colorIcon->addChild(HVRCommonUtils::setSpriteMaxSize(icon, 35));
    }
    const Size tableSize = m_eventNode ? m_eventNode->getContentSize() : Size(640, 600);
    m_eventTable = TableView::create(this, tableSize);
    m_eventTable->setDelegate(this);
    m_eventTable->setDirection(ScrollView::Direction::VERTICAL);
    m_eventTable->setVerticalFillOrder(TableView::VerticalFillOrder::TOP_DOWN);
    // Hidden at first because the dialog opens on the grid; showEventView makes it visible.
    if (m_eventNode) {
        m_eventNode->addChild(m_eventTable.get());
        m_eventNode->setVisible(false);
    }
    const Size gridSize = m_funList ? m_funList->getContentSize() : Size(640, 690);
    m_funScrollView = ScrollView::create(gridSize);
    m_funScrollView->setDirection(ScrollView::Direction::VERTICAL);
    if (m_funList) m_funList->addChild(m_funScrollView.get());

    HVRAllianceManager* manager = HVRAllianceManager::getInstance();
    // The list starts with the announcement, so the preview has something to show before the
    // server has answered.
    if (manager->getEvents().count(HVRAllianceManager::kAnnounceEventKey) == 0) manager->addAnnounceEvent();
    const auto found = manager->getEvents().find(HVRAllianceManager::kAnnounceEventKey);
    if (found != manager->getEvents().end()) m_shownEvents.emplace_back(found->second.get());
    m_firstLoad = true;
    return true;
}

// Decides the title, whether the announcement may be edited and how the member list opens. It is
// false when the player is in no alliance, even if the dialog shows one.
bool HVRAllianceInfoDlg::isOwnAlliance() const {
    const HVRPlayerInfo& player = HVRGlobalData::shared()->playerInfo;
    return m_alliance && player.isInAlliance() && m_alliance->uid == player.getAllianceId();
}

void HVRAllianceInfoDlg::fillHeader() {
    if (!m_alliance) return;
    setLabelText(m_leaderTxt.get(), text("115015", {m_alliance->leaderName}));
    setLabelText(m_powerTxt.get(), text("115017", {CC_CMDITOAL(static_cast<long>(m_alliance->power))}));
    setLabelText(m_membersTxt.get(), text("115016", {std::to_string(m_alliance->curMember),
                                                 std::to_string(m_alliance->getSelfAllianceNum())}));
    setLabelText(m_nameTxt.get(), "(" + m_alliance->abbr + ") " + m_alliance->name);
    // The language field is itself a text key. Both an empty key and a key without a text end in
    // the standard text 115600.
    const std::string language = m_alliance->language.empty() ? std::string() : text(m_alliance->language);
    setLabelText(m_language.get(), language.empty() ? text("115600") : language);
}

// Finds a bound label by its member name. The result is null for a name outside the table and also
// for a label the layout did not bind.
HVRLabel* HVRAllianceInfoDlg::getHeaderText(const std::string& member) const {
    const std::pair<const char*, HVRLabel*> members[] = {
        {"m_leaderTxt", m_leaderTxt.get()},   {"m_powerTxt", m_powerTxt.get()}, {"m_membersTxt", m_membersTxt.get()},
        {"m_nameTxt", m_nameTxt.get()},       {"m_language", m_language.get()}, {"m_mailTxt", m_mailTxt.get()},
        {"m_inviteTxt", m_inviteTxt.get()},   {"m_memberTxt", m_memberTxt.get()},
        {"m_managerTxt", m_managerTxt.get()}, {"m_allianceColorTxt", m_allianceColorTxt.get()}};
    for (const auto& [name, label] : members)
        if (member == name) return label;
    return nullptr;
}

void HVRAllianceInfoDlg::onEnter() {
    HVRBaseDialog::onEnter();
    HVRNotificationCenter* center = HVRNotificationCenter::sharedNotificationCenter();
    center->addObserver(this, &HVRAllianceInfoDlg::changeAllicaneIcon, notice::kChangeAllianceIcon);
    center->addObserver(this, &HVRAllianceInfoDlg::updateAnnounce, notice::kChangeAllianceAnnounce);
    center->addObserver(this, &HVRAllianceInfoDlg::updateAllianceEvent, notice::kAddAllianceEvent);
    m_touch.setEnabled(true);
    setTitleName(text(isOwnAlliance() ? "115000" : "115025"));
    // Entering again, for instance after being covered, rebuilds the grid but leaves an open event
    // view as it is.
    if (!isEventView()) initFun();
    // A count of 0 means no reply has given one yet, or the server reported none, so the log is
    // asked for again.
    if (m_eventNum == 0) callMore();
}

void HVRAllianceInfoDlg::onExit() {
    // A request may still be running. Clearing the flag together with the wait display keeps a
    // late reply from removing it a second time.
    if (m_waiting) {
        HVRGameController::getInstance()->removeWaitInterface();
        m_waiting = false;
    }
    m_touch.setEnabled(false);
    HVRNotificationCenter* center = HVRNotificationCenter::sharedNotificationCenter();
    center->removeObserver(this, notice::kChangeAllianceIcon);
    center->removeObserver(this, notice::kChangeAllianceAnnounce);
    center->removeObserver(this, notice::kAddAllianceEvent);
    HVRBaseDialog::onExit();
}

int HVRAllianceInfoDlg::rewardsTab() const {
    if (territoryOn() || !m_alliance) return 0;
    if (m_alliance->allianceWageNum > 0) return 0;
    if (m_alliance->allianceActiveRewardNum > 0) return 1;
    if (m_alliance->allianceContributionRewardNum > 0) return 2;
    return 0;
}

// Rebuilds the header, the preview and the grid from scratch, so it can be called repeatedly. It
// is needed after showEventView, which throws the grid cells away.
void HVRAllianceInfoDlg::initFun() {
    if (!m_alliance) {
        closeSelf();
        return;
    }
    for (auto& cell : m_funCells) cell->removeFromParent();
    m_funCells.clear();
    fillHeader();
    if (m_EditNode) {
        m_EditNode->removeAllChildren();
        m_preview = nullptr;
        if (!m_shownEvents.empty()) {
            m_preview = AllianceEventCell::create(m_shownEvents.front().get(), nullptr);
            if (m_preview) {
                // Creating the cell already filled in the full text; this call replaces it with
                // the shortened one.
                m_preview->showCell(m_shownEvents.front().get());
                m_preview->setPosition(Vec2(5, 0));
                m_EditNode->addChild(m_preview.get());
            }
        }
    }
    const int cells = territoryOn() ? 7 : 6;
    // The least content height for seven or for six rows. A taller list area wins, so the content
    // is never smaller than the visible part.
    const float least = cells == 7 ? 940 : 690;
    const Size area = m_funList ? m_funList->getContentSize() : Size(640, least);
    const float height = area.height > least ? area.height : least;
    for (int kind = 1; kind <= cells; ++kind) {
        const FunRow& row = rowOfKind(kind);
        AllianceFunCell* cell = AllianceFunCell::create(row.textKey, m_alliance, row.picture, m_funList.get(), kind);
        if (!cell) continue;
        // Positions count up from the bottom, so a higher kind gets a smaller y and kind 1 ends up
        // on top.
        cell->setPosition(Vec2(0, height - kRowPitch * kind));
        m_funScrollView->addChild(cell);
        m_funCells.emplace_back(cell);
    }
    m_funScrollView->setContentSize(Size(area.width, height));
    // Scrolls to the top row. With an area of 690 and a content of 940 the offset is -250; when
    // both heights are equal it is 0.
    m_funScrollView->setContentOffset(Vec2(0, area.height - height));
    changeAllicaneIcon();
}

// Also runs as the observer of the icon notification. Old children are removed first so flags do
// not pile up.
void HVRAllianceInfoDlg::changeAllicaneIcon(Ref*) {
    if (!m_allianceIcon || !m_alliance) return;
    m_allianceIcon->removeAllChildren();
    if (HVRAllianceFlagParNode* flag = HVRAllianceFlagParNode::create(m_alliance->getAllianceIcon()))
        m_allianceIcon->addChild(flag);
}

// The visibility of the bottom node is the only record of which view is open. Code that shows or
// hides that node therefore changes how touches, replies and onEnter behave.
bool HVRAllianceInfoDlg::isEventView() const { return m_bottomNode && m_bottomNode->isVisible(); }

// Removes the grid cells rather than hiding them, so going back takes both showFunView and
// initFun.
void HVRAllianceInfoDlg::showEventView() {
    if (m_btnNode) m_btnNode->setVisible(false);
    if (m_funList) m_funList->setVisible(false);
    for (auto& cell : m_funCells) cell->removeFromParent();
    m_funCells.clear();
    if (m_bottomNode) m_bottomNode->setVisible(true);
    if (m_eventNode) m_eventNode->setVisible(true);
    m_eventTable->reloadData();
}

void HVRAllianceInfoDlg::showFunView() {
    if (m_funList) m_funList->setVisible(true);
    if (m_btnNode) m_btnNode->setVisible(true);
    if (m_bottomNode) m_bottomNode->setVisible(false);
    if (m_eventNode) m_eventNode->setVisible(false);
    // The rows lose their parent but stay in m_eventCells; tapEventRow recognises them as unused
    // by the missing parent.
    m_eventTable->getContainer()->removeAllChildren();
}

// --- the event log ---

std::string HVRAllianceInfoDlg::lastEventTime() {
    const HVRAllianceEventInfo* oldest = nullptr;
    for (const auto& [key, event] : HVRAllianceManager::getInstance()->getEvents()) {
        if (event->type == 5) continue;
        if (!oldest || event->time <= oldest->time) oldest = event.get();
    }
    return oldest ? oldest->timeText : "0";
}

void HVRAllianceInfoDlg::callMore() {
    // Stops once everything is loaded. The shown list also holds the announcement, so with 20
    // events on the server a full list has 21 rows and 20 < 21 ends here. With 20 rows shown one
    // event is still missing and the request goes out.
    if (m_eventNum != 0 && static_cast<size_t>(m_eventNum) < m_shownEvents.size()) return;
    auto* command = new AllianceEventCommand(lastEventTime());
    // Success and failure share one handler, which clears the wait display in both cases and then
    // tells them apart by the reply.
    command->setSuccessCallback(m_alive.callback(&HVRAllianceInfoDlg::getCallData));
    command->setFailCallback(m_alive.callback(&HVRAllianceInfoDlg::getCallData));
    command->sendAndRelease();
    // Removes a wait display that is still up, so only one is open and a single removal in
    // getCallData or onExit is enough.
    if (m_waiting) HVRGameController::getInstance()->removeWaitInterface();
    HVRGameController::getInstance()->showWaitInterface(m_EditNode.get(), 64);
    m_waiting = true;
}

void HVRAllianceInfoDlg::getCallData(Ref* object) {
    if (m_waiting) {
        HVRGameController::getInstance()->removeWaitInterface();
        m_waiting = false;
    }
    auto* result = dynamic_cast<NetResult*>(object);
    auto* reply = result ? dynamic_cast<Dictionary*>(result->getData()) : nullptr;
    // On an error the list, the count and m_firstLoad stay unchanged, so a later reply still
    // counts as the first.
    if (!reply || reply->objectForKey("errorCode")) return;
    m_eventNum = std::max(0, HVRDictReader::getInt(reply, "eventNum"));
    HVRAllianceManager* manager = HVRAllianceManager::getInstance();
    if (Array* list = HVRDictReader::findArray(reply, "event"))
        for (Ref* element : *list) manager->putEvent(dynamic_cast<Dictionary*>(element));
    // The reply went into the manager, so the list is taken from there again; sortData must
    // follow, as it is what copies the result to the shown list.
    getEvents();
    sortData();
    // The first reply that arrives on the grid rebuilds it, so the preview shows the newest event.
    // Later ones, and those that arrive in the event view, only reload the table.
    if (isEventView() || !m_firstLoad) reloadKeepingOffset();
    else initFun();
    m_firstLoad = false;
}

void HVRAllianceInfoDlg::getEvents() {
    m_allEvents.clear();
    for (const auto& [key, event] : HVRAllianceManager::getInstance()->getEvents()) m_allEvents.emplace_back(event.get());
}

// Until this runs, m_shownEvents still holds the previous list, so the table does not see a
// half-built one.
void HVRAllianceInfoDlg::sortData() {
    std::sort(m_allEvents.begin(), m_allEvents.end(), newerFirst);
    m_shownEvents = m_allEvents;
}

// Brings the shown list in line with the manager without building it anew. Events are matched by
// object, not by content. The steps depend on their order: first drop, then restore the sorting,
// then insert.
void HVRAllianceInfoDlg::mergeNewEvents() {
    const auto& held = HVRAllianceManager::getInstance()->getEvents();
    std::unordered_set<const HVRAllianceEventInfo*> live;
    live.reserve(held.size());
    for (const auto& [key, event] : held) live.insert(event.get());
    // Events the manager let go leave the list; a stored event that parsed again may have moved.
    m_shownEvents.erase(std::remove_if(m_shownEvents.begin(), m_shownEvents.end(),
                                       [&live](const HVRSafeObject<HVRAllianceEventInfo>& e) { return !live.count(e.get()); }),
                        m_shownEvents.end());
    // The inserts below search with upper_bound, which needs a sorted list. Usually the order
    // still holds and the check saves the sort.
    if (!std::is_sorted(m_shownEvents.begin(), m_shownEvents.end(), newerFirst))
        std::sort(m_shownEvents.begin(), m_shownEvents.end(), newerFirst);
    std::unordered_set<const HVRAllianceEventInfo*> shown;
    shown.reserve(m_shownEvents.size());
    for (const auto& event : m_shownEvents) shown.insert(event.get());
    for (const auto& [key, event] : held) {
        if (shown.count(event.get())) continue;
        HVRSafeObject<HVRAllianceEventInfo> added(event.get());
        // Puts the event straight into its place: into times 50, 30, 10 an event of 40 goes
        // between 50 and 30.
        m_shownEvents.insert(std::upper_bound(m_shownEvents.begin(), m_shownEvents.end(), added, newerFirst), added);
    }
    m_allEvents = m_shownEvents;
}

// A new event brings up the event view even if the grid was open.
void HVRAllianceInfoDlg::updateAllianceEvent(Ref*) {
    mergeNewEvents();
    showEventView();
    reloadKeepingOffset();
}

void HVRAllianceInfoDlg::updateAnnounce(Ref*) {
    HVRAllianceManager* manager = HVRAllianceManager::getInstance();
    // Adding the event again refreshes its text. This is done only if the manager already holds
    // one.
    if (manager->getEvents().count(HVRAllianceManager::kAnnounceEventKey)) manager->addAnnounceEvent();
    getEvents();
    sortData();
    reloadKeepingOffset();
    // Posted only after a saved change, so the chat line leaves from the success path alone.
    const std::string& announce = HVRGlobalData::shared()->playerInfo.allianceInfo.announce;
    HVRChatController::getInstance()->sendCountryChat(announce + "  (" + text("115181") + ")", 2);
}

// Keeps the distance from the top row while the content changes height. For a view of 600 and a
// content of 1000 the least offset is -400; at -300 the player is 100 below the top. When the
// content grows to 1300 the least offset is -700, and -300 - 700 + 400 gives -600, again 100 below
// the top. Without this, reloading after a page of older events would lose the player's place.
void HVRAllianceInfoDlg::reloadKeepingOffset() {
    const float oldOffset = m_eventTable->getContentOffset().y;
    const float oldMin = m_eventTable->minContainerOffset().y;
    m_eventTable->reloadData();
    const float newMin = m_eventTable->minContainerOffset().y;
    m_eventTable->setContentOffset(Vec2(0, oldOffset + newMin - oldMin));
}

bool HVRAllianceInfoDlg::tapsEvent(HVRAllianceEventInfo* event) const {
    // Kinds outside the table are shown but take no tap.
    if (!event || event->type == 4 || event->type < 0 || event->type > 14) return false;
    // The announcement takes a tap only in the player's own alliance and only with a rank that has
    // the announcement right.
    if (event->type == 5) {
        const HVRPlayerInfo& player = HVRGlobalData::shared()->playerInfo;
        return player.isInAlliance() && isOwnAlliance() &&
               HVRAllianceManager::getInstance()->checkRight(kRankAnnouncement,
                                                             player.allianceInfo.rank);
    }
    return true;
}

void HVRAllianceInfoDlg::clickEventCell(HVRAllianceEventInfo* event) {
    if (!tapsEvent(event)) return;
    switch (event->type) {
        case 0:
        case 1: {
            // To the event's tile: on the map, or into the world at that tile.
            const Vec2 point(static_cast<float>(event->x), static_cast<float>(event->y));
            HVRDialogController::getInstance()->removeAllDialog();
            HVRSceneController* scenes = HVRSceneController::getInstance();
            if (scenes->getCurrentSceneId() == 11) {
                if (HVRWorldSeam* world = HVRWorldSeam::current()) world->gotoTilePoint(point, false);
            } else {
                scenes->gotoScene(11, false, true, static_cast<int>(HVRWorldController::getIndexByPoint(point)));
            }
            break;
        }
        case 2: fullView(HVRAllianceScienceListDlg::create()); break;
        case 3: fullView(HVRAllianceInfoMemberDlg::create(HVRGlobalData::shared()->playerInfo.getAllianceId(), false, 0)); break;
        case 5: {
            const HVRAllianceInfo& own = HVRGlobalData::shared()->playerInfo.allianceInfo;
            std::string shown;
            if (!isOwnAlliance()) shown = m_alliance->intro;
            else if (!own.announce.empty()) shown = own.announce;
            else shown = text(own.rank == 5 ? "115086" : "115087");
            if (auto* editor = HVRAllianceEditAnnounceDlg::create(shown, tapsEvent(event)))
                HVRDialogController::getInstance()->addDialog(editor, false, true);
            break;
        }
        case 9:
        case 10: fullView(HVRAllianceTerritoryDlg::create(ownTerritoryTile(), 0)); break;
        default: break;
    }
}

// --- touches ---

bool HVRAllianceInfoDlg::onTouchBegan(Touch* touch, Event*) {
    m_touchStart = touch->getLocation();
    m_moved = false;
    // Makes the table's visibility agree with the open view before the touch goes on.
    if (m_eventNode) m_eventNode->setVisible(isEventView());
    return true;
}

// Once set, the flag stays for the rest of the touch, even if the finger returns to its start.
void HVRAllianceInfoDlg::onTouchMoved(Touch* touch, Event*) {
    if (std::fabs(touch->getLocation().y - m_touchStart.y) > kTapSlop) m_moved = true;
}

// The order of the tests decides who gets the touch. The event view comes first, so nothing
// belonging to the grid reacts while it is open. Then comes the preview, then the four buttons,
// and last the grid cells.
void HVRAllianceInfoDlg::onTouchEnded(Touch* touch, Event*) {
    const float dy = std::fabs(touch->getLocation().y - m_touchStart.y);
    const bool eventView = isEventView();
    if (eventView && dy > kTapSlop && m_moved) {
        m_moved = false;
        const size_t count = m_shownEvents.size();
        const float pastEnd = m_eventTable->getContentOffset().y - m_eventTable->maxContainerOffset().y;
        // The offset has its maximum at the bottom of the list, so a larger value means the player
        // pulled past the oldest row. More than 40 beyond it asks for older events, but only while
        // the list has 5 to 99 rows.
        if (pastEnd > 40 && count >= 5 && count <= 99) callMore();
    } else if (eventView && dy < kTapSlop) {
        tapEventRow(touch);
    } else if (dy < kTapSlop && m_EditNode && isTouchInside(m_EditNode.get(), touch)) {
        confirmSound();
        showEventView();
    } else if (!eventView && dy < kTapSlop) {
        if (m_mailClickNode && isTouchInside(m_mailClickNode.get(), touch)) onMailClick();
        else if (m_inviteClickNode && isTouchInside(m_inviteClickNode.get(), touch)) onInviteClick();
        else if (m_memberClickNode && isTouchInside(m_memberClickNode.get(), touch)) onMemberClick();
        else if (m_managerClickNode && isTouchInside(m_managerClickNode.get(), touch)) onManagerClick();
        else
            for (const auto& cell : m_funCells)
                if (cell->isTapped(touch)) {
                    confirmSound();
                    cell->openFunction();
                    // One tap opens one function at most.
                    break;
                }
    }
    if (m_allianceIcon) m_allianceIcon->setScale(1);
}

void HVRAllianceInfoDlg::tapEventRow(Touch* touch) {
    // Rows can reach beyond the visible table, so a touch outside it is turned away before any row
    // is tested.
    if (!m_eventNode || !isTouchInside(m_eventNode.get(), touch)) return;
    for (const auto& row : m_eventCells) {
        // Rows without a parent wait for reuse and still carry the data of an old event.
        if (!row->getParent() || !row->checkIsEventInSide(touch)) continue;
        HVRAllianceEventInfo* event = row->getEvent();
        if (!tapsEvent(event)) return;
        // The event is held on its own because the flash takes 0.25 + 0.15 + 0.05 = 0.45 seconds.
        // If the row is refilled in that time, the event that was tapped still opens.
        HVRSafeObject<HVRAllianceEventInfo> held(event);
        Node* flash = row->getClickBg();
        auto open = CallFunc::create([this, held, flash] { onClickEvent(flash, held.get()); });
        flash->runAction(Sequence::create({FadeTo::create(0.25f, 100), FadeTo::create(0.15f, 2), DelayTime::create(0.05f), open}));
        return;
    }
}

void HVRAllianceInfoDlg::onClickEvent(Node*, HVRAllianceEventInfo* event) { clickEventCell(event); }

// --- buttons ---

void HVRAllianceInfoDlg::onManagerClick(Ref*, Control::EventType) {
    confirmSound();
    fullView(HVRAllianceFunDlg::create());
}

void HVRAllianceInfoDlg::onMemberClick(Ref*, Control::EventType) {
    confirmSound();
    // The shown alliance's members, not always the player's own: another alliance's list asks for no
    // applicants and offers no management.
    fullView(HVRAllianceInfoMemberDlg::create(m_alliance ? m_alliance->uid : std::string(), !isOwnAlliance(), 0));
}

void HVRAllianceInfoDlg::onInviteClick(Ref*, Control::EventType) {
    confirmSound();
    fullView(HVRAllianceInviteDlg::create(0, 0, "", ""));
}

void HVRAllianceInfoDlg::onMailClick(Ref*, Control::EventType) { confirmSound(); }

void HVRAllianceInfoDlg::onArrowBtnClick(Ref*, Control::EventType) {
    showFunView();
    // The grid cells were removed when the event view opened, so they have to be made again.
    initFun();
}

// --- table ---

Size HVRAllianceInfoDlg::cellSizeForTable(TableView*) { return Size(640, 60); }

// The height is worked out before the row exists, so it has to agree with what
// AllianceEventCell::fill draws. On top of the text the first row adds 48, a row with a time
// heading 38 and any other row 8. The smallest body of 56 thus gives 104, 94 or 64.
Size HVRAllianceInfoDlg::tableCellSizeForIndex(TableView*, ssize_t idx) {
    if (idx < 0 || static_cast<size_t>(idx) >= m_shownEvents.size()) return Size::ZERO;
    HVRAllianceEventInfo* event = m_shownEvents[idx].get();
    const int body = AllianceEventCell::bodyHeight(m_measureLabel.get(), AllianceEventCell::textOf(event));
    if (idx == 0) return Size(640, body + 48);
    const bool header = m_shownEvents[idx - 1]->time - event->time > 599;
    return Size(640, body + (header ? 38 : 8));
}

// Reuses a row that has scrolled out of view if there is one; otherwise it makes a new one and
// records it in m_eventCells, the list in which tapEventRow looks for the touched row.
TableViewCell* HVRAllianceInfoDlg::tableCellAtIndex(TableView* table, ssize_t idx) {
    if (idx < 0 || static_cast<size_t>(idx) >= m_shownEvents.size()) return nullptr;
    HVRAllianceEventInfo* event = m_shownEvents[idx].get();
    HVRAllianceEventInfo* previous = idx > 0 ? m_shownEvents[idx - 1].get() : nullptr;
    if (auto* cell = dynamic_cast<AllianceEventCell*>(table->dequeueCell())) {
        cell->setData(event, previous);
        return cell;
    }
    AllianceEventCell* cell = AllianceEventCell::create(event, previous);
    if (cell) m_eventCells.emplace_back(cell);
    return cell;
}

ssize_t HVRAllianceInfoDlg::numberOfCellsInTableView(TableView*) { return static_cast<ssize_t>(m_shownEvents.size()); }

void HVRAllianceInfoDlg::tableCellWillRecycle(TableView*, TableViewCell* cell) {
    auto* row = dynamic_cast<AllianceEventCell*>(cell);
    if (!row) return;
    // Checked first so that a row is not recorded twice.
    for (const auto& held : m_eventCells)
        if (held.get() == row) return;
    m_eventCells.emplace_back(row);
}

SelectorResolver::MenuItemHandler HVRAllianceInfoDlg::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

// Connects the control names used in the layout with the handlers; the strings have to match the
// layout exactly.
SelectorResolver::ControlHandler HVRAllianceInfoDlg::onResolveCCBCCControlSelector(Ref* target,
                                                                                   const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onManagerClick", onManagerClick);
    HVR_BIND_CONTROL_SELECTOR("onMemberClick", onMemberClick);
    HVR_BIND_CONTROL_SELECTOR("onInviteClick", onInviteClick);
    HVR_BIND_CONTROL_SELECTOR("onMailClick", onMailClick);
    HVR_BIND_CONTROL_SELECTOR("onArrowBtnClick", onArrowBtnClick);
    return {};
}

bool HVRAllianceInfoDlg::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_leaderTxt", HVRLabel*, m_leaderTxt);
    HVR_BIND_MEMBER("m_powerTxt", HVRLabel*, m_powerTxt);
    HVR_BIND_MEMBER("m_membersTxt", HVRLabel*, m_membersTxt);
    HVR_BIND_MEMBER("m_nameTxt", HVRLabel*, m_nameTxt);
    HVR_BIND_MEMBER("m_language", HVRLabel*, m_language);
    HVR_BIND_MEMBER("m_language_flag", Node*, m_languageFlag);
    HVR_BIND_MEMBER("m_colorIcon", Node*, m_colorIcon);
    HVR_BIND_MEMBER("m_allianceColorTxt", HVRLabel*, m_allianceColorTxt);
    HVR_BIND_MEMBER("m_posNode1", Node*, m_posNode1);
    HVR_BIND_MEMBER("m_posNode2", Node*, m_posNode2);
    HVR_BIND_MEMBER("m_EditNode", Node*, m_EditNode);
    HVR_BIND_MEMBER("m_announceNode", Node*, m_announceNode);
    HVR_BIND_MEMBER("m_allianceIcon", Node*, m_allianceIcon);
    HVR_BIND_MEMBER("m_viewBg", Node*, m_viewBg);
    HVR_BIND_MEMBER("m_eventBg", Node*, m_eventBg);
    HVR_BIND_MEMBER("m_funList", Node*, m_funList);
    HVR_BIND_MEMBER("m_btnArrow", Node*, m_btnArrow);
    HVR_BIND_MEMBER("m_bottomNode", Node*, m_bottomNode);
    HVR_BIND_MEMBER("m_allianceIconClickNode", Node*, m_allianceIconClickNode);
    HVR_BIND_MEMBER("m_eventNode", Node*, m_eventNode);
    HVR_BIND_MEMBER("m_btnNode", Node*, m_btnNode);
    HVR_BIND_MEMBER("m_mailClickNode", Node*, m_mailClickNode);
    HVR_BIND_MEMBER("m_inviteClickNode", Node*, m_inviteClickNode);
    HVR_BIND_MEMBER("m_memberClickNode", Node*, m_memberClickNode);
    HVR_BIND_MEMBER("m_managerClickNode", Node*, m_managerClickNode);
    HVR_BIND_MEMBER("m_mailTxt", HVRLabel*, m_mailTxt);
    HVR_BIND_MEMBER("m_inviteTxt", HVRLabel*, m_inviteTxt);
    HVR_BIND_MEMBER("m_memberTxt", HVRLabel*, m_memberTxt);
    HVR_BIND_MEMBER("m_managerTxt", HVRLabel*, m_managerTxt);
    return false;
}
