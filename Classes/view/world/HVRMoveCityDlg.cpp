/*
 * Lets the player move the city to a chosen map tile, paying with an item or with gold, and reuses
 * that flow for a move into another kingdom. Confirming leads through doClick, which checks the
 * tile, to confirmMove, which picks the payment, and ends in doWhenHasItem or doWhenUseMoney. The
 * cross-kingdom view supplies its own versions of these two ends and of the button handler, which
 * can open an alert first; the alert's OK comes back as a notification that runs doClick. The
 * choice travels in a Dictionary holding "point", an optional "mailUid" and, for an item,
 * "goodsId".
 */
#include "view/world/HVRMoveCityDlg.h"

#include <algorithm>
#include <cstdlib>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRWorldNotifications.h"
#include "command/KingdomCommands.h"
#include "controller/HVRBuildingController.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRToolController.h"
#include "controller/HVRWorldSeam.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "scene/world/HVRWorldController.h"
#include "view/dialog/HVRYesNoDlg.h"

using namespace engine;
namespace H = HVRRecordHelpers;

namespace {

// Asks whether the item is known before dereferencing its record, and turns a negative count into
// 0, so the two counts can be added without cancelling each other.
int ownedCount(int itemId) {
    HVRToolController* tools = HVRToolController::getInstance();
    if (!tools->hasToolInfo(itemId)) return 0;
    return std::max(0, tools->getToolInfoById(itemId)->getCNT());
}

int mainLevel() { return HVRBuildingController::getInstance()->getMainCityLv(); }

}  // namespace

// --- the home-kingdom relocation ---

HVRMoveCityDlg* HVRMoveCityDlg::create() {
    auto* dialog = new HVRMoveCityDlg();
    return engine::autoreleasedOrNull(dialog, dialog->init());
}

bool HVRMoveCityDlg::init() {
    if (!HVRBaseDialog::init()) return false;
    m_busy = false;
    initOverlay(HVRDialogController::getInstance()->getTouchPoint() + Vec2(-256, -128));
    HVRPlayerInfo& player = HVRGlobalData::shared()->playerInfo;
    // The level used for the pictures stops at 30: a level 32 city is drawn with the level 30 art.
    const int level = std::min(30, mainLevel());
    if (Sprite* city = HVRLoadSprite::createSprite(HVRCommonUtils::getCityUrlByLv(level, player.shili))) {
        city->setAnchorPoint(Vec2(0.5f, 0));
        city->setPosition(Vec2(256, 28));
        m_floatNode->addChild(city);
    }
    // Shares the anchor and position of the city picture so that the two coincide. Being added
    // later, it is drawn on top and carries the player's building colour.
    if (Sprite* grey = HVRLoadSprite::createSprite(HVRCommonUtils::getCityGrayUrlByLv(level, player.shili))) {
        grey->setAnchorPoint(Vec2(0.5f, 0));
        grey->setPosition(Vec2(256, 28));
        grey->setColor(HVRCommonUtils::getBuildColor(player.buildingColor, player.shili));
        m_floatNode->addChild(grey);
    }
    m_cancelBtn = makeButton("btn_blue_01.png", "btn_blue_01.png", "115021",
                             [this](Ref* sender, Control::EventType event) { onCancelClick(sender, event); });
    m_confirmBtn = makeButton("btn_blue_01.png", "btn_grey_01.png", "",
                              [this](Ref* sender, Control::EventType event) { onMoveCityClick(sender, event); });
    const float width = m_cancelBtn->getContentSize().width;
    // Places the buttons on either side of x = 256, each 15 away from that line. With a width of
    // 200, cancel sits at 141 and confirm at 371.
    m_cancelBtn->setPosition(Vec2(256 - width / 2 - 15, 0));
    const Vec2 move(width / 2 + 256 + 15, m_cancelBtn->getPositionY());
    m_confirmBtn->setPosition(move);
    if (Sprite* backdrop = HVRLoadSprite::createSprite("technology_12.png")) {
        backdrop->setPosition(Vec2(256, m_cancelBtn->getPositionY()));
        backdrop->setScaleX(3);
        backdrop->setScaleY(4);
        m_floatNode->addChild(backdrop);
    }
    // Added after the backdrop, because children of equal order are drawn in the order they were
    // added and the buttons have to lie above it.
    m_floatNode->addChild(m_cancelBtn.get());
    m_floatNode->addChild(m_confirmBtn.get());

    const std::string priced = std::to_string(getMoveItemId());
    // Owning either relocation item shows the item icon with the number 1; owning neither shows
    // the gold icon with the price. This is settled once here, while confirmMove counts again at
    // the click.
    const bool owned = getItemNum() != 0;
    const std::string icon = owned ? HVRCommonUtils::getIcon(priced) : "ui_gold.png";
    if (Sprite* picture = HVRLoadSprite::createSprite(icon)) {
        picture->setName(icon);
        HVRCommonUtils::setSpriteMaxSize(picture, 40);
        m_costNode->addChild(picture);
    }
    m_costNode->setPosition(move + Vec2(-30, -15));
    m_floatNode->addChild(m_costNode.get());
    m_countLabel = HVRLabel::create(owned ? std::string("1") : std::to_string(HVRCommonUtils::getGoldBuyItem(priced)), 22);
    m_countLabel->setAnchorPoint(Vec2(0, 0.5f));
    m_countLabel->setPosition(move + Vec2(0, -15));
    m_floatNode->addChild(m_countLabel.get());
    m_textLabel = HVRLabel::create(H::text("108719"), 22);
    m_textLabel->setColor(Color3B(255, 230, 116));
    m_textLabel->setPosition(move + Vec2(0, 15));
    m_floatNode->addChild(m_textLabel.get());
    placeOverlay();
    return true;
}

