/*
 * Shows a player's profile page, with a header of figures, medal and buttons above a scrolling
 * sheet of statistics. The dialog is built either from a record at hand, or from a uid, in which
 * case it stays unbuilt until the server's reply brings the record. Filling the page goes through
 * getPlayer(), which yields the live game data for the own player and the held record for anyone
 * else. The own page opens with the figures already known and is refreshed when a power request
 * succeeds. Rows of the sheet are small layout cells placed by index from the top, and a tap on
 * another player's head picture opens a separate view that zooms it to the window's width.
 */
#include "view/dialog/HVRRoleInfoDlg.h"

#include <algorithm>
#include <cmath>

#include "Ext/ChatService/ChatServiceTarvel.h"
#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRGameDataNotifications.h"
#include "Ext/HVRHeadPictureNotifications.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRNumberText.h"
#include "command/AllianceMembershipCommands.h"
#include "command/ChatCommands.h"
#include "command/GeneralCommands.h"
#include "command/NetResult.h"
#include "controller/HVRAchievementController.h"
#include "controller/HVRChatController.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRGoldMineController.h"
#include "controller/HVRMailController.h"
#include "controller/HVRSoundController.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVRMedalInfo.h"
#include "model/HVRPlayerInfo.h"
#include "model/HVRRecordHelpers.h"
#include "scene/battle/HVRBattleManager.h"
#include "view/dialog/HVRChangeNickNameDlg.h"
#include "view/dialog/rank/HVRHonorDig.h"
#include "view/dialog/HVRYesNoDlg.h"
#include "view/dialog/achievement/HVRAchievementDlg.h"
#include "view/dialog/achievement/HVRMedalCell.h"
#include "view/dialog/achievement/HVRMedalDlg.h"
#include "view/dialog/alliance/HVRAllianceInfoDlg.h"
#include "view/dialog/alliance/HVRCheckAllianceInfoDlg.h"
#include "view/guiExt/HVRHeadImgNode.h"
#include "platform/FileWatch.h"

using namespace engine;
using HVRRecordHelpers::text;
using R = HVRDictReader;

namespace {

// init takes these and releaseSheets gives the same ones back, so both must walk this one list.
constexpr int kLoadedSheets[] = {7, 305, 503, 208};
// This sheet is also in the list above: onEnter takes a second hold on it and onExit returns that
// one, independently of the hold that lasts from init to cleanup.
constexpr int kEnterSheet = 503;
constexpr float kHeadWidth = 124;
constexpr int kCustomHeadSize = 92;
// How far init lowers the list on another player's page, where m_otherNode is visible.
constexpr float kOtherListDrop = 70;
// Measured on each axis by itself and inclusive, so a finger that moved 10 across and 10 up still
// counts as a tap.
constexpr float kTapSlack = 10;
// The lowest alliance rank that may invite; canInvite compares with >=, so rank 3 itself passes.
constexpr int kInviteRank = 3;
constexpr float kMedalParticleScale = 1.2f;

HVRPlayerInfo& self() { return HVRGlobalData::shared()->playerInfo; }

// Members are filled by name from the layout and stay null when it has no such node, so this
// helper and the ones for enabling, text and width accept null.
void titleButton(ControlButton* button, const char* key) {
    if (button) setButtonTitle(button, text(key).c_str());
}
void enableButton(ControlButton* button, bool enabled) {
    if (button) button->setEnabled(enabled);
}
void setText(HVRLabel* label, const std::string& value) {
    if (label) label->setString(value);
}
// The width as drawn: a label 200 wide at scale 0.5 counts as 100.
float widthOf(HVRLabel* label) { return label ? label->getContentSize().width * label->getScaleX() : 0; }

// The cast drops the fraction before the separators go in, so 1234.9 is shown as 1234.
std::string withSeparators(double value) { return CC_CMDITOAL(static_cast<long>(value)); }

// A multi-line label of the sheet's titles, white and centred.
void addTitleBar(Node* holder, float y, const char* key) {
    Scale9Sprite* bar = Scale9Sprite::createWithSpriteFrameName("title_blue_1.png");
    if (!bar) return;
    bar->setPreferredSize(Size(640, 60));
    bar->setAnchorPoint(Vec2(0.5f, 0.5f));
    bar->setPosition(Vec2(0, y));
    holder->addChild(bar, -1);
    if (HVRLabel* label = HVRLabel::create(text(key), 22)) {
        label->setColor(Color3B::WHITE);
        label->setAnchorPoint(Vec2(0.5f, 0.5f));
        // Half of the bar's 640 by 60, which puts the label in the middle of the bar.
        label->setPosition(Vec2(320, 30));
        bar->addChild(label);
    }
}

void addBackground(Node* holder, float height, float y) {
    Scale9Sprite* bg = Scale9Sprite::createWithSpriteFrameName("cell_bg_6.png");
    if (!bg) return;
    bg->setPreferredSize(Size(620, height));
    // Anchored at the bottom edge, so y is where the panel starts and it reaches up to y + height.
    bg->setAnchorPoint(Vec2(0.5f, 0));
    bg->setPosition(Vec2(10, y));
    // The negative z order draws the panel behind the rows, although it is added after them.
    holder->addChild(bg, -1);
}

}  // namespace

// ============================== HVRRoleInfoDlg ==============================

HVRRoleInfoDlg* HVRRoleInfoDlg::create(HVRPlayerInfo* player, int mode) {
    // A record counts as the own one by address or by an equal uid that is not empty. Without the
    // empty test, two records that both lack a uid would match.
    if (!player) return nullptr;
    auto* dialog = new (std::nothrow) HVRRoleInfoDlg();
    if (!dialog) return nullptr;
    // The own record lives in the game data by value: a reference to it would not keep it.
    dialog->m_own = player == &self() || (!player->uid.empty() && player->uid == self().uid);
    // A separate copy with the own uid is still held here, but getPlayer() then answers with the
    // game data and not with the copy.
    if (player != &self()) dialog->m_player = player;
    dialog->m_mode = mode;
    return autoreleasedOrNull(dialog, dialog->init());
}

