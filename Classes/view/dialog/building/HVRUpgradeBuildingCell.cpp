// The requirement rows of the upgrade dialog (UpgradeCell, UpgradeTitleCell).
#include <cctype>
#include <cstdlib>

#include "model/HVRRecordHelpers.h"
#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRCityNotifications.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRIniParser.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRNumberText.h"
#include "Ext/HVRTextHelpers.h"
#include "Ext/HVRXMLParser.h"
#include "controller/HVRBuildingController.h"
#include "controller/HVRCitySeam.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRGuideController.h"
#include "controller/HVRLocalController.h"
#include "controller/HVRQueueController.h"
#include "controller/HVRSceneController.h"
#include "controller/HVRSoundController.h"
#include "controller/HVRToolController.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "view/dialog/HVRYesNoDlg.h"
#include "view/dialog/building/HVRUpgradeBuildingDlg.h"
#include "view/dialog/storeAndBag/HVRBatchBuyItemDlg.h"
#include "view/dialog/HVRUseResToolDlg.h"

using namespace engine;

namespace {

using HVRRecordHelpers::text;

// Looks up a database entry by its decimal id; null when the database itself is not available.
Dictionary* databaseItem(int id) {
    HVRXMLParser* database = HVRLocalController::shared()->DBXMLManager();
    return database ? database->getObjectByKey(std::to_string(id)) : nullptr;
}

const Color3B kRed(255, 0, 0);

// Seconds from now to a queue's finish, truncated and clamped to int.
int secondsLeft(const HVRQueueInfo* queue) {
    // No queue counts as no time left. A finish in the past gives a negative result, so callers
    // must expect values below zero.
    if (!queue) return 0;
    const double left = queue->finishSeconds() - HVRGlobalData::shared()->getWorldTime();
    // Written as a negated comparison so that a NaN also lands here instead of reaching the cast,
    // which would be undefined for it.
    if (!(left > -2e9)) return -2000000000;
    if (left > 2e9) return 2000000000;
    return static_cast<int>(left);
}

}  // namespace

// --- UpgradeCell ---

UpgradeCell* UpgradeCell::create(int kind, int itemId, int needNum, bool altStyle) {
    auto* cell = new (std::nothrow) UpgradeCell();
    if (!cell) return nullptr;
    return autoreleasedOrNull(cell, cell->init(kind, itemId, needNum, altStyle));
}

UpgradeCell::~UpgradeCell() = default;

// The layout has to be loaded before refresh, since loading binds the labels and sprites that
// refresh fills. The four parameters must be stored before it too, because refresh reads them from
// the members.
bool UpgradeCell::init(int kind, int itemId, int needNum, bool altStyle) {
    if (!CCIFTouchNode::init()) return false;
    if (!CCBLoadFile(kLayout, this, this)) return false;
    m_type = kind;
    m_itemId = itemId;
    m_needNum = needNum;
    m_altStyle = altStyle;
    // Zero tells the first onEnter that the row has just been filled and needs no second refresh.
    m_enterCount = 0;
    refresh();
    HVRLoadSprite::doResourceByImperialIndex(15, true);
    m_sheetLoaded = true;
    return true;
}

void UpgradeCell::cleanup() {
    // The city keeps its sheet while it is the scene.
    if (m_sheetLoaded && HVRSceneController::getInstance()->getCurrentSceneId() != HVRSceneController::kCitySceneId)
        HVRLoadSprite::doResourceByImperialIndex(15, false);
    // Cleared even when the city keeps the sheet, so a repeated cleanup cannot release it later.
    m_sheetLoaded = false;
    CCIFTouchNode::cleanup();
}

// Until this is called with a node, onTouchBegan refuses touches. The owner id and kind decide
// which dialog a resource row opens, and kind 1 makes a queue row act on research instead of
// building.
void UpgradeCell::setTouchNode(Node* node, int ownerId, int ownerKind) {
    m_touchNode = node;
    m_ownerId = ownerId;
    m_ownerKind = ownerKind;
}

