/*
 * Shows one side of a monster attack, taking the numbers from the mail and the identity from the
 * side's dictionary. create refuses a missing mail, then initWith loads the sheet and the layout,
 * decides which side it is and fills the same three label pairs with different figures for
 * attacker and defender. Army figures come from HVRBattleArmyCount sums over the side's report.
 * The tile index stored on the way is what cellTouch later jumps to.
 */
#include "view/dialog/mail/HVRMonsterInfoCell.h"

#include <cstdio>
#include <new>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNumberText.h"
#include "model/HVRBattleReportSide.h"
#include "model/HVRMailInfo.h"
#include "model/HVRRecordHelpers.h"
#include "model/HVRWorldMapData.h"
#include "view/dialog/mail/HVRReportActions.h"
#include "view/guiExt/HVRHeadImgNode.h"
#include "view/guiExt/MailPaperList.h"

using namespace engine;
using HVRRecordHelpers::text;

namespace {

std::string count(int64_t value) { return CC_CMDITOAL(static_cast<long>(value)); }

}  // namespace

HVRMonsterInfoCell* HVRMonsterInfoCell::create(Dictionary* user, Array* generals, HVRMailInfo* mail) {
    // initWith dereferences the mail without a test, so null has to stop here. A null user or
    // generals list is accepted.
    if (!mail) return nullptr;
    auto* cell = new (std::nothrow) HVRMonsterInfoCell();
    if (!cell) return nullptr;
    return autoreleasedOrNull(cell, cell->initWith(user, generals, mail));
}

HVRMonsterInfoCell::~HVRMonsterInfoCell() {
    // The flag limits the release to cells that really loaded the sheet; one whose Node::init
    // failed has nothing to give back.
    if (m_sheet) HVRLoadSprite::doResourceByCommonIndex(kSheet, false);
}

std::string HVRMonsterInfoCell::deadShare(int64_t dead, int64_t num, int64_t hurt) {
    // Each count is widened to double before adding, so the sum cannot overflow an integer. With
    // 30 dead, 50 left and 20 hurt the total is 100 and the result "30.0%".
    const double total = static_cast<double>(dead) + static_cast<double>(num) + static_cast<double>(hurt);
    const double share = total > 0 ? static_cast<double>(dead) / total * 100 : 0;
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.1f%%", share);
    return buffer;
}

