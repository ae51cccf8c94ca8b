/*
 * Shows one building's details as a scrolling list of value rows, with a button that destroys the
 * building or cancels its running job. init loads the layout, looks up the building's queue and
 * calls updateInfo, which reads the building from its controller, lets makeRows fill the list for
 * that type and then picks the button caption. The queue id is the shared state: while it is
 * kNoQueue the button acts on the building itself, otherwise on that job, whose end is checked
 * again before each step towards cancelling. The cafeteria's list may also run a one-second
 * countdown, which clears and rebuilds the rows when it ends.
 */
#include "view/dialog/building/HVRBuildingInfoDlg.h"

#include <algorithm>
#include <climits>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNumberText.h"
#include "controller/HVRArmyController.h"
#include "controller/HVRBuildingController.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRFoodShopController.h"
#include "controller/HVRQueueController.h"
#include "controller/HVRTimedPeriod.h"
#include "controller/HVRTroopsController.h"
#include "model/HVRFunBuildInfo.h"
#include "model/HVRGlobalData.h"
#include "model/HVRPlayerInfo.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/HVRYesNoDlg.h"
#include "view/dialog/building/HVRBuildingInfoMoreDlg.h"
#include "view/dialog/building/HVRUpgradeBuildingDlg.h"
#include "view/dialog/tip/HVRTipsDlg.h"

using namespace engine;

namespace {

using HVRRecordHelpers::text;

constexpr int kCafeteria = 460000;
// Starting bound of the search in nextUnlock, so an element with a level of 99999 or more is not
// picked.
constexpr int kNoLevel = 99999;
// One key for starting and stopping the countdown: makeRows schedules under it, while
// updateTimeForFood and onExit unschedule by it.
constexpr const char* kFoodTimerKey = "HVRBuildingInfoDlg::updateTimeForFood";

float effect(int number) { return HVRCommonUtils::getEffectValueByNum(number, true); }

// A zero becomes "+0", the exact text that BuildResCell::setOtherInfo turns into an empty label,
// so callers need no test for a missing bonus.
std::string plus(int value) { return "+" + CC_CMDITOA(value); }

// A parameter the building does not have reads as 0, so makeRows can fetch all four up front
// whatever the type is.
int paraOf(const HVRFunBuildInfo& info, int number) {
    const auto found = info.paraTexts.find(number);
    return found != info.paraTexts.end() ? HVRRecordHelpers::parseInt(found->second) : 0;
}

// The item id stands in while type is 0, and both the row list and the button texts depend on this
// value. Compare types through this function rather than through info.type.
int typeOf(const HVRFunBuildInfo& info) { return info.type != 0 ? info.type : info.itemId; }

// The text of a "key,number" cell; empty unless it has exactly the two.
std::string keyAndNumber(const std::string& cell) {
    const std::vector<std::string> parts = HVRRecordHelpers::split(cell, ",");
    if (parts.size() != 2) return std::string();
    // The number goes into the text as its argument: "102259,25" gives the text of key 102259
    // filled with "25".
    return text(parts[0], {CC_CMDITOA(HVRRecordHelpers::parseInt(parts[1]))});
}

// The lowest unlock level above `level` in an "open_arms" text ("level;what|..."); `accept` turns
// the second part into a name, empty when the element does not count. False when none is found.
template <typename Accept>
bool nextUnlock(const std::string& openArms, int level, Accept accept, int& foundLevel, std::string& name) {
    // With level 3 and "2;a|7;b|5;c", the 2 is skipped as already reached, 7 is taken, then 5
    // replaces it, so the result is 5 and "c". When nothing is found, foundLevel and name keep
    // what the caller put in them.
    long long lowest = kNoLevel;
    bool found = false;
    for (const std::string& element : HVRRecordHelpers::split(openArms, "|")) {
        const std::vector<std::string> parts = HVRRecordHelpers::split(element, ";");
        if (parts.size() != 2) continue;
        const int entryLevel = HVRRecordHelpers::parseInt(parts[0]);
        // The second test uses >=, so of two elements with the same level the first one stays.
        if (entryLevel <= level || entryLevel >= lowest) continue;
        std::string entryName;
        // The bound moves after accept has agreed. A refused element therefore does not hide a
        // later one with a higher level.
        if (!accept(parts[1], entryName)) continue;
        lowest = entryLevel;
        foundLevel = entryLevel;
        name = entryName;
        found = true;
    }
    return found;
}

}  // namespace

// --- the value row ---

BuildResCell* BuildResCell::create(int resType, const std::string& name, int value, const std::string& picture,
                                   const std::string& valueText, int helpType) {
    // init runs before autoreleasedOrNull is entered, and its result decides whether the caller
    // gets the cell or null.
    auto* cell = new (std::nothrow) BuildResCell();
    if (!cell) return nullptr;
    return autoreleasedOrNull(cell, cell->init(resType, name, value, picture, valueText, helpType));
}

BuildResCell::~BuildResCell() = default;

