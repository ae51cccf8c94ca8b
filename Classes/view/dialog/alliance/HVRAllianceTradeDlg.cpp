/*
 * Lets a player send resources to an ally by march, with one slider row per resource and a shared
 * limit on the total load. A row turns its slider position into whole units, holds them within the
 * stock and the load the other rows leave free, and posts a notice. The dialog then adds up all
 * rows, stores the total in the alliance manager's trade values, where the rows read it for their
 * next change, and updates the after-tax amounts and the trade button. Capacity and tax rate are
 * put there when the dialog is set up, so they must be in place before a slider moves. A
 * successful march empties the rows and leaves for the world scene.
 */
#include "view/dialog/alliance/HVRAllianceTradeDlg.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/CCSliderBar.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRAllianceStateNotifications.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRGameDataNotifications.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRNumberText.h"
#include "Ext/HVRTextHelpers.h"
#include "command/ChatCommands.h"
#include "command/NetResult.h"
#include "command/WorldCommands.h"
#include "controller/HVRAllianceManager.h"
#include "controller/HVRBuildingController.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRSceneController.h"
#include "model/HVRGlobalData.h"
#include "model/HVRPlayerInfo.h"
#include "model/HVRRecordHelpers.h"
#include "scene/world/HVRWorldController.h"

using namespace engine;
using HVRRecordHelpers::text;

namespace {

// Loaded in init and released in cleanup, with m_sheetsLoaded keeping the two paired.
constexpr int kTradeSheets[] = {101, 500};
// The same type is used for the time estimate and for the march sent, so that the time shown
// belongs to the march the button starts.
constexpr int kTradeMarchType = 3;
constexpr float kHeadSize = 75;
constexpr const char* kRefreshKey = "trade_refresh";

struct TradeResource {
    const char* picture;
    const char* nameKey;
};
// The index is the resource type: 0 wood, 1 stone, 2 iron, 3 food. ownedAmount, getAfterTaxText
// and the "t" value sent with the march use the same numbers, so the order cannot change here
// alone.
const TradeResource kTradeResources[] = {
    {"ui_wood.png", "102209"}, {"ui_stone.png", "102208"}, {"ui_iron.png", "102210"}, {"ui_food.png", "102211"}};

// Has to pass before a type is used as an index into the picture, weight or stock tables.
bool knownType(int type) { return type >= 0 && type <= 3; }

// One record on the manager, returned by reference, so what the dialog writes is what the rows
// read. It outlives the dialog, which is why init sets its values anew.
HVRAllianceManager::TradeValues& trade() { return HVRAllianceManager::getInstance()->tradeValues; }

// Whole units of a slider position, with the float slider's noise taken off.
int64_t sliderUnits(float value, int64_t maximum, bool roundUp) {
    // With a maximum of 1000, position 0.3f gives about 300.00001 and would round up to 301; the
    // tolerance brings it back to 300. Position 0.7f gives about 699.99999 and would round down to
    // 699; the tolerance makes it 700.
    const double units = std::max(0.0, static_cast<double>(value)) * static_cast<double>(maximum);
    const double whole = roundUp ? std::ceil(units - 1e-4) : std::floor(units + 1e-4);
    return std::max<int64_t>(0, std::min<int64_t>(maximum, static_cast<int64_t>(whole)));
}

// The main building's level against the level a resource opens at.
int mainLevel() { return HVRBuildingController::getInstance()->getMainCityLv(true); }

void setShown(Node* node, bool shown) {
    if (node) node->setVisible(shown);
}

}  // namespace

// The load one unit takes up. It is at least 1, also for an unknown type, so it can serve as a
// divisor.
double alliance_trade::weightOf(int type) {
    if (!knownType(type)) return 1;
    return std::max(1, HVRGlobalData::shared()->resourcesWeight[static_cast<size_t>(type)]);
}

// How many units of this weight still fit beside the other load, rounded down: a limit of 1000
// with 400 taken and weight 7 leaves 85.
int64_t alliance_trade::roomFor(double loadLimit, double otherLoad, double weight) {
    const double room = std::floor((loadLimit - otherLoad) / std::max(1.0, weight));
    // Written as a negated test so that NaN gives 0 as well as a zero or negative room.
    if (!(room > 0)) return 0;
    // Converting a double beyond the int64_t range is undefined, so such a room becomes the
    // largest value. The test includes equality because that maximum rounds up to 2^63 as a
    // double.
    return room >= static_cast<double>(std::numeric_limits<int64_t>::max()) ? std::numeric_limits<int64_t>::max()
                                                                             : static_cast<int64_t>(room);
}

