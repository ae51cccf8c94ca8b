/*
 * Fills a mostly static view once, during init: the sprite sheets are loaded, the layout binds its
 * nodes to the members, then the fixed texts and the reward pictures are put on those nodes. The
 * event is set before init, because the pictures are read from it there. The sheets are given back
 * through one guarded method, called from both cleanup and the destructor. Nothing is refreshed
 * later, so a change in the event does not show on an open view.
 */
#include "view/dialog/activity/HVRActivityChristmasDlg.h"

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRLoadSprite.h"
#include "controller/HVRRewardController.h"
#include "model/HVRDictReader.h"
#include "model/HVRRecordHelpers.h"

using namespace engine;
using R = HVRDictReader;
using HVRRecordHelpers::text;

namespace {

constexpr int kSheets[] = {201, 206, 500, 506};
// Taken from the window height, since y grows upwards: a window 1136 high puts the top node at
// 1079.
constexpr float kTopMargin = 55 + 2;

}  // namespace

HVRActivityChristmasDlg* HVRActivityChristmasDlg::create(HVRActivityEventObj* event) {
    auto* dialog = new (std::nothrow) HVRActivityChristmasDlg();
    if (!dialog) return nullptr;
    dialog->m_event = event;
    return autoreleasedOrNull(dialog, dialog->init());
}

HVRActivityChristmasDlg::~HVRActivityChristmasDlg() { releaseSheets(); }

// The flag lets cleanup and the destructor both call this: the second call finds it cleared, so no
// sheet is given back twice. It also covers a dialog whose base init failed before anything was
// loaded.
void HVRActivityChristmasDlg::releaseSheets() {
    if (!m_sheetsLoaded) return;
    for (int sheet : kSheets) HVRLoadSprite::doResourceByCommonIndex(sheet, false);
    m_sheetsLoaded = false;
}

bool HVRActivityChristmasDlg::init() {
    if (!HVRBaseDialog::init()) return false;
    for (int sheet : kSheets) HVRLoadSprite::doResourceByCommonIndex(sheet, true);
    m_sheetsLoaded = true;
    CCBLoadFile(kLayout, this, this);
    const Size window = Director::getInstance()->getWinSize();
    setContentSize(window);
    if (m_topNode) m_topNode->setPositionY(window.height - kTopMargin);
    setLabelText(m_titleTxt.get(), text("170055"));
    setLabelText(m_txt1.get(), text("170060"));
    setLabelText(m_titleTxt_1.get(), text("105847"));
    setLabelText(m_startTip.get(), text("105848"));
    initReward();
    return true;
}

Node* HVRActivityChristmasDlg::getRewardIcon(int index) const {
    switch (index) {
        case 0: return m_rewardIcon1.get();
        case 1: return m_rewardIcon2.get();
        case 2: return m_rewardIcon3.get();
        default: return nullptr;
    }
}

// Needs the layout loaded first, as the icon nodes are null until then. It adds children without
// removing earlier ones, so init calls it just once. A null event or reward list leaves the nodes
// bare.
void HVRActivityChristmasDlg::initReward() {
    const Array* rewards = m_event ? m_event->getReward() : nullptr;
    if (!rewards) return;
    for (size_t index = 0; index < 3 && index < rewards->count(); ++index) {
        auto* reward = dynamic_cast<Dictionary*>(rewards->objectAtIndex(index));
        Node* icon = getRewardIcon(static_cast<int>(index));
        // A skipped entry does not shift the others: reward 1 still lands on the second icon node.
        if (!reward || !icon) continue;
        const int type = R::getInt(reward, "type");
        // For type 7 "value" is a dictionary and its "id" is used, so {type 7, value {id 200}}
        // gives 200; for other types "value" is the number itself.
        const int value = type == kItemReward ? R::getInt(R::getDict(reward, "value"), "id") : R::getInt(reward, "value");
        // Added before the picture so that it is drawn beneath it, and it stays as an empty frame
        // when no picture is found.
        if (Sprite* frame = HVRLoadSprite::createSprite("icon_kuang.png")) icon->addChild(frame);
        const std::string picture = HVRRewardController::getInstance()->getPicByType(type, value);
        if (picture.empty()) continue;
        if (Sprite* sprite = HVRLoadSprite::createSprite(picture)) {
            HVRCommonUtils::setSpriteMaxSize(sprite, kRewardSize, true);
            icon->addChild(sprite);
        }
    }
}

void HVRActivityChristmasDlg::onEnter() {
    HVRBaseDialog::onEnter();
    setTouchEnabled(true);
}

void HVRActivityChristmasDlg::onExit() {
    setTouchEnabled(false);
    HVRBaseDialog::onExit();
}

void HVRActivityChristmasDlg::cleanup() {
    releaseSheets();
    HVRBaseDialog::cleanup();
}

bool HVRActivityChristmasDlg::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_titleTxt", HVRLabel*, m_titleTxt);
    HVR_BIND_MEMBER("m_titleTxt_1", HVRLabel*, m_titleTxt_1);
    HVR_BIND_MEMBER("m_txt1", HVRLabel*, m_txt1);
    HVR_BIND_MEMBER("m_startTip", HVRLabel*, m_startTip);
    HVR_BIND_MEMBER("m_label_txt", HVRLabel*, m_label_txt);
    HVR_BIND_MEMBER("m_topNode", Node*, m_topNode);
    HVR_BIND_MEMBER("m_picBG1", Sprite*, m_picBG1);
    HVR_BIND_MEMBER("m_picBG2", Sprite*, m_picBG2);
    HVR_BIND_MEMBER("m_picBG3", Sprite*, m_picBG3);
    HVR_BIND_MEMBER("m_rewardIcon1", Node*, m_rewardIcon1);
    HVR_BIND_MEMBER("m_rewardIcon2", Node*, m_rewardIcon2);
    HVR_BIND_MEMBER("m_rewardIcon3", Node*, m_rewardIcon3);
    return false;
}