// Nothing appears on screen yet. init needs a record, so building and showing the dialog are left
// to onGetPlayerInfoCallback, and an empty uid sends no request.
void HVRRoleInfoDlg::createInfoByUid(const std::string& uid) {
    if (uid.empty()) return;
    auto* dialog = new (std::nothrow) HVRRoleInfoDlg();
    if (!dialog) return;
    dialog->m_uid = uid;
    dialog->m_mode = 1;
    // Only the command's callback holds the dialog: a reply that never comes frees it with the
    // command.
    dialog->autorelease();
    auto* command = new GetUserInfoCommand(uid);
    command->setCallback(CallFuncO::create(dialog, &HVRRoleInfoDlg::onGetPlayerInfoCallback, nullptr));
    command->sendAndRelease();
}

// An error code or a reply without a data dictionary ends here silently: no dialog is shown.
// Otherwise the record, the medal id and the medal list are all set before init, because init
// reads them while it fills the page.
void HVRRoleInfoDlg::onGetPlayerInfoCallback(Ref* result) {
    auto* net = dynamic_cast<NetResult*>(result);
    Dictionary* params = net && net->getErrorCode() == NetResult::kSuccess ? NetResult::dataDictionary(result) : nullptr;
    if (!params) return;
    auto* player = new (std::nothrow) HVRPlayerInfo();
    if (!player) return;
    player->updateInfo(params);
    // The reply nests one "alliance" dictionary inside another, and the inner one carries the uid
    // and the details. If either is absent this step adds no alliance to the record.
    if (Dictionary* membership = R::findDict(params, "alliance")) {
        if (Dictionary* alliance = R::findDict(membership, "alliance")) {
            player->setAllianceId(R::getString(alliance, "uid"));
            player->allianceInfo.updateAllianceInfo(alliance);
            // The alliance gets the server of its member, so this has to come after updateInfo has
            // read the player's own fields.
            player->allianceInfo.serverId = player->serverId;
        }
    }
    m_player = player;
    // Gives up the reference from new. m_player must have taken its own first, or the record would
    // be destroyed here.
    player->release();
    // Asking for the own uid gives the own page: from here on getPlayer() reads the game data and
    // not the record built from the reply.
    m_own = !player->uid.empty() && player->uid == self().uid;
    m_medalId = R::getString(params, "medal");
    // A medal list that is no array leaves the other player's wall empty.
    Array* medals = R::findArray(params, "medalList");
    HVRAchievementController::getInstance()->getOtherMedalInfo(medals ? medals : Array::create());
    if (init()) HVRDialogController::getInstance()->addDialogInView(this, true);
}

HVRRoleInfoDlg::~HVRRoleInfoDlg() {
    if (m_headImg) m_headImg->cancelHeadImg();
    // Never cleaned up (a failed init): the sheets go back here.
    releaseSheets();
}

void HVRRoleInfoDlg::releaseSheets() {
    // Both cleanup and the destructor come through here. The flag makes the second call do
    // nothing, and also covers a dialog whose init stopped before it took the sheets.
    if (!m_sheetsLoaded) return;
    // Exactly the sheets init took, whatever the scene: another screen's holds stay. They are
    // looked for as of one moment, as when they were taken.
    const engine::FileWatch::Look look;
    for (int sheet : kLoadedSheets) HVRLoadSprite::doResourceByCommonIndex(sheet, false);
    m_sheetsLoaded = false;
}

bool HVRRoleInfoDlg::isOwnPlayer() const { return m_own; }

// Null while another player's reply is still awaited, which is why init checks it first. For the
// own player the pointer leads to the live record, so values changed by a command are seen at the
// next read.
HVRPlayerInfo* HVRRoleInfoDlg::getPlayer() const { return m_own ? &self() : m_player.get(); }

// The scroll view's container, to which title bars, panels and rows are added; null when the
// layout gave no list to scroll.
Node* HVRRoleInfoDlg::getSheet() const { return m_scroll ? m_scroll->getContainer() : nullptr; }

// Share of the level's experience as a horizontal scale: 50 of 200 gives 0.25, 300 of 200 is cut
// to 1, and zero or less gives 0.001 and not 0. A maxExp of 0 is divided as 1.
float HVRRoleInfoDlg::expBarScale(int exp, int maxExp) {
    const float scale = static_cast<float>(exp) / static_cast<float>(std::max(maxExp, 1));
    if (scale > 1) return 1;
    if (scale <= 0) return 0.001f;
    return scale;
}

std::string HVRRoleInfoDlg::winRateText(int battleWin, int battleLose) {
    // Added as doubles so that two large counts cannot overflow an int, and at least 1 so that a
    // player without battles gets "0 %".
    const double total = std::max(static_cast<double>(battleWin) + battleLose, 1.0);
    const double rate = static_cast<double>(battleWin) / total * 100;
    // The cast rounds down: 2 wins and 1 defeat make 66.67, shown as "66 %".
    return std::to_string(static_cast<int>(std::clamp(rate, 0.0, 100.0))) + " %";
}

// Asked twice, by init to enable the alliance button and by onAllianceClick to choose what a click
// does, so both follow one rule.
bool HVRRoleInfoDlg::canInvite(const HVRPlayerInfo& player) {
    const HVRPlayerInfo& own = self();
    return own.isInSelfServer() && !player.isInAlliance() && own.isInAlliance() && own.allianceInfo.rank >= kInviteRank;
}

