/*
 * Runs the wishing pool's dialog: the table of resources, the status texts and the animation of a
 * wish's result. init builds the view and sends the request for the pool's data; the answers come
 * back as notices, heard between onEnter and onExit. One notice leads to refresh, which redraws
 * rows and texts from the shared record; the other leads to refreashData, which stores the amount,
 * multiple and resource, starts a timed chain of effects and then calls refresh itself. The
 * sharing and like results arrive by notices too.
 */
#include "view/dialog/HVRSacrificeDlg.h"

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRLabelBMFont.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRDevice.h"
#include "Ext/HVRFBUtilies.h"
#include "Ext/HVRHostNotifications.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRNumberText.h"
#include "Ext/HVRScreenNotifications.h"
#include "Ext/HVRSettings.h"
#include "Ext/HVRStoreNotifications.h"
#include "Ext/LoadWebImg.h"
#include "command/RewardCommands.h"
#include "controller/HVRActivityController.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRGameController.h"
#include "controller/HVRMainScreenSeam.h"
#include "controller/HVRParticleController.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/HVRSacrificeCell.h"
#include "view/dialog/tip/HVRTipsDlg.h"
#include "view/dialog/tip/HVRTipsGuideDlg.h"
#include "view/guiExt/DropSacrificeAnim.h"

using namespace engine;
using R = HVRDictReader;

namespace {

// Taken in init and given back in the destructor; both walk this one list, so a sheet added here
// is released as well.
constexpr int kSheets[] = {8, 12, 7, 6, 4, 305};
constexpr int kPoolFrame = 6;  ///< the main screen's frame of the pool
constexpr int kSteel = 4;
constexpr int kScienceOutEffects = 8;
constexpr int kLevelUpEffects = 9;
constexpr float kScienceOutX = 20;
constexpr float kGuideRise = 700;
constexpr float kDesFontSize = 22;
constexpr const char* kMultipleFont = "pve_fnt_boss.fnt";

// Returns a reference to the shared record, so the dialog reads its current values and keeps no
// copy.
HVRSacrificeInfo& record() { return HVRGlobalData::shared()->sacrifice; }

}  // namespace

HVRSacrificeDlg* HVRSacrificeDlg::create() {
    auto* dialog = new (std::nothrow) HVRSacrificeDlg();
    if (!dialog) return nullptr;
    return autoreleasedOrNull(dialog, dialog->init());
}

// The table holds the dialog as its data source, so the link is cut before the dialog goes, in
// case the table outlives it. The sheets are given back only if init got as far as taking them.
HVRSacrificeDlg::~HVRSacrificeDlg() {
    if (m_table) m_table->setDataSource(nullptr);
    if (m_sheetsKept)
        for (int sheet : kSheets) HVRLoadSprite::doResourceByCommonIndex(sheet, false);
}

// The order matters: the layout binds the members, the list is stretched, and only then does the
// table take the list's size. A member the layout doesn't supply stays null, hence the checks
// before use.
bool HVRSacrificeDlg::init() {
    if (!HVRBaseDialog::init()) return false;
    m_firstOpen = true;
    for (int sheet : kSheets) HVRLoadSprite::doResourceByCommonIndex(sheet, true);
    m_sheetsKept = true;
    if (Node* layout = CCBLoadFile(kLayout, this, this)) setContentSize(layout->getContentSize());
    // The extra height is cut to whole units: 120.7 becomes 120, by which the background and the
    // list grow and m_dibianNode moves down.
    const float extend = static_cast<float>(static_cast<int>(getExtendHeight()));
    if (m_buildBG) {
        const Size size = m_buildBG->getPreferredSize();
        m_buildBG->setPreferredSize(Size(size.width, size.height + extend));
    }
    if (m_infoList) {
        const Size size = m_infoList->getContentSize();
        m_infoList->setContentSize(Size(size.width, size.height + extend));
    }
    if (m_dibianNode) m_dibianNode->setPositionY(m_dibianNode->getPositionY() - extend);
    showWebPicture();
    if (m_infoList) {
        // m_rows is still empty here, so the table has no rows until the first refresh fills it.
        m_table = TableView::create(this, m_infoList->getContentSize());
        m_table->setDirection(ScrollView::Direction::VERTICAL);
        m_table->setVerticalFillOrder(TableView::VerticalFillOrder::TOP_DOWN);
        m_table->setTouchPriority(1);
        m_infoList->addChild(m_table.get());
    }
    if (m_getNumText) m_getNumText->setVisible(false);
    getData();
    if (m_fblikebtn) m_fblikebtn->setVisible(false);
    if (m_fblikedbtn) m_fblikedbtn->setVisible(false);
    return true;
}