int HVRMoveCityDlg::getItemNum() const { return ownedCount(getFreeMoveItemId()) + ownedCount(getMoveItemId()); }

bool HVRMoveCityDlg::isCanRelocationTile(const Vec2& tile) { return isOpenTile(tile); }

// True unless the footprint mixes "neutrally" tiles with others. Four neutral tiles pass and so do
// four ordinary ones, but three and one fail. A tile missing from the table counts as ordinary,
// and an empty list passes.
bool HVRMoveCityDlg::isInRelicAndNormalBlock(const std::vector<Vec2>& tiles) {
    const auto& table = HVRWorldController::getInstance()->cityTable;
    bool relic = false, other = false;
    for (const Vec2& tile : tiles) {
        auto found = table.find(HVRWorldController::getIndexByPoint(tile));
        const bool neutral = found != table.end() && found->second.terrainType == "neutrally";
        (neutral ? relic : other) = true;
    }
    return !(relic && other);
}

std::vector<bool> HVRMoveCityDlg::markFootprint(const std::vector<Vec2>& tiles) const {
    std::vector<bool> free = HVRPlacementDialog::markFootprint(tiles);
    const bool all = std::all_of(free.begin(), free.end(), [](bool f) { return f; });
    // The mixture is tested only when each tile is free by itself; then the whole footprint is
    // marked blocked, since no single tile is to blame. If some tile is already blocked, the
    // individual marks stay as they are.
    if (all && !isInRelicAndNormalBlock(tiles)) std::fill(free.begin(), free.end(), false);
    return free;
}

void HVRMoveCityDlg::onCancelClick(Ref*, Control::EventType) { closeSelf(); }

void HVRMoveCityDlg::onMoveCityClick(Ref*, Control::EventType) { doClick(); }

void HVRMoveCityDlg::doClick() {
    const uint32_t index = HVRWorldController::getIndexByPoint(m_chosenTile);
    HVRWorldController* world = HVRWorldController::getInstance();
    // An unsuitable tile ends the attempt without a message, leaving the dialog open for another
    // choice.
    if (!world->isCityCanSettle(index)) return;
    if (mainLevel() <= 5) {
        const int i = static_cast<int>(index);
        // Up to level 5, the chosen index and three offsets from it are tested; for 5000 these are
        // 5000, 4999, 3798 and 3799. The first forbidden one shows a message and stops the move.
        for (int tile : {i, i - 1, i - 1202, i - 1201}) {
            if (!world->isInFresherForbidenArea(tile)) continue;
            const bool home = HVRGlobalData::shared()->playerInfo.isInSelfServer();
            HVRCommonUtils::flyText(H::text(home ? "108878" : "104948"));
            return;
        }
    }
    confirmMove();
}