bool HVRRoleInfoDlg::init() {
    // Stops before the sheets are taken, so this failure leaves nothing to give back.
    if (!getPlayer() || !HVRBaseDialog::init()) return false;
    // The sheets, layouts and pictures of one build are looked for as of one moment.
    const engine::FileWatch::Look look;
    for (int sheet : kLoadedSheets) HVRLoadSprite::doResourceByCommonIndex(sheet, true);
    // Set before the layout is loaded: if that fails, the destructor sees the flag and returns the
    // sheets.
    m_sheetsLoaded = true;
    // Loading the layout calls onAssignCCBMemberVariable for its named nodes. The bound members
    // can be used after this line and not before.
    Node* root = CCBLoadFile(kLayout, this, this);
    if (!root) return false;
    setContentSize(root->getContentSize());
    HVRPlayerInfo& player = *getPlayer();
    const bool own = isOwnPlayer();

    setText(m_powerlab.get(), text("77770052"));
    setText(m_killlab.get(), text("77770054"));
    setText(m_Zomlab.get(), text("77770055"));
    setText(m_honorlab.get(), text("77770070"));
    // The common start for the four values, taken from the power title alone. With that title at x
    // 100 and a drawn width of 60, its value goes to 170. The widths are measured below, so the
    // titles must have their text by then.
    const float valueX = m_powerlab ? m_powerlab->getPositionX() + 10 : 10;
    const std::pair<HVRLabel*, HVRLabel*> pairs[] = {{m_powerTxt.get(), m_powerlab.get()},
                                                     {m_killTxt.get(), m_killlab.get()},
                                                     {m_ZomTxt.get(), m_Zomlab.get()},
                                                     {m_honorTxt.get(), m_honorlab.get()}};
    // Each value stands after its own title.
    for (const auto& [value, title] : pairs)
        if (value) value->setPositionX(valueX + widthOf(title));
    setNodeContentSize(m_bg.get());
    // Comes ahead of ScrollView::create, which reads the list's size just below.
    setNodeContentSize(m_infoList.get());

    // The own medal comes from the game data, replacing an id that a reply may have set; another
    // player's id stays as the caller left it.
    if (own) m_medalId = HVRGlobalData::shared()->medalId;
    if (m_honorInfo) m_honorInfo->setSpriteFrame(player.shili == 2 ? "Honor_2.png" : "Honor_1.png");
    if (m_honorSp) m_honorSp->setSpriteFrame(HVRCommonUtils::getHonorIcon(player.honor, false));

    if (m_infoList) {
        m_scroll = ScrollView::create(m_infoList->getContentSize());
        if (m_scroll) {
            m_scroll->setDirection(ScrollView::Direction::VERTICAL);
            m_infoList->addChild(m_scroll.get());
        }
    }
    // The own total is the starting value, and the branch for another player replaces it. It has
    // to be final before initPlayerStats and refreshFigures, which both print it.
    m_headerPower = static_cast<int>(self().getTotalPower());

    // The alliance tag is put directly before the name: "ABC" and "Tom" give "(ABC)Tom". Without
    // an alliance the prefix is empty.
    const std::string prefix = player.isInAlliance() ? "(" + player.allianceInfo.abbr + ")" : "";
    if (!player.countryFlag.empty()) {
        setText(m_countryLabel.get(), text("77004028"));
        if (m_countryFlag) {
            m_countryFlag->removeAllChildren();
            if (Sprite* flag = HVRLoadSprite::loadNationalFlagNew(player.countryFlag)) {
                flag->setAnchorPoint(Vec2(0, 0.5f));
                flag->setScale(0.35f);
                m_countryFlag->addChild(flag);
            }
        }
    }
    if (own) {
        if (m_otherNode) m_otherNode->setVisible(false);
        setText(m_serverTxt.get(), text("108755") + std::to_string(self().serverId));
        // Another player's name is plain label text; so is the own.
        setText(m_nameTxt.get(), prefix + self().name);
        // The page is filled at once from the data at hand; a successful reply then reaches
        // updatePlayerInfo, which redraws the figures and the sheet.
        auto* command = new GetPowerInfoCommand();
        command->setSuccessCallback(CallFuncO::create(this, &HVRRoleInfoDlg::updatePlayerInfo, nullptr));
        command->sendAndRelease();
    } else {
        if (m_otherNode) m_otherNode->setVisible(true);
        // The shift is relative to the current position, so running this again on the same dialog
        // would lower the list further.
        if (m_infoList) m_infoList->setPositionY(m_infoList->getPositionY() - kOtherListDrop);
        setText(m_nameTxt.get(), prefix + player.name);
        setText(m_serverTxt.get(), text("108755") + std::to_string(player.serverId));
        setText(m_commonTTF.get(), text("108552"));
        m_headerPower = static_cast<int>(player.power);
    }
    showMedal();
    // Needs the name label's final text, since it measures the label's width.
    placePencil();

    initPlayerStats();
    if (m_scroll && m_infoList) {
        m_scroll->setContainerSize(Size(m_infoList->getContentSize().width, kSheetHeight));
        // Opens the list at its top. The offset is the view's height less the sheet's: a view of
        // 600 over a sheet of 1000 would give -400, which lines up the two upper edges.
        m_scroll->setContentOffset(Vec2(0, m_infoList->getContentSize().height - kSheetHeight), false);
    }
    refreshFigures();
    setHead(1, -1);

    titleButton(m_btnAlliance.get(), "102161");
    titleButton(m_comBtn.get(), "105007");
    enableButton(m_comBtn.get(), false);
    titleButton(m_msgBtn.get(), "105308");
    titleButton(m_friendBtn.get(), "105037");
    // Writing a message is blocked while the chat service reports that a mail dialog is open.
    enableButton(m_msgBtn.get(), ChatServiceTarvel::m_isInMailDialog == 0);
    // First guess for the alliance button: enabled when the player has an alliance to look at. A
    // viewer away from the own server loses it, and a player without an alliance turns it into an
    // invitation governed by canInvite. The two checks after that can only disable it, so they
    // must stay last.
    enableButton(m_btnAlliance.get(), player.isInAlliance());
    if (!self().isInSelfServer()) {
        enableButton(m_btnAlliance.get(), false);
    } else if (!player.isInAlliance()) {
        titleButton(m_btnAlliance.get(), "115178");
        enableButton(m_btnAlliance.get(), canInvite(player));
    }
    if (player.shili != self().shili) enableButton(m_btnAlliance.get(), false);
    if (!player.isInAlliance() && player.serverId != self().serverId) enableButton(m_btnAlliance.get(), false);

    if (m_changPicSpr) m_changPicSpr->setVisible(own);
    if (m_nameSpr) m_nameSpr->setVisible(own);
    updateFriendBtn();
    return true;
}

