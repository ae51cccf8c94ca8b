/*
 * Runs a four-reel draw whose outcome is known before a reel moves. A press sends the command; the
 * reply puts a grade in each reel's target, writes the amounts on the items and sets m_running,
 * and update then moves the reels frame by frame until they have stopped. m_pending covers the
 * time from press to reply and m_running the time from reply to the last stop, and the button
 * ignores presses during both. A reel is a ring of five items of which just the few near the
 * window are children of the clip node; its position in pixels decides which those are.
 */
#include "view/dialog/activity/HVRLoginRewardDlg.h"

#include <cmath>
#include <new>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRClipNode.h"
#include "Ext/GUI/HVRCommonUtilsFly.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRGameDataNotifications.h"
#include "Ext/HVRNotificationCenter.h"
#include "command/LoginCommands.h"
#include "command/NetResult.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/activity/LotteryItem.h"

using namespace engine;

namespace {

// 5 x 188 = 940 pixels; positions grow without wrapping and are reduced by this when an item is
// looked up.
constexpr float kLoop = HVRLoginRewardDlg::kGrades * HVRLoginRewardDlg::kItemHeight;  ///< one turn of a reel
// 752 pixels, so that the last grade is the current item at offset 0. It has to agree with the two
// items initItemPosition places.
constexpr float kStartPosition = 4 * HVRLoginRewardDlg::kItemHeight;
constexpr float kReelStep = 160;      ///< from one reel's x to the next
constexpr float kTopSpeed = 564;      ///< pixels per second, three items
constexpr float kStopSpeed = 188;     ///< one item a second
// From rest the top speed is reached after one second and 282 pixels; braking down to 188 takes
// two thirds of a second and about 251 pixels.
constexpr float kAcceleration = 564;  ///< pixels per second squared, both ways
// The speeds a reel is held at: two units in the last place above 564 and seven below 188, so a
// reel at top speed is past the acceleration test and one at stop speed past the braking test.
constexpr float kHeldTopSpeed = 564.00012f;
constexpr float kHeldStopSpeed = 187.99989f;
constexpr float kRemoveBelow = 90;  ///< the item below goes out once the current one moved this far
constexpr float kAddAhead = 98;     ///< the item two grades ahead comes in once it moved this far
// This leaves the last 20 of an item's 188 pixels, about 0.106 second at stop speed. A reel that
// steps over the window goes round once more, 940 pixels, before it can stop.
constexpr float kStopWindow = 168;  ///< the target may stop once the current item moved this far

}  // namespace

HVRLoginRewardDlg::HVRLoginRewardDlg() {
    m_nodeLotteryView = nullptr;
    m_nodeLotteryCell = nullptr;
    m_btnLottery = nullptr;
    m_title = nullptr;
    m_clip = nullptr;
    for (auto& reel : m_items)
        for (auto& slot : reel) slot = nullptr;
}

HVRLoginRewardDlg::~HVRLoginRewardDlg() = default;

HVRLoginRewardDlg* HVRLoginRewardDlg::create() {
    auto* dialog = new (std::nothrow) HVRLoginRewardDlg();
    if (!dialog) return nullptr;
    return autoreleasedOrNull(dialog, dialog->init());
}

bool HVRLoginRewardDlg::init() {
    if (!CCIFTouchNode::init()) return false;
    Scene* scene = Director::getInstance()->getRunningScene();
    if (!scene) return false;
    m_running = false;
    // closeSelf finds the dialog by this tag alone, so it must be set before the dialog enters the
    // scene.
    setTag(kTag);
    const Size window = Director::getInstance()->getWinSize();
    // Black at opacity 80 of 255, about 31 %. It is added before the layout is loaded so that it
    // lies beneath it.
    LayerColor* shade = LayerColor::create(Color4B(0, 0, 0, 80), window.width, window.height);
    if (shade) {
        shade->setAnchorPoint(Vec2::ZERO);
        addChild(shade);
    }
    // Loading the layout fills the bound members through onAssignCCBMemberVariable, so the title,
    // the button and the cell can't be used before this. Each is tested for null, as a layout may
    // lack it.
    if (!CCBLoadFile(kLayout, this, this)) return false;
    if (m_title) m_title->setString(HVRRecordHelpers::text("102350"));
    setButtonTitle("102355");
    if (m_nodeLotteryCell) {
        m_clip = HVRClipNode::create(m_nodeLotteryCell->getContentSize());
        if (m_clip) m_nodeLotteryCell->addChild(m_clip.get());
    }
    // The items must exist before they are placed: initItemPosition reads m_items.
    initItemArray();
    initItemPosition();
    // Joining the scene comes last: a failed init leaves nothing in it, and onEnter finds the
    // reels ready.
    scene->addChild(this);
    return true;
}

