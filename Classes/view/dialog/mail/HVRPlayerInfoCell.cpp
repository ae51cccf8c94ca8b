/*
 * Shows one side of a battle report: who it was, where, the power lost and the troop totals.
 * initWith loads the layout, works out the side and then takes one of two paths, a boss view when
 * the side has an npcId and the ordinary player view otherwise. addShowTeamInfo runs last and adds
 * up kills from several lists of the mail, sometimes replacing the name already shown. Taps passed
 * to cellTouch use the tile index and the dictionary stored during initialisation.
 */
#include "view/dialog/mail/HVRPlayerInfoCell.h"

#include <algorithm>
#include <new>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNumberText.h"
#include "controller/HVRDialogController.h"
#include "model/HVRBattleReportSide.h"
#include "model/HVRGlobalData.h"
#include "model/HVRMailInfo.h"
#include "model/HVRRecordHelpers.h"
#include "model/HVRWorldMapData.h"
#include "view/dialog/HVRRoleInfoDlg.h"
#include "view/dialog/mail/HVRReportActions.h"
#include "view/guiExt/HVRHeadImgNode.h"

using namespace engine;
using HVRRecordHelpers::text;

namespace {

std::string count(int64_t value) { return CC_CMDITOAL(static_cast<long>(value)); }

// The tile's coordinates are floats; the casts make them print as whole numbers. Shared by the
// player's position label and the boss's.
std::string tileText(int index) {
    const Vec2 tile = HVRWorldMapData::tileOfIndex(index);
    return text("105521", {std::to_string(static_cast<int>(tile.x)), std::to_string(static_cast<int>(tile.y))});
}

}  // namespace

HVRPlayerInfoCell* HVRPlayerInfoCell::create(Dictionary* user, Array* generals, HVRMailInfo* mail) {
    // Both initWith and addShowTeamInfo read the mail without testing it, so a cell must not exist
    // without one.
    if (!mail) return nullptr;
    auto* cell = new (std::nothrow) HVRPlayerInfoCell();
    if (!cell) return nullptr;
    return autoreleasedOrNull(cell, cell->initWith(user, generals, mail));
}

HVRPlayerInfoCell::~HVRPlayerInfoCell() = default;

bool HVRPlayerInfoCell::initWith(Dictionary* user, Array* generals, HVRMailInfo* mail) {
    if (!Node::init()) return false;
    Node* root = CCBLoadFile(kLayout, this, this);
    if (!root) return false;
    setContentSize(root->getContentSize());
    m_user = user ? user : Dictionary::create();
    m_generals = generals;
    m_mail = mail;
    // Compares pointers, not contents: this is the attacker only if the very list held by the mail
    // was passed in. It must be set before the power loss is picked below and before
    // addShowTeamInfo, which chooses its lists by it.
    m_attacker = generals && generals == mail->atkGen.get();
    const HVRBattleReportSide side = HVRBattleReportSide::read(m_user.get());
    m_tileIndex = side.pointId;
    if (m_posText) m_posText->setString(tileText(side.pointId));

    // The name is settled in steps, a later one replacing an earlier: the player's name with
    // alliance, a monster's name looked up by uid, the name belonging to the npcId, and last the
    // alliance text in addShowTeamInfo.
    std::string name = side.nameWithAlliance();
    std::string picture;
    if (side.monster) {
        name = HVRCommonUtils::getNameById(side.uid);
        picture = "tile_pop_icon21.png";
    } else {
        picture = HVRCommonUtils::getUserHeadPic(side.pic);
    }

    // An empty npcId selects the ordinary view, which covers players and monsters alike.
    if (side.npcId.empty()) {
        const int powerLost = m_attacker ? mail->atkPowerLost : mail->defPowerLost;
        if (m_powerText)
            m_powerText->setString(text("102163") + ": " +
                                   (powerLost == 0 ? text("105508") : count(-static_cast<int64_t>(powerLost))));
        m_head = HVRLoadSprite::createSprite(picture);
        if (m_head && m_picNode) {
            HVRCommonUtils::setSpriteMaxSize(m_head.get(), 100, true);
            m_picNode->addChild(m_head.get());
        }
        // A monster keeps its fixed icon; a custom picture is looked up for players alone.
        if (!side.monster && HVRCommonUtils::isUseCustomPic(side.picVer) && m_picNode) {
            m_headImgNode = HVRHeadImgNode::create();
            addChild(m_headImgNode.get());
            m_headImgNode->initHeadImgUrl2(m_picNode.get(), HVRCommonUtils::getCustomPicUrl(side.uid, side.picVer), 1.0f,
                                           100, false, Vec2::ZERO);
        }
    } else {
        // The npcId takes precedence over the monster flag: the name and picture chosen above are
        // dropped, and the picture comes from the "icon_monster" property with "_common.png"
        // appended.
        name = HVRCommonUtils::getNameById(side.npcId);
        m_head = HVRLoadSprite::createSprite(HVRCommonUtils::getPropById(side.npcId, "icon_monster") + "_common.png");
        if (m_bossNode) m_bossNode->setVisible(true);
        if (m_playerNode) m_playerNode->setVisible(false);
        if (m_bossPos) m_bossPos->setString(tileText(side.pointId));
        if (m_bossDesc) m_bossDesc->setString(text("105539"));
        const HVRBattleArmyCount report = HVRBattleArmyCount::sum(mail->defReport.get());
        // At least 1, so an empty report does not divide by zero but gives an empty bar.
        const int64_t total = std::max<int64_t>(1, report.dead + report.num + report.hurt);
        // The part of the defending force still standing. With 300 left, 500 dead and 200 hurt the
        // total is 1000 and the bar gets 0.3 of kBarWidth; the clamp keeps it within the full
        // width.
        const double share = std::clamp(static_cast<double>(report.num) / static_cast<double>(total), 0.0, 1.0);
        if (m_expBar) m_expBar->setContentSize(Size(static_cast<float>(kBarWidth * share), 28));
        if (m_head && m_bossPic) m_bossPic->addChild(m_head.get());
        if (m_bossNumTxt) m_bossNumTxt->setString("");
    }
    // The boss branch turns this node on; in the ordinary view it is hidden explicitly, whatever
    // state the layout gives it.
    if (side.npcId.empty() && m_bossNode) m_bossNode->setVisible(false);
    if (m_nameText) m_nameText->setString(name);

    if (m_killText) m_killText->setString(text("105543"));
    if (m_loseText) m_loseText->setString(text("105544"));
    if (m_woundedText) m_woundedText->setString(text("105545"));
    if (m_surplusText) m_surplusText->setString(text("114113"));
    // Has to follow the setting of m_nameText, since it may overwrite that label, and needs
    // m_user, m_mail and m_attacker to be in place.
    addShowTeamInfo();
    return true;
}