void HVRSacrificeDlg::onEnter() {
    HVRBaseDialog::onEnter();
    setTitleName("");
    HVRNotificationCenter* centre = HVRNotificationCenter::sharedNotificationCenter();
    centre->addObserver(this, &HVRSacrificeDlg::refresh, notice::kUserPrayInfo, nullptr);
    centre->addObserver(this, &HVRSacrificeDlg::refreashData, notice::kUserPray, nullptr);
    centre->addObserver(this, &HVRSacrificeDlg::rewardFBShare, notice::kFBFeedDialogResult, nullptr);
    centre->addObserver(this, &HVRSacrificeDlg::onFBLikeResult, notice::kFBLikeResult, nullptr);
    centre->postNotification(notice::kBackButtonUnvisible);
    if (HVRMainScreenSeam* screen = HVRMainScreenSeam::current()) screen->showPopupView(kPoolFrame);
}

// Removes the four observers that onEnter added; a notice added there needs its name in this list
// too, or it would still be registered for a dialog that has left the stage.
void HVRSacrificeDlg::onExit() {
    HVRNotificationCenter* centre = HVRNotificationCenter::sharedNotificationCenter();
    for (const char* name : {notice::kUserPrayInfo, notice::kUserPray, notice::kFBFeedDialogResult, notice::kFBLikeResult})
        centre->removeObserver(this, name);
    HVRBaseDialog::onExit();
}

void HVRSacrificeDlg::getData() {
    HVRGameController::getInstance()->showWaitInterface();
    (new SacrificeGetCommand())->sendAndRelease();
}

// Replaces the picture. The old one is removed and the pointer cleared before the checks, so an
// early return leaves no picture instead of an outdated one. Called in init with the address
// already in the record, and again by refresh.
void HVRSacrificeDlg::showWebPicture() {
    if (m_webPicture) m_webPicture->removeFromParent();
    m_webPicture = nullptr;
    const std::string& url = record().urlRecieve;
    if (url.empty() || !m_battlePicNode) return;
    // The address comes from the server: only the game's own picture hosts are asked.
    if (!LoadWebImg::isAllowedHost(url)) return;
    m_webPicture = LoadWebImg::create();
    if (!m_webPicture) return;
    m_webPicture->setLoadURLFromAllowedHost(url);
    m_battlePicNode->addChild(m_webPicture.get());
}