// Packs the planned building for the resource dialog, which gets it when the owner id is 0. Type
// 424000 at position 7 becomes "424000|7".
void UpgradeCell::setCreateBuildInfo(int type, int position) {
    m_createInfo = std::to_string(type) + "|" + std::to_string(position);
}

// Removes a leading "#" plus six hex digits: "#FF0000Wait" gives "Wait". Anything else, such as
// "#12" or "#GG0000Wait", comes back unchanged.
std::string UpgradeCell::withoutColourMark(const std::string& value) {
    if (value.size() < 7 || value[0] != '#') return value;
    // The cast matters for UTF-8 text, because isxdigit is undefined for negative char values.
    for (size_t i = 1; i < 7; ++i)
        if (!std::isxdigit(static_cast<unsigned char>(value[i]))) return value;
    return value.substr(7);
}

// Puts a label at the right end of another one, using its scaled width: x 10, width 40 and scale
// 0.5 give 30. Call it after the text of the second argument has been set, as that changes the
// width.
void UpgradeCell::placeValueAfter(HVRLabel* label, HVRLabel* after) {
    if (!label || !after) return;
    label->setPositionX(after->getPositionX() + after->getContentSize().width * after->getOriginScaleX());
}

void UpgradeCell::showValueColour(bool enough) {
    if (m_valueLabel) m_valueLabel->setColor(enough ? Color3B::WHITE : kRed);
}

