/*
 * Shows the report mail of a fight against a world boss: its remaining life, the player's own
 * result and up to kBoxes rewards. initWith() loads the layout, draws what the record holds and
 * asks the server for the detail if it is absent. Two notices then lead back to refreshView() and
 * refreshRewardView(), which ignore the uid of another mail and renew the held record before
 * drawing. Collecting, deleting and saving go to HVRReportActions, and the display afterwards
 * follows the state of the record, not the button pressed.
 */
#include "view/dialog/mail/WorldBossMailView.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <new>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRGameDataNotifications.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRMailNotifications.h"
#include "Ext/HVRNotificationCenter.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRItemIcons.h"
#include "controller/HVRMailController.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "model/HVRWorldMapData.h"
#include "view/dialog/mail/HVRReportActions.h"
#include "view/guiExt/HVRHeadImgNode.h"

using namespace engine;
using HVRRecordHelpers::text;
using R = HVRDictReader;

namespace {

// Width to which the standard head picture is scaled, whether it is larger or smaller.
constexpr float kHeadWidth = 80;
constexpr float kCustomHeadSide = 60;
constexpr float kIconSide = 95;

HVRNotificationCenter* notices() { return HVRNotificationCenter::sharedNotificationCenter(); }

// The format must take exactly one double. Text beyond 63 characters is cut off, because snprintf
// keeps within the buffer and ends it with a zero.
std::string formatted(const char* format, double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}

// A share of the boss's full hit points as "%.1f%%"; none of a boss without full hit points.
double shareOf(int part, int full) { return full > 0 ? static_cast<double>(part) / full : 0.0; }

// Turns 0.256 into "25.6%". The ratio isn't limited, so 1.2 reads "120.0%".
std::string percent(double ratio) { return formatted("%.1f%%", ratio * 100); }

// A null sender, or one that is not a String, names no mail and counts as this one, so such a
// notice still leads to a drawing.
bool isOwnUid(Ref* sender, const std::string& uid) {
    auto* text = dynamic_cast<String*>(sender);
    return !text || uid == text->getCString();
}

}  // namespace

WorldBossMailView* WorldBossMailView::create(HVRMailInfo* mail) {
    if (!mail) return nullptr;
    auto* dialog = new (std::nothrow) WorldBossMailView();
    if (!dialog) return nullptr;
    return autoreleasedOrNull(dialog, dialog->initWith(mail));
}

WorldBossMailView::WorldBossMailView() = default;

// m_sheet is still false if the base init() failed, so the sheet is released only after it was
// loaded.
WorldBossMailView::~WorldBossMailView() {
    if (m_headImgNode) m_headImgNode->cancelHeadImg();
    if (m_sheet) HVRLoadSprite::doResourceByCommonIndex(kSheet, false);
}

// Fails without the layout or m_listContainer, which is resized here and bounds the touches later.
// Other bound members may be null.
bool WorldBossMailView::initWith(HVRMailInfo* mail) {
    if (!HVRBaseDialog::init()) return false;
    m_mail = mail;
    HVRLoadSprite::doResourceByCommonIndex(kSheet, true);
    m_sheet = true;
    // Fills the bound members through onAssignCCBMemberVariable(), so nothing may use them
    // earlier.
    Node* root = CCBLoadFile(kLayout, this, this);
    if (!root || !m_listContainer) return false;
    setContentSize(root->getContentSize());
    if (m_buildBG) {
        const float before = m_buildBG->getContentSize().height;
        changeBGHeight(m_buildBG.get());
        // Whole points gained by the background: from 640 to 790.5 gives 150, and the list
        // container grows by as much.
        const float gained = std::floor(m_buildBG->getContentSize().height - before);
        const Size list = m_listContainer->getContentSize();
        m_listContainer->setContentSize(Size(list.width, list.height + gained));
    }
    refreshView();
    showSaveState();
    // The drawing above used what the record had. The detail asked for here arrives later as
    // kMailContentRead and brings refreshView() back with the mail's uid.
    if (!mail->bossDetail) getData();
    return true;
}