// Limits the 64-bit value before it is narrowed to int: 130 becomes 100 and -5 becomes 0.
int alliance_trade::clampTax(int64_t percent) { return static_cast<int>(std::max<int64_t>(0, std::min<int64_t>(100, percent))); }

int64_t alliance_trade::ownedAmount(int type) {
    const HVRResourceInfo& owned = HVRGlobalData::shared()->resources;
    const int amounts[] = {owned.wood, owned.stone, owned.iron, owned.food};
    // The type is tested before the array is read; a negative stock counts as 0.
    return knownType(type) ? std::max(0, amounts[type]) : 0;
}

// ===================== a trade row =====================

HVRAllianceTradeCell* HVRAllianceTradeCell::create(HVRPlayerInfo* ally, int type) {
    auto* cell = new (std::nothrow) HVRAllianceTradeCell();
    return cell ? autoreleasedOrNull(cell, cell->init(ally, type)) : nullptr;
}

// Fills the row and decides once whether it can be used. A layout that fails to load does not fail
// the row, so the bound members may be null and are tested before use.
bool HVRAllianceTradeCell::init(HVRPlayerInfo* ally, int type) {
    if (!Node::init()) return false;
    m_ally = ally;
    m_type = type;
    if (Node* root = CCBLoadFile(kLayout, this, this)) setContentSize(root->getContentSize());
    if (knownType(type)) {
        if (m_nameTxt) m_nameTxt->setString(text(kTradeResources[type].nameKey));
        if (m_resNode)
            if (Sprite* picture = HVRLoadSprite::createSprite(kTradeResources[type].picture)) {
                picture->setPosition(2, 0);
                m_resNode->addChild(picture);
            }
    }
    std::string cover;
    // Only stone and iron have an opening level. The player's own level is tested first and its
    // text wins; with 10 needed, an own level of 12 and an ally at 8, the ally's text is shown.
    if (type == 1 || type == 2) {
        HVRBuildingController* city = HVRBuildingController::getInstance();
        const int needed = type == 1 ? city->stoneOpenLevel() : city->ironOpenLevel();
        if (mainLevel() < needed) cover = "115088";
        else if (ally && ally->mainCityLv < needed) cover = "115083";
    }
    // An empty cover key means the row is open, and the same flag later blocks the slider and both
    // buttons.
    m_enabled = cover.empty();
    if (m_coverTxt) m_coverTxt->setString(cover.empty() ? std::string() : text(cover));
    setShown(m_coverNode.get(), !m_enabled);
    setShown(m_coverTxt.get(), !m_enabled);

    auto* track = Scale9Sprite::createWithSpriteFrame(HVRLoadSprite::loadResource("bar2_bg.png"));
    Sprite* progress = Sprite::createWithSpriteFrame(HVRLoadSprite::loadResource("bar2_bar.png"));
    Sprite* thumb = Sprite::createWithSpriteFrame(HVRLoadSprite::loadResource("bar2_btn.png"));
    if (track) {
        track->setAnchorPoint(Vec2(0.5f, 0.5f));
        track->setPosition(125, 18);
        track->setContentSize(Size(250, 20));
    }
    m_slider = CCSliderBar::createSlider(track, progress, thumb);
    if (m_slider) {
        m_slider->setMinimumValue(0);
        // The slider runs over a fraction from 0 to 1, not over units, so its range stays fixed
        // while m_maximum changes with stock and capacity.
        m_slider->setMaximumValue(1);
        const float width = progress ? progress->getContentSize().width : 0;
        // Stretches the bar to 240 points inside the 250-point track: a picture 20 wide is scaled
        // by 12. A missing picture gives 0 rather than a division by zero.
        m_slider->setProgressScaleX(width > 0 ? 240 / width : 0);
        m_slider->setTag(1);
        m_slider->setLimitMoveValue(8);
        m_slider->addTargetWithActionForControlEvents(
                this, [this](Ref*, Control::EventType) { onSliderChanged(); }, Control::EventType::VALUE_CHANGED);
        m_slider->setEnabled(m_enabled);
        if (m_sliderNode) m_sliderNode->addChild(m_slider.get(), 1);
    }
    if (m_valueTxt) m_valueTxt->setString("0");
    m_amount = 0;
    m_ignoreNext = false;
    return true;
}

