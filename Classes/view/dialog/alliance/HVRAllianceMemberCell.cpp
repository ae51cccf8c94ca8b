/*
 * Builds the rows of the alliance member list and answers taps on them. A row takes one or two
 * records through bind and shows a heading, a line of members or the footer; for members it makes
 * small cells and fills them with setData. Both classes load a layout whose nodes are bound by
 * name, so parts are tested for null before use. The record pointers are borrowed and must outlive
 * their display. A heading tap posts a notification, a member tap opens a panel or an invitation
 * question, and the footer's buttons open dialogs or start the leave.
 */
#include "view/dialog/alliance/HVRAllianceMemberCell.h"

#include <algorithm>
#include <cmath>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRAllianceStateNotifications.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "command/AllianceMembershipCommands.h"
#include "controller/HVRAllianceManager.h"
#include "controller/HVRChatController.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRMailController.h"
#include "controller/HVRSoundController.h"
#include "model/HVRAllianceMemberInfo.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/HVRYesNoDlg.h"
#include "view/dialog/alliance/HVRAllianceApplyDlg.h"
#include "view/dialog/alliance/HVRAllianceManageSteps.h"
#include "view/dialog/alliance/HVRAllianceManagerFunView.h"
#include "view/dialog/alliance/HVRAllianceOfficialPosts.h"
#include "view/dialog/alliance/HVRAllianceRankAttrDlg.h"
#include "view/guiExt/HVRHeadImgNode.h"

using namespace engine;
using HVRRecordHelpers::text;

namespace {

// Names the one-shot timer of the delayed leave. onBtnClick4 schedules under this key and onExit
// cancels by it, so both must use the same one.
constexpr const char* kExitKey = "alliance_member_exit";
// 2^40 seconds, about 1.1 * 10^12: far beyond a real clock value, yet small enough that
// subtracting two such numbers cannot overflow 64 bits.
constexpr int64_t kFarSeconds = int64_t{1} << 40;
const Size kFooterSize(640, 390);

HVRPlayerInfo& rowPlayer() { return HVRGlobalData::shared()->playerInfo; }

void confirmSound() { HVRSoundController::sharedSound()->playEffects("ui_confirm"); }

// Only the vertical distance counts, since the list scrolls up and down; a sideways slide is still
// a tap. The bound is strict: with a slack of 30, a move of 29 passes and one of 30 does not.
bool isTap(const Vec2& begin, const Vec2& end, float slack) { return std::fabs(end.y - begin.y) < slack; }


// Returns null when the picture gives no sprite, so callers test the result before adding it to a
// node.
Sprite* fitted(const char* picture, float size) {
    Sprite* sprite = HVRLoadSprite::createSprite(picture);
    if (sprite) HVRCommonUtils::setSpriteMaxSize(sprite, size);
    return sprite;
}

}  // namespace

// ============================== AllianceOneMembersCell ==============================

AllianceOneMembersCell::AllianceOneMembersCell()
    : m_touch(this, false, [this](EventListenerTouchOneByOne* listener) {
          // Both callbacks hold a bare this. The switch is a member of the cell, and onExit turns
          // it off, so the cell is not called after it has left the stage.
          listener->onTouchBegan = [this](Touch* touch, Event* event) { return onTouchBegan(touch, event); };
          listener->onTouchEnded = [this](Touch* touch, Event* event) { onTouchEnded(touch, event); };
      }) {}

AllianceOneMembersCell* AllianceOneMembersCell::create(int listMode) {
    auto* cell = new (std::nothrow) AllianceOneMembersCell();
    if (!cell) return nullptr;
    return autoreleasedOrNull(cell, cell->initWith(listMode));
}

bool AllianceOneMembersCell::initWith(int listMode) {
    if (!Layer::init()) return false;
    m_listMode = listMode;
    // Loading calls back into onAssignCCBMemberVariable, which fills the node members. A part that
    // the layout does not name stays null.
    Node* root = CCBLoadFile(kLayout, this, this);
    if (!root) return false;
    setContentSize(root->getContentSize());
    return true;
}

