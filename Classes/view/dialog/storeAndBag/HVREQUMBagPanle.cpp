/*
 * Lists equipment pieces in rows of four and opens one piece's details inside its row, with
 * buttons to wear, take off or share it. The panel gathers uuids from the equipment controller,
 * sorts them, joins them into row texts and feeds them to a table of EQUMBagCell. The controller's
 * selectedUuid is the shared state: a tap writes it and posts a notice, the panel rebuilds on that
 * notice, and both row heights and cell contents are derived from it. Wear and take-off requests
 * go out from the cell, which puts up a spinner until the reply.
 */
#include "view/dialog/storeAndBag/HVREQUMBagPanle.h"

#include <algorithm>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/GUI/HVRWaitView.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRCityNotifications.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRStoreNotifications.h"
#include "Ext/HVRWorldNotifications.h"
#include "Ext/HVRAppLibHelper.h"
#include "Ext/HVRDevice.h"
#include "command/EquipmentCommands.h"
#include "controller/HVRChatController.h"
#include "controller/HVRGuideController.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRGameController.h"
#include "controller/HVREQUMController.h"
#include "controller/HVRItemIcons.h"
#include "controller/HVRSoundController.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/HVRBaseDialog.h"
#include "view/dialog/equip/HVREquipDisassembleDlg.h"
#include "view/dialog/hero/HeroView.h"
#include "view/dialog/storeAndBag/HVRBagRows.h"

using namespace engine;

namespace {
// The cell sizes itself with this and the panel reports the same height to the table, so the two
// agree on an open row.
constexpr float kOpenHeight = 338;
constexpr char kGuideEquipItem[] = "20100100";
constexpr char kFirstUseKey[] = "FirstUseOfEquipment";
constexpr char kMoreFrame[] = "EQUM_add.png";
constexpr char kLessFrame[] = "EQUM_minuse.png";
constexpr float kFlagGap = 15;
constexpr int kTopQuality = 6;
// The same text as the padding written by rowsOfFourWith, so padded places read as empty.
constexpr char kNoPiece[] = "-1";
// Stored in selectedUuid while no piece is open; the row height and the tap outside the list are
// decided by comparing with it.
constexpr char kNoSelection[] = "0";

HVREQUMController* equipment() { return HVREQUMController::getInstance(); }

void postEquip(const char* name, Ref* object = nullptr) {
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(name, object);
}

// The x of a label's right edge in its parent's space (a label's own content size).
template <typename TextLabel>
float rightEdge(const TextLabel* label) {
    // With x 100, width 40 and anchor 0.5 the edge is at 100 + 40 * 0.5 = 120.
    return label->getPositionX() + label->getContentSize().width * (1 - label->getAnchorPoint().x);
}

// An up or down mark 15 points right of the label, in the flag node's own space.
template <typename TextLabel>
void placeFlag(Node* flag, const char* frame, TextLabel* label) {
    Sprite* mark = Sprite::createWithSpriteFrame(HVRLoadSprite::loadResource(frame));
    if (!mark || !flag->getParent() || !label->getParent()) return;
    // Label and flag can sit under different parents, so the point goes through world space.
    const Vec2 edge = label->getParent()->convertToWorldSpace(Vec2(rightEdge(label) + kFlagGap, label->getPositionY()));
    // Anchored at its left middle, the mark starts at that point instead of straddling it.
    mark->setAnchorPoint(Vec2(0, 0.5f));
    mark->setPosition(flag->convertToNodeSpace(edge));
    flag->addChild(mark);
}

// Hiding and disabling go together, so that a hidden button takes no press.
void showButton(ControlButton* button, bool shown) {
    if (!button) return;
    button->setVisible(shown);
    button->setEnabled(shown);
}
}  // namespace

// ---------------------------------------------------------------- EQUMBagEffect

EQUMBagEffect* EQUMBagEffect::create() {
    auto* mark = new (std::nothrow) EQUMBagEffect();
    if (!mark) return nullptr;
    return autoreleasedOrNull(mark, mark->init());
}

bool EQUMBagEffect::init() {
    if (!Node::init()) return false;
    if (Node* root = CCBLoadFile("StoreBagEffect", this, nullptr)) setContentSize(root->getContentSize());
    return true;
}

// ---------------------------------------------------------------- EQUMBagCell

const char* EQUMBagCell::layoutOf(int mode) {
    // Mode 1 is the list that wears pieces on a hero, -1 the one of pieces to break down; other
    // values get the plain bag's layout.
    if (mode == 1) return "EQUMBagMinCell";
    if (mode == -1) return "MaterialBagMaxCell";
    return "EQUMBagMaxCell";
}

EQUMBagCell* EQUMBagCell::create(const std::string& row, Node* listNode, int mode, const std::string& heroId) {
    auto* cell = new (std::nothrow) EQUMBagCell();
    if (!cell) return nullptr;
    return autoreleasedOrNull(cell, cell->init(row, listNode, mode, heroId));
}