bool BuildResCell::init(int resType, const std::string& name, int value, const std::string& picture,
                        const std::string& valueText, int helpType) {
    if (!Node::init()) return false;
    // Loading the layout is what fills the label and button members, through
    // onAssignCCBMemberVariable. Everything below depends on it, and each member is still tested
    // because a layout may lack it.
    if (!CCBLoadFile(kLayout, this, this)) return false;
    setLabelText(m_addLabel.get(), "");
    m_helpType = helpType;

    // resType matters here just as a fallback icon; a row that names its own picture can pass any
    // resType.
    const std::string frame = picture.empty() ? HVRCommonUtils::getResourceIconByType(resType) : picture;
    if (m_picNode) {
        m_picNode->removeAllChildren();
        if (Sprite* sprite = HVRLoadSprite::createSprite(frame)) {
            HVRCommonUtils::setSpriteMaxSize(sprite, 40, true);
            m_picNode->addChild(sprite);
        }
    }

    setLabelText(m_nameLabel.get(), name);
    setLabelText(m_valueLabel.get(), CC_CMDITOA(value));
    // The name may be 250 wide beside a plain number and 560 beside a value text. A name 500 wide
    // next to a number is squeezed to a horizontal scale of 0.5.
    float limit = 250;
    // A single space counts as a value text. The unlock rows pass " " to hide the number and to
    // get the wider limit for their long name.
    if (!valueText.empty()) {
        setLabelText(m_valueLabel.get(), valueText);
        limit = 560;
    }
    if (m_nameLabel) {
        const float width = m_nameLabel->getContentSize().width;
        if (width > limit) m_nameLabel->setScaleX(limit / width);
    }

    // Help type 0 or below hides the button and its sign. Disabling the button as well keeps it
    // from reacting while it is hidden.
    const bool help = m_helpType > 0;
    if (m_helpBtn) {
        m_helpBtn->setVisible(help);
        m_helpBtn->setEnabled(help);
    }
    if (m_sprite_sign) m_sprite_sign->setVisible(help);
    return true;
}

void BuildResCell::setOtherInfo(const std::string& bonus) {
    if (!m_addLabel) return;
    m_addLabel->setString(bonus == "+0" || bonus == "-0" ? std::string() : bonus);
    // The bonus starts where the value text ends: a value at x 300, 80 wide and scaled by 0.5,
    // puts it at 340. The place is worked out once, so the value text must be final before this
    // call.
    if (m_valueLabel)
        m_addLabel->setPositionX(m_valueLabel->getPositionX() +
                                 m_valueLabel->getContentSize().width * m_valueLabel->getOriginScaleX());
}

// Moves the value label alone. A bonus already placed by setOtherInfo would stay behind, so a row
// that needs both has to be shifted first.
void BuildResCell::offSetMsgX(int dx) {
    if (m_valueLabel) m_valueLabel->setPositionX(m_valueLabel->getPositionX() + static_cast<float>(dx));
}

// Help types count from 1, hence the minus one: type 3 gives "102166". A type outside 1 to 6 gives
// null, and the click then opens nothing.
const char* BuildResCell::helpTextKey(int helpType) {
    static const char* const keys[] = {"102111", "102110", "102166", "102165", "102181", "102179"};
    return helpType >= 1 && helpType <= 6 ? keys[helpType - 1] : nullptr;
}

void BuildResCell::onHelpBtnClick(Ref*, Control::EventType) {
    const char* key = helpTextKey(m_helpType);
    if (!key) return;
    if (HVRTipsDlg* tip = HVRTipsDlg::create(text(key), TextHAlignment::CENTER))
        HVRDialogController::getInstance()->addDialog(tip, false, true);
}

SelectorResolver::MenuItemHandler BuildResCell::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

SelectorResolver::ControlHandler BuildResCell::onResolveCCBCCControlSelector(Ref* target,
                                                                            const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    // The quoted name has to match the selector stored in the layout. Any other name falls through
    // to the empty handler.
    HVR_BIND_CONTROL_SELECTOR("onHelpBtnClick", onHelpBtnClick);
    return {};
}

bool BuildResCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_valueLabel", HVRLabel*, m_valueLabel);
    HVR_BIND_MEMBER("m_picNode", Node*, m_picNode);
    HVR_BIND_MEMBER("m_nameLabel", HVRLabel*, m_nameLabel);
    HVR_BIND_MEMBER("m_addLabel", HVRLabel*, m_addLabel);
    HVR_BIND_MEMBER("m_helpBtn", ControlButton*, m_helpBtn);
    HVR_BIND_MEMBER("m_sprite_sign", Sprite*, m_sprite_sign);
    return false;
}

// --- the dialog ---

HVRBuildingInfoDlg* HVRBuildingInfoDlg::create(int buildingKey) {
    auto* dialog = new (std::nothrow) HVRBuildingInfoDlg();
    if (!dialog) return nullptr;
    return autoreleasedOrNull(dialog, dialog->init(buildingKey));
}

HVRBuildingInfoDlg::~HVRBuildingInfoDlg() = default;