// The title is set for all three states because the dialog switches the button on and off, and the
// text must not change with that.
void HVRLoginRewardDlg::setButtonTitle(const std::string& key) {
    if (!m_btnLottery) return;
    const std::string title = HVRRecordHelpers::text(key);
    for (Control::State state : {Control::State::NORMAL, Control::State::HIGHLIGHTED, Control::State::DISABLED})
        m_btnLottery->setTitleForState(title, state);
}

// Fills the grid with one item per reel and grade. The labels stay hidden until setItemArrayLabel
// has the amounts, and an item that could not be made stays null, which later steps test for.
void HVRLoginRewardDlg::initItemArray() {
    for (int reel = 0; reel < kReels; ++reel) {
        for (int grade = 0; grade < kGrades; ++grade) {
            LotteryItem* item = LotteryItem::create(reel, grade);
            if (item && item->getLabel()) item->getLabel()->setVisible(false);
            m_items[reel][grade] = item;
        }
    }
}

void HVRLoginRewardDlg::initItemPosition() {
    if (!m_clip) return;
    m_clip->removeAllChildren();
    // The row is centred in the clip node: with a width of 640, x0 is (640 - 630) / 2 = 5 and the
    // reels stand at 5, 165, 325 and 485.
    const float x0 = (m_clip->getContentSize().width - 600 - 30) / 2;
    for (int i = 0; i < kReels; ++i) {
        const float x = x0 + kReelStep * i;
        // These are the two items updateSingle derives from the start position: 752 / 188 = 4
        // makes grade 4 the current one at y 0, and (4 + 1) % 5 = 0 is the one above it.
        if (LotteryItem* bottom = m_items[i][kGrades - 1].get()) {
            bottom->setPosition(Vec2(x, 0));
            m_clip->addChild(bottom);
        }
        if (LotteryItem* top = m_items[i][0].get()) {
            top->setPosition(Vec2(x, kItemHeight));
            m_clip->addChild(top);
        }
        Reel& reel = m_reels[i];
        // This marks a reel that has not stopped yet, not one in motion; nothing moves until
        // doLottery sets m_running.
        reel.spinning = true;
        // The delay is drawn per reel in steps of 0.05 second, so the reels need not start
        // together.
        reel.delay = static_cast<float>(m_random.below(4)) * 0.05f;
        reel.position = kStartPosition;
        reel.speed = 0;
        reel.target = -1;
    }
}

// Touches and the frame update are on only while the dialog is on stage; onExit undoes them in
// reverse order before it calls the base class.
void HVRLoginRewardDlg::onEnter() {
    CCIFTouchNode::onEnter();
    setTouchEnabled(true);
    scheduleUpdateWithPriority(0);
}

void HVRLoginRewardDlg::onExit() {
    unscheduleUpdate();
    setTouchEnabled(false);
    CCIFTouchNode::onExit();
}

bool HVRLoginRewardDlg::onTouchBegan(Touch* touch, Event*) {
    if (m_nodeLotteryView && touch && isTouchInside(m_nodeLotteryView.get(), touch)) return true;
    // Leaving the scene may drop the last reference, and members are still run afterwards, so the
    // dialog holds itself until the end.
    retain();
    closeSelf();
    // loginAward is false from the successful reply on, so closing in mid-spin posts the resource
    // update too; closing before the draw does not.
    if (!HVRGlobalData::shared()->loginAward) afterGetReward();
    release();
    return true;
}

void HVRLoginRewardDlg::keyBackClicked() {
    if (m_running) return;
    closeSelf();
}

void HVRLoginRewardDlg::closeSelf() {
    if (Scene* scene = Director::getInstance()->getRunningScene()) scene->removeChildByTag(kTag, true);
}

void HVRLoginRewardDlg::afterGetReward() {
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kCityResourcesUpdate);
}

void HVRLoginRewardDlg::flyMessage(const std::string& text) {
    const Size window = Director::getInstance()->getWinSize();
    HVRCommonUtils::flyTextOnParent(text, this, Vec2(window.width / 2, window.height / 2), Color3B::RED);
}

