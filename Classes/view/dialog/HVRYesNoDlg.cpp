/*
 * Builds the game's confirmation and notice pop-up, from a plain message to one with a price, two
 * buttons, a countdown or a choice of ban length. The static show functions create a dialog
 * through init(), fill it in and pass it to open(), which drops a repeated notice or hands the
 * dialog to HVRDialogController. Some of them first wait in a queue while the chat is shown, and a
 * short timer replays them. After that a one-second tick drives the countdown, and buttons and
 * touches run the stored callbacks. m_closed, shared by all of these, stops ticks and input once
 * the dialog has closed.
 */
#include "view/dialog/HVRYesNoDlg.h"

#include <algorithm>
#include <cmath>

#include "Ext/AutoSafeRef.h"
#include "Ext/ChatService/ChatServiceTarvel.h"
#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRHostNotifications.h"
#include "Ext/HVRIniParser.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRNumberText.h"
#include "Ext/HVRTextHelpers.h"
#include "controller/HVRChatController.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRGuideController.h"
#include "controller/HVRLocalController.h"
#include "controller/HVRNetController.h"
#include "model/HVRClock.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/alliance/HVRAllianceInfoDlg.h"
#include "view/dialog/exchange/GoldExchangeView.h"

using namespace engine;

namespace {

constexpr const char* kLayoutName = "YesNoDialog";
// Several timers can run on one dialog at the same time, so each has its own key.
// updateStatusTime() can then stop the status timer by key without stopping the tick that drives
// onEnterFrame().
constexpr const char* kTickKey = "yesno_tick";
constexpr const char* kStatusKey = "yesno_status";
constexpr const char* kAutoCloseKey = "yesno_autoclose";
constexpr const char* kDeferredKey = "yesno_deferred";
constexpr float kDeferDelay = 0.01f;
constexpr float kAutoCloseDelay = 1.5f;
constexpr float kTwoButtonShift = 140;
constexpr float kIconHeight = 48;
constexpr float kFreeTextDrop = 14;
constexpr const char* kGreenOkSprite = "btn_green_1_2.png";
constexpr const char* kGoldFrame = "ui_gold.png";

// Where the selection mark stands for each ban duration.
const Vec2 kBanMarkPositions[4] = {Vec2(-207, 164), Vec2(60, 161), Vec2(-207, 98), Vec2(60, 100)};
// The ban tables share one index from 0 to 3, which is also the index into m_box and m_txt. Index
// 1, for example, is the mark at (60, 161), 14400 seconds and the text "4", since 14400 / 3600 =
// 4. A change to one table has to be made in the others too.
const int kBanSeconds[4] = {3600, 14400, 28800, 86400};
const char* const kBanHours[4] = {"1", "4", "8", "24"};

// Gives an empty string when there is no text table, so callers can use the result without a
// check.
std::string lang(const std::string& key) {
    HVRIniParser* table = HVRLocalController::shared()->TextINIManager();
    return table ? table->getObjectByKey(key) : std::string();
}

// Runs a held callback; the holder may be emptied or the dialog released by the callback itself.
void runCallback(const HVRSafeObject<CallFunc>& holder) {
    HVRSafeObject<CallFunc> keep = holder;
    if (keep) keep->execute();
}

}  // namespace

// --- creation ---

HVRYesNoDlg::HVRYesNoDlg() = default;

HVRYesNoDlg::~HVRYesNoDlg() = default;

// Returns the dialog filled in but not yet open; the caller still has to pass it to open().
// Callers check for nullptr, because init() fails when the layout or one of its required nodes is
// missing.
HVRYesNoDlg* HVRYesNoDlg::create(const std::string& message, const std::string& okTitle, int seconds,
                                 bool networkCheck) {
    auto* dialog = new HVRYesNoDlg();
    return autoreleasedOrNull(dialog, dialog->init(message, okTitle, seconds, networkCheck));
}

// Makes a dialog with an empty message and does not open it. The cancel button appears only when
// there is a callback for it, since init() leaves it hidden.
HVRYesNoDlg* HVRYesNoDlg::create(Callback yes, Callback no) {
    HVRYesNoDlg* dialog = create("", lang(kConfirmKey));
    if (!dialog) return nullptr;
    dialog->setYesCallback(yes);
    dialog->setNoCallback(no);
    if (no) dialog->showCancelButton();
    return dialog;
}

// Loading the layout with this object as owner fills the m_ members through
// onAssignCCBMemberVariable(), so nothing may touch them before CCBLoadFile() has returned. The
// five nodes checked after it can then be used without a null test, as the show functions do with
// m_btnOk and m_btnCancel. The remaining nodes are optional and are tested before use.
bool HVRYesNoDlg::init(const std::string& message, const std::string& okTitle, int seconds, bool networkCheck) {
    if (!HVRBaseDialog::init()) return false;
    if (!CCBLoadFile(kLayoutName, this, this, false)) return false;
    // The dialog cannot work without its frame, message area and buttons.
    if (!m_sprBG || !m_subLayer || !m_subNode || !m_btnOk || !m_btnCancel) return false;
    m_descriptions.clear();
    setContentSize(Director::getInstance()->getWinSize());
    m_networkCheck = networkCheck;

    createMessageLabel(message);

    // The OK text goes to two places: the title of the button itself and the separate m_btnText
    // label, which starts hidden. Show functions that reveal m_btnText pass an empty title or
    // clear it afterwards, so the text is not drawn twice.
    setYesButtonTitle(okTitle);
    setYesText(okTitle);
    setNoButtonTitle(lang("cancel_btn_label"));

    if (m_goldIcon) m_goldIcon->setVisible(false);
    if (m_goldNum) m_goldNum->setVisible(false);
    if (m_btnText) m_btnText->setVisible(false);
    m_btnCancel->setVisible(false);
    if (m_muteTimeNode) m_muteTimeNode->setVisible(false);
    m_btnOk->setTouchPriority(-1);
    m_btnCancel->setTouchPriority(-1);
    if (m_noticeNode) m_noticeNode->setVisible(false);
    if (m_noticeLabel) m_noticeLabel->setString(lang("102109"));
    if (m_timeLabel) m_timeLabel->setString("");

    // A countdown of -1 with an end of 0 means that no countdown runs. onEnterFrame() then skips
    // its clock check and returns before it counts or closes, so an ordinary dialog stays open
    // until it is answered.
    m_countdown = -1;
    m_countdownEnd = 0;
    m_freeCheck = true;
    m_allianceMode = false;
    m_closeAllMode = false;

    // Has to come after m_timeLabel is cleared above, because with a positive number of seconds
    // this call writes the remaining time into that label.
    serverUpdateInfo(message, seconds);
    return true;
}