void AllianceOneMembersCell::onEnter() {
    Layer::onEnter();
    m_touch.setEnabled(true);
}

void AllianceOneMembersCell::onExit() {
    m_touch.setEnabled(false);
    Layer::onExit();
}

// Picks the largest whole unit and drops the rest: 90000 seconds read 1 with "105592", 7200 read 2
// with "105591", and 3599 read 59 with "105590". A record of rank 0 gets no time, whatever its
// online flag, and goes on to the alliance test.
std::string AllianceOneMembersCell::offlineText(const HVRAllianceMemberInfo& member) {
    if (!member.getOnline() && member.getRank() != 0) {
        // The record's time is divided by 1000 to give seconds, then clamped before changeTime and
        // the subtraction, so that an extreme value in the record cannot overflow the difference.
        const HVRGlobalData* data = HVRGlobalData::shared();
        // Kept far from the ends of the range, so that the differences stay sound.
        const int64_t since = std::clamp<int64_t>(HVRRecordHelpers::truncToInt64(member.getOffLineTime() / 1000),
                                                  -kFarSeconds, kFarSeconds);
        const int64_t seconds = data->getWorldTime() - data->changeTime(since);
        std::string shown;
        if (seconds >= 86400) shown = std::to_string(seconds / 86400) + text("105592");
        else if (seconds >= 3600) shown = std::to_string(seconds / 3600) + text("105591");
        else if (seconds < 60) shown = "1" + text("105590");  // a time to come reads one minute too
        else shown = std::to_string(seconds / 60) + text("105590");
        return shown + " " + text("105593");
    }
    const HVRPlayerInfo& player = rowPlayer();
    if (player.isInAlliance() && member.getAllianceId() == player.getAllianceId()) return text("115242");
    return "";
}

void AllianceOneMembersCell::setData(HVRAllianceMemberInfo* member) {
    // Cleared ahead of the null test, so a cell given null loses its old marks. The null also
    // lands in m_member, which makes onTouchEnded ignore taps.
    if (m_signStatusNode) m_signStatusNode->removeAllChildren();
    m_member = member;
    if (!member) return;
    if (m_headIcon) {
        // The old picture goes first, because setData may run again on the same cell and would
        // otherwise stack a second head on the first.
        m_headIcon->removeAllChildren();
        if (member->isUseCustomPic()) {
            if (HVRHeadImgNode* head = HVRHeadImgNode::create()) {
                m_headIcon->addChild(head);
                head->initHeadImgUrl2(m_headIcon.get(), member->getCustomPicUrl(), 1.0f, kHeadSize, true, Vec2::ZERO);
            }
        } else if (Sprite* head = fitted(HVRCommonUtils::getUserHeadPic(member->getPic2()).c_str(), kHeadSize)) {
            m_headIcon->addChild(head);
        }
    }
    if (m_nameTxt) m_nameTxt->setString(member->getName());
    if (m_powerTxt) m_powerTxt->setString(text("102163"));
    if (m_powerValue) m_powerValue->setString(HVRCommonUtils::getResourceStr(member->getPower()));
    if (m_offLineTime) m_offLineTime->setString(offlineText(*member));

    if (m_signStatusNode) {
        // Counts the slots used so far, so the marks close up with no gap for a state that is off.
        // With the first state off and the other two on, "member_state_1.png" stands at x 0 and
        // "member_state_3.png" at -30.
        int shown = 0;
        for (const auto& [on, picture] : {std::pair<bool, const char*>{member->getisOverContributionPoint(),
                                                                        "member_state_2.png"},
                                          {member->getisOverXmlPoint(), "member_state_1.png"},
                                          {member->getIsTodayLogin(), "member_state_3.png"}}) {
            if (!on) continue;
            if (Sprite* mark = HVRLoadSprite::createSprite(picture)) {
                mark->setPositionX(kMarkStep * static_cast<float>(shown));
                m_signStatusNode->addChild(mark);
            }
            // Counted even when the picture gave no sprite, so that slot stays empty and the next
            // mark keeps its place.
            ++shown;
        }
    }
    if (m_officalNode) {
        m_officalNode->removeAllChildren();
        const int post = member->getofficalType();
        // This test also guards the array index below: post 3 takes kRowBadges[2],
        // "member_icon_class6.png", while 0 or 5 would fall outside the four entries. The
        // background is added before the badge, so the badge is drawn over it.
        if (alliance_posts::isPost(post)) {
            if (Sprite* back = fitted("member_icon_classBg3.png", 45)) m_officalNode->addChild(back);
            if (Sprite* badge = fitted(alliance_posts::kRowBadges[post - 1], 25)) {
                badge->setPosition(Vec2(0, 2));
                m_officalNode->addChild(badge);
            }
        }
    }
}