// Shared by init and updatePlayerInfo. The power shown is m_headerPower and not a field of the
// record, so the caller sets that first.
void HVRRoleInfoDlg::refreshFigures() {
    const HVRPlayerInfo& player = *getPlayer();
    setText(m_expTxt.get(), CC_CMDITOA(player.exp) + "/" + CC_CMDITOA(player.maxExp));
    if (m_expBar) m_expBar->setScaleX(expBarScale(player.exp, player.maxExp));
    setText(m_levelTxt.get(), text("102203") + " " + std::to_string(player.level));
    setText(m_powerTxt.get(), CC_CMDITOA(m_headerPower));
    setText(m_killTxt.get(), CC_CMDITOA(player.armyKill));
    // Despite the label's name, the figure here is heroEquipPower.
    setText(m_ZomTxt.get(), withSeparators(player.heroEquipPower));
    setText(m_honorTxt.get(), CC_CMDITOA(player.honor));
}

// Draws the stock picture first and then, if the player has a custom one, starts loading that into
// the same holder. The offset x, y applies to the custom picture alone.
void HVRRoleInfoDlg::setHead(float x, float y) {
    if (!m_head) return;
    const HVRPlayerInfo& player = *getPlayer();
    // The method runs again when the picture changes, and without this the old and new heads would
    // lie on top of each other.
    m_head->removeAllChildren();
    if (Sprite* head = HVRLoadSprite::createSprite(player.getPic())) {
        const float width = head->getContentSize().width;
        // Fits the picture to 124 across whatever its own size: one 62 wide is doubled. A width of
        // zero is left unscaled to avoid the division.
        if (width > 0) head->setScale(kHeadWidth / width);
        m_head->addChild(head);
    }
    if (player.isUseCustomPic()) {
        // One loader is created on first need and reused by later calls, and it is added to the
        // dialog just once.
        if (!m_headImg) m_headImg = HVRHeadImgNode::create();
        if (m_headImg) {
            if (!m_headImg->getParent()) addChild(m_headImg.get());
            m_headImg->initHeadImgUrl2(m_head.get(), player.getCustomPicUrl(), 1.0f, kCustomHeadSize, true, Vec2(x, y));
        }
    }
}

// Runs from init and, for the own player, again from onEnter. A medal that the controller does not
// find counts as level 0.
void HVRRoleInfoDlg::showMedal() {
    HVRAchievementController* achievements = HVRAchievementController::getInstance();
    int level = 0;
    if (HVRMedalInfo* medal = isOwnPlayer() ? achievements->getMyMedal(m_medalId) : achievements->getOtherMedal(m_medalId))
        level = medal->level;
    if (!m_medalId.empty()) {
        // A temporary record, filled from the medal id alone, serves to look up the name; the
        // level comes from the player's medal above.
        HVRMedalInfo medal;
        medal.setXmlData(m_medalId);
        setText(m_medalTitleTTF.get(), medal.name);
    }
    std::string icon = HVRAchievementController::getMedalIconName(m_medalId);
    if (!icon.empty()) {
        // An icon missing from the frame cache is replaced by the fallback. A medal id without an
        // icon name skips this whole block, leaving picture and stars untouched.
        if (!SpriteFrameCache::getInstance()->getSpriteFrameByName(icon)) icon = HVRMedalCell::kFallbackIcon;
        if (m_medalIcon) m_medalIcon->setSpriteFrame(icon);
        if (level < HVRMedalCell::kFirstSpecialLevel) {
            if (m_starNode) {
                m_starNode->setVisible(true);
                // The stars carry the tags 0 upwards, so level 2 lights tags 0 and 1 and turns the
                // rest off.
                for (int tag = 0; tag < HVRMedalCell::kStars; ++tag)
                    if (auto* star = dynamic_cast<Sprite*>(m_starNode->getChildByTag(tag)))
                        star->setSpriteFrame(tag < level ? HVRMedalCell::kStarOn : HVRMedalCell::kStarOff);
            }
            if (m_speStarNode) m_speStarNode->setVisible(false);
        } else {
            // From the first special level on, the row of stars gives way to one counter such as
            // "X7".
            if (m_starNode) m_starNode->setVisible(false);
            if (m_speStarNode) m_speStarNode->setVisible(true);
            setText(m_speStarTTF.get(), "X" + std::to_string(level));
        }
    }
    if (m_medalNode) m_medalNode->setVisible(false);
    addMedalParticle(m_medalId);
}

void HVRRoleInfoDlg::addMedalParticle(const std::string& medalId) {
    // No particles while m_medalNode is hidden; the tap on the medal in onTouchEnded depends on
    // the same visibility.
    if (!m_medalNode || !m_medalNode->isVisible()) return;
    HVRMedalCell::addMedalParticles(m_particleNode.get(), medalId, Vec2::ZERO, kMedalParticleScale);
}

// Puts the pencil 20 past the end of the name as drawn: a label at x 100, 200 wide at scale 0.5,
// gives 220. Must be called after each change of the name's text.
void HVRRoleInfoDlg::placePencil() {
    if (!m_nameTxt) return;
    const float width = m_nameTxt->getContentSize().width;
    if (m_nameSpr) m_nameSpr->setPositionX(m_nameTxt->getPositionX() + width * m_nameTxt->getScaleX() + 20);
    if (m_nameTouchNode) m_nameTouchNode->setContentSize(Size(width + 20, m_nameTxt->getContentSize().height));
}

