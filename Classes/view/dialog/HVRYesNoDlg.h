#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "Ext/HVRSingleton.h"
#include "controller/HVRNotices.h"
#include "ui/ScrollView.h"
#include "view/dialog/HVRBaseDialog.h"

class HVRLabel;

// The confirmation and notice dialog of every feature: a message with an OK button and optionally
// a cancel button, a gold price on OK, a countdown, a check box read through a select callback, a
// choice of chat-ban durations, or a small network diagnosis. Each show operation builds a fresh
// dialog from the layout "YesNoDialog" and opens it as a centred pop-up without animation.
class HVRYesNoDlg : public HVRBaseDialog, public engine::SelectorResolver, public engine::MemberVariableAssigner {
public:
    // A callback: an engine call-function object, or any function object (see HVRNoticeCallback).
    using Callback = HVRNoticeCallback;

    // The text key of the usual OK title.
    static constexpr const char* kConfirmKey = "confirm";
    // Tag of the quit question: the back key closes it rather than cancels it.
    static constexpr int kQuitDialogTag = 100001;
    // Tag given on entering a level that has no dialog tagged 5000 or 5001 yet.
    static constexpr int kFirstDialogTag = 5001;
    static constexpr int kOtherFirstDialogTag = 5000;
    static constexpr float kMessageWidth = 360;
    static constexpr float kMessageScrollHeight = 170;

    // --- creation ---
    // A dialog that was never opened; only the target of the deferred-show timer.
    HVR_SINGLETON_ACCESSOR(HVRYesNoDlg, getInstance)
    // A message dialog with OK titled okTitle; null when the layout cannot be loaded.
    static HVRYesNoDlg* create(const std::string& message, const std::string& okTitle, int seconds = 0,
                               bool networkCheck = false);
    // An empty dialog with OK ("confirm") running yes and, with a no callback, a cancel button.
    static HVRYesNoDlg* create(Callback yes, Callback no);

    // --- show operations: each returns the opened dialog, or null when deferred or refused ---
    // Gold below 1: OK titled "confirm" (or okTitle shown as the gold number), the icon (48 points
    // high) or none; gold 1 or more: the gold price on a green OK. With select, a check box that
    // starts checked (select has then run once). `flag` is not read.
    static HVRYesNoDlg* show(const std::string& message, Callback yes, int gold, bool flag, Callback no = nullptr,
                             Callback select = nullptr, const std::string& okTitle = "",
                             const std::string& icon = "");
    // OK runs the function object; gold 1 or more shows the price.
    static HVRYesNoDlg* show(const std::string& message, std::function<void()> function, int gold = 0);
    // OK "confirm", no cancel; deferred while the Java chat is shown.
    static HVRYesNoDlg* showYesDialog(const std::string& message, bool flag, Callback yes, bool flag2 = false);
    // OK titled buttonTitle; yes also runs on close when alsoOnClose; a status countdown; the
    // network block; deferred while the Java chat is shown (the seconds are then dropped).
    static HVRYesNoDlg* showVariableTitle(const std::string& message, Callback yes, const std::string& buttonTitle,
                                          bool alsoOnClose = false, int seconds = 0, bool networkCheck = false);
    // No buttons; a touch outside closes it.
    static HVRYesNoDlg* showTipsDiaLog(const std::string& message);
    // Both buttons titled as given, OK moved 140 points left. `flag` is not read.
    static HVRYesNoDlg* show2BtnsDiaLog(const std::string& message, Callback yes, Callback no,
                                        const std::string& okTitle, const std::string& cancelTitle, bool flag = false);
    // As show2BtnsDiaLog plus the close callback; the tutorial then lights OK.
    static HVRYesNoDlg* show2BtnsDiaLogWithCloseCall(const std::string& message, Callback yes, Callback no,
                                                     Callback close, const std::string& okTitle,
                                                     const std::string& cancelTitle, bool flag = false);
    // OK titled with "3000000", cancel "cancel_btn_label", OK moved 140 points left.
    static HVRYesNoDlg* marchAlertShow(const std::string& message, Callback yes, Callback no);
    // OK text okTitle with the gold price on a green OK; a non-empty extra text in the time label.
    static HVRYesNoDlg* showButtonAndGold(const std::string& message, Callback yes, const std::string& okTitle,
                                          int gold, const std::string& extra = "");
    // OK text okTitle with the price (thousands separated) and the currency icon of the price type.
    static HVRYesNoDlg* showButtonAndPriceType(const std::string& message, Callback yes, const std::string& okTitle,
                                               int priceType, int price);
    // The price text beside an icon, centred on OK with `centre`. `gold` is not read.
    static HVRYesNoDlg* lotteryShow(const std::string& message, Callback yes, int gold, bool centre,
                                    Callback no = nullptr, Callback select = nullptr,
                                    const std::string& priceText = "", const std::string& icon = "");
    // The speed-up confirmation: a countdown whose gold price follows the time left (with both
    // totals above 0, in proportion to them; else by the gold table); free once within the game
    // data's free speed-up time when freeCheck is on. Closes itself when the time runs out.
    static HVRYesNoDlg* showTime(const std::string& message, Callback yes, int seconds, const std::string& okTitle,
                                 bool freeCheck = true, int totalTime = 0, int totalGold = 0);
    // A countdown shown after a description text.
    static HVRYesNoDlg* showTimeWithDes(const std::string& message, const std::string& description, int seconds);
    // The queue speed-up confirmation: two times in the message, the first counting down.
    static HVRYesNoDlg* showQueueConfirm(const std::string& text1, Callback yes, const std::string& text2,
                                         const std::string& text3, int seconds, int otherSeconds,
                                         const std::string& okTitle, int gold);
    // OK and close open the player's alliance information; over the Java chat only a floating hint.
    static HVRYesNoDlg* showAllianceConfirm(const std::string& message, const std::string& buttonTitle);
    // OK and close close every dialog; deferred while the Java chat is shown.
    static HVRYesNoDlg* showConfirmCloseAllView(const std::string& message, const std::string& buttonTitle);
    // The quit notice: "dialog_message_exit_confirm" with OK "confirm".
    static HVRYesNoDlg* showQuitDialog(Callback yes, bool flag);
    // The quit question with OK "105258" (yes) and cancel "confirm" (no); tagged 100001, its close
    // callback closes it.
    static HVRYesNoDlg* showQuitDialog(Callback yes, Callback no, bool flag);
    // The not-enough-gold notice; OK opens the gold store where buying gold is offered.
    static HVRYesNoDlg* gotoPayTips();