// The order matters: the sprite sheet is requested before the layout, the layout fills the
// members, the scroll view must exist before updateInfo adds rows to it, and the queue must be
// known before updateInfo reads it.
bool HVRBuildingInfoDlg::init(int buildingKey) {
    if (!HVRArcBaseDlg::init(5)) return false;
    HVRLoadSprite::doResourceByCommonIndex(4, true);
    // Pairs this load with the release in cleanup.
    m_sheetLoaded = true;
    m_queueId = kNoQueue;
    m_buildId = buildingKey;
    Node* root = CCBLoadFile(kLayout, this, this);
    if (!root) return false;
    setContentSize(root->getContentSize());
    setLabelText(m_upBtnMsgLabel.get(), text("102105"));
    setLabelText(m_btnMsgLabel.get(), text("102121"));

    // Without m_infoList the scroll view is still created, with no size and no parent, because
    // makeRows and updateInfo use it without a test.
    m_scrollView = ScrollView::create(m_infoList ? m_infoList->getContentSize() : Size());
    m_scrollView->setDirection(ScrollView::Direction::VERTICAL);
    if (m_infoList) m_infoList->addChild(m_scrollView.get());

    // The building's own job is filed under its key written as text. An id of 0 or less leaves
    // kNoQueue, and makeRows may then still adopt a queue for some building types.
    const int queue = HVRQueueController::getInstance()->getQueueQidByKey(std::to_string(buildingKey));
    if (queue > 0) m_queueId = queue;
    updateInfo();

    // Runs after updateInfo so that nodes it has put below m_mainNode can fade in too. Opacity
    // goes to 0 first, otherwise the half-second fade would not start from invisible.
    if (m_mainNode) {
        std::vector<Node*> nodes;
        HVRCommonUtils::getRGBAProtocols(m_mainNode.get(), nodes);
        for (Node* node : nodes) {
            node->setOpacity(0);
            node->runAction(FadeIn::create(0.5f));
        }
    }
    return true;
}

void HVRBuildingInfoDlg::cleanup() {
    // The flag is cleared after the release, so a second cleanup does not give the sheet back
    // twice.
    if (m_sheetLoaded) HVRLoadSprite::doResourceByCommonIndex(4, false);
    m_sheetLoaded = false;
    HVRArcBaseDlg::cleanup();
}

// The container holds the row once it is added, and the returned pointer is just for adjusting it.
// It is null when the row could not be built, which is why callers test it before setting a bonus.
BuildResCell* HVRBuildingInfoDlg::addRow(float y, int resType, const std::string& name, int value,
                                         const std::string& picture, const std::string& valueText, int helpType) {
    BuildResCell* row = BuildResCell::create(resType, name, value, picture, valueText, helpType);
    if (!row) return nullptr;
    row->setPosition(kRowX, y);
    m_scrollView->getContainer()->addChild(row);
    return row;
}

void HVRBuildingInfoDlg::addNote(const std::string& textKey, float width, float y) {
    // Height 0 leaves the label free to wrap at the given width and grow downwards as far as the
    // text needs.
    HVRLabel* label = HVRLabel::create(text(textKey), 24, Size(width, 0), TextHAlignment::CENTER, TextVAlignment::CENTER);
    if (!label) return;
    label->setColor(Color3B::WHITE);
    const float listWidth = m_infoList ? m_infoList->getContentSize().width : 0;
    // Centres by the width really drawn, scale included: a list 600 wide and a label drawn 480
    // wide give x 60.
    const int shown = static_cast<int>(label->getContentSize().width * label->getOriginScaleX());
    label->setPosition((listWidth - static_cast<float>(shown)) / 2, y);
    m_scrollView->getContainer()->addChild(label);
}

// Picks the value rows out of the container's children by type, so notes and the title cell are
// left out.
std::vector<BuildResCell*> HVRBuildingInfoDlg::getRows() const {
    std::vector<BuildResCell*> rows;
    if (!m_scrollView) return rows;
    for (Node* child : m_scrollView->getContainer()->getChildren())
        if (auto* row = dynamic_cast<BuildResCell*>(child)) rows.push_back(row);
    return rows;
}