void HVRYesNoDlg::createMessageLabel(const std::string& message) {
    // Kept apart from the label because shownTexts() compares the text the dialog was made with,
    // while a queue countdown rewrites the label every second.
    m_messageText = message;
    // The fixed width with a height of 0 makes the text wrap and lets the label grow as tall as it
    // needs. The height measured below relies on that.
    Label* label = Label::createWithSystemFont(message, "", 24, Size(kMessageWidth, 0), TextHAlignment::LEFT,
                                               TextVAlignment::TOP);
    if (!label) return;
    label->setColor(Color3B::WHITE);
    label->setPosition(0, -10);
    m_messageLabel = label;

    const Size labelSize = label->getContentSize();
    const float x = (kMessageWidth - labelSize.width) / 2;
    // Text more than 5 units taller than m_subLayer goes into a scroll view. Shorter text, or text
    // for which no scroll view could be made, is hung from its top edge in m_subNode.
    if (labelSize.height > m_subLayer->getContentSize().height + 5) {
        ScrollView* scroll = ScrollView::create(Size(kMessageWidth, kMessageScrollHeight));
        if (scroll) {
            scroll->setDirection(ScrollView::Direction::VERTICAL);
            scroll->setBounceable(false);
            scroll->setContainerSize(labelSize);
            scroll->setPosition(x, 5);
            // The label fills the scrolled content from its lower-left corner.
            label->setAnchorPoint(Vec2::ZERO);
            label->setPosition(0, 0);
            scroll->getContainer()->addChild(label);
            // Scroll content is placed from its lower edge, so without this offset a long message
            // would open at its end. A label 100 units taller than the view gets an offset of
            // -100, which brings its first line to the top.
            scroll->setContentOffset(Vec2(0, kMessageScrollHeight - labelSize.height));
            m_subLayer->addChild(scroll);
            m_messageScroll = scroll;
            return;
        }
    }
    label->setAnchorPoint(Vec2(0, 1));
    label->setPosition(x, 0);
    m_subNode->addChild(label);
}

// Takes a dialog that is already filled in, since the duplicate check reads its texts, button
// visibility and price. Callers must use the returned pointer: it may be nullptr, or a dialog
// opened earlier that still holds its own callbacks. A null argument is passed through as nullptr.
HVRYesNoDlg* HVRYesNoDlg::open(HVRYesNoDlg* dialog) {
    if (!dialog) return nullptr;
    HVRDialogController* dialogs = HVRDialogController::getInstance();
    // The same notice twice is one notice, a blank one too: a storm of equal messages cannot stack
    // dialogs. A priced confirmation is an offer, not a notice, and always opens.
    if (!dialog->showsPrice()) {
        const std::string shown = dialog->shownTexts();
        for (HVRBaseDialog* open : dialogs->getOpenDialogs()) {
            auto* same = dynamic_cast<HVRYesNoDlg*>(open);
            if (same && !same->showsPrice() && same->shownTexts() == shown) return same;
        }
    }
    // A negative result from the controller means the dialog was not added, and the caller gets
    // nullptr.
    if (dialogs->addDialog(dialog, false, true) < 0) return nullptr;
    return dialog;
}

// --- show operations ---

HVRYesNoDlg* HVRYesNoDlg::show(const std::string& message, Callback yes, int gold, bool, Callback no,
                               Callback select, const std::string& okTitle, const std::string& icon) {
    // With gold below 1 this is a plain confirmation, optionally with its own text or icon. From 1
    // upwards the button shows the gold icon and the amount, and okTitle and icon are not used.
    HVRYesNoDlg* dialog = nullptr;
    if (gold < 1) {
        if (!okTitle.empty()) {
            dialog = create(message, "");
            if (!dialog) return nullptr;
            // The given title is written into the number label and not onto the button. As that
            // label is now visible and not empty, showsPrice() counts the dialog as priced, and
            // open() skips the duplicate check for it.
            dialog->setGoldNumText(okTitle);
            if (dialog->m_goldNum) dialog->m_goldNum->setVisible(true);
        } else {
            dialog = create(message, lang(kConfirmKey));
            if (!dialog) return nullptr;
            if (dialog->m_goldNum) dialog->m_goldNum->setVisible(false);
        }
        if (!icon.empty()) {
            dialog->setGoldIconFrame(icon);
        } else if (dialog->m_goldIcon) {
            dialog->m_goldIcon->setVisible(false);
            dialog->m_goldIcon->setSpriteFrame(HVRLoadSprite::loadResource(kGoldFrame));
        }
        dialog->setYesCallback(yes);
    } else {
        dialog = create(message, "");
        if (!dialog) return nullptr;
        dialog->setYesCallback(yes);
        if (dialog->m_goldIcon) dialog->m_goldIcon->setVisible(true);
        dialog->setGoldNumText(CC_ITOA(gold));
        if (dialog->m_goldNum) dialog->m_goldNum->setVisible(true);
        if (dialog->m_btnText) dialog->m_btnText->setVisible(true);
        dialog->m_btnOk->setBackgroundSpriteForState(HVRLoadSprite::createScale9Sprite(kGreenOkSprite),
                                                     Control::State::NORMAL);
    }
    if (no) dialog->setNoCallback(no);
    // Makes the notice option start out ticked. The mark is hidden first, then onClickNoticeBtn()
    // flips it to visible and runs the select callback once, before the dialog opens. The callback
    // has to be set before that call, which does nothing without one.
    if (select) {
        if (dialog->m_noticeNode) dialog->m_noticeNode->setVisible(true);
        dialog->setSelCallback(select);
        if (dialog->m_noticeSpr) dialog->m_noticeSpr->setVisible(false);
        dialog->onClickNoticeBtn();
    }
    return open(dialog);
}

HVRYesNoDlg* HVRYesNoDlg::show(const std::string& message, std::function<void()> function, int gold) {
    HVRYesNoDlg* dialog = nullptr;
    if (gold < 1) {
        dialog = create(message, lang(kConfirmKey));
        if (!dialog) return nullptr;
    } else {
        dialog = create(message, "");
        if (!dialog) return nullptr;
        if (dialog->m_goldIcon) dialog->m_goldIcon->setVisible(true);
        dialog->setGoldNumText(CC_ITOA(gold));
        if (dialog->m_goldNum) dialog->m_goldNum->setVisible(true);
        if (dialog->m_btnText) dialog->m_btnText->setVisible(true);
    }
    // Unlike a yes callback, this function runs while the dialog is still held by the controller;
    // keyPressedBtnOk() removes the dialog afterwards.
    dialog->setOkFunction(std::move(function));
    return open(dialog);
}

