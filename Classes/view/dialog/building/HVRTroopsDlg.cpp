/*
 * Shows the player's forces as a header with totals above a table of five folding sections: free
 * soldiers, marching soldiers, reinforcements, the entries of the treatment table, and traps.
 * initDialog builds the screen and requests the reinforcements; getServerData reads the reply,
 * then initTroopListData counts every section and reloads the table. The table takes its heights
 * from those counts, while an open section cell builds its rows itself from the global data. A tap
 * on a section title posts a notice that comes back to updateItemInfo, which flips the section's
 * open flag and reloads. The dialog also runs a two-step guide tip that moves on with each touch.
 */
#include "view/dialog/building/HVRTroopsDlg.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRTroopsNotifications.h"
#include "command/AllianceCooperationCommands.h"
#include "command/NetResult.h"
#include "controller/HVRArmyController.h"
#include "controller/HVRFoodShopController.h"
#include "controller/HVRGameController.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "model/HVRYuanJunInfo.h"
#include "scene/world/HVRWorldController.h"
#include "view/dialog/HVRTroopReinforceDetailDlg.h"
#include "view/dialog/alliance/HVRAllianceIntroTip.h"

using namespace engine;
using HVRRecordHelpers::text;

namespace {

// Loading in initDialog and releasing in releaseSheets both walk this list, which keeps the two in
// balance.
constexpr int kSheets[] = {203, 204, 208};
const Color3B kIconTint(139, 211, 239);
// Indexed by section number; a key becomes a string when its text is looked up.
constexpr int kTitleKeys[HVRTroopCounts::kSections] = {77770060, 77770061, 77770062, 77770063, 77770064};

// The sections' open flags, kept for the process.
struct SectionState {
    // Everything starts closed. Since the flags outlive the dialog, a section left open is open
    // again the next time.
    bool open[HVRTroopCounts::kSections] = {};
};
SectionState& sectionState() {
    static SectionState state;
    return state;
}

// The level 0 to 9 of a type id (its last two characters), -1 when it has none.
int troopLevelOf(const std::string& id) {
    // An id needs something before its two level digits. "107005" gives level 5, whereas "107012"
    // gives 12, which is above 9 and so -1.
    if (id.size() <= 2) return -1;
    const char tens = id[id.size() - 2], ones = id[id.size() - 1];
    if (tens < '0' || tens > '9' || ones < '0' || ones > '9') return -1;
    const int level = (tens - '0') * 10 + (ones - '0');
    return level <= 9 ? level : -1;
}

// Picture numbers start at 1: level 0 uses "Roman_1.png" and level 9 "Roman_10.png".
std::string levelPicOf(int level) { return "Roman_" + std::to_string(level + 1) + ".png"; }

// The food a count of the type eats, after the upkeep effect 64, as a negative whole number.
std::string upkeepOf(int count, float upkeep, float effect) {
    // The effect is a percentage: 100 soldiers with upkeep 0.5 and effect 50 give -100 * 0.5 * 0.5
    // = -25. An effect above 100 is held at factor 0, so the result cannot turn into a gain.
    const double factor = std::max(0.0, 1.0 - effect / 100.0);
    return std::to_string(HVRRecordHelpers::truncToInt(-static_cast<double>(count) * upkeep * factor));
}

std::string powerOf(int count, float power) {
    // Multiplied as double because a float holds whole numbers exactly only up to 16,777,216,
    // which a large army's power can pass.
    return std::to_string(HVRRecordHelpers::truncToInt(static_cast<double>(count) * power));
}

// An empty picture name adds nothing, so callers pass "" for an icon that a row does not have.
void addTinted(Node* parent, const std::string& picture) {
    if (!parent || picture.empty()) return;
    if (Sprite* sprite = HVRLoadSprite::createSprite(picture)) {
        sprite->setColor(kIconTint);
        parent->addChild(sprite);
    }
}

}  // namespace

// --- one row ---

TroopTmpInfoCell* TroopTmpInfoCell::create(const std::string& s1, const std::string& s2, const std::string& s3,
                                           const std::string& s4, const std::string& s5, const std::string& s6,
                                           const std::string& s7, int kind, const std::string& s9,
                                           const std::string& s10, const std::string& s11, const std::string& s12) {
    auto* cell = new (std::nothrow) TroopTmpInfoCell();
    if (!cell) return nullptr;
    // Slot 7 is a blank in the place of kind, so the indexes in initWith follow the parameter
    // order: s9 is s[8] and s12 is s[11].
    const std::string texts[] = {s1, s2, s3, s4, s5, s6, s7, "", s9, s10, s11, s12};
    return autoreleasedOrNull(cell, cell->initWith(texts, kind));
}

// Each arm covers a hundred ids from its base: "107105" falls into 107100 to 107199 and gives
// "icon_qibing.png". Text that is no number reads as 0 and gives an empty name.
std::string TroopTmpInfoCell::armIconOf(const std::string& id) {
    const int number = std::atoi(id.c_str());
    struct Arm {
        int base;
        const char* icon;
    };
    for (const Arm& arm : {Arm{107000, "icon_bubing.png"}, Arm{107100, "icon_qibing.png"},
                           Arm{107200, "icon_gongbing.png"}, Arm{107300, "icon_chebing.png"},
                           Arm{107900, "icon_xianjing.png"}})
        if (number >= arm.base && number <= arm.base + 99) return arm.icon;
    return "";
}

