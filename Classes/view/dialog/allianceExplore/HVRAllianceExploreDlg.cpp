/*
 * Runs the dialog for exploring a ruin on one map tile: the player picks a duration, and the
 * dialog checks that it fits and opens the march screen. Monster, end time and rewards are looked
 * up from the world's tile table at each use, so they follow changes to the tile. While the dialog
 * is on stage, a timer and a notification both lead to onEnterFrame, which updates the countdown
 * or closes the dialog once the tile no longer fits. The OK button stays off until selectTime has
 * accepted a choice, and onOkClick then checks the player's own conditions.
 */
#include "view/dialog/allianceExplore/HVRAllianceExploreDlg.h"

#include <cstdlib>
#include <new>

#include "Ext/AutoSafeRef.h"
#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRWorldNotifications.h"
#include "controller/HVRBuildingController.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRToolController.h"
#include "controller/HVRWorldSeam.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "scene/world/HVRWorldController.h"
#include "view/dialog/HVRMonsterAttackDetailDlg.h"
#include "view/dialog/tip/HVRTipsDlg.h"
#include "view/world/HVRMonsterDetailDlg.h"

using namespace engine;
using R = HVRDictReader;
namespace H = HVRRecordHelpers;

namespace {

// The durations behind the time buttons, whose tags count from 1: tag 1 is 5 minutes and tag 4 is
// 60.
constexpr int kExploreMinutes[] = {5, 10, 30, 60};
constexpr int kWarHallType = 407000;

// Text wraps at 510 points, and the height of 0 lets the label grow with its lines. The fallback
// is an empty label because updateText uses the result without a null check.
Label* exploreRichLabel(const std::string& markup, float size) {
    Label* label = Label::createWithSystemFont(markup, "Helvetica", size, Size(510, 0), TextHAlignment::LEFT,
                                               TextVAlignment::TOP);
    return label ? label : Label::create();
}

void exploreHint(const std::string& title, const std::string& content = "", int type = 0) {
    HVRCommonUtils::flyHint("", title, content, type, 3.0f);
}

}  // namespace

HVRAllianceExploreDlg* HVRAllianceExploreDlg::create(int tileIndex) {
    auto* dialog = new (std::nothrow) HVRAllianceExploreDlg();
    if (!dialog) return nullptr;
    return autoreleasedOrNull(dialog, dialog->init(tileIndex));
}

HVRAllianceExploreDlg::~HVRAllianceExploreDlg() {
    // The flag pairs this with the load in init, so a dialog that never loaded the sheet doesn't
    // release it.
    if (m_sheetLoaded) HVRLoadSprite::doResourceByCommonIndex(kSheet, false);
}

bool HVRAllianceExploreDlg::init(int tileIndex) {
    if (!HVRBaseDialog::init()) return false;
    HVRLoadSprite::doResourceByCommonIndex(kSheet, true);
    // Recorded at once, so the destructor releases the sheet even when the layout fails to load
    // below.
    m_sheetLoaded = true;
    Node* root = CCBLoadFile(kLayout, this, this);
    if (!root) return false;
    setContentSize(root->getContentSize());
    // Must be set before updateText, which finds the monster and its end time by this index.
    m_tileIndex = tileIndex;
    if (m_okBtn) m_okBtn->setEnabled(false);
    if (m_selectSpr) m_selectSpr->setVisible(false);
    if (m_desNode) m_desNode->setVisible(false);
    updateText();
    return true;
}

// The tile's campText wins over its monsterId when both are set. An unknown tile gives an empty
// id, which leaves the rewards empty.
std::string HVRAllianceExploreDlg::monsterId() const {
    const auto& tiles = HVRWorldController::getInstance()->cityTable;
    const auto tile = tiles.find(static_cast<uint32_t>(m_tileIndex));
    if (tile == tiles.end()) return "";
    return !tile->second.campText.empty() ? tile->second.campText : tile->second.monsterId;
}