bool HVRMonsterInfoCell::initWith(Dictionary* user, Array* generals, HVRMailInfo* mail) {
    if (!Node::init()) return false;
    HVRLoadSprite::doResourceByCommonIndex(kSheet, true);
    // Set right after the load and before the layout can fail, so that the destructor also
    // releases the sheet of a cell whose initWith returns false.
    m_sheet = true;
    Node* root = CCBLoadFile(kLayout, this, this);
    if (!root) return false;
    setContentSize(root->getContentSize());
    m_user = user ? user : Dictionary::create();
    m_generals = generals;
    m_mail = mail;
    // The side is told by pointer identity, not by content: a copy of the attacker's list would
    // count as the defender's. A null list means defender, even when the mail's own list is null
    // too.
    m_attacker = generals && generals == mail->atkGen.get();
    const HVRBattleReportSide side = HVRBattleReportSide::read(m_user.get());
    m_tileIndex = side.pointId;
    const Vec2 tile = HVRWorldMapData::tileOfIndex(side.pointId);
    if (m_posText)
        m_posText->setString(text("105521", {std::to_string(static_cast<int>(tile.x)), std::to_string(static_cast<int>(tile.y))}));

    // For a monster the uid serves as the id of a property record whose "icon" value plus ".png"
    // names the picture, fitted to 110. A player gets the stock head picture at 90 and perhaps a
    // custom one.
    if (side.monster) {
        if (Sprite* head = HVRLoadSprite::createSprite(HVRCommonUtils::getPropById(side.uid, "icon") + ".png")) {
            HVRCommonUtils::setSpriteMaxSize(head, 110, true);
            if (m_picNode) m_picNode->addChild(head);
        }
    } else {
        if (Sprite* head = HVRLoadSprite::createSprite(HVRCommonUtils::getUserHeadPic(side.pic))) {
            HVRCommonUtils::setSpriteMaxSize(head, 90, true);
            if (m_picNode) m_picNode->addChild(head);
        }
        // The loader node becomes a child of this cell but draws for m_picNode, so both must
        // exist.
        if (HVRCommonUtils::isUseCustomPic(side.picVer) && m_picNode) {
            m_headImgNode = HVRHeadImgNode::create();
            addChild(m_headImgNode.get());
            m_headImgNode->initHeadImgUrl2(m_picNode.get(), HVRCommonUtils::getCustomPicUrl(side.uid, side.picVer), 1.0f, 90,
                                           false, Vec2::ZERO);
        }
    }

    if (m_attacker) {
        std::string tip = text("133093", {std::to_string(mail->winPercent)}) + "%";
        // After at least one failure the tip gets a second line with their number, and a fixed
        // width of 530 with height 0, which lets the text wrap and grow downwards in lines.
        if (mail->failTimes >= 1) {
            tip += "\n" + text("133057", {std::to_string(mail->failTimes)});
            if (m_txtTip) m_txtTip->setDimensions(Size(530, 0));
        }
        if (m_txtTip) m_txtTip->setString(tip);
        // The paper must match the background's height, so both use this size: without failures
        // 624 x 240, with the paper's top centre at (312, 240).
        const Size bg(624, mail->failTimes < 1 ? 240 : 230);
        if (m_bg) {
            m_bg->setContentSize(bg);
            if (MailPaperList* paper = MailPaperList::create(bg.height, 620)) {
                paper->setAnchorPoint(Vec2(0.5f, 1));
                paper->setPosition(bg.width / 2, bg.height);
                m_bg->addChild(paper);
            }
        }
        if (m_showKuang) m_showKuang->setVisible(false);
        const HVRBattleArmyCount army = HVRBattleArmyCount::sum(mail->atkReport.get());
        if (m_txt1) m_txt1->setString(text("133096"));
        if (m_txt2) m_txt2->setString(text("133097"));
        if (m_txt3) m_txt3->setString(text("133098"));
        // The first figure is the whole force, the sum of dead, left and hurt. An army of 30, 50
        // and 20 shows 100 here, then 30 dead and "30.0%".
        if (m_txtv1) m_txtv1->setString(count(army.dead + army.num + army.hurt));
        if (m_txtv2) m_txtv2->setString(count(army.dead));
        if (m_txtv3) m_txtv3->setString(deadShare(army.dead, army.num, army.hurt));
        // The title uses the uid in the mail's atkUser as a name id and adds the monster level;
        // the dictionary passed to create plays no part in it.
        if (m_title)
            m_title->setString(HVRCommonUtils::getNameById(HVRBattleReportSide::read(mail->atkUser.get()).uid) + "  " +
                               text("102272", {std::to_string(mail->monsterLevel)}));
    } else {
        // The defender's figures reuse the same labels in another order: power lost, wounded,
        // dead. Code that asks getLabel for "m_txtv2" thus gets the dead of an attacker but the
        // wounded of a defender.
        const HVRBattleArmyCount army = HVRBattleArmyCount::sum(mail->defReport.get());
        if (m_txt1) m_txt1->setString(text("133101"));
        if (m_txt2) m_txt2->setString(text("105545"));
        if (m_txt3) m_txt3->setString(text("105544"));
        // The loss is shown as a negative number. Widening comes before the minus sign, so
        // negating cannot overflow an int.
        if (m_txtv1) m_txtv1->setString(count(-static_cast<int64_t>(mail->defPowerLost)));
        if (m_txtv2) m_txtv2->setString(count(army.hurt));
        if (m_txtv3) m_txtv3->setString(count(army.dead));
        if (m_title) m_title->setString(HVRBattleReportSide::read(mail->defUser.get()).name);
    }
    return true;
}

bool HVRMonsterInfoCell::cellTouch(Touch* touch) {
    if (!m_posBG || !isTouchInside(m_posBG.get(), touch)) return false;
    HVRReportActions::jumpToTile(m_tileIndex);
    return true;
}

HVRLabel* HVRMonsterInfoCell::getLabel(const std::string& member) const {
    // Pairs the layout names with the bound labels. The result is null both for a name not in the
    // table and for a label the layout did not supply; m_title is a plain Label and so has its own
    // getter.
    const std::pair<const char*, HVRLabel*> labels[] = {
            {"m_txt1", m_txt1.get()},   {"m_txt2", m_txt2.get()},   {"m_txt3", m_txt3.get()},
            {"m_txtv1", m_txtv1.get()}, {"m_txtv2", m_txtv2.get()}, {"m_txtv3", m_txtv3.get()},
            {"m_txtTip", m_txtTip.get()}, {"m_posText", m_posText.get()}};
    for (const auto& [name, label] : labels)
        if (member == name) return label;
    return nullptr;
}

bool HVRMonsterInfoCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_title", Label*, m_title);
    HVR_BIND_MEMBER("m_txt1", HVRLabel*, m_txt1);
    HVR_BIND_MEMBER("m_txt2", HVRLabel*, m_txt2);
    HVR_BIND_MEMBER("m_txt3", HVRLabel*, m_txt3);
    HVR_BIND_MEMBER("m_txtv1", HVRLabel*, m_txtv1);
    HVR_BIND_MEMBER("m_txtv2", HVRLabel*, m_txtv2);
    HVR_BIND_MEMBER("m_txtv3", HVRLabel*, m_txtv3);
    HVR_BIND_MEMBER("m_txtTip", HVRLabel*, m_txtTip);
    HVR_BIND_MEMBER("m_posText", HVRLabel*, m_posText);
    HVR_BIND_MEMBER("m_bg", Node*, m_bg);
    HVR_BIND_MEMBER("m_picNode", Node*, m_picNode);
    HVR_BIND_MEMBER("m_posBG", Node*, m_posBG);
    HVR_BIND_MEMBER("m_showKuang", Node*, m_showKuang);
    return false;
}
