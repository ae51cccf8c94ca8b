/*
 * Fills and lays out the ring of up to five buttons shown around a selected building. onShow takes
 * a building key, picks the pictures and captions from the building's type and calls onShowInfo,
 * which arranges the buttons for its state: idle, idle with a running queue, or under
 * construction. A one-second tick then refreshes the remaining time and cost, closes the ring when
 * the work ends and drops the item button when its stock runs out. These steps share m_buildKey,
 * m_qid, m_buttonCount and m_toolItemId, so onShow has to set or reset them before the others read
 * them.
 */
#include "scene/building/HVRBuildingBtnMenu.h"

#include <algorithm>
#include <initializer_list>
#include <tuple>

#include "Ext/GUI/HVRArrowAni.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRCityNotifications.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "controller/HVRBuildingController.h"
#include "controller/HVRFoodShopController.h"
#include "controller/HVRGuideController.h"
#include "controller/HVRParticleController.h"
#include "controller/HVRQueueController.h"
#include "controller/HVRSceneController.h"
#include "controller/HVRTaskController.h"
#include "controller/HVRToolController.h"
#include "model/HVRDictReader.h"
#include "model/HVRFunBuildInfo.h"
#include "model/HVRGlobalData.h"
#include "model/HVRQueueInfo.h"
#include "model/HVRRecordHelpers.h"
#include "model/HVRToolInfo.h"
#include "scene/building/HVRBuildingScene.h"

using namespace engine;

namespace {

constexpr int kPictureTag = 1;

void post(const char* name, Ref* object = nullptr) {
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(name, object);
}

// A building type counts as production when it maps to a queue type above 0; 0 or less means that
// it has no queue of its own.
bool isProductionType(int type) { return HVRCommonUtils::getQueueTypeByBuildType(type) > 0; }

// The recommended quest's id; empty when none.
std::string recommendedQuestId() {
    const HVRQuestInfo* quest = HVRTaskController::getInstance()->getRecommendQuest(false);
    return quest ? quest->itemId : "";
}

// The same while a quest-driven guide runs; empty otherwise.
std::string guidedQuestId() {
    return HVRGuideController::getInstance()->isInQuestGuide() ? recommendedQuestId() : "";
}

bool isOneOf(const std::string& id, std::initializer_list<const char*> ids) {
    for (const char* one : ids)
        if (id == one) return true;
    return false;
}

// The hero state of the player's own lord record.
int ownHeroState() {
    HVRGlobalData* data = HVRGlobalData::shared();
    return data->leaders[data->playerInfo.uid].heroState;
}

int now() { return HVRGlobalData::shared()->getWorldTime(); }

}  // namespace

