// Reward flights of the main screen.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "Ext/GUI/HVRCommonUtilsFly.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "controller/HVRExploreTaskController.h"
#include "controller/HVRParticleController.h"
#include "controller/HVRWhipController.h"
#include "model/HVRDictReader.h"
#include "model/HVRQuestInfo.h"
#include "model/HVRRecordHelpers.h"
#include "view/HVRGameUI.h"
#include "view/HVRGameUIHelpers.h"
#include "view/guiExt/FlyReward.h"
#include "view/guiExt/HVRFlyTip.h"

using namespace engine;
using namespace gameui;

namespace {

constexpr const char* kAmountFont = "pve_fnt_boss.fnt";
constexpr const char* kHeadFrame = "main_ui/head_frame.png";
constexpr const char* kHonorPicture = "honor_10001.png";
constexpr const char* kHideArrowKey = "HVRGameUI::hideFlyArrow";
constexpr int kHonorZOrder = 10000;
constexpr int kArrowZOrder = 100;
constexpr int kFlyTipCount = 10;

// Ties a reward kind to its picture and its number in onFlyOutPut. The experience number 6 has no
// row there; the flights below move experience icons directly instead.
struct KindRow {
    const char* kind;
    const char* picture;
    int flyKind;
};
constexpr KindRow kGold{"Gold", "ui_gold_big.png", 5};
constexpr KindRow kFood{"Food", "ui_food_max.png", 3};
constexpr KindRow kWood{"Wood", "ui_wood_max.png", 0};
constexpr KindRow kExp{"Exp", "item785.png", 6};
constexpr int kBoxFlyKind = 18;

// A reward list read from the server: the last entry of each kind counts.
struct RewardList {
    // The two lists belong together by position: the first amount is for the first id, and so on.
    std::string itemIds, itemAmounts;  ///< "|"-joined
    std::string gold, food, wood, exp;  ///< amounts as texts; empty when absent
};

std::string amountText(const Dictionary* entry) {
    const Ref* value = entry->objectForKey("value");
    // A missing value becomes an empty text, which flightList takes as "no such reward". A value
    // of "0" is not empty and still gets an icon.
    return value ? HVRDictReader::toString(value) : std::string();
}

// Reads {"type", "value"} entries: 0 wood, 3 food, 5 gold, 6 experience (when taken), 7 items
// {"itemId", "rewardAdd"}; other types are not shown.
RewardList readRewardList(const Array* list, bool withExp) {
    RewardList rewards;
    if (!list) return rewards;
    for (size_t i = 0; i < list->count(); ++i) {
        const auto* entry = dynamic_cast<const Dictionary*>(list->objectAtIndex(i));
        // Entries that are not dictionaries are passed over, and the rest of the list is still
        // read.
        if (!entry) continue;
        switch (HVRDictReader::getInt(entry, "type")) {
        case 0: rewards.wood = amountText(entry); break;
        case 3: rewards.food = amountText(entry); break;
        case 5: rewards.gold = amountText(entry); break;
        case 6:
            if (withExp) rewards.exp = amountText(entry);
            break;
        case 7: {
            // Item entries keep a dictionary under "value", with ids and amounts inside, where the
            // other types keep a plain amount.
            const Dictionary* value = HVRDictReader::getDict(entry, "value");
            rewards.itemIds = HVRDictReader::getString(value, "itemId");
            rewards.itemAmounts = HVRDictReader::getString(value, "rewardAdd");
            break;
        }
        default: break;
        }
    }
    return rewards;
}

// Items first, then gold, food, wood and experience, each only with an amount.
std::vector<HVRGameUI::FlightEntry> flightList(const std::string& itemIds, const std::string& itemAmounts,
                                               const std::string& gold, const std::string& food,
                                               const std::string& wood, const std::string& exp) {
    std::vector<HVRGameUI::FlightEntry> entries;
    if (!itemIds.empty()) {
        const std::vector<std::string> ids = HVRRecordHelpers::split(itemIds, "|");
        const std::vector<std::string> amounts = HVRRecordHelpers::split(itemAmounts, "|");
        // Ids and amounts are read with the same index, so an empty id is skipped without shifting
        // the pairs after it. With ids "101|102" and the single amount "5", item 102 gets an empty
        // amount, which the label later shows as zero.
        for (size_t i = 0; i < ids.size(); ++i) {
            if (ids[i].empty()) continue;
            entries.push_back({"Box", HVRCommonUtils::getPropById(ids[i], "icon") + ".png",
                               i < amounts.size() ? amounts[i] : std::string(), kBoxFlyKind});
        }
    }
    // The order written here is the order of the icons on the grid. The first pair is spelled out
    // so that the compiler can deduce the element type for the others.
    for (const auto& [row, amount] : {std::pair{kGold, gold}, {kFood, food}, {kWood, wood}, {kExp, exp}})
        if (!amount.empty()) entries.push_back({row.kind, row.picture, amount, row.flyKind});
    return entries;
}

// Reads the number at the start of the text: "12abc" gives 12, and an empty text gives 0.
// Infinity, NaN and numbers too large for a double also become 0, so the labels get a finite
// value.
double numberOf(const std::string& amount) {
    char* end = nullptr;
    const double value = std::strtod(amount.c_str(), &end);
    return std::isfinite(value) ? value : 0.0;
}

// Last in its sequence: the removal stops the icon's actions.
FiniteTimeAction* removal(HVRGameUI* screen, Node* icon) {
    return CallFuncO::create(screen, &HVRGameUI::removeIcon, icon);
}

// Pops in, waits a second, then moves to `target` while shrinking away; with `bounceStore` the
// store button bounces as it goes.
void popAndMove(HVRGameUI* screen, Node* icon, const Vec2& target, bool bounceStore) {
    // The parts run together: the icon arrives after 0.5 seconds and goes on shrinking until 0.8.
    // The store's bounce is a part too, so it fires as the icon sets off and not on arrival. With
    // the pop and the wait, the icon lives for about 2.1 seconds.
    std::vector<FiniteTimeAction*> away{MoveTo::create(0.5f, target), ScaleTo::create(0.8f, 0)};
    if (bounceStore) away.push_back(CallFunc::create([screen] { screen->storeScale(); }));
    icon->runAction(Sequence::create({ScaleTo::create(0.15f, 1.5f), ScaleTo::create(0.15f, 1.0f),
                                      DelayTime::create(1.0f), Spawn::create(away), removal(screen, icon)}));
}

// Pops in large, waits a second, shrinks away, then the resource bar's flight of its kind runs.
void popThenBarFlight(HVRGameUI* screen, Node* icon, int kind) {
    // The steps run strictly in turn: the bar's flight begins only when the icon has shrunk to
    // nothing, about 1.5 seconds after the start, and the removal follows it.
    icon->runAction(Sequence::create({ScaleTo::create(0.15f, 2.0f), ScaleTo::create(0.15f, 1.5f),
                                      DelayTime::create(1.0f), ScaleTo::create(0.2f, 0),
                                      CallFunc::create([screen, kind] { screen->onFlyOutPut(nullptr, kind); }),
                                      removal(screen, icon)}));
}

void addParticles(Node* icon) {
    HVRParticleController::initParticle();
    ParticleBatchNode* batch = nullptr;
    const Vec2 centre(icon->getContentSize().width / 2, icon->getContentSize().height / 2);
    for (int n = 1; n <= 3; ++n) {
        // Tries the effects "rewarditems_1" to "rewarditems_3". One that cannot be created is
        // skipped, and the first that can supplies the batch that all of them are added to. If
        // none can, the icon stays without particles.
        SelfParticle* particle = HVRParticleController::createParticle("rewarditems_" + std::to_string(n), centre);
        if (!particle) continue;
        if (!batch) batch = HVRParticleController::createParticleBatch(particle);
        if (batch) batch->addChild(particle);
    }
    if (batch) icon->addChild(batch);
}

HVRLabel* addAmountLabel(Node* icon, const std::string& amount, const Vec2& position, float scale) {
    HVRLabel* label = HVRLabel::create(HVRCommonUtils::ITOA_K(numberOf(amount)), kAmountFont);
    if (!label) return nullptr;
    label->setAnchorPoint(Vec2(0.5f, 0.5f));
    label->setPosition(position);
    label->setScale(scale);
    // As a child of the icon, the label grows, moves and shrinks with it and needs no actions of
    // its own. Its position is therefore in the icon's coordinates.
    icon->addChild(label);
    return label;
}

}  // namespace

