/*
 * Puts short notices on a bar over the game and decides which gold-store offers can be shown,
 * bought or given away. addChatNotice and addSystemUpdate each build a dictionary holding one
 * reference and pass it to queueNotice or createChatNotice, which then own it. createChatNotice
 * draws the notice and starts a delay on noticeNode; when that ends, changeChatNotice clears the
 * bar and draws the next waiting one. A child tagged kNoticeSceneTag is what marks the bar as
 * busy. In the store half, openOffer is the gate for showing and paying, and exchangeGifts records
 * what was sent to whom.
 */
#include <cmath>

#include "Ext/ChatService/ChatServiceTarvel.h"
#include "Ext/HVRDevice.h"
#include "Ext/HVRHints.h"
#include "Ext/GUI/HVRModelLayer.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRStoreNotifications.h"
#include "controller/HVRChatController.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRGuideController.h"
#include "controller/HVRLuaController.h"
#include "controller/HVRMainScreenSeam.h"
#include "controller/HVRNotices.h"
#include "controller/HVRPayController.h"
#include "controller/HVRSceneController.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVRGoldExchangeItem.h"
#include "model/HVRRecordHelpers.h"

// The notice bar (chat notices drawn by the pack's script, system-update notices drawn by the
// banner, one at a time with the others queued) and the gold-store offers and gifts.

using namespace engine;

namespace {

// Stored under "hintType" by addSystemUpdate; it makes createChatNotice take the banner branch
// instead of the script, and noticeText read "tip" instead of "msg".
const char kSystemUpdate[] = "SystemUpdate";
constexpr int kNoticeLevel = 8;
// A draw order within the layer. It has the same number as kNoticeSceneTag but is unrelated to it,
// so either can change alone.
constexpr int kNoticeZOrder = 99999;

bool tutorialRunning() { return HVRGuideController::getInstance()->isInTutorial(); }

// The text a notice shows: a system update's tip, a chat notice's message.
std::string noticeText(const Dictionary* notice) {
    const bool update = HVRDictReader::getString(notice, "hintType") == kSystemUpdate;
    return HVRDictReader::getString(notice, update ? "tip" : "msg");
}

// A copy of a chat notice whose texts are cut to what the bar shows; other values are shared.
Dictionary* boundedNotice(const Dictionary* notice) {
    // The caller's dictionary stays untouched because cut texts go into new String objects. The
    // copy is returned without a reference for the caller, so addChatNotice retains it.
    Dictionary* copy = Dictionary::create();
    for (const auto& [key, value] : *notice) {
        if (auto* text = dynamic_cast<const String*>(value)) {
            std::string bounded = text->getString();
            HVRRecordHelpers::boundText(bounded, HVRLuaController::kMaxNoticeChars);
            copy->setObject(String::create(bounded), key);
        } else {
            copy->setObject(value, key);
        }
    }
    return copy;
}

// The recharge activity view of the month-card and recharge offers.
void openRechargeView() {
    Dictionary* args = Dictionary::create();
    args->setObject(Integer::create(12), "kind");
    HVRDialogController::getInstance()->openDialog("HVRRechargeActCell", args, true, false);
}

}  // namespace

// --- the notice bar ---

Node* HVRLuaController::getChatNoticeContainer() {
    // Built on first use and again after clearChatNotice. The node is returned even when the scene
    // has no layer of this level, so callers use the result without a null check.
    if (!noticeNode) {
        noticeNode = Node::create();
        // This reference belongs to noticeNode and keeps the node alive apart from its parent;
        // clearChatNotice gives it back.
        noticeNode->retain();
        if (Node* layer = HVRSceneController::getInstance()->getCurrentLayerByLevel(kNoticeLevel)) {
            layer->addChild(noticeNode, kNoticeZOrder);
        }
    }
    return noticeNode;
}

// Takes over the caller's reference on each path: kept in the queue, or released for a duplicate.
// The comparison covers waiting notices, not the one on the bar, so a text being shown can still
// be queued once more.
void HVRLuaController::queueNotice(Dictionary* notice) {
    const std::string text = noticeText(notice);
    for (const Dictionary* queued : noticeQueue) {
        if (noticeText(queued) == text) {
            notice->release();
            return;
        }
    }
    noticeQueue.push_back(notice);
    // The new notice is added before the bound is checked: with five waiting the queue grows to
    // six, and the oldest goes, not the newcomer.
    if (noticeQueue.size() <= kMaxQueuedNotices) return;
    // Counted before the test below, so the value is at least 1. The test finds powers of two: 4 &
    // 3 is 0 and logs, 6 & 5 is 4 and does not.
    ++droppedNotices;
    // The 1st, 2nd, 4th, 8th... drop is logged: a flood of notices logs a few lines.
    if ((droppedNotices & (droppedNotices - 1)) == 0)
        logMessage("HVRLuaController: %zu notices wait; the oldest is dropped (%zu in all)", noticeQueue.size(),
                   droppedNotices);
    // The queue holds raw pointers, so erasing the entry alone would leave its reference behind.
    noticeQueue.front()->release();
    noticeQueue.erase(noticeQueue.begin());
}