void WorldBossMailView::getData() {
    HVRMailController::getInstance()->readMailFromServer(m_mail->uid, std::to_string(m_mail->type));
}

// The first notice redraws only the rewards, the second the whole report. Both observers and the
// touches last while the dialog is on stage; onExit() takes them back.
void WorldBossMailView::onEnter() {
    HVRBaseDialog::onEnter();
    setTouchEnabled(true);
    notices()->addObserver(this, &WorldBossMailView::refreshRewardView, notice::kMailGetRewardRefresh);
    notices()->addObserver(this, &WorldBossMailView::refreshView, notice::kMailContentRead);
}

void WorldBossMailView::onExit() {
    notices()->removeObserver(this, notice::kMailGetRewardRefresh);
    notices()->removeObserver(this, notice::kMailContentRead);
    setTouchEnabled(false);
    HVRBaseDialog::onExit();
}

// Claims only touches that begin inside the list container.
bool WorldBossMailView::onTouchBegan(Touch* touch, Event*) { return isTouchInside(m_listContainer.get(), touch); }

// A nonzero save shows m_addSaveBtn and hides m_unSaveBtn; zero does the reverse.
void WorldBossMailView::showSaveState() {
    const bool saved = m_mail->save != 0;
    if (m_unSaveBtn) m_unSaveBtn->setVisible(!saved);
    if (m_addSaveBtn) m_addSaveBtn->setVisible(saved);
}

// Called directly by initWith() without a sender, and as an observer with the uid of the mail that
// was read. Only the second case has to test the uid and renew the record.
void WorldBossMailView::refreshView(Ref* sender) {
    if (sender) {
        if (!isOwnUid(sender, m_mail->uid)) return;
        // The detail lands in the record the box holds, which may be newer than ours.
        HVRMailController::getInstance()->refreshHeldMail(m_mail);
    }
    // Taken after refreshHeldMail(), since the detail may have come into the record only there.
    const Dictionary* detail = m_mail->bossDetail.get();
    const Dictionary* boss = R::getDict(detail, "def");
    const int fullHp = R::getInt(boss, "mmhp");
    // Remaining life as a share of the full hit points: 2500 of 10000 gives 0.25, shown as "25.0%"
    // with the bar at a quarter of its length.
    const auto ratio = static_cast<float>(shareOf(R::getInt(boss, "mchp"), fullHp));
    if (m_monsterLifeText) m_monsterLifeText->setString(percent(ratio));
    // The bar is held between 0 and 1, so that odd values can't mirror it or stretch it past its
    // frame; the text above shows the ratio unlimited.
    if (m_bar) m_bar->setScaleX(std::clamp(ratio, 0.0f, 1.0f));
    const std::string bossName = HVRCommonUtils::getNameById(R::getString(boss, "id"));
    if (m_monsterNameText) m_monsterNameText->setString(bossName);

    const std::string& me = HVRGlobalData::shared()->playerInfo.uid;
    const Dictionary* own = nullptr;
    std::string leaders;
    // One walk finds both the player's own entry and the leader's name. The leader may come after
    // the player in the list, so the own line is drawn only once the walk is done.
    if (const Array* attackers = R::findArray(detail, "attList"))
        for (Ref* entry : *attackers) {
            auto* attacker = dynamic_cast<Dictionary*>(entry);
            if (!attacker) continue;
            // With an empty player uid the comparison could match an attacker whose uid is empty
            // too.
            if (!me.empty() && R::getString(attacker, "uid") == me) own = attacker;
            if (R::getInt(attacker, "leader") == 1) leaders += R::getString(attacker, "name");
        }
    // A player who isn't among the attackers gets no own line, and its labels stay as they were.
    if (own) drawOwnLine(own, leaders, fullHp);

    setTitleName(text("137444"));
    const Vec2 tile = HVRWorldMapData::reportTileOfIndex(R::getInt(detail, "xy"));
    // "%.f" prints no decimals, so tile 512, 730 reads "512" and "730".
    if (m_mailTitle) m_mailTitle->setString(text("105518", {formatted("%.f", tile.x), formatted("%.f", tile.y)}));
    if (m_attackText) m_attackText->setString(text("105547", {text("102187"), bossName}));
    if (m_timeText) m_timeText->setString(HVRCommonUtils::timeStampToDate(m_mail->createTime));
    if (m_upTitle) m_upTitle->setString(text("137451"));
    // Without a sender this skips the uid test and the second renewal of the record.
    refreshRewardView();
    if (m_getRewardBtn) HVRCommonUtils::setButtonTitle(m_getRewardBtn.get(), text("105572"));
    // Hidden at every drawing, whatever the layout says.
    if (m_shareBtn) m_shareBtn->setVisible(false);
}