// Fills the sheet with two titled blocks, battles above and powers below. It only adds nodes, so a
// caller that rebuilds the sheet has to empty it first.
void HVRRoleInfoDlg::initPlayerStats() {
    Node* sheet = getSheet();
    if (!sheet) return;
    const HVRPlayerInfo& player = *getPlayer();
    constexpr float u = kRowUnit;
    addTitleBar(sheet, 21 * u + 30, "105010");
    struct Row {
        const char* key;
        std::string value;
        // Whether the row shows its separator; the last row of each block goes without.
        bool line;
    };
    const Row battles[] = {
        {"105011", CC_CMDITOA(player.battleWin), true},  {"105012", CC_CMDITOA(player.battleLose), true},
        {"105013", CC_CMDITOA(player.attackWin), true},  {"105014", CC_CMDITOA(player.attackLose), true},
        {"105015", CC_CMDITOA(player.defenseWin), true}, {"105016", winRateText(player.battleWin, player.battleLose), true},
        {"105017", CC_CMDITOA(player.detectNum), true},  {"105018", CC_CMDITOA(player.armyKill), true},
        {"105019", CC_CMDITOA(player.armyDead), true},   {"105020", CC_CMDITOA(player.armyCure), false},
    };
    int index = 1;
    // The index advances even when a cell cannot be created, so a failure leaves a gap and does
    // not move the rows below it.
    for (const Row& row : battles)
        if (RoleCell* cell = RoleCell::createRole(text(row.key), row.value, false, index++, kSheetRows, row.line))
            sheet->addChild(cell);
    addBackground(sheet, 11 * u, 10 * u + 30);
    addTitleBar(sheet, 10 * u - 30, "107510");
    const Row powers[] = {
        {"77770052", CC_CMDITOA(m_headerPower), true},
        {"77770053", withSeparators(player.playerPower), true},
        {"105024", withSeparators(player.armyPower), true},
        {"105025", withSeparators(player.buildingPower), true},
        {"105026", withSeparators(player.sciencePower), true},
        {"105027", withSeparators(player.fortPower), false},
    };
    // The ten battle rows used 1 to 10. Places 11 and 12 stay free for the second title bar, and
    // the powers take 13 to 18. Adding a battle row means moving this start, the bars and the
    // panels too.
    index = 13;
    for (const Row& row : powers)
        if (RoleCell* cell = RoleCell::createRole(text(row.key), row.value, false, index++, kSheetRows, row.line))
            sheet->addChild(cell);
    addBackground(sheet, 6 * u + 20, 3 * u - 10);
}

// Answer to the power request sent by init. A result without data leaves the page as it was.
void HVRRoleInfoDlg::updatePlayerInfo(Ref* result) {
    if (!NetResult::dataDictionary(result)) return;
    // The command has applied the reply to the own record.
    m_headerPower = static_cast<int>(self().getTotalPower());
    refreshFigures();
    const bool own = isOwnPlayer();
    if (m_changPicSpr) m_changPicSpr->setVisible(own);
    if (m_nameSpr) m_nameSpr->setVisible(own);
    // initPlayerStats adds a complete set of rows, bars and panels, so the old set must go first
    // or the two would overlap.
    if (Node* sheet = getSheet()) sheet->removeAllChildren();
    initPlayerStats();
}

// Run by init and by the kRefreshUserInfoState notice, so the button follows each change in the
// friendship. It is offered for another player of the same shili while the friend switch is on; an
// application already sent disables it.
void HVRRoleInfoDlg::updateFriendBtn(Ref*) {
    HVRGoldMineController* friends = HVRGoldMineController::getInstance();
    const HVRPlayerInfo* player = getPlayer();
    const std::string& uid = player ? player->uid : m_uid;
    if (friends->friendSwitch && player && player->shili == self().shili && !uid.empty() && uid != self().uid) {
        if (friends->isBeingAppliedByMe(uid)) {
            enableButton(m_friendBtn.get(), false);
            titleButton(m_friendBtn.get(), "132101");
        } else {
            enableButton(m_friendBtn.get(), true);
            titleButton(m_friendBtn.get(), friends->isMyFriend(uid) ? "32901003" : "132100");
        }
        return;
    }
    enableButton(m_friendBtn.get(), false);
    // Without a friend function the three buttons are spread evenly: 180 wide at steps of 200. The
    // positions are absolute, so repeating this on a later notice changes nothing.
    const float xs[] = {120, 320, 520};
    ControlButton* buttons[] = {m_btnAlliance.get(), m_friendBtn.get(), m_msgBtn.get()};
    for (int i = 0; i < 3; ++i) {
        if (!buttons[i]) continue;
        buttons[i]->setPreferredSize(Size(180, buttons[i]->getPreferredSize().height));
        buttons[i]->setPositionX(xs[i]);
    }
}

// The order decides the case: the shared alliance opens its own page, a player who can be invited
// gets an invitation, and anyone else's alliance opens in the page for viewing others.
void HVRRoleInfoDlg::onAllianceClick(Ref*, Control::EventType) {
    HVRPlayerInfo& player = *getPlayer();
    HVRDialogController* dialogs = HVRDialogController::getInstance();
    // The membership test comes first so that two players without an alliance, whose ids could
    // both be empty, do not count as being in the same one.
    if (self().isInAlliance() && player.getAllianceId() == self().getAllianceId()) {
        // The same alliance: the game data's own record, which outlives any profile.
        if (HVRAllianceInfoDlg* page = HVRAllianceInfoDlg::create(&self().allianceInfo)) dialogs->addDialogInView(page, true);
        return;
    }
    // Checked anew at the click, since the alliance data may have changed after init set up the
    // button.
    if (canInvite(player)) {
        auto* command = new InvitesAllianceCommand(player.uid);
        command->setSuccessCallback(CallFuncO::create(this, &HVRRoleInfoDlg::inviteFunc, nullptr));
        command->sendAndRelease();
        return;
    }
    if (HVRCheckAllianceInfoDlg* page = HVRCheckAllianceInfoDlg::create(player.allianceInfo))
        dialogs->addDialogInView(page, true);
}

// Reached through the command's success callback: the chat message and the hint appear once the
// invitation has gone through.
void HVRRoleInfoDlg::inviteFunc(Ref*) {
    // The chat controller fills this text from {1} too.
    const std::string message = HVRRecordHelpers::textFromOne("115182", {getPlayer()->name}) + "  (" + text("115181") + ")";
    HVRChatController::getInstance()->sendCountryChat(message, 2, 2);
    HVRCommonUtils::flyHint("", "", text("115259"), 1, 3.0f);
}