// In milliseconds, like the world time it is compared with. An unknown tile gives 0, which
// onEnterFrame treats as already over.
double HVRAllianceExploreDlg::monsterEnd() const {
    const auto& tiles = HVRWorldController::getInstance()->cityTable;
    const auto tile = tiles.find(static_cast<uint32_t>(m_tileIndex));
    return tile != tiles.end() ? tile->second.monsterRefreshTime : 0;
}

std::vector<std::string> HVRAllianceExploreDlg::rewardIds() const {
    const std::string id = monsterId();
    return id.empty() ? std::vector<std::string>{} : H::split(R::getString(H::dbItem(id), "reward"), ",");
}

// Tag 3 gives 30; a tag outside 1 to 4 gives 0, which selectTime takes as no choice.
int HVRAllianceExploreDlg::choiceMinutes(int tag) { return tag >= 1 && tag <= kChoices ? kExploreMinutes[tag - 1] : 0; }

HVRLabel* HVRAllianceExploreDlg::getTimeText(int tag) const {
    return tag >= 1 && tag <= kChoices ? m_txt[tag - 1].get() : nullptr;
}

void HVRAllianceExploreDlg::updateText() {
    if (m_okBtn) HVRCommonUtils::setButtonTitle(m_okBtn.get(), H::text("110031"));
    if (m_cancelBtn) HVRCommonUtils::setButtonTitle(m_cancelBtn.get(), H::text("108532"));
    for (int tag = 1; tag <= kChoices; ++tag)
        if (m_txt[tag - 1]) m_txt[tag - 1]->setString(std::to_string(choiceMinutes(tag)) + H::text("115133"));
    if (m_titleText) m_titleText->setString(H::text("1000108"));
    if (m_titleText1) m_titleText1->setString(H::text("108582"));
    if (m_infoTTF0) m_infoTTF0->setString(H::text("101452") + ":");
    if (m_infoTTF1) m_infoTTF1->setString(H::text("1000135"));
    // The two labels are made only once, so a second call doesn't add them again; onEnterFrame
    // changes the countdown's text later.
    if (m_richTTFNode && !m_countdown) {
        m_countdown = exploreRichLabel(HVRMonsterDetailDlg::countdownText(monsterEnd()), 20);
        m_countdown->setAnchorPoint(Vec2(0, 0.5f));
        m_richTTFNode->addChild(m_countdown.get());
        m_description = exploreRichLabel("[color=FF5EEAEF]" + H::text("108655") + ": " + "[/color]" + "[color=FFFFFFFF]" +
                                                 H::text("108656") + "[/color]",
                                         16);
        m_description->setAnchorPoint(Vec2(0, 1));
        // The countdown is anchored at its middle, so half its height plus 20 leads to a point 20
        // below its lower edge: 35 down for a label 30 high.
        m_description->setPosition(m_countdown->getPositionX(),
                                   m_countdown->getPositionY() - m_countdown->getContentSize().height / 2 - 20);
        m_richTTFNode->addChild(m_description.get());
    }
    if (!m_rewardNode || monsterId().empty()) return;
    m_rewardNode->removeAllChildren();
    // The rewards start 3 points after the caption, so its text has to be set before its width is
    // read here.
    if (m_infoTTF0) m_rewardNode->setPositionX(m_infoTTF0->getPositionX() + m_infoTTF0->getContentSize().width + 3);
    const std::vector<std::string> rewards = rewardIds();
    for (size_t i = 0; i < rewards.size(); ++i) {
        Sprite* frame = HVRLoadSprite::createSprite("item_cell_border.png");
        if (!frame) continue;
        frame->setScale(0.4f);
        frame->setAnchorPoint(Vec2(0, 0.5f));
        // Frames 100 wide are drawn 40 wide and stand 45 apart, at x 0, 45 and 90.
        frame->setPosition((frame->getContentSize().width * 0.4f + 5) * static_cast<float>(i), 0);
        // onTouchBegan finds the frame of reward i by the tag i + 1; change both together.
        frame->setTag(static_cast<int>(i) + 1);
        // The frame is anchored at its left edge, so its centre lies half the scaled width further
        // right, 20 for a frame 100 wide. The sprites on top keep their middle anchor and need
        // just this point.
        const Vec2 centre = frame->getPosition() + Vec2(frame->getContentSize().width * 0.4f / 2, 0);
        m_rewardNode->addChild(frame);
        Dictionary* item = H::dbItem(rewards[i]);
        if (Sprite* quality = HVRLoadSprite::createSprite(HVRCommonUtils::getToolBgByColor(std::atoi(R::getString(item, "color").c_str())))) {
            quality->setScale(0.5f);
            quality->setPosition(centre);
            m_rewardNode->addChild(quality);
        }
        if (Sprite* icon = HVRLoadSprite::createSprite(R::getString(item, "icon") + ".png")) {
            icon->setScale(0.6f);
            icon->setPosition(centre);
            m_rewardNode->addChild(icon);
        }
    }
    // Moves the tip into the reward node after the frames, so it is drawn over them and shares
    // their coordinates. When the clearing above has taken it out, it is put back here too.
    if (m_desNode && m_desNode->getParent() != m_rewardNode.get()) {
        // Keeps the node alive between leaving one parent and joining the next.
        AutoSafeRef keep(m_desNode.get());
        m_desNode->removeFromParent();
        m_rewardNode->addChild(m_desNode.get());
    }
}