HVRYesNoDlg* HVRYesNoDlg::showYesDialog(const std::string& message, bool, Callback yes, bool) {
    // The request is recorded before anything is created, so that it can be replayed later with
    // the same arguments. When it is held back the caller gets nullptr, although the dialog may
    // still appear later.
    DeferredShow deferred;
    deferred.kind = DeferredKind::YesDialog;
    deferred.text = message;
    deferred.callback = yes.get();
    if (deferWhileChatShown(std::move(deferred))) return nullptr;

    HVRYesNoDlg* dialog = create(message, lang(kConfirmKey));
    if (!dialog) return nullptr;
    dialog->hideNoButton();
    dialog->setYesCallback(yes);
    return open(dialog);
}

HVRYesNoDlg* HVRYesNoDlg::showVariableTitle(const std::string& message, Callback yes, const std::string& buttonTitle,
                                            bool alsoOnClose, int seconds, bool networkCheck) {
    DeferredShow deferred;
    deferred.kind = DeferredKind::VariableTitle;
    deferred.text = message;
    deferred.callback = yes.get();
    deferred.isCloseCallback = alsoOnClose;
    deferred.buttonName = buttonTitle;
    deferred.showNetCheck = networkCheck;
    if (deferWhileChatShown(std::move(deferred))) return nullptr;

    HVRYesNoDlg* dialog = create(message, buttonTitle, seconds, networkCheck);
    if (!dialog) return nullptr;
    dialog->setYesCallback(yes);
    // The same callback serves both the OK button and closing. keyPressedBtnOk() clears the close
    // callback before running the yes callback, so a press on OK does not lead to a second run
    // through the close path.
    if (alsoOnClose) dialog->setCloseCallback(yes);
    return open(dialog);
}

HVRYesNoDlg* HVRYesNoDlg::showTipsDiaLog(const std::string& message) {
    HVRYesNoDlg* dialog = create(message, "");
    if (!dialog) return nullptr;
    // With both buttons hidden, the way out for the player is a touch outside the frame, handled
    // in onTouchBegan() and onTouchEnded().
    dialog->m_btnOk->setVisible(false);
    dialog->m_btnCancel->setVisible(false);
    return open(dialog);
}

HVRYesNoDlg* HVRYesNoDlg::show2BtnsDiaLog(const std::string& message, Callback yes, Callback no,
                                          const std::string& okTitle, const std::string& cancelTitle, bool) {
    HVRYesNoDlg* dialog = create(message, okTitle);
    if (!dialog) return nullptr;
    dialog->setNoButtonTitle(cancelTitle);
    dialog->m_btnCancel->setVisible(true);
    // The layout places the OK button for use on its own. Moving it 140 units to the left makes
    // room for the cancel button; the shift is relative, so a second call would move it again.
    dialog->moveOkButtonBy(-kTwoButtonShift);
    dialog->setYesCallback(yes);
    dialog->setNoCallback(no);
    return open(dialog);
}

HVRYesNoDlg* HVRYesNoDlg::show2BtnsDiaLogWithCloseCall(const std::string& message, Callback yes, Callback no,
                                                       Callback close, const std::string& okTitle,
                                                       const std::string& cancelTitle, bool flag) {
    HVRYesNoDlg* dialog = show2BtnsDiaLog(message, yes, no, okTitle, cancelTitle, flag);
    if (!dialog) return nullptr;
    // Set after open(), so it lands on whichever dialog open() returned. If an equal notice was
    // already up, that one gets the new close callback and the guide light.
    dialog->setCloseCallback(close);
    HVRGuideController::share()->showGuideLightOnNode(dialog->m_btnOk.get(), 2);
    return dialog;
}

HVRYesNoDlg* HVRYesNoDlg::marchAlertShow(const std::string& message, Callback yes, Callback no) {
    HVRYesNoDlg* dialog = create(message, lang("3000000"));
    if (!dialog) return nullptr;
    dialog->setNoButtonTitle(lang("cancel_btn_label"));
    dialog->m_btnCancel->setVisible(true);
    dialog->moveOkButtonBy(-kTwoButtonShift);
    dialog->setYesCallback(yes);
    dialog->setNoCallback(no);
    return open(dialog);
}

HVRYesNoDlg* HVRYesNoDlg::showButtonAndGold(const std::string& message, Callback yes, const std::string& okTitle,
                                            int gold, const std::string& extra) {
    HVRYesNoDlg* dialog = create(message, "");
    if (!dialog) return nullptr;
    dialog->setYesCallback(yes);
    dialog->setYesText(okTitle);
    if (dialog->m_btnText) dialog->m_btnText->setVisible(true);
    if (dialog->m_goldIcon) dialog->m_goldIcon->setVisible(true);
    dialog->setGoldNumText(CC_ITOA(gold));
    if (dialog->m_goldNum) dialog->m_goldNum->setVisible(true);
    dialog->m_btnOk->setBackgroundSpriteForState(HVRLoadSprite::createScale9Sprite(kGreenOkSprite),
                                                 Control::State::NORMAL);
    if (!extra.empty() && dialog->m_timeLabel) dialog->m_timeLabel->setString(extra);
    return open(dialog);
}

HVRYesNoDlg* HVRYesNoDlg::showButtonAndPriceType(const std::string& message, Callback yes,
                                                 const std::string& okTitle, int priceType, int price) {
    static const char* const kCurrencyIcons[] = {"ui_wood.png",  "ui_stone.png", "ui_iron.png",
                                                 "ui_food.png",  "ui_money.png", "ui_gold.png",
                                                 "Contribution_icon1.png", "Contribution_icon.png"};
    HVRYesNoDlg* dialog = create(message, "");
    if (!dialog) return nullptr;
    dialog->setYesCallback(yes);
    // A type from 0 to 7 picks a picture from the table above; other values show the price without
    // a picture. The new sprite takes its place from the gold icon, which is then hidden. Types 6
    // and 7 sit 20 units further left.
    if (priceType >= 0 && priceType < 8 && dialog->m_goldIcon && dialog->m_goldIcon->getParent()) {
        Sprite* icon = HVRLoadSprite::createSprite(kCurrencyIcons[priceType]);
        if (icon) {
            icon->setScale(0.7f);
            Vec2 at = dialog->m_goldIcon->getPosition();
            if (priceType >= 6) at.x -= 20;
            icon->setPosition(at);
            dialog->m_goldIcon->getParent()->addChild(icon);
        }
    }
    if (dialog->m_goldIcon) dialog->m_goldIcon->setVisible(false);
    // The gold icon is hidden, so it is the visible number that makes showsPrice() true and lets
    // this dialog open even when an equal text is already up.
    dialog->setGoldNumText(CC_CMDITOA(price));
    if (dialog->m_goldNum) dialog->m_goldNum->setVisible(true);
    dialog->setYesText(okTitle);
    if (dialog->m_btnText) dialog->m_btnText->setVisible(true);
    return open(dialog);
}