// Works in stages: the first switch gathers name, picture and whether the requirement is met, the
// second lays out the texts for the kind, and the last part sets marks, button and blinking. It
// runs again when the row re-enters the scene, so each stage has to undo what an earlier run left
// behind.
void UpgradeCell::refresh() {
    std::string name;
    std::string picture;
    // Kinds that never set this below, such as queue and bonus, count as not met.
    m_isOk = false;
    if (m_value2Label) m_value2Label->setString("");
    int owned = 0;
    switch (m_type) {
        case kResource:
            name = HVRCommonUtils::getResourceNameByType(m_itemId);
            m_isOk = HVRCommonUtils::isEnoughResourceByType(m_itemId, m_needNum);
            owned = HVRCommonUtils::getCurResourceByType(m_itemId);
            picture = HVRCommonUtils::getResourceIconByType(m_itemId);
            break;
        case kItem: {
            HVRToolController* tools = HVRToolController::getInstance();
            if (tools->hasToolInfo(m_itemId)) {
                HVRToolInfo* tool = tools->getToolInfoById(m_itemId);
                name = tool->getName();
                owned = tool->getCNT();
                picture = tool->icon + ".png";
            } else if (Dictionary* item = databaseItem(m_itemId)) {
                // An item the player never had: its database entry, not stored.
                name = text(HVRDictReader::getString(item, "name"));
                picture = HVRDictReader::getString(item, "icon") + ".png";
            }
            // An item found in neither place has an owned count of 0, so it fails for a need of 1
            // or more.
            m_isOk = owned >= m_needNum;
            break;
        }
        case kBuilding: {
            // A building requirement packs type and level into one id: 424003 splits into level 3
            // and type 424000.
            const int level = m_itemId % 1000;
            const int type = m_itemId - level;
            Dictionary* item = databaseItem(type);
            name = text(HVRDictReader::getString(item, "name"));
            HVRBuildingController* city = HVRBuildingController::getInstance();
            m_isOk = city->isExistBuildByTypeLv(type, level);
            // Key of the building the button leads to. It is 0 when the requirement is met, and a
            // value above 0 is what later shows the button and allows the jump.
            m_gotoBuildKey = m_isOk ? 0 : city->getMaxLvBuildByType(type, 999);
            const std::string pic = HVRDictReader::getString(item, "pic");
            const int set = HVRGlobalData::shared()->artStyle;
            if (m_altStyle)
                picture = "build_icon.png";
            else
                picture = set != 0 ? pic + "_" + std::to_string(set) + ".png" : pic + ".png";
            break;
        }
        case kQueue: {
            // For a queue row m_needNum holds the queue id, not an amount.
            const HVRQueueInfo* queue = HVRQueueController::getInstance()->getQueue(m_needNum);
            // Starting value for the countdown that onEnterFrame lowers once per second.
            m_leftTime = secondsLeft(queue);
            if (queue && queue->type == HVRQueueInfo::kTypeBuilding) {
                HVRBuildingController* city = HVRBuildingController::getInstance();
                const int key = std::atoi(queue->key.c_str());
                // atoi gives 0 for a key that is not a number, so such a queue is never looked up
                // as a building.
                if (key != 0 && city->hasBuilding(key)) {
                    const HVRFunBuildInfo& record = city->getFunbuildById(key);
                    if (record.state == FUN_BUILD_UPGRADING) name = text("102273", {text(record.name)});
                    if (record.state == FUN_BUILD_CONSTRUCTING) name = text("102274", {text(record.name)});
                }
            } else if (queue && queue->type == 6) {
                // Type 6 is the queue type that the speed-up code uses for research; its key holds
                // the item id rather than a building key.
                name = text("102273", {HVRCommonUtils::getNameById(
                                          std::to_string(HVRQueueController::getItemId(queue->key)))});
            }
            picture = "icon_time.png";
            break;
        }
        case kBonus:
            picture = m_itemId == 9 ? "icon_combat.png" : "icon_exp.png";
            break;
        case kScience: {
            const auto& sciences = HVRGlobalData::shared()->science.scienceMap;
            const auto found = sciences.find(m_itemId);
            // A science absent from the map is treated as not met, whatever level is asked for.
            m_isOk = found != sciences.end() && found->second.level >= m_needNum;
            name = text("121989", {HVRCommonUtils::getNameById(std::to_string(m_itemId)), std::to_string(m_needNum)});
            picture = HVRCommonUtils::getIcon(std::to_string(m_itemId));
            break;
        }
        default:
            break;
    }

    if (m_picNode) {
        // Without this a repeated refresh would stack a second picture on the first.
        m_picNode->removeAllChildren();
        Sprite* sprite = HVRLoadSprite::createSprite(picture);
        HVRCommonUtils::setSpriteMaxSize(sprite, m_type == kBuilding && m_altStyle ? 60 : 40, true);
        m_picNode->addChild(sprite);
    }
    if (m_nameLabel) {
        m_nameLabel->setColor(Color3B::WHITE);
        m_nameLabel->setString(name);
    }
    // Resets the value colour first, so red from an earlier refresh does not stay once the
    // requirement is met.
    showValueColour(true);

    switch (m_type) {
        case kBuilding:
            if (m_nameLabel) m_nameLabel->setString(name + " " + text("102272", {CC_CMDITOA(m_itemId % 1000)}));
            if (m_valueLabel) m_valueLabel->setString("");
            break;
        case kQueue:
            // Kept because onEnterFrame writes the name again on each tick without calling
            // refresh.
            m_queueText = name;
            if (m_nameLabel && m_valueLabel) {
                m_nameLabel->setPositionY(m_nameLabel->getPositionY() + 8);
                m_valueLabel->setPosition(m_nameLabel->getPositionX(), m_nameLabel->getPositionY() - 20);
                m_nameLabel->setString(m_queueText);
                m_valueLabel->setString(CC_SECTOA(m_leftTime));
            }
            break;
        case kResource:
            // The plain style shows just the needed amount, red when short. The other style shows
            // owned and needed: 500 of 800 appears as a red "500" followed by "/800".
            if (!m_altStyle) {
                if (m_nameLabel) m_nameLabel->setString("");
                if (m_valueLabel) {
                    m_valueLabel->setString(CC_CMDITOA(m_needNum));
                    showValueColour(m_isOk);
                    if (m_nameLabel) m_valueLabel->setPositionX(m_nameLabel->getPositionX());
                }
            } else {
                if (m_nameLabel) {
                    m_nameLabel->setString(CC_CMDITOA(owned));
                    m_nameLabel->setColor(m_isOk ? Color3B::WHITE : kRed);
                }
                if (m_valueLabel) m_valueLabel->setString("/" + CC_CMDITOA(m_needNum));
                placeValueAfter(m_valueLabel.get(), m_nameLabel.get());
            }
            break;
        case kBonus:
            if (m_valueLabel) m_valueLabel->setString("");
            if (m_nameLabel) m_nameLabel->setString("+" + CC_CMDITOA(m_needNum));
            break;
        case kScience:
            if (m_nameLabel) {
                m_nameLabel->setFontSize(16);
                m_nameLabel->setDimensions(Size(210, 0));
            }
            if (m_valueLabel) m_valueLabel->setString("");
            break;
        case kItem:
            // Owned and needed go into two labels, so 3 of 5 reads "3" and "/5". The second is
            // placed only after the first has its text, since its position depends on that width.
            if (m_valueLabel) m_valueLabel->setString(CC_CMDITOA(owned));
            if (m_value2Label) m_value2Label->setString("/" + CC_CMDITOA(m_needNum));
            placeValueAfter(m_value2Label.get(), m_valueLabel.get());
            break;
        default:
            break;
    }

    // Starts from a hidden button; the branches below show it only where the player can act on the
    // shortage.
    if (m_btn) m_btn->setVisible(false);
    if (m_btnLabel) m_btnLabel->setString("");
    if (m_yesSprite) m_yesSprite->setVisible(m_isOk);
    if (m_noSprite) m_noSprite->setVisible(!m_isOk);
    if (!m_isOk) {
        auto showButton = [this](const char* key) {
            if (m_btn) m_btn->setVisible(true);
            if (m_btnLabel) m_btnLabel->setString(text(key));
        };
        switch (m_type) {
            case kResource:
            case kItem:
                showButton("102153");
                break;
            case kBuilding:
                // With no building of this type to go to, the row shows the cross but offers no
                // button.
                if (m_gotoBuildKey > 0) {
                    showButton("103658");
                    // 419002 is type 419000 at level 2, the one requirement whose button also gets
                    // the guide light.
                    if (m_itemId == 419002 && m_btn)
                        HVRGuideController::getInstance()->showGuideLightOnNode(m_btn.get(), 1);
                    // Hiding the button also disables the jump, because onTouchBegan refuses a row
                    // whose button is not visible.
                    if (m_altStyle) {
                        if (m_btn) m_btn->setVisible(false);
                        if (m_btnLabel) m_btnLabel->setString("");
                    }
                }
                break;
            case kQueue:
                showButton("104903");
                break;
            default:
                break;
        }
        // Resource rows are left out because the layout switch has already coloured them according
        // to their style.
        if (m_type == kItem || m_type == kBuilding || m_type == kQueue || m_type == kScience) {
            if (m_nameLabel) m_nameLabel->setColor(kRed);
            showValueColour(false);
        }
    }
    // A bonus is not a requirement, so it gets neither mark. This must come before the blinking
    // below, which takes its state from the cross.
    if (m_type == kBonus) {
        if (m_yesSprite) m_yesSprite->setVisible(false);
        if (m_noSprite) m_noSprite->setVisible(false);
    }
    if (m_upBuildtips) {
        // Stops the previous endless blink, so that repeated refreshes do not run several at once.
        m_upBuildtips->stopAllActions();
        const bool cross = m_noSprite && m_noSprite->isVisible();
        m_upBuildtips->setVisible(cross);
        if (cross)
            m_upBuildtips->runAction(
                RepeatForever::create(Sequence::create({FadeOut::create(0.5f), FadeIn::create(0.5f)})));
    }
}