// Returns nothing, but refreshes the weight, the room of an empty march and the row's maximum. It
// runs before each change because stock and capacity may differ from last time. With 5000 owned, a
// capacity of 10000 and weight 4, the room and the maximum are both 2500.
void HVRAllianceTradeCell::getValue() {
    if (!knownType(m_type)) {
        m_weight = 1;
        m_loadRoom = 0;
        m_maximum = 0;
        return;
    }
    m_weight = alliance_trade::weightOf(m_type);
    m_loadRoom = alliance_trade::roomFor(trade().capacity, 0, m_weight);
    m_maximum = std::min(alliance_trade::ownedAmount(m_type), m_loadRoom);
}

// Empties the row without telling the dialog: no notice is posted, so the caller has to clear the
// shared load itself, as onTradeSent does.
void HVRAllianceTradeCell::reset() {
    m_amount = 0;
    m_pending = -1;
    m_ignoreNext = true;
    if (m_slider) m_slider->setValue(0);
    // Cleared by hand in case the slider reported no change; a flag left set would swallow the
    // player's next move.
    m_ignoreNext = false;
    if (m_valueTxt) m_valueTxt->setString("0");
}

// Handles drags as well as the changes moveTo makes for the buttons. The result never exceeds the
// room beside the other rows, and the dialog hears of it once the amount is final.
void HVRAllianceTradeCell::onSliderChanged() {
    if (m_ignoreNext) {
        m_ignoreNext = false;
        return;
    }
    if (!m_slider) return;
    getValue();
    // The load of every other row, whichever changed last: the whole load less this row's own.
    const double otherLoad = std::max(0.0, trade().load - static_cast<double>(m_amount) * m_weight);
    const int64_t room = alliance_trade::roomFor(trade().capacity, otherLoad, m_weight);
    const int64_t pending = m_pending;
    // Taken out at once, so the exact amount counts for this change and not for a later drag.
    m_pending = -1;
    // The limit is tested with the position rounded up, while the accepted amount is rounded down.
    // With a maximum of 10 and position 0.55, 6 is tested: a room of 6 accepts it and the amount
    // is 5, while a room of 5 pulls the slider back to 0.5.
    const int64_t wanted = pending >= 0 ? pending : sliderUnits(m_slider->getValue(), m_maximum, true);
    if (wanted > room) {
        m_amount = room;
        // Setting the slider from its own handler can call the handler again; the flag makes that
        // inner call return without counting.
        m_ignoreNext = true;
        // The amount is stored as the exact room and the slider only shows it, so float rounding
        // does not touch the amount.
        m_slider->setValue(m_maximum > 0 ? static_cast<float>(static_cast<double>(room) / m_maximum) : 0.f);
        m_ignoreNext = false;
    } else {
        m_amount = pending >= 0 ? pending : sliderUnits(m_slider->getValue(), m_maximum, false);
    }
    if (m_valueTxt) m_valueTxt->setString(CC_CMDITOAL(static_cast<long>(m_amount)));
    // Posted last, because the dialog reads the amount back from the row while it adds up the
    // load.
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kUpdateTradeValue,
                                                                         String::create(std::to_string(m_type)));
}

// Sets an exact amount through the slider. A float position is too coarse for large maxima:
// 50000001 of 100000000 is stored as 0.5 and would come back as 50000000. So the amount travels in
// m_pending and the handler takes it from there. Callers refresh m_maximum with getValue first; a
// maximum of 0 does nothing.
void HVRAllianceTradeCell::moveTo(int64_t amount) {
    if (!m_slider || m_maximum <= 0) return;
    m_pending = amount;
    m_slider->setValue(static_cast<float>(static_cast<double>(amount) / m_maximum));
    // Withdrawn even if the slider reported no change, or the next drag would take this old
    // amount.
    m_pending = -1;
}

void HVRAllianceTradeCell::onAddClick(Ref*, Control::EventType) {
    if (!m_enabled) return;
    getValue();
    // The amount is first cut to the maximum, which may have fallen since the last change: 2600
    // with a new maximum of 2500 stays at 2500, and 10 becomes 11.
    moveTo(std::min(m_maximum, std::min(m_maximum, m_amount) + 1));
}