bool AllianceOneMembersCell::onTouchBegan(Touch* touch, Event*) {
    // Kept for onTouchEnded, which measures the finger's travel from here. Returning false leaves
    // the touch unclaimed, and then no end event follows for it.
    m_touchStart = touch->getLocation();
    return m_clickNode2 && isTouchInside(m_clickNode2.get(), touch);
}

void AllianceOneMembersCell::onTouchEnded(Touch* touch, Event*) {
    // The finger must also lift inside the click area, and the member may have been set to null
    // since the touch began, so both are tested again.
    if (!m_member || !m_clickNode2 || !isTouchInside(m_clickNode2.get(), touch)) return;
    if (!isTap(m_touchStart, touch->getLocation(), HVRAllianceMemberCell::kTapSlack)) return;
    confirmSound();
    // Mode 0 opens the action panel, mode 1 asks about the teleport invitation, and a cell of
    // another mode plays the sound and does nothing more.
    if (m_listMode == 0) {
        // The panel gets the head's origin in world coordinates, because the cell's own
        // coordinates mean nothing outside the row. Without a head node it gets the zero point.
        const Vec2 head = m_headIcon ? m_headIcon->convertToWorldSpace(Vec2::ZERO) : Vec2::ZERO;
        if (auto* panel = HVRAllianceManagerFunView::create(m_member, head, false))
            HVRDialogController::getInstance()->addDialog(panel, false, false);
        return;
    }
    if (m_listMode != 1) return;
    // Players cannot invite themselves: their own record gives a short hint instead of the
    // question.
    if (m_member->getUid() == rowPlayer().uid) {
        HVRCommonUtils::flyHint("", "", text("115294"), 2, 3.0f);
        return;
    }
    // Copied as strings, because the answer comes later, when the list may have dropped the record
    // or the cell may be gone. The lambda therefore captures neither m_member nor this.
    const std::string uid = m_member->getUid();
    const std::string allianceId = m_member->getAllianceId();
    HVRYesNoDlg::show(text("115287"), [uid, allianceId] {
        HVRAllianceManager* manager = HVRAllianceManager::getInstance();
        // The teleport point is read when the player confirms, not when the question opens, so a
        // point changed in between is the one used.
        manager->startInviteTeleport(uid, allianceId, manager->inviteTeleportPoint);
    });
}

SelectorResolver::MenuItemHandler AllianceOneMembersCell::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

SelectorResolver::ControlHandler AllianceOneMembersCell::onResolveCCBCCControlSelector(Ref*, const std::string&) {
    return {};
}