void HVRRoleInfoDlg::onMessageClick(Ref*, Control::EventType) {
    HVRMailController::getInstance()->openMailDialogViewFirst(getPlayer()->name, getPlayer()->uid, "", 0);
}

void HVRRoleInfoDlg::onFriendClick(Ref*, Control::EventType) {
    // Disabled before the request, so a quick second tap cannot send another. updateFriendBtn
    // decides about it again when the refresh notice arrives.
    enableButton(m_friendBtn.get(), false);
    HVRGoldMineController* friends = HVRGoldMineController::getInstance();
    if (friends->isMyFriend(getPlayer()->uid)) friends->startDeleteFriend(getPlayer()->uid);
    else friends->startApplyFriend(getPlayer()->uid);
}

void HVRRoleInfoDlg::onCommentsClick(Ref*, Control::EventType) { HVRYesNoDlg::show(text("E100008"), [] {}, 0); }

void HVRRoleInfoDlg::onBattle(Ref*, Control::EventType) { HVRBattleManager::shared()->requestBattleInfo(1, 0, 0); }

// The own picture leads to the dialog for changing it, another player's to the zoomed view.
void HVRRoleInfoDlg::onClickPicBtn(Ref*, Control::EventType) {
    HVRDialogController* dialogs = HVRDialogController::getInstance();
    if (isOwnPlayer()) {
        // The list must not scroll beneath the picture dialog. The kChangePicRemove notice turns
        // scrolling on again through enableScroll; if the dialog does not open, the next line does
        // so at once.
        if (m_scroll) m_scroll->setTouchEnabled(false);
        if (!dialogs->openDialog("HVRChangeHeadPicDlg", nullptr, true, true) && m_scroll) m_scroll->setTouchEnabled(true);
        return;
    }
    const HVRPlayerInfo& player = *getPlayer();
    const bool custom = player.isUseCustomPic();
    // The flag and the string belong together: a custom picture is passed as its URL, a stock one
    // by its picture name.
    if (HeadBigView* view = HeadBigView::create(custom ? player.getCustomPicUrl() : player.getPic(), custom, Vec2::ZERO))
        dialogs->addDialog(view, true, false);
}

bool HVRRoleInfoDlg::onTouchBegan(Touch* touch, Event*) {
    m_touchStart = touch->getLocation();
    // Claiming the touch is what makes onTouchEnded arrive; the start point is kept to tell a tap
    // from a drag.
    return true;
}

// Targets are tried in order, medal, name, then m_clickNode, and the first two end the handling
// when they match. The medal answers on any player's page, the others on the own page alone.
void HVRRoleInfoDlg::onTouchEnded(Touch* touch, Event*) {
    const Vec2 end = touch->getLocation();
    const bool still = std::fabs(end.x - m_touchStart.x) <= kTapSlack && std::fabs(end.y - m_touchStart.y) <= kTapSlack;
    HVRDialogController* dialogs = HVRDialogController::getInstance();
    if (m_medalNode && m_medalNode->isVisible() && still && isTouchInside(m_medalIcon.get(), touch)) {
        HVRBaseDialog* wall = isOwnPlayer() ? static_cast<HVRBaseDialog*>(HVRAchievementDlg::create(1))
                                            : static_cast<HVRBaseDialog*>(HVRMedalDlg::create());
        if (wall) dialogs->addDialogInView(wall, true);
        return;
    }
    if (!isOwnPlayer()) return;
    if (still && (isTouchInside(m_nameTouchNode.get(), touch) || isTouchInside(m_nameSpr.get(), touch))) {
        HVRSoundController::sharedSound()->playEffects("ui_confirm");
        if (HVRChangeNickNameDlg* rename = HVRChangeNickNameDlg::create("200021", ""))
            dialogs->addDialog(rename, true, true);
        return;
    }
    if (isTouchInside(m_clickNode.get(), touch)) {
        HVRSoundController::sharedSound()->playEffects("ui_confirm");
        HVRAchievementController* achievements = HVRAchievementController::getInstance();
        // With any other flag value the tap plays its sound and opens nothing.
        if (achievements->getOpenFlag() == 1) {
            achievements->firstOpenPopup();
            if (HVRHonorDig* dig = HVRHonorDig::create(1)) dialogs->addDialogInView(dig, true);
        }
    }
}

// setHead clears the holder itself, so the new picture replaces the old one.
void HVRRoleInfoDlg::onChangePic(Ref*) { setHead(2, -2); }

void HVRRoleInfoDlg::updatePlayerName(Ref*) {
    setText(m_nameTxt.get(), self().name);
    placePencil();
}

// Counterpart of onClickPicBtn, which switched scrolling off before opening the picture dialog.
void HVRRoleInfoDlg::enableScroll(Ref*) {
    if (m_scroll) m_scroll->setTouchEnabled(true);
}

// Everything taken here, the observers, the touch and the extra sheet, is given back in onExit, so
// the dialog can leave the stage and return.
void HVRRoleInfoDlg::onEnter() {
    HVRBaseDialog::onEnter();
    setTouchEnabled(true);
    HVRNotificationCenter* center = HVRNotificationCenter::sharedNotificationCenter();
    center->addObserver(this, &HVRRoleInfoDlg::onChangePic, notice::kChangePlayerPic);
    center->addObserver(this, &HVRRoleInfoDlg::updatePlayerName, notice::kChangePlayerName);
    center->addObserver(this, &HVRRoleInfoDlg::enableScroll, notice::kChangePicRemove);
    center->addObserver(this, &HVRRoleInfoDlg::updateFriendBtn, notice::kRefreshUserInfoState);
    setTitleName(text("105000"));
    HVRLoadSprite::doResourceByCommonIndex(kEnterSheet, true);
    if (isOwnPlayer() && !HVRGlobalData::shared()->medalId.empty()) {
        // Read anew on each entry, so a medal chosen while the dialog was off stage is shown on
        // return.
        m_medalId = HVRGlobalData::shared()->medalId;
        showMedal();
    }
}