void UpgradeCell::onEnter() {
    CCIFTouchNode::onEnter();
    setTouchEnabled(true);
    schedule([this](float dt) { onEnterFrame(dt); }, 1.0f, "UpgradeCell::onEnterFrame");
    HVRNotificationCenter::sharedNotificationCenter()->addObserver(this, &UpgradeCell::rectCallBack, notice::kBuildCell);
    // On a later entry the stock, levels or queues may have changed while the row was off the
    // scene and its timer stopped.
    if (m_enterCount > 0) refresh();
    ++m_enterCount;
}

void UpgradeCell::onExit() {
    // Mirrors onEnter: timer, touch and observer are all dropped, so nothing calls into a row that
    // is off the scene.
    unschedule("UpgradeCell::onEnterFrame");
    setTouchEnabled(false);
    HVRNotificationCenter::sharedNotificationCenter()->removeObserver(this, notice::kBuildCell);
    CCIFTouchNode::onExit();
}

// Runs once per second. Resource rows compare the stock again, queue rows count down, and the
// other kinds do nothing.
void UpgradeCell::onEnterFrame(float) {
    if (m_removing) return;
    // The owner rebuilds its rows on the post below, this one among them.
    HVRSafeObject<UpgradeCell> keep(this);
    if (m_type == kResource) {
        const bool enough = HVRCommonUtils::isEnoughResourceByType(m_itemId, m_needNum);
        if (!m_altStyle) {
            if (m_nameLabel) m_nameLabel->setString("");
            showValueColour(enough);
            if (m_nameLabel && m_valueLabel) m_valueLabel->setPositionX(m_nameLabel->getPositionX());
        } else if (m_nameLabel) {
            m_nameLabel->setString(CC_CMDITOA(HVRCommonUtils::getCurResourceByType(m_itemId)));
            m_nameLabel->setColor(enough ? Color3B::WHITE : kRed);
            placeValueAfter(m_valueLabel.get(), m_nameLabel.get());
        }
        const bool changed = enough != m_isOk;
        // Stored before the post, so the row already holds its new state when observers react.
        // Posting only on a change avoids a rebuild each second; marks and button are not touched
        // here.
        m_isOk = enough;
        if (changed) HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kRefreshBuildUpgrade);
    } else if (m_type == kQueue) {
        // Counts down locally instead of reading the clock again; refresh sets it anew from the
        // queue's finish time.
        --m_leftTime;
        if (m_nameLabel) m_nameLabel->setString(m_queueText);
        if (m_valueLabel) m_valueLabel->setString(CC_SECTOA(m_leftTime));
        if (m_leftTime <= 0) removeLater();
    }
}