HVRYesNoDlg* HVRYesNoDlg::lotteryShow(const std::string& message, Callback yes, int, bool centre, Callback no,
                                      Callback select, const std::string& priceText, const std::string& icon) {
    HVRYesNoDlg* dialog = create(message, "");
    if (!dialog) return nullptr;
    HVRLabel* number = dialog->m_goldNum.get();
    if (number) {
        number->setVisible(true);
        // The text has to be set before the icon is placed, because the centred layout below
        // measures the width of this label.
        dialog->setGoldNumText(priceText);
        number->setPositionY(0);
        if (centre) {
            number->setPositionX(0);
            number->setAnchorPoint(Vec2(0.5f, 0.5f));
            number->setAlignment(TextHAlignment::CENTER);
        }
    }
    if (dialog->m_goldIcon) {
        dialog->setGoldIconFrame(icon);
        dialog->m_goldIcon->setPositionY(0);
        // Centred, the icon's position is half the scaled width of the number plus 24 units to the
        // left of the middle. A number 100 wide at scale 0.5 gives -(50 / 2) - 24 = -49. Otherwise
        // the icon moves 10 units left of its place in the layout.
        if (centre && number)
            dialog->m_goldIcon->setPositionX(-(number->getContentSize().width * number->getOriginScaleX()) / 2 - 24);
        else
            dialog->m_goldIcon->setPositionX(dialog->m_goldIcon->getPositionX() - 10);
    }
    dialog->setYesCallback(yes);
    if (no) dialog->setNoCallback(no);
    if (select) {
        if (dialog->m_noticeNode) dialog->m_noticeNode->setVisible(true);
        dialog->setSelCallback(select);
        if (dialog->m_noticeSpr) dialog->m_noticeSpr->setVisible(false);
        dialog->onClickNoticeBtn();
    }
    return open(dialog);
}

HVRYesNoDlg* HVRYesNoDlg::showTime(const std::string& message, Callback yes, int seconds, const std::string& okTitle,
                                   bool freeCheck, int totalTime, int totalGold) {
    HVRYesNoDlg* dialog = create(message, okTitle);
    if (!dialog) return nullptr;
    dialog->setYesCallback(yes);
    if (dialog->m_goldIcon) dialog->m_goldIcon->setVisible(true);
    if (dialog->m_goldNum) dialog->m_goldNum->setVisible(true);
    if (dialog->m_btnText) dialog->m_btnText->setVisible(true);
    dialog->setCountdown(seconds);
    dialog->m_freeCheck = freeCheck;
    dialog->m_totalTime = totalTime;
    dialog->m_totalGold = totalGold;
    // Runs one tick by hand so that price and time are there when the dialog first appears. The
    // icon's visibility, the countdown, the free check and the totals must all be set before it,
    // since the tick reads them. For 60 seconds the price is worked out for 60 and the label then
    // shows 59. For 1 second the tick reaches 0, sets m_closed, and nullptr is returned.
    dialog->onEnterFrame(0);
    dialog->m_btnOk->setBackgroundSpriteForState(HVRLoadSprite::createScale9Sprite(kGreenOkSprite),
                                                 Control::State::NORMAL);
    // The title given to create() also went to m_btnText, which is visible here, so the copy on
    // the button itself is cleared.
    dialog->setYesButtonTitle("");
    // A countdown that ran out at once has closed nothing yet: it was never opened.
    if (dialog->m_closed) return nullptr;
    return open(dialog);
}

HVRYesNoDlg* HVRYesNoDlg::showTimeWithDes(const std::string& message, const std::string& description, int seconds) {
    HVRYesNoDlg* dialog = create(message, lang(kConfirmKey));
    if (!dialog) return nullptr;
    dialog->m_descriptionPrefix = description;
    if (dialog->m_btnText) dialog->m_btnText->setVisible(true);
    dialog->setCountdown(seconds);
    // Does by hand what a first tick would do to the label and the counter, without working out a
    // price: 10 seconds are shown as 9 and counted on from 9.
    if (dialog->m_timeLabel) dialog->m_timeLabel->setString(description + CC_SECTOA(seconds - 1));
    --dialog->m_countdown;
    dialog->setYesButtonTitle("");
    return open(dialog);
}

HVRYesNoDlg* HVRYesNoDlg::showQueueConfirm(const std::string& text1, Callback yes, const std::string& text2,
                                           const std::string& text3, int seconds, int otherSeconds,
                                           const std::string& okTitle, int gold) {
    const std::string first = CC_SECTOA(seconds);
    const std::string other = text3 + " " + CC_SECTOA(otherSeconds);
    HVRYesNoDlg* dialog = create(text1 + "\n" + text2 + " " + first + "\n" + other, lang(kConfirmKey));
    if (!dialog) return nullptr;
    dialog->setYesCallback(yes);
    if (dialog->m_goldIcon) dialog->m_goldIcon->setVisible(true);
    dialog->setGoldNumText(CC_ITOA(gold));
    if (dialog->m_goldNum) dialog->m_goldNum->setVisible(true);
    dialog->setYesText(okTitle);
    if (dialog->m_btnText) dialog->m_btnText->setVisible(true);
    dialog->setCountdown(seconds);
    // Four entries switch onEnterFrame() to its text mode. There entry 2 is replaced by the time
    // left and the message is put together again in the same form as above, while the gold amount
    // and the last line stay as they were set here.
    dialog->m_descriptions = {text1, text2, first, other};
    dialog->onEnterFrame(0);
    dialog->m_btnOk->setBackgroundSpriteForState(HVRLoadSprite::createScale9Sprite(kGreenOkSprite),
                                                 Control::State::NORMAL);
    dialog->setYesButtonTitle("");
    // In text mode the first tick lowers the counter whatever its value, so with seconds of 1 or
    // less it has already closed the dialog and nothing is opened.
    if (dialog->m_closed) return nullptr;
    return open(dialog);
}

HVRYesNoDlg* HVRYesNoDlg::showAllianceConfirm(const std::string& message, const std::string& buttonTitle) {
    // While the chat is shown the message is passed on as a hint and not queued, so no dialog with
    // the alliance action follows later.
    if (ChatServiceTarvel::isChatShowing) {
        ChatServiceTarvel::flyHint("", "", message);
        return nullptr;
    }
    HVRYesNoDlg* dialog = create(message, buttonTitle);
    if (!dialog) return nullptr;
    dialog->m_allianceMode = true;
    return open(dialog);
}

HVRYesNoDlg* HVRYesNoDlg::showConfirmCloseAllView(const std::string& message, const std::string& buttonTitle) {
    DeferredShow deferred;
    deferred.kind = DeferredKind::CloseAll;
    deferred.text = message;
    deferred.buttonName = buttonTitle;
    if (deferWhileChatShown(std::move(deferred))) return nullptr;
    return showConfirmCloseAllViewNow(message, buttonTitle);
}