// Fills one row from the twelve texts. The layout holds both a trap block and an army block; one
// is shown and the other hidden, and what a text means depends on that choice.
bool TroopTmpInfoCell::initWith(const std::string* s, int kind) {
    if (!Node::init()) return false;
    Node* root = CCBLoadFile(kLayout, this, this);
    if (!root) return false;
    setContentSize(root->getContentSize());
    // kind is the number of the section that makes the row, so 4 selects the trap block and 0, 1
    // and 3 the army block.
    const bool trap = kind > 3;
    if (m_fortNode) m_fortNode->setVisible(trap);
    if (m_armyNode) m_armyNode->setVisible(!trap);
    if (trap) {
        setLabelText(m_msg1Label.get(), s[0]);
        setLabelText(m_msg2Label.get(), s[1]);
        setLabelText(m_msg3Label.get(), s[2]);
    } else {
        setLabelText(m_nameTTF.get(), s[0]);
        setLabelText(m_footNumTTF.get(), s[1]);
        if (m_footNumTTF) m_footNumTTF->setColor(Color3B::RED);
        // The number shown is the count for the row's own section, passed as s9, rather than the
        // combined text in s[2].
        setLabelText(m_marchNumTTF.get(), s[8]);
    }
    if (m_picHead && !s[3].empty())
        if (Sprite* head = HVRLoadSprite::createSprite(s[3])) {
            const float width = head->getContentSize().width;
            // Heads of different sizes all end up 180 wide, for example a picture of 240 at scale
            // 0.75. A width of 0 is left unscaled to avoid the division.
            if (width > 0) head->setScale(180 / width);
            m_picHead->addChild(head);
        }
    if (m_levelSprNode) {
        // Trap rows pass no level picture, and the whole node is hidden for them.
        if (s[4].empty()) {
            m_levelSprNode->setVisible(false);
        } else if (Sprite* level = HVRLoadSprite::createSprite(s[4])) {
            level->setPosition(30, 8);
            m_levelSprNode->addChild(level);
        }
    }
    if (trap) {
        addTinted(m_picNode1.get(), s[5]);
        addTinted(m_picNode2.get(), s[6]);
    } else {
        // Army rows carry up to three icons, trap rows two. Empty names are skipped by addTinted.
        addTinted(m_freeNode.get(), s[5]);
        addTinted(m_foodPicNode.get(), s[6]);
        addTinted(m_marchNode.get(), s[9]);
    }
    // An empty power text keeps whatever the layout shows.
    if (m_fightNum && !s[10].empty()) m_fightNum->setString(s[10]);
    if (m_armsIcon) {
        m_armsIcon->removeAllChildren();
        if (Sprite* icon = HVRLoadSprite::createSprite(armIconOf(s[11]))) m_armsIcon->addChild(icon);
    }
    return true;
}

SelectorResolver::MenuItemHandler TroopTmpInfoCell::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) { return {}; }
SelectorResolver::ControlHandler TroopTmpInfoCell::onResolveCCBCCControlSelector(Ref*, const std::string&) { return {}; }

// The loader hands over the layout's nodes here while CCBLoadFile runs inside initWith, so the
// members can be used right after it. Those without a matching name stay null.
bool TroopTmpInfoCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_msg1Label", HVRLabel*, m_msg1Label);
    HVR_BIND_MEMBER("m_msg2Label", HVRLabel*, m_msg2Label);
    HVR_BIND_MEMBER("m_msg3Label", HVRLabel*, m_msg3Label);
    HVR_BIND_MEMBER("m_nameTTF", HVRLabel*, m_nameTTF);
    HVR_BIND_MEMBER("m_footNumTTF", HVRLabel*, m_footNumTTF);
    HVR_BIND_MEMBER("m_freeNumTTF", HVRLabel*, m_freeNumTTF);
    HVR_BIND_MEMBER("m_marchNumTTF", HVRLabel*, m_marchNumTTF);
    HVR_BIND_MEMBER("m_fightNum", Label*, m_fightNum);
    HVR_BIND_MEMBER("m_levelSprNode", Node*, m_levelSprNode);
    HVR_BIND_MEMBER("m_picHead", Node*, m_picHead);
    HVR_BIND_MEMBER("m_picNode1", Node*, m_picNode1);
    HVR_BIND_MEMBER("m_picNode2", Node*, m_picNode2);
    HVR_BIND_MEMBER("m_fortNode", Node*, m_fortNode);
    HVR_BIND_MEMBER("m_armyNode", Node*, m_armyNode);
    HVR_BIND_MEMBER("m_foodPicNode", Node*, m_foodPicNode);
    HVR_BIND_MEMBER("m_freeNode", Node*, m_freeNode);
    HVR_BIND_MEMBER("m_marchNode", Node*, m_marchNode);
    HVR_BIND_MEMBER("m_armsIcon", Node*, m_armsIcon);
    return false;
}

// --- the header ---

TroopMoreInfoCell* TroopMoreInfoCell::create(int, const std::string&) {
    auto* cell = new (std::nothrow) TroopMoreInfoCell();
    if (!cell) return nullptr;
    return autoreleasedOrNull(cell, cell->initCell());
}