// Places icon `index`, counted from 1, on a grid three wide with steps of 155, and centres a last
// row that is not full. In a 640 by 960 window a full row has x 165, 320 and 475; y is -410 in the
// first row and -565 in the second. An empty list or an index below 1 gives zero.
Vec2 HVRGameUI::flightGridPosition(int index, int count, const Size& window) {
    if (count <= 0 || index < 1) return Vec2::ZERO;
    // Rounds up, so 4 to 6 icons need two rows. The same sum below turns an index into its row: 3
    // is still in row 1, and 4 begins row 2.
    const int rows = (count + 2) / 3;
    const int rest = count % 3;
    const int centre = static_cast<int>(window.width / 2);
    const int row = (index + 2) / 3;
    const int column = index - 3 * (row - 1);
    float x = static_cast<float>(centre + 155 * column - 310);
    if (row == rows && rest == 1) x = static_cast<float>(centre);
    // Two icons are moved right by 77, half a step rounded down. Of 5 icons in a 640 wide window,
    // the fourth gets 320 + 155 - 310 + 77 = 242 and the fifth 397, which is even around the
    // middle.
    if (row == rows && rest == 2) x = static_cast<float>(centre + 155 * column - 310 + 77);
    return Vec2(x, 550 - 155.0f * (row - 1) - window.height);
}