// The strings must match the node names in the layout exactly, odd spellings included. A name that
// matches none of them ends in false.
bool AllianceOneMembersCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_headIcon", Node*, m_headIcon);
    HVR_BIND_MEMBER("m_nameTxt", Label*, m_nameTxt);
    HVR_BIND_MEMBER("m_offLineTime", Label*, m_offLineTime);
    HVR_BIND_MEMBER("m_powerValue", Label*, m_powerValue);
    HVR_BIND_MEMBER("m_powerTxt", Label*, m_powerTxt);
    HVR_BIND_MEMBER("m_titleFlag", Sprite*, m_titleFlag);
    HVR_BIND_MEMBER("m_flagBg", Scale9Sprite*, m_flagBg);
    HVR_BIND_MEMBER("m_rankPicNode", Node*, m_rankPicNode);
    HVR_BIND_MEMBER("m_diseNode", Node*, m_diseNode);
    HVR_BIND_MEMBER("m_otherNode", Node*, m_otherNode);
    HVR_BIND_MEMBER("m_clickNode2", Node*, m_clickNode2);
    HVR_BIND_MEMBER("m_officalNode", Node*, m_officalNode);
    HVR_BIND_MEMBER("m_signStatusNode", Node*, m_signStatusNode);
    return false;
}

// ============================== HVRAllianceMemberCell ==============================

HVRAllianceMemberCell* HVRAllianceMemberCell::create(int listMode) {
    auto* cell = new (std::nothrow) HVRAllianceMemberCell();
    if (!cell) return nullptr;
    return autoreleasedOrNull(cell, cell->initWith(listMode));
}

HVRAllianceMemberCell::~HVRAllianceMemberCell() = default;

bool HVRAllianceMemberCell::initWith(int listMode) {
    if (!CCTableViewTouchIFCell::init()) return false;
    m_listMode = listMode;
    Node* root = CCBLoadFile(kLayout, this, this);
    if (!root) return false;
    setContentSize(root->getContentSize());
    // The titles can only be set after the load, which binds the buttons. The title of m_btn4
    // depends on the alliance's state and waits for showFooter.
    if (m_btn1) setButtonTitle(m_btn1.get(), text("115031").c_str());
    if (m_btn2) setButtonTitle(m_btn2.get(), text("115904").c_str());
    return true;
}

void HVRAllianceMemberCell::onEnter() {
    CCTableViewTouchIFCell::onEnter();
    setTouchEnabled(true);
}

void HVRAllianceMemberCell::onExit() {
    // Cancels a leave that is still waiting for its delay. The timer's callback holds a bare
    // pointer to this row, so it must not outlive the row's time on the stage.
    unschedule(kExitKey);
    setTouchEnabled(false);
    CCTableViewTouchIFCell::onExit();
}

// The numbers follow the click handlers' names. No button is bound for 3, so it gives null like a
// number out of range.
ControlButton* HVRAllianceMemberCell::getButton(int n) const {
    switch (n) {
        case 1: return m_btn1.get();
        case 2: return m_btn2.get();
        case 4: return m_btn4.get();
        default: return nullptr;
    }
}

// Rows are reused, so all three groups are hidden first and then just the one that fits is shown;
// without this a former heading would show through a member line. Two null records leave the row
// blank.
void HVRAllianceMemberCell::bind(HVRAllianceMemberInfo* first, HVRAllianceMemberInfo* second, bool) {
    m_first = first;
    m_second = second;
    if (m_infoNode) {
        m_infoNode->removeAllChildren();
        m_infoNode->setVisible(false);
    }
    if (m_rankNode) m_rankNode->setVisible(false);
    if (m_btnNode) m_btnNode->setVisible(false);
    if (!first && !second) return;
    // Only the local pointers are swapped; getFirst and getSecond still return what bind was
    // given.
    if (!first) {
        // A row holds its first record first; a lone second shows like a first.
        first = second;
        second = nullptr;
    }
    // Tested before the title flag, so a record of rank -99 gives the footer even if it is also
    // marked as a title.
    if (first->getRank() == kFooterRank) return showFooter();
    if (first->getIsTitle()) return showHeading(*first);
    if (m_infoNode) m_infoNode->setVisible(true);
    // A leader's record takes the line alone: it stands at x 160, and a second record passed with
    // it is not drawn. Other lines use x 3 and 317.
    if (first->getRank() == 5) {
        addMember(first, kLeaderX);
        return;
    }
    addMember(first, kFirstX);
    if (second) addMember(second, kSecondX);
}