// Takes the row out and tells the owner to rebuild. The work is put into an action, so the caller,
// such as the timer tick, finishes before the row leaves its parent.
void UpgradeCell::removeLater() {
    if (m_removing) return;
    // Set at once, so further ticks or a second call before the action runs do not remove or post
    // again.
    m_removing = true;
    unschedule("UpgradeCell::onEnterFrame");
    runAction(Sequence::create({DelayTime::create(0), CallFunc::create([this] {
                                    // removeFromParent may drop the last reference, and the post
                                    // after it still has to run inside this row's callback.
                                    HVRSafeObject<UpgradeCell> keep(this);
                                    removeFromParent();
                                    HVRNotificationCenter::sharedNotificationCenter()->postNotification(
                                        notice::kRefreshBuildUpgrade);
                                })}));
}

// Draws attention to a queue row when the building cell notice arrives. Two rounds of 0.4 seconds
// in and 0.4 out take 1.6 seconds and end faded out.
void UpgradeCell::rectCallBack(Ref*) {
    if (m_type != kQueue || !m_rectPic) return;
    m_rectPic->setVisible(true);
    m_rectPic->stopAllActions();
    // Stopping earlier actions first lets a quick second notice restart the flash instead of
    // overlapping it.
    m_rectPic->runAction(Repeat::create(Sequence::create({FadeIn::create(0.4f), FadeOut::create(0.4f)}), 2));
}