// Takes the rewards from the quest's database record, whereas rewardFlightList reads a list. Both
// end in flightList, so the order and the pictures are the same.
std::vector<HVRGameUI::FlightEntry> HVRGameUI::questFlightList(const std::string& questId) {
    if (questId.empty()) return {};
    HVRQuestInfo* quest = HVRQuestInfo::create();
    quest->parse(HVRRecordHelpers::dbItem(questId));
    return flightList(quest->item, quest->num, quest->gold, quest->food, quest->wood, quest->exp);
}

std::vector<HVRGameUI::FlightEntry> HVRGameUI::rewardFlightList(const Array* rewards, bool withExp) {
    const RewardList list = readRewardList(rewards, withExp);
    return flightList(list.itemIds, list.itemAmounts, list.gold, list.food, list.wood, list.exp);
}

void HVRGameUI::flyCollectReward(Dictionary* reply) { FlyReward::create(reply); }

void HVRGameUI::flyReward() {
    // The quest id has to be stored before this is called, because the list is built from it.
    // Without an id, or without the node that carries the icons, nothing flies.
    if (m_claimedQuestId.empty() || !m_collectNode) return;
    const std::vector<FlightEntry> entries = questFlightList(m_claimedQuestId);
    const Size window = Director::getInstance()->getWinSize();
    const float height = window.height;
    const int count = static_cast<int>(entries.size());
    for (int i = 0; i < count; ++i) {
        const FlightEntry& entry = entries[i];
        Sprite* icon = HVRLoadSprite::createSprite(entry.picture);
        // A picture that cannot be loaded is left out, but its place on the grid stays empty,
        // since positions follow the index in the list.
        if (!icon) continue;
        icon->setName(entry.picture);
        // Starts invisible; the first step of either sequence scales the icon up. One without such
        // a sequence would never be seen.
        icon->setScale(0);
        icon->setPosition(flightGridPosition(i + 1, count, window));
        m_collectNode->addChild(icon);
        const float half = icon->getContentSize().width / 2;
        if (entry.kind == "Exp") addAmountLabel(icon, entry.amount, Vec2(half, -20), 1.0f);
        else if (entry.kind == "Box") addAmountLabel(icon, entry.amount, Vec2(half, 0), 1.0f);
        else addAmountLabel(icon, entry.amount, Vec2(half, 0), 0.7f);
        addParticles(icon);
        // Boxes fly to the store button, which bounces, and experience goes to a point near the
        // top. The other kinds shrink where they are and hand over to the resource bar's flight.
        if (entry.kind == "Box") popAndMove(this, icon, Vec2(100, 20 - height), true);
        else if (entry.kind == "Exp") popAndMove(this, icon, Vec2(100, -80), false);
        else popThenBarFlight(this, icon, entry.flyKind);
    }
}