bool EQUMBagCell::init(const std::string& row, Node* listNode, int mode, const std::string& heroId) {
    if (!TableViewCell::init()) return false;
    m_listNode = listNode;
    m_mode = mode;
    m_heroId = heroId;
    // The tutorial's piece matters in mode 1 alone; an empty result switches off the search in
    // setData.
    if (mode == 1) m_guideItem = HVRCommonUtils::getPropById(kGuideEquipItem, "equipPara");
    // The layout must be loaded before setData, which fills the nodes that
    // onAssignCCBMemberVariable binds during the load.
    CCBLoadFile(layoutOf(mode), this, this);
    setData(row);
    return true;
}

void EQUMBagCell::onEnter() {
    CCTableViewTouchIFCell::onEnter();
    setTouchEnabled(true);
}

void EQUMBagCell::onExit() {
    m_guidePieceNode = nullptr;
    m_guideWearNode = nullptr;
    setTouchEnabled(false);
    CCTableViewTouchIFCell::onExit();
}

// tableCellSizeForIndex repeats these two heights; a change here has to be made there too, or rows
// overlap or leave gaps.
float EQUMBagCell::closedHeight() const { return m_mode == 1 ? 116 : 152; }

// Refills a new or reused row. The spinner of the earlier pieces goes first; then the places, the
// open place and the guide nodes are worked out afresh before the icons are drawn from them.
void EQUMBagCell::setData(const std::string& row) {
    removeSpinner();
    m_row = row;
    m_openPlace = kNoPlace;
    std::fill(std::begin(m_places), std::end(m_places), kNoPiece);
    size_t start = 0;
    // Empty parts are passed over without using up a place, so "a:b:" fills places 0 and 1 and the
    // final colon adds nothing. A last part without a colon sets start to size + 1, which ends the
    // loop.
    for (int place = 0; place < 4 && start <= row.size();) {
        size_t colon = row.find(':', start);
        if (colon == std::string::npos) colon = row.size();
        if (colon > start) m_places[place++] = row.substr(start, colon - start);
        start = colon + 1;
    }
    // The open place is found from the shared selection instead of being remembered, so it
    // survives a table reload and follows the piece to whichever row now holds it.
    const std::string& selected = equipment()->selectedUuid;
    for (int place = 0; place < 4; ++place)
        if (m_places[place] != kNoPiece && m_places[place] == selected) m_openPlace = place;
    m_guidePieceNode = nullptr;
    m_guideWearNode = nullptr;
    // The first place holding the tutorial's item gives the guide its two targets, the piece and
    // the wear button.
    for (int place = 0; place < 4 && m_mode == 1 && !m_guideItem.empty(); ++place) {
        const HVREQUMinfo* piece = m_places[place] == kNoPiece ? nullptr : equipment()->getEqumInforByUUID(m_places[place]);
        if (!piece || std::to_string(piece->itemId) != m_guideItem) continue;
        m_guidePieceNode = m_picBG[place].get();
        m_guideWearNode = m_useBtn.get();
        break;
    }
    setContentSize(Size(HVREQUMBagPanle::kRowWidth, m_openPlace == kNoPlace ? closedHeight() : kOpenHeight));
    // Icons and marks are removed for empty places too, since a reused row may have had a piece
    // there.
    for (int place = 0; place < 4; ++place) {
        const bool shown = m_places[place] != kNoPiece;
        if (m_picNode[place]) m_picNode[place]->removeAllChildren();
        if (m_itemNode[place]) m_itemNode[place]->setVisible(shown);
        if (shown && m_picNode[place])
            HVRCommonUtils::createEQUMIcon(m_places[place], m_picNode[place].get(), m_mode == 1 ? 94 : 120, true, false);
        if (!m_newNode[place]) continue;
        m_newNode[place]->removeAllChildren();
        // New pieces are kept by uuid text: a uuid is never read as an item id.
        if (shown && equipment()->newPieces.count(m_places[place]))
            if (EQUMBagEffect* mark = EQUMBagEffect::create()) m_newNode[place]->addChild(mark);
    }
    // A reused row may have been open, so the details are hidden explicitly and the icons moved
    // back down.
    if (m_openPlace == kNoPlace) {
        if (m_desNode) m_desNode->setVisible(false);
        if (m_selectSpr) m_selectSpr->setVisible(false);
        if (m_itemsNode) m_itemsNode->setPositionY(m_mode == 1 ? -12 : 8);
    } else {
        showOpenPlace();
    }
}

HVREQUMinfo* EQUMBagCell::openPiece() const {
    return m_openPlace == kNoPlace ? nullptr : equipment()->getEqumInforByUUID(m_places[m_openPlace]);
}