// Handles the pool's data notice and is also called at the end of refreashData; the argument is
// not used.
void HVRSacrificeDlg::refresh(Ref*) {
    const HVRSacrificeInfo& pray = record();
    // The guide appears at most once per dialog. The flag falls only when firstFree is 1, so a
    // refresh without it leaves the guide still to come.
    if (m_firstOpen && pray.firstFree == 1) {
        const float y = Director::getInstance()->getWinSize().height - kGuideRise;
        if (HVRTipsGuideDlg* guide = HVRTipsGuideDlg::create(HVRRecordHelpers::text("102330"), y, TextHAlignment::CENTER))
            HVRDialogController::getInstance()->addDialog(guide, false, true);
        m_firstOpen = false;
    }
    // Must be read before m_rows is replaced: it tells a first fill, which has no scroll position
    // to keep, from a later one.
    const bool filled = !m_rows.empty();
    m_rows = {0, 1};
    if (!pray.steelLocked) m_rows.push_back(2);
    if (m_table && m_infoList) {
        // The table scrolls and takes touches only when its rows are taller than the list; two
        // rows may fit where the third, added with steel, does not.
        const bool scrolls = m_rows.size() * kRowHeight > m_infoList->getContentSize().height;
        m_table->setBounceable(scrolls);
        m_table->setTouchEnabled(scrolls);
        // Saved before the reload so that a player who has scrolled down stays there when the data
        // is refreshed.
        const Vec2 offset = m_table->getContentOffset();
        m_table->reloadData();
        if (scrolls && filled) m_table->setContentOffset(offset, false);
    }
    // Three cases: no wish possible gives text 102325; otherwise free wishes left give text 102324
    // with their number, such as ":3"; otherwise the status stays empty and its nodes are hidden.
    std::string status;
    if (!pray.canPray()) {
        status = HVRRecordHelpers::text("102325");
        if (m_desText) m_desText->setFontSize(kDesFontSize);
    } else if (pray.getLeftFreeCount() >= 1) {
        status = HVRRecordHelpers::text("102324") + ":" + CC_CMDITOA(pray.getLeftFreeCount());
    }
    if (!status.empty()) {
        if (m_desText) {
            m_desText->setVisible(true);
            m_desText->setAnchorPoint(Vec2(0.5f, 0.5f));
            m_desText->setString(status);
        }
        if (m_jianyin_node) m_jianyin_node->setVisible(true);
        if (m_shareTip) m_shareTip->setVisible(false);
        if (m_shareBtn) m_shareBtn->setVisible(false);
    } else {
        if (m_jianyin_node) m_jianyin_node->setVisible(false);
        if (m_desText) m_desText->setVisible(false);
    }
    // Wishes left, then the maximum: with 4 of 10 made, the text gets 6 and 10.
    if (m_desTime)
        m_desTime->setString(HVRRecordHelpers::text(
            "77770040", {std::to_string(pray.getPrayCountMax() - pray.getPrayCount()), std::to_string(pray.getPrayCountMax())}));
    if (!pray.urlRecieve.empty()) showWebPicture();
}

// The name is recorded even when the holder is null, so the list tells which effects were asked
// for, not which are on screen.
void HVRSacrificeDlg::addEffect(Node* holder, const std::string& name, const Vec2& at, std::vector<std::string>& names) {
    names.push_back(name);
    if (holder) HVRParticleController::addParticleTo(holder, name, at);
}