void HVRMoveCityDlg::confirmMove() {
    // The answer arrives later through a callback, so each callback holds a reference that keeps
    // this dialog alive until then.
    HVRSafeObject<HVRMoveCityDlg> self(this);
    // Items go before gold: the price is looked up only when neither relocation item is owned.
    if (getItemNum() >= 1) {
        HVRYesNoDlg::show(H::text("108761"), [self] { self->useTool(); });
        return;
    }
    const int price = HVRCommonUtils::getGoldBuyItem(std::to_string(getMoveItemId()));
    // Checked before the purchase question, so a player who cannot pay is sent to the payment hint
    // instead and this dialog closes.
    if (!HVRCommonUtils::isEnoughResourceByType(5, price)) {
        closeSelf();
        HVRYesNoDlg::gotoPayTips();
        return;
    }
    HVRYesNoDlg::showButtonAndGold(H::text("104919"), [self] { self->confirmBuy(); }, H::text("104906"), price);
}

// Built once the player has agreed, from m_chosenTile as it stands then. The index is stored as
// decimal text, which doWhenUseMoney parses back, and "mailUid" is left out when empty so that the
// receiver can test for its presence.
Dictionary* HVRMoveCityDlg::makeHandOver() const {
    Dictionary* d = Dictionary::create();
    d->setObject(String::create(std::to_string(HVRWorldController::getIndexByPoint(m_chosenTile))), "point");
    if (!m_mailUid.empty()) d->setObject(String::create(m_mailUid), "mailUid");
    return d;
}

void HVRMoveCityDlg::useTool() {
    // This is also where the gold purchase of the cross-kingdom move arrives, so the flag set by
    // confirmBuy is cleared here.
    m_busy = false;
    Dictionary* d = makeHandOver();
    HVRToolController* tools = HVRToolController::getInstance();
    // Counts afresh rather than relying on confirmMove, and spends the free item before the other
    // one. If neither is left, nothing is sent and the dialog stays open.
    if (ownedCount(getFreeMoveItemId()) >= 1)
        d->setObject(String::create(tools->getToolInfoById(getFreeMoveItemId())->uuid), "goodsId");
    else if (ownedCount(getMoveItemId()) >= 1)
        d->setObject(String::create(tools->getToolInfoById(getMoveItemId())->uuid), "goodsId");
    else
        return;
    doWhenHasItem(d);
}

void HVRMoveCityDlg::confirmBuy() {
    // Set before the hand-over, so the dialog already counts as busy while a purchase is under
    // way; useTool or onBuyFailed clears it.
    m_busy = true;
    doWhenUseMoney(makeHandOver());
}

void HVRMoveCityDlg::doWhenHasItem(Dictionary* d) {
    if (auto* scene = HVRWorldSeam::current()) scene->afterCityMove(d);
    closeSelf();
}

void HVRMoveCityDlg::doWhenUseMoney(Dictionary* d) {
    auto* command = new WorldCityMoveGoldCommand(std::atoi(HVRDictReader::getString(d, "point").c_str()));
    // The mail id has to be added before sendAndRelease, after which the command no longer belongs
    // to this method and must not be touched.
    if (HVRDictReader::has(d, "mailUid")) command->addMailUid(HVRDictReader::getString(d, "mailUid"));
    command->sendAndRelease();
    closeSelf();
}

// --- the move into another kingdom ---

HVRCrossServerMoveCityView* HVRCrossServerMoveCityView::create() {
    auto* dialog = new HVRCrossServerMoveCityView();
    return engine::autoreleasedOrNull(dialog, dialog->init());
}

bool HVRCrossServerMoveCityView::init() { return HVRMoveCityDlg::init(); }

// The cross-kingdom view calls this from its own onEnter, so the button priority applies to both
// dialogs.
void HVRMoveCityDlg::onEnter() {
    HVRPlacementDialog::onEnter();
    for (ControlButton* button : {getConfirmButton(), getCancelButton()})
        if (button) button->setTouchPriority(1);
}

void HVRCrossServerMoveCityView::onEnter() {
    HVRMoveCityDlg::onEnter();
    // Registered after the base has entered and removed before the base exits, so the alert's
    // answer can arrive only in between.
    HVRNotificationCenter::sharedNotificationCenter()->addObserver(this, &HVRCrossServerMoveCityView::onConfirm,
                                                                   notice::kCrossServerConfirm);
}

void HVRCrossServerMoveCityView::onExit() {
    HVRNotificationCenter::sharedNotificationCenter()->removeObserver(this, notice::kCrossServerConfirm);
    HVRMoveCityDlg::onExit();
}