// One button, three cases: an open award is drawn, a spent award without a grade gives a message,
// and a finished draw closes the dialog.
void HVRLoginRewardDlg::keypressedBtnLottery(Ref*, Control::EventType) {
    if (m_running || m_pending) return;
    if (HVRGlobalData::shared()->loginAward) {
        if (m_btnLottery) m_btnLottery->setEnabled(false);
        sendLottery();
        return;
    }
    // Reached with the award already spent and no grade in reel 0, as when the dialog is made
    // after the day's draw.
    if (m_reels[0].target == -1) {
        flyMessage(HVRRecordHelpers::text(kNotReadyKey));
        return;
    }
    retain();
    closeSelf();
    afterGetReward();
    release();
}

void HVRLoginRewardDlg::sendLottery() {
    // Set before the command goes out, so a reply that came during the send would still clear it
    // last.
    m_pending = true;
    auto* command = new LoginRewardCommand();
    command->setCallback(CallFuncO::create(this, &HVRLoginRewardDlg::onLotteryCallback, nullptr));
    command->sendAndRelease();
}

void HVRLoginRewardDlg::onLotteryCallback(Ref* result) {
    // The lock and the button are reset before the result is looked at, so that a timeout or a
    // refusal leaves the player able to press again.
    m_pending = false;
    if (m_btnLottery) m_btnLottery->setEnabled(true);
    auto* net = dynamic_cast<NetResult*>(result);
    if (!net || net->getErrorCode() == NetResult::kTimeout) return;
    // A refusal carries the text key of its message as data. loginAward stays set, so the next
    // press sends a new draw.
    if (net->getErrorCode() != NetResult::kSuccess) {
        auto* code = dynamic_cast<String*>(net->getData());
        flyMessage(HVRRecordHelpers::text(code ? code->getCString() : ""));
        return;
    }
    HVRGlobalData* data = HVRGlobalData::shared();
    // The draw is made: it is not offered again.
    data->loginAward = false;
    // The grades come from the shared data, not from the result object, so they must be stored
    // there before this callback runs.
    for (int i = 0; i < kReels; ++i) {
        const int grade = data->loginLottery.grades[static_cast<size_t>(i)];
        // A target outside 0 to 4 could never equal the (i + 1) % kGrades of updateSingle and its
        // reel would not stop, so such a reply starts no spin.
        if (grade < 0 || grade >= kGrades) return;
        m_reels[i].target = grade;
    }
    setItemArrayLabel();
    doLottery();
}

void HVRLoginRewardDlg::setItemArrayLabel() {
    const HVRLoginLotteryInfo& info = HVRGlobalData::shared()->loginLottery;
    for (int reel = 0; reel < kReels; ++reel) {
        for (int grade = 0; grade < kGrades; ++grade) {
            const int amount = info.amounts[static_cast<size_t>(reel)][static_cast<size_t>(grade)];
            // An amount of -1 ends the reel's list: with 100, 200, -1 the items of grades 0 and 1
            // get a label and the rest are left as they are.
            if (amount == -1) break;
            LotteryItem* item = m_items[reel][grade].get();
            HVRLabel* label = item ? item->getLabel() : nullptr;
            if (!label) continue;
            label->setString(std::to_string(amount) + LotteryItem::nameOfType(reel));
            label->setVisible(true);
        }
    }
}

void HVRLoginRewardDlg::doLottery() {
    // The callback has just enabled the button; it is off again for the length of the spin.
    if (m_btnLottery) m_btnLottery->setEnabled(false);
    m_running = true;
}

// Called in the frame the last reel stops. With loginAward cleared and the targets set, the next
// press takes the closing branch of keypressedBtnLottery.
void HVRLoginRewardDlg::lotteryFinish() {
    m_running = false;
    setButtonTitle("102356");
    if (m_btnLottery) m_btnLottery->setEnabled(true);
}

void HVRLoginRewardDlg::update(float dt) {
    if (!m_running) return;
    bool anySpinning = false;
    for (int i = 0; i < kReels; ++i) {
        Reel& reel = m_reels[i];
        if (!reel.spinning) continue;
        // Only the part of the frame after the delay turns the reel. With a delay of 0.05 and
        // frames of 0.016, three frames leave 0.002 and the fourth turns it for 0.014 second.
        if (dt > reel.delay) {
            updateSingle(i, dt - reel.delay);
            reel.delay = 0;
        } else {
            reel.delay -= dt;
        }
        // Read after updateSingle, so a reel that stopped in this frame no longer counts.
        anySpinning = anySpinning || reel.spinning;
    }
    if (!anySpinning) lotteryFinish();
}