    // Chat-ban durations by index: 3600, 14400, 28800, 86400 s; 0 for any other index.
    static int getBannedTime(int index);

    // --- deferred shows (while the Java chat screen is in front) ---
    // Dialogs waiting for the deferred-show timer, oldest first.
    static size_t deferredDialogCount();
    // Drops every waiting dialog and its callback.
    static void clearDeferredDialogs();

    ~HVRYesNoDlg() override;

    using HVRBaseDialog::init;
    // Loads the layout and fills the dialog; false when the base init or the layout fails.
    virtual bool init(const std::string& message, const std::string& okTitle, int seconds, bool networkCheck = false);

    // --- buttons and texts ---
    void hideNoButton();
    // Shows cancel and puts OK at the mirror position (x = minus cancel's x).
    void showCancelButton();
    void setYesButtonTitle(const std::string& text);
    // The OK text label over the OK button.
    void setYesText(const std::string& text);
    void setNoButtonTitle(const std::string& text);
    engine::ControlButton* getBtnOK() const { return m_btnOk.get(); }
    engine::ControlButton* getBtnCancel() const { return m_btnCancel.get(); }
    // Hides both buttons and presses OK by itself 1.5 s later.
    void setUpAutoClose();
    // The message area (a layer kept by the dialog).
    void addToSubLayer(engine::Node* node, int z);
    void clearSubLayer();
    // The chat-ban duration choice; a touch ending in one of the four boxes selects it.
    void showMuteTimeNode();
    int getSelectedBanIndex() const { return m_banIndex; }
    // With seconds above 0 the time label counts down from them to 0, once a second.
    void serverUpdateInfo(const std::string& text, int seconds);