// Fills the header once from the controllers and the player record; nothing here listens for later
// changes. The portrait is the exception, as it waits for its pictures to load.
bool TroopMoreInfoCell::initCell() {
    if (!Node::init()) return false;
    Node* root = CCBLoadFile(kLayout, this, this);
    if (!root) return false;
    setContentSize(root->getContentSize());
    HVRArmyController* army = HVRArmyController::getInstance();
    HVRWorldController* world = HVRWorldController::getInstance();
    const HVRGlobalData* data = HVRGlobalData::shared();
    // Slots count from 0 but the layout's names from 1, so slot 3 is m_troopText4. Slots 0 to 3
    // are filled here.
    setLabelText(m_troopText[3].get(), text("102125"));
    setLabelText(m_troopNumText[3].get(), std::to_string(army->getTotalUpKeep()) + text("102201"));
    // The upkeep is green while the food shop state is active and red otherwise.
    if (m_troopNumText[3])
        m_troopNumText[3]->setColor(HVRFoodShopController::getInstance()->isInState() ? Color3B::GREEN : Color3B::RED);
    setLabelText(m_troopText[0].get(), text("105034"));
    // The cast drops any fraction, so the power shows as a whole number.
    setLabelText(m_troopNumText[0].get(), std::to_string(static_cast<long long>(data->playerInfo.getTotalPower())));
    const int maxMarches = world->getMaxMarchCount();
    setLabelText(m_troopText[2].get(), text("102141"));
    // Shows the marches still free out of the maximum: with 2 of 5 under way the text is "3/5".
    setLabelText(m_troopNumText[2].get(),
            std::to_string(maxMarches - world->getCurrentMarchCount()) + "/" + std::to_string(maxMarches));
    setLabelText(m_troopText[1].get(), text("102149"));
    setLabelText(m_troopNumText[1].get(), std::to_string(army->getTotalArmy()));
    // The pictures load in the background and asyDelayLoad puts the portrait in when they are
    // there, so initCell finishes without it.
    HVRLoadSprite::doLoadResourceAsync("General/General_%d.plist",
                                       m_alive.callback(&TroopMoreInfoCell::asyDelayLoad), 1);
    return true;
}

void TroopMoreInfoCell::asyDelayLoad(Ref*) {
    if (!m_headPicNode) return;
    // Emptied first, so a repeated call does not stack portraits.
    m_headPicNode->removeAllChildren();
    const std::string bust = HVRCommonUtils::getUserBustPic(HVRGlobalData::shared()->playerInfo.pic);
    // The same picture is used twice. This first copy, black, about half transparent, slightly
    // smaller and 60 points to the right, lies behind the portrait as its shadow because it is
    // added earlier.
    if (Sprite* shade = HVRLoadSprite::createSprite(bust)) {
        shade->setScale(0.9f);
        shade->setColor(Color3B::BLACK);
        shade->setOpacity(125);
        shade->setAnchorPoint(Vec2(0.5f, 0));
        shade->setPosition(60, 0);
        m_headPicNode->addChild(shade);
    }
    if (Sprite* portrait = HVRLoadSprite::createSprite(bust)) {
        portrait->setAnchorPoint(Vec2(0.5f, 0));
        portrait->setPosition(0, 0);
        m_headPicNode->addChild(portrait);
    }
}

// Hides the flag area again on every entry to the scene.
void TroopMoreInfoCell::onEnter() {
    Node::onEnter();
    if (m_flagArea) m_flagArea->setVisible(false);
}

SelectorResolver::MenuItemHandler TroopMoreInfoCell::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) { return {}; }
SelectorResolver::ControlHandler TroopMoreInfoCell::onResolveCCBCCControlSelector(Ref*, const std::string&) { return {}; }

bool TroopMoreInfoCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_flagArea", Node*, m_flagArea);
    HVR_BIND_MEMBER("m_headPicNode", Node*, m_headPicNode);
    HVR_BIND_MEMBER("m_headPicBg", Node*, m_headPicBg);
    HVR_BIND_MEMBER("m_headPic", Node*, m_headPic);
    HVR_BIND_MEMBER("m_troopText1", HVRLabel*, m_troopText[0]);
    HVR_BIND_MEMBER("m_troopText2", HVRLabel*, m_troopText[1]);
    HVR_BIND_MEMBER("m_troopText3", HVRLabel*, m_troopText[2]);
    HVR_BIND_MEMBER("m_troopText4", HVRLabel*, m_troopText[3]);
    HVR_BIND_MEMBER("m_troopText5", HVRLabel*, m_troopText[4]);
    HVR_BIND_MEMBER("m_troopNumText1", HVRLabel*, m_troopNumText[0]);
    HVR_BIND_MEMBER("m_troopNumText2", HVRLabel*, m_troopNumText[1]);
    HVR_BIND_MEMBER("m_troopNumText3", HVRLabel*, m_troopNumText[2]);
    HVR_BIND_MEMBER("m_troopNumText4", HVRLabel*, m_troopNumText[3]);
    HVR_BIND_MEMBER("m_troopNumText5", HVRLabel*, m_troopNumText[4]);
    return false;
}

// --- one section ---