void HVRRoleInfoDlg::onExit() {
    HVRLoadSprite::doResourceByCommonIndex(kEnterSheet, false);
    HVRNotificationCenter* center = HVRNotificationCenter::sharedNotificationCenter();
    // The same names that onEnter registers; a notice added there belongs in this list as well.
    for (const char* name : {notice::kChangePlayerPic, notice::kChangePlayerName, notice::kChangePicRemove,
                             notice::kRefreshUserInfoState})
        center->removeObserver(this, name);
    setTouchEnabled(false);
    HVRBaseDialog::onExit();
}

// The sheets taken by init last until here and not just until onExit, so a dialog that is only off
// stage for a while keeps its pictures.
void HVRRoleInfoDlg::cleanup() {
    releaseSheets();
    HVRBaseDialog::cleanup();
}

SelectorResolver::MenuItemHandler HVRRoleInfoDlg::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) { return {}; }

// Links the control names used in the layout to the click methods. A renamed handler in the layout
// needs the same string here; an unknown name gets an empty handler.
SelectorResolver::ControlHandler HVRRoleInfoDlg::onResolveCCBCCControlSelector(Ref* target,
                                                                                const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onAllianceClick", onAllianceClick);
    HVR_BIND_CONTROL_SELECTOR("onCommentsClick", onCommentsClick);
    HVR_BIND_CONTROL_SELECTOR("onMessageClick", onMessageClick);
    HVR_BIND_CONTROL_SELECTOR("onFriendClick", onFriendClick);
    HVR_BIND_CONTROL_SELECTOR("onBattle", onBattle);
    HVR_BIND_CONTROL_SELECTOR("onClickPicBtn", onClickPicBtn);
    return {};
}

// Runs during CCBLoadFile, once per named node. Names must match the layout's exactly, and one
// that matches no entry ends in false.
bool HVRRoleInfoDlg::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_honorTxt", HVRLabel*, m_honorTxt);
    HVR_BIND_MEMBER("m_ZomTxt", HVRLabel*, m_ZomTxt);
    HVR_BIND_MEMBER("m_nameTxt", HVRLabel*, m_nameTxt);
    HVR_BIND_MEMBER("m_powerTxt", HVRLabel*, m_powerTxt);
    HVR_BIND_MEMBER("m_killTxt", HVRLabel*, m_killTxt);
    HVR_BIND_MEMBER("m_liveTimeTxt", HVRLabel*, m_liveTimeTxt);
    HVR_BIND_MEMBER("m_medalTTF", HVRLabel*, m_medalTTF);
    HVR_BIND_MEMBER("m_powerlab", HVRLabel*, m_powerlab);
    HVR_BIND_MEMBER("m_killlab", HVRLabel*, m_killlab);
    HVR_BIND_MEMBER("m_Zomlab", HVRLabel*, m_Zomlab);
    HVR_BIND_MEMBER("m_honorlab", HVRLabel*, m_honorlab);
    HVR_BIND_MEMBER("m_expTxt", HVRLabel*, m_expTxt);
    HVR_BIND_MEMBER("m_levelTxt", HVRLabel*, m_levelTxt);
    HVR_BIND_MEMBER("m_serverTxt", HVRLabel*, m_serverTxt);
    HVR_BIND_MEMBER("m_commonTTF", HVRLabel*, m_commonTTF);
    HVR_BIND_MEMBER("m_medalTitleTTF", HVRLabel*, m_medalTitleTTF);
    HVR_BIND_MEMBER("m_speStarTTF", HVRLabel*, m_speStarTTF);
    HVR_BIND_MEMBER("m_countryLabel", HVRLabel*, m_countryLabel);
    HVR_BIND_MEMBER("m_head", Node*, m_head);
    HVR_BIND_MEMBER("m_midNode", Node*, m_midNode);
    HVR_BIND_MEMBER("m_clickNode", Node*, m_clickNode);
    HVR_BIND_MEMBER("m_otherNode", Node*, m_otherNode);
    HVR_BIND_MEMBER("m_infoList", Node*, m_infoList);
    HVR_BIND_MEMBER("m_medalNode", Node*, m_medalNode);
    HVR_BIND_MEMBER("m_particleNode", Node*, m_particleNode);
    HVR_BIND_MEMBER("m_starNode", Node*, m_starNode);
    HVR_BIND_MEMBER("m_speStarNode", Node*, m_speStarNode);
    HVR_BIND_MEMBER("m_nameTouchNode", Node*, m_nameTouchNode);
    // The layout names the flag holder with a trailing ideographic space.
    HVR_BIND_MEMBER("m_countryFlag\xE3\x80\x80", Node*, m_countryFlag);
    HVR_BIND_MEMBER("m_honorInfo", Sprite*, m_honorInfo);
    HVR_BIND_MEMBER("m_honorSp", Sprite*, m_honorSp);
    HVR_BIND_MEMBER("m_expBar", Sprite*, m_expBar);
    HVR_BIND_MEMBER("m_medalIcon", Sprite*, m_medalIcon);
    HVR_BIND_MEMBER("m_nameSpr", Sprite*, m_nameSpr);
    HVR_BIND_MEMBER("m_changPicSpr", Sprite*, m_changPicSpr);
    HVR_BIND_MEMBER("m_bg", Scale9Sprite*, m_bg);
    HVR_BIND_MEMBER("m_picBtn", ControlButton*, m_picBtn);
    HVR_BIND_MEMBER("m_btnAlliance", ControlButton*, m_btnAlliance);
    HVR_BIND_MEMBER("m_comBtn", ControlButton*, m_comBtn);
    HVR_BIND_MEMBER("m_msgBtn", ControlButton*, m_msgBtn);
    HVR_BIND_MEMBER("m_friendBtn", ControlButton*, m_friendBtn);
    HVR_BIND_MEMBER("m_heroBtn", ControlButton*, m_heroBtn);
    return false;
}

// ============================== HeadBigView ==============================

namespace {

// The zoom starts from this point and the closing animation returns to it.
const Vec2 kSmallPosition(80, 1000);

}  // namespace

HeadBigView* HeadBigView::create(const std::string& picture, bool isCustom, const Vec2&) {
    auto* view = new (std::nothrow) HeadBigView();
    if (!view) return nullptr;
    return autoreleasedOrNull(view, view->initView(picture, isCustom));
}

