/*
 * Turns the rewards of a server reply into icons that pop up in the middle of the window, fly to
 * the player's head picture and vanish there. init() copies the entries, lets show() launch the
 * icons and only then hands the new totals to the bag. show() adds the icons to the layer beside
 * this node, not under it, so taking the node away leaves them in place. Each icon's sequence ends
 * by calling removeSelf() and aniComplete(). While on the scene, the node also leaves when the
 * reward removal notice is posted.
 */
#include "view/guiExt/FlyReward.h"

#include <algorithm>
#include <climits>
#include <optional>

#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRWidgetNotifications.h"
#include "controller/HVRSceneController.h"
#include "controller/HVRSoundController.h"
#include "controller/HVRToolController.h"
#include "model/HVRDictReader.h"
#include "view/HVRGameUI.h"

using namespace engine;

namespace {

constexpr int kRewardLevel = 4;

// One entry of the server's "reward" list: its "value" dictionary.
struct RewardEntry {
    std::string itemId;
    std::string count;  ///< the new total in the bag, as text
    std::string uuid;

    static RewardEntry read(const Ref* entry) {
        RewardEntry reward;
        const Dictionary* value = HVRDictReader::getDict(dynamic_cast<const Dictionary*>(entry), "value");
        reward.itemId = HVRDictReader::getString(value, "itemId");
        reward.count = HVRDictReader::getString(value, "count");
        reward.uuid = HVRDictReader::getString(value, "uuid");
        return reward;
    }
};

int bagCount(int itemId) {
    HVRToolController* tools = HVRToolController::getInstance();
    return tools->hasToolInfo(itemId) ? tools->getToolInfoById(itemId)->getCNT() : 0;
}

// The gain of a display entry: "rewardAdd", else the new total ("count" or "countString") minus
// what the bag holds; none without any of them.
std::optional<int> gainOf(const Dictionary* value, int itemId) {
    if (HVRDictReader::has(value, "rewardAdd")) return HVRDictReader::getInt(value, "rewardAdd");
    for (const char* key : {"count", "countString"}) {
        if (!HVRDictReader::has(value, key)) continue;
        // Total 12 with 9 in the bag gives 3. The subtraction runs in 64 bits, because two int
        // values can differ by more than an int holds; the clamp brings the result back into
        // range.
        const int64_t gain = static_cast<int64_t>(HVRDictReader::getInt(value, key)) - bagCount(itemId);
        return static_cast<int>(std::clamp<int64_t>(gain, INT32_MIN, INT32_MAX));
    }
    return std::nullopt;
}

}  // namespace

FlyReward* FlyReward::create(Dictionary* reply) {
    auto* node = new FlyReward(reply);
    return autoreleasedOrNull(node, node->init());
}

bool FlyReward::init() {
    if (!Node::init()) return false;
    Dictionary* reply = m_reply;
    m_reply = nullptr;
    Array* rewards = HVRDictReader::findArray(reply, "reward");
    // No rewards still counts as success: the node comes back without a parent and the bag is left
    // alone.
    if (!rewards || rewards->count() == 0) return true;
    std::vector<RewardEntry> entries;
    Array* list = Array::create();
    for (Ref* item : *rewards) {
        RewardEntry entry = RewardEntry::read(item);
        // Rewrites the entry in the display form that show() reads. It has no "rewardAdd", so
        // gainOf() goes by total minus bag.
        Dictionary* value = Dictionary::create();
        value->setObject(String::create(entry.itemId), "itemId");
        value->setObject(String::create(std::to_string(HVRDictReader::toInt(String::create(entry.count)))),
                         "countString");
        Dictionary* shown = Dictionary::create();
        shown->setObject(value, "value");
        list->addObject(shown);
        entries.push_back(std::move(entry));
    }
    // show() may return early for lack of a layer; the bag is updated below all the same.
    if (list->count() > 0) show(list);
    // After show: it measures each gain against the count the bag still holds.
    for (const RewardEntry& entry : entries)
        HVRToolController::getInstance()->addTool(HVRDictReader::toInt(String::create(entry.itemId)),
                                                  HVRDictReader::toInt(String::create(entry.count)), entry.uuid);
    return true;
}