// Null outside mode 1, which is what keeps the comparison marks off in the other lists.
HVREQUMinfo* EQUMBagCell::wornOnPost(const HVREQUMinfo* piece) const {
    return piece && m_mode == 1 ? equipment()->getEQUMListByHeroIdPos(m_heroId, piece->position) : nullptr;
}

// Unfolds and fills the details. setData calls it on a rebuild, and showDesByIndex straight after
// a tap, so it copes with a piece the controller no longer finds by blanking the texts.
void EQUMBagCell::showOpenPlace() {
    HVREQUMinfo* piece = openPiece();
    const HVREQUMinfo* worn = wornOnPost(piece);
    if (m_desNode) m_desNode->setVisible(true);
    if (m_selectSpr) m_selectSpr->setVisible(true);
    if (m_itemsNode) m_itemsNode->setPositionY(m_mode == 1 ? 211 : 194);
    if (m_arrowSpr) m_arrowSpr->setVisible(false);
    // The selection frame sits over the open place: in mode 1, place 2 gives 66 + 2 * 116 = 298.
    const float base = m_mode == 1 ? 66 : m_mode == -1 ? 68 : 77;
    const float step = m_mode == 1 ? 116 : 152;
    if (m_arrowSpr) m_arrowSpr->setPositionX(base + m_openPlace * step);
    if (m_selectSpr) m_selectSpr->setPositionX(base + m_openPlace * step);
    setContentSize(Size(HVREQUMBagPanle::kRowWidth, kOpenHeight));
    if (m_nameLabel) {
        m_nameLabel->setString(piece ? HVRRecordHelpers::text(piece->name) : "");
        if (piece) m_nameLabel->setColor(piece->getColorByType());
    }
    showPowerAndLimit(piece, worn);
    showEffects(piece, worn);
    changeButtonStae();
    if (m_desLabel) m_desLabel->setString(piece ? HVRRecordHelpers::text(piece->description) : "");
}

void EQUMBagCell::showPowerAndLimit(const HVREQUMinfo* piece, const HVREQUMinfo* worn) {
    const int power = piece ? piece->power : 0;
    if (m_powerLabel) m_powerLabel->setString(HVRRecordHelpers::text("4100035"));
    if (m_powerValue) m_powerValue->setString(std::to_string(power));
    if (m_powerValueflag) {
        m_powerValueflag->removeAllChildren();
        // No mark when nothing is worn or the powers are equal; against a worn power of 100, 120
        // gets kMoreFrame and 80 gets kLessFrame.
        const char* frame = !worn || worn->power == power ? nullptr : power < worn->power ? kLessFrame : kMoreFrame;
        if (frame && m_powerValue) placeFlag(m_powerValueflag.get(), frame, m_powerValue.get());
    }
    const HVRPlayerInfo& player = HVRGlobalData::shared()->playerInfo;
    const int limit = piece ? piece->heroLevelLimit : 0;
    // Five labels make one sentence, with the required level at index 1 and the player's level at
    // index 3; the colouring at the end relies on those places.
    const std::string texts[] = {HVRRecordHelpers::text(player.shili == 1 ? "4100021_1" : "4100021_2"),
                                 " " + std::to_string(limit) + " ", HVRRecordHelpers::text("4100022"),
                                 " " + std::to_string(player.level) + " ", HVRRecordHelpers::text("4100023")};
    HVRLabel* previous = nullptr;
    for (int i = 0; i < 5; ++i) {
        HVRLabel* label = m_limitLabel[i].get();
        if (!label) continue;
        // The text is set before the position, as the label's width depends on it. The label's
        // left edge then goes to the previous one's right edge: edge 150, width 40 and anchor 0.5
        // give x = 170. The first label keeps its layout position.
        label->setString(texts[i]);
        label->setColor(Color3B::WHITE);
        if (previous) label->setPositionX(rightEdge(previous) + label->getContentSize().width * label->getAnchorPoint().x);
        previous = label;
    }
    // A level equal to the limit is enough; at level 10 with a limit of 12 both numbers turn red.
    const bool tooLow = player.level < limit;
    if (m_limitLabel[1]) m_limitLabel[1]->setColor(tooLow ? Color3B::RED : Color3B::GREEN);
    if (m_limitLabel[3]) m_limitLabel[3]->setColor(tooLow ? Color3B::RED : Color3B::WHITE);
}