HeadBigView::~HeadBigView() {
    if (m_headImg) m_headImg->cancelHeadImg();
}

// isCustom decides how the string is read: as a URL for the head picture loader, or as the name of
// a stock picture. Either way the picture goes into m_holder, so the zoom can animate one node
// without knowing which it is.
bool HeadBigView::initView(const std::string& picture, bool isCustom) {
    if (!HVRBaseDialog::init()) return false;
    m_picture = picture;
    m_custom = isCustom;
    const Size window = Director::getInstance()->getWinSize();
    setContentSize(window);
    m_holder = Node::create();
    if (!m_holder) return false;
    m_holder->setAnchorPoint(Vec2(0.5f, 0.5f));
    m_holder->setPosition(kSmallPosition);
    addChild(m_holder.get());
    if (isCustom) {
        m_headImg = HVRHeadImgNode::create();
        if (m_headImg) {
            addChild(m_headImg.get());
            m_headImg->initHeadImgUrl2(m_holder.get(), picture, 1.0f, kPictureSize, true, Vec2(1, -1));
        }
    } else if (Sprite* head = HVRLoadSprite::createSprite(picture)) {
        head->setPosition(Vec2(2, -2));
        const float width = head->getContentSize().width;
        if (width > 0) head->setScale(kPictureSize / width);
        m_holder->addChild(head);
    }
    // Makes the picture as wide as the window: if kPictureSize were 200, a window of 640 would
    // give 3.2.
    m_targetScale = window.width / kPictureSize;
    const float half = kPictureSize / 2 * m_targetScale;
    // The square that the enlarged picture covers in the window's centre. With that scale and a
    // window of 640 by 1136 it starts at (0, 248) and measures 640 by 640. Touches inside it do
    // not close the view.
    m_hitRect = Rect(window.width / 2 - half, window.height / 2 - half, window.width, kPictureSize * m_targetScale);
    // The callback's own reference keeps the view alive until the zoom has finished, and
    // m_clickable turns true at that moment.
    HVRSafeObject<HeadBigView> keep = this;
    m_holder->runAction(Sequence::create(
        {Spawn::create({ScaleTo::create(kZoomTime, m_targetScale),
                        MoveTo::create(kZoomTime, Vec2(window.width / 2, window.height / 2))}),
         CallFunc::create([keep] { keep->m_clickable = true; })}));
    return true;
}

void HeadBigView::onEnter() {
    HVRBaseDialog::onEnter();
    setTouchEnabled(true);
    // Keeps a touch from reaching the profile underneath while the picture is open.
    setSwallowsTouches(true);
}

void HeadBigView::onExit() {
    setTouchEnabled(false);
    HVRBaseDialog::onExit();
}

bool HeadBigView::onTouchBegan(Touch*, Event*) { return true; }

void HeadBigView::onTouchEnded(Touch* touch, Event*) {
    // Ignores touches during the opening zoom and those on the picture itself; the area around it
    // closes the view.
    if (!m_clickable || m_hitRect.containsPoint(touch->getLocation())) return;
    // Cleared before the shrinking starts. A second tap would otherwise queue another sequence,
    // and removeLastDialog would be called twice.
    m_clickable = false;
    m_holder->runAction(Sequence::create(
        {Spawn::create({ScaleTo::create(kZoomTime, 1), MoveTo::create(kZoomTime, kSmallPosition)}),
         CallFunc::create([] { HVRDialogController::getInstance()->removeLastDialog(); })}));
}

// ============================== RoleCell ==============================
RoleCell* RoleCell::createRole(const std::string& name, const std::string& value, bool, int index, int rows, bool line) {
    auto* cell = new (std::nothrow) RoleCell();
    if (!cell) return nullptr;
    if (!autoreleasedOrNull(cell, cell->initRole(name, value, line))) return nullptr;
    cell->setAnchorPoint(Vec2(0, 0.5f));
    // Index counts from the top while y grows upwards: with 20 rows of height 40, index 1 lies at
    // 760 and index 2 at 720.
    cell->setPosition(Vec2(0, static_cast<float>(rows - index) * kRowHeight));
    return cell;
}

// Takes one trailing colon off a title, wide or plain: "Kills:" becomes "Kills", while "Kills::"
// keeps one.
std::string RoleCell::stripColon(const std::string& name) {
    static const std::string kWide = "\xEF\xBC\x9A";  // "："
    // The wide colon takes three bytes in UTF-8, so the last three bytes are compared. The length
    // test guards the subtraction, which would wrap around for shorter names.
    if (name.size() >= kWide.size() && name.compare(name.size() - kWide.size(), kWide.size(), kWide) == 0)
        return name.substr(0, name.size() - kWide.size());
    if (!name.empty() && name.back() == ':') return name.substr(0, name.size() - 1);
    return name;
}

bool RoleCell::initRole(const std::string& name, const std::string& value, bool line) {
    if (!Node::init()) return false;
    // A layout that fails to load does not fail the row: the cell is still returned, with no size
    // set here and its labels null, hence the tests below.
    if (Node* root = CCBLoadFile(kLayout, this, this)) setContentSize(root->getContentSize());
    if (m_nameTxt) m_nameTxt->setString(stripColon(name));
    if (m_valueTxt) m_valueTxt->setString(value);
    if (m_line) m_line->setVisible(line);
    return true;
}

SelectorResolver::MenuItemHandler RoleCell::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) { return {}; }

// The row handles no clicks of its own, so both resolvers give back empty handlers.
SelectorResolver::ControlHandler RoleCell::onResolveCCBCCControlSelector(Ref*, const std::string&) { return {}; }

bool RoleCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_nameTxt", Label*, m_nameTxt);
    HVR_BIND_MEMBER("m_valueTxt", Label*, m_valueTxt);
    HVR_BIND_MEMBER("m_maohaoTxt", Label*, m_maohaoTxt);
    HVR_BIND_MEMBER("m_line", Node*, m_line);
    return false;
}