TroopTotalTmpInfoCell* TroopTotalTmpInfoCell::create(int rows, const std::string& countText, const std::string& title,
                                                     int a4, int section, int open, int a7, Ref* reinforcements,
                                                     int reinforceHeight) {
    auto* cell = new (std::nothrow) TroopTotalTmpInfoCell();
    if (!cell) return nullptr;
    // The layout is loaded only if the base class was set up, and setData runs only when both
    // worked, since it relies on the nodes bound by the loader.
    bool ok = cell->CCTableViewTouchIFCell::init() && CCBLoadFile(kLayout, cell, cell);
    if (ok) cell->setData(rows, countText, title, a4, section, open, a7, reinforcements, reinforceHeight);
    return autoreleasedOrNull(cell, ok);
}

// Serves new cells as well as reused ones that showed another section before, so it must reset
// everything visible. The two unnamed numbers have no influence.
void TroopTotalTmpInfoCell::setData(int rows, const std::string& countText, const std::string& title, int,
                                    int section, int open, int, Ref* reinforcements, int reinforceHeight) {
    // Stored before sortTroopList runs, because section 2 builds its view from it. Null or an
    // object of another type gives null.
    m_reinforcements = dynamic_cast<Array*>(reinforcements);
    m_rows = rows;
    m_open = open != 0;
    m_reinforceHeight = reinforceHeight;
    // Rows and the title icon of the previous use would otherwise remain under the new ones.
    if (m_listNode) m_listNode->removeAllChildren();
    if (m_titleNode) m_titleNode->removeAllChildren();
    // Has to be worked out before m_index is overwritten below. m_shown tells a cell that was
    // never filled from one that really showed this section.
    const bool sameSection = m_shown && m_index == section;
    const float angle = m_open ? 90.f : 0.f;
    // Rows are stacked upwards from the bottom, so an open section lifts its title bar above them
    // by the height of its content. The dialog's sectionHeight adds the same amount to the cell;
    // change both together.
    if (m_panelTitleNode)
        m_panelTitleNode->setPositionY(m_open ? (section == 2 ? static_cast<float>(reinforceHeight) : rows * kRowHeight) : 0.f);
    if (m_arrow) {
        m_arrow->stopAllActions();
        // The arrow turns over 0.1 seconds when the same section was folded or unfolded. A cell
        // reused for a different section jumps to the angle, as no fold took place there.
        if (sameSection) m_arrow->runAction(RotateTo::create(0.1f, angle));
        else m_arrow->setRotation(angle);
    }
    m_index = section;
    m_shown = true;
    // Closed sections build no rows at all, which keeps a reload cheap.
    if (m_open) sortTroopList(section);
    addTinted(m_titleNode.get(), section == 3 ? "info_icon_shangbing.png" : "info_icon_march.png");
    setLabelText(m_troopTitleText.get(), title);
    setLabelText(m_troopTitleTextNum.get(), countText);
}

// Builds the content of an open section. The rows follow the order in which the global tables are
// walked; the first sits at the bottom and the next ones above it.
void TroopTotalTmpInfoCell::sortTroopList(int section) {
    if (!m_listNode) return;
    HVRGlobalData* data = HVRGlobalData::shared();
    // Reinforcements have a view of their own in place of single rows, and its height was
    // estimated in collectCounts.
    if (section == 2) {
        if (auto* view = HVRTroopReinforceDetailDlg::create(m_reinforcements.get())) {
            view->setPositionY(-10);
            m_listNode->addChild(view);
        }
        return;
    }
    int k = 0;
    auto add = [&](TroopTmpInfoCell* row) {
        if (!row) return;
        // k grows only for rows that were really made, so a failed row leaves no gap. The first
        // row lies at -64 and each further one kRowHeight higher.
        row->setPositionY(-64 + kRowHeight * static_cast<float>(k++));
        m_listNode->addChild(row);
    };
    const std::string food = text("102201");
    // Read once here, as it applies equally to every row.
    const float effect = HVRCommonUtils::getEffectValueByNum(64, true);
    if (section == 0 || section == 1) {
        for (const auto& entry : data->soldiers) {
            const HVRArmyInfo& type = entry.second;
            // Both sections walk the same table: 0 looks at the free soldiers, 1 at those
            // marching. A type with some of each appears in both.
            const int count = section == 0 ? type.free : type.march;
            const int level = troopLevelOf(type.id);
            // A type with nobody in this state, or whose id does not end in a level from 00 to 09,
            // gets no row.
            if (count <= 0 || level < 0) continue;
            const std::string own = std::to_string(section == 0 ? type.free : type.march);
            add(TroopTmpInfoCell::create(
                HVRCommonUtils::getNameById(type.id, 0), upkeepOf(count, type.upkeep, effect) + food,
                section == 0 ? std::to_string(type.free)
                             : std::to_string(type.free) + "/" + std::to_string(type.march + type.free),
                type.getHeadIcon(0), levelPicOf(level), "", "info_icon_consumeinfo.png", section, own,
                section == 0 ? "info_icon_march.png" : "info_icon_shangbing.png", powerOf(count, type.power), type.id));
        }
    } else if (section == 3) {
        for (const auto& entry : data->treats) {
            const HVRTreatInfo& treat = entry.second;
            const int level = troopLevelOf(treat.id);
            // dead alone decides whether there is a row; an entry with only heal above 0 is left
            // out.
            if (treat.dead <= 0 || level < 0) continue;
            // Upkeep and power are passed as fixed zeros, so these rows show no food use and no
            // strength.
            add(TroopTmpInfoCell::create(HVRCommonUtils::getNameById(treat.id, 0), "0" + food,
                                         std::to_string(treat.heal) + "/" + std::to_string(treat.dead + treat.heal),
                                         HVRCommonUtils::getSoldierHeadIcon(treat.id, 0), levelPicOf(level), "",
                                         "info_icon_consumeinfo.png", 3, std::to_string(treat.dead),
                                         "info_icon_shangbing.png", "0", treat.id));
        }
    } else if (section == 4) {
        for (const auto& entry : data->forts) {
            // Traps use the same record type as soldiers, with free as their number. No level is
            // required, and upkeep, level and icons are left empty because kind 4 selects the trap
            // block.
            const HVRArmyInfo& trap = entry.second;
            if (trap.free <= 0) continue;
            add(TroopTmpInfoCell::create(HVRCommonUtils::getNameById(trap.id, 0), "", std::to_string(trap.free),
                                         trap.getBodyIcon(0), "", "", "", 4, "", "", powerOf(trap.free, trap.power),
                                         trap.id));
        }
    }
}