// Writes up to four effects, one to a holder, and leaves out further ones. With a worn piece to
// compare, an effect that differs also gets an up or down mark.
void EQUMBagCell::showEffects(const HVREQUMinfo* piece, const HVREQUMinfo* worn) {
    const std::vector<std::pair<std::string, float>> effects =
        piece ? piece->getShowEffect() : std::vector<std::pair<std::string, float>>();
    const std::vector<std::pair<std::string, float>> wornEffects =
        worn ? worn->getShowEffect() : std::vector<std::pair<std::string, float>>();
    for (size_t i = 0; i < 4; ++i) {
        Node* holder = m_effectNode[i].get();
        Node* flag = m_effectFlag[i].get();
        // Cleared before the range test, so a piece with two effects doesn't keep the third and
        // fourth lines of the one shown before.
        if (holder) holder->removeAllChildren();
        if (flag) flag->removeAllChildren();
        if (i >= effects.size() || !holder) continue;
        const auto& [key, value] = effects[i];
        // The value is formatted first and goes into the translated line as a coloured argument,
        // so 12.5 shows as 12.50.
        const std::string coloured = HVRCommonUtils::format("[color=ff00ff00]%s[/color]",
                                                            HVRCommonUtils::format("%.2f", static_cast<double>(value)).c_str());
        Label* label = Label::createWithSystemFont(HVRRecordHelpers::text(key, {coloured}), "Helvetica", 18,
                                                   Size(225, 0), TextHAlignment::LEFT, TextVAlignment::TOP);
        if (!label) continue;
        label->setAnchorPoint(Vec2(0, 0.5f));
        holder->addChild(label);
        if (!flag) continue;
        // Effects are matched by key, not by position, since the two pieces may list them
        // differently. An equal value, or a key the worn piece lacks, leaves no mark.
        for (const auto& [wornKey, wornValue] : wornEffects) {
            if (wornKey != key || wornValue == value) continue;
            placeFlag(flag, value > wornValue ? kMoreFrame : kLessFrame, label);
            break;
        }
    }
}

void EQUMBagCell::changeButtonStae() {
    HVREQUMinfo* piece = m_openPlace == kNoPlace ? nullptr : equipment()->getEqumInforByUUID(m_places[m_openPlace]);
    if (m_mode == 1) {
        // One of the two buttons shows, not both. Take-off needs a worn piece and a player level
        // that reaches its limit; a missing piece falls to the wear button.
        const bool canTakeOff = piece && piece->state &&
                                HVRGlobalData::shared()->playerInfo.level >= piece->heroLevelLimit;
        if (m_useBtn) m_useBtn->setTitleForState(HVRRecordHelpers::text("4100101"), Control::State::NORMAL);
        if (m_unUseBtn) m_unUseBtn->setTitleForState(HVRRecordHelpers::text("4100102"), Control::State::NORMAL);
        showButton(m_useBtn.get(), !canTakeOff);
        showButton(m_unUseBtn.get(), canTakeOff);
        showButton(m_useShare.get(), false);
        showButton(m_analysis.get(), false);
        return;
    }
    // Outside mode 1 the use button leads to the hero view, so it is shown whatever the piece's
    // state, next to the share button.
    if (m_useBtn) m_useBtn->setTitleForState(HVRRecordHelpers::text("77004026"), Control::State::NORMAL);
    if (m_analysis) m_analysis->setTitleForState(HVRRecordHelpers::text("79300016"), Control::State::NORMAL);
    showButton(m_useBtn.get(), true);
    showButton(m_unUseBtn.get(), false);
    showButton(m_useShare.get(), true);
    showButton(m_analysis.get(), false);
}

// Toggles a place: a tap on the open one closes it, and a tap on another moves the selection
// there. Empty places and indexes outside 0 to 3 are ignored.
void EQUMBagCell::showDesByIndex(int place) {
    if (place < 0 || place > 3 || m_places[place] == kNoPiece) return;
    HVRSoundController::sharedSound()->playEffects("ui_confirm");
    Array* args = Array::create();
    args->addObject(String::create(m_row));
    if (place == m_openPlace) {
        // The selection is written before the notice goes out, because the panel rebuilds its rows
        // and heights from it. A closing tap sends -1 where an opening one sends the place.
        equipment()->selectedUuid = kNoSelection;
        m_openPlace = kNoPlace;
        if (m_desLabel) m_desLabel->setString("");
        args->addObject(Integer::create(-1));
        postEquip(notice::kEQUMBagShowDes, args);
        return;
    }
    equipment()->selectedUuid = m_places[place];
    m_openPlace = place;
    showOpenPlace();
    args->addObject(Integer::create(place));
    postEquip(notice::kEQUMBagShowDes, args);
    postEquip(notice::kGuideIndexChange, String::create("GD_first"));
}