// Opens without looking at the chat state. showDeferred() makes that check itself and then calls
// this directly.
HVRYesNoDlg* HVRYesNoDlg::showConfirmCloseAllViewNow(const std::string& message, const std::string& buttonTitle) {
    HVRYesNoDlg* dialog = create(message, buttonTitle);
    if (!dialog) return nullptr;
    dialog->m_closeAllMode = true;
    return open(dialog);
}

HVRYesNoDlg* HVRYesNoDlg::showQuitDialog(Callback yes, bool) {
    HVRYesNoDlg* dialog = create(lang("dialog_message_exit_confirm"), lang(kConfirmKey));
    if (!dialog) return nullptr;
    dialog->setYesCallback(yes);
    return open(dialog);
}

HVRYesNoDlg* HVRYesNoDlg::showQuitDialog(Callback yes, Callback no, bool) {
    // The button meanings are easy to mix up here: the OK button carries text 105258 and runs yes,
    // while the cancel button carries the kConfirmKey text and runs no.
    HVRYesNoDlg* dialog = create(lang("dialog_message_exit_confirm"), lang("105258"));
    if (!dialog) return nullptr;
    if (Label* question = dialog->m_messageLabel) {
        question->setSystemFontSize(40);
        question->setAnchorPoint(Vec2(0.5f, 1));
        question->setAlignment(TextHAlignment::CENTER);
        // Anchored at its top centre, the question sits in the middle of the message width. The
        // smaller note uses the same middle line and starts 60 units below the top of the
        // question.
        question->setPositionX(kMessageWidth / 2);
        Label* note = Label::createWithSystemFont(lang("170040"), "", 24, Size(kMessageWidth, 0),
                                                  TextHAlignment::LEFT, TextVAlignment::TOP);
        if (note && question->getParent()) {
            note->setColor(Color3B::WHITE);
            note->setAnchorPoint(Vec2(0.5f, 1));
            note->setPosition(kMessageWidth / 2, question->getPositionY() - 60);
            dialog->m_subNode->addChild(note);
        }
    }
    dialog->setNoButtonTitle(lang(kConfirmKey));
    dialog->m_btnCancel->setVisible(true);
    dialog->moveOkButtonBy(-kTwoButtonShift);
    dialog->setYesCallback(yes);
    dialog->setNoCallback(no);
    // The back key closes the question without an answer.
    dialog->setCloseCallback([dialog] { dialog->close(); });
    if (!open(dialog)) return nullptr;
    // Must follow open(), because onEnter() may put kFirstDialogTag on a dialog and would
    // overwrite a tag set earlier.
    dialog->setTag(kQuitDialogTag);
    return dialog;
}

HVRYesNoDlg* HVRYesNoDlg::gotoPayTips() {
    if (HVRCommonUtils::isRechargeAble()) {
        HVRYesNoDlg* dialog = create(lang("104912"), lang("101221"));
        if (!dialog) return nullptr;
        dialog->setOkFunction([] {
            if (GoldExchangeView* view = GoldExchangeView::create())
                HVRDialogController::getInstance()->addDialogInView(view, true, false);
        });
        return open(dialog);
    }
    // The result of create() needs no check here, since open() hands a nullptr straight back.
    return open(create(lang("E100001"), lang(kConfirmKey)));
}

int HVRYesNoDlg::getBannedTime(int index) { return index >= 0 && index < 4 ? kBanSeconds[index] : 0; }

// --- deferred shows ---

std::vector<HVRYesNoDlg::DeferredShow>& HVRYesNoDlg::deferredShows() {
    static std::vector<DeferredShow> shows;
    return shows;
}

size_t HVRYesNoDlg::deferredDialogCount() { return deferredShows().size(); }

void HVRYesNoDlg::clearDeferredDialogs() {
    // The timer is cancelled along with the queue. It is found by target and key together, so the
    // target must be the same getInstance() that deferWhileChatShown() used to schedule it.
    deferredShows().clear();
    Director::getInstance()->getScheduler()->unschedule(kDeferredKey, getInstance());
}

// Returns true when the caller must not show its dialog now. With the forum shown, the request is
// dropped without being queued. With only the chat shown, the chat is asked to leave and the
// request waits for the timer.
bool HVRYesNoDlg::deferWhileChatShown(DeferredShow show) {
    if (!ChatServiceTarvel::isChatShowing) return false;
    if (ChatServiceTarvel::isForumShowing) return true;
    ChatServiceTarvel::exitChatActivityFromTarvel();
    // Every deferral waits its turn: a second one before the timer fires is shown after the first.
    deferredShows().push_back(std::move(show));
    Scheduler* scheduler = Director::getInstance()->getScheduler();
    // One pending timer is enough for any number of requests, because showDeferred() takes the
    // whole queue at once.
    if (!scheduler->isScheduled(kDeferredKey, getInstance()))
        scheduler->scheduleOnce([](float) { showDeferred(); }, getInstance(), kDeferDelay, kDeferredKey);
    return true;
}

void HVRYesNoDlg::showDeferred() {
    std::vector<DeferredShow> shows;
    // The queue is emptied before the first dialog is shown. A request deferred during the loop
    // then goes into the fresh queue with a timer of its own, and does not change the vector being
    // walked.
    shows.swap(deferredShows());
    for (DeferredShow& show : shows) {
        // Requests without text, or reached while the chat is shown again, are not put back; the
        // swap above has already taken them out of the queue.
        if (show.text.empty() || ChatServiceTarvel::isChatShowing) continue;
        Callback callback(show.callback.get());
        switch (show.kind) {
            case DeferredKind::YesDialog:
                showYesDialog(show.text, false, callback, false);
                break;
            case DeferredKind::VariableTitle:
                showVariableTitle(show.text, callback, show.buttonName, show.isCloseCallback, 0, show.showNetCheck);
                break;
            case DeferredKind::CloseAll:
                showConfirmCloseAllViewNow(show.text, show.buttonName);
                break;
        }
    }
}

// --- buttons and texts ---

void HVRYesNoDlg::hideNoButton() {
    if (m_btnCancel) m_btnCancel->setVisible(false);
}

void HVRYesNoDlg::showCancelButton() {
    if (!m_btnCancel || !m_btnOk) return;
    m_btnCancel->setVisible(true);
    // Mirrors the OK button around the origin of its parent: a cancel button at x = 120 puts OK at
    // -120. Unlike moveOkButtonBy() this can be repeated without moving the button further.
    m_btnOk->setPositionX(-m_btnCancel->getPositionX());
}

void HVRYesNoDlg::moveOkButtonBy(float dx) {
    if (m_btnOk) m_btnOk->setPositionX(m_btnOk->getPositionX() + dx);
}