// Shows the result of one wish. What the previous result left in the reward, drop, number and hint
// nodes is cleared before the new effects are added, so quick wishes do not pile up.
void HVRSacrificeDlg::refreashData(Ref* object) {
    auto* answer = dynamic_cast<Dictionary*>(object);
    // The texts of the command's notice; anything else reads 0.
    m_amount = std::max(0, R::getInt(answer, "num"));
    m_multiple = R::getInt(answer, "hint");
    m_resource = R::getInt(answer, "resource");
    // A resource outside 0 to 4 falls back to 0, so 7 is shown as 0.
    if (m_resource < 0 || m_resource > kSteel) m_resource = 0;

    m_rewardEffects.clear();
    if (m_middleRewardNode) m_middleRewardNode->removeAllChildren();
    for (int i = 1; i <= kRewardEffects; ++i)
        addEffect(m_middleRewardNode.get(), "WishPoolReward_" + std::to_string(i), Vec2::ZERO, m_rewardEffects);
    if (m_dropNode) {
        m_dropNode->removeAllChildren();
        if (DropSacrificeAnim* drop = DropSacrificeAnim::create(m_resource, m_multiple)) m_dropNode->addChild(drop);
    }
    if (m_resource == kSteel) {
        // Multiplied in 64 bits, since 300,000,000 x 10 = 3,000,000,000 is beyond an int; clampInt
        // then gives the value to print. The number label below shows the amount without the
        // multiple.
        const int64_t total = static_cast<int64_t>(m_amount) * m_multiple;
        HVRCommonUtils::flyHintWithDefault("", "",
                                           HVRRecordHelpers::text("102364", {CC_CMDITOA(HVRRecordHelpers::clampInt(total))}));
    }
    if (m_getNumText) {
        // A wish made during the last animation would otherwise meet its pending end, which fades
        // and hides the label. Visibility and opacity are set again because that end leaves the
        // label hidden at opacity 0.
        m_getNumText->stopAllActions();
        m_getNumText->setVisible(true);
        m_getNumText->setScale(0.1f);
        m_getNumText->setString(CC_CMDITOA(m_amount));
        m_getNumText->setOpacity(255);
        // Grows for 0.2 s and holds for 0.65 s, so getNumAnimEnd runs 0.85 s after the start.
        m_getNumText->runAction(Sequence::create({EaseSineIn::create(ScaleTo::create(0.2f, 1.2f)), DelayTime::create(0.65f),
                                                 CallFunc::create([this] { getNumAnimEnd(); })}));
    }
    if (m_getNumNode) m_getNumNode->removeAllChildren();
    m_hintEffects.clear();
    // Removing the old label from its parent also stops its actions, so the previous chain of
    // callbacks cannot run on into the new one.
    if (m_hintNode) m_hintNode->removeAllChildren();
    m_multipleLabel = nullptr;
    if (m_multiple > 1) {
        // 5 and 10 have their own texts; the other multiples above 1 share "X2".
        const char* text = m_multiple == 5 ? "X5" : m_multiple == 10 ? "X10" : "X2";
        m_multipleLabel = HVRLabelBMFont::create(text, kMultipleFont);
        if (m_multipleLabel && m_hintNode) {
            m_hintNode->addChild(m_multipleLabel.get());
            // Starts five times too large and invisible. endHintAnim1 shows it after 0.25 s, and
            // endHintAnim follows at 0.25 + 0.2 + 0.25 = 0.7 s.
            m_multipleLabel->setScale(5.0f);
            m_multipleLabel->setOpacity(0);
            m_multipleLabel->runAction(
                Sequence::create({DelayTime::create(0.25f), CallFunc::create([this] { endHintAnim1(); })}));
        }
    }
    refresh();
    // Posts only for a logged-in player and a multiple above 4: 10 posts "wishing_ten", 5 posts
    // "wishing_five".
    if (HVRFBUtilies::fbIsLogin() && m_multiple > 4)
        HVRActivityController::getInstance()->facebookPostMethod(m_multiple == 10 ? "wishing_ten" : "wishing_five",
                                                                 {std::to_string(m_multiple)});
}

// Second step of the multiple's animation: the label appears at full opacity and shrinks from 5 to
// its normal size before endHintAnim takes over.
void HVRSacrificeDlg::endHintAnim1() {
    if (!m_multipleLabel) return;
    m_multipleLabel->setOpacity(255);
    m_multipleLabel->runAction(Sequence::create({ScaleTo::create(0.2f, 1.0f), DelayTime::create(0.25f),
                                                CallFunc::create([this] { endHintAnim(); })}));
}

// Last step, graded by the multiple: 2 brings the shake alone, 5 adds the eight ScienceOut
// effects, and 10 adds the nine LevelUp effects to those, 17 in all. The shake's delay runs on the
// dialog, so it does not depend on the label.
void HVRSacrificeDlg::endHintAnim() {
    runAction(Sequence::create({DelayTime::create(0.05f), CallFunc::create([this] { addShakeAnim(); })}));
    if (m_multipleLabel) m_multipleLabel->runAction(FadeOut::create(0.1f));
    if (m_multiple != 5 && m_multiple != 10) return;
    for (int i = 1; i <= kScienceOutEffects; ++i)
        addEffect(m_hintNode.get(), "ScienceOut_" + std::to_string(i), Vec2(kScienceOutX, 0), m_hintEffects);
    if (m_multiple != 10) return;
    for (int i = 1; i <= kLevelUpEffects; ++i)
        addEffect(m_hintNode.get(), "LevelUp_" + std::to_string(i), Vec2::ZERO, m_hintEffects);
}