bool UpgradeCell::onTouchBegan(Touch* touch, Event*) {
    // The range test relies on the order of the kind constants; kinds outside kResource to kQueue
    // never take touches.
    if (!m_btn || !m_btn->isVisible() || m_type < kResource || m_type > kQueue || !m_touchNode) return false;
    // The touch must be inside both the owner's node and the button, so a button lying outside the
    // owner's area does not react.
    if (!isTouchInside(m_touchNode, touch) || !isTouchInside(m_touchBtn.get(), touch)) return false;
    // Enlarged while pressed; both the ended and the cancelled handler set it back to 1.0.
    m_btn->setScale(1.1f);
    HVRSoundController::sharedSound()->playEffects("ui_confirm");
    return true;
}

void UpgradeCell::ccTouchCancelled(Touch*, Event*) {
    if (m_btn) m_btn->setScale(1.0f);
}

void UpgradeCell::onTouchCancelled(Touch* touch, Event* event) { ccTouchCancelled(touch, event); }

void UpgradeCell::onTouchEnded(Touch*, Event*) {
    // Closing every dialog releases the row inside its own handler.
    HVRSafeObject<UpgradeCell> keep(this);
    if (m_btn) m_btn->setScale(1.0f);
    HVRDialogController* dialogs = HVRDialogController::getInstance();
    // Each kind offers its own way to meet the requirement: buy the item, go to the building,
    // speed up the queue, or use resource items.
    switch (m_type) {
        case kItem:
            if (HVRBatchBuyItemDlg* dialog = HVRBatchBuyItemDlg::create(m_itemId, m_needNum))
                dialogs->addDialogInView(dialog, true);
            break;
        case kBuilding:
            if (m_gotoBuildKey > 0 &&
                HVRSceneController::getInstance()->getCurrentSceneId() == HVRSceneController::kCitySceneId) {
                // Copied before the dialogs close, so the jump does not depend on the row's state
                // afterwards.
                const int key = m_gotoBuildKey;
                dialogs->removeAllDialog();
                if (HVRCitySeam* city = HVRCitySeam::current()) {
                    // Any running move is stopped and the movement lock lifted before the new move
                    // is requested.
                    city->stopMoveToPos();
                    city->setUnMoveScence(false);
                    city->onMoveToBuildAndPlay(key, true);
                }
            }
            break;
        case kQueue: {
            const bool research = m_ownerKind == 1;
            HVRQueueController* queues = HVRQueueController::getInstance();
            // Picks the queue of the right type with the least time left, which need not be the
            // queue id this row was made with.
            const int qid = queues->getMinTimeQidByType(research ? 6 : 0, "");
            const int left = secondsLeft(queues->getQueue(qid));
            const std::string message = research ? text("121986") : withoutColourMark(text("102120"));
            // The time passed here is what the question starts from; spdCallBack looks up the
            // queue and works out the price itself, since time passes while the dialog is open.
            HVRYesNoDlg::showTime(message, CallFunc::create(this, &UpgradeCell::spdCallBack), left, text("104903"),
                                  !research, 0, 0);
            break;
        }
        case kResource: {
            HVRUseResToolDlg* dialog = nullptr;
            // Owner id 0 stands for a building not yet built, so the packed type and position are
            // passed with an amount of 0. Otherwise the owner's id and the needed amount go along,
            // for an upgrade when the kind is 0 and for science in the remaining case.
            if (m_ownerId == 0) {
                dialog = HVRUseResToolDlg::create(m_itemId, m_createInfo, "ResBuildCreateView", 0);
            } else if (m_ownerKind == 0) {
                dialog = HVRUseResToolDlg::create(m_itemId, std::to_string(m_ownerId), "ResBuildUpView", m_needNum);
            } else {
                // Posted before the dialog is created and added, so observers handle the science
                // close notice first.
                HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kScienceClose);
                dialog = HVRUseResToolDlg::create(m_itemId, std::to_string(m_ownerId), "ResScienceUpView", m_needNum);
            }
            if (dialog) dialogs->addDialogInView(dialog, true);
            break;
        }
        default:
            break;
    }
}