bool HVRLoginRewardDlg::inClip(Node* item) const { return item && m_clip && item->getParent() == m_clip.get(); }

// Moves one reel by one frame: it swaps items at the edges, picks the distance for the phase
// (speed up, hold, brake, crawl), then shifts the visible items together.
void HVRLoginRewardDlg::updateSingle(int r, float dt) {
    Reel& reel = m_reels[r];
    auto& items = m_items[r];
    // A position of 1000 gives p = 60, so item 0 is current and has sunk 60 pixels below y 0.
    // These values are from before this frame's movement.
    const float p = std::fmod(reel.position, kLoop);
    const int i = static_cast<int>(p / kItemHeight) % kGrades;
    const float o = std::fmod(p, kItemHeight);
    LotteryItem* current = items[i].get();
    if (!current || !m_clip) return;
    if (o > kRemoveBelow) {
        LotteryItem* below = items[(i + kGrades - 1) % kGrades].get();
        if (inClip(below)) below->removeFromParent();
    }
    if (o > kAddAhead) {
        LotteryItem* ahead = items[(i + 2) % kGrades].get();
        if (ahead && !inClip(ahead)) {
            // Placed relative to the current item's real position instead of a computed one, so
            // rounding can't open a gap between the items.
            ahead->setPosition(Vec2(current->getPositionX(), current->getPositionY() + 2 * kItemHeight));
            m_clip->addChild(ahead);
        }
    }
    float d = 0;
    // Braking starts at a point tied to the target. For target 2 that is 14 x 188 = 2632; the
    // speed reaches 188 near 2883, and the reel stops just past 3176, with item 1 current and item
    // 2 next. One grade more adds 188 pixels to the run.
    if (reel.position < static_cast<float>(reel.target + 12) * kItemHeight) {
        if (reel.speed < kTopSpeed) {
            const float a = kAcceleration * dt;
            // a already contains dt, so the second term is half the acceleration times dt squared:
            // from rest with dt 0.1, a is 56.4 and d is 2.82 pixels.
            d = static_cast<float>(static_cast<double>(reel.speed) * dt + 0.5 * static_cast<double>(a) * dt);
            const float speed = reel.speed + a;
            reel.speed = speed > kTopSpeed ? kHeldTopSpeed : speed;
        } else {
            d = reel.speed * dt;
        }
    } else if (reel.speed > kStopSpeed) {
        const float a = -kAcceleration * dt;
        d = static_cast<float>(static_cast<double>(reel.speed) * dt + 0.5 * static_cast<double>(a) * dt);
        const float speed = reel.speed + a;
        reel.speed = speed < kStopSpeed ? kHeldStopSpeed : speed;
    } else {
        d = reel.speed * dt;
        // The target is the next item up and has less than 20 pixels to go: the current item is
        // taken out, the target is set exactly on y 0, and the return skips the normal movement.
        if (o > kStopWindow && (i + 1) % kGrades == reel.target) {
            current->removeFromParent();
            if (LotteryItem* target = items[static_cast<size_t>(reel.target)].get()) target->setPositionY(0);
            reel.spinning = false;
            return;
        }
    }
    current->setPositionY(current->getPositionY() - d);
    // An item added above in this same call is shifted too, which keeps the spacing at 188.
    for (int k : {1, 2}) {
        LotteryItem* next = items[(i + k) % kGrades].get();
        if (inClip(next)) next->setPositionY(next->getPositionY() - d);
    }
    reel.position += d;
}

LotteryItem* HVRLoginRewardDlg::getItemByTypeAndColor(int reel, int grade) const {
    if (reel < 0 || reel >= kReels || grade < 0 || grade >= kGrades) return nullptr;
    return m_items[reel][grade].get();
}

SelectorResolver::MenuItemHandler HVRLoginRewardDlg::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

SelectorResolver::ControlHandler HVRLoginRewardDlg::onResolveCCBCCControlSelector(Ref* target,
                                                                                   const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("keypressedBtnLottery", keypressedBtnLottery);
    return {};
}

// The quoted names are the layout's own, so they must stay as they are even if a member is
// renamed.
bool HVRLoginRewardDlg::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_nodeLotteryView", Node*, m_nodeLotteryView);
    HVR_BIND_MEMBER("m_nodeLotteryCell", Node*, m_nodeLotteryCell);
    HVR_BIND_MEMBER("m_btnLottery", ControlButton*, m_btnLottery);
    HVR_BIND_MEMBER("m_title", Label*, m_title);
    return false;
}