// Joins the message and the titles of the visible buttons into the key that open() compares. The
// separator is added for a hidden button as well, which keeps the places apart: "Quit?" with a
// lone OK button titled "Yes" gives the message, a separator, "Yes" and a final separator. Text in
// m_btnText or m_timeLabel does not take part.
std::string HVRYesNoDlg::shownTexts() const {
    std::string texts = m_messageText;
    for (const ControlButton* button : {m_btnOk.get(), m_btnCancel.get()}) {
        texts += '\x1f';
        if (button && button->isVisible()) texts += button->getTitleForState(Control::State::NORMAL);
    }
    return texts;
}

// A visible icon is enough, and so is a visible number that is not empty. A number label whose
// text was cleared no longer counts, so a countdown that has become free, with its icon hidden
// too, is treated as a notice.
bool HVRYesNoDlg::showsPrice() const {
    const bool number = m_goldNum && m_goldNum->isVisible() && !m_goldNum->getString().empty();
    return number || (m_goldIcon && m_goldIcon->isVisible());
}

void HVRYesNoDlg::setYesButtonTitle(const std::string& text) {
    if (m_btnOk) m_btnOk->setTitleForState(text, Control::State::NORMAL);
}

void HVRYesNoDlg::setYesText(const std::string& text) {
    if (m_btnText) m_btnText->setString(text);
}

void HVRYesNoDlg::setNoButtonTitle(const std::string& text) {
    if (m_btnCancel) m_btnCancel->setTitleForState(text, Control::State::NORMAL);
}

void HVRYesNoDlg::setGoldNumText(const std::string& text) {
    if (m_goldNum) m_goldNum->setString(text);
}

void HVRYesNoDlg::setGoldIconFrame(const std::string& icon) {
    if (!m_goldIcon) return;
    // Without a name the layout's gold picture stays.
    if (!icon.empty()) m_goldIcon->setSpriteFrame(HVRLoadSprite::loadResource(icon));
    // Read after the frame is changed, as the new picture may have another size. The scale brings
    // any picture to a height of 48: one 96 high gets 0.5. A height of 0 would divide by zero, so
    // it leaves the scale alone.
    const float height = m_goldIcon->getContentSize().height;
    if (height > 0) m_goldIcon->setScale(kIconHeight / height);
    m_goldIcon->setVisible(true);
}

void HVRYesNoDlg::setUpAutoClose() {
    if (m_btnOk) m_btnOk->setVisible(false);
    if (m_btnCancel) m_btnCancel->setVisible(false);
    // Ends the dialog as if OK had been pressed, so the OK function and the yes callback run as
    // well. If the dialog was closed within the 1.5 seconds, keyPressedBtnOk() returns at once.
    scheduleOnce([this](float) { keyPressedBtnOk(); }, kAutoCloseDelay, kAutoCloseKey);
}

void HVRYesNoDlg::addToSubLayer(Node* node, int z) {
    if (node && m_subLayer) m_subLayer->addChild(node, z);
}

void HVRYesNoDlg::clearSubLayer() {
    if (!m_subLayer) return;
    m_subLayer->removeAllChildrenWithCleanup(true);
    // The pointers are dropped together with the children, so the text countdown in
    // onEnterFrame(), which tests m_messageLabel, stops writing to the old label.
    m_messageLabel = nullptr;
    m_messageScroll = nullptr;
}

void HVRYesNoDlg::showMuteTimeNode() {
    if (!m_muteTimeNode) return;
    m_muteTimeNode->setVisible(true);
    const std::string hours = lang("105591");
    for (int i = 0; i < 4; ++i)
        if (m_txt[i]) m_txt[i]->setString(std::string(kBanHours[i]) + hours);
    if (m_selectSpr) m_selectSpr->setPosition(kBanMarkPositions[0]);
    m_banIndex = 0;
}

void HVRYesNoDlg::selectBanTime(int index) {
    // An index outside the tables changes nothing: neither the mark, nor the stored choice, nor
    // the time in the chat controller.
    if (index < 0 || index >= 4) return;
    if (m_selectSpr) m_selectSpr->setPosition(kBanMarkPositions[index]);
    m_banIndex = index;
    HVRChatController::getInstance()->setBanTime(getBannedTime(index));
}

Node* HVRYesNoDlg::getBanBox(int index) const { return index >= 0 && index < 4 ? m_box[index].get() : nullptr; }

bool HVRYesNoDlg::isNoticeChecked() const { return m_noticeSpr && m_noticeSpr->isVisible(); }

// --- countdowns ---

int HVRYesNoDlg::secondsUntil(int64_t end) { return HVRRecordHelpers::clampInt(end - HVRClock::deviceSeconds()); }

// Stores both a counter and the clock time at which it ends. The counter gives an even step per
// tick, and the end time lets onEnterFrame() correct it after a pause.
void HVRYesNoDlg::setCountdown(int seconds) {
    m_countdown = seconds;
    m_countdownEnd = HVRClock::deviceSeconds() + seconds;
}

void HVRYesNoDlg::serverUpdateInfo(const std::string&, int seconds) {
    // A dialog made without a time arrives here with 0 and keeps its empty label. This status time
    // is separate from m_countdown: reaching zero stops its timer but does not close the dialog.
    if (seconds <= 0 || !m_timeLabel) return;
    m_statusCountdown = seconds;
    m_statusEnd = HVRClock::deviceSeconds() + seconds;
    m_timeLabel->setFontSize(30);
    m_timeLabel->setString(CC_SECTOA(seconds));
    schedule([this](float dt) { updateStatusTime(dt); }, 1.0f, kStatusKey);
}

void HVRYesNoDlg::updateStatusTime(float) {
    // Takes the smaller of one step down and the real time left, and never goes below 0. If the
    // counter stands at 58 after a pause while the clock leaves 39 seconds, the label goes
    // straight to 39.
    m_statusCountdown = std::max(0, std::min(m_statusCountdown - 1, secondsUntil(m_statusEnd)));
    if (m_timeLabel) m_timeLabel->setString(CC_SECTOA(m_statusCountdown));
    if (m_statusCountdown == 0) unschedule(kStatusKey);
}