// Without m_totalNode the dialog itself is scaled. The second step ends at exactly 1.0, whatever
// scale the node had before.
void HVRSacrificeDlg::addShakeAnim() {
    Node* shaken = m_totalNode ? m_totalNode.get() : this;
    shaken->runAction(Sequence::create({EaseSineIn::create(ScaleTo::create(0.1f, 1.03f)),
                                       EaseSineIn::create(ScaleTo::create(0.1f, 1.0f))}));
}

void HVRSacrificeDlg::getNumAnimEnd() {
    if (m_getNumText)
        m_getNumText->runAction(Sequence::create({FadeOut::create(0.2f), Hide::create()}));
    if (m_multipleLabel) m_multipleLabel->runAction(FadeOut::create(0.1f));
}

// Opens the feed dialog with one text for both text arguments. The reward is not requested here
// but in rewardFBShare, when the dialog's result notice arrives.
void HVRSacrificeDlg::doShare() {
    const std::string text = HVRRecordHelpers::text("107088");
    HVRFBUtilies::fbPublishFeedDialog("Halvaren", text, text, HVRSettings::get("sacrificeShareLink"),
                                      HVRSettings::get("sacrificeSharePicture"), 1, "Sacrifice");
}

void HVRSacrificeDlg::rewardFBShare(Ref*) { (new SacrificeShareCommand())->sendAndRelease(); }

void HVRSacrificeDlg::onFBLikeResult(Ref*) {
    // 0 is the one value that swaps the like button for the liked one; -1, set by
    // onClickFblikeBtn, changes nothing.
    if (g_nFBLikeResult != 0) return;
    if (m_fblikebtn) m_fblikebtn->setVisible(false);
    if (m_fblikedbtn) m_fblikedbtn->setVisible(true);
}

void HVRSacrificeDlg::onCloseClick(Ref*, Control::EventType) {
    // Removing the dialog can drop its last reference while this method is still running; the
    // local holder keeps it alive until the return.
    HVRSafeObject<HVRSacrificeDlg> keep(this);
    HVRDialogController::getInstance()->removeDialog(this, true);
}

void HVRSacrificeDlg::onTipBtnClick(Ref*, Control::EventType) {
    if (HVRTipsDlg* tip = HVRTipsDlg::create(HVRRecordHelpers::text("102327"), TextHAlignment::CENTER))
        HVRDialogController::getInstance()->addDialog(tip, false, true);
}

void HVRSacrificeDlg::onShareBtnClick(Ref*, Control::EventType) { doShare(); }

void HVRSacrificeDlg::onClickFblikeBtn(Ref*, Control::EventType) {
    // Reset before asking, so that a 0 left from an earlier like is not taken for this one's
    // result.
    g_nFBLikeResult = -1;
    HVRFBUtilies::fbLike();
}

// The height given for an index is kRowPitch, while cellSizeForTable and the scroll test in
// refresh use kRowHeight; changing one does not move the other.
Size HVRSacrificeDlg::tableCellSizeForIndex(TableView*, ssize_t) { return Size(kRowWidth, kRowPitch); }

Size HVRSacrificeDlg::cellSizeForTable(TableView*) { return Size(kRowWidth, kRowHeight); }

// A cell the table gives back is refilled through setData and reused; a new one is made only when
// there is none. An index outside m_rows yields null.
TableViewCell* HVRSacrificeDlg::tableCellAtIndex(TableView* table, ssize_t index) {
    if (index < 0 || index >= static_cast<ssize_t>(m_rows.size())) return nullptr;
    const int row = m_rows[static_cast<size_t>(index)];
    if (auto* cell = dynamic_cast<HVRSacrificeCell*>(table->dequeueCell())) {
        cell->setData(row);
        return cell;
    }
    return HVRSacrificeCell::create(row);
}

ssize_t HVRSacrificeDlg::numberOfCellsInTableView(TableView*) { return static_cast<ssize_t>(m_rows.size()); }