void HVRLuaController::addChatNotice(Dictionary* notice) {
    if (!notice || !HVRChatController::getInstance()->getIsNoticeOpen() || tutorialRunning()) return;
    // From here on the parameter names the shortened copy, not the caller's object.
    notice = boundedNotice(notice);
    // This is the reference that queueNotice or createChatNotice takes over; releasing it here as
    // well would be one release too many.
    notice->retain();
    const bool showing = noticeNode && noticeNode->getChildByTag(kNoticeSceneTag);
    // An open chat also makes the notice wait, even when the bar is empty. addSystemUpdate has no
    // such condition.
    if (showing || ChatServiceTarvel::isChatShowing) {
        queueNotice(notice);
    } else {
        createChatNotice(notice);
    }
}

void HVRLuaController::addSystemUpdate(double countDown, bool isLogin, const std::string& text, int type,
                                       const std::string& icon) {
    std::string tip = text;
    HVRRecordHelpers::boundText(tip, kMaxNoticeChars);
    logMessage("HVRLuaController::addSystemUpdate %s (type %d, at %.0f, login %d, icon \"%s\")", tip.c_str(), type,
               countDown, isLogin ? 1 : 0, icon.c_str());
    lastSystemUpdate = tip;
    if (tutorialRunning()) return;
    Dictionary* notice = Dictionary::create();
    // Kept in the unit it arrived in, milliseconds; createChatNotice divides by 1000 when it
    // compares it with the clock.
    notice->setObject(Double::create(countDown), "countDown");
    notice->setObject(Bool::create(isLogin), "isLogin");
    notice->setObject(String::create(tip), "tip");
    notice->setObject(Integer::create(type), "type");
    notice->setObject(String::create(icon), "icon");
    notice->setObject(String::create(kSystemUpdate), "hintType");
    notice->retain();
    const bool showing = noticeNode && noticeNode->getChildByTag(kNoticeSceneTag);
    // Type 0 does not wait for its turn. Other types wait when a notice is showing and are drawn
    // at once otherwise.
    if (type != 0 && showing) {
        queueNotice(notice);
        return;
    }
    if (type == 0 && noticeNode) {
        // a maintenance notice pushes the current one away
        noticeNode->removeAllChildren();
        // The delay of the notice just removed would otherwise still fire and end the new one
        // early. Notices already waiting stay queued and follow afterwards.
        noticeNode->stopAllActions();
    }
    createChatNotice(notice);
}

