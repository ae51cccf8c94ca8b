/*
 * Shows the alliance ranking and opens an alliance's page from a tapped row. getRankData asks the
 * server for the list, and updateInfo takes the rows and the own place from the rank list in the
 * global data. A tapped cell climbs its parents to the dialog, which searches by the alliance's
 * name and picks the answer by uid. m_lookingUp and m_lookUpUid carry that search from the request
 * to its reply, so both must be set before the command is sent.
 */
#include "view/dialog/rank/HVRAllianceRankDlg.h"

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRNumberText.h"
#include "Ext/HVRRankNotifications.h"
#include "command/AllianceMembershipCommands.h"
#include "command/NetResult.h"
#include "command/RankListCommands.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRGameController.h"
#include "model/HVRAllianceInfo.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/alliance/HVRAllianceFlagParNode.h"
#include "view/dialog/alliance/HVRCheckAllianceInfoDlg.h"

using namespace engine;
using HVRRecordHelpers::text;

namespace {

constexpr int kSheets[] = {7, 205};

}  // namespace

// ===================== the row =====================

AllianceRankListCell* AllianceRankListCell::create(HVRAllianceRankInfo* row, int index, int kind) {
    auto* cell = new (std::nothrow) AllianceRankListCell();
    if (!cell) return nullptr;
    return autoreleasedOrNull(cell, cell->init(row, index, kind));
}

bool AllianceRankListCell::init(HVRAllianceRankInfo* row, int index, int kind) {
    // The layout comes first because setData writes into the nodes it binds.
    if (!initRow(kLayout)) return false;
    setData(row, index, kind);
    return true;
}

void AllianceRankListCell::setData(HVRAllianceRankInfo* row, int index, int kind) {
    m_row = row;
    m_index = index;
    m_kind = kind;
    Node* flagNode = m_marks.headNode();
    // A flag left from an earlier row has to go, or the next one would be drawn over it.
    if (flagNode) flagNode->removeAllChildren();
    m_marks.showPlace(index);
    // Without a row the cell stops after the place mark; m_row is null by now, so onTouchEnded
    // ignores a tap on it.
    if (!row) return;

    if (flagNode) {
        // A row that names no flag gets the plain sun picture, fitted to kPlainFlagSize instead of
        // scaled by kFlagScale.
        if (!row->icon.empty()) {
            if (HVRAllianceFlagParNode* flag = HVRAllianceFlagParNode::create(row->icon)) {
                flag->setScale(kFlagScale);
                flagNode->addChild(flag);
            }
        } else if (Sprite* sun = HVRLoadSprite::createSprite("Sun_1.png")) {
            HVRCommonUtils::setSpriteMaxSize(sun, kPlainFlagSize, false);
            flagNode->addChild(sun);
        }
    }
    const HVRPlayerInfo& player = HVRGlobalData::shared()->playerInfo;
    // Membership is tested as well as the id, so a player without an alliance has no row framed,
    // whatever id the player data holds.
    m_marks.showOwnFrame(player.isInAlliance() && row->uid == player.getAllianceId());
    if (m_text1) m_text1->setString("(" + row->abbr + ")" + row->allianceName);
    if (m_text2) m_text2->setString(text("105403") + row->leader);
    // Kind 2 ranks by kills and shows armyKill; every other kind shows fightpower.
    if (m_text3) m_text3->setString(CC_CMDITOAL(static_cast<long>(kind == 2 ? row->armyKill : row->fightpower)));
}

void AllianceRankListCell::onTouchEnded(Touch* touch, Event*) {
    if (!m_row || !m_marks.endsAsTap(touch)) return;
    // The cell keeps no pointer to its dialog. It climbs the parents to the nearest
    // HVRAllianceRankDlg, and a cell shown outside one does nothing on a tap.
    for (Node* up = getParent(); up; up = up->getParent())
        if (auto* dialog = dynamic_cast<HVRAllianceRankDlg*>(up)) {
            dialog->lookUpAlliance(m_row);
            return;
        }
}

bool AllianceRankListCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_text1", HVRLabel*, m_text1);
    HVR_BIND_MEMBER("m_text2", HVRLabel*, m_text2);
    HVR_BIND_MEMBER("m_text3", HVRLabel*, m_text3);
    HVR_BIND_MEMBER("m_numnode", Node*, m_numnode);
    HVR_BIND_MEMBER("m_rankIcon", Node*, m_rankIcon);
    HVR_BIND_MEMBER("m_campNode", Node*, m_campNode);
    // Names not matched above go to the place marks, whose answer tells the loader whether the
    // node was taken.
    return m_marks.bind(memberName, node);
}

// ===================== the dialog =====================