// Claims the touch only on the title bar, so one that starts on the rows never folds the section.
bool TroopTotalTmpInfoCell::onTouchBegan(Touch* touch, Event*) {
    if (!m_titleBG || !isTouchInside(m_titleBG.get(), touch)) return false;
    m_touchStartY = HVRRecordHelpers::truncToInt(touch->getLocation().y);
    return true;
}

void TroopTotalTmpInfoCell::onTouchEnded(Touch* touch, Event*) {
    // A finger that moved up or down by more than kTapSlop was scrolling the table, not tapping.
    // Sideways movement is not considered.
    if (std::fabs(touch->getLocation().y - static_cast<float>(m_touchStartY)) > kTapSlop) return;
    // The cell sends itself along; the dialog reads its index to learn which section to flip.
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kUpdateItemOpenOrClose, this);
}

void TroopTotalTmpInfoCell::onEnter() {
    CCTableViewTouchIFCell::onEnter();
    setTouchEnabled(true);
}

void TroopTotalTmpInfoCell::onExit() {
    // Touches are switched off before the base class leaves the scene, the reverse of onEnter.
    setTouchEnabled(false);
    CCTableViewTouchIFCell::onExit();
}

SelectorResolver::MenuItemHandler TroopTotalTmpInfoCell::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

// The help button's selector is the one name answered here; any other gets an empty handler.
SelectorResolver::ControlHandler TroopTotalTmpInfoCell::onResolveCCBCCControlSelector(Ref* target,
                                                                                     const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onHelpBtnClick", onHelpBtnClick);
    return {};
}

bool TroopTotalTmpInfoCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_troopTitleText", HVRLabel*, m_troopTitleText);
    HVR_BIND_MEMBER("m_troopTitleTextNum", HVRLabel*, m_troopTitleTextNum);
    HVR_BIND_MEMBER("m_titleBG", Scale9Sprite*, m_titleBG);
    HVR_BIND_MEMBER("m_line", Scale9Sprite*, m_line);
    HVR_BIND_MEMBER("m_listNode", Node*, m_listNode);
    HVR_BIND_MEMBER("m_titleNode", Node*, m_titleNode);
    HVR_BIND_MEMBER("m_panelTitleNode", Node*, m_panelTitleNode);
    HVR_BIND_MEMBER("m_arrow", Sprite*, m_arrow);
    return false;
}

// --- the dialog ---

HVRTroopsDlg* HVRTroopsDlg::create(int tab) {
    auto* dialog = new (std::nothrow) HVRTroopsDlg();
    if (!dialog) return nullptr;
    dialog->m_tab = tab;
    return autoreleasedOrNull(dialog, dialog->initDialog());
}

HVRTroopsDlg::~HVRTroopsDlg() {
    // The table keeps plain pointers to this dialog and may live on if something else holds it, so
    // both are cleared first.
    if (m_tableView) {
        m_tableView->setDataSource(nullptr);
        m_tableView->setDelegate(nullptr);
    }
    releaseSheets();
}

// Reached from cleanup and again from the destructor. The flag lets the first call release the
// sheets and turns the second into nothing.
void HVRTroopsDlg::releaseSheets() {
    if (!m_sheetsLoaded) return;
    m_sheetsLoaded = false;
    for (int sheet : kSheets) HVRLoadSprite::doResourceByCommonIndex(sheet, false);
}

// Releases the sheets as soon as the dialog is cleaned up, even if someone still holds it. The
// destructor covers a dialog that never got this far.
void HVRTroopsDlg::cleanup() {
    releaseSheets();
    HVRBaseDialog::cleanup();
}

// A number outside the sections gives 0, never a read past the table.
int HVRTroopsDlg::titleKeyOf(int section) {
    return section >= 0 && section < HVRTroopCounts::kSections ? kTitleKeys[section] : 0;
}

bool HVRTroopsDlg::isSectionOpen(int section) {
    return section >= 0 && section < HVRTroopCounts::kSections && sectionState().open[section];
}