void HVRAllianceTradeCell::onReduceClick(Ref*, Control::EventType) {
    if (!m_enabled) return;
    getValue();
    // From 2600 with a new maximum of 2500 this goes to 2499; at 0 it stays at 0.
    moveTo(std::max<int64_t>(0, std::min(m_maximum, m_amount) - 1));
}

SelectorResolver::MenuItemHandler HVRAllianceTradeCell::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

SelectorResolver::ControlHandler HVRAllianceTradeCell::onResolveCCBCCControlSelector(Ref* target,
                                                                                     const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onAddClick", onAddClick);
    HVR_BIND_CONTROL_SELECTOR("onReduceClick", onReduceClick);
    return {};
}

bool HVRAllianceTradeCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_nameTxt", HVRLabel*, m_nameTxt);
    HVR_BIND_MEMBER("m_valueTxt", HVRLabel*, m_valueTxt);
    HVR_BIND_MEMBER("m_resNode", Node*, m_resNode);
    HVR_BIND_MEMBER("m_sliderNode", Node*, m_sliderNode);
    HVR_BIND_MEMBER("m_coverNode", Node*, m_coverNode);
    HVR_BIND_MEMBER("m_coverTxt", HVRLabel*, m_coverTxt);
    return false;
}

// ===================== the trade =====================

HVRAllianceTradeDlg* HVRAllianceTradeDlg::create(HVRPlayerInfo* ally) {
    auto* dialog = new (std::nothrow) HVRAllianceTradeDlg();
    if (!dialog) return nullptr;
    // Set before init, which reads the ally for the rows, the portrait, the name and the march
    // time. A null ally is replaced there by an empty record.
    dialog->m_ally = ally;
    return autoreleasedOrNull(dialog, dialog->init());
}

// Fetches the player's record first and opens the dialog when the answer arrives. The tile and
// level are captured by value because this call has returned by then. An error or an answer
// without a record opens nothing.
void HVRAllianceTradeDlg::createResurceTradeByUid(const std::string& uid, int tileIndex, int cityLevel) {
    auto* command = new GetUserInfoCommand(uid);
    command->setCallback(CallFuncO::create([tileIndex, cityLevel](Ref* result) {
        auto* outcome = dynamic_cast<NetResult*>(result);
        Dictionary* record = NetResult::dataDictionary(result);
        if (!outcome || outcome->getErrorCode() != NetResult::kSuccess || !record) return;
        HVRPlayerInfo* ally = autoreleasedOrNull(new HVRPlayerInfo(), true);
        ally->updateInfo(record);
        // Has to run before the next two lines, so that the caller's tile and city level win over
        // whatever the record holds.
        ally->pointId = tileIndex;
        ally->mainCityLv = cityLevel;
        if (HVRAllianceTradeDlg* dialog = create(ally))
            HVRDialogController::getInstance()->addDialogInView(dialog, true, false);
    }, nullptr));
    command->sendAndRelease();
}

HVRAllianceTradeDlg::~HVRAllianceTradeDlg() = default;