void EQUMBagCell::onClickUseBtnClick(Ref*, Control::EventType) {
    // m_touchInList comes from the last onTouchBegan; it refuses a press that began outside the
    // list, for instance on a part of the row scrolled past its edge.
    if (!m_touchInList || m_openPlace == kNoPlace) return;
    if (m_mode != 1) {
        HVRDialogController::getInstance()->addDialogInView(HeroView::create(1), true);
        HVRDevice::fabricTriggeringEvent("Equipment", "to equip", "to_equip", "", "");
        return;
    }
    HVREQUMinfo* piece = openPiece();
    if (!piece) return;
    // The wear button also shows at too low a level, so the limit is tested here and the player
    // gets a hint instead of a request.
    if (HVRGlobalData::shared()->playerInfo.level < piece->heroLevelLimit) {
        HVRCommonUtils::flyHint("", "", HVRRecordHelpers::text("119040"));
        return;
    }
    // The piece now on the same post goes along as the previous one; the text is empty if the post
    // is free.
    const HVREQUMinfo* worn = wornOnPost(piece);
    if (!sendEquipment("on", worn ? worn->uuid : "")) return;
    UserDefault* store = UserDefault::getInstance();
    // The key is stored as its own value, so the custom event goes out with the first request sent
    // and is skipped afterwards.
    if (store->getStringForKey(kFirstUseKey) != kFirstUseKey) {
        store->setStringForKey(kFirstUseKey, kFirstUseKey);
        HVRAppLibHelper::setCustomEvent(kFirstUseKey, "", "", "", "");
    }
    HVRDevice::fabricTriggeringEvent("Equipment", "take on", "on", "", "");
}

void EQUMBagCell::onClickUnUseBtnClick(Ref*, Control::EventType) {
    if (!m_touchInList || m_openPlace == kNoPlace) return;
    // Take-off passes the worn piece's uuid beside the open one's, which sendEquipment adds
    // itself. A request still running ends the press here, with no event recorded.
    const HVREQUMinfo* worn = wornOnPost(openPiece());
    if (!sendEquipment("off", worn ? worn->uuid : "")) return;
    HVRDevice::fabricTriggeringEvent("Equipment", "take off", "off", "", "");
}

void EQUMBagCell::onClickUseShareClick(Ref*, Control::EventType) {
    const HVREQUMinfo* piece = openPiece();
    if (!piece) return;
    std::string message =
        HVRRecordHelpers::text("77004027", {piece->getQualityByColor(), HVRRecordHelpers::text(piece->name)});
    // An attribute adds a line of its own with the value at two decimals, such as 7.50 for 7.5.
    for (const auto& [effectId, effect] : piece->attributes) {
        (void)effectId;
        message += "\n" + HVRRecordHelpers::text(effect.name, {HVRCommonUtils::format("%.2f", static_cast<double>(effect.value))});
    }
    HVRChatController* chat = HVRChatController::getInstance();
    // Read once, so that the message and the hint name the same channel.
    const int channel = chat->hudChannel;
    chat->sendCountryChat(message, channel);
    const std::string channelName = HVRRecordHelpers::text(channel != 0 ? "105602" : "105300");
    HVRCommonUtils::flyHint("", "", HVRRecordHelpers::text("77004030", {channelName, channelName}));
    HVRDevice::fabricTriggeringEvent("Equipment", "share Equipment", "share", "", "");
}

void EQUMBagCell::onClickAnalysisClick(Ref*, Control::EventType) {
    const HVREQUMinfo* piece = openPiece();
    if (!piece) return;
    HVRDialogController::getInstance()->addDialog(HVREquipDisassembleDlg::create(false, piece->uuid, nullptr), false, true);
}

// Needs an open place, since m_places is indexed with m_openPlace; both callers check that first.
// Returns false while an earlier request's spinner is up, and true once the command has been sent,
// before its outcome is known.
bool EQUMBagCell::sendEquipment(const std::string& type, const std::string& previousUuid) {
    if (m_waitView) return false;
    auto* command = new HVREQUMCommand(type, m_heroId, m_places[m_openPlace], previousUuid);
    // The callbacks carry the cell in this holder instead of a bare pointer, because the reply may
    // come after the table has let the row go.
    HVRSafeObject<EQUMBagCell> self(this);
    command->setSuccessCallback(CallFuncO::create([self](Ref*) { self->callBack(); }, nullptr));
    // A take-off too ends on its failure: its spinner never stays over a refused request.
    command->setFailCallback(CallFuncO::create([self](Ref*) { self->callBack(); }, nullptr));
    // The spinner goes up before the command is sent, so callBack finds it there to remove however
    // soon the reply comes.
    if (m_useBtn && m_useBtn->getParent())
        m_waitView = HVRGameController::getInstance()->showWaitInterface(m_useBtn.get(), 64);
    command->sendAndRelease();
    return true;
}

// Runs on success and failure alike. In the tutorial it also closes the last dialog before moving
// the guide on.
void EQUMBagCell::callBack() {
    removeSpinner();
    HVRGameController::getInstance()->removeWaitInterface();
    HVRGuideController* guide = HVRGuideController::share();
    if (!guide->isInTutorial()) return;
    HVRDialogController::getInstance()->removeLastDialog();
    guide->next();
}

// Does nothing without a spinner, so both setData and callBack can call it without asking first.
void EQUMBagCell::removeSpinner() {
    if (m_waitView) m_waitView->remove();
    m_waitView = nullptr;
}

bool EQUMBagCell::onTouchBegan(Touch* touch, Event*) {
    // Kept even when the touch is refused, as the button handlers read it for touches that the
    // cell itself doesn't take.
    m_touchInList = m_listNode && isTouchInside(m_listNode, touch);
    if (!m_touchInList || !isTouchInside(this, touch)) return false;
    m_touchStart = touch->getLocation();
    return true;
}