void HVRAllianceMemberCell::addMember(HVRAllianceMemberInfo* member, float x) {
    if (!m_infoNode) return;
    AllianceOneMembersCell* cell = AllianceOneMembersCell::create(m_listMode);
    if (!cell) return;
    cell->setPosition(Vec2(x, 0));
    // Filled before it joins the row, so the cell enters the stage with its member already set.
    cell->setData(member);
    m_infoNode->addChild(cell);
}

void HVRAllianceMemberCell::showHeading(HVRAllianceMemberInfo& heading) {
    if (m_rankNode) m_rankNode->setVisible(true);
    // An open group turns the arrow by 90 degrees. The else value matters too, since a reused row
    // may still have its arrow turned.
    if (m_arrow) m_arrow->setRotation(heading.getOpen() ? 90 : 0);
    if (m_titleTxt) m_titleTxt->setString(heading.getAllianceTitle());
    if (m_numTxt) m_numTxt->setString(std::to_string(heading.getappOnlineNum()) + "/" + std::to_string(heading.getAppNum()));
    if (!m_rankIcon) return;
    // Emptied before the rank is looked at, so a reused row with a rank outside 0 to 5 shows no
    // icon rather than the former one.
    m_rankIcon->removeAllChildren();
    const int rank = heading.getRank();
    if (rank == 0) {
        if (Sprite* icon = HVRLoadSprite::createSprite("newAlliance_icon.png")) {
            icon->setScale(0.6f);
            m_rankIcon->addChild(icon);
        }
        return;
    }
    if (rank < 1 || rank > 5) return;
    if (Sprite* icon = HVRLoadSprite::createSprite("member_icon_class" + std::to_string(rank) + ".png"))
        m_rankIcon->addChild(icon);
    // Rank 5 has a background of its own, and ranks 1 to 4 share the other. The rank 0 branch has
    // returned by now and does not touch this sprite.
    if (m_rankSpr)
        m_rankSpr->setSpriteFrame(HVRLoadSprite::loadResource(rank == 5 ? "member_icon_classBg2.png" : "member_icon_classBg1.png"));
}

void HVRAllianceMemberCell::showFooter() {
    if (m_btnNode) m_btnNode->setVisible(true);
    const HVRAllianceInfo& alliance = rowPlayer().allianceInfo;
    // Picks the button's text: a leader with curMember 1 reads "115037", while a leader with 2
    // members, or anyone of lower rank, reads "115039".
    const bool lonelyLeader = alliance.curMember < 2 && alliance.rank == 5;
    if (m_btn4) setButtonTitle(m_btn4.get(), text(lonelyLeader ? "115037" : "115039").c_str());
    // The footer is larger than the layout's own size taken in initWith, so the row's size is set
    // anew.
    setContentSize(kFooterSize);
}

bool HVRAllianceMemberCell::onTouchBegan(Touch* touch, Event*) {
    m_touchStart = touch->getLocation();
    return m_cell && isTouchInside(m_cell.get(), touch);
}

void HVRAllianceMemberCell::onTouchMoved(Touch*, Event*) {}

void HVRAllianceMemberCell::onTouchEnded(Touch* touch, Event*) {
    if (!m_cell || !isTouchInside(m_cell.get(), touch)) return;
    m_cell->stopAllActions();
    // Only headings answer here. Taps on members are handled by the small cells with their own
    // listeners, and the footer by its buttons.
    if (!m_first || !m_first->getIsTitle() || m_first->getRank() == kFooterRank) return;
    if (!isTap(m_touchStart, touch->getLocation(), kTapSlack)) return;
    confirmSound();
    Dictionary* info = Dictionary::create();
    const Vec2 at = touch->getLocation();
    // The values travel as text, with the position cut to whole points: x 123.7 becomes "123". An
    // observer has to turn them back into numbers.
    info->setObject(String::create(std::to_string(static_cast<int>(at.x))), "posX");
    info->setObject(String::create(std::to_string(static_cast<int>(at.y))), "posY");
    info->setObject(String::create(std::to_string(m_first->getRank())), "rank");
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kAllianceRankTitleClick, info);
}