// Row n - 1 holds the layout for n buttons, and the column is the slot; {0, 0} pads unused slots.
// Slots don't run from left to right: in the four-button row the order by x is slot 3 (-203), 1
// (-81), 0 (81), 2 (203), and in the five-button row it is 4, 2, 0, 1, 3.
const HVRBuildingBtnMenu::Slots kSlotTable = {{
    {{{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}},
    {{{81, -18}, {-81, -18}, {0, 0}, {0, 0}, {0, 0}}},
    {{{0, -27}, {136, 7}, {-136, 5}, {0, 0}, {0, 0}}},
    {{{81, -18}, {-81, -18}, {203, 60}, {-203, 60}, {0, 0}}},
    {{{0, -27}, {119, -3}, {-119, -5}, {212, 70}, {-214, 66}}},
}};

HVRBuildingBtnMenu::HVRBuildingBtnMenu() : m_slots(kSlotTable) {}

HVRBuildingBtnMenu* HVRBuildingBtnMenu::create() {
    auto* menu = new (std::nothrow) HVRBuildingBtnMenu();
    if (!menu) return nullptr;
    return autoreleasedOrNull(menu, menu->init());
}

HVRBuildingBtnMenu::~HVRBuildingBtnMenu() = default;

bool HVRBuildingBtnMenu::init() {
    if (!HVRAniNode::init()) return false;
    loadLayout();
    // Caption 2 is set just here and stays the same for each building, while caption 1 is replaced
    // by onShowInfo as the state changes.
    setCaption(2, HVRRecordHelpers::text("102271"));
    setCaption(1, HVRRecordHelpers::text("102270"));
    for (HVRLabel* label : {m_name1.get(), m_name2.get(), m_name3.get(), m_name4.get(), m_name5.get(),
                            m_msg5.get(), m_msgV5.get(), m_goldLabel.get(), m_IncreasedGlodTxt.get(),
                            m_IncreasedTime.get()})
        if (label) label->setFntFile(kFont);
    // Covers the first four name labels; the fifth keeps the size it has.
    for (int i = 0; i < 4; ++i)
        if (this->*kName[i]) (this->*kName[i])->setFontSize(22);
    if (m_toolBG0) m_toolBG0->setBlendFunc(BlendFunc{BlendFunc::SRC_ALPHA, BlendFunc::ONE_MINUS_SRC_ALPHA});
    followTimelines();
    initAccDmdGAScreen();
    initUpgradeGAScreen();
    initDetailGAScreen();
    initAccItemGAScreen();
    initBoostDmdGAScreen();
    initBoostItemGAScreen();
    initCollectItemGAScreen();
    // The pairing is crossed: m_white_3 goes with m_guideLight2 and m_white_2 with m_guideLight3.
    // A tag of -1 leaves the holder untagged.
    const std::tuple<Sprite*, HVRSafeObject<Node>*, int> lights[] = {{m_white.get(), &m_guideLight1, kGuideLight1Tag},
                                                                    {m_white_3.get(), &m_guideLight2, kGuideLight2Tag},
                                                                    {m_white_2.get(), &m_guideLight3, -1}};
    for (const auto& [glow, light, tag] : lights) {
        Node* holder = Node::create();
        *light = holder;
        if (tag >= 0) holder->setTag(tag);
        // The holder becomes a sibling of its glow sprite, so it shares that sprite's coordinate
        // space. Without the sprite or its parent it is created but not attached, and nothing
        // added to it is drawn.
        if (glow && glow->getParent()) glow->getParent()->addChild(holder);
    }
    if (m_guideLight3) m_guideLight3->setPositionY(10);
    setVisible(false);
    return true;
}

void HVRBuildingBtnMenu::onEnter() {
    HVRAniNode::onEnter();
    // The key "ring_tick" must match the one in onExit. The callback captures this, so it has to
    // be unscheduled when the node leaves the scene.
    schedule([this](float dt) { onEnterFrame(dt); }, 1.0f, "ring_tick");
    setTouchEnabled(true);
}

void HVRBuildingBtnMenu::onExit() {
    unschedule("ring_tick");
    setTouchEnabled(false);
    HVRAniNode::onExit();
}

// Looks the building up by m_buildKey on each call instead of keeping a pointer, so a building
// that has left the table gives nullptr. Callers must check for that.
HVRFunBuildInfo* HVRBuildingBtnMenu::record() const {
    auto& table = HVRGlobalData::shared()->buildings;
    auto found = table.find(m_buildKey);
    return found == table.end() ? nullptr : &found->second;
}

// A missing record counts as not idle.
bool HVRBuildingBtnMenu::isIdle() const {
    const HVRFunBuildInfo* info = record();
    return info && info->state == FUN_BUILD_IDLE;
}

Sprite* HVRBuildingBtnMenu::getWhite(int index) const {
    switch (index) {
        case 1: return m_white.get();
        case 2: return m_white_2.get();
        case 3: return m_white_3.get();
        default: return nullptr;
    }
}
Node* HVRBuildingBtnMenu::getGuideLight(int index) const {
    switch (index) {
        case 1: return m_guideLight1.get();
        case 2: return m_guideLight2.get();
        case 3: return m_guideLight3.get();
        default: return nullptr;
    }
}
// Both the button and its holder node must be visible, because showButton hides the button alone
// and leaves the holder as it was.
bool HVRBuildingBtnMenu::isButtonShown(int index) const {
    const ControlButton* button = getButton(index);
    const Node* holder = getButtonNode(index);
    return button && holder && button->isVisible() && holder->isVisible();
}
Vec2 HVRBuildingBtnMenu::getButtonPosition(int index) const {
    const Node* holder = getButtonNode(index);
    return holder ? holder->getPosition() : Vec2();
}
// Moves a button's holder to a slot of the layout for the given number of buttons. Layout counts
// from 1 and slot from 0, so place(1, 4, 1) reads m_slots[3][1] and puts button 1 at (-81, -18).
// Values out of range leave the button where it is, and visibility isn't touched.
void HVRBuildingBtnMenu::place(int button, int layout, int slot) {
    Node* holder = getButtonNode(button);
    if (!holder || layout < 1 || layout > 5 || slot < 0 || slot > 4) return;
    const Slot& at = m_slots[layout - 1][slot];
    holder->setPosition(Vec2(static_cast<float>(at.first), static_cast<float>(at.second)));
}

void HVRBuildingBtnMenu::showButton(int button, bool shown) {
    if (ControlButton* target = getButton(button)) {
        target->setVisible(shown);
        target->setEnabled(shown);
    }
    // Showing a button also shows its holder, but hiding it doesn't hide the holder. That is why
    // callers hide m_btn5Node themselves.
    if (shown)
        if (Node* holder = getButtonNode(button)) holder->setVisible(true);
}

void HVRBuildingBtnMenu::setPicture(int button, const std::string& frame, bool grey) {
    Node* holder = getIconNode(button);
    if (!holder) return;
    // The old picture goes first, so repeated calls replace it instead of stacking sprites. An
    // empty frame name therefore just clears the icon, which onShowInfo uses on button 1 while a
    // queue runs.
    holder->removeAllChildren();
    if (frame.empty()) return;
    Sprite* picture = grey ? HVRCommonUtils::createGraySprite(frame) : HVRLoadSprite::createSprite(frame);
    if (picture) holder->addChild(picture, 0, kPictureTag);
}

void HVRBuildingBtnMenu::setCaption(int button, const std::string& text) {
    if (HVRLabel* label = getCaption(button)) label->setString(text);
}

// Maps a resource building type to its boost item; 0 means there is none, and onUpdateToolBtn then
// shows no item button.
int HVRBuildingBtnMenu::boostItemOf(int type) {
    switch (type) {
        case 413000: return 200027;
        case 415000: return 200028;
        case 414000: return 200029;
        case 412000: return 200030;
        default: return 0;
    }
}

namespace {

// One row per building type for buttons 3 and 4. The captions are text ids that onShow translates
// later, and a null picture4 means that the type has no fourth button.
struct TypeButtons {
    int type;
    const char* picture3;
    const char* caption3;
    const char* picture4;
    const char* caption4;
};

constexpr TypeButtons kTypeButtons[] = {
    {400000, "affairs_icon.png", "102281", "icon_buff.png", "102282"},
    {401000, "alliances_trade.png", "102280", nullptr, nullptr},
    {402000, "btn_icon_help.png", "108541", "allianceYuanYun.png", "115151"},
    {403000, "icon_keji.png", "102275", nullptr, nullptr},
    {407000, "icon_allianceFight.png", "115190", nullptr, nullptr},
    {411000, "icon_hospital.png", "102147", nullptr, nullptr},
    {416000, "icon_trap.png", "102277", nullptr, nullptr},
    {431000, "icon_trap.png", "102277", nullptr, nullptr},
    {417000, "icon_junshixiangqing.png", "102278", "fbck_ui2.png", "1000144"},
    {419000, "cityDef_icon.png", "102140", nullptr, nullptr},
    {423000, "icon_xunyangjian.png", "102276", nullptr, nullptr},
    {424000, "icon_qianting.png", "102276", nullptr, nullptr},
    {425000, "icon_quzhujian.png", "102276", nullptr, nullptr},
    {426000, "icon_zhanliejian.png", "102276", nullptr, nullptr},
    {427000, "icon_hero.png", "12000000", "titan_dungeon_enter_icon.png", "70000011"},
    {428000, "icon_sacrifice.png", "102328", nullptr, nullptr},
    {429000, "icon_forging.png", "69700700", "cwx.png", "79300003"},
    {460000, "icon_shitang.png", "78000002", nullptr, nullptr},
    {461000, "icon_prison.png", "78000102", nullptr, nullptr},
    {463000, "icon_store.png", "104900", "icon_myStore.png", "101545"},
};

}  // namespace

// Rebuilds the whole ring for one building. The order matters: default slots first, then pictures
// and the button count, then onShowInfo, which may override both slots and visibility for the
// building's state, and last the upgrade highlight.
void HVRBuildingBtnMenu::onShow(int key) {
    if (m_white_2) m_white_2->setVisible(false);
    if (m_white_3) m_white_3->setVisible(false);
    if (m_guideLight2) m_guideLight2->removeAllChildren();
    post(notice::kBuildingUnselected);
    m_guideKey.clear();
    m_toolItemId = 0;
    m_buildKey = key;
    HVRFunBuildInfo* info = record();
    // With no record the method stops here, before the ring is made visible. The new key is
    // already stored by then.
    if (!info) return;
    if (m_toolNode) m_toolNode->setVisible(false);
    if (m_nameLabel) m_nameLabel->setString(HVRRecordHelpers::text(info->name));
    // Must be reset for each building: onShowInfo sets it for production types or buildings under
    // work, and an idle building of another type would otherwise keep the previous one's queue.
    m_qid = kNoQueue;
    // The key is the type times 1000 plus a remainder below 1000, so key 413000002 gives type
    // 413000.
    m_buildType = key / 1000;
    // The default is four buttons in the order 2, 1, 3, 4 from left to right. Types that end up
    // with four buttons and aren't resource buildings rely on these positions, as no later step in
    // this method moves them.
    place(1, 4, 1);
    place(2, 4, 3);
    place(3, 4, 0);
    place(4, 4, 2);
    for (auto button : kBtn)
        if (this->*button) (this->*button)->setTouchPriority(kButtonTouchPriority);
    const int type = m_buildType;
    const bool resource = isResourceType(type);
    // effectTime is the moment the boost ends, so a time equal to now already counts as ended.
    const bool boostRuns = info->effectTime - now() > 0;

    std::string picture3, caption3, picture4, caption4;
    // Types without a row leave the strings empty, and an empty picture means that the button
    // stays hidden.
    for (const TypeButtons& row : kTypeButtons) {
        if (row.type != type) continue;
        picture3 = row.picture3;
        caption3 = row.caption3;
        if (row.picture4) picture4 = row.picture4, caption4 = row.caption4;
    }
    if (type == 419000 && HVRGuideController::getInstance()->isInNewGuide()) caption3 = "115334";
    // This type has no row in the table because button 3 depends on the hero's state. State 2 with
    // the switch off falls through to the last branch.
    if (type == 462000) {
        const int state = ownHeroState();
        if (state == 2 && HVRGlobalData::shared()->cloneSwitch) picture3 = "icon_clone.png", caption3 = "78000203";
        else if (state == 3) picture3 = "icon_fuhuo.png", caption3 = "78000202";
        else picture3 = "icon_cloneNormal.png", caption3 = "78000219";
    }
    // Button 4 needs a building of this type at level 10 or more. The call returns the key of the
    // best one, which is looked up again for its level: at level 9 picture4 is cleared and the
    // ring gets three buttons.
    if (type == 417000 && HVRBuildingController::getInstance()->getMaxLvBuildByType(417000, 999) > 0) {
        const int best = HVRBuildingController::getInstance()->getMaxLvBuildByType(417000, 999);
        auto found = HVRGlobalData::shared()->buildings.find(best);
        if (found == HVRGlobalData::shared()->buildings.end() || found->second.level < 10) picture4.clear();
    } else if (type == 417000) {
        picture4.clear();
    }
    if (resource) {
        picture3 = "icon_jiasu.png";
        caption3 = boostRuns ? HVRRecordHelpers::text("102291")
                             : HVRCommonUtils::changeTimeAddUnit(HVRBuildingController::getInstance()->buildingBase[5]);
        const int resourceKind = type == 413000 ? 15 : type == 412000 ? 1 : type == 414000 ? 2 : 16;
        picture4 = HVRCommonUtils::getResourceIconByType(resourceKind);
        caption4 = HVRRecordHelpers::text("102292");
    } else {
        // Table captions are still text ids at this point. Resource captions were already turned
        // into final text above and mustn't be translated twice.
        if (!caption3.empty()) caption3 = HVRRecordHelpers::text(caption3);
        if (!caption4.empty()) caption4 = HVRRecordHelpers::text(caption4);
    }

    // Buttons 1 and 2 are taken as given; the count rises to 3 or 4 as the others are shown and
    // then selects the layout.
    int count = 2;
    showButton(3, false);
    if (m_IncreasedNode) m_IncreasedNode->setVisible(false);
    if (!picture3.empty()) {
        setPicture(3, picture3);
        setCaption(3, caption3);
        showButton(3, true);
        count = 3;
        if (resource) {
            if (m_IncreasedNode) m_IncreasedNode->setVisible(true);
            if (m_IncreasedGold) m_IncreasedGold->setVisible(!boostRuns);
            // Entry 3 of paraTexts supplies the price text. If it is missing the label is left
            // blank, as it also is while a boost runs.
            auto para = info->paraTexts.find(3);
            const std::string price = para == info->paraTexts.end() ? "" : para->second;
            if (m_IncreasedGlodTxt) m_IncreasedGlodTxt->setString(boostRuns ? "" : price);
            if (m_IncreasedTime) {
                // While a boost runs this is the time it has left, otherwise the full length a new
                // boost would have. With effectTime 3600 seconds ahead of now, the label shows
                // 3600 seconds as formatted time.
                const int seconds = boostRuns ? static_cast<int>(info->effectTime - now())
                                              : HVRBuildingController::getInstance()->buildingBase[5];
                m_IncreasedTime->setString(HVRCommonUtils::changeTimeAddUnit(seconds));
                m_IncreasedTime->setColor(boostRuns ? Color3B::WHITE : Color3B(129, 212, 150));
            }
            if (!boostRuns) setCaption(3, HVRRecordHelpers::text("102293"));
            // Draws the picture again in grey while a boost runs. The button is dimmed too but
            // stays enabled.
            setPicture(3, picture3, boostRuns);
            if (m_btn3) m_btn3->setOpacity(boostRuns ? 200 : 255);
        } else if (type == 460000) {
            setPicture(3, picture3, HVRFoodShopController::getInstance()->isInState());
            // During an upgrade this type loses button 3, and the count goes back to 2 so that the
            // two-button layout is used below.
            if (info->state == FUN_BUILD_UPGRADING) {
                showButton(3, false);
                count = 2;
            }
        }
    }
    showButton(4, false);
    if (!picture4.empty()) {
        setPicture(4, picture4);
        setCaption(4, caption4);
        showButton(4, true);
        count = 4;
        if (resource) {
            // The button starts grey and disabled; onEnterFrame enables it and restores the
            // coloured icon once the building's output is above 0.
            if (m_btn4) m_btn4->setEnabled(false);
            setPicture(4, picture4, true);
        }
    }
    // Button 5 starts hidden for each building. onUpdateToolBtn brings it back if a fitting item
    // is in stock.
    showButton(5, false);
    if (m_btn5Node) m_btn5Node->setVisible(false);
    if (count == 3) {
        place(1, 3, 0), place(2, 3, 2), place(3, 3, 1);
    } else if (count == 2) {
        place(1, 2, 0), place(2, 2, 1);
    } else if (resource) {
        // Resource buildings have their own order, 3, 2, 1, 4 from left to right.
        place(1, 4, 0), place(2, 4, 1), place(3, 4, 3), place(4, 4, 2);
    }
    // Must be stored before onShowInfo, which reads it to choose a layout for buildings under
    // work; closeUpAfterItem needs it later as well.
    m_buttonCount = count;
    showQuestLights();
    // The ring has to be visible before onShowInfo runs, since that ends with onEnterFrame(0),
    // which returns at once on a hidden ring.
    setVisible(true);
    // Cleared before onShowInfo because showItemLights may set it during that call; the highlight
    // code below then leaves m_white and m_guideLight1 alone.
    m_itemLight = false;
    onShowInfo();
    if (AnimationManager* manager = getAnimationManager()) manager->runAnimationsForSequenceNamed("FadeIn");

    // Upgrades are highlighted while the main city is below level 5: at level 4 an upgrading
    // building lights up, at level 5 it doesn't.
    const bool guide = HVRBuildingController::getInstance()->getMainCityLv(true) < 5 &&
                       info->state == FUN_BUILD_UPGRADING;
    // The item button's own highlight, just set by onUpdateToolBtn, stays.
    if (m_white && !m_itemLight) m_white->setVisible(guide);
    // The upgrade highlight wins over the quest lights set earlier in this method, so the other
    // glows and particles are removed.
    if (guide) {
        showGuideParticleOnNode(m_guideLight1.get());
        post(notice::kBuildingSelected);
        if (m_white_2) m_white_2->setVisible(false);
        if (m_white_3) m_white_3->setVisible(false);
        if (m_guideLight2) m_guideLight2->removeAllChildren();
        if (m_guideLight3) m_guideLight3->removeAllChildren();
    } else if (m_guideLight1 && !m_itemLight) {
        m_guideLight1->removeAllChildren();
    }
    if (HVRBuildingScene* city = HVRSceneController::getInstance()->getBuildingScene()) {
        city->hideArrowOnQuest();
        city->removeAlarmArrow(false);
    }
}

// Lights up the button a guided quest wants used. It does nothing outside a quest guide, because
// guidedQuestId is then empty.
void HVRBuildingBtnMenu::showQuestLights() {
    const std::string quest = guidedQuestId();
    if (quest.empty()) return;
    const HVRFunBuildInfo* info = record();
    if (!info) return;
    bool light = false;
    bool glow = false;  // m_white_3 too
    switch (m_buildType) {
        case 400000:
            light = glow = info->state == FUN_BUILD_IDLE && isOneOf(quest, {"2300102", "2300103", "2300104"});
            break;
        case 404000: light = glow = isOneOf(quest, {"2100503", "2100502"}); break;
        case 410000: light = quest == "2201002"; break;
        case 413000: light = isOneOf(quest, {"2100202", "2103202"}); break;
        case 415000: light = isOneOf(quest, {"2100102", "2103201"}); break;
        case 419000:
            if (HVRGuideController::getInstance()->isInNewGuide()) break;
            // At level 1 any guided quest lights this building, without the extra glow. At other
            // levels the quest must be one of the two listed.
            if (info->level == 1) light = true;
            else light = glow = isOneOf(quest, {"2200602", "2200603"});
            break;
        default: break;
    }
    if (!light) return;
    if (glow && m_white_3) m_white_3->setVisible(true);
    showGuideParticleOnNode(m_guideLight2.get());
    post(notice::kBuildingSelected);
}

// Arranges the ring for one of three cases: idle with no queue, idle while a queue of its type
// runs, and any other state. Buttons may be hidden here that onShow had shown, so each branch has
// to set slots that match what stays visible.
void HVRBuildingBtnMenu::onShowInfo() {
    HVRFunBuildInfo* info = record();
    if (!info) return;
    if (m_toolNode) m_toolNode->setVisible(true);
    const int type = m_buildType;
    const bool resource = isResourceType(type);
    const int queueType = HVRCommonUtils::getQueueTypeByBuildType(type);
    HVRQueueController* queues = HVRQueueController::getInstance();
    // Production types look for a queue by type, so a building whose own state is idle can still
    // be busy. Other types keep the kNoQueue set by onShow.
    if (queueType > 0) m_qid = queues->getMinTimeQidByType(queueType, "");
    auto setY = [](Node* node, float y) {
        if (node) node->setPositionY(y);
    };
    if (info->state == FUN_BUILD_IDLE && m_qid == kNoQueue) {
        if (m_btn1) m_btn1->setEnabled(true);
        setY(m_toolNode.get(), -23.6f);
        setY(m_nameNode.get(), resource ? 200 : 300);
        if (m_spdNode) m_spdNode->setVisible(false);
        setPicture(1, "build_up_icon.png");
        setCaption(1, HVRRecordHelpers::text("102270"));
        if (type == 460000 && HVRFoodShopController::getInstance()->isInState()) {
            setY(m_nameNode.get(), 290);
            setY(m_toolNode.get(), -53.6f);
        }
        // Production types get buttons 2, 1, 3 from left to right, with two types excluded. Type
        // 427000 has a fourth button and keeps the four-button layout.
        if (queueType > 0 && type != 429000 && type != 430000) {
            if (type == 427000) {
                showButton(3, true), showButton(4, true);
                place(1, 4, 1), place(2, 4, 3), place(3, 4, 0), place(4, 4, 2);
            } else {
                place(1, 3, 0), place(2, 3, 2), place(3, 3, 1);
                showButton(3, true);
            }
        }
        // The item button is offered when no boost is running. It makes five buttons, in the order
        // 5, 3, 2, 1, 4 from left to right. The item check comes last because onUpdateToolBtn
        // changes the ring when it succeeds.
        if (resource && !(info->effectTime - now() > 0) && onUpdateToolBtn(type)) {
            place(2, 5, 0), place(1, 5, 1), place(3, 5, 2), place(4, 5, 3), place(5, 5, 4);
        }
        // In this hero state button 1 is taken away and the two that remain, 2 and 3, share the
        // two-button layout.
        if (type == 462000 && ownHeroState() == 5) {
            showButton(1, false);
            setPicture(1, "");
            place(3, 2, 0), place(2, 2, 1);
        }
    } else if (info->state == FUN_BUILD_IDLE) {
        setY(m_toolNode.get(), -101.6f);
        setY(m_nameNode.get(), type == 411000 ? 210 : 310);
        if (m_spdNode) m_spdNode->setVisible(true);
        setPicture(1, "");
        setCaption(1, HVRRecordHelpers::text("104903"));
        // A true result means that button 5 is now visible and needs a slot, so the layouts below
        // make room for it.
        const bool item = onUpdateToolBtn(0);
        static constexpr int kSoldierLike[] = {403000, 416000, 423000, 424000, 425000, 426000, 431000};
        const bool soldierLike = std::find(std::begin(kSoldierLike), std::end(kSoldierLike), type) !=
                                 std::end(kSoldierLike);
        if (item) {
            if (soldierLike) {
                place(1, 4, 1), place(2, 4, 3), place(3, 4, 2), place(5, 4, 0);
            } else if (type == 427000 || type == 429000) {
                place(1, 5, 2), place(2, 5, 4), place(3, 5, 1), place(4, 5, 3), place(5, 5, 0);
            } else {
                // Button 3 gives way to the item, leaving 2, 1, 5 from left to right.
                showButton(3, false);
                place(1, 3, 0), place(2, 3, 2), place(5, 3, 1);
            }
        } else if (type == 411000) {
            place(1, 2, 0), place(2, 2, 1);
            showButton(3, false);
        }
    } else {
        // Here the queue is found by the building's own key and not by type, since the work is on
        // the building itself. This replaces any production queue found above.
        m_qid = queues->getMinTimeQidByType(0, std::to_string(m_buildKey));
        setY(m_toolNode.get(), -93.6f);
        setY(m_nameNode.get(), resource || type == 410000 || type == 411000 ? 210 : 310);
        if (m_spdNode) m_spdNode->setVisible(true);
        setPicture(1, "");
        setCaption(1, HVRRecordHelpers::text("104903"));
        // Under work a resource building keeps just buttons 1 and 2.
        if (resource && m_buttonCount == 4) {
            place(1, 2, 0), place(2, 2, 1);
            showButton(3, false), showButton(4, false);
        } else if (queueType > 0) {
            if (type == 427000) {
                showButton(3, true), showButton(4, true);
                place(3, 4, 0), place(4, 4, 2), place(1, 4, 1), place(2, 4, 3);
            } else if (type == 429000) {
                place(1, 3, 0), place(2, 3, 2), place(4, 3, 1);
                showButton(3, false);
            } else {
                place(1, 2, 0), place(2, 2, 1);
                showButton(3, false);
            }
        }
        // Runs after the layouts above and overrides them when an item is available. For type
        // 427000 the four-button layout set first is replaced by five slots with the item in the
        // centre.
        if (onUpdateToolBtn(0)) {
            if (type == 429000) {
                place(1, 4, 1), place(2, 4, 3), place(4, 4, 2), place(5, 4, 0);
            } else if (type == 427000) {
                place(1, 5, 2), place(2, 5, 4), place(3, 5, 1), place(4, 5, 3), place(5, 5, 0);
            } else if (queueType <= 0 && !resource && m_buttonCount == 4) {
                place(1, 5, 2), place(2, 5, 4), place(3, 5, 1), place(4, 5, 3), place(5, 5, 0);
            } else if (queueType <= 0 && !resource && m_buttonCount == 3) {
                place(1, 4, 1), place(2, 4, 3), place(3, 4, 2), place(5, 4, 0);
            } else {
                // Covers the cases where buttons 3 and 4 were hidden above or never shown, so 1, 2
                // and 5 make up the ring.
                place(1, 3, 0), place(2, 3, 2), place(5, 3, 1);
            }
        }
    }
    if (m_guideLight3) m_guideLight3->removeAllChildren();
    const std::string quest = guidedQuestId();
    if (!quest.empty() && info->state == FUN_BUILD_IDLE) {
        if (((quest == "2200102" && type == 423000) || (quest == "2200302" && type == 425000)) && info->level == 1) {
            showGuideParticleOnNode(m_guideLight2.get());
            post(notice::kBuildingSelected);
        }
        if ((quest == "2403001" && type == 423000) || (quest == "2403002" && type == 425000)) {
            showGuideParticleOnNode(m_guideLight3.get());
            post(notice::kBuildingSelected);
        }
    }
    // Fills in time and cost at once; otherwise the labels would show old values until the next
    // tick, up to a second later.
    onEnterFrame(0);
}

// Offers an item on button 5. Type 0 asks for a speed-up item that fits the building's state,
// while another value is a building type whose boost item is wanted. Returns true just when the
// button is shown; the caller must then place it, as no slot is set here.
bool HVRBuildingBtnMenu::onUpdateToolBtn(int type) {
    HVRToolController* tools = HVRToolController::getInstance();
    int item = 0;
    if (type == 0) {
        item = tools->getSPDItem(getSPDTypeByBuildingState());
        if (item < 0) return false;
    } else {
        item = boostItemOf(type);
        if (item == 0) return false;
    }
    // hasToolInfo is asked first, so the count is read just for an item that has an entry.
    if (!tools->hasToolInfo(item) || tools->getToolInfoById(item)->getCNT() < 1) return false;
    HVRToolInfo* tool = tools->getToolInfoById(item);
    // Remembered so that the tick can see when the stock reaches 0.
    m_toolItemId = item;
    std::string icon = HVRCommonUtils::getIcon(std::to_string(item));
    if (icon == "item200.png") icon = "icon_toolIcon.png";
    setPicture(5, icon);
    if (m_btn5Node) m_btn5Node->setVisible(true);
    // Old highlights are cleared before showItemLights adds new ones. In the other order the fresh
    // light would be wiped out and the "unselected" notice would follow the "selected" one.
    if (m_white) m_white->setVisible(false);
    if (m_guideLight1) m_guideLight1->removeAllChildren();
    post(notice::kBuildingUnselected);
    showItemLights();
    showButton(5, true);
    // Tools of type 2 are the speed-ups and show no count. Others show the number owned and a
    // duration of "1d".
    if (tool->type == 2) {
        setCaption(5, "");
        if (m_msg5) m_msg5->setString(HVRRecordHelpers::text("104903"));
        if (m_msgV5) m_msgV5->setString("");
    } else {
        setCaption(5, HVRRecordHelpers::text("104907", {std::to_string(tool->getCNT())}));
        if (m_msg5) m_msg5->setString(HVRRecordHelpers::text("102293"));
        if (m_msgV5) m_msgV5->setString("1d");
    }
    return true;
}

// Decides whether the item button gets a highlight. Setting m_itemLight tells onShow, which runs
// its own highlight step afterwards, not to switch m_white off again.
void HVRBuildingBtnMenu::showItemLights() {
    const HVRFunBuildInfo* info = record();
    if (!info) return;
    auto glow = [this] {
        if (m_white) m_white->setVisible(true);
        m_itemLight = true;
    };
    const int type = m_buildType;
    if (type == HVRFunBuildInfo::kMainBuildingType && (info->level == 2 || info->level == 3)) glow();
    if (type == 425000 && info->level == 1 && info->state == FUN_BUILD_UPGRADING) {
        glow();
        showGuideParticleOnNode(m_guideLight1.get());
        post(notice::kBuildingSelected);
    }
    if (type == 403000) {
        // The first research of the tutorial runs (its finish is set, nothing researched yet).
        const auto& sciences = HVRGlobalData::shared()->science.scienceMap;
        auto found = sciences.find(kGuideScience);
        if (found != sciences.end() && found->second.cdTime > 0 && found->second.level == 0) glow();
    }
    // This asks for the recommended quest itself, so unlike showQuestLights it also works when no
    // quest guide is running. The soldier queue must have a finish time above 0.
    if (type == 423000 && recommendedQuestId() == "2202101" &&
        HVRQueueController::getInstance()->getFinishTimeByKey(HVRQueueController::getKey(kGuideSoldier, 1)) > 0) {
        glow();
        showGuideParticleOnNode(m_guideLight2.get());
        post(notice::kBuildingSelected);
    }
}

// Closes the gap after the last speed-up item is used and button 5 is gone, choosing slots for the
// buttons that remain.
void HVRBuildingBtnMenu::closeUpAfterItem() {
    HVRFunBuildInfo* info = record();
    if (!info) return;
    const int type = m_buildType;
    static constexpr int kThree[] = {403000, 416000, 423000, 424000, 425000, 426000, 427000, 431000};
    if (info->state == FUN_BUILD_IDLE && std::find(std::begin(kThree), std::end(kThree), type) != std::end(kThree)) {
        place(1, 3, 0), place(2, 3, 2), place(3, 3, 1);
        return;
    }
    place(1, 2, 0), place(2, 2, 1);
    const bool building = info->state == FUN_BUILD_CONSTRUCTING || info->state == FUN_BUILD_UPGRADING;
    // Production and resource buildings are left out because onShowInfo hides button 3 for nearly
    // all of them during work. Others return to the layout for m_buttonCount: with 4 the order is
    // again 2, 1, 3, 4 from left to right.
    if (building && !isProductionType(type) && !isResourceType(type)) {
        if (m_buttonCount == 4) place(1, 4, 1), place(2, 4, 3), place(3, 4, 0), place(4, 4, 2);
        else if (m_buttonCount == 3) place(1, 3, 0), place(2, 3, 2), place(3, 3, 1);
    }
}

// Runs once a second and also directly from onShowInfo. The time argument is ignored, as the
// remaining time is worked out from the queue's finish time and the world time, so a late tick
// causes no drift.
void HVRBuildingBtnMenu::onEnterFrame(float) {
    if (!isVisible()) return;
    HVRFunBuildInfo* info = record();
    if (!info) return;
    HVRQueueController* queues = HVRQueueController::getInstance();
    HVRQueueInfo* queue = m_qid != kNoQueue ? queues->getQueue(m_qid) : nullptr;
    if (queue) {
        m_leftTime = static_cast<int>(queue->finishSeconds() - now());
        m_goldCost = HVRCommonUtils::getGoldByTime(m_leftTime);
        if (queue->type == HVRQueueInfo::kTypeBuilding) {
            // A building queue closes the ring as soon as the rest is free to finish: with a limit
            // of 300, 301 seconds left still shows a price, and 300 sets the cost to 0 and hides
            // the ring.
            if (m_leftTime <= HVRGlobalData::shared()->freeSpeedupSeconds) {
                m_goldCost = 0;
                onHide();
            }
        } else if (m_leftTime < 1) {
            if (HVRBuildingScene* city = HVRSceneController::getInstance()->getBuildingScene())
                city->setUnMoveScence(false);
            // Tells the guide which type has finished; for type 423000 the string is
            // "BU_423000_cd".
            post(notice::kGuideIndexChange,
                 String::create("BU_" + std::to_string(m_buildType) + "_cd"));
            onHide();
        }
        if (m_goldLabel) m_goldLabel->setString(std::to_string(m_goldCost));
    } else if (info->state == FUN_BUILD_IDLE && isResourceType(m_buildType) && m_btn4 && !m_btn4->isEnabled() &&
               m_btn4->isVisible() && HVRBuildingController::getInstance()->getOutPut(m_buildKey) > 0) {
        // Enabling the button also makes this branch's condition false, so the icon is swapped
        // once and not on each tick.
        m_btn4->setEnabled(true);
        const int kind = m_buildType == 413000 ? 15 : m_buildType == 412000 ? 1 : m_buildType == 414000 ? 2 : 16;
        setPicture(4, HVRCommonUtils::getResourceIconByType(kind));
    }
    if (m_toolItemId > 0 && m_btn5 && m_btn5->isEnabled()) {
        HVRToolController* tools = HVRToolController::getInstance();
        HVRToolInfo* tool = tools->getToolInfoById(m_toolItemId);
        if (tool->getCNT() < 1) {
            const bool speedUp = tool->type == 2;
            // Another speed-up item may still be in stock. If so, button 5 is reused for it in the
            // same slot and the layout needs no change.
            if (speedUp && onUpdateToolBtn(0)) return;
            showButton(5, false);
            if (m_btn5Node) m_btn5Node->setVisible(false);
            // Resetting the id stops the next tick from checking the used-up item again.
            m_toolItemId = 0;
            if (speedUp) closeUpAfterItem();
            else place(1, 4, 0), place(2, 4, 1), place(3, 4, 3), place(4, 4, 2);
        }
    }
}

// Closes the ring with a fade and clears the guide lights first. The building key is kept, so
// onHideShadow can still use it.
void HVRBuildingBtnMenu::onHide() {
    m_opened = false;
    for (Node* light : {m_guideLight1.get(), m_guideLight2.get(), m_guideLight3.get()})
        if (light) light->removeAllChildren();
    post(notice::kBuildingUnselected);
    fadeOut();
}

// Hides the ring at once, without a fade, and stops the shadow of the building still held in
// m_buildKey. With reset, the scene's last selected position is set to -1 as well.
void HVRBuildingBtnMenu::onHideShadow(bool reset) {
    setVisible(false);
    if (HVRBuildingScene* city = HVRSceneController::getInstance()->getBuildingScene()) {
        city->stopShadow(m_buildKey);
        if (reset) city->setLastSelectedPosition(-1);
    }
}

// Puts the guide particles and a moving arrow on a node. There is one arrow for the whole ring:
// lighting a second node takes it away from the first, whose particles stay until they are cleared
// separately.
void HVRBuildingBtnMenu::showGuideParticleOnNode(Node* node) {
    if (!node) return;
    // Clearing the node first keeps repeated calls from piling up particles.
    node->removeAllChildren();
    for (const char* name : {"Quest_add_1", "Quest_add_2", "Quest_add_3"})
        HVRParticleController::addParticleTo(node, name);
    if (m_arrow) m_arrow->removeFromParent();
    m_arrow = HVRArrowAni::create(0.1f);
    if (!m_arrow) return;
    node->addChild(m_arrow.get());
    m_arrow->play(Vec2(-25, -30), 50, 50, 1);
}

// Connects nodes from the layout to members by name, so the strings must match the names used
// there. Names not handled here go on to HVRButtonRing.
bool HVRBuildingBtnMenu::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_toolBG0", Sprite*, m_toolBG0);
    HVR_BIND_MEMBER("m_toolBG1", Sprite*, m_toolBG1);
    HVR_BIND_MEMBER("m_IncreasedNode", Node*, m_IncreasedNode);
    HVR_BIND_MEMBER("m_IncreasedGold", Node*, m_IncreasedGold);
    HVR_BIND_MEMBER("m_IncreasedGlodTxt", HVRLabel*, m_IncreasedGlodTxt);
    HVR_BIND_MEMBER("m_IncreasedTime", HVRLabel*, m_IncreasedTime);
    return HVRButtonRing::onAssignCCBMemberVariable(target, memberName, node);
}