// Fills in the player's part of the report: head, name, damage and losses. fullHp is the boss's
// full hit points, needed to turn the damage into a share.
void WorldBossMailView::drawOwnLine(const Dictionary* own, const std::string& leaders, int fullHp) {
    if (m_upNodeText) m_upNodeText->setString(text("137455", {leaders}));
    if (m_nameTxt) m_nameTxt->setString(R::getString(own, "name"));
    if (m_picNode) {
        // The head of an earlier drawing goes first, as each new detail draws this part again.
        m_picNode->removeAllChildren();
        if (Sprite* head = HVRLoadSprite::createSprite(R::getString(own, "pic") + ".png")) {
            const float width = head->getContentSize().width;
            // Scales both ways, unlike a mere upper limit: 160 wide gets 0.5 and 40 wide gets 2.
            // The width test avoids a division by zero.
            if (width > 0) head->setScale(kHeadWidth / width);
            m_picNode->addChild(head);
        }
        const int version = R::getInt(own, "picVer");
        if (HVRCommonUtils::isUseCustomPic(version)) {
            // The former node is cancelled and taken out before the member is overwritten;
            // otherwise it would stay a child of the dialog next to its successor.
            if (m_headImgNode) {
                m_headImgNode->cancelHeadImg();
                m_headImgNode->removeFromParent();
            }
            m_headImgNode = HVRHeadImgNode::create();
            addChild(m_headImgNode.get());
            m_headImgNode->initHeadImgUrl2(m_picNode.get(),
                                           HVRCommonUtils::getCustomPicUrl(R::getString(own, "uid"), version), 1,
                                           kCustomHeadSide, true, Vec2::ZERO);
        }
    }
    const Dictionary* attack = R::getDict(own, "att");
    if (m_killTxt) m_killTxt->setString(text("105543") + ":");
    // The "kill" value is damage as a share of the boss's full hit points, so 500 of 10000 reads
    // "5.0%". "dead" and "hurt" below are plain counts.
    if (m_killCountTxt) m_killCountTxt->setString(percent(shareOf(R::getInt(attack, "kill"), fullHp)));
    if (m_deadTxt) m_deadTxt->setString(text("105544") + ":");
    if (m_deadCountTxt) m_deadCountTxt->setString(std::to_string(R::getInt(attack, "dead")));
    if (m_woundTxt) m_woundTxt->setString(text("105545") + ":");
    if (m_woundCountTxt) m_woundCountTxt->setString(std::to_string(R::getInt(attack, "hurt")));
    if (m_rewardTxt) m_rewardTxt->setString(text("137452"));
}

