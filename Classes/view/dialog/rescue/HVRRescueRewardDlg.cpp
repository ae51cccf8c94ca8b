/*
 * Builds the reward dialog hidden, credits the rewards and then plays a chain of entrance
 * animations in which each step starts the next. init() scales or fades the parts to nothing and
 * fills in the texts, goods and hero picture; showSelf() starts the chain at the background. After
 * the lines it splits into two branches: the title leads to the reward text, while the person
 * leads to the new mark, the reward pops and the welcome button. Where the background, person or
 * title is missing, its step calls the next one directly, so the button is still reached.
 */
#include "view/dialog/rescue/HVRRescueRewardDlg.h"

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "controller/HVRHelicopterController.h"
#include "controller/HVRToolController.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/rescue/HVRRescuePictures.h"

using namespace engine;

namespace {

constexpr int kCommonSheet = 11;
constexpr int kGeneralSheet = 1;
// Names the timer of the reward pops; scheduling and unscheduling must use the same key, or the
// pops could not be stopped.
constexpr const char* kPopKey = "rescue-reward-pop";

void fadeFromNothing(Node* node) {
    if (node) node->setOpacity(0);
}

}  // namespace

HVRRescueRewardDlg* HVRRescueRewardDlg::create() {
    auto* popup = new (std::nothrow) HVRRescueRewardDlg();
    if (!popup) return nullptr;
    return autoreleasedOrNull(popup, popup->init());
}

// Covers a dialog destroyed without cleanup() having run, such as one whose init() failed; after a
// cleanup() the flag in releaseSheets() makes the second release do nothing.
HVRRescueRewardDlg::~HVRRescueRewardDlg() {
    unschedule(kPopKey);
    releaseSheets();
}

void HVRRescueRewardDlg::cleanup() {
    releaseSheets();
    CCIFTouchNode::cleanup();
}

// Pairs the two loads of init() with exactly one release. The flag is cleared first, so whichever
// of cleanup() and the destructor comes second returns at once.
void HVRRescueRewardDlg::releaseSheets() {
    if (!m_sheetsLoaded) return;
    m_sheetsLoaded = false;
    HVRLoadSprite::doResourceByCommonIndex(kCommonSheet, false);
    HVRLoadSprite::doResourceByGeneralIndex(kGeneralSheet, false);
}

bool HVRRescueRewardDlg::init() {
    if (!CCIFTouchNode::init()) return false;
    HVRLoadSprite::doResourceByCommonIndex(kCommonSheet, true);
    HVRLoadSprite::doResourceByGeneralIndex(kGeneralSheet, true);
    // Set only once both sheets are requested; a base init() that fails returns earlier, and then
    // nothing is released.
    m_sheetsLoaded = true;
    setTouchEnabled(true);
    CCBLoadFile(kLayout, this, this);
    // The layout holds the final look, so the parts are hidden here, after the load has bound them
    // and before the first frame. Each part's animation later brings it back to scale 1 or full
    // opacity.
    if (m_bg) m_bg->setScale(0);
    for (Node* node : {static_cast<Node*>(m_upLine.get()), static_cast<Node*>(m_downLine.get()),
                       static_cast<Node*>(m_name.get()), static_cast<Node*>(m_rewardText.get()),
                       static_cast<Node*>(m_peopleSpr.get())})
        fadeFromNothing(node);
    if (m_welcomeBtn) m_welcomeBtn->setScale(0);
    for (auto& slot : m_rwdNode)
        if (slot) slot->setScale(0);
    if (m_newSpr) {
        m_newSpr->setOpacity(0);
        m_newSpr->setScale(1.5f);
    }
    if (m_name) m_name->setString(HVRRecordHelpers::text("77004001"));
    if (m_rewardText) m_rewardText->setString(HVRRecordHelpers::text("77004002"));
    // Runs as part of creation, so the items are credited even if showSelf() is never called.
    initGoods();
    initHero();
    return true;
}

