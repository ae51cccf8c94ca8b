/*
 * Shows one of four player rankings as a table and fills each row from a ranking record. Creating
 * the dialog loads its layout, builds the table and sends the list command for its kind;
 * updateInfo later copies the records from the global data into the table, each time the observed
 * notification comes in. The kind picks the title, the value header, the command and the value a
 * row shows, so these choices must be changed together. The table recycles its rows, so setData
 * has to clear what the former record left before it fills in the next one.
 */
#include "view/dialog/rank/HVRPlayerRankDlg.h"

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRNumberText.h"
#include "Ext/HVRRankNotifications.h"
#include "command/RankListCommands.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRGameController.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/HVRPlayerInfoBtnDlg.h"
#include "view/dialog/HVRRoleInfoDlg.h"
#include "view/guiExt/HVRHeadImgNode.h"

using namespace engine;
using HVRRecordHelpers::text;

namespace {

// Loaded by init and released by cleanup; both calls must name the same index to stay a pair.
constexpr int kSheet = 7;

// The kind's title and value column header.
std::string titleOf(int kind) {
    switch (kind) {
        case 1: return HVRRankFrame::joinedText({"108101", "108103"});
        case 2: return HVRRankFrame::joinedText({"108101", "108108"});
        case 3: return HVRRankFrame::joinedText({"108101", "108110"});
        case 4: return HVRRankFrame::joinedText({"108101", "108112"});
        default: return {};
    }
}

std::string valueHeaderOf(int kind) {
    switch (kind) {
        case 1: return text("102163");
        case 2: return text("31000001");
        case 3:
        case 4: return text("108634");
        default: return {};
    }
}

// Makes a new command on each call, which getRankData passes on with sendAndRelease. Null stands
// for a kind without a list and must be tested before use.
CommandBase* commandFor(int kind) {
    switch (kind) {
        case 1: return new PlayerRankListCommand();
        case 2: return new PlayerHonorRankListCommand();
        case 3: return new PlayerBuildingRankListCommand();
        case 4: return new PlayerLevelRankListCommand();
        default: return nullptr;
    }
}

}  // namespace

// ===================== the row =====================

HVRPlayerRankCell* HVRPlayerRankCell::create(HVRPlayerRankInfo* row, int index, int kind) {
    auto* cell = new (std::nothrow) HVRPlayerRankCell();
    if (!cell) return nullptr;
    // init is evaluated as an argument, so the row is fully set up before autoreleasedOrNull sees
    // it.
    return autoreleasedOrNull(cell, cell->init(row, index, kind));
}

HVRPlayerRankCell::~HVRPlayerRankCell() {
    // Stops the picture request that setData may have started, so that it does not outlast the
    // row.
    if (m_headImg) m_headImg->cancelHeadImg();
}

bool HVRPlayerRankCell::init(HVRPlayerRankInfo* row, int index, int kind) {
    if (!initRow(kLayout)) return false;
    // Made once and reused for every record the row shows. It hangs on the cell itself, not on the
    // head node, so clearing the head node in setData does not remove it.
    m_headImg = HVRHeadImgNode::create();
    if (m_headImg) addChild(m_headImg.get());
    setData(row, index, kind);
    return true;
}

// Runs from init for a new row and from the table's data source for a recycled one. Clearing comes
// first and does not depend on the record; a null record ends the work after the place mark.
void HVRPlayerRankCell::setData(HVRPlayerRankInfo* row, int index, int kind) {
    m_row = row;
    m_index = index;
    m_kind = kind;
    // Has to come before the new record is filled in: a late picture of the former player could
    // otherwise appear in this row.
    if (m_headImg) m_headImg->cancelHeadImg();
    Node* head = m_marks.headNode();
    if (head) head->removeAllChildren();
    if (Node* badge = m_rankIcon.get()) badge->removeAllChildren();
    if (Node* camp = m_campNode.get()) camp->removeAllChildren();
    // This also hides the own-row frame and the place circle, so it must stay ahead of
    // showOwnFrame below.
    m_marks.showPlace(index);
    if (!row) return;

    if (head) {
        const bool plain = row->pic.empty();
        // Picture names come from other players: they pass the head-picture check.
        if (Sprite* portrait = HVRLoadSprite::createSprite(plain ? std::string("guidePlayerIcon.png")
                                                                 : HVRCommonUtils::getUserHeadPic(row->pic))) {
            if (plain) portrait->setScale(0.7f);
            HVRCommonUtils::setSpriteMaxSize(portrait, kHeadSize, false);
            head->addChild(portrait);
        }
        // The portrait added above serves as the base, so the row has a picture even when the
        // custom one does not arrive.
        if (m_headImg && HVRCommonUtils::isUseCustomPic(row->picVer))
            m_headImg->initHeadImgUrl2(head, HVRCommonUtils::getCustomPicUrl(row->uid, row->picVer), 1.0f, kHeadSize,
                                       true, Vec2::ZERO);
    }
    if (Node* badge = m_rankIcon.get())
        if (Sprite* honour = HVRLoadSprite::createSprite(HVRCommonUtils::getHonorIcon(row->honor, false)))
            badge->addChild(honour);
    if (Node* camp = m_campNode.get())
        if (Sprite* faction = HVRLoadSprite::createSprite(HVRCommonUtils::getCampIcon(row->shili))) {
            HVRCommonUtils::setSpriteMaxSize(faction, 40, false);
            camp->addChild(faction);
        }

    const std::string& ownUid = HVRGlobalData::shared()->playerInfo.uid;
    // Without the test for an empty own uid, a record with an empty uid would be framed as the own
    // row while the player's uid is not set.
    const bool own = !ownUid.empty() && row->uid == ownUid;
    m_marks.showHeadFrames(own);
    m_marks.showOwnFrame(own);

    const bool inAlliance = !row->allianceName.empty();
    if (m_text2) m_text2->setString(inAlliance ? text("108596", {row->allianceName}) : std::string());
    // The alliance name, not the tag, decides on the prefix: tag "ABC" and name "Tom" give
    // "(ABC)Tom", and a player without an alliance name is shown as "Tom".
    if (m_text1) m_text1->setString(inAlliance ? "(" + row->abbr + ")" + row->name : row->name);
    // Level is the default and serves kinds 3 and 4 alike; just kinds 1 and 2 replace it.
    long value = row->level;
    if (kind == 1) value = static_cast<long>(row->power);
    else if (kind == 2) value = row->honor;
    if (m_text3) m_text3->setString(CC_CMDITOAL(value));
}