HVRAllianceRankDlg* HVRAllianceRankDlg::create(int kind) {
    auto* dialog = new (std::nothrow) HVRAllianceRankDlg();
    if (!dialog) return nullptr;
    // The kind must be set before init, which already calls getRankData and so decides by it
    // whether to send.
    dialog->m_kind = kind;
    return autoreleasedOrNull(dialog, dialog->init());
}

HVRAllianceRankDlg::HVRAllianceRankDlg() : HVRRankListDlg(notice::kAllianceRank) {}

bool HVRAllianceRankDlg::init() {
    if (!HVRBaseDialog::init()) return false;
    for (int sheet : kSheets) HVRLoadSprite::doResourceByCommonIndex(sheet, true);
    m_sheetsLoaded = true;
    if (Node* root = CCBLoadFile(kLayout, this, this)) setContentSize(root->getContentSize());
    m_frame.stretchThroughBackground();
    m_frame.showCaptions();
    // The table is made before the data is asked for, so the rows have somewhere to go when they
    // arrive.
    createTable();
    getRankData();
    return true;
}

void HVRAllianceRankDlg::cleanup() {
    if (m_sheetsLoaded)
        for (int sheet : kSheets) HVRLoadSprite::doResourceByCommonIndex(sheet, false);
    m_sheetsLoaded = false;
    HVRBaseDialog::cleanup();
}

void HVRAllianceRankDlg::onEnter() {
    HVRRankListDlg::onEnter();
    const bool kills = m_kind == 2;
    if (m_frame.textTitle2()) m_frame.textTitle2()->setString(text(kills ? "108109" : "102163"));
    setTitleName(kills ? HVRRankFrame::joinedText({"108102", "108108"})
                       : HVRRankFrame::joinedText({"108102", "102163", "108100"}));
}

// Only kind 1 has a list to ask for; the others show no spinner that nothing would take away.
void HVRAllianceRankDlg::getRankData() {
    if (m_kind != 1) return;
    HVRGameController::getInstance()->showWaitInterface();
    (new AllianceRankListCommand())->sendAndRelease();
}

void HVRAllianceRankDlg::updateInfo() {
    HVRRankListInfo& ranks = HVRGlobalData::shared()->rankList;
    if (HVRGlobalData::shared()->playerInfo.isInAlliance()) {
        m_frame.showPlace(ranks.selfAllianceRank);
    } else {
        // Without an alliance there is no place to show, so the caption stands alone, centred on
        // its parent's x origin: one 120 wide reaches from -60 to 60.
        if (m_frame.rankText()) m_frame.rankText()->setString("");
        if (HVRLabel* caption = m_frame.rankTitle()) {
            caption->setString(text("108105"));
            caption->setAnchorPoint(Vec2(0.5f, 0.5f));
            caption->setPositionX(0);
        }
    }
    showRows(ranks.allianceRanks.get());
}

bool HVRAllianceRankDlg::lookUpAlliance(const HVRAllianceRankInfo* row) {
    if (!row || m_lookingUp) return false;
    m_lookingUp = true;
    // The uid is copied, so the reply can still be matched after the rows have been replaced.
    m_lookUpUid = row->uid;
    auto* command = new GetAllianceListCommand(row->allianceName, 1, 1);
    command->setSuccessCallback(m_alive.callback(&HVRAllianceRankDlg::showAllianceInfo));
    command->setFailCallback(m_alive.callback(&HVRAllianceRankDlg::lookUpFailed));
    command->sendAndRelease();
    return true;
}

// Without this reset one failed search would block every later tap, as lookUpAlliance refuses
// while the flag is up.
void HVRAllianceRankDlg::lookUpFailed(Ref*) { m_lookingUp = false; }

void HVRAllianceRankDlg::showAllianceInfo(Ref* object) {
    // Cleared before anything is checked, so each early return below leaves the dialog ready for
    // the next tap.
    m_lookingUp = false;
    auto* result = dynamic_cast<NetResult*>(object);
    auto* data = result ? dynamic_cast<Dictionary*>(result->getData()) : nullptr;
    Array* list = HVRDictReader::findArray(data, "list");
    if (!list || m_lookUpUid.empty()) return;
    // The search goes by name, so other alliances can be in the list. Looking for uid "b" among
    // "a", "b", "c" skips the first, opens the second and does not read the third.
    for (Ref* element : *list) {
        auto* entry = dynamic_cast<Dictionary*>(element);
        if (!entry) continue;
        HVRSafeObject<HVRAllianceInfo> alliance(new HVRAllianceInfo());
        // new gives one reference and the holder takes its own; dropping the first leaves the
        // holder as owner, so each entry is freed at the end of its pass.
        alliance->release();
        alliance->updateAllianceInfo(entry);
        if (alliance->uid != m_lookUpUid) continue;
        if (HVRCheckAllianceInfoDlg* page = HVRCheckAllianceInfoDlg::create(*alliance))
            HVRDialogController::getInstance()->addDialogInView(page, true, false, false);
        return;
    }
}