// Each pass uses up one reference, whether the notice is drawn or dropped. Looping instead of
// calling itself keeps the call depth flat when several waiting notices are dropped in a row; the
// loop ends once one is shown or the queue is empty.
void HVRLuaController::createChatNotice(Dictionary* notice) {
    // A notice that is dropped gives its turn to the next queued one, so that the queue never
    // waits for a delay nobody started.
    while (notice) {
        // Callers that want a notice drawn must empty the bar first: while one is showing, the new
        // notice is released unseen, not queued.
        if (noticeNode && noticeNode->getChildByTag(kNoticeSceneTag)) {
            notice->release();
            return;
        }
        float rollTime = 0;
        bool shown = true;
        if (HVRDictReader::has(notice, "hintType")) {
            if (HVRDictReader::getString(notice, "hintType") == kSystemUpdate) {
                const double countDown = HVRDictReader::getDouble(notice, "countDown");
                const bool isLogin = HVRDictReader::getBool(notice, "isLogin");
                const std::string tip = HVRDictReader::getString(notice, "tip");
                const int type = HVRDictReader::getInt(notice, "type");
                const std::string icon = HVRDictReader::getString(notice, "icon");
                // A countDown of 1700000000000 becomes 1700000000 seconds before changeTime. The
                // notice counts as ended when the result lies before the world time; a difference
                // of exactly 0 still shows it.
                HVRGlobalData* data = HVRGlobalData::shared();
                // a maintenance notice whose stop has passed shows nothing
                const bool ended = type == 0 && data->changeTime(HVRRecordHelpers::truncToInt(countDown / 1000)) -
                                                        data->getWorldTime() < 0;
                // Without a current HVRHints there is no banner, which is treated like an ended
                // notice: the turn passes to the next one.
                HVRHints* hints = HVRHints::current();
                Node* banner = ended || !hints ? nullptr
                                               : hints->makeSystemUpdateBanner(countDown, isLogin, tip, type, icon,
                                                                               rollTime);
                if (banner) {
                    // Without this tag the bar would look free, and later notices would be drawn
                    // over the banner instead of queued.
                    banner->setTag(kNoticeSceneTag);
                    getChatNoticeContainer()->addChild(banner);
                    const Size window = Director::getInstance()->getWinSize();
                    banner->setPosition(window.width * 0.5f, window.height - 210);
                } else {
                    shown = false;
                }
            }
        } else if (isDownloading || !noticePackReady()) {
            shown = false;
        } else {
            initLua();
            addLuaPath();
            Node* container = getChatNoticeContainer();
            HVRModelLayer* model = HVRModelLayer::create();
            model->setContentSize(Size(Director::getInstance()->getWinSize().width, 80));
            // The tag lets showSceneNotice find this layer and fit its touch area to the visible
            // variant; the height of 80 holds until then.
            model->setTag(kNoticeModelTag);
            model->setTouchEnabled(true);
            model->setTouchPriority(0);
            container->addChild(model);
            LuaStack* stack = getLuaStack();
            // Values left from an earlier call must be gone before the arguments are pushed, since
            // callLua takes its arguments from the top of the stack. The path and the show time
            // are the last two.
            stack->clean();
            stack->executeScriptFile(getLuaFile());
            pushTextPairs(notice);
            stack->pushString(getLuaPath());
            stack->pushInt(HVRChatController::getInstance()->getNoticeShowTime());
            std::vector<LuaResult> results = callLua("addChatNotice", 3, 1);
            // The script's number is how many seconds the notice stays. If it returns none,
            // rollTime remains 0 and the bar moves on almost at once.
            if (!results.empty() && results.front().kind == LuaResult::kNumber) rollTime = static_cast<float>(results.front().number);
            showSceneNotice(HVRDialogController::getInstance()->getCurrDlgCount() < 1);
        }
        // The drawn or dropped notice is finished here. The null pointer ends the loop unless a
        // waiting notice is picked below.
        notice->release();
        notice = nullptr;
        if (shown) {
            if (noticeNode) {
                // The delay runs on noticeNode, so stopping that node's actions cancels the change
                // to the next notice.
                noticeNode->runAction(Sequence::create(
                    {DelayTime::create(rollTime), CallFunc::create([this] { changeChatNotice(nullptr); })}));
            }
            return;
        }
        if (!noticeQueue.empty() && !(noticeNode && noticeNode->getChildByTag(kNoticeSceneTag))) {
            // The queue's reference moves to this variable, so the entry is erased without a
            // release. changeChatNotice does the same.
            notice = noticeQueue.front();
            noticeQueue.erase(noticeQueue.begin());
        }
    }
}

void HVRLuaController::changeChatNotice(Ref*) {
    if (noticeNode) {
        // The old notice must go before createChatNotice runs, because that method discards its
        // argument while a child with the scene tag exists.
        noticeNode->removeAllChildren();
        noticeNode->stopAllActions();
    }
    if (noticeQueue.empty()) return;
    Dictionary* next = noticeQueue.front();
    noticeQueue.erase(noticeQueue.begin());
    createChatNotice(next);
}

void HVRLuaController::showSceneNotice(bool inScene) {
    if (!noticeNode) return;
    Node* scene = noticeNode->getChildByTag(kNoticeSceneTag);
    Node* dialog = noticeNode->getChildByTag(kNoticeDialogTag);
    Node* model = noticeNode->getChildByTag(kNoticeModelTag);
    // All three parts belong to a script-drawn notice. A system-update banner adds just the scene
    // part, so it stays as it is when dialogs open or close.
    if (!scene || !dialog || !model) return;
    scene->setVisible(inScene);
    dialog->setVisible(!inScene);
    // The modal layer takes the size of the variant now visible, so touches are caught where the
    // notice is seen.
    model->setContentSize((inScene ? scene : dialog)->getContentSize());
}