bool HVRAllianceTradeDlg::init() {
    if (!HVRBaseDialog::init()) return false;
    if (!m_ally) m_ally = autoreleasedOrNull(new HVRPlayerInfo(), true);
    for (int sheet : kTradeSheets) HVRLoadSprite::doResourceByCommonIndex(sheet, true);
    m_sheetsLoaded = true;
    if (Node* root = CCBLoadFile(kLayout, this, this)) setContentSize(root->getContentSize());
    const Size window = Director::getInstance()->getWinSize();
    const float extend = getExtendHeight();
    if (m_viewBg) m_viewBg->setContentSize(window);
    // The scroll area grows by the extra height and moves down by the same amount, and the bottom
    // node follows it.
    if (m_scrollNode) {
        m_scrollNode->setContentSize(
                Size(m_scrollNode->getContentSize().width, m_scrollNode->getContentSize().height + extend));
        m_scrollNode->setPositionY(m_scrollNode->getPositionY() - extend);
    }
    if (m_buttomNode) m_buttomNode->setPositionY(m_buttomNode->getPositionY() - extend);
    if (m_cityNameTxt) m_cityNameTxt->setString(text("115071"));
    if (m_tradePlayerTxt) m_tradePlayerTxt->setString(text("115073", {m_ally->name}));
    if (m_infoTxt) m_infoTxt->setString(text("115069"));

    if (m_scrollNode) {
        m_scrollView = ScrollView::create(m_scrollNode->getContentSize());
        m_scrollView->setDirection(ScrollView::Direction::VERTICAL);
        m_scrollNode->addChild(m_scrollView.get());
    }
    if (m_cjIcon)
        if (Sprite* head = HVRLoadSprite::createSprite(HVRCommonUtils::getUserHeadPic(m_ally->pic))) {
            HVRCommonUtils::setSpriteMaxSize(head, kHeadSize);
            m_cjIcon->addChild(head);
        }

    HVRBuildingController* city = HVRBuildingController::getInstance();
    const int level = mainLevel();
    const int types[] = {0, 3, 2, 1};
    // The types are ordered so that those open from the start come first. If iron opens at 10 and
    // stone at 15, level 8 gets wood and food, level 12 adds iron, and level 15 has all four. This
    // counts on iron opening no later than stone.
    const size_t count = level < city->stoneOpenLevel() ? (level < city->ironOpenLevel() ? 2 : 3) : 4;
    m_rows = Array::create();
    for (size_t i = 0; i < count; ++i) {
        HVRAllianceTradeCell* row = HVRAllianceTradeCell::create(m_ally.get(), types[i]);
        if (!row) continue;
        row->setAnchorPoint(Vec2(0, 0.5f));
        row->setPosition(0, static_cast<float>(249 - alliance_trade::kRowSpacing * static_cast<double>(i)));
        if (m_infoList) m_infoList->addChild(row);
        m_rows->addObject(row);
    }

    const float halfWidth = m_scrollNode ? static_cast<float>(static_cast<int>(m_scrollNode->getContentSize().width / 2)) : 0;
    const float scrollHeight = m_scrollNode ? m_scrollNode->getContentSize().height : 0;
    for (Node* fun : {m_funNode1.get(), m_funNode2.get()}) {
        if (!fun) continue;
        // Held during the move, so that leaving the old parent cannot free the node before the
        // scroll container takes it. Removal without cleanup keeps its running actions.
        fun->retain();
        fun->removeFromParentAndCleanup(false);
        fun->setPosition(fun->getPosition() + Vec2(halfWidth, 490));
        // The second node moves up by 83 for each row left out: two rows raise it by 166, four
        // leave it in place. The count is never above 4, so the unsigned difference cannot wrap.
        if (fun == m_funNode2.get()) fun->setPositionY(fun->getPositionY() + static_cast<float>(83 * (4 - count)));
        if (m_scrollView) m_scrollView->getContainer()->addChild(fun);
        fun->release();
    }
    if (m_scrollView) {
        m_scrollView->setContainerSize(Size(640, 840));
        // Starts at the top of the content: a view 600 high gets an offset of -240.
        m_scrollView->setContentOffset(Vec2(0, scrollHeight - 840));
    }
    setShown(m_ironNode.get(), level >= city->ironOpenLevel());
    setShown(m_stoneNode.get(), level >= city->stoneOpenLevel());
    setShown(m_ironTradeNode.get(), level >= city->ironOpenLevel());
    setShown(m_stoneTradeNode.get(), level >= city->stoneOpenLevel());

    HVRWorldController* world = HVRWorldController::getInstance();
    const uint32_t own = HVRWorldController::getIndexByPoint(world->getOwnCityPoint());
    const double marchMs = world->getMarchTime(static_cast<int>(own), m_ally->pointId, 1, kTradeMarchType, true, false);
    // The march time is in milliseconds and part seconds are dropped, so 95500 shows as 95
    // seconds.
    if (m_timeTxt) m_timeTxt->setString(CC_SECTOA(HVRRecordHelpers::truncToInt(marchMs / 1000)));

    HVRAllianceManager::TradeValues& values = trade();
    // Capacity and rate may be set after the rows are created, because a row reads them only when
    // its slider or a button is used.
    values.load = 0;
    // A positive id means there is a market, whose parameters give limit and tax; otherwise the
    // defaults apply.
    const int market = city->getMaxLvBuildByType(alliance_trade::kMarketType, 999);
    if (market > 0) {
        const HVRFunBuildInfo& building = city->getFunbuildById(market);
        // The building's own limit plus the player's effect, rounded down to whole load.
        values.capacity = std::floor(static_cast<double>(building.para1) + HVRCommonUtils::getEffectValueByNum(140));
        // The effect lowers the tax and the part percent is dropped before clamping: 20 less 3.5
        // gives 16, and so a rate of 0.16 below.
        m_taxPercent = alliance_trade::clampTax(static_cast<int64_t>(
                std::trunc(static_cast<double>(building.para2) - HVRCommonUtils::getEffectValueByNum(139))));
    } else {
        values.capacity = alliance_trade::kDefaultLoadLimit;
        m_taxPercent = alliance_trade::kDefaultTaxPercent;
    }
    // A negative limit becomes 0, which gives the rows a maximum of 0 and keeps the amounts at
    // nothing.
    values.capacity = std::max(0.0, values.capacity);
    values.rate = m_taxPercent * 0.01;
    values.otherLoad = 0;
    m_foodBefore = 0;
    m_foodTraded = 0;

    // Repeats every tenth of a second until onExit removes it by the same key.
    schedule(
            [this](float) {
                if (m_food) m_food->setString(CC_CMDITOA(HVRGlobalData::shared()->resources.food));
                // updateTradeValue switches scrolling off while a slider moves; this switches it
                // on again shortly after the last change.
                if (m_scrollView) m_scrollView->setTouchEnabled(true);
            },
            0.1f, kRefreshKey);
    // Comes after limit and tax are known, because it prints both.
    refresh();
    return true;
}

