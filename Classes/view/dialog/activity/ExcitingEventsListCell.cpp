/*
 * Splits a row text such as "12;500" into an id and an amount, and draws the reward it names with
 * picture, name, count and tick. create loads the layout, whose nodes arrive through
 * onAssignCCBMemberVariable, and setData then fills them; it can be called again to reuse the row.
 * The stored id and amount texts are the shared state: the name and description are worked out
 * from them on demand, and onTouchBegan posts the results for a tip that the end or cancel of the
 * touch takes away.
 */
#include "view/dialog/activity/ExcitingEventsListCell.h"

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRExcitingEventsNotifications.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "controller/HVRToolController.h"
#include "model/HVRRecordHelpers.h"
#include "model/HVRToolInfo.h"

using namespace engine;
namespace H = HVRRecordHelpers;

namespace {

constexpr int kLastResource = 9;
constexpr int kNoBackgroundTypes[] = {7, 9};
// The tip texts of wood, stone, iron and food, {0} the amount.
constexpr const char* kResourceTips[] = {"170041", "170043", "170044", "170042"};

// Nine digits at most keep the number inside an int: 999999999 fits, while a ten-digit text could
// overflow. An empty text or a sign fails too, so "-5" is refused.
bool allDigits(const std::string& text) {
    if (text.empty() || text.size() > 9) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

void addPicture(Node* holder, const std::string& picture, float size) {
    if (!holder || picture.empty()) return;
    if (Sprite* sprite = HVRLoadSprite::createSprite(picture)) {
        HVRCommonUtils::setSpriteMaxSize(sprite, size, true);
        holder->addChild(sprite);
    }
}

}  // namespace

ExcitingEventsListCell* ExcitingEventsListCell::create(int index, const std::string& text, Node* clipNode, bool received) {
    auto* cell = new (std::nothrow) ExcitingEventsListCell();
    if (!cell) return nullptr;
    return autoreleasedOrNull(cell, cell->init(index, text, clipNode, received));
}

bool ExcitingEventsListCell::init(int index, const std::string& text, Node* clipNode, bool received) {
    if (!CCTableViewTouchIFCell::init()) return false;
    Node* root = CCBLoadFile(kLayout, this, this);
    if (!root) return false;
    setContentSize(root->getContentSize());
    // The nodes are bound while the layout loads, so the fill has to come after it.
    setData(index, text, clipNode, received);
    return true;
}

int ExcitingEventsListCell::rewardId() const { return allDigits(m_idText) ? H::parseInt(m_idText) : -1; }

void ExcitingEventsListCell::setData(int index, const std::string& text, Node* clipNode, bool received) {
    m_index = index;
    m_text = text;
    m_clipNode = clipNode;
    if (m_greenYes) m_greenYes->setVisible(false);
    // A reused row still has the previous reward's pictures, which would otherwise pile up.
    if (m_iconNode) m_iconNode->removeAllChildren();
    m_idText.clear();
    m_amountText.clear();
    // A text without ";" leaves both strings empty, so the row has no picture, name or amount.
    // Parts after the second are ignored: "12;500;1" reads as id 12 and amount 500.
    const std::vector<std::string> parts = H::splitKeepingEmpty(text, ";");
    if (parts.size() >= 2) {
        m_idText = parts[0];
        m_amountText = parts[1];
    }
    if (m_numLabel) m_numLabel->setString(m_amountText);
    const int id = rewardId();
    if (id > kLastResource) {
        HVRToolController* tools = HVRToolController::getInstance();
        if (tools->hasToolInfo(id)) {
            const HVRToolInfo* item = tools->getToolInfoById(id);
            bool background = true;
            // One match with the listed types turns the background off for good. The icon is added
            // after the background so that it lies over it.
            for (int type : kNoBackgroundTypes) background = background && item->type != type;
            if (background) addPicture(m_iconNode.get(), HVRCommonUtils::getToolBgByColor(item->color), kBackgroundSize);
            addPicture(m_iconNode.get(), HVRCommonUtils::getIcon(m_idText), kIconSize);
        }
    } else if (id >= 0) {
        addPicture(m_iconNode.get(), HVRCommonUtils::getToolBgByColor(kResourceBackground), kBackgroundSize);
        addPicture(m_iconNode.get(), HVRCommonUtils::getResourceIconByType(id), kIconSize);
    }
    if (m_nameLabel) m_nameLabel->setString(rewardName());
    if (m_greenYes) m_greenYes->setVisible(received);
}

std::string ExcitingEventsListCell::rewardName() const {
    const int id = rewardId();
    if (id < 0) return "";
    if (id <= kLastResource) return HVRCommonUtils::getResourceNameByType(id);
    HVRToolController* tools = HVRToolController::getInstance();
    return tools->hasToolInfo(id) ? tools->getToolInfoById(id)->getName() : std::string();
}

std::string ExcitingEventsListCell::rewardDescription() const {
    const int id = rewardId();
    if (id < 0) return "";
    if (id <= kLastResource) {
        // Four tips exist, so ids 4 to 9 have a name but an empty description; without this test
        // they would read past the array.
        if (id >= static_cast<int>(sizeof(kResourceTips) / sizeof(kResourceTips[0]))) return "";
        return H::text(kResourceTips[id], {m_amountText});
    }
    HVRToolController* tools = HVRToolController::getInstance();
    return tools->hasToolInfo(id) ? H::text(tools->getToolInfoById(id)->des) : std::string();
}

void ExcitingEventsListCell::onEnter() {
    CCTableViewTouchIFCell::onEnter();
    setTouchEnabled(true);
}

void ExcitingEventsListCell::onExit() {
    setTouchEnabled(false);
    CCTableViewTouchIFCell::onExit();
}

bool ExcitingEventsListCell::onTouchBegan(Touch* touch, Event*) {
    // The clip test refuses a row part that has scrolled out of the list area, where the row still
    // has a position but isn't seen.
    if (!isTouchInside(m_touchNode.get(), touch) || !isTouchInside(m_clipNode, touch)) return false;
    m_touchStart = touch->getLocation();
    // Plain values: no observer releases anything.
    Array* tip = Array::create();
    tip->addObject(String::create(rewardName()));
    tip->addObject(String::create(rewardDescription()));
    tip->addObject(Integer::create(m_index));
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kMonthCardItemInfoSet, tip);
    // Claiming the touch is what brings onTouchEnded or onTouchCancelled here, and with it the
    // removal of the tip.
    return true;
}

void ExcitingEventsListCell::onTouchEnded(Touch*, Event*) {
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kMonthCardItemInfoRemove);
}

void ExcitingEventsListCell::onTouchCancelled(Touch* touch, Event* event) { onTouchEnded(touch, event); }

// The strings are the layout's names for the nodes; one that isn't bound stays null, hence the
// null tests in setData.
bool ExcitingEventsListCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_iconNode", Node*, m_iconNode);
    HVR_BIND_MEMBER("m_numLabel", HVRLabel*, m_numLabel);
    HVR_BIND_MEMBER("m_nameLabel", HVRLabel*, m_nameLabel);
    HVR_BIND_MEMBER("m_touchNode", Node*, m_touchNode);
    HVR_BIND_MEMBER("m_greenYes", Sprite*, m_greenYes);
    return false;
}