void HVRGameUI::flyHelicopterReward() {
    if (!m_collectNode) return;
    const std::vector<FlightEntry> entries =
        rewardFlightList(HVRExploreTaskController::getInstance()->getRewardList(), true);
    const Size window = Director::getInstance()->getWinSize();
    const float height = window.height;
    const int count = static_cast<int>(entries.size());
    bool hasItem = false;
    // The whole list is searched before any icon is made, because a single item changes the path
    // of every icon, including those placed before it.
    for (const FlightEntry& entry : entries) hasItem = hasItem || entry.kind == "Box";
    for (int i = 0; i < count; ++i) {
        const FlightEntry& entry = entries[i];
        const Vec2 position = flightGridPosition(i + 1, count, window);
        Sprite* frame = HVRLoadSprite::createSprite(kHeadFrame);
        // Stays 0 when the frame cannot be loaded, so the amounts then sit near the icon's left
        // edge instead of under the frame's middle.
        float frameHalf = 0;
        if (frame) {
            frame->setName(kHeadFrame);
            frame->setPosition(position);
            m_collectNode->addChild(frame);
            frameHalf = frame->getContentSize().width / 2;
            // The frame runs its own sequence of 1.2 seconds, independent of the icon on the same
            // spot, and removes itself at its end.
            frame->runAction(Sequence::create({ScaleTo::create(0.1f, 1.5f), DelayTime::create(1.0f),
                                               ScaleTo::create(0.1f, 0), removal(this, frame)}));
        }
        Sprite* icon = HVRLoadSprite::createSprite(entry.picture);
        if (!icon) continue;
        icon->setName(entry.picture);
        icon->setScale(0);
        icon->setPosition(position);
        m_collectNode->addChild(icon);
        if (entry.kind == "Exp" || entry.kind == "Box")
            addAmountLabel(icon, entry.amount, Vec2(frameHalf + 10, 10), 1.0f);
        else
            addAmountLabel(icon, entry.amount, Vec2(frameHalf, 10), 0.7f);
        addParticles(icon);
        // With an item in the list, all icons move to the same point and no bar flight starts, not
        // even for gold or food. Without one, experience flies with the store's bounce and the
        // resources go to the bar.
        if (hasItem) popAndMove(this, icon, Vec2(40, -80), false);
        else if (entry.kind == "Exp") popAndMove(this, icon, Vec2(100, 20 - height), true);
        else popThenBarFlight(this, icon, entry.flyKind);
    }
}

// Unlike the two flights above, this one shows no icons: each amount rises as green text and the
// bar's flight starts at once. Experience is left out of the list by the false.
void HVRGameUI::flyPrisonReward() {
    if (!m_collectNode) return;
    const std::vector<FlightEntry> entries =
        rewardFlightList(HVRWhipController::getInstance()->getRewardList(), false);
    const Size window = Director::getInstance()->getWinSize();
    const Vec2 start(window.width / 2, 350 - window.height);
    for (const FlightEntry& entry : entries) {
        char amount[64];
        // The format drops the decimals and rounds, so "12.6" becomes "+13". The size argument
        // cuts a very long number to fit the buffer.
        std::snprintf(amount, sizeof amount, "%.f", numberOf(entry.amount));
        HVRCommonUtils::flyUiResText(std::string("+") + amount, m_collectNode.get(), start, Color3B(0, 255, 0), 2, 30);
        // Items get their text too but match none of these kinds, so no bar flight follows.
        if (entry.kind == "Food") onFlyOutPut(nullptr, 3);
        else if (entry.kind == "Gold") onFlyOutPut(nullptr, 5);
        else if (entry.kind == "Wood") onFlyOutPut(nullptr, 0);
    }
}

void HVRGameUI::onFlyOutPut(Node*, int kind) {
    if (!m_collectNode) return;
    const Size window = Director::getInstance()->getWinSize();
    struct Row {
        int kind;
        const char* sound;
        const char* picture;
        Vec2 end;
        int tipKind;
    };
    // The ends lie near the top of the screen; for kind 5 the x is taken from the window's right
    // side, so it follows the width. The tip kind equals the kind except in the last row, where 18
    // becomes 17.
    const Row rows[] = {
        {0, "harvest_wood", "icon_01", Vec2(120, -40), 0},
        {1, "harvest_mithril", "icon_04", Vec2(550, -40), 1},
        {2, "harvest_iron", "icon_03", Vec2(415, -40), 2},
        {3, "harvest_farm", "icon_02", Vec2(260, -40), 3},
        {5, "harvest_mithril", "Diamond", Vec2(window.width - 150, -85), 5},
        {18, nullptr, "WoodBox", Vec2(20, -110), 17},
    };
    const Row* row = nullptr;
    for (const Row& candidate : rows)
        if (candidate.kind == kind) row = &candidate;
    // An unknown kind ends here, before the sound, so it has no effect at all.
    if (!row) return;
    if (row->sound) playSound(row->sound);
    // The tips' curves need no random numbers: the process-wide generator is left alone.
    const Vec2 start(window.width / 2, 350 - window.height);
    // The last argument grows by 0.2 per tip, from 0 to 1.8, so the ten tips differ in it while
    // sharing start and end. A tip that could not be created is left out.
    for (int i = 0; i < kFlyTipCount; ++i) {
        HVRFlyTip* tip = HVRFlyTip::create(start, row->end, row->tipKind, row->picture, 4, m_woodBatch.get(), 0.2f * i);
        if (tip) m_collectNode->addChild(tip);
    }
}