void HVRAllianceTradeDlg::onEnter() {
    HVRBaseDialog::onEnter();
    setTitleName(text("115070"));
    HVRNotificationCenter::sharedNotificationCenter()->addObserver(this, &HVRAllianceTradeDlg::updateTradeValue,
                                                                   notice::kUpdateTradeValue);
    setTouchEnabled(true);
}

void HVRAllianceTradeDlg::onExit() {
    unschedule(kRefreshKey);
    HVRNotificationCenter::sharedNotificationCenter()->removeObserver(this, notice::kUpdateTradeValue);
    setTouchEnabled(false);
    HVRBaseDialog::onExit();
}

void HVRAllianceTradeDlg::cleanup() {
    if (m_sheetsLoaded)
        for (int sheet : kTradeSheets) HVRLoadSprite::doResourceByCommonIndex(sheet, false);
    // Cleared so that a repeated cleanup does not release the sheets twice.
    m_sheetsLoaded = false;
    HVRBaseDialog::cleanup();
}

// Claims the touch so that its end is reported too; onTouchEnded then refreshes the totals and
// lets the load text pulse if the march is full.
bool HVRAllianceTradeDlg::onTouchBegan(Touch*, Event*) { return true; }

void HVRAllianceTradeDlg::onTouchEnded(Touch*, Event*) { updateTradeData(true); }

// Null for a type whose row was left out because the player's level does not open it.
HVRAllianceTradeCell* HVRAllianceTradeDlg::getRow(int type) const {
    if (m_rows)
        for (Ref* object : *m_rows)
            if (auto* row = static_cast<HVRAllianceTradeCell*>(object); row->getType() == type) return row;
    return nullptr;
}

HVRLabel* HVRAllianceTradeDlg::getAfterTaxText(int type) const {
    switch (type) {
        case 0: return m_tradeWood.get();
        case 1: return m_tradeStone.get();
        case 2: return m_tradeIron.get();
        case 3: return m_tradeFood.get();
        default: return nullptr;
    }
}

// Shows the current stock and sets the totals back to zero. The rows keep their own amounts, so
// they have to be reset before this when they are in use.
void HVRAllianceTradeDlg::refresh() {
    const HVRResourceInfo& owned = HVRGlobalData::shared()->resources;
    if (m_wood) m_wood->setString(CC_CMDITOA(owned.wood));
    if (m_stone) m_stone->setString(CC_CMDITOA(owned.stone));
    if (m_iron) m_iron->setString(CC_CMDITOA(owned.iron));
    if (m_food) m_food->setString(CC_CMDITOA(owned.food));
    for (int type = 0; type < 4; ++type)
        if (HVRLabel* label = getAfterTaxText(type)) label->setString("0");
    trade().load = 0;
    updateTradeData(false);
    if (m_btnTrade) m_btnTrade->setEnabled(false);
}

