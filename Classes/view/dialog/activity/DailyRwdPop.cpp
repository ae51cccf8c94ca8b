/*
 * Shows the first reward of one sign-in day in a dialog, with its picture, name, amount and
 * description. init fills everything once from PortActController's record, and nothing updates it
 * afterwards. While on stage the dialog takes all touches that reach it, and a release outside
 * m_touchNode closes it through HVRDialogController.
 */
#include "view/dialog/activity/DailyRwdPop.h"

#include <new>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRRewardController.h"
#include "controller/HVRToolController.h"
#include "controller/PortActController.h"
#include "model/HVRDictReader.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/activity/DailyCell.h"
#include "view/dialog/activity/DailyRwdCell.h"

using namespace engine;
using R = HVRDictReader;
using HVRRecordHelpers::text;

namespace {

constexpr int kGoodsType = 7;

}  // namespace

DailyRwdPop* DailyRwdPop::create(int day) {
    auto* pop = new (std::nothrow) DailyRwdPop();
    if (!pop) return nullptr;
    return autoreleasedOrNull(pop, pop->init(day));
}

DailyRwdPop::~DailyRwdPop() {
    // The flag is set only after the base init succeeds, so a failed dialog gives back nothing.
    if (m_sheetHeld) HVRLoadSprite::doResourceByCommonIndex(kSheet, false);
}

// Fails only when the base dialog does. A day without a usable record still returns true, and the
// dialog opens with its layout unfilled and can be closed as usual.
bool DailyRwdPop::init(int day) {
    if (!HVRBaseDialog::init()) return false;
    HVRLoadSprite::doResourceByCommonIndex(kSheet, true);
    m_sheetHeld = true;
    m_day = day;
    CCBLoadFile(kLayout, this, this);
    setContentSize(Director::getInstance()->getWinSize());

    const auto& days = PortActController::getInstance()->dailyRwdMap;
    const auto found = days.find(day);
    if (found == days.end() || !found->second->reward || found->second->reward->count() == 0) return true;
    auto* first = dynamic_cast<Dictionary*>(found->second->reward->objectAtIndex(0));
    if (!first) return true;
    const int type = R::getInt(first, "type");
    // Kept as a number, unlike DayReward's countText, because the name line below compares it with
    // 1.
    int amount = 0;
    std::string picture;
    std::string name;
    std::string desKey;
    // Only this branch can set desKey; for other types the description label is emptied.
    if (type == kGoodsType) {
        const Dictionary* value = R::findDict(first, "value");
        if (!value) return true;
        const std::string id = R::getString(value, "id");
        amount = R::getInt(value, "num");
        picture = HVRCommonUtils::getIcon(id);
        name = HVRCommonUtils::getNameById(id, 0);
        // The lookup takes a number, so "id" is read a second time as an int.
        if (HVRToolInfo* tool = HVRToolController::getInstance()->getToolInfoById(R::getInt(value, "id")))
            desKey = tool->des;
    } else {
        HVRRewardController* rewards = HVRRewardController::getInstance();
        picture = rewards->getPicByType(type, 0);
        name = rewards->getNameByType(type, 0);
        amount = R::getInt(first, "num");
    }
    if (m_bgNode) {
        // The day's multiple picks the frame: 2 gives "kuang2.png".
        if (Sprite* frame = HVRLoadSprite::createSprite("kuang" + std::to_string(found->second->multiple) + ".png"))
            m_bgNode->addChild(frame);
    }
    if (m_picNode) {
        Sprite* icon = DailyRwdCell::rewardIcon(picture, false);
        // Scaled here to the 90 of the calendar tile, so rewardIcon is told not to apply its own
        // 110.
        HVRCommonUtils::setSpriteMaxSize(icon, DailyCell::kIconSize, true);
        if (icon) m_picNode->addChild(icon);
    }
    // With amount 5 the name is followed by three spaces and "X5"; with 1 or less it stands alone.
    setLabelText(m_nameLabel.get(), amount > 1 ? name + "   X" + std::to_string(amount) : name);
    setLabelText(m_desLabel.get(), desKey.empty() ? std::string() : text(desKey));
    return true;
}

void DailyRwdPop::onEnter() {
    HVRBaseDialog::onEnter();
    setTouchEnabled(true);
}

void DailyRwdPop::onExit() {
    // Undoes onEnter in reverse, with touches off before the base class leaves the stage.
    setTouchEnabled(false);
    HVRBaseDialog::onExit();
}

// Accepts touches wherever they start, since onTouchEnded needs the releases outside the panel to
// close the dialog.
bool DailyRwdPop::onTouchBegan(Touch*, Event*) { return true; }

void DailyRwdPop::onTouchEnded(Touch* touch, Event*) {
    // Only the release point counts, so a touch that starts on the panel and ends outside closes
    // the dialog. If the layout binds no m_touchNode, any release does.
    if (m_touchNode && isTouchInside(m_touchNode.get(), touch)) return;
    // Stays the last statement: the dialog may be destroyed once the controller lets go of it, so
    // no member should be used after this call.
    HVRDialogController::getInstance()->removeDialog(this, true);
}

// Runs during CCBLoadFile in init; a name absent from the layout leaves its member null, hence the
// tests before each node is used.
bool DailyRwdPop::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_touchNode", Node*, m_touchNode);
    HVR_BIND_MEMBER("m_bgNode", Node*, m_bgNode);
    HVR_BIND_MEMBER("m_picNode", Node*, m_picNode);
    HVR_BIND_MEMBER("m_nameLabel", HVRLabel*, m_nameLabel);
    HVR_BIND_MEMBER("m_desLabel", HVRLabel*, m_desLabel);
    return false;
}