void HVRGameUI::flyHonorIcon(const Vec2& from) {
    Scene* scene = Director::getInstance()->getRunningScene();
    if (!scene) return;
    Sprite* honor = HVRLoadSprite::createSprite(kHonorPicture);
    if (!honor) return;
    honor->setName(kHonorPicture);
    honor->setPosition(from);
    scene->addChild(honor, kHonorZOrder);
    // Without the head layer the target is the start, so the badge stays in place and fades there.
    Vec2 target = from;
    if (m_headTouchLayer) {
        Node* parent = m_headTouchLayer->getParent();
        const Vec2 world =
            parent ? parent->convertToWorldSpace(m_headTouchLayer->getPosition()) : m_headTouchLayer->getPosition();
        // The head and the scene have different coordinate systems, so the point goes through
        // world coordinates. The shift of 30 right and 30 down is added last, in the scene's
        // units.
        target = scene->convertToNodeSpace(world) + Vec2(30, -30);
    }
    // The badge lives in the scene, not in the main screen: it removes itself.
    honor->runAction(Sequence::create({EaseOut::create(MoveTo::create(0.5f, target), 2.5f), FadeOut::create(0.5f),
                                       RemoveSelf::create()}));
}

// The closing step of the icon sequences. It accepts null, objects that are not nodes and nodes
// already detached, so a second call for the same icon does nothing.
void HVRGameUI::removeIcon(Ref* object) {
    auto* node = dynamic_cast<Node*>(object);
    if (node && node->getParent()) node->removeFromParent();
}

void HVRGameUI::removeKuang(Ref* object) { removeIcon(object); }

void HVRGameUI::aniComplete(Ref* object) { removeIcon(object); }

Vec2 HVRGameUI::getHeadPicWorldPoint() const {
    if (!m_pic) return Vec2::ZERO;
    Node* parent = m_pic->getParent();
    // A node's position is given in its parent's space, so the parent has to convert it. A node
    // without a parent returns its position unchanged, and a missing picture gives zero.
    return parent ? parent->convertToWorldSpace(m_pic->getPosition()) : m_pic->getPosition();
}

Vec2 HVRGameUI::getStoreWorldPoint() const {
    if (!m_store) return Vec2::ZERO;
    Node* parent = m_store->getParent();
    return parent ? parent->convertToWorldSpace(m_store->getPosition()) : m_store->getPosition();
}

void HVRGameUI::onMoveAndPlay(int target) {
    Node* arrow = m_guideHand.get();
    if (!arrow) return;
    // The arrow is attached on first use, or again if something took it off its parent; otherwise
    // it is only moved.
    if (!arrow->getParent() && m_gudieHand) m_gudieHand->addChild(arrow, kArrowZOrder);
    // Stays zero for an unknown target or a missing button. The arrow is still shown then, at the
    // origin of its parent.
    Vec2 position = Vec2::ZERO;
    switch (target) {
    case 0: if (m_alliance) position = m_alliance->getPosition(); break;
    case 1: if (m_store) position = m_store->getPosition(); break;
    case 2: if (m_world) position = m_world->getPosition(); break;
    case 3:
        if (m_home_back_tip) {
            // For the tip, half its size is added to its position, while the buttons above are
            // used with their plain position.
            const Size size = m_home_back_tip->getContentSize();
            position = m_home_back_tip->getPosition() + Vec2(size.width / 2, size.height / 2);
        }
        break;
    default: break;
    }
    arrow->setPosition(position);
    arrow->setVisible(true);
    // Cancels the timer of an earlier call, which would otherwise hide the arrow at its new place
    // before its five seconds are over. For target 3 no new timer is set, so the arrow stays until
    // something else hides it.
    unschedule(kHideArrowKey);
    if (target != 3) scheduleOnce([this](float dt) { hideFlyArrow(dt); }, 5.0f, kHideArrowKey);
}

void HVRGameUI::hideFlyArrow(float) {
    if (m_guideHand) m_guideHand->setVisible(false);
}