void HVRBuildingInfoDlg::updateInfo() {
    const HVRFunBuildInfo info = HVRBuildingController::getInstance()->getFunbuildById(m_buildId);
    setLabelText(m_nameLabel.get(), text(info.name));
    std::string levelLine = text("102272", {std::to_string(info.level)});
    // At or above the level cap in playerMax[2] an extra text is added behind the level.
    if (info.level >= HVRGlobalData::shared()->playerMax[2]) levelLine += text("102183");
    setLabelText(m_lvLabel.get(), levelLine);
    setLabelText(m_nextLvLabel.get(), "");
    setLabelText(m_nextLabel.get(), "");
    setLabelText(m_nextMsgLabel.get(), text(info.description));
    setLabelText(m_prelabel.get(), text("105455"));
    setLabelText(m_prenum.get(), std::to_string(info.level));
    // The height can be measured only after the text is set above. A description taller than 345
    // falls back to font size 16.
    if (m_nextMsgLabel && m_nextMsgLabel->getContentSize().height > 345) m_nextMsgLabel->setFontSize(16);

    // Besides adding rows, this call may set m_queueId, so the button caption below must be chosen
    // after it.
    const int height = makeRows(info);

    const Size listSize = m_infoList ? m_infoList->getContentSize() : Size();
    m_scrollView->setContainerSize(Size(listSize.width, static_cast<float>(height)));
    // Rows are laid out upwards from y 0, and this offset brings their top to the top of the list.
    // A list 400 high with 100 of rows gives 300; with 700 of rows it gives -300, and the rest is
    // reached by scrolling.
    m_scrollView->setContentOffset(Vec2(0, listSize.height - static_cast<float>(height)), false);
    // Dragging is turned off when the rows fit with at least 20 to spare.
    if (static_cast<float>(height) <= listSize.height - 20) m_scrollView->setTouchEnabled(false);

    if (m_queueId != kNoQueue) {
        const int type = typeOf(info);
        const char* caption = "135001";
        // The choice of caption mirrors the choice of question in onDestroyClick, where each key
        // is 5 higher: "135002" here goes with "135007" there. Change both together.
        switch (queueTypeOfJob()) {
        case HVRQueueInfo::kTypeBuilding:
            caption = info.state == FUN_BUILD_CONSTRUCTING ? "135002" : "135000";
            break;
        case 6: caption = "135003"; break;
        case 3: caption = "135004"; break;
        default: caption = type == 416000 ? "135002" : "135001"; break;
        }
        setLabelText(m_btnMsgLabel.get(), text(caption));
        if (queueTypeOfJob() == HVRQueueInfo::kTypeBuilding && info.state != FUN_BUILD_CONSTRUCTING && m_btnMsgLabel) {
            const float width = m_btnMsgLabel->getContentSize().width;
            // Squeezes the caption to 300, so one 400 wide gets a horizontal scale of 0.75.
            if (width > 300) m_btnMsgLabel->setScaleX(300 / width);
        }
    } else {
        applyIdleButton();
    }
}

void HVRBuildingInfoDlg::applyIdleButton() {
    const HVRFunBuildInfo info = HVRBuildingController::getInstance()->getFunbuildById(m_buildId);
    // With num at 1 or less the destroy part is hidden and the "more" part moves to x 0. With a
    // higher num the button stays visible and is merely disabled while the building is not idle.
    if (info.num <= 1) {
        if (m_destroyNode) m_destroyNode->setVisible(false);
        if (m_instantBtn) m_instantBtn->setEnabled(false);
        if (m_moreNode) m_moreNode->setPositionX(0);
    } else if (info.state != FUN_BUILD_IDLE) {
        if (m_instantBtn) m_instantBtn->setEnabled(false);
    }
}