// Draws the reward boxes and sets the button from the record. It serves as the observer of
// kMailGetRewardRefresh and is called without a sender by refreshView() and onRewardFailed().
void WorldBossMailView::refreshRewardView(Ref* sender) {
    if (sender) {
        if (!isOwnUid(sender, m_mail->uid)) return;
        HVRMailController::getInstance()->refreshHeldMail(m_mail);
    }
    const HVRMailInfo& mail = *m_mail;
    // A mail without rewards only gets its button disabled; the boxes keep what the layout gave
    // them.
    if (mail.rewardId.empty()) {
        if (m_getRewardBtn) m_getRewardBtn->setEnabled(false);
        return;
    }
    // Status 1 means collected: the button is off and the covers lie over the icons. Any other
    // value leaves the button usable.
    const bool collected = mail.rewardStatus == 1;
    if (m_getRewardBtn) m_getRewardBtn->setEnabled(!collected);
    m_rewards.clear();
    // Rewards are split at "|" and their fields at ",", as in "goods,200011,1|goods,200012,5".
    HVRCommonUtils::splitString(mail.rewardId, "|", m_rewards);
    // Rewards beyond the number of boxes are not drawn, though m_rewards still holds them.
    const int n = std::min(static_cast<int>(m_rewards.size()), kBoxes);
    for (int box = 1; box <= n; ++box) {
        std::vector<std::string> fields;
        HVRCommonUtils::splitString(m_rewards[static_cast<size_t>(box - 1)], ",", fields);
        // The second field is the item and the third the count, so "goods,200011,1" gives item
        // 200011 once. An entry with fewer than three fields counts as item 0 with count 0, which
        // avoids reading past the end.
        const bool whole = fields.size() >= 3;
        const int itemId = whole ? HVRRecordHelpers::parseInt(fields[1]) : 0;
        const int count = whole ? HVRRecordHelpers::parseInt(fields[2]) : 0;
        if (Node* holder = getRewardPicNode(box)) {
            // Emptied first, or each drawing would add another icon to the holder.
            holder->removeAllChildren();
            HVRCommonUtils::createGoodsIcon(itemId, holder, Size(kIconSide, kIconSide), nullptr, nullptr, nullptr);
        }
        if (HVRLabel* number = getRewardNum(box)) number->setString(std::to_string(count));
        if (LayerColor* cover = getRewardCover(box)) cover->setVisible(collected);
    }
}

// Ignores presses while the dialog controller is busy. The button goes off before the request, so
// that a second press can't send it again; refreshRewardView() decides later whether it comes back
// on.
void WorldBossMailView::onGetRewardBtnPressed(Ref*, Control::EventType) {
    if (HVRDialogController::getInstance()->isBusy()) return;
    if (m_getRewardBtn) m_getRewardBtn->setEnabled(false);
    HVRReportActions::collectReward(m_mail.get(), m_alive.callback(&WorldBossMailView::onRewardFailed));
}

void WorldBossMailView::onRewardFailed(Ref*) {
    // Enabled again unless the failure marked the reward as collected ("E105016").
    HVRMailController::getInstance()->refreshHeldMail(m_mail);
    refreshRewardView();
}

void WorldBossMailView::onDeleteClick(Ref*, Control::EventType) {
    // The captured self keeps the dialog alive until the question is answered; isRunning() then
    // stops the deletion if the dialog has left the stage in the meantime.
    HVRSafeObject<WorldBossMailView> self(this);
    HVRReportActions::askDelete(m_mail.get(), [self]() {
        if (self->isRunning()) self->onOkDeleteMail();
    });
}

void WorldBossMailView::onOkDeleteMail() { HVRReportActions::deleteMail(m_mail.get(), this); }

void WorldBossMailView::onAddSaveClick(Ref*, Control::EventType) {
    // The result comes back through a callback made by m_alive, without a held self as in
    // onDeleteClick().
    HVRReportActions::toggleSave(m_mail.get(), m_alive.callback(&WorldBossMailView::onSaveChanged));
}

// The argument is ignored; the buttons follow m_mail->save as it stands now.
void WorldBossMailView::onSaveChanged(Ref*) { showSaveState(); }