    // --- callbacks ---
    virtual engine::CallFunc* getYesCallback() const { return m_yesCallback.get(); }
    virtual void setYesCallback(Callback callback) { m_yesCallback = callback.get(); }
    virtual engine::CallFunc* getNoCallback() const { return m_noCallback.get(); }
    virtual void setNoCallback(Callback callback) { m_noCallback = callback.get(); }
    virtual engine::CallFunc* getCloseCallback() const { return m_closeCallback.get(); }
    virtual void setCloseCallback(Callback callback) { m_closeCallback = callback.get(); }
    virtual engine::CallFunc* getSelCallback() const { return m_selCallback.get(); }
    virtual void setSelCallback(Callback callback) { m_selCallback = callback.get(); }
    // True after construction: cancel closes the dialog.
    virtual bool getCloseOnNoButton() const { return m_closeOnNoButton; }
    virtual void setCloseOnNoButton(bool close) { m_closeOnNoButton = close; }
    // False after construction: with close-on-cancel off, cancel then disables itself.
    virtual bool getDisableWhenTouched() const { return m_disableWhenTouched; }
    virtual void setDisableWhenTouched(bool disable) { m_disableWhenTouched = disable; }
    void setOkFunction(std::function<void()> function) { m_okFunction = std::move(function); }