void HVRAllianceTradeDlg::updateTradeData(bool animate) {
    const HVRAllianceManager::TradeValues& values = trade();
    if (m_rateTxt) m_rateTxt->setString(text("115072", {std::to_string(m_taxPercent) + "%"}));
    if (m_loadTxt) {
        m_loadTxt->setString(text("115074", {std::string(CC_ITOA(values.load)) + "/" + CC_ITOA(values.capacity)}));
        if (values.load >= values.capacity && animate) {
            // Stops a pulse still running, so that quick taps do not pile up. The actions aim at
            // fixed values, so a restarted pulse still ends at scale 1 and in green.
            m_loadTxt->stopAllActions();
            m_loadTxt->runAction(Spawn::create(
                    {ScaleTo::create(0.1f, 1.05f),
                     Sequence::create({TintTo::create(0.25f, 255, 0, 0), TintTo::create(0.01f, 0, 244, 0),
                                       ScaleTo::create(0.08f, 1)})}));
        }
    }
    if (m_btnTrade) m_btnTrade->setEnabled(values.load > 0);
}

// Adds the load up from all rows each time instead of adjusting the old total, so repeated notices
// cannot make it drift. With 100 wood of weight 1 and 10 iron of weight 5, a change to iron gives
// a load of 150 and an other load of 100.
void HVRAllianceTradeDlg::updateTradeValue(Ref* object) {
    if (m_scrollView) m_scrollView->setTouchEnabled(false);
    const auto* changed = dynamic_cast<String*>(object);
    // Stays empty if the notice carries no String, and each row then counts towards the other
    // load.
    const std::string changedType = changed ? changed->getString() : std::string();
    HVRAllianceManager::TradeValues& values = trade();
    values.load = 0;
    values.otherLoad = 0;
    if (m_rows)
        for (Ref* item : *m_rows) {
            auto* row = static_cast<HVRAllianceTradeCell*>(item);
            if (!knownType(row->getType())) continue;
            const double rowLoad = static_cast<double>(row->getAmount()) * alliance_trade::weightOf(row->getType());
            if (HVRLabel* label = getAfterTaxText(row->getType()))
                label->setString(CC_ITOA(static_cast<double>(row->getAmount()) * (1 - values.rate)));
            // The load uses the full amount sent; tax lowers only the amount shown as arriving, so
            // 100 at a rate of 0.16 shows 84 but loads 100.
            values.load += rowLoad;
            if (std::to_string(row->getType()) != changedType) values.otherLoad += rowLoad;
        }
    updateTradeData(false);
}

void HVRAllianceTradeDlg::onBtnTradeClick(Ref*, Control::EventType) {
    HVRWorldController* world = HVRWorldController::getInstance();
    const int maximum = world->getMaxMarchCount();
    // Without a free march slot nothing is built or sent; the player gets the alert and the
    // amounts stay as set.
    if (world->getCurrentMarchCount() >= maximum) {
        world->showMarchAlert(maximum);
        return;
    }
    Array* resources = Array::create();
    if (m_rows)
        for (Ref* item : *m_rows) {
            auto* row = static_cast<HVRAllianceTradeCell*>(item);
            Dictionary* entry = Dictionary::create();
            // Amounts are 64-bit but are sent as an int, so they are narrowed with a clamp. Rows
            // at 0 are sent as well.
            entry->setObject(Integer::create(HVRRecordHelpers::clampInt(row->getAmount())), "v");
            entry->setObject(Integer::create(row->getType()), "t");
            resources->addObject(entry);
            if (row->getType() == 3) m_foodTraded = row->getAmount();
        }
    m_foodBefore = HVRGlobalData::shared()->resources.food;
    auto* march = new WorldMarchCommand(m_ally->pointId, kTradeMarchType, 1, nullptr, resources, -1, nullptr, -1, "", "");
    // The callback holds a reference to the dialog, so the answer can still be handled if the
    // dialog has left the screen meanwhile.
    HVRSafeObject<HVRAllianceTradeDlg> self(this);
    march->setSuccessCallback(CallFuncO::create([self](Ref* result) { self->onTradeSent(result); }, nullptr));
    march->sendAndRelease();
    if (m_btnTrade) m_btnTrade->setEnabled(false);
}