void EQUMBagCell::onTouchEnded(Touch* touch, Event*) {
    if (!bag_rows::isTap(m_touchStart, touch->getLocation())) return;
    // The tap goes to the first filled place whose background contains it.
    for (int place = 0; place < 4; ++place)
        if (m_places[place] != kNoPiece && m_picBG[place] && isTouchInside(m_picBG[place].get(), touch)) {
            showDesByIndex(place);
            if (HVRGuideController::share()->isInTutorial()) postEquip(notice::kGuideIndexChange, String::create("equip"));
            return;
        }
}

SelectorResolver::MenuItemHandler EQUMBagCell::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) { return {}; }

SelectorResolver::ControlHandler EQUMBagCell::onResolveCCBCCControlSelector(Ref* target, const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onClickUseBtnClick", onClickUseBtnClick);
    HVR_BIND_CONTROL_SELECTOR("onClickUnUseBtnClick", onClickUnUseBtnClick);
    HVR_BIND_CONTROL_SELECTOR("onClickUseShareClick", onClickUseShareClick);
    HVR_BIND_CONTROL_SELECTOR("onClickAnalysisClick", onClickAnalysisClick);
    return {};
}

bool EQUMBagCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    for (int place = 0; place < 4; ++place) {
        // Item nodes are numbered from 1 in the layout while effect nodes start at 0, hence the
        // two forms of the name.
        const std::string n = std::to_string(place + 1);
        HVR_BIND_MEMBER(("m_itemNode" + n).c_str(), Node*, m_itemNode[place]);
        HVR_BIND_MEMBER(("m_picNode" + n).c_str(), Node*, m_picNode[place]);
        HVR_BIND_MEMBER(("m_picBG" + n).c_str(), Node*, m_picBG[place]);
        HVR_BIND_MEMBER(("m_newNode" + n).c_str(), Node*, m_newNode[place]);
        HVR_BIND_MEMBER(("m_numLabel" + n).c_str(), HVRLabel*, m_numLabel[place]);
        HVR_BIND_MEMBER(("m_effectNode" + std::to_string(place)).c_str(), Node*, m_effectNode[place]);
        HVR_BIND_MEMBER(("effectValueflag" + std::to_string(place)).c_str(), Node*, m_effectFlag[place]);
    }
    for (int i = 0; i < 5; ++i) HVR_BIND_MEMBER(("m_limitLabel" + std::to_string(i)).c_str(), HVRLabel*, m_limitLabel[i]);
    HVR_BIND_MEMBER("m_powerLabel", HVRLabel*, m_powerLabel);
    HVR_BIND_MEMBER("m_powerValue", HVRLabel*, m_powerValue);
    HVR_BIND_MEMBER("m_powerValueflag", Node*, m_powerValueflag);
    HVR_BIND_MEMBER("m_itemBg", Node*, m_itemBg);
    HVR_BIND_MEMBER("m_itemsNode", Node*, m_itemsNode);
    HVR_BIND_MEMBER("m_desNode", Node*, m_desNode);
    HVR_BIND_MEMBER("m_selectSpr", Node*, m_selectSpr);
    HVR_BIND_MEMBER("m_arrowSpr", Node*, m_arrowSpr);
    HVR_BIND_MEMBER("m_nameLabel", HVRLabel*, m_nameLabel);
    HVR_BIND_MEMBER("m_desLabel", HVRLabel*, m_desLabel);
    HVR_BIND_MEMBER("m_useBtn", ControlButton*, m_useBtn);
    HVR_BIND_MEMBER("m_unUseBtn", ControlButton*, m_unUseBtn);
    HVR_BIND_MEMBER("m_useShare", ControlButton*, m_useShare);
    HVR_BIND_MEMBER("m_analysis", ControlButton*, m_analysis);
    return false;
}

// ---------------------------------------------------------------- HVREQUMBagPanle

HVREQUMBagPanle::HVREQUMBagPanle()
    : m_touch(this, false, [this](EventListenerTouchOneByOne* listener) { bindTouchHandlers(listener, this); }) {}

HVREQUMBagPanle* HVREQUMBagPanle::create(int mode, int post, const std::string& heroId, Node* holder) {
    auto* panel = new (std::nothrow) HVREQUMBagPanle();
    if (!panel) return nullptr;
    // The fields are set before initPanel, which picks the layout by mode and builds the table in
    // the holder.
    panel->m_mode = mode;
    panel->m_post = post;
    panel->m_heroId = heroId;
    panel->m_holder = holder;
    return autoreleasedOrNull(panel, panel->initPanel());
}