// Numbers outside the sections are ignored, matching isSectionOpen, which calls them closed.
void HVRTroopsDlg::setSectionOpen(int section, bool open) {
    if (section >= 0 && section < HVRTroopCounts::kSections) sectionState().open[section] = open;
}

bool HVRTroopsDlg::initDialog() {
    if (!HVRBaseDialog::init()) return false;
    for (int sheet : kSheets) HVRLoadSprite::doResourceByCommonIndex(sheet, true);
    // Set ahead of the layout load, so the sheets are also given back if that fails.
    m_sheetsLoaded = true;
    Node* root = CCBLoadFile(kLayout, this, this);
    if (!root) return false;
    setContentSize(root->getContentSize());
    const float extend = getExtendHeight();
    if (mm_bg) mm_bg->setPreferredSize(Size(mm_bg->getContentSize().width, mm_bg->getContentSize().height + extend));
    m_header = TroopMoreInfoCell::create(-1, "");
    if (m_infoTotalNode && m_header) m_infoTotalNode->addChild(m_header.get());
    if (m_infoList && m_infoTotalNode) {
        // The list node takes over the header's Y, and its height becomes that Y plus the extra
        // screen height: 700 and 120 give 820.
        m_infoList->setPositionY(m_infoTotalNode->getPositionY());
        m_infoList->setContentSize(Size(m_infoList->getContentSize().width, m_infoTotalNode->getPositionY() + extend));
    }
    // Must exist before the request goes out, because getServerData empties it without a null
    // check. Until the reply the counts stay at zero.
    m_reinforcements = Array::create();
    m_counts = HVRTroopCounts();
    m_forces = 0;

    // Both outcomes fill the sections: an error or a time-out leaves the reinforcements empty.
    auto* command = new AllianceRallyListCommand();
    command->setSuccessCallback(m_alive.callback(&HVRTroopsDlg::getServerData));
    command->setFailCallback(m_alive.callback(&HVRTroopsDlg::getServerData));
    command->sendAndRelease();
    HVRGameController::getInstance()->showWaitInterface();
    // Remembers that this dialog put up the wait display, so that either the reply or onExit takes
    // it down, but not both.
    m_waiting = true;

    // The dialog is the table's data source and delegate. Without a list node in the layout a size
    // of 640 by 600 is used.
    m_tableView = TableView::create(this, m_infoList ? m_infoList->getContentSize() : Size(640, 600));
    m_tableView->setDelegate(this);
    m_tableView->setDirection(ScrollView::Direction::VERTICAL);
    // Puts section 0 at the top.
    m_tableView->setVerticalFillOrder(TableView::VerticalFillOrder::TOP_DOWN);
    m_tableView->setTouchPriority(1);
    if (m_infoList) m_infoList->addChild(m_tableView.get());
    return true;
}

// Works out two figures per section: count is the number of units and rows the number of types
// that have any. Types with 30 free and 0 marching, and 10 free and 5 marching, give count 40 and
// rows 2 for section 0, count 5 and rows 1 for section 1. For section 2 it finds rows and height
// only; the caller sets its count.
HVRTroopCounts HVRTroopsDlg::collectCounts(const HVRGlobalData& data, Array* reinforcements) {
    HVRTroopCounts counts;
    for (const auto& entry : data.forts)
        if (entry.second.free > 0) {
            counts.count[4] += entry.second.free;
            ++counts.rows[4];
        }
    for (const auto& entry : data.soldiers) {
        const HVRArmyInfo& type = entry.second;
        if (type.free > 0) {
            counts.count[0] += type.free;
            ++counts.rows[0];
        }
        if (type.march > 0) {
            counts.count[1] += type.march;
            ++counts.rows[1];
        }
    }
    if (reinforcements)
        for (Ref* object : *reinforcements)
            if (auto* army = dynamic_cast<HVRYuanJunInfo*>(object)) {
                const size_t entries = army->getSoldiers() ? army->getSoldiers()->count() : 0;
                // Two entries share a line of 100 points, rounded up, plus 110 per army. Five
                // entries take 3 * 100 + 110 = 410 points; an army without any takes 110.
                counts.reinforceHeight += static_cast<int>((entries + 1) / 2) * 100 + 110;
                ++counts.rows[2];
            }
    for (const auto& entry : data.treats)
        if (entry.second.dead > 0) {
            counts.count[3] += entry.second.dead;
            ++counts.rows[3];
        }
    return counts;
}

// Runs for success and failure alike. Anything that is not a NetResult with a dictionary leaves
// reply null, which results in zero forces and an empty list.
void HVRTroopsDlg::getServerData(Ref* object) {
    auto* result = dynamic_cast<NetResult*>(object);
    Dictionary* reply = result ? dynamic_cast<Dictionary*>(result->getData()) : nullptr;
    // A missing or negative number counts as 0.
    m_forces = reply && HVRDictReader::hasNumber(reply, "forces") ? std::max(0, HVRDictReader::getInt(reply, "forces")) : 0;
    // The same array is emptied and refilled, not replaced, as section cells are handed this
    // object.
    m_reinforcements->removeAllObjects();
    m_sentBy.clear();
    if (Array* list = reply ? HVRDictReader::findArray(reply, "list") : nullptr)
        for (Ref* element : *list)
            if (auto* entry = dynamic_cast<Dictionary*>(element)) {
                HVRYuanJunInfo* army = HVRYuanJunInfo::create();
                army->parseInfo(entry);
                m_reinforcements->addObject(army);
                // Keeps each army's size by its uuid, so onReinforcementGone can subtract it
                // later.
                m_sentBy[army->getUuid()] = army->getNum();
            }
    initTroopListData();
    // Needs the new content height, so it follows the reload in initTroopListData.
    showFromTop();
}