// Looks up the shortest queue again and prices it by the time left now. Owner kind 1 means
// research, any other kind building.
void UpgradeCell::spdCallBack() {
    HVRQueueController* queues = HVRQueueController::getInstance();
    if (m_ownerKind == 1) {
        const int qid = queues->getMinTimeQidByType(6, "");
        const int price = HVRCommonUtils::getGoldByTime(secondsLeft(queues->getQueue(qid)));
        // Too little gold leads to the payment tip, and the queue and row stay as they are.
        if (HVRGlobalData::shared()->playerInfo.gold < price) {
            HVRYesNoDlg::gotoPayTips();
            return;
        }
        queues->startCCDQueue(qid, "", false, price, "", 1, 1);
        removeLater();
        return;
    }
    const int qid = queues->getMinTimeQidByType(0, "");
    const HVRQueueInfo* queue = queues->getQueue(qid);
    // The building queue may be gone by the time the player confirms; then there is nothing to
    // speed up.
    if (!queue) return;
    const int left = secondsLeft(queue);
    // Time at or below the threshold is free. With a threshold of 300, 300 seconds left cost 0 and
    // 301 are priced by getGoldByTime.
    const int price =
        left > HVRBuildingController::getInstance()->freeSpeedUpThreshold ? HVRCommonUtils::getGoldByTime(left) : 0;
    // The row goes away only if costCD reports success; otherwise it stays and keeps counting.
    if (HVRBuildingController::getInstance()->costCD(std::atoi(queue->key.c_str()), "", 1, price)) removeLater();
}

// Empty handlers: this row takes its taps through the touch methods above, not through selectors
// named in the layout.
SelectorResolver::MenuItemHandler UpgradeCell::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) { return {}; }
SelectorResolver::ControlHandler UpgradeCell::onResolveCCBCCControlSelector(Ref*, const std::string&) { return {}; }

// Called while the layout loads, with the names given in it. A name the layout lacks leaves its
// member null, which is why the other methods test the pointers before use.
bool UpgradeCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_picNode", Node*, m_picNode);
    HVR_BIND_MEMBER("m_nameLabel", HVRLabel*, m_nameLabel);
    HVR_BIND_MEMBER("m_valueLabel", HVRLabel*, m_valueLabel);
    HVR_BIND_MEMBER("m_value2Label", HVRLabel*, m_value2Label);
    HVR_BIND_MEMBER("m_yesSprite", Sprite*, m_yesSprite);
    HVR_BIND_MEMBER("m_noSprite", Sprite*, m_noSprite);
    HVR_BIND_MEMBER("m_btn", Sprite*, m_btn);
    HVR_BIND_MEMBER("m_rectPic", Sprite*, m_rectPic);
    HVR_BIND_MEMBER("m_touchBtn", Node*, m_touchBtn);
    HVR_BIND_MEMBER("m_btnLabel", HVRLabel*, m_btnLabel);
    HVR_BIND_MEMBER("m_upBuildtips", Sprite*, m_upBuildtips);
    return false;
}

// --- UpgradeTitleCell ---

UpgradeTitleCell* UpgradeTitleCell::create(const std::string& title) {
    auto* cell = new (std::nothrow) UpgradeTitleCell();
    if (!cell) return nullptr;
    return autoreleasedOrNull(cell, cell->init(title));
}

UpgradeTitleCell::~UpgradeTitleCell() = default;

bool UpgradeTitleCell::init(const std::string& title) {
    if (!Node::init()) return false;
    // The result is ignored, unlike in UpgradeCell::init: if the layout does not load, the cell
    // still exists but shows no title.
    CCBLoadFile(kLayout, this, this);
    if (m_titleLabel) m_titleLabel->setString(title);
    return true;
}

// The title has no buttons to handle, so both resolvers return empty handlers.
SelectorResolver::MenuItemHandler UpgradeTitleCell::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}
SelectorResolver::ControlHandler UpgradeTitleCell::onResolveCCBCCControlSelector(Ref*, const std::string&) {
    return {};
}

bool UpgradeTitleCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_titleLabel", HVRLabel*, m_titleLabel);
    return false;
}