// Called once a second by the timer from onEnter(), and once by hand in showTime() and
// showQueueConfirm() before the dialog is opened. With m_descriptions filled it rewrites the
// message; otherwise it updates price and time label. In both cases it then takes off one second
// and closes the dialog at zero.
void HVRYesNoDlg::onEnterFrame(float) {
    if (m_closed) return;
    // close() can release the dialog while this method is still running, so a reference is held
    // until it returns.
    AutoSafeRef keep(this);
    // Time the director did not count (the app in the background) still passed on the clock.
    if (m_countdownEnd != 0 && m_countdown > 0) {
        const int left = secondsUntil(m_countdownEnd);
        // The clock can only shorten the countdown. In step, both values agree: 60 seconds become
        // 59 in the first tick by hand, and a second later the clock also leaves 59. After half a
        // minute in the background the clock value is lower and replaces the counter.
        if (left < m_countdown) {
            m_countdown = std::max(left, 0);
            if (m_countdown == 0) {
                close();
                return;
            }
        }
    }

    if (!m_descriptions.empty()) {
        if (m_descriptions.size() >= 4 && m_countdown > 0 && m_messageLabel) {
            m_descriptions[2] = CC_SECTOA(m_countdown);
            m_messageLabel->setString(m_descriptions[0] + "\n" + m_descriptions[1] + " " + m_descriptions[2] + "\n" +
                                      m_descriptions[3]);
        }
        --m_countdown;
    } else {
        // Covers dialogs without a countdown, whose counter is -1. They leave here and do not
        // reach the close() at the end.
        if (m_countdown < 1) return;
        const bool free = m_freeCheck && m_countdown <= HVRGlobalData::shared()->freeSpeedupSeconds;
        if (free) {
            // Once free, the price stays away: the OK text says so.
            if (m_goldIcon && m_goldIcon->isVisible()) {
                // Hiding the icon also ends this branch for later ticks, since its condition asks
                // for a visible icon. m_freeShown makes sure the text moves down by 14 only once,
                // even if the icon were shown again.
                setGoldNumText("");
                m_goldIcon->setVisible(false);
                setYesText(lang("103672"));
                if (!m_freeShown && m_btnText) {
                    m_btnText->setPositionY(m_btnText->getPositionY() - kFreeTextDrop);
                    m_freeShown = true;
                }
            }
        } else {
            int gold = 0;
            // With totals given, the price falls in proportion to the time left, rounded to the
            // nearest whole number and at least 1. For 100 gold over 1200 seconds, 600 seconds
            // left cost 50; 5 seconds left give about 0.42, which rounds to 0 and is raised to 1.
            // The product is taken as a double, so a large total cannot overflow an int.
            if (m_totalTime > 0 && m_totalGold > 0)
                gold = std::max(1, static_cast<int>(std::floor(static_cast<double>(m_totalGold) * m_countdown /
                                                                   m_totalTime +
                                                               0.5)));
            else
                gold = HVRCommonUtils::getGoldByTime(m_countdown);
            setGoldNumText(CC_ITOA(gold));
        }
        // The price above is for the time before this step and the label below shows the time
        // after it, so the two differ by one second.
        --m_countdown;
        if (m_timeLabel) {
            const std::string prefix = m_descriptionPrefix.empty() ? lang("108659") : m_descriptionPrefix;
            m_timeLabel->setString(prefix + CC_SECTOA(m_countdown));
        }
    }
    if (m_countdown <= 0) close();
}

// --- actions ---

void HVRYesNoDlg::close() {
    // Set before the removal so that ticks, buttons and touches arriving meanwhile find the dialog
    // closed. No callback is run from here; those belong to runCloseAction() and the button
    // handlers. A second call is harmless, as removeSelf() first asks whether the controller still
    // holds this dialog.
    m_closed = true;
    removeSelf();
}

void HVRYesNoDlg::removeSelf() {
    // A dialog that never opened (a countdown over before the show) has nothing to close.
    HVRDialogController* dialogs = HVRDialogController::getInstance();
    if (dialogs->getDlgById(getViewID()) == this) dialogs->removeDialog(this, true);
}

void HVRYesNoDlg::runCloseAction() {
    // The callback may close the dialog, and removeAllDialog() may take it away too, so it is kept
    // alive until the mode flags have been read.
    AutoSafeRef keep(this);
    runCallback(m_closeCallback);
    if (m_allianceMode) {
        HVRDialogController::getInstance()->removeAllDialog();
        if (HVRAllianceInfoDlg* view = HVRAllianceInfoDlg::create(&HVRGlobalData::shared()->playerInfo.allianceInfo))
            HVRDialogController::getInstance()->addDialogInView(view, true, false);
    } else if (m_closeAllMode) {
        HVRDialogController::getInstance()->removeAllDialog();
    }
}

void HVRYesNoDlg::keyPressedBtnOk(Ref*, Control::EventType) {
    if (m_closed) return;
    AutoSafeRef keep(this);
    // Set before any outside code runs: a second press, or a callback that leads back here, then
    // ends at the check above. The order after that is fixed: the OK function, the removal of the
    // dialog or dialogs, and last the yes callback, which can open something new without it being
    // removed again.
    m_closed = true;
    if (m_okFunction) {
        // A copy is run so that the function stays whole even if it replaces m_okFunction while
        // running.
        std::function<void()> function = m_okFunction;
        function();
    }
    HVRDialogController* dialogs = HVRDialogController::getInstance();
    if (m_allianceMode) {
        dialogs->removeAllDialog();
        if (HVRAllianceInfoDlg* view = HVRAllianceInfoDlg::create(&HVRGlobalData::shared()->playerInfo.allianceInfo))
            dialogs->addDialogInView(view, true, false);
    } else if (m_closeAllMode) {
        dialogs->removeAllDialog();
    } else {
        removeSelf();
    }
    if (m_yesCallback) {
        // An answer was given, so the close callback must not run afterwards. Without a yes
        // callback it is left in place.
        m_closeCallback = nullptr;
        runCallback(m_yesCallback);
    }
}

void HVRYesNoDlg::keypressedBtnCancel(Ref*, Control::EventType) {
    if (m_closed) return;
    AutoSafeRef keep(this);
    if (m_noCallback) {
        m_closeCallback = nullptr;
        runCallback(m_noCallback);
    }
    // Unlike OK, the no callback runs while the dialog is still open. Depending on the flags the
    // dialog then closes, stays with a disabled cancel button, or stays as it is; a callback that
    // already closed it does no harm to the close() here.
    if (m_closeOnNoButton)
        close();
    else if (m_disableWhenTouched && m_btnCancel)
        m_btnCancel->setEnabled(false);
}

void HVRYesNoDlg::keyPressedBtnClose() {
    // Runs the close callback and the mode action, but does not call close() itself. A dialog that
    // should vanish this way needs a callback that closes it, as the quit dialog with two buttons
    // sets up.
    if (m_closed) return;
    runCloseAction();
}

void HVRYesNoDlg::onClickNoticeBtn(Ref*, Control::EventType) {
    if (!m_selCallback) return;
    if (m_noticeSpr) m_noticeSpr->setVisible(!m_noticeSpr->isVisible());
    runCallback(m_selCallback);
}

// --- touches ---

bool HVRYesNoDlg::onTouchBegan(Touch* touch, Event*) {
    if (m_closed) return false;
    if (m_muteTimeNode && m_muteTimeNode->isVisible()) {
        for (const auto& box : m_box)
            if (isTouchInside(box.get(), touch)) return true;
    }
    if (isTouchInside(m_sprBG.get(), touch)) return false;
    // The close action runs as the finger goes down, and the dialog itself closes when it lifts.
    // If the callback has already closed the dialog, onTouchEnded() stops at its m_closed check.
    runCloseAction();
    return true;
}