void HVRLuaController::ChatNoticeInView(Ref*) { showSceneNotice(false); }

void HVRLuaController::ChatNoticeInSceen(Ref*) {
    HVRDialogController* dialogs = HVRDialogController::getInstance();
    // Dialogs waiting to be returned to count as well: with none open but one to go back to, the
    // dialog variant stays.
    if (dialogs->getCurrDlgCount() == 0 && dialogs->getGoBackDlgCount() == 0) showSceneNotice(true);
}

// Takes the current notice off but keeps the container and the queue, unlike clearChatNotice.
void HVRLuaController::closeChatNotice() {
    if (!noticeNode) return;
    noticeNode->removeAllChildren();
    // with queued notices the pending delay still moves the queue on
    if (noticeQueue.empty()) noticeNode->stopAllActions();
}

void HVRLuaController::clearChatNotice() {
    // Actions are stopped first so that no pending delay calls changeChatNotice during the
    // teardown. Nulling the pointer makes the next getChatNoticeContainer build a node in the
    // layer current at that time.
    if (noticeNode) {
        noticeNode->stopAllActions();
        noticeNode->removeFromParent();
        noticeNode->release();
        noticeNode = nullptr;
    }
    for (Dictionary* queued : noticeQueue) queued->release();
    noticeQueue.clear();
}

// --- gold store and gifts ---

HVRGoldExchangeItem* HVRLuaController::openOffer(const std::string& exchangeId) {
    auto& offers = HVRGlobalData::shared()->goldExchange;
    auto found = offers.find(exchangeId);
    if (found == offers.end() || !found->second) return nullptr;
    // The pointer is borrowed from the goldExchange entry and no reference is added, so use it at
    // once rather than storing it.
    HVRGoldExchangeItem* offer = found->second.get();
    const bool open = offer->type == HVRGoldExchangeItem::kTypeLimitedSale && !offer->bought &&
                      offer->popupImage != "close" && HVRGlobalData::shared()->getWorldTime() < offer->end;
    return open ? offer : nullptr;
}

void HVRLuaController::showExchangeSale(Node* container) {
    if (!container) return;
    // Set before an offer is chosen, so the container is remembered even when none is open. The
    // script is not handed it as an argument; getSaleViewContainer returns it. It is not retained
    // here.
    saleViewContainer = container;
    HVRGoldExchangeItem* best = nullptr;
    for (auto& entry : HVRGlobalData::shared()->goldExchange) {
        HVRGoldExchangeItem* offer = openOffer(entry.first);
        // The highest popup value wins. The comparison is strict, so with 3, 5 and 5 the first 5
        // met is kept.
        if (offer && (!best || offer->popup > best->popup)) best = offer;
    }
    if (!best) return;
    // These two images lead to the recharge view instead of the script, and they return before the
    // gift tracking starts.
    if (best->popupImage == "new_recharge" || best->popupImage == "month") {
        openRechargeView();
        return;
    }
    HVRGlobalData::shared()->giftTrackInfo = best->id;
    HVRCommonUtils::startGiftDataTrack();
    addLuaPath();
    LuaStack* stack = getLuaStack();
    stack->clean();
    stack->executeScriptFile(getLuaFile());
    stack->pushString(getLuaPath());
    stack->pushString(best->toString());
    callLua("showGoldExchangeView", 2, 0);
}

void HVRLuaController::callPayment(const std::string& exchangeId) {
    // Looked up again at the moment of paying, because an offer may have ended or been bought
    // since its view was opened.
    HVRGoldExchangeItem* offer = openOffer(exchangeId);
    if (!offer) return;
    HVRPayController::getInstance()->callPayment(offer, "GoldExchangePopupView");
    HVRDevice::fabricTriggeringEvent("LuaGiftClick", "", "", "", "");
}