void HVRAllianceExploreDlg::onEnter() {
    HVRBaseDialog::onEnter();
    setTouchEnabled(true);
    // Once a second, under a key that onExit uses to stop it.
    schedule([this](float dt) { onEnterFrame(dt); }, 1.0f, "exploreFrame");
    HVRNotificationCenter::sharedNotificationCenter()->addObserver(this, &HVRAllianceExploreDlg::onMonsterUpdate,
                                                                   notice::kMonsterUpdate);
}

// Undoes what onEnter set up, so neither the timer nor the notification reaches a dialog that is
// off stage.
void HVRAllianceExploreDlg::onExit() {
    setTouchEnabled(false);
    unschedule("exploreFrame");
    HVRNotificationCenter::sharedNotificationCenter()->removeObserver(this, notice::kMonsterUpdate);
    HVRBaseDialog::onExit();
}

// The notification carries a tile index. Updates of other tiles are ignored; one for this tile
// runs the timer's check at once instead of up to a second later.
void HVRAllianceExploreDlg::onMonsterUpdate(Ref* tile) {
    auto* index = dynamic_cast<Integer*>(tile);
    if (index && index->getValue() == m_tileIndex) onEnterFrame(0);
}

void HVRAllianceExploreDlg::onEnterFrame(float) {
    // Closing below may drop the last reference to the dialog; this one holds it until the method
    // returns.
    AutoSafeRef keep(this);
    HVRWorldController* world = HVRWorldController::getInstance();
    // The monster's time is over or its tile is gone: all dialogs close, the map redraws the tile
    // if a world scene is there, and nothing else is touched.
    if (world->getTime() > monsterEnd()) {
        HVRDialogController::getInstance()->removeAllDialog();
        if (HVRWorldSeam* scene = HVRWorldSeam::current()) scene->updateDynamicMap(world->getPointByIndex(m_tileIndex));
        return;
    }
    if (m_countdown) m_countdown->setString(HVRMonsterDetailDlg::countdownText(monsterEnd()));
    // A march is now stationed on the tile, so this dialog gives way to the one with the attack's
    // details. The index is checked before the cast, as a negative one would turn into a large
    // unsigned key.
    if (m_tileIndex > 0 && world->stationedMarchTable.count(static_cast<uint32_t>(m_tileIndex))) {
        closeSelf();
        if (HVRBaseDialog* detail = HVRMonsterAttackDetailDlg::create(static_cast<uint32_t>(m_tileIndex)))
            HVRDialogController::getInstance()->addDialogInView(detail, false, false, false);
    }
}