// Returns the content height that updateInfo gives the container. Rows are appended and old ones
// are not removed, so the container must be empty before a second call. Depending on the type it
// also sets m_queueId, m_resType or the countdown label.
int HVRBuildingInfoDlg::makeRows(const HVRFunBuildInfo& info) {
    HVRBuildingController* city = HVRBuildingController::getInstance();
    HVRArmyController* army = HVRArmyController::getInstance();
    HVRQueueController* queues = HVRQueueController::getInstance();
    const Size listSize = m_infoList ? m_infoList->getContentSize() : Size();
    const int fullHeight = static_cast<int>(listSize.height);
    const int type = typeOf(info);
    const int para1 = paraOf(info, 1), para2 = paraOf(info, 2), para3 = paraOf(info, 3), para4 = paraOf(info, 4);
    auto resourceName = [](int resource) { return HVRCommonUtils::getResourceNameByType(resource); };
    // A note reports the full list height, which makes the scroll offset zero and lets y count
    // from the bottom of the visible list.
    auto note = [&](const char* key, float y) {
        addNote(key, 480, y);
        return fullHeight;
    };
    auto noteInMiddle = [&](const char* key) { return note(key, static_cast<float>(static_cast<int>(listSize.height / 2))); };

    switch (type) {
    case 404000: {
        const int mainLevel = city->getMainCityLv(true);
        const int extra = static_cast<int>(effect(72));
        // Effect 72 is a flat addition and effect 38 a percentage on top of both. With para 1000,
        // effect 72 at 200 and effect 38 at 50, the bonus is (1000 + 200) * 1.5 - 1000 = 800.
        const float factor = static_cast<float>(1 + static_cast<double>(effect(38)) / 100);
        auto bonus = [&](int para) {
            const double value = (static_cast<double>(para) + extra) * factor - para;
            return plus(HVRRecordHelpers::truncToInt(value));
        };
        float y = 0;
        // Resources 1 and 2 appear from the main building levels in buildingBase, and y grows just
        // for rows that are shown, so no gap is left. With both shown, rows stand at 0, 60, 120
        // and 180, the title at 220, and the height is 240; with neither, the height is 120.
        if (mainLevel >= city->buildingBase[3]) {
            if (BuildResCell* row = addRow(y, 1, resourceName(1), para2)) row->setOtherInfo(bonus(para2));
            y += 60;
        }
        if (mainLevel >= city->buildingBase[2]) {
            if (BuildResCell* row = addRow(y, 2, resourceName(2), para3)) row->setOtherInfo(bonus(para3));
            y += 60;
        }
        if (BuildResCell* row = addRow(y, 3, resourceName(3), para4)) row->setOtherInfo(bonus(para4));
        if (BuildResCell* row = addRow(y + 60, 0, resourceName(0), para1)) row->setOtherInfo(bonus(para1));
        if (UpgradeTitleCell* title = UpgradeTitleCell::create(text("102497"))) {
            title->setPosition(kRowX, y + 100);
            m_scrollView->getContainer()->addChild(title);
        }
        return static_cast<int>(y) + 120;
    }
    case 418000: {
        std::string attack, defence;
        // Elements are split by "|" and indexed by building level, and the cells within one by
        // ";". If the element is missing or has fewer than three cells, both texts stay empty and
        // the rows show the number 100.
        const std::vector<std::string> levels = HVRRecordHelpers::split(info.information, "|");
        if (info.level >= 0 && static_cast<size_t>(info.level) < levels.size()) {
            const std::vector<std::string> parts = HVRRecordHelpers::split(levels[info.level], ";");
            if (parts.size() >= 3) {
                attack = keyAndNumber(parts[1]);
                defence = keyAndNumber(parts[2]);
            }
        }
        addRow(0, 0, text("102260"), 100, "attack_icon.png", defence);
        addRow(60, 0, text("102259"), 100, "attack_icon.png", attack);
        return 100;
    }
    case 405000:
        addNote("108648", 600, 100);
        return 140;
    case 403000:
        // Without a job of its own the building takes the queue found for type 6, and the button
        // then refers to that job. The same is done below for types 411000, 416000 and 423000 to
        // 426000.
        if (m_queueId == kNoQueue) m_queueId = queues->getMinTimeQidByType(6, "");
        return noteInMiddle("102078");
    case 429000:
        if (BuildResCell* row =
                addRow(0, 0, text("79300008"), para1, "icon_forging01.png", text("102205", {std::to_string(para1)})))
            row->offSetMsgX(30);
        if (BuildResCell* row =
                addRow(40, 0, text("79300009"), para1, "science_icon.png", text("102205", {std::to_string(para2)})))
            row->offSetMsgX(30);
        return 80;
    case 402000: {
        if (BuildResCell* row = addRow(0, 0, text("102258"), para3, "science_icon.png"))
            row->setOtherInfo(plus(static_cast<int>(effect(141))));
        if (BuildResCell* row = addRow(60, 0, text("102221"), para2, "science_icon.png")) {
            // Effect 142 is flat and effect 504 a percentage of para2: with 5, 50 and a para2 of
            // 200 the bonus is 5 + 100 = 105.
            const double value = effect(142) + static_cast<double>(effect(504)) * 0.01 * para2;
            row->setOtherInfo(plus(HVRRecordHelpers::truncToInt(value)));
        }
        addRow(120, 0, text("102218"), para1, "science_icon.png");
        return 160;
    }
    case 401000:
        if (BuildResCell* row =
                addRow(0, 0, text("102220"), para2, "science_icon.png", text("102205", {std::to_string(para2)}), 3))
            row->setOtherInfo("-" + CC_CMDITOA(static_cast<int>(effect(139))) + "%");
        if (BuildResCell* row = addRow(60, 0, text("102219"), para1, "science_icon.png"))
            row->setOtherInfo(plus(static_cast<int>(effect(140))));
        return 100;
    case 419000:
        if (BuildResCell* row = addRow(0, 0, text("102206"), para2, "science_icon.png"))
            row->setOtherInfo(plus(static_cast<int>(effect(125))));
        if (BuildResCell* row = addRow(60, 0, text("102223"), para1, "science_icon.png"))
            row->setOtherInfo(plus(HVRRecordHelpers::clampInt(static_cast<int64_t>(army->getMaxNumByType(1, false)) - para1)));
        return 100;
    case 411000: {
        // The row shows the raw limit and the bonus is the difference to the full one, so the two
        // add up: raw 500 and full 650 read "500" and "+150". The subtraction is done in 64 bits
        // and clamped, so it cannot overflow an int.
        const int raw = army->getMaxNumByType(2, true);
        const int full = army->getMaxNumByType(2, false);
        if (BuildResCell* row = addRow(0, 0, text("102217"), raw, "science_icon.png", "", 4))
            row->setOtherInfo(plus(HVRRecordHelpers::clampInt(static_cast<int64_t>(full) - raw)));
        addRow(60, 0, text("102215"), para1, "science_icon.png");
        if (m_queueId == kNoQueue) m_queueId = queues->getMinTimeQidByType(3, "");
        return 100;
    }
    case 410000:
        addRow(0, 0, text("102214"), army->getMaxNumByType(0, false), "science_icon.png", "", 5);
        return 60;
    case 400000:
        return noteInMiddle("102025");
    case 427000: {
        if (BuildResCell* row = addRow(0, 0, text("102228"), para1, "science_icon.png"))
            row->setOtherInfo(plus(HVRRecordHelpers::clampInt(
                static_cast<int64_t>(HVRTroopsController::getInstance()->getMaxSoilder()) - para1)));
        // Outside levels 1 to 15 the unlock row is left out and the height is that of the first
        // row.
        if (info.level < 1 || info.level > 15) return 60;
        int level = 0;
        std::string name;
        const bool firstForce = HVRRecordHelpers::ownPlayer().shili == 1;
        const bool found = nextUnlock(info.openArms, info.level,
                                      [firstForce](const std::string& names, std::string& out) {
                                          // The names come as a pair "a_b", and the player's shili
                                          // value decides which one is shown. An element without
                                          // exactly two names is passed over.
                                          const std::vector<std::string> two = HVRRecordHelpers::split(names, "_");
                                          if (two.size() != 2) return false;
                                          out = text(firstForce ? two[0] : two[1]);
                                          return true;
                                      },
                                      level, name);
        addRow(60, 0, found ? text("102262", {std::to_string(level), name}) : std::string(), 0, "science_icon.png", " ");
        return 100;
    }
    case kCafeteria: {
        const int upkeep = army->getTotalUpKeep();
        if (HVRFoodShopController::getInstance()->isInState()) {
            if (BuildResCell* row = addRow(0, 3, text("78000004"), 0)) {
                m_foodTimeLabel = row->getValueLabel();
                // Fills in the time at once; the scheduled call would leave the row at its first
                // number for a second.
                updateTimeForFood(0);
                schedule([this](float dt) { updateTimeForFood(dt); }, 1.0f, kFoodTimerKey);
            }
            if (BuildResCell* row = addRow(40, 3, text("78000003"), upkeep))
                if (row->getValueLabel()) row->getValueLabel()->setColor(Color3B::GREEN);
        } else {
            // The building's first parameter is taken off the upkeep, and the result stops at 0:
            // upkeep 500 against 600 shows 0, not -100.
            const long long saved = static_cast<long long>(upkeep) - city->getBuildPara1ByType(kCafeteria);
            addRow(0, 3, text("78000005"), static_cast<int>(std::max<long long>(saved, 0)));
            if (BuildResCell* row = addRow(40, 3, text("78000003"), upkeep))
                if (row->getValueLabel()) row->getValueLabel()->setColor(Color3B::RED);
        }
        return 80;
    }
    case 407000:
        if (BuildResCell* row = addRow(0, 0, text("102311"), para1, "science_icon.png"))
            row->setOtherInfo(plus(static_cast<int>(effect(144))));
        return 40;
    case 417000:
        return noteInMiddle("102255");
    case 423000:
    case 424000:
    case 425000:
    case 426000:
    case 416000: {
        int level = 0;
        std::string name;
        const bool found = nextUnlock(info.openArms, info.level,
                                      [](const std::string& unit, std::string& out) {
                                          out = HVRCommonUtils::getNameById(unit, 0);
                                          return true;
                                      },
                                      level, name);
        addRow(0, 0, found ? text("102262", {std::to_string(level), name}) : std::string(), 0, "science_icon.png", " ");
        const int queueType = HVRCommonUtils::getQueueTypeByBuildType(type);
        // A negative queue type means this building type has no queue to look up.
        if (m_queueId == kNoQueue && queueType >= 0) m_queueId = queues->getMinTimeQidByType(queueType, "");
        return 40;
    }
    case 428000: {
        const std::vector<std::string> levels = HVRRecordHelpers::split(info.information, "|");
        // Element 0 holds the text keys of the rows and the element of the current level holds
        // their numbers. If either has fewer than six cells, or the level has no element, no row
        // is added.
        if (info.level < 0 || static_cast<size_t>(info.level) >= levels.size()) return -20;
        const std::vector<std::string> current = HVRRecordHelpers::split(levels[info.level], ";");
        const std::vector<std::string> header = HVRRecordHelpers::split(levels[0], ";");
        if (current.size() < 6 || header.size() < 6) return -20;
        // Takes the second part of a cell, so "7,250" gives 250, and a cell without a comma gives
        // 0.
        auto value = [&current](size_t k) {
            const std::vector<std::string> values = HVRRecordHelpers::split(current[k], ",");
            return values.size() >= 2 ? HVRRecordHelpers::parseInt(values[1]) : 0;
        };
        addRow(-5, 0, text(header[5]), value(5), "science_icon.png");
        addRow(48, 1, text(header[4]), value(4));
        addRow(101, 2, text(header[3]), value(3));
        addRow(154, 3, text(header[2]), value(2));
        addRow(207, 0, text(header[1]), value(1));
        return 240;
    }
    case 413000:
    case 412000:
    case 414000:
    case 415000:
    case 409000: {
        // The resource numbers do not follow the order of the type ids: 413000 is 0 and 412000 is
        // 1. The number selects the name, the icon and the effect used below.
        const int resource = type == 413000 ? 0 : type == 412000 ? 1 : type == 414000 ? 2 : type == 415000 ? 3 : 4;
        m_resType = resource;
        if (BuildResCell* row = addRow(0, resource, text("102123", {""}), para2, "icon_deposit.png", "", 1))
            row->setOtherInfo(plus(HVRRecordHelpers::truncToInt(para2 * static_cast<double>(effect(132)) / 100)));
        if (BuildResCell* row = addRow(60, resource, text("102122"), para1)) {
            // Resources 0 to 3 use effects 50 to 53, and resource 4 gets no bonus. For resource 2
            // with para1 at 400 and effect 52 at 25, the bonus is 100.
            const int effectNumber = 50 + resource;
            const int bonus =
                resource < 4 ? HVRRecordHelpers::truncToInt(para1 * static_cast<double>(effect(effectNumber)) / 100) : 0;
            if (bonus > 0) row->setOtherInfo(plus(bonus));
        }
        return 100;
    }
    case 462000:
        return noteInMiddle("78000201");
    case 431000:
        return noteInMiddle("88100005");
    default:
        return noteInMiddle("78000106");
    }
}

