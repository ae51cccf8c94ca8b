/*
 * Fills a report block for one player from a dictionary. A derived class calls initPlayer, which
 * loads the layout; during that load onAssignCCBMemberVariable receives the named nodes, and the
 * texts and pictures go into those that were bound. The map index and the dictionary are kept,
 * because the taps handled later by cellTouch and playHeadClick read the target tile and the uid
 * from them.
 */
#include "view/dialog/mail/HVRMissilePlayerCell.h"

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "controller/HVRDialogController.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVRMailInfo.h"
#include "model/HVRRecordHelpers.h"
#include "scene/world/HVRWorldController.h"
#include "view/dialog/HVRRoleInfoDlg.h"
#include "view/dialog/mail/HVRReportActions.h"
#include "view/guiExt/HVRHeadImgNode.h"

using namespace engine;
using R = HVRDictReader;

HVRMissilePlayerCell::HVRMissilePlayerCell() = default;
HVRMissilePlayerCell::~HVRMissilePlayerCell() = default;

std::string HVRMissilePlayerCell::shownName(const Dictionary* player) {
    const std::string alliance = R::getString(player, "alliance");
    const std::string name = R::getString(player, "name");
    return alliance.empty() ? name : "(" + alliance + ")" + name;
}

bool HVRMissilePlayerCell::initPlayer(const char* layout, Dictionary* player, HVRMailInfo* mail, const char* titleKey) {
    if (!Node::init()) return false;
    // With no player given, an empty dictionary stands in, so the reads below and in playHeadClick
    // still have an object to work on.
    m_player = player ? player : Dictionary::create();
    m_mail = mail;
    // The node members are set during this call and are null before it. A node the layout does not
    // have stays null, hence the test before each use.
    Node* root = CCBLoadFile(layout, this, this);
    if (!root) return false;
    m_pointIndex = R::getInt(m_player.get(), "pointId");
    if (m_name) m_name->setString(shownName(m_player.get()));
    // The index becomes a pair of floats. The casts to int keep decimals out of the text: 512.0
    // would otherwise print as "512.000000".
    const Vec2 point = HVRWorldController::getInstance()->getPointByIndex(m_pointIndex);
    if (m_posText)
        m_posText->setString(HVRRecordHelpers::text(
                "105521", {std::to_string(static_cast<int>(point.x)), std::to_string(static_cast<int>(point.y))}));
    if (m_picNode) {
        m_head = HVRLoadSprite::createSprite(HVRCommonUtils::getUserHeadPic(R::getString(m_player.get(), "pic")));
        if (m_head) m_picNode->addChild(HVRCommonUtils::setSpriteMaxSize(m_head.get(), 100, true));
        const int version = R::getInt(m_player.get(), "picVer");
        // The stock picture is already in m_picNode at this point; a custom one is requested in
        // addition, for the same node and the same size of 100.
        if (HVRCommonUtils::isUseCustomPic(version)) {
            m_headImgNode = HVRHeadImgNode::create();
            if (m_headImgNode) {
                addChild(m_headImgNode.get());
                m_headImgNode->initHeadImgUrl2(m_picNode.get(),
                                               HVRCommonUtils::getCustomPicUrl(R::getString(m_player.get(), "uid"), version),
                                               1.0f, 100, true, Vec2::ZERO);
            }
        }
    }
    // The background, when bound, decides the cell's size; the root's size is the fallback.
    setContentSize(m_bg ? m_bg->getContentSize() : root->getContentSize());
    if (m_title) m_title->setString(HVRRecordHelpers::text(titleKey));
    return true;
}

void HVRMissilePlayerCell::cellTouch(Touch* touch) {
    HVRDialogController* dialogs = HVRDialogController::getInstance();
    if (dialogs->isBusy()) return;
    // The coordinates are tested first, so where both areas overlap the jump wins and no profile
    // opens.
    if (m_posBG && isTouchInside(m_posBG.get(), touch)) {
        HVRReportActions::jumpToTile(m_pointIndex);
        return;
    }
    if (m_iconBtn && isTouchInside(m_iconBtn.get(), touch)) playHeadClick();
}

void HVRMissilePlayerCell::playHeadClick() {
    const std::string uid = R::getString(m_player.get(), "uid");
    HVRPlayerInfo& own = HVRGlobalData::shared()->playerInfo;
    // Another player's profile is requested by uid alone, while the own one is built straight from
    // the shared playerInfo and has to be added to the view here.
    if (uid != own.uid) {
        HVRRoleInfoDlg::createInfoByUid(uid);
        return;
    }
    if (HVRRoleInfoDlg* profile = HVRRoleInfoDlg::create(&own, 0))
        HVRDialogController::getInstance()->addDialogInView(profile, true);
}

bool HVRMissilePlayerCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_name", HVRLabel*, m_name);
    HVR_BIND_MEMBER("m_title", HVRLabel*, m_title);
    HVR_BIND_MEMBER("m_posText", HVRLabel*, m_posText);
    HVR_BIND_MEMBER("m_posBG", Node*, m_posBG);
    HVR_BIND_MEMBER("m_iconBtn", Node*, m_iconBtn);
    HVR_BIND_MEMBER("m_picNode", Node*, m_picNode);
    HVR_BIND_MEMBER("m_playerNode", Node*, m_playerNode);
    HVR_BIND_MEMBER("m_bg", Scale9Sprite*, m_bg);
    return false;
}