void HVRRescueRewardDlg::initGoods() {
    HVRHelicopterController* helicopter = HVRHelicopterController::getInstance();
    if (!helicopter->hasItems()) return;
    const std::vector<int>& ids = helicopter->getItemIds();
    const std::vector<int>& counts = helicopter->getItemNums();
    const std::vector<std::string>& types = helicopter->getItemTypes();
    const std::vector<int>& stocks = helicopter->getTotalItemNums();
    const std::vector<std::string>& uuids = helicopter->getUUIDs();
    // Up to three rewards, and only as many as every list of the reply holds.
    size_t rewards = static_cast<size_t>(kRewardSlots);
    // With list sizes 3, 3, 2, 3 and 3 the result is 2, which keeps every index below inside all
    // the lists. The types list is used only for its length.
    for (size_t size : {ids.size(), counts.size(), types.size(), stocks.size(), uuids.size()})
        rewards = std::min(rewards, size);
    for (size_t k = 0; k < rewards; ++k) {
        if (m_rwdPicNode[k])
            if (Sprite* icon = HVRLoadSprite::createSprite(HVRCommonUtils::getIcon(std::to_string(ids[k]))))
                m_rwdPicNode[k]->addChild(icon);
        if (m_rwdNum[k]) m_rwdNum[k]->setString(std::to_string(counts[k]));
    }
    // The item controller gets the value from the total list, not the count shown on the label.
    // The loop does not depend on the layout nodes, so a missing icon or label does not stop the
    // credit.
    for (size_t k = 0; k < rewards; ++k) HVRToolController::getInstance()->addTool(ids[k], stocks[k], uuids[k]);
}

void HVRRescueRewardDlg::initHero() {
    if (!m_peopleSpr) return;
    const std::string picture = getHeroPic(HVRHelicopterController::getInstance()->getCurHeroSaved());
    // When the frame is not found the sprite keeps the one from the layout; the size limit below
    // is applied either way.
    if (SpriteFrame* frame = HVRLoadSprite::getSF(picture)) m_peopleSpr->setSpriteFrame(frame);
    HVRCommonUtils::setSpriteMaxSize(m_peopleSpr.get(), 416);
}

std::string HVRRescueRewardDlg::getHeroPic(int heroId) const {
    return HVRRescuePictures::picture(HVRRescuePictures::people("8000002"), heroId, "_image");
}

void HVRRescueRewardDlg::showSelf() {
    m_shown = true;
    setVisible(true);
    bgAni();
}

void HVRRescueRewardDlg::bgAni() {
    if (!m_bg) {
        bgAniEnd();
        return;
    }
    m_bg->runAction(Sequence::create({ScaleTo::create(kStep, 1), CallFunc::create(this, &HVRRescueRewardDlg::bgAniEnd)}));
}

void HVRRescueRewardDlg::bgAniEnd() {
    if (m_upLine) m_upLine->runAction(FadeIn::create(kStep));
    if (m_downLine) m_downLine->runAction(FadeIn::create(kStep));
    // The delay runs on the dialog itself and lasts as long as the line fades, so the chain goes
    // on even when both lines are missing. The person and title branches then start together.
    runAction(Sequence::create({DelayTime::create(kStep), CallFunc::create([this] {
                                    peopleAni();
                                    titleAni();
                                })}));
}

void HVRRescueRewardDlg::peopleAni() {
    if (!m_peopleSpr) {
        peopleAniEnd();
        return;
    }
    // Moves the person 50 to the left first so that MoveBy ends at the layout position: from x 300
    // it jumps to 250 and slides back to 300.
    m_peopleSpr->setPositionX(m_peopleSpr->getPositionX() - 50);
    m_peopleSpr->runAction(Sequence::create({Spawn::create({FadeIn::create(kStep), MoveBy::create(kStep, Vec2(50, 0))}),
                                             CallFunc::create(this, &HVRRescueRewardDlg::peopleAniEnd)}));
}

void HVRRescueRewardDlg::titleAni() {
    if (!m_name) {
        contentAni();
        return;
    }
    m_name->setScale(1.5f);
    m_name->setOpacity(0);
    m_name->runAction(Sequence::create({Spawn::create({ScaleTo::create(kStep, 1), FadeIn::create(kStep)}),
                                        CallFunc::create(this, &HVRRescueRewardDlg::contentAni)}));
}

void HVRRescueRewardDlg::contentAni() {
    if (!m_rewardText) return;
    m_rewardText->setOpacity(0);
    // Starts 50 lower and rises by the same amount, so the text ends where the layout placed it.
    // This is the end of the title branch.
    m_rewardText->setPositionY(m_rewardText->getPositionY() - 50);
    m_rewardText->runAction(Spawn::create({FadeIn::create(kStep), MoveBy::create(kStep, Vec2(0, 50))}));
}

// Starts the new mark and the pops together. The repeat count excludes the first call, so 3 - 1 =
// 2 repeats make three calls. They are 0.1 s apart while a pop takes 0.15 + 0.15 = 0.3 s, so
// neighbouring pops overlap.
void HVRRescueRewardDlg::peopleAniEnd() {
    newSprAni();
    // Three calls, one per slot.
    schedule([this](float dt) { rewardAni(dt); }, kPopInterval, kRewardSlots - 1, 0, kPopKey);
}