// Finds a bound node by its layout name. Null means either an unknown name or a member the layout
// did not supply. The list repeats the names of onAssignCCBMemberVariable, so a new member has to
// be entered in both.
Node* HVRSacrificeDlg::getMember(const std::string& name) const {
    const std::pair<const char*, Node*> members[] = {
        {"m_buildBG", m_buildBG.get()},           {"m_infoList", m_infoList.get()},
        {"m_hintNode", m_hintNode.get()},         {"m_getNumNode", m_getNumNode.get()},
        {"m_dropNode", m_dropNode.get()},         {"m_middleRewardNode", m_middleRewardNode.get()},
        {"m_battlePicNode", m_battlePicNode.get()}, {"m_totalNode", m_totalNode.get()},
        {"m_jianyin_node", m_jianyin_node.get()}, {"m_dibianNode", m_dibianNode.get()},
        {"m_desText", m_desText.get()},           {"m_shareTip", m_shareTip.get()},
        {"m_desTime", m_desTime.get()},           {"m_getNumText", m_getNumText.get()},
        {"m_closeBtn", m_closeBtn.get()},         {"m_shareBtn", m_shareBtn.get()},
        {"m_fblikebtn", m_fblikebtn.get()},       {"m_fblikedbtn", m_fblikedbtn.get()}};
    for (const auto& member : members)
        if (name == member.first) return member.second;
    return nullptr;
}

// No menu item selectors are resolved; the buttons go through the control selectors below.
SelectorResolver::MenuItemHandler HVRSacrificeDlg::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

SelectorResolver::ControlHandler HVRSacrificeDlg::onResolveCCBCCControlSelector(Ref* target,
                                                                                const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onClickFblikeBtn", onClickFblikeBtn);
    HVR_BIND_CONTROL_SELECTOR("onTipBtnClick", onTipBtnClick);
    HVR_BIND_CONTROL_SELECTOR("onShareBtnClick", onShareBtnClick);
    HVR_BIND_CONTROL_SELECTOR("onCloseClick", onCloseClick);
    return {};
}

// Called while init loads the layout, which is why the members can be used right after
// CCBLoadFile. The strings must match the layout's names exactly; a name that matches none returns
// false.
bool HVRSacrificeDlg::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_buildBG", Scale9Sprite*, m_buildBG);
    HVR_BIND_MEMBER("m_infoList", Node*, m_infoList);
    HVR_BIND_MEMBER("m_hintNode", Node*, m_hintNode);
    HVR_BIND_MEMBER("m_getNumNode", Node*, m_getNumNode);
    HVR_BIND_MEMBER("m_dropNode", Node*, m_dropNode);
    HVR_BIND_MEMBER("m_middleRewardNode", Node*, m_middleRewardNode);
    HVR_BIND_MEMBER("m_battlePicNode", Node*, m_battlePicNode);
    HVR_BIND_MEMBER("m_totalNode", Node*, m_totalNode);
    HVR_BIND_MEMBER("m_jianyin_node", Node*, m_jianyin_node);
    HVR_BIND_MEMBER("m_dibianNode", Node*, m_dibianNode);
    HVR_BIND_MEMBER("m_desText", HVRLabel*, m_desText);
    HVR_BIND_MEMBER("m_shareTip", HVRLabel*, m_shareTip);
    HVR_BIND_MEMBER("m_desTime", HVRLabel*, m_desTime);
    HVR_BIND_MEMBER("m_getNumText", HVRLabelBMFont*, m_getNumText);
    HVR_BIND_MEMBER("m_closeBtn", ControlButton*, m_closeBtn);
    HVR_BIND_MEMBER("m_shareBtn", ControlButton*, m_shareBtn);
    HVR_BIND_MEMBER("m_fblikebtn", ControlButton*, m_fblikebtn);
    HVR_BIND_MEMBER("m_fblikedbtn", ControlButton*, m_fblikedbtn);
    return false;
}