// Boxes count from 1, and any other number gives null, as does a holder the layout didn't bind.
// The array has three entries, so kBoxes must not exceed 3 here or in the two getters below.
Node* WorldBossMailView::getRewardPicNode(int box) const {
    Node* const holders[] = {m_rwdPicNode1.get(), m_rwdPicNode2.get(), m_rwdPicNode3.get()};
    return box >= 1 && box <= kBoxes ? holders[box - 1] : nullptr;
}

HVRLabel* WorldBossMailView::getRewardNum(int box) const {
    HVRLabel* const numbers[] = {m_rwdNum1.get(), m_rwdNum2.get(), m_rwdNum3.get()};
    return box >= 1 && box <= kBoxes ? numbers[box - 1] : nullptr;
}

LayerColor* WorldBossMailView::getRewardCover(int box) const {
    LayerColor* const covers[] = {m_rwdCover1.get(), m_rwdCover2.get(), m_rwdCover3.get()};
    return box >= 1 && box <= kBoxes ? covers[box - 1] : nullptr;
}

// Finds a label by its member name; null for an unlisted name or an unbound label. The reward
// numbers are reached through getRewardNum() instead.
HVRLabel* WorldBossMailView::getText(const std::string& member) const {
    const std::pair<const char*, HVRLabel*> labels[] = {
            {"m_attackText", m_attackText.get()},       {"m_mailTitle", m_mailTitle.get()},
            {"m_timeText", m_timeText.get()},           {"m_upTitle", m_upTitle.get()},
            {"m_monsterNameText", m_monsterNameText.get()}, {"m_monsterLifeText", m_monsterLifeText.get()},
            {"m_killTxt", m_killTxt.get()},             {"m_killCountTxt", m_killCountTxt.get()},
            {"m_deadTxt", m_deadTxt.get()},             {"m_deadCountTxt", m_deadCountTxt.get()},
            {"m_woundTxt", m_woundTxt.get()},           {"m_woundCountTxt", m_woundCountTxt.get()},
            {"m_rewardTxt", m_rewardTxt.get()},         {"m_upNodeText", m_upNodeText.get()}};
    for (const auto& [name, label] : labels)
        if (member == name) return label;
    return nullptr;
}

// Maps the layout's selector names to handlers; a name not listed gets an empty handler.
SelectorResolver::ControlHandler WorldBossMailView::onResolveCCBCCControlSelector(Ref* target,
                                                                                 const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onAddSaveClick", onAddSaveClick);
    HVR_BIND_CONTROL_SELECTOR("onDeleteClick", onDeleteClick);
    HVR_BIND_CONTROL_SELECTOR("onShareClick", onShareClick);
    HVR_BIND_CONTROL_SELECTOR("playerHeadClick", playerHeadClick);
    HVR_BIND_CONTROL_SELECTOR("onGetRewardBtnPressed", onGetRewardBtnPressed);
    return {};
}