void HVRYesNoDlg::onTouchMoved(Touch*, Event*) {}

void HVRYesNoDlg::onTouchEnded(Touch* touch, Event*) {
    if (m_closed) return;
    // What counts is where the finger lifts. A touch that began on one ban box and ends on another
    // selects the second, and one that ends outside the frame closes the dialog without running
    // the close action.
    if (!isTouchInside(m_sprBG.get(), touch)) {
        AutoSafeRef keep(this);
        close();
        return;
    }
    if (m_muteTimeNode && m_muteTimeNode->isVisible()) {
        for (int i = 0; i < 4; ++i)
            if (isTouchInside(m_box[i].get(), touch)) {
                selectBanTime(i);
                return;
            }
    }
}

// --- screen ---

void HVRYesNoDlg::onEnter() {
    HVRBaseDialog::onEnter();
    schedule([this](float dt) { onEnterFrame(dt); }, 1.0f, kTickKey);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    // Marks this dialog as the first one only if no sibling has either of the two tags, so later
    // dialogs under the same parent keep their own tag.
    if (Node* parent = getParent())
        if (!parent->getChildByTag(kOtherFirstDialogTag) && !parent->getChildByTag(kFirstDialogTag))
            setTag(kFirstDialogTag);
    checkNet();
}

void HVRYesNoDlg::onExit() {
    HVRGuideController::share()->removeGuideLightNode();
    HVRNotificationCenter::sharedNotificationCenter()->removeObserver(this, notice::kPingResult);
    // The timers' functions hold a plain pointer to this dialog, so the tick, the status time and
    // a pending auto-close are all stopped when it leaves the screen.
    unscheduleAllCallbacks();
    setTouchEnabled(false);
    HVRBaseDialog::onExit();
}

// The state is read once, when the dialog enters the screen. Network and connection each have a
// normal and a red node, of which exactly one is meant to be visible; without the check the whole
// group is hidden.
void HVRYesNoDlg::checkNet() {
    if (!m_netNode) return;
    if (!m_networkCheck) {
        m_netNode->setVisible(false);
        return;
    }
    m_netNode->setVisible(true);
    HVRNetController* net = HVRNetController::shared();
    const bool network = net->isConnectedToNetwork();
    const bool connected = net->isConnected();
    if (m_netNodeSub1) m_netNodeSub1->setVisible(network);
    if (m_netNodeSub_red) m_netNodeSub_red->setVisible(!network);
    if (m_isConnect) m_isConnect->setVisible(connected);
    if (m_isConnect_red) m_isConnect_red->setVisible(!connected);
    if (m_netServer) m_netServer->setVisible(true);
    if (m_netServer_red) m_netServer_red->setVisible(false);
}

// --- layout binding ---

SelectorResolver::MenuItemHandler HVRYesNoDlg::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

SelectorResolver::ControlHandler HVRYesNoDlg::onResolveCCBCCControlSelector(Ref* target,
                                                                           const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("keyPressedBtnOk", keyPressedBtnOk);
    // The name in the layout has a capital P and the method does not. The string must match the
    // layout exactly, or the cancel button would do nothing.
    HVR_BIND_CONTROL_SELECTOR("keyPressedBtnCancel", keypressedBtnCancel);
    HVR_BIND_CONTROL_SELECTOR("onClickNoticeBtn", onClickNoticeBtn);
    return {};
}

// Called while init() loads the layout, with the name of each node. A name here has to match both
// the layout and the type given, otherwise the member stays null; for the frame, the message area
// or one of the two main buttons that makes init() fail.
bool HVRYesNoDlg::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_btnOk", ControlButton*, m_btnOk);
    HVR_BIND_MEMBER("m_btnCancel", ControlButton*, m_btnCancel);
    HVR_BIND_MEMBER("m_goldNum", HVRLabel*, m_goldNum);
    HVR_BIND_MEMBER("m_btnText", HVRLabel*, m_btnText);
    HVR_BIND_MEMBER("m_goldIcon", Sprite*, m_goldIcon);
    HVR_BIND_MEMBER("m_titleText", HVRLabel*, m_titleText);
    HVR_BIND_MEMBER("m_noticeNode", Node*, m_noticeNode);
    HVR_BIND_MEMBER("m_noticeBtn", ControlButton*, m_noticeBtn);
    HVR_BIND_MEMBER("m_noticeSpr", Sprite*, m_noticeSpr);
    HVR_BIND_MEMBER("m_noticeLabel", HVRLabel*, m_noticeLabel);
    HVR_BIND_MEMBER("m_subNode", Node*, m_subNode);
    HVR_BIND_MEMBER("m_timeLabel", HVRLabel*, m_timeLabel);
    HVR_BIND_MEMBER("m_sprBG", Node*, m_sprBG);
    HVR_BIND_MEMBER("m_muteTimeNode", Node*, m_muteTimeNode);
    // The layout counts these from 1 and the arrays from 0, so m_txt1 and m_box1 belong to index
    // 0, the one-hour entry of the ban tables.
    HVR_BIND_MEMBER("m_txt1", HVRLabel*, m_txt[0]);
    HVR_BIND_MEMBER("m_txt2", HVRLabel*, m_txt[1]);
    HVR_BIND_MEMBER("m_txt3", HVRLabel*, m_txt[2]);
    HVR_BIND_MEMBER("m_txt4", HVRLabel*, m_txt[3]);
    HVR_BIND_MEMBER("m_box1", Node*, m_box[0]);
    HVR_BIND_MEMBER("m_box2", Node*, m_box[1]);
    HVR_BIND_MEMBER("m_box3", Node*, m_box[2]);
    HVR_BIND_MEMBER("m_box4", Node*, m_box[3]);
    HVR_BIND_MEMBER("m_selectSpr", Node*, m_selectSpr);
    HVR_BIND_MEMBER("m_subLayer", Layer*, m_subLayer);
    HVR_BIND_MEMBER("m_netNode", Node*, m_netNode);
    HVR_BIND_MEMBER("m_netNodeSub1", Node*, m_netNodeSub1);
    HVR_BIND_MEMBER("m_netNodeSub_red", Node*, m_netNodeSub_red);
    HVR_BIND_MEMBER("m_isConnect", Sprite*, m_isConnect);
    HVR_BIND_MEMBER("m_isConnect_red", Sprite*, m_isConnect_red);
    HVR_BIND_MEMBER("m_netServer", Sprite*, m_netServer);
    HVR_BIND_MEMBER("m_netServer_red", Sprite*, m_netServer_red);
    return false;
}
