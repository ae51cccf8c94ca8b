/*
 * Shows the scout's picture and the notice, and turns a tap on the head into a dialog. init loads
 * the layout, adds the standard picture and, for a sender with a custom one, starts a loader for
 * that too. onTouchBegan decides whether the cell takes a touch, and onTouchEnded whether it was a
 * tap. Touches are listened for only between onEnter and onExit.
 */
#include "view/dialog/mail/DetectedByPlayerCell.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "controller/HVRDialogController.h"
#include "model/HVRGlobalData.h"
#include "model/HVRMailInfo.h"
#include "view/dialog/HVRPlayerInfoBtnDlg.h"
#include "view/dialog/HVRRoleInfoDlg.h"
#include "view/guiExt/HVRHeadImgNode.h"

using namespace engine;

DetectedByPlayerCell* DetectedByPlayerCell::create(HVRMailInfo* mail) {
    if (!mail) return nullptr;
    auto* cell = new (std::nothrow) DetectedByPlayerCell();
    if (!cell) return nullptr;
    cell->m_mail = mail;
    return autoreleasedOrNull(cell, cell->init());
}

DetectedByPlayerCell::~DetectedByPlayerCell() = default;

bool DetectedByPlayerCell::init() {
    if (!Node::init()) return false;
    Node* root = CCBLoadFile(kLayout, this, this);
    if (!root) return false;
    setContentSize(root->getContentSize());
    const HVRMailInfo& mail = *m_mail;
    if (Sprite* head = HVRLoadSprite::createSprite(HVRCommonUtils::getUserHeadPic(mail.pic))) {
        const float width = head->getContentSize().width;
        // Only ever shrinks: a picture 200 wide gets 0.5, while one 80 wide stays at 1 because 100
        // / 80 is more than that.
        if (width > 0) head->setScale(std::min(1.0f, 100 / width));
        if (m_playHeadNode) m_playHeadNode->addChild(head);
    }
    if (HVRCommonUtils::isUseCustomPic(mail.picVer) && m_playHeadNode) {
        m_headLoader = HVRHeadImgNode::create();
        addChild(m_headLoader.get());
        m_headLoader->initHeadImgUrl2(m_playHeadNode.get(), HVRCommonUtils::getCustomPicUrl(mail.fromUid, mail.picVer),
                                      1.0f, 100, false, Vec2::ZERO);
    }
    if (m_tipText) m_tipText->setString(mail.contentText);
    return true;
}

void DetectedByPlayerCell::onEnter() {
    CCIFTouchNode::onEnter();
    setTouchEnabled(true);
}

void DetectedByPlayerCell::onExit() {
    setTouchEnabled(false);
    CCIFTouchNode::onExit();
}

bool DetectedByPlayerCell::onTouchBegan(Touch* touch, Event*) {
    if (!m_headBG || !isTouchInside(m_headBG.get(), touch)) return false;
    // Without a uid or a sender label there is nobody to open, so the touch is refused and
    // onTouchEnded does not follow.
    if (m_mail->fromUid.empty() || m_mail->senderLabel.empty()) return false;
    m_touchStart = touch->getLocation();
    return true;
}

void DetectedByPlayerCell::onTouchEnded(Touch* touch, Event*) {
    const Vec2 end = touch->getLocation();
    // Each axis is measured alone: from (100, 100), an end at (118, 118) still counts as a tap,
    // but (121, 100) does not.
    if (std::fabs(end.x - m_touchStart.x) > kTapSlop || std::fabs(end.y - m_touchStart.y) > kTapSlop) return;
    // A move within the limit can still leave the head, so the end point has to lie on it as well.
    if (!m_headBG || !isTouchInside(m_headBG.get(), touch)) return;
    HVRDialogController* dialogs = HVRDialogController::getInstance();
    HVRPlayerInfo& own = HVRGlobalData::shared()->playerInfo;
    if (m_mail->fromUid == own.uid) {
        if (HVRRoleInfoDlg* profile = HVRRoleInfoDlg::create(&own, 1)) dialogs->addDialogInView(profile, true);
        return;
    }
    if (HVRPlayerInfoBtnDlg* actions = HVRPlayerInfoBtnDlg::create("")) {
        actions->InitCommonBtns(m_mail->senderLabel, m_mail->fromUid, true);
        dialogs->addDialog(actions, false, true);
    }
}

bool DetectedByPlayerCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_playHeadNode", Node*, m_playHeadNode);
    HVR_BIND_MEMBER("m_headBG", Node*, m_headBG);
    HVR_BIND_MEMBER("m_tipText", Label*, m_tipText);
    HVR_BIND_MEMBER("m_playerTitle", HVRLabel*, m_playerTitle);
    return false;
}