HVREQUMBagPanle::~HVREQUMBagPanle() {
    // The table was given this panel as source and delegate; unlinking keeps it from calling a
    // destroyed panel if it is still held elsewhere.
    if (m_table) {
        m_table->setDataSource(nullptr);
        m_table->setDelegate(nullptr);
    }
    HVRLoadSprite::doResourceByCommonIndex(7, false);
    HVRLoadSprite::doResourceByCommonIndex(204, false);
}

bool HVREQUMBagPanle::initPanel() {
    if (!Layer::init()) return false;
    HVRLoadSprite::doResourceByCommonIndex(7, true);
    HVRLoadSprite::doResourceByCommonIndex(204, true);
    // Modes 0 and 1 load a layout, whose m_infoList can take the place of the holder passed in; in
    // other modes the rows go straight into the caller's holder.
    if (m_mode == 0 || m_mode == 1) {
        if (Node* root = CCBLoadFile(m_mode == 0 ? "StoreBagView" : "EQUMBagView", this, this))
            setContentSize(root->getContentSize());
    }
    // Stretched before the table is made, since the table is created with the holder's size.
    if (m_mode == 0) {
        if (m_holder) HVRBaseDialog::changeBGHeight(m_holder.get());
        if (m_bg) HVRBaseDialog::changeBGHeight(m_bg.get());
    }
    // Posts 1 to 6 map to the text ids 4100025 to 4100030; other posts keep the layout's title.
    if (m_mode == 1 && m_title && m_post >= 1 && m_post <= 6)
        m_title->setString(HVRRecordHelpers::text(std::to_string(4100024 + m_post)));
    // Without a holder the panel still comes up, just with no table; later uses of m_table test
    // for that.
    if (m_holder) {
        m_table = TableView::create(this, m_holder->getContentSize());
        if (m_table) {
            m_table->setDirection(ScrollView::Direction::VERTICAL);
            m_table->setVerticalFillOrder(TableView::VerticalFillOrder::TOP_DOWN);
            m_table->setDelegate(this);
            m_holder->addChild(m_table.get());
        }
    }
    return true;
}

// The comparison must be strict, as the sort requires; pieces of equal power keep their incoming
// order through stable_sort.
bool HVREQUMBagPanle::sortByUseOder(const HVREQUMinfo* a, const HVREQUMinfo* b) { return a->power > b->power; }

// Makes one pass per quality from 6 down to 0 and sorts it by power. If A has quality 3 and power
// 50, B 5 and 10, and C 3 and 80, the result is B, C, A. Uuids the controller doesn't find, and
// pieces of a quality outside 0 to 6, drop out.
std::vector<std::string> HVREQUMBagPanle::orderPieces(const std::vector<std::string>& uuids) {
    std::vector<std::string> ordered;
    for (int quality = kTopQuality; quality >= 0; --quality) {
        std::vector<HVREQUMinfo*> same;
        for (const std::string& uuid : uuids)
            if (HVREQUMinfo* piece = equipment()->getEqumInforByUUID(uuid))
                if (piece->color == quality) same.push_back(piece);
        std::stable_sort(same.begin(), same.end(), sortByUseOder);
        for (const HVREQUMinfo* piece : same) ordered.push_back(piece->uuid);
    }
    return ordered;
}

// Five pieces give "a:b:c:d" and "e:", followed by eight padding rows to reach ten.
std::vector<std::string> HVREQUMBagPanle::buildRows(const std::vector<std::string>& ordered) {
    return bag_rows::rowsOfFour(ordered);
}

void HVREQUMBagPanle::generateData() {
    std::vector<std::string> candidates;
    if (m_mode == -1) {
        // Only unworn pieces are broken down.
        for (const std::string& uuid : equipment()->getAnalysisEquipmentsUUID())
            if (const HVREQUMinfo* piece = equipment()->getEqumInforByUUID(uuid))
                if (!piece->state && piece->heroId == 0) candidates.push_back(uuid);
    } else if (m_post != 0) {
        // With a post given, the candidates are what the controller finds usable there for this
        // hero.
        candidates = equipment()->getUseableEqum(m_heroId, m_post);
    } else {
        candidates = equipment()->getAllEquipmentsUUID();
    }
    const std::vector<std::string> ordered = orderPieces(candidates);
    m_rows = buildRows(ordered);
    std::string& selected = equipment()->selectedUuid;
    // A selected piece that has left the list can't be shown open, so the shared selection is
    // reset; selected is a reference, and the write reaches the controller.
    if (std::find(ordered.begin(), ordered.end(), selected) == ordered.end()) selected = kNoSelection;
}

void HVREQUMBagPanle::refreshView() {
    // Rows come first: reloadData asks back for counts, sizes and cells, which are read from
    // m_rows.
    generateData();
    if (m_table) m_table->reloadData();
}

// Opening a row in mode 1 lengthens the content by 338 - 116 = 222, which would shift the list on
// screen; the helper corrects the offset by that change.
void HVREQUMBagPanle::refreashData(Ref*) {
    bag_rows::keepDistanceFromTop(m_table.get(), [this] { refreshView(); });
}

