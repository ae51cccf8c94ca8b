/*
 * Draws one friend record as a tile and turns a tap on it into a help request, an invitation or a
 * hint. init loads the layout, which fills the node members through onAssignCCBMemberVariable;
 * setData then sets the content anew whenever the table gives the tile a record. onTouchBegan and
 * onTouchEnded judge a tap together by the x stored at its start. helpFriend clears the record's
 * help flag once the request is sent and restores it on failure, with a notification that makes
 * the tiles on screen read their records again.
 */
#include "view/dialog/facebook/FBFriendCell.h"

#include <cmath>
#include <new>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRFBUtilies.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRSocialMineNotifications.h"
#include "Ext/LoadWebImg.h"
#include "command/FriendCommands.h"
#include "command/NetResult.h"
#include "model/HVRFBFriendInfo.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/facebook/BaoZangView.h"

using namespace engine;
using HVRRecordHelpers::text;

namespace {

constexpr float kPictureScale = 1.5f;
const Color3B kPressed(128, 128, 128);

// The name as a tile shows it: whole up to 9 bytes, else its first 8 characters and "...".
std::string shownName(const std::string& name) {
    // "abcdefghi" has 9 bytes and stays whole; "abcdefghij" has 10 and becomes "abcdefgh...".
    if (name.size() <= FBFriendCell::kNameBytes) return name;
    return HVRCommonUtils::subStrByUtf8(name, 0, 8) + "...";
}

}  // namespace

FBFriendCell::FBFriendCell() = default;

FBFriendCell* FBFriendCell::create() {
    auto* cell = new (std::nothrow) FBFriendCell();
    // A failed allocation gives null instead of an exception; FBFriendStrip::cellAt passes that
    // null on as a missing tile.
    if (!cell) return nullptr;
    return autoreleasedOrNull(cell, cell->init());
}

FBFriendCell::~FBFriendCell() = default;

bool FBFriendCell::init() {
    if (!CCTableViewTouchIFCell::init()) return false;
    Node* root = CCBLoadFile(kLayout, this, this);
    if (!root) return false;
    m_root = root;
    setContentSize(root->getContentSize());
    if (m_eventNode) m_eventNode->setVisible(false);
    setLabelText(m_helpTxt.get(), "!");
    if (m_helpNode) m_helpNode->setVisible(false);
    return true;
}

void FBFriendCell::onEnter() {
    CCTableViewTouchIFCell::onEnter();
    // The observer is registered only while the tile is on stage, so onExit must remove it under
    // the same name. A tile that was off stage catches up through setData, which reads the help
    // flag itself.
    HVRNotificationCenter::sharedNotificationCenter()->addObserver(this, &FBFriendCell::refreshHelpData,
                                                                   notice::kFBRefreshFriendData);
    setTouchEnabled(true);
}

void FBFriendCell::onExit() {
    setTouchEnabled(false);
    HVRNotificationCenter::sharedNotificationCenter()->removeObserver(this, notice::kFBRefreshFriendData);
    CCTableViewTouchIFCell::onExit();
}

// The record is retained, but touchArea is a plain pointer, so that node must outlive the tile's
// use of it or be replaced by another setData.
void FBFriendCell::setData(HVRFBFriendInfo* record, Node* touchArea) {
    m_record = record;
    m_touchArea = touchArea;
    // A reused tile still carries the last record's picture and texts. All of them are cleared
    // before the null and placeholder exits below, so a null record leaves an empty tile.
    if (m_icon) m_icon->removeAllChildren();
    for (HVRLabel* label : {m_nameTxt.get(), m_txt1.get(), m_txt2.get()}) setLabelText(label, "");
    if (m_defIcon) m_defIcon->setVisible(false);
    if (m_helpNode) m_helpNode->setVisible(record && record->askingHelp == 1);
    if (!record) return;
    if (record->placeholder) {
        if (m_icon)
            if (Sprite* invite = HVRLoadSprite::createSprite("icon_facebook_invite.png")) m_icon->addChild(invite);
        setLabelText(m_txt1.get(), text("107034"));
        setLabelText(m_txt2.get(), text("107035"));
        return;
    }
    // The default icon is shown for every real friend, with or without a picture address, so a
    // friend without one still has an image.
    if (m_defIcon) m_defIcon->setVisible(true);
    if (m_icon && !record->picture.empty()) {
        if (LoadWebImg* picture = LoadWebImg::create()) {
            picture->setScale(kPictureScale);
            m_icon->addChild(picture);
            picture->setLoadURL(record->picture);
        }
    }
    setLabelText(m_nameTxt.get(), shownName(record->name));
}