void HVRTroopsDlg::initTroopListData() {
    m_counts = collectCounts(*HVRGlobalData::shared(), m_reinforcements.get());
    // collectCounts leaves this slot at 0. The total comes from the server's figure, as reduced by
    // onReinforcementGone.
    m_counts.count[2] = m_forces;
    if (m_tableView) m_tableView->reloadData();
    // This method also runs after a reinforcement leaves, when no wait display is up; the flag
    // prevents taking one down a second time.
    if (m_waiting) HVRGameController::getInstance()->removeWaitInterface();
    m_waiting = false;
}

// The container's origin is at its bottom, so the lowest offset shows its upper end. A view of 600
// with content of 1000 needs -400.
void HVRTroopsDlg::showFromTop() {
    // The list grew with the reply: its first section at the top again.
    if (m_tableView) m_tableView->setContentOffset(Vec2(0, m_tableView->minContainerOffset().y));
}

void HVRTroopsDlg::onReinforcementGone(Ref* object) {
    auto* uuid = dynamic_cast<String*>(object);
    if (!uuid) return;
    const auto sent = m_sentBy.find(uuid->getCString());
    // An unknown uuid, or one whose departure was already handled, changes nothing, so a repeated
    // notice does not subtract twice.
    if (sent == m_sentBy.end()) return;
    // With 500 in total and 120 sent by this army, 380 remain. Neither a negative size nor too
    // large a one can push the result below 0 or raise it.
    m_forces = std::max(0, m_forces - std::max(0, sent->second));
    m_sentBy.erase(sent);
    for (size_t i = 0; i < m_reinforcements->count(); ++i) {
        auto* army = dynamic_cast<HVRYuanJunInfo*>(m_reinforcements->objectAtIndex(i));
        if (army && army->getUuid() == uuid->getCString()) {
            m_reinforcements->removeObjectAtIndex(i);
            // The removal shifts the later indexes, so the loop ends here; one uuid stands for one
            // army.
            break;
        }
    }
    initTroopListData();
}

// Sections 3 and 4 add their limit from the army controller, for example "40/200"; the others show
// the count alone.
std::string HVRTroopsDlg::countTextOf(int section) const {
    if (section < 0 || section >= HVRTroopCounts::kSections) return "";
    const std::string count = std::to_string(m_counts.count[section]);
    if (section == 3) return count + "/" + std::to_string(HVRArmyController::getInstance()->getMaxNumByType(2, false));
    if (section == 4) return count + "/" + std::to_string(HVRArmyController::getInstance()->getMaxNumByType(1, false));
    return count;
}

// Must agree with the title offset in setData: both use rows times kRowHeight, or the
// reinforcement height for section 2. A mismatch would leave a gap or make sections overlap.
float HVRTroopsDlg::sectionHeight(int section) const {
    if (!isSectionOpen(section)) return kClosedHeight;
    if (section == 2) return kClosedHeight + static_cast<float>(m_counts.reinforceHeight);
    return kClosedHeight + static_cast<float>(m_counts.rows[section]) * TroopTotalTmpInfoCell::kRowHeight;
}

// Heights differ by section and change when one is folded, which is why the table asks for each
// index.
Size HVRTroopsDlg::tableCellSizeForIndex(TableView*, ssize_t idx) {
    return Size(640, sectionHeight(static_cast<int>(idx)));
}

Size HVRTroopsDlg::cellSizeForTable(TableView*) { return Size(640, kClosedHeight); }

TableViewCell* HVRTroopsDlg::tableCellAtIndex(TableView* table, ssize_t idx) {
    if (idx < 0 || idx >= HVRTroopCounts::kSections) return nullptr;
    const int section = static_cast<int>(idx);
    const std::string countText = countTextOf(section);
    const std::string title = text(std::to_string(kTitleKeys[section]));
    const int open = isSectionOpen(section) ? 1 : 0;
    // A reused cell may have shown any section, so setData gets the full set of values just as a
    // new cell does.
    if (auto* cell = dynamic_cast<TroopTotalTmpInfoCell*>(table ? table->dequeueCell() : nullptr)) {
        cell->setData(m_counts.rows[section], countText, title, 1, section, open, 0, m_reinforcements.get(),
                      m_counts.reinforceHeight);
        return cell;
    }
    return TroopTotalTmpInfoCell::create(m_counts.rows[section], countText, title, 1, section, open, 0,
                                         m_reinforcements.get(), m_counts.reinforceHeight);
}

ssize_t HVRTroopsDlg::numberOfCellsInTableView(TableView*) { return HVRTroopCounts::kSections; }