void HVRPlayerInfoCell::addShowTeamInfo() {
    const HVRMailInfo& mail = *m_mail;
    // Dead, wounded and remaining troops come from the side's army total alone. The steps below
    // raise just the kills, which sit in the first slot of each added count: a defender with 100
    // from the army, 20 from generals, 5 from towers and 10 from forts shows 135.
    HVRBattleArmyCount army = HVRBattleArmyCount::read(m_attacker ? mail.atkArmyTotal.get() : mail.defArmyTotal.get());
    if (m_attacker) {
        army.add({hvrSumOfNumbers(mail.atkGenKill.get()), 0, 0, 0});
    } else {
        army.add({hvrSumOfNumbers(mail.defGenKill.get()), 0, 0, 0});
        // Towers kill for the defender only, and nothing but their kills is taken from the list.
        army.add({HVRBattleArmyCount::sum(mail.defTowerKill.get()).kill, 0, 0, 0});
    }
    // The trap line is filled when the mail has a fort list, whichever side this is. The attacker
    // shows "0"; the defender shows the dead of that list and also gains its kills.
    if (mail.defFortLost) {
        if (m_trapLossTxt) m_trapLossTxt->setString(text("105555"));
        if (m_attacker) {
            if (m_trapLossNum) m_trapLossNum->setString("0");
        } else {
            const HVRBattleArmyCount fort = HVRBattleArmyCount::sum(mail.defFortLost.get());
            if (m_trapLossNum) m_trapLossNum->setString(count(fort.dead));
            army.add({fort.kill, 0, 0, 0});
        }
    }
    // Replaces the whole name with a text built around the side's bare name, without the alliance
    // prefix. This also overrides a monster's or boss's name.
    if ((m_attacker ? mail.atkAlliance : mail.defAlliance) && m_nameText)
        m_nameText->setString(text("105595", {HVRBattleReportSide::read(m_user.get()).name}));
    if (m_killNumText) m_killNumText->setString(count(army.kill));
    if (m_loseNumText) m_loseNumText->setString(count(army.dead));
    if (m_woundedNumText) m_woundedNumText->setString(count(army.hurt));
    if (m_surplusNumText) m_surplusNumText->setString(count(army.num));
}