// Runs during CCBLoadFile(). Each string must match the name in the layout and each type the node
// behind it: m_nameTxt is a plain Label, for example, while the other texts are HVRLabel. The
// result is false for a name not listed.
bool WorldBossMailView::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_downNode", Node*, m_downNode);
    HVR_BIND_MEMBER("m_failNode", Node*, m_failNode);
    HVR_BIND_MEMBER("m_firstNode", Node*, m_firstNode);
    HVR_BIND_MEMBER("m_listContainer", Node*, m_listContainer);
    HVR_BIND_MEMBER("m_totalNode", Node*, m_totalNode);
    HVR_BIND_MEMBER("m_upNode", Node*, m_upNode);
    HVR_BIND_MEMBER("m_mainNode", Node*, m_mainNode);
    HVR_BIND_MEMBER("m_picNode", Node*, m_picNode);
    HVR_BIND_MEMBER("m_rwdNode1", Node*, m_rwdNode1);
    HVR_BIND_MEMBER("m_rwdNode2", Node*, m_rwdNode2);
    HVR_BIND_MEMBER("m_rwdNode3", Node*, m_rwdNode3);
    HVR_BIND_MEMBER("m_rwdPicNode1", Node*, m_rwdPicNode1);
    HVR_BIND_MEMBER("m_rwdPicNode2", Node*, m_rwdPicNode2);
    HVR_BIND_MEMBER("m_rwdPicNode3", Node*, m_rwdPicNode3);
    HVR_BIND_MEMBER("m_buildBG", Scale9Sprite*, m_buildBG);
    HVR_BIND_MEMBER("m_hintBG", Scale9Sprite*, m_hintBG);
    HVR_BIND_MEMBER("m_bar", Scale9Sprite*, m_bar);
    HVR_BIND_MEMBER("m_hintLine", Sprite*, m_hintLine);
    HVR_BIND_MEMBER("m_attackText", HVRLabel*, m_attackText);
    HVR_BIND_MEMBER("m_hintText", HVRLabel*, m_hintText);
    HVR_BIND_MEMBER("m_mailTitle", HVRLabel*, m_mailTitle);
    HVR_BIND_MEMBER("m_timeText", HVRLabel*, m_timeText);
    HVR_BIND_MEMBER("m_upTitle", HVRLabel*, m_upTitle);
    HVR_BIND_MEMBER("m_monsterNameText", HVRLabel*, m_monsterNameText);
    HVR_BIND_MEMBER("m_monsterLifeText", HVRLabel*, m_monsterLifeText);
    HVR_BIND_MEMBER("m_rwdNum1", HVRLabel*, m_rwdNum1);
    HVR_BIND_MEMBER("m_rwdNum2", HVRLabel*, m_rwdNum2);
    HVR_BIND_MEMBER("m_rwdNum3", HVRLabel*, m_rwdNum3);
    HVR_BIND_MEMBER("m_killTxt", HVRLabel*, m_killTxt);
    HVR_BIND_MEMBER("m_killCountTxt", HVRLabel*, m_killCountTxt);
    HVR_BIND_MEMBER("m_deadTxt", HVRLabel*, m_deadTxt);
    HVR_BIND_MEMBER("m_deadCountTxt", HVRLabel*, m_deadCountTxt);
    HVR_BIND_MEMBER("m_woundTxt", HVRLabel*, m_woundTxt);
    HVR_BIND_MEMBER("m_woundCountTxt", HVRLabel*, m_woundCountTxt);
    HVR_BIND_MEMBER("m_rewardTxt", HVRLabel*, m_rewardTxt);
    HVR_BIND_MEMBER("m_upNodeText", HVRLabel*, m_upNodeText);
    HVR_BIND_MEMBER("m_nameTxt", Label*, m_nameTxt);
    HVR_BIND_MEMBER("m_rwdCover1", LayerColor*, m_rwdCover1);
    HVR_BIND_MEMBER("m_rwdCover2", LayerColor*, m_rwdCover2);
    HVR_BIND_MEMBER("m_rwdCover3", LayerColor*, m_rwdCover3);
    HVR_BIND_MEMBER("m_addSaveBtn", ControlButton*, m_addSaveBtn);
    HVR_BIND_MEMBER("m_unSaveBtn", ControlButton*, m_unSaveBtn);
    HVR_BIND_MEMBER("m_deleteBtn", ControlButton*, m_deleteBtn);
    HVR_BIND_MEMBER("m_shareBtn", ControlButton*, m_shareBtn);
    HVR_BIND_MEMBER("m_iconBtn", ControlButton*, m_iconBtn);
    HVR_BIND_MEMBER("m_rwd1Btn", ControlButton*, m_rwd1Btn);
    HVR_BIND_MEMBER("m_rwd2Btn", ControlButton*, m_rwd2Btn);
    HVR_BIND_MEMBER("m_rwd3Btn", ControlButton*, m_rwd3Btn);
    HVR_BIND_MEMBER("m_getRewardBtn", ControlButton*, m_getRewardBtn);
    return false;
}