void HVRPlayerRankCell::onTouchEnded(Touch* touch, Event*) {
    if (!m_row || !m_marks.endsAsTap(touch)) return;
    HVRPlayerInfo& own = HVRGlobalData::shared()->playerInfo;
    // The same test as in setData, so the row framed as the own one is also the one that opens the
    // own profile.
    if (!own.uid.empty() && m_row->uid == own.uid) {
        if (HVRRoleInfoDlg* profile = HVRRoleInfoDlg::create(&own, 1))
            HVRDialogController::getInstance()->addDialogInView(profile, true, false, false);
        return;
    }
    if (HVRPlayerInfoBtnDlg* actions = HVRPlayerInfoBtnDlg::create("")) {
        actions->InitCommonBtns(m_row->name, m_row->uid, true);
        HVRDialogController::getInstance()->addDialog(actions, false, true);
    }
}

bool HVRPlayerRankCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_text1", Label*, m_text1);
    HVR_BIND_MEMBER("m_text2", HVRLabel*, m_text2);
    HVR_BIND_MEMBER("m_text3", HVRLabel*, m_text3);
    HVR_BIND_MEMBER("m_rankIcon", Node*, m_rankIcon);
    HVR_BIND_MEMBER("m_campNode", Node*, m_campNode);
    // Names not matched above go on to the shared marks; false from there means that the row has
    // no such member at all.
    return m_marks.bind(memberName, node);
}

// ===================== the dialog =====================

HVRPlayerRankDlg* HVRPlayerRankDlg::create(int kind) {
    auto* dialog = new (std::nothrow) HVRPlayerRankDlg();
    if (!dialog) return nullptr;
    // Must be set before init runs, because init already sends the request for this kind.
    dialog->m_kind = kind;
    return autoreleasedOrNull(dialog, dialog->init());
}

// The base class keeps this notification name and uses it to add the observer on entering the
// stage and to remove it on leaving.
HVRPlayerRankDlg::HVRPlayerRankDlg() : HVRRankListDlg(notice::kServerRank) {}

bool HVRPlayerRankDlg::init() {
    if (!HVRBaseDialog::init()) return false;
    HVRLoadSprite::doResourceByCommonIndex(kSheet, true);
    m_sheetLoaded = true;
    if (Node* root = CCBLoadFile(kLayout, this, this)) setContentSize(root->getContentSize());
    // Needs the frame members bound by the layout load above and must run before createTable,
    // which takes the list area's size as it is at that moment.
    m_frame.stretchToWindow();
    m_frame.showCaptions();
    createTable();
    getRankData();
    return true;
}

// The flag makes the release happen once for each load, even when cleanup runs again or init
// stopped before loading the sheet.
void HVRPlayerRankDlg::cleanup() {
    if (m_sheetLoaded) HVRLoadSprite::doResourceByCommonIndex(kSheet, false);
    m_sheetLoaded = false;
    HVRBaseDialog::cleanup();
}

void HVRPlayerRankDlg::onEnter() {
    HVRRankListDlg::onEnter();
    if (m_frame.textTitle2()) m_frame.textTitle2()->setString(valueHeaderOf(m_kind));
    setTitleName(titleOf(m_kind));
}

// A kind without a command shows no spinner: nothing would take it away but its time-out.
void HVRPlayerRankDlg::getRankData() {
    CommandBase* command = commandFor(m_kind);
    if (!command) return;
    HVRGameController::getInstance()->showWaitInterface();
    command->sendAndRelease();
}

// Reached through the base's refreashData. A null list empties the table, and a record of another
// type is skipped, so the rows after it move up one place.
void HVRPlayerRankDlg::updateInfo() {
    HVRRankListInfo& ranks = HVRGlobalData::shared()->rankList;
    m_frame.showPlace(ranks.selfPlayerRank);
    showRows(ranks.playerRanks.get());
}