bool HVRPlayerInfoCell::cellTouch(Touch* touch) {
    // The position is tested before the picture, so it wins where the two overlap. True tells the
    // caller that the tap was used.
    if (m_posBG && isTouchInside(m_posBG.get(), touch)) {
        HVRReportActions::jumpToTile(m_tileIndex);
        return true;
    }
    if (m_iconBtn && isTouchInside(m_iconBtn.get(), touch)) {
        const std::string uid = HVRBattleReportSide::read(m_user.get()).uid;
        HVRPlayerInfo& own = HVRGlobalData::shared()->playerInfo;
        // The own profile is built from the shared playerInfo and added to the view here; for
        // anyone else the uid is enough.
        if (uid == own.uid) {
            if (HVRRoleInfoDlg* profile = HVRRoleInfoDlg::create(&own, 0))
                HVRDialogController::getInstance()->addDialogInView(profile, true);
        } else {
            HVRRoleInfoDlg::createInfoByUid(uid);
        }
        return true;
    }
    return false;
}

HVRLabel* HVRPlayerInfoCell::getLabel(const std::string& member) const {
    // Covers the labels whose content varies with the report, plus the boss and trap captions.
    // Fixed captions such as m_killText are not in the table and give null, as does a listed label
    // that the layout did not bind.
    const std::pair<const char*, HVRLabel*> labels[] = {
            {"m_nameText", m_nameText.get()},         {"m_posText", m_posText.get()},
            {"m_powerText", m_powerText.get()},       {"m_killNumText", m_killNumText.get()},
            {"m_loseNumText", m_loseNumText.get()},   {"m_woundedNumText", m_woundedNumText.get()},
            {"m_surplusNumText", m_surplusNumText.get()}, {"m_trapLossTxt", m_trapLossTxt.get()},
            {"m_trapLossNum", m_trapLossNum.get()},   {"m_bossPos", m_bossPos.get()},
            {"m_bossDesc", m_bossDesc.get()}};
    for (const auto& [name, label] : labels)
        if (member == name) return label;
    return nullptr;
}

bool HVRPlayerInfoCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    // Runs for the nodes met while CCBLoadFile reads the layout. A name that matches none of the
    // entries ends in false.
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_posBG", Node*, m_posBG);
    HVR_BIND_MEMBER("m_nameText", HVRLabel*, m_nameText);
    HVR_BIND_MEMBER("m_posText", HVRLabel*, m_posText);
    HVR_BIND_MEMBER("m_powerText", HVRLabel*, m_powerText);
    HVR_BIND_MEMBER("m_powerText1", HVRLabel*, m_powerText1);
    HVR_BIND_MEMBER("m_totalText", HVRLabel*, m_totalText);
    HVR_BIND_MEMBER("m_totalNumText", HVRLabel*, m_totalNumText);
    HVR_BIND_MEMBER("m_killText", HVRLabel*, m_killText);
    HVR_BIND_MEMBER("m_killNumText", HVRLabel*, m_killNumText);
    HVR_BIND_MEMBER("m_loseText", HVRLabel*, m_loseText);
    HVR_BIND_MEMBER("m_loseNumText", HVRLabel*, m_loseNumText);
    HVR_BIND_MEMBER("m_woundedText", HVRLabel*, m_woundedText);
    HVR_BIND_MEMBER("m_woundedNumText", HVRLabel*, m_woundedNumText);
    HVR_BIND_MEMBER("m_surplusText", HVRLabel*, m_surplusText);
    HVR_BIND_MEMBER("m_surplusNumText", HVRLabel*, m_surplusNumText);
    HVR_BIND_MEMBER("m_picNode", Node*, m_picNode);
    HVR_BIND_MEMBER("m_bossNode", Node*, m_bossNode);
    HVR_BIND_MEMBER("m_playerNode", Node*, m_playerNode);
    HVR_BIND_MEMBER("m_bossPos", HVRLabel*, m_bossPos);
    HVR_BIND_MEMBER("m_bossDesc", HVRLabel*, m_bossDesc);
    HVR_BIND_MEMBER("m_bossPic", Node*, m_bossPic);
    HVR_BIND_MEMBER("m_expBar", Node*, m_expBar);
    HVR_BIND_MEMBER("m_bossNumTxt", HVRLabel*, m_bossNumTxt);
    HVR_BIND_MEMBER("m_trapLossTxt", HVRLabel*, m_trapLossTxt);
    HVR_BIND_MEMBER("m_trapLossNum", HVRLabel*, m_trapLossNum);
    HVR_BIND_MEMBER("m_boxBg", Node*, m_boxBg);
    HVR_BIND_MEMBER("m_iconBtn", Node*, m_iconBtn);
    return false;
}