// Accepts a duration only if the march there, the raid and the exploration all end before the
// monster leaves. A refusal shows a hint and returns before m_choice changes, so an earlier
// accepted choice still stands.
void HVRAllianceExploreDlg::selectTime(int tag) {
    const int minutes = choiceMinutes(tag);
    if (minutes == 0 || m_tileIndex < 0) return;
    HVRWorldController* world = HVRWorldController::getInstance();
    // Milliseconds to seconds, kept as a double; the march time below is cut to whole seconds.
    const double left = (monsterEnd() - world->getTime()) / 1000;
    const int raid = std::atoi(R::getString(H::dbItem(monsterId()), "raid_time").c_str());
    const int selfIndex = static_cast<int>(HVRWorldController::getIndexByPoint(world->getOwnCityPoint()));
    const int march = static_cast<int>(world->getMarchTime(selfIndex, m_tileIndex, 6, 0, false, false) / 1000);
    // raid_time counts in minutes. With a march of 120 s, a raid_time of 5 and the 10 minute
    // choice, 120 + 300 + 600 = 1020 s are needed: 1000 left is refused, exactly 1020 is enough.
    if (left < static_cast<double>(march) + raid * 60.0 + minutes * 60.0) {
        exploreHint(H::text("1000105"));
        return;
    }
    m_choice = tag;
    if (m_okBtn) m_okBtn->setEnabled(true);
    if (m_selectSpr) m_selectSpr->setVisible(true);
}

void HVRAllianceExploreDlg::onTimeSelectClick(Ref* sender, Control::EventType) {
    auto* button = dynamic_cast<Node*>(sender);
    if (!button) return;
    selectTime(button->getTag());
    // The marker moves only when the tag is the accepted choice, so a refused button doesn't get
    // it.
    if (m_selectSpr && m_choice == button->getTag()) m_selectSpr->setPosition(button->getPosition());
}

// Checks alliance, building, main city level and stamina in that order and shows the hint of the
// first that fails. The dialog then stays open, so the player can try again.
void HVRAllianceExploreDlg::onOkClick(Ref*, Control::EventType) {
    if (m_tileIndex < 0 || m_choice < 0) return;
    // closeSelf may release the dialog while its own button handler is still running.
    AutoSafeRef keep(this);
    HVRBuildingController* buildings = HVRBuildingController::getInstance();
    HVRWorldController* world = HVRWorldController::getInstance();
    const int level = R::getInt(H::dbItem(monsterId()), "level");
    if (!HVRGlobalData::shared()->playerInfo.isInAlliance()) {
        exploreHint(H::text("1000111"));
    } else if (!buildings->isExistBuildByTypeLv(kWarHallType, 1)) {
        exploreHint("", H::text("1000101"), 2);
    } else if (buildings->getMainCityLv(true) < level) {
        // The main city must reach at least the monster's level; an equal level passes. Stamina
        // equal to the cost passes in the same way.
        exploreHint(H::text("1000100"));
    } else if (world->staminaValue < HVRGlobalData::shared()->worldConfig.monsterExpDecr) {
        exploreHint(H::text("137490"));
    } else {
        // Passes the choice as its tag, 1 to 4, and not as minutes.
        world->openMarchDeploy(static_cast<uint32_t>(m_tileIndex), 1, 0, 4, m_choice, "", 6);
        closeSelf();
    }
}

void HVRAllianceExploreDlg::onCancelClick(Ref*, Control::EventType) { closeSelf(); }

void HVRAllianceExploreDlg::onTipClick(Ref*, Control::EventType) {
    if (HVRTipsDlg* tips = HVRTipsDlg::create(H::text("1000110"), TextHAlignment::CENTER))
        HVRDialogController::getInstance()->addDialog(tips, false, true);
}

void HVRAllianceExploreDlg::showRewardTip(size_t reward, Node* frame) {
    const std::vector<std::string> rewards = rewardIds();
    // The list is read anew and may be shorter than when the frames were drawn, so the index is
    // checked against it.
    if (!m_desNode || reward >= rewards.size()) return;
    // The frame's position can be used directly because updateText made the tip a child of the
    // same node.
    m_desNode->setPosition(frame->getPosition() + Vec2(20, -130));
    m_desNode->setVisible(true);
    const std::string& id = rewards[reward];
    HVRToolController* tools = HVRToolController::getInstance();
    // An id that is no number gives 0 and goes to the database branch.
    const int itemId = std::atoi(id.c_str());
    // A resource is no item: its texts come from the database entry.
    if (itemId != 0 && tools->hasToolInfo(itemId) && tools->getToolInfoById(itemId)->itemId != 0) {
        HVRToolInfo* tool = tools->getToolInfoById(itemId);
        if (m_desName) m_desName->setString(tool->getName());
        if (m_desLabel) m_desLabel->setString(H::text(tool->des));
    } else {
        Dictionary* item = H::dbItem(id);
        if (m_desName) m_desName->setString(H::text(R::getString(item, "name")));
        if (m_desLabel) m_desLabel->setString(H::text(R::getString(item, "des")));
    }
}