void HVRRescueRewardDlg::newSprAni() {
    if (!m_newSpr) return;
    m_newSpr->setScale(1.5f);
    m_newSpr->runAction(Spawn::create({FadeIn::create(kStep), ScaleTo::create(kStep, 1)}));
}

void HVRRescueRewardDlg::rewardAni(float) {
    if (m_rewardStep >= kRewardSlots) {
        unschedule(kPopKey);
        return;
    }
    const size_t slot = static_cast<size_t>(m_rewardStep);
    // A slot missing from the layout is skipped, but the step below still advances; otherwise the
    // button would never come in. Slots without a reward pop too, since the number of rewards is
    // not looked at here.
    if (m_rwdNode[slot])
        m_rwdNode[slot]->runAction(Sequence::create({ScaleTo::create(kStep, 1.2f), ScaleTo::create(kStep, 1)}));
    ++m_rewardStep;
    // Reached in the same call that starts the third pop, so the button grows while that slot is
    // still moving.
    if (m_rewardStep == kRewardSlots) {
        unschedule(kPopKey);
        btnAni();
    }
}

void HVRRescueRewardDlg::btnAni() {
    if (!m_welcomeBtn) return;
    m_welcomeBtn->setScale(0);
    // Keeps the button from closing the dialog while it is still growing; btnAniEnd() enables it
    // again and sets its title.
    m_welcomeBtn->setEnabled(false);
    m_welcomeBtn->runAction(Sequence::create({ScaleTo::create(kStep, 1.2f), ScaleTo::create(kStep, 1),
                                              CallFunc::create(this, &HVRRescueRewardDlg::btnAniEnd)}));
}

void HVRRescueRewardDlg::btnAniEnd() {
    if (!m_welcomeBtn) return;
    setButtonTitle(m_welcomeBtn.get(), HVRRecordHelpers::text(kWelcomeKey).c_str());
    m_welcomeBtn->setEnabled(true);
}

void HVRRescueRewardDlg::onWelcomeClick(Ref*, Control::EventType) {
    // Touches go off before the dialog leaves its parent. No member may be used after the removal,
    // since the parent's reference may have been the last one.
    setTouchEnabled(false);
    removeFromParent();
}

bool HVRRescueRewardDlg::onTouchBegan(Touch*, Event*) { return true; }

void HVRRescueRewardDlg::onTouchEnded(Touch*, Event*) {}

// Links the layout's names to the members during CCBLoadFile. The layout counts slots from 1 and
// the arrays from 0, so "m_rwdNode3" fills m_rwdNode[2]. A name that matches none returns false.
bool HVRRescueRewardDlg::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_name", HVRLabel*, m_name);
    HVR_BIND_MEMBER("m_rewardText", HVRLabel*, m_rewardText);
    HVR_BIND_MEMBER("m_rwdNode1", Node*, m_rwdNode[0]);
    HVR_BIND_MEMBER("m_rwdNode2", Node*, m_rwdNode[1]);
    HVR_BIND_MEMBER("m_rwdNode3", Node*, m_rwdNode[2]);
    HVR_BIND_MEMBER("m_rwdPicNode1", Node*, m_rwdPicNode[0]);
    HVR_BIND_MEMBER("m_rwdPicNode2", Node*, m_rwdPicNode[1]);
    HVR_BIND_MEMBER("m_rwdPicNode3", Node*, m_rwdPicNode[2]);
    HVR_BIND_MEMBER("m_rwdNum1", HVRLabel*, m_rwdNum[0]);
    HVR_BIND_MEMBER("m_rwdNum2", HVRLabel*, m_rwdNum[1]);
    HVR_BIND_MEMBER("m_rwdNum3", HVRLabel*, m_rwdNum[2]);
    HVR_BIND_MEMBER("m_upLine", Sprite*, m_upLine);
    HVR_BIND_MEMBER("m_downLine", Sprite*, m_downLine);
    HVR_BIND_MEMBER("m_peopleSpr", Sprite*, m_peopleSpr);
    HVR_BIND_MEMBER("m_newSpr", Sprite*, m_newSpr);
    HVR_BIND_MEMBER("m_bg", Scale9Sprite*, m_bg);
    HVR_BIND_MEMBER("m_welcomeBtn", ControlButton*, m_welcomeBtn);
    return false;
}

SelectorResolver::MenuItemHandler HVRRescueRewardDlg::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

SelectorResolver::ControlHandler HVRRescueRewardDlg::onResolveCCBCCControlSelector(Ref* target,
                                                                                   const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onWelcomeClick", onWelcomeClick);
    return {};
}