void HVRAllianceMemberCell::onBtnClick1(Ref*, Control::EventType) {
    HVRMailController::getInstance()->openMailDialogViewFirst(text("105564"), rowPlayer().uid);
}

void HVRAllianceMemberCell::onBtnClick2(Ref*, Control::EventType) {
    if (auto* view = HVRAllianceRankAttrDlg::create()) HVRDialogController::getInstance()->addDialogInView(view, true);
}

void HVRAllianceMemberCell::onBtnClick3(Ref*, Control::EventType) {
    if (auto* applications = HVRAllianceApplyDlg::create(rowPlayer().getAllianceId(), true))
        HVRDialogController::getInstance()->addDialogInView(applications, true);
}

void HVRAllianceMemberCell::onBtnClick4(Ref*, Control::EventType) {
    // The grid's leave road, with the alliance chat line before the leave.
    HVRSafeObject<HVRAllianceMemberCell> self(this);
    alliancemanage::leaveOrDissolve([] { (new DismissAllianceCommand())->sendAndRelease(); }, [self] {
        HVRChatController::getInstance()->sendCountryChat(text("115186") + "  (" + text("115181") + ")", 2);
        // Disabled at once, so that a second tap during the 0.3 second delay cannot send the chat
        // line and start the leave again.
        if (self->m_btn4) self->m_btn4->setEnabled(false);
        self->scheduleOnce([cell = self.get()](float delta) { cell->exitAlliance(delta); }, kLeaveDelay, kExitKey);
    });
}

void HVRAllianceMemberCell::exitAlliance(float) { (new LeaveAllianceCommand())->sendAndRelease(); }

SelectorResolver::MenuItemHandler HVRAllianceMemberCell::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

SelectorResolver::ControlHandler HVRAllianceMemberCell::onResolveCCBCCControlSelector(Ref* target,
                                                                                      const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onBtnClick1", onBtnClick1);
    HVR_BIND_CONTROL_SELECTOR("onBtnClick2", onBtnClick2);
    HVR_BIND_CONTROL_SELECTOR("onBtnClick4", onBtnClick4);
    // The applications' buttons (AllianceApplyCell) stay hidden in a member row.
    for (const char* button : {"onManageBtnClick", "onMailClick"}) {
        hvr_bind::noteRow(button);
        if (hvr_bind::sameName(selectorName, button)) return [](Ref*, Control::EventType) {};
    }
    return {};
}

bool HVRAllianceMemberCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_infoNode", Node*, m_infoNode);
    HVR_BIND_MEMBER("m_rankNode", Node*, m_rankNode);
    HVR_BIND_MEMBER("m_titleTxt", Label*, m_titleTxt);
    HVR_BIND_MEMBER("m_arrow", Node*, m_arrow);
    HVR_BIND_MEMBER("m_cell", Scale9Sprite*, m_cell);
    HVR_BIND_MEMBER("m_rankIcon", Node*, m_rankIcon);
    HVR_BIND_MEMBER("m_btnNode", Node*, m_btnNode);
    HVR_BIND_MEMBER("m_rankSpr", Sprite*, m_rankSpr);
    HVR_BIND_MEMBER("m_btn1", ControlButton*, m_btn1);
    HVR_BIND_MEMBER("m_btn2", ControlButton*, m_btn2);
    HVR_BIND_MEMBER("m_btn4", ControlButton*, m_btn4);
    HVR_BIND_MEMBER("m_numTxt", Label*, m_numTxt);
    // The applications' parts (AllianceApplyCell), hidden in the layout: taken, not kept.
    for (const char* unused : {"m_iconPlaceHolder", "m_nameLabel", "m_powerLabel", "m_manageBtn", "m_mail"}) {
        hvr_bind::noteRow(unused);
        if (hvr_bind::sameName(memberName, unused)) return true;
    }
    return false;
}