// Shows a reward's tip while the finger is down. It returns true wherever the touch lands, so that
// onTouchEnded follows to hide the tip and can close the dialog.
bool HVRAllianceExploreDlg::onTouchBegan(Touch* touch, Event*) {
    if (m_desNode) m_desNode->setVisible(false);
    if (!m_rewardNode) return true;
    const size_t rewards = rewardIds().size();
    for (size_t i = 0; i < rewards; ++i) {
        // A reward whose frame sprite could not be made has no child with its tag and is passed
        // over.
        Node* frame = m_rewardNode->getChildByTag(static_cast<int>(i) + 1);
        if (frame && isTouchInside(frame, touch)) {
            showRewardTip(i, frame);
            break;
        }
    }
    return true;
}

void HVRAllianceExploreDlg::onTouchEnded(Touch* touch, Event*) {
    if (m_desNode) m_desNode->setVisible(false);
    // A release outside the background closes the dialog, and so does any release when the layout
    // has no background.
    if (!m_bg || !isTouchInside(m_bg.get(), touch)) closeSelf();
}

bool HVRAllianceExploreDlg::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_bg", Scale9Sprite*, m_bg);
    HVR_BIND_MEMBER("m_okBtn", ControlButton*, m_okBtn);
    HVR_BIND_MEMBER("m_cancelBtn", ControlButton*, m_cancelBtn);
    HVR_BIND_MEMBER("m_richTTFNode", Node*, m_richTTFNode);
    HVR_BIND_MEMBER("m_titleText", HVRLabel*, m_titleText);
    HVR_BIND_MEMBER("m_titleText1", HVRLabel*, m_titleText1);
    HVR_BIND_MEMBER("m_infoTTF0", HVRLabel*, m_infoTTF0);
    HVR_BIND_MEMBER("m_infoTTF1", HVRLabel*, m_infoTTF1);
    // The layout's names count from 1 and the array from 0, so m_txt1 is the caption for tag 1.
    HVR_BIND_MEMBER("m_txt1", HVRLabel*, m_txt[0]);
    HVR_BIND_MEMBER("m_txt2", HVRLabel*, m_txt[1]);
    HVR_BIND_MEMBER("m_txt3", HVRLabel*, m_txt[2]);
    HVR_BIND_MEMBER("m_txt4", HVRLabel*, m_txt[3]);
    HVR_BIND_MEMBER("m_selectSpr", Sprite*, m_selectSpr);
    HVR_BIND_MEMBER("m_rewardNode", Node*, m_rewardNode);
    HVR_BIND_MEMBER("m_desNode", Node*, m_desNode);
    HVR_BIND_MEMBER("m_desName", HVRLabel*, m_desName);
    HVR_BIND_MEMBER("m_desLabel", HVRLabel*, m_desLabel);
    return false;
}

SelectorResolver::MenuItemHandler HVRAllianceExploreDlg::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

SelectorResolver::ControlHandler HVRAllianceExploreDlg::onResolveCCBCCControlSelector(Ref* target,
                                                                                     const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    // The time buttons share this handler, which tells them apart by the tags set in the layout.
    HVR_BIND_CONTROL_SELECTOR("onTimeSelectClick", onTimeSelectClick);
    HVR_BIND_CONTROL_SELECTOR("onOkClick", onOkClick);
    HVR_BIND_CONTROL_SELECTOR("onCancelClick", onCancelClick);
    HVR_BIND_CONTROL_SELECTOR("onTipClick", onTipClick);
    return {};
}