void HVREQUMBagPanle::onEnter() {
    Layer::onEnter();
    m_touch.setEnabled(true);
    HVRNotificationCenter* centre = HVRNotificationCenter::sharedNotificationCenter();
    for (const char* name : {notice::kEQUMBagShowDes, notice::kRefreshToolData, notice::kEquipInfoUpdate})
        centre->addObserver(this, &HVREQUMBagPanle::refreashData, name);
    centre->addObserver(this, &HVREQUMBagPanle::closeTouch, notice::kCloseTouch);
    // Fills the list on entry, with no earlier scroll position to keep, so it goes past
    // refreashData.
    refreshView();
}

void HVREQUMBagPanle::onExit() {
    m_guidePieceNode = nullptr;
    m_guideWearNode = nullptr;
    // The four names must match those added in onEnter, or a notice could reach a panel that is
    // off stage.
    HVRNotificationCenter* centre = HVRNotificationCenter::sharedNotificationCenter();
    for (const char* name : {notice::kEQUMBagShowDes, notice::kRefreshToolData, notice::kEquipInfoUpdate,
                             notice::kCloseTouch})
        centre->removeObserver(this, name);
    m_touch.setEnabled(false);
    Layer::onExit();
}

void HVREQUMBagPanle::closeTouch(Ref* sender) {
    // A notice without an Integer is ignored; a value above 0 turns the table's touches on, and 0
    // or below turns them off.
    auto* value = dynamic_cast<Integer*>(sender);
    if (m_table && value) m_table->setTouchEnabled(value->getValue() > 0);
}

bool HVREQUMBagPanle::onTouchBegan(Touch* touch, Event*) {
    // Touches outside the list are taken so that a tap there can close the open piece.
    return bag_rows::claimOutsideList(m_holder.get(), touch, m_touchStart);
}

void HVREQUMBagPanle::onTouchEnded(Touch* touch, Event*) {
    if (!bag_rows::isTap(m_touchStart, touch->getLocation())) return;
    std::string& selected = equipment()->selectedUuid;
    // With nothing open there is no row to close, so the rebuild is spared.
    if (selected == kNoSelection) return;
    selected = kNoSelection;
    refreashData();
}

Size HVREQUMBagPanle::tableCellSizeForIndex(TableView*, ssize_t index) {
    if (index < 0 || static_cast<size_t>(index) >= m_rows.size()) return Size();
    const std::string& selected = equipment()->selectedUuid;
    const std::string& row = m_rows[static_cast<size_t>(index)];
    // Colons around both texts make the search match whole uuids: a selected "12" is found in
    // "12:45:" but not in "123:45:".
    if (selected != kNoSelection && (":" + row + ":").find(":" + selected + ":") != std::string::npos)
        return Size(kRowWidth, kOpenHeight);
    return Size(kRowWidth, m_mode == 1 ? 116 : 152);
}

// The greatest height a row can take; the actual height of a row comes from tableCellSizeForIndex.
Size HVREQUMBagPanle::cellSizeForTable(TableView*) { return Size(kRowWidth, kOpenHeight); }

TableViewCell* HVREQUMBagPanle::tableCellAtIndex(TableView* table, ssize_t index) {
    if (index < 0 || static_cast<size_t>(index) >= m_rows.size()) return nullptr;
    const std::string& row = m_rows[static_cast<size_t>(index)];
    // Reused and new cells both end up in setData. Mode, list node and hero are handed over at
    // creation alone, which is enough because nothing here changes them afterwards.
    auto* cell = dynamic_cast<EQUMBagCell*>(table->dequeueCell());
    if (cell) cell->setData(row);
    else cell = EQUMBagCell::create(row, m_holder.get(), m_mode, m_heroId);
    // Keeps the guide's targets from the last cell that had them; a cell without the tutorial's
    // piece doesn't clear them.
    if (cell && cell->getGuidePieceNode()) {
        m_guidePieceNode = cell->getGuidePieceNode();
        m_guideWearNode = cell->getGuideWearNode();
    }
    return cell;
}

ssize_t HVREQUMBagPanle::numberOfCellsInTableView(TableView*) { return static_cast<ssize_t>(m_rows.size()); }

SelectorResolver::MenuItemHandler HVREQUMBagPanle::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

SelectorResolver::ControlHandler HVREQUMBagPanle::onResolveCCBCCControlSelector(Ref*, const std::string&) {
    return {};
}

bool HVREQUMBagPanle::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    // The layout's m_infoList lands in m_holder, the node that sizes the table and bounds the
    // touch tests of panel and cells.
    HVR_BIND_MEMBER("m_infoList", Node*, m_holder);
    HVR_BIND_MEMBER("m_bg", Scale9Sprite*, m_bg);
    HVR_BIND_MEMBER("m_title", HVRLabel*, m_title);
    return false;
}