bool HVRLuaController::canSendExchange(const std::string& exchangeId, const std::string& receiverUid,
                                       const std::string& receiverName, int kind, bool showMessage) {
    if (exchangeId.empty() || receiverUid.empty() || receiverName.empty()) return false;
    // Kind 0 means "use the offer's own type", so an unknown offer is refused. With any other kind
    // the offer need not exist.
    if (kind == 0) {
        auto& offers = HVRGlobalData::shared()->goldExchange;
        auto found = offers.find(exchangeId);
        if (found == offers.end() || !found->second) return false;
        kind = HVRDictReader::toInt(String::create(found->second->type));
    }
    HVRGlobalData* data = HVRGlobalData::shared();
    for (const ExchangeGiftStruct& gift : exchangeGifts) {
        // For kinds 2 and 3 the first record with this offer and receiver decides. Without a match
        // the gift is allowed.
        if (gift.exchangeId != exchangeId || gift.receiverId != receiverUid) continue;
        bool allowed;
        if (kind == 2) {
            // Kind 2 can be sent again once the recorded time is reached: if changeTime gives 1200
            // and the world time is 1000, 200 remain and it is refused; at 1200 it is allowed.
            allowed = data->changeTime(HVRRecordHelpers::truncToInt(gift.sendTime)) - data->getWorldTime() <= 0;
        } else if (kind == 3) {
            // Kind 3 goes to the same receiver once: a single record blocks it, whatever its time.
            allowed = false;
        } else {
            // Other kinds have no limit, so their records are passed over and the result is true.
            continue;
        }
        HVRNotices* notices = HVRNotices::current();
        if (!allowed && showMessage && notices) {
            notices->showYesDialog(HVRRecordHelpers::text("101009", {receiverName}), false, nullptr, false);
        }
        return allowed;
    }
    return true;
}

void HVRLuaController::callPaymentToFriend(const std::string& exchangeId, const std::string& receiverUid,
                                           const std::string& receiverName) {
    HVRGoldExchangeItem* offer = openOffer(exchangeId);
    // openOffer lets through the limited-sale type alone, which is why kind 3 is passed directly.
    // A refusal is silent here, since showMessage is false.
    if (!offer || !canSendExchange(exchangeId, receiverUid, receiverName, 3, false)) return;
    HVRPayController::getInstance()->callPaymentToFriend(offer, receiverUid);
}

void HVRLuaController::toSelectUser(const std::string& itemId, bool closeAll, int flag) {
    HVRDialogController* dialogs = HVRDialogController::getInstance();
    // Must come before the picker is added, or the picker would be closed along with the rest.
    if (closeAll) dialogs->removeAllDialog();
    HVRPayController::getInstance()->setItemId(itemId);
    Dictionary* args = Dictionary::create();
    args->setObject(Integer::create(0), "positionId");
    args->setObject(Integer::create(4), "mode");
    args->setObject(String::create(itemId), "giftId");
    args->setObject(String::create(""), "giftNameKey");
    args->setObject(Integer::create(flag), "backTo");
    // When the dialog cannot be created nothing opens, but the pay controller already holds the
    // item id.
    if (HVRBaseDialog* picker = dialogs->createDialog("HVRAllianceInviteDlg", args)) {
        dialogs->addDialogInView(picker, true);
    }
}

void HVRLuaController::backToExchange(int type) {
    if (type == 1) {
        openRechargeView();
    } else if (type == 2) {
        if (HVRMainScreenSeam* screen = HVRMainScreenSeam::current()) screen->showGoldBuyPanel();
    }
}

// Appends to the list without emptying it, so loading a second data set needs
// clearExchangeGiftInfo first; otherwise older records stay in front and are matched first.
void HVRLuaController::initExchangeGiftInfo(Array* records) {
    if (!records) return;
    for (Ref* object : *records) {
        auto* record = dynamic_cast<Dictionary*>(object);
        if (!record) continue;
        ExchangeGiftStruct gift;
        gift.exchangeId = HVRDictReader::getString(record, "exchangeId");
        gift.receiverId = HVRDictReader::getString(record, "receiverId");
        gift.uid = HVRDictReader::getString(record, "uid");
        // The records carry milliseconds and the list holds seconds: 1700000000500 becomes
        // 1700000000.5, and canSendExchange later cuts the fraction.
        gift.sendTime = HVRDictReader::getDouble(record, "sendTime") / 1000;
        exchangeGifts.push_back(gift);
    }
}

void HVRLuaController::updateExchangeGiftInfo(const std::string& receiverId, const std::string& exchangeId,
                                              double sendTime) {
    for (ExchangeGiftStruct& gift : exchangeGifts) {
        if (gift.receiverId == receiverId && gift.exchangeId == exchangeId) {
            // Stored unchanged, so callers pass seconds here, unlike the records read by
            // initExchangeGiftInfo.
            gift.sendTime = sendTime;
            return;
        }
    }
    // The values follow the field order of ExchangeGiftStruct, offer before receiver, which is the
    // reverse of this method's parameters. Both are strings, so a swap would still compile. The
    // sender is the player.
    exchangeGifts.push_back({exchangeId, receiverId, HVRGlobalData::shared()->playerInfo.uid, sendTime});
}