// The rows are emptied first because their reset posts nothing, then the shared load and the texts
// follow. All dialogs, this one included, are removed before the scene changes; the callback's
// reference keeps this object alive until then.
void HVRAllianceTradeDlg::onTradeSent(Ref*) {
    if (m_rows)
        for (Ref* item : *m_rows) static_cast<HVRAllianceTradeCell*>(item)->reset();
    trade().load = 0;
    refresh();
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kCityResourcesUpdate);
    HVRCommonUtils::flyHint("", "", text("115089"), 1, 3.0f);
    HVRDialogController::getInstance()->removeAllDialog();
    HVRSceneController::getInstance()->gotoScene(HVRSceneController::kWorldSceneId, false, true, -1);
}

SelectorResolver::MenuItemHandler HVRAllianceTradeDlg::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

SelectorResolver::ControlHandler HVRAllianceTradeDlg::onResolveCCBCCControlSelector(Ref* target,
                                                                                    const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onBtnTradeClick", onBtnTradeClick);
    return {};
}

// The names have to match those in the layout. A node it lacks leaves its member null, which the
// methods above allow for.
bool HVRAllianceTradeDlg::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_viewBg", Node*, m_viewBg);
    HVR_BIND_MEMBER("m_scrollNode", Node*, m_scrollNode);
    HVR_BIND_MEMBER("m_buttomNode", Node*, m_buttomNode);
    HVR_BIND_MEMBER("m_infoList", Node*, m_infoList);
    HVR_BIND_MEMBER("m_funNode1", Node*, m_funNode1);
    HVR_BIND_MEMBER("m_funNode2", Node*, m_funNode2);
    HVR_BIND_MEMBER("m_wood", HVRLabel*, m_wood);
    HVR_BIND_MEMBER("m_stone", HVRLabel*, m_stone);
    HVR_BIND_MEMBER("m_iron", HVRLabel*, m_iron);
    HVR_BIND_MEMBER("m_food", HVRLabel*, m_food);
    HVR_BIND_MEMBER("m_tradeWood", HVRLabel*, m_tradeWood);
    HVR_BIND_MEMBER("m_tradeStone", HVRLabel*, m_tradeStone);
    HVR_BIND_MEMBER("m_tradeIron", HVRLabel*, m_tradeIron);
    HVR_BIND_MEMBER("m_tradeFood", HVRLabel*, m_tradeFood);
    HVR_BIND_MEMBER("m_rateTxt", HVRLabel*, m_rateTxt);
    HVR_BIND_MEMBER("m_loadTxt", HVRLabel*, m_loadTxt);
    HVR_BIND_MEMBER("m_infoTxt", HVRLabel*, m_infoTxt);
    HVR_BIND_MEMBER("m_cityNameTxt", HVRLabel*, m_cityNameTxt);
    HVR_BIND_MEMBER("m_tradePlayerTxt", HVRLabel*, m_tradePlayerTxt);
    HVR_BIND_MEMBER("m_cjIcon", Node*, m_cjIcon);
    HVR_BIND_MEMBER("m_timeTxt", HVRLabel*, m_timeTxt);
    HVR_BIND_MEMBER("m_ironNode", Node*, m_ironNode);
    HVR_BIND_MEMBER("m_ironTradeNode", Node*, m_ironTradeNode);
    HVR_BIND_MEMBER("m_stoneNode", Node*, m_stoneNode);
    HVR_BIND_MEMBER("m_stoneTradeNode", Node*, m_stoneTradeNode);
    HVR_BIND_MEMBER("m_btnTrade", ControlButton*, m_btnTrade);
    HVR_BIND_MEMBER("m_resTxt", Node*, m_resTxt);
    HVR_BIND_MEMBER("m_cityIcon", Node*, m_cityIcon);
    HVR_BIND_MEMBER("m_woodIcon", Node*, m_woodIcon);
    HVR_BIND_MEMBER("m_foodIcon", Node*, m_foodIcon);
    HVR_BIND_MEMBER("m_ironIcon", Node*, m_ironIcon);
    HVR_BIND_MEMBER("m_stoneIcon", Node*, m_stoneIcon);
    return false;
}