void FlyReward::show(Array* list) {
    if (!list) return;
    // On the way from create(), this makes an earlier reward node leave before the new one joins
    // the layer and starts to listen.
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kRemoveRewardAllHint);
    Layer* layer = HVRSceneController::getInstance()->getCurrentLayerByLevel(kRewardLevel);
    if (!layer) return;
    if (getParent() != layer) {
        // Moving drops the old parent's reference; the extra retain keeps the node alive until the
        // new layer holds it.
        retain();
        removeFromParent();
        layer->addChild(this, kZOrder);
        release();
    }
    const Size window = Director::getInstance()->getWinSize();
    Vec2 centre(window.width / 2, window.height / 2);
    if (list->count() >= 2) centre.x -= kPairOffset;
    // The icons are children of the layer, so the world point must be turned into its coordinates.
    const Vec2 target = layer->convertToNodeSpace(HVRGameUI::getInstance()->getHeadPicWorldPoint());

    for (size_t i = 0; i < list->count(); ++i) {
        const Dictionary* value = HVRDictReader::getDict(dynamic_cast<Dictionary*>(list->objectAtIndex(i)), "value");
        const std::string itemId = HVRDictReader::getString(value, "itemId");
        const int id = HVRDictReader::getInt(value, "itemId");
        const std::optional<int> gain = gainOf(value, id);
        // An entry without a gain shows nothing; the next ones still show.
        if (!gain || *gain <= 0) continue;

        Node* icon = Node::create();
        Sprite* picture = HVRLoadSprite::createSprite(HVRCommonUtils::getIcon(itemId), true, 1);
        picture->setAnchorPoint(Vec2(0.5f, 0));
        HVRCommonUtils::setSpriteMaxSize(picture, kIconSide);
        icon->addChild(picture);
        if (itemId != kNoLabelItem) {
            HVRLabel* label = HVRLabel::create("+ " + std::to_string(*gain), 24);
            label->setColor(Color3B::GREEN);
            label->setAnchorPoint(Vec2(0.5f, 0));
            icon->addChild(label);
        }
        // i is the place in the list, so a skipped entry leaves a gap: with entries 0 and 2 shown,
        // they stand two spacings apart.
        const Vec2 place(centre.x + kIconSpacing * static_cast<float>(i), centre.y);
        icon->setPosition(place);
        icon->setScale(0);
        layer->addChild(icon, 1);
        HVRSoundController::sharedSound()->playEffects(kSound);
        // Lasts 1.5 s in three equal parts: grow, wait, fly. The first MoveTo goes to where the
        // icon already is, so it pops up on the spot.
        icon->runAction(Sequence::create(
            {Spawn::create({EaseBackOut::create(ScaleTo::create(0.5f, 1)), EaseBackOut::create(MoveTo::create(0.5f, place))}),
             DelayTime::create(0.5f),
             Spawn::create({EaseBackIn::create(ScaleTo::create(0.5f, 0)), EaseBackIn::create(MoveTo::create(0.5f, target))}),
             // Both at once: the icon's removal ends this sequence.
             CallFunc::create(this, static_cast<void (FlyReward::*)()>(&FlyReward::removeSelf)),
             CallFuncO::create(this, &FlyReward::aniComplete, icon)}));
        ++m_shownIcons;
    }
    // Nothing flies that would take it away.
    if (m_shownIcons == 0) removeSelf();
}

void FlyReward::aniComplete(Ref* icon) {
    if (auto* node = dynamic_cast<Node*>(icon)) node->removeFromParent();
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kShakeHead);
}

// With several icons this runs once per icon; after the first call there is no parent left and the
// rest do nothing.
void FlyReward::removeSelf() { removeFromParent(); }

// The cast picks the overload that takes a Ref, the form the observer is registered with; the
// icons' CallFunc uses the one without arguments.
void FlyReward::onEnter() {
    Node::onEnter();
    HVRNotificationCenter::sharedNotificationCenter()->addObserver(
        this, static_cast<void (FlyReward::*)(Ref*)>(&FlyReward::removeSelf), notice::kRemoveRewardAllHint);
}

void FlyReward::onExit() {
    HVRNotificationCenter::sharedNotificationCenter()->removeObserver(this, notice::kRemoveRewardAllHint);
    Node::onExit();
}