void HVRTroopsDlg::updateItemInfo(Ref* object) {
    auto* cell = dynamic_cast<TroopTotalTmpInfoCell*>(object);
    if (!cell) return;
    // Only the tapped section changes; others that are open stay open.
    setSectionOpen(cell->getIndex(), !isSectionOpen(cell->getIndex()));
    // The reload makes the table ask again for the heights, which the fold has changed.
    if (m_tableView) m_tableView->reloadData();
}

// Starts the guide tips. While one is showing, further messages are ignored, so the running
// sequence keeps its points.
void HVRTroopsDlg::changeGuideTip(Ref* object) {
    auto* points = dynamic_cast<Array*>(object);
    if (m_tipState != 0 || !points) return;
    if (points->count() >= 4) {
        // The array holds x and y of the first point, then x and y of the second. An element that
        // is no Integer gives null, and that point keeps its earlier value.
        auto at = [points](ssize_t i) { return dynamic_cast<Integer*>(points->objectAtIndex(i)); };
        if (at(0) && at(1)) m_tipPoint1 = Vec2(static_cast<float>(at(0)->getValue()), static_cast<float>(at(1)->getValue()));
        if (at(2) && at(3)) m_tipPoint2 = Vec2(static_cast<float>(at(2)->getValue()), static_cast<float>(at(3)->getValue()));
    }
    showTip(1);
}

void HVRTroopsDlg::showTip(int which) {
    if (which == 2) removeChildByTag(kFirstTipTag);
    const Vec2 point = which == 1 ? m_tipPoint1 : m_tipPoint2;
    // Set before the early return: a point at (0, 0) means there is nothing to show, yet the next
    // touch still moves the sequence on.
    m_tipState = which;
    if (point == Vec2::ZERO) return;
    // The tip takes 70 percent of the list's width, so 640 gives 448.
    const float width = static_cast<float>(
        HVRRecordHelpers::truncToInt((m_infoList ? m_infoList->getContentSize().width : 640.f) * 0.7f));
    HVRAllianceIntroTip* tip =
        HVRAllianceIntroTip::createAutoAdjust(which == 1 ? 0 : 1, text(which == 1 ? "102110" : "102150"), width, -80);
    if (!tip) return;
    // The tags let the next step find and remove the right tip without keeping a pointer to it.
    tip->setTag(which == 1 ? kFirstTipTag : kSecondTipTag);
    // The points arrive in world coordinates, while a child is placed in those of the dialog.
    tip->setPosition(convertToNodeSpace(point));
    addChild(tip);
}

// Claiming the touch is what makes onTouchEnded arrive, and that moves the tips on.
bool HVRTroopsDlg::onTouchBegan(Touch*, Event*) { return true; }

// The first touch swaps tip 1 for tip 2, the second removes tip 2 and clears state and points,
// after which changeGuideTip accepts a new message. With no tip running, nothing happens.
void HVRTroopsDlg::onTouchEnded(Touch*, Event*) {
    if (m_tipState == 1) {
        showTip(2);
    } else if (m_tipState == 2) {
        removeChildByTag(kSecondTipTag);
        m_tipState = 0;
        m_tipPoint1 = m_tipPoint2 = Vec2::ZERO;
    }
}

void HVRTroopsDlg::onEnter() {
    HVRBaseDialog::onEnter();
    setTouchEnabled(true);
    // These three observers are removed one by one in onExit, so notices reach the dialog only
    // while it is in the scene.
    HVRNotificationCenter* centre = HVRNotificationCenter::sharedNotificationCenter();
    centre->addObserver(this, &HVRTroopsDlg::updateItemInfo, notice::kUpdateItemOpenOrClose);
    centre->addObserver(this, &HVRTroopsDlg::changeGuideTip, notice::kTroopsTipMsg);
    centre->addObserver(this, &HVRTroopsDlg::onReinforcementGone, notice::kRemoveOneTroopsYuanJunCell);
    setTitleName(text("108724"));
    // Redraws from the counts already held; the global data is not counted again here.
    if (m_tableView) m_tableView->reloadData();
}

void HVRTroopsDlg::onExit() {
    setTouchEnabled(false);
    // Closed before the reply: the spinner goes with the dialog.
    if (m_waiting) HVRGameController::getInstance()->removeWaitInterface();
    // A reply that arrives after this finds the flag cleared and leaves the wait display of others
    // alone.
    m_waiting = false;
    HVRNotificationCenter* centre = HVRNotificationCenter::sharedNotificationCenter();
    centre->removeObserver(this, notice::kUpdateItemOpenOrClose);
    centre->removeObserver(this, notice::kTroopsTipMsg);
    centre->removeObserver(this, notice::kRemoveOneTroopsYuanJunCell);
    HVRBaseDialog::onExit();
}

SelectorResolver::MenuItemHandler HVRTroopsDlg::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) { return {}; }
SelectorResolver::ControlHandler HVRTroopsDlg::onResolveCCBCCControlSelector(Ref*, const std::string&) { return {}; }

// Filled in while initDialog loads the layout. A missing node leaves its member null, and the code
// that places the header and the list checks for that.
bool HVRTroopsDlg::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_infoList", Node*, m_infoList);
    HVR_BIND_MEMBER("mm_bg", Scale9Sprite*, mm_bg);
    HVR_BIND_MEMBER("m_infoTotalNode", Node*, m_infoTotalNode);
    HVR_BIND_MEMBER("m_bgNode", Node*, m_bgNode);
    return false;
}