    // --- actions ---
    // OK: the OK function, then closes (alliance mode: everything, then the alliance view;
    // close-all mode: everything), then drops the close callback and runs yes. Once only.
    void keyPressedBtnOk(engine::Ref* sender = nullptr,
                         engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    // Cancel: drops the close callback and runs no, then closes (close on cancel) or, with
    // disable when touched, disables the cancel button.
    void keypressedBtnCancel(engine::Ref* sender = nullptr,
                             engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    // The close action (the back key on a dialog tagged kQuitDialogTag, a touch outside): runs the
    // close callback; alliance mode then closes everything and opens the alliance view, close-all
    // mode closes everything. It does not close the dialog by itself.
    void keyPressedBtnClose();
    // The check box: toggles the mark and runs select (only with a select callback).
    void onClickNoticeBtn(engine::Ref* sender = nullptr,
                          engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);

    // --- state, for callers that inspect the dialog ---
    bool isNoticeChecked() const;
    int getCountdown() const { return m_countdown; }
    int getStatusCountdown() const { return m_statusCountdown; }
    bool isAllianceMode() const { return m_allianceMode; }
    bool isCloseAllMode() const { return m_closeAllMode; }
    engine::Label* getMessageLabel() const { return m_messageLabel; }
    // The scroll view that holds a message taller than the message area, or null.
    engine::ScrollView* getMessageScrollView() const { return m_messageScroll; }
    HVRLabel* getGoldNumLabel() const { return m_goldNum.get(); }
    HVRLabel* getBtnTextLabel() const { return m_btnText.get(); }
    HVRLabel* getTimeLabel() const { return m_timeLabel.get(); }
    HVRLabel* getTitleLabel() const { return m_titleText.get(); }
    engine::Sprite* getGoldIcon() const { return m_goldIcon.get(); }
    engine::Node* getBackground() const { return m_sprBG.get(); }
    engine::Node* getNoticeNode() const { return m_noticeNode.get(); }
    engine::Node* getMuteTimeNode() const { return m_muteTimeNode.get(); }
    engine::Node* getSelectMark() const { return m_selectSpr.get(); }
    engine::Node* getBanBox(int index) const;
    engine::Node* getNetNode() const { return m_netNode.get(); }

    // --- layout binding ---
    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    std::string getDescription() const override { return "HVRYesNoDlg"; }

private:
    // What a deferred show opens.
    enum class DeferredKind {
        YesDialog,      ///< showYesDialog
        VariableTitle,  ///< showVariableTitle
        CloseAll,       ///< showConfirmCloseAllView
    };
    struct DeferredShow {
        DeferredKind kind = DeferredKind::YesDialog;
        std::string text;                           ///< m_dialogStr
        HVRSafeObject<engine::CallFunc> callback;   ///< m_callBackFunc, kept alive until used
        bool isCloseCallback = false;               ///< m_isCloseCallback
        std::string buttonName;                     ///< m_buttonName
        bool showNetCheck = false;                  ///< _showNetCheck
    };

    HVRYesNoDlg();

    // Opens the dialog; when a notice (no price) showing the same texts is open already, answers
    // that one.
    static HVRYesNoDlg* open(HVRYesNoDlg* dialog);
    // The message and the visible button titles, one after the other.
    std::string shownTexts() const;
    // A price (number or currency icon) is shown.
    bool showsPrice() const;
    // True when the show must wait for the Java chat to close (then queued, or dropped over the
    // forum).
    static bool deferWhileChatShown(DeferredShow show);
    static void showDeferred();
    static std::vector<DeferredShow>& deferredShows();
    static HVRYesNoDlg* showConfirmCloseAllViewNow(const std::string& message, const std::string& buttonTitle);

    void createMessageLabel(const std::string& message);
    void moveOkButtonBy(float dx);
    void setGoldIconFrame(const std::string& icon);
    void setCountdown(int seconds);
    void setGoldNumText(const std::string& text);
    void runCloseAction();
    void close();
    void removeSelf();
    void onEnterFrame(float dt);
    void updateStatusTime(float dt);
    void selectBanTime(int index);
    void checkNet();
    // Seconds the game clock says are left of a countdown that ends at `end`.
    static int secondsUntil(int64_t end);

    // Layout members, in the order of the dialog's fields.
    HVRSafeObject<engine::ControlButton> m_btnOk;
    HVRSafeObject<engine::ControlButton> m_btnCancel;
    HVRSafeObject<HVRLabel> m_goldNum;
    HVRSafeObject<HVRLabel> m_btnText;
    HVRSafeObject<engine::Sprite> m_goldIcon;
    HVRSafeObject<HVRLabel> m_titleText;
    HVRSafeObject<engine::Node> m_noticeNode;
    HVRSafeObject<engine::ControlButton> m_noticeBtn;
    HVRSafeObject<engine::Sprite> m_noticeSpr;
    HVRSafeObject<HVRLabel> m_noticeLabel;
    HVRSafeObject<engine::Node> m_subNode;
    HVRSafeObject<HVRLabel> m_timeLabel;
    HVRSafeObject<engine::Node> m_sprBG;
    engine::Label* m_messageLabel = nullptr;       ///< in the message holder or the scroll view
    engine::ScrollView* m_messageScroll = nullptr; ///< only for a message taller than the area
    HVRSafeObject<engine::Node> m_muteTimeNode;
    HVRSafeObject<HVRLabel> m_txt[4];
    HVRSafeObject<engine::Node> m_box[4];
    HVRSafeObject<engine::Node> m_selectSpr;
    bool m_allianceMode = false;
    bool m_closeAllMode = false;
    HVRSafeObject<engine::Layer> m_subLayer;
    int m_countdown = -1;                 ///< seconds; -1 without a countdown
    bool m_freeCheck = true;
    std::vector<std::string> m_descriptions;  ///< the queue confirmation's message lines
    std::string m_descriptionPrefix;
    std::string m_messageText;  ///< the message as shown; an open notice of the same text is not opened twice
    int m_totalTime = 0;
    int m_totalGold = 0;
    int m_banIndex = 0;
    HVRSafeObject<engine::CallFunc> m_yesCallback;
    HVRSafeObject<engine::CallFunc> m_noCallback;
    HVRSafeObject<engine::CallFunc> m_closeCallback;
    HVRSafeObject<engine::CallFunc> m_selCallback;
    std::function<void()> m_okFunction;
    bool m_closeOnNoButton = true;
    bool m_disableWhenTouched = false;
    int m_statusCountdown = 0;            ///< seconds left on the time label's status countdown
    bool m_networkCheck = false;
    HVRSafeObject<engine::Node> m_netNode;
    HVRSafeObject<engine::Node> m_netNodeSub1;
    HVRSafeObject<engine::Node> m_netNodeSub_red;
    HVRSafeObject<engine::Sprite> m_isConnect;
    HVRSafeObject<engine::Sprite> m_isConnect_red;
    HVRSafeObject<engine::Sprite> m_netServer;
    HVRSafeObject<engine::Sprite> m_netServer_red;

    // Game-clock moments (device seconds) when the countdowns run out; a tick never shows more
    // time than the clock leaves, so time spent paused in the background is not shown again.
    int64_t m_countdownEnd = 0;
    int64_t m_statusEnd = 0;
    bool m_freeShown = false;   ///< the OK text switched to the free text (once)
    bool m_closed = false;      ///< OK, cancel or close already closed the dialog
};