int HVRBuildingInfoDlg::queueTypeOfJob() const {
    const HVRQueueInfo* queue = HVRQueueController::getInstance()->getQueue(m_queueId);
    // 20 stands for a job whose queue cannot be found. onResetDesBtn has no case for it, so no
    // hint is shown then.
    return queue ? queue->type : 20;
}

bool HVRBuildingInfoDlg::jobEnded() const {
    const HVRQueueInfo* queue = HVRQueueController::getInstance()->getQueue(m_queueId);
    // A queue that no longer exists counts as finished at time 0, hence as ended, so a click
    // resets the button instead of cancelling a job that is gone. A finish time equal to the
    // present also counts as ended.
    const double finish = queue ? queue->finishSeconds() : 0;
    return finish <= HVRGlobalData::shared()->getWorldTime();
}

void HVRBuildingInfoDlg::updateTimeForFood(float) {
    if (!m_foodTimeLabel) return;
    // The cafeteria's own clock: server milliseconds of the world map.
    const double remaining = HVRFoodShopController::getInstance()->getEndTime() - HVRTimedPeriod::nowMilliseconds();
    if (remaining > 0) {
        m_foodTimeLabel->setString(
            HVRCommonUtils::timeLeftToCountDown(HVRRecordHelpers::truncToInt(remaining / 1000), ":"));
        return;
    }
    // The order matters: the label is let go before its row is removed, the timer is stopped
    // before updateInfo may start a new one under the same key, and the old rows go first because
    // makeRows would add the new ones on top of them.
    m_foodTimeLabel = nullptr;
    unschedule(kFoodTimerKey);
    m_scrollView->getContainer()->removeAllChildren();
    updateInfo();
}