// Goes straight to doClick; calling onMoveCityClick instead would open the alert again.
void HVRCrossServerMoveCityView::onConfirm(Ref*) { doClick(); }

void HVRCrossServerMoveCityView::onMoveCityClick(Ref*, Control::EventType) {
    // Only levels below 6 can go on: level 5 gets the alert, whose OK continues the move, while
    // level 6 gets just a hint.
    if (mainLevel() < 6) {
        if (HVRCrossServerAlertView* alert = HVRCrossServerAlertView::create())
            HVRDialogController::getInstance()->addDialog(alert, false, true);
        return;
    }
    HVRCommonUtils::flyHint("", "", H::text("108751"), 2, 3.0f);
}

void HVRCrossServerMoveCityView::doWhenHasItem(Dictionary* d) {
    if (auto* scene = HVRWorldSeam::current()) scene->afterCrossCityMove(d);
    closeSelf();
}

void HVRCrossServerMoveCityView::doWhenUseMoney(Dictionary*) {
    // The item is bought first, then used; a failed or refused purchase frees the dialog again.
    HVRSafeObject<HVRCrossServerMoveCityView> self(this);
    // Both callbacks hold the dialog, so it outlives the purchase even if it is closed in the
    // meantime.
    CallFuncO* bought = CallFuncO::create([self](Ref*) { self->useTool(); }, nullptr);
    CallFuncO* failed = CallFuncO::create([self](Ref*) { self->onBuyFailed(); }, nullptr);
    const int price = HVRCommonUtils::getGoldBuyItem(std::to_string(getMoveItemId()));
    // A false result means the purchase was refused at once, so the flag is cleared here directly.
    // Should the failure callback run as well, clearing it twice changes nothing.
    if (!HVRToolController::getInstance()->buyTool(getMoveItemId(), 1, bought, static_cast<float>(price), true, false,
                                                   "CrossServerMoveCity", failed))
        onBuyFailed();
}

void HVRCrossServerMoveCityView::onBuyFailed() { m_busy = false; }

// --- the confirmation ---

HVRCrossServerAlertView* HVRCrossServerAlertView::create() {
    auto* dialog = new HVRCrossServerAlertView();
    return engine::autoreleasedOrNull(dialog, dialog->init());
}

bool HVRCrossServerAlertView::init() {
    if (!HVRBaseDialog::init()) return false;
    // Loading comes first because it binds the title, hint and buttons; each text below is set
    // only if its node was found.
    if (Node* root = CCBLoadFile(kLayout, this, this)) setContentSize(root->getContentSize());
    if (m_title) m_title->setString(H::text("105261"));
    if (m_hintText) m_hintText->setString(H::text("108750"));
    if (m_confirmBtn) HVRCommonUtils::setButtonTitle(m_confirmBtn.get(), H::text("confirm"));
    if (m_cancelBtn) HVRCommonUtils::setButtonTitle(m_cancelBtn.get(), H::text("cancel_btn_label"));
    return true;
}

void HVRCrossServerAlertView::onClickOKBtn(Ref*, Control::EventType) {
    // The observer runs doClick while this alert is still open and may open or close other
    // dialogs, so the reference keeps the alert valid until its own closeSelf.
    HVRSafeObject<HVRCrossServerAlertView> keep(this);
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kCrossServerConfirm);
    closeSelf();
}

void HVRCrossServerAlertView::onClickCancelBtn(Ref*, Control::EventType) { closeSelf(); }

SelectorResolver::MenuItemHandler HVRCrossServerAlertView::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

SelectorResolver::ControlHandler HVRCrossServerAlertView::onResolveCCBCCControlSelector(Ref* target,
                                                                                        const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onClickOKBtn", onClickOKBtn);
    HVR_BIND_CONTROL_SELECTOR("onClickCancelBtn", onClickCancelBtn);
    return {};
}

bool HVRCrossServerAlertView::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_confirmBtn", ControlButton*, m_confirmBtn);
    HVR_BIND_MEMBER("m_cancelBtn", ControlButton*, m_cancelBtn);
    HVR_BIND_MEMBER("m_title", HVRLabel*, m_title);
    HVR_BIND_MEMBER("m_hintText", HVRLabel*, m_hintText);
    return false;
}