void FBFriendCell::refreshHelpData(Ref*) {
    if (m_helpNode) m_helpNode->setVisible(m_record && m_record->askingHelp == 1);
}

bool FBFriendCell::onTouchBegan(Touch* touch, Event*) {
    m_touchStartX = touch->getLocation().x;
    // Returning false leaves the touch unclaimed, so only a press that starts on m_clickNode
    // darkens the tile and reaches onTouchEnded.
    if (!m_clickNode || !isTouchInside(m_clickNode.get(), touch)) return false;
    m_clickNode->setColor(kPressed);
    return true;
}

void FBFriendCell::onTouchEnded(Touch* touch, Event*) {
    if (BaoZangView::getTipFlag()) return;
    if (m_clickNode) m_clickNode->setColor(Color3B::WHITE);
    const bool inside = m_clickNode && isTouchInside(m_clickNode.get(), touch);
    const std::string bound = UserDefault::getInstance()->getStringForKey("facebookUserID");
    // Both a stored user id and a live login are needed; with either one missing the tap ends in
    // hint 107072 and no request or invitation follows.
    if (inside && (bound.empty() || !HVRFBUtilies::fbIsLogin())) {
        HVRCommonUtils::flyHint("", "", text("107072"), 2, 3);
        return;
    }
    // A tile can be scrolled partly out of the strip, so the touch must end inside the strip as
    // well as inside the tile.
    if (!inside || !m_record || !m_touchArea || !isTouchInside(m_touchArea, touch)) return;
    // Only the sideways distance counts: from x 100 to 129 is 29 and still a tap, while 130 makes
    // 30 and is taken as scrolling.
    if (std::fabs(touch->getLocation().x - m_touchStartX) >= kDrag) return;
    if (m_record->placeholder) {
        HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kFBOpenInviteView);
    } else if (m_record->askingHelp == 1) {
        helpFriend();
    } else {
        HVRCommonUtils::flyHint("", "", text("107079", {m_record->name}), 2, 3);
    }
}

void FBFriendCell::helpFriend() {
    // m_record must be set here, which onTouchEnded has checked. The callbacks capture this
    // retained copy and not the tile, because the tile may show another friend or be gone when the
    // answer comes.
    HVRSafeObject<HVRFBFriendInfo> record(m_record.get());
    const int before = record->askingHelp;
    auto* command = new FBMineHelpCommand(record->serverId, record->gameUid,
                                          UserDefault::getInstance()->getStringForKey("FaceBook_Name"));
    command->setSuccessCallback(CallFuncO::create(
        [record](Ref*) { HVRCommonUtils::flyHint("", "", text("107074", {record->name}), 1, 3); }, nullptr));
    // A refusal or a time-out gives the friend's call back.
    command->setFailCallback(CallFuncO::create(
        [record, before](Ref*) {
            record->askingHelp = before;
            HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kFBRefreshFriendData);
        },
        nullptr));
    command->sendAndRelease();
    // The flag drops without waiting for the answer, so a second tap gets the "does not ask" hint
    // instead of sending another request.
    record->askingHelp = 0;
    if (m_helpNode) m_helpNode->setVisible(false);
}

// Runs during CCBLoadFile in init. The quoted names tie the layout's nodes to the fields; a field
// the layout does not name stays null, which is why the nodes are tested before use.
bool FBFriendCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_icon", Node*, m_icon);
    HVR_BIND_MEMBER("m_eventNode", Node*, m_eventNode);
    HVR_BIND_MEMBER("m_defIcon", Node*, m_defIcon);
    HVR_BIND_MEMBER("m_clickNode", Scale9Sprite*, m_clickNode);
    HVR_BIND_MEMBER("m_nameTxt", HVRLabel*, m_nameTxt);
    HVR_BIND_MEMBER("m_eventTxt", HVRLabel*, m_eventTxt);
    HVR_BIND_MEMBER("m_txt1", HVRLabel*, m_txt1);
    HVR_BIND_MEMBER("m_txt2", HVRLabel*, m_txt2);
    HVR_BIND_MEMBER("m_helpNode", Node*, m_helpNode);
    HVR_BIND_MEMBER("m_helpTxt", HVRLabel*, m_helpTxt);
    return false;
}