void HVRBuildingInfoDlg::onDestroyClick(Ref*, Control::EventType) {
    const HVRFunBuildInfo info = HVRBuildingController::getInstance()->getFunbuildById(m_buildId);
    const int type = typeOf(info);
    if (m_queueId == kNoQueue) {
        // The main building is not destroyed: when idle and without a queue, this button closes
        // the dialogs and starts moving the city.
        if (type == HVRFunBuildInfo::kMainBuildingType && info.state == FUN_BUILD_IDLE) {
            // Closing all dialogs may drop the last other reference to this one while its handler
            // is still running, so a reference is held until the handler returns.
            HVRSafeObject<HVRBuildingInfoDlg> keep(this);
            HVRDialogController::getInstance()->removeAllDialog();
            HVRBuildingController::getInstance()->OpenMoveBuild();
            return;
        }
        HVRYesNoDlg::show(text("102182"), CallFunc::create(this, &HVRBuildingInfoDlg::onYesDestroy), 0, false);
        return;
    }
    // The job may have ended since the dialog was opened. The button then goes back to its idle
    // state and no question is asked.
    if (jobEnded()) {
        onResetDesBtn();
        return;
    }
    const char* key = "135006";
    switch (queueTypeOfJob()) {
    case HVRQueueInfo::kTypeBuilding: key = info.state == FUN_BUILD_CONSTRUCTING ? "135007" : "135005"; break;
    case 6: key = "135008"; break;
    case 3: key = "135009"; break;
    default: key = type == 416000 ? "135007" : "135006"; break;
    }
    HVRYesNoDlg::show(text(key), CallFunc::create(this, &HVRBuildingInfoDlg::onFirstCancelQueue), 0, false);
}

void HVRBuildingInfoDlg::onYesDestroy() {
    HVRSafeObject<HVRBuildingInfoDlg> keep(this);
    // The dialogs close only if the controller reports that the destruction has started; otherwise
    // this one stays open.
    if (HVRBuildingController::getInstance()->startDestroyBuild(m_buildId))
        HVRDialogController::getInstance()->removeAllDialog();
}

void HVRBuildingInfoDlg::onFirstCancelQueue() {
    // Time goes on while the question is open, so the end of the job is tested again here and once
    // more after the second question.
    if (jobEnded()) {
        onResetDesBtn();
        return;
    }
    HVRYesNoDlg::show(text("102195"), CallFunc::create(this, &HVRBuildingInfoDlg::onLastCancelQueue), 0, false);
}

void HVRBuildingInfoDlg::onLastCancelQueue() {
    if (jobEnded()) {
        onResetDesBtn();
        return;
    }
    HVRSafeObject<HVRBuildingInfoDlg> keep(this);
    // The cancel is sent before the dialog is removed, and the held reference keeps the object
    // alive through both calls.
    HVRQueueController::getInstance()->startCancelQueue(m_queueId);
    HVRDialogController::getInstance()->removeDialog(this, true);
}

void HVRBuildingInfoDlg::onResetDesBtn() {
    const char* key = nullptr;
    // Must come before m_queueId is reset, because the type is looked up through that id.
    switch (queueTypeOfJob()) {
    case 0: key = "103679"; break;
    case 6: key = "102289"; break;
    case 3: key = "103677"; break;
    case 2: key = "103675"; break;
    case 1:
    case 8:
    case 9:
    case 10: key = "103673"; break;
    default: break;
    }
    if (key) HVRCommonUtils::flyHint("", "", text(key), 1, 3.0f);
    // From here a click acts on the building again. The button state and the caption set in init
    // are restored to match.
    m_queueId = kNoQueue;
    applyIdleButton();
    setLabelText(m_btnMsgLabel.get(), text("102121"));
}

void HVRBuildingInfoDlg::onMoreClick(Ref*, Control::EventType) {
    if (HVRBuildingInfoMoreDlg* table = HVRBuildingInfoMoreDlg::create(m_buildId, false, -1))
        HVRDialogController::getInstance()->addDialogInView(table, true, false, false);
}

void HVRBuildingInfoDlg::onEnter() { HVRArcBaseDlg::onEnter(); }

void HVRBuildingInfoDlg::onExit() {
    // The countdown's callback captures this dialog, so it is stopped when the dialog leaves the
    // scene.
    unschedule(kFoodTimerKey);
    HVRArcBaseDlg::onExit();
}

// Finds a node by its layout name. Null means either that the name is not in this table or that
// the layout did not supply the node; some bound members, such as m_btnNode, are not listed.
Node* HVRBuildingInfoDlg::getMember(const std::string& name) const {
    const std::pair<const char*, Node*> members[] = {
        {"m_mainNode", m_mainNode.get()},       {"m_instantBtn", m_instantBtn.get()},
        {"m_upBtn", m_upBtn.get()},             {"m_infoList", m_infoList.get()},
        {"m_moreNode", m_moreNode.get()},       {"m_destroyNode", m_destroyNode.get()},
        {"m_btnMsgLabel", m_btnMsgLabel.get()}, {"m_upBtnMsgLabel", m_upBtnMsgLabel.get()},
        {"m_lvLabel", m_lvLabel.get()},         {"m_nameLabel", m_nameLabel.get()},
        {"m_nextLabel", m_nextLabel.get()},     {"m_nextLvLabel", m_nextLvLabel.get()},
        {"m_nextMsgLabel", m_nextMsgLabel.get()}, {"m_prelabel", m_prelabel.get()},
        {"m_prenum", m_prenum.get()}};
    for (const auto& member : members)
        if (name == member.first) return member.second;
    return nullptr;
}

SelectorResolver::MenuItemHandler HVRBuildingInfoDlg::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

SelectorResolver::ControlHandler HVRBuildingInfoDlg::onResolveCCBCCControlSelector(Ref* target,
                                                                                  const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onMoreClick", onMoreClick);
    HVR_BIND_CONTROL_SELECTOR("onDestroyClick", onDestroyClick);
    return {};
}

// Called while init loads the layout, so the members are empty before that. A new layout node
// needs a line here with exactly its layout name; a name without a match returns false.
bool HVRBuildingInfoDlg::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_mainNode", Node*, m_mainNode);
    HVR_BIND_MEMBER("m_instantBtn", ControlButton*, m_instantBtn);
    HVR_BIND_MEMBER("m_upBtn", ControlButton*, m_upBtn);
    HVR_BIND_MEMBER("m_infoList", Node*, m_infoList);
    HVR_BIND_MEMBER("m_btnNode", Node*, m_btnNode);
    HVR_BIND_MEMBER("m_btnMsgLabel", HVRLabel*, m_btnMsgLabel);
    HVR_BIND_MEMBER("m_upBtnMsgLabel", HVRLabel*, m_upBtnMsgLabel);
    HVR_BIND_MEMBER("m_buildBG", Scale9Sprite*, m_buildBG);
    HVR_BIND_MEMBER("Spritebox", Scale9Sprite*, Spritebox);
    HVR_BIND_MEMBER("BigSprite", Scale9Sprite*, BigSprite);
    HVR_BIND_MEMBER("BgSprite", Scale9Sprite*, BgSprite);
    HVR_BIND_MEMBER("titleSpr", Scale9Sprite*, titleSpr);
    HVR_BIND_MEMBER("m_moreNode", Node*, m_moreNode);
    HVR_BIND_MEMBER("m_destroyNode", Node*, m_destroyNode);
    HVR_BIND_MEMBER("m_lvNode", Node*, m_lvNode);
    HVR_BIND_MEMBER("m_lvLabel", HVRLabel*, m_lvLabel);
    HVR_BIND_MEMBER("m_nameLabel", HVRLabel*, m_nameLabel);
    HVR_BIND_MEMBER("m_nextLabel", HVRLabel*, m_nextLabel);
    HVR_BIND_MEMBER("m_nextLvLabel", HVRLabel*, m_nextLvLabel);
    HVR_BIND_MEMBER("m_nextMsgLabel", HVRLabel*, m_nextMsgLabel);
    HVR_BIND_MEMBER("m_prelabel", HVRLabel*, m_prelabel);
    HVR_BIND_MEMBER("m_prenum", HVRLabel*, m_prenum);
    return false;
}
