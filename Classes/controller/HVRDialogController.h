#pragma once

#include <deque>
#include <list>
#include <map>
#include <vector>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "Ext/HVRSingleton.h"

class HVRBaseDialog;
class HVRGuideTarget;
class TouchSprite;

// Opens, stacks, sends back and closes every dialog: pop-ups on scene level 4 that grow out of
// the touched point, and full-screen views on level 2 under the main screen's frame. Opening a
// full-screen view hides the previous one on the go-back stack; the back action brings it back.
// Dialogs deferred by pushDialog wait until nothing is open. Main thread only.
//
// While a slide animation runs (busy), addDialogInViewWithAnim, removeDialog and goBackDialog
// are queued and carried out in arrival order once it ends.
class HVRDialogController : public engine::Ref {
public:
    // Frame modes of the main screen (HVRGameUI::showPopupView) by the class of a full-screen view.
    enum PopupFrameMode {
        kFrameNone = 0,        ///< every other view
        kFrameArc = 1,         ///< arc-menu dialogs
        kFrameMail = 3,        ///< the mail box
        kFrameStore = 4,       ///< the store, the item use windows, the Christmas event
        kFrameMap = 5,         ///< the minimap and the kingdoms map
        kFrameSacrifice = 6,   ///< the wishing pool and the merchant
        kFrameMonthCard = 7,   ///< the month card
        kFrameEvent = 8,       ///< the pay-back and lottery events
    };

    // Drops every dialog without closing animations or notifications and destroys the controller;
    // the next getInstance() starts afresh (the process starts again; for tests).
    HVR_SINGLETON(HVRDialogController, getInstance, purge)
    ~HVRDialogController() override;
    // The controller is set up when it is made (getInstance): answers true, changes nothing.
    bool init() { return true; }

    // Opens a pop-up on level 4; centre places it in the middle of the window. The new view id, or
    // -1 for a null dialog or without a scene container.
    int addDialog(HVRBaseDialog* dialog, bool useAnimation, bool centre);
    // Opens a full-screen view on level 2, hiding the newest full-screen view; fullScreen hangs it
    // from the top of the window. The last two flags carry nothing. The new view id, or -1.
    int addDialogInView(HVRBaseDialog* dialog, bool fullScreen, bool flag2 = false, bool flag3 = false);
    // The same with the view sliding in from the right and the previous one sliding away. -1 for
    // a null dialog, and while busy, when the request is queued.
    int addDialogInViewWithAnim(HVRBaseDialog* dialog, bool fullScreen);
    // Closes one dialog (open or hidden on the go-back stack); nothing for null; queued while busy.
    // Every close runs the dialog's doWhenClose once (HVRBaseDialog::getCloseKind tells which).
    void removeDialog(HVRBaseDialog* dialog, bool notify = true);
    // Closes the newest open dialog.
    void removeLastDialog();
    // Takes an open pop-up out of the open dialogs and its level without closing it (no close
    // hook, no animation) and opens it again as the newest dialog, the last child of its level,
    // where it stays: so it is on top of what was shown over it meanwhile. False (nothing changes)
    // for a dialog that is not an open pop-up.
    bool reopenOnTop(HVRBaseDialog* dialog);
    // Closes everything at once; drops the queued requests and ends a running slide.
    void removeAllDialog();
    // The back action: closes the current view and brings the newest hidden one back. The id of
    // the view brought back, or -1 (also while busy, when the request is queued). The argument is
    // not read.
    int goBackDialog(HVRBaseDialog* dialog);

    // Defers a dialog until nothing is open; without force and with nothing open, does nothing
    // (the caller opens it itself).
    void pushDialog(HVRBaseDialog* dialog, bool force);
    // Opens one deferred dialog: the first level-up dialog, else the oldest.
    void showPushDialog();
    // Gates the deferred list (on at creation).
    void setDeferSwitch(bool on) { m_deferSwitch = on; }
    bool getDeferSwitch() const { return m_deferSwitch; }

    // The open dialog with that id, else null.
    HVRBaseDialog* getDlgById(int id) const;
    HVRBaseDialog* getCurrentDialog() const { return getDlgById(m_currentViewId); }
    // The current dialog is the lord's level-up dialog.
    bool isLevelUpDialogCurrent() const;
    // The current dialog is the lucky wheel.
    bool isLotteryWheelCurrent() const;
    // -1 when nothing is open.
    int getCurrentViewId() const { return m_currentViewId; }
    int getCurrDlgCount() const { return static_cast<int>(m_dialogs.size()); }
    // The open dialogs, oldest first.
    std::vector<HVRBaseDialog*> getOpenDialogs() const;
    int getGoBackDlgCount() const { return static_cast<int>(m_goBackDialogs.size()); }
    // The view on top of the go-back stack (hidden most recently), else null.
    HVRBaseDialog* getGoBackTop() const;
    int getPushDlgCount() const { return static_cast<int>(m_pushDialogs.size()); }
    // True while a slide animation runs.
    bool isBusy() const { return m_busy; }
    bool getPlayingInAnim() const { return m_busy; }
    int getQueuedRequestCount() const { return static_cast<int>(m_queued.size()); }

    // Where the last touch ended (the touch recorder's point).
    engine::Vec2 getTouchPoint() const;
    void setTouchPos(const engine::Vec2& point);
    TouchSprite* getTouchSprite() const { return m_touchSprite.get(); }

    // Drops from the go-back stack the most recently hidden store window (kind 0) or hero view (1).
    void clearMoreDialog(int kind);
    // "msg_popup_close_event": a destroyed dialog's id; drops its go-back entry, if any.
    void onDlgCloseEvent(engine::Ref* object);

    // A dialog by the class name of its row in the dialog registry (view/HVRDialogRegistry), made
    // from args as its row says (autoreleased): how the controller layer makes the dialogs it
    // opens. Null for a class without a row, one that is no dialog, or one that could not be made.
    HVRBaseDialog* createDialog(const std::string& className, engine::Dictionary* args = nullptr) const;
    // createDialog, then addDialog; the new view id, or -1.
    int openDialog(const std::string& className, engine::Dictionary* args, bool useAnimation, bool centre);
    // The open dialog with that tag, newest first; null when none.
    HVRBaseDialog* findDialogByTag(int tag) const;
    // Closes every open dialog with that tag; how many.
    int removeDialogsByTag(int tag);
    // A view or cell (not a dialog) by the class name of its registry row, made from args as its row
    // says (autoreleased); null for a class without such a row or that could not be made.
    static engine::Node* createNode(const std::string& className, engine::Dictionary* args = nullptr);
    // addDialog for a node that is a dialog; -1 for null or any other node.
    int addDialogNode(engine::Node* dialog, bool useAnimation, bool centre);
    // The open dialog as the guide asks it for its targets; null when none is open or it answers
    // the guide nothing.
    HVRGuideTarget* getCurrentGuideTarget() const;
    // The frame mode of a full-screen view opened by addDialogInView.
    static int getPopupFrameMode(HVRBaseDialog* dialog);

private:
    // A request that arrived while busy.
    struct QueuedRequest {
        enum Kind { kAddInViewWithAnim, kRemove, kGoBack };
        Kind kind;
        HVRSafeObject<HVRBaseDialog> dialog;
        bool flag;  ///< fullScreen or notify
    };

    HVRDialogController();

    static int goBackKey(int viewId) { return 0x7fffffff - viewId; }
    // Gives the dialog the next view id and puts it, with one reference, in the open-dialog map.
    int insertOpen(HVRBaseDialog* dialog);
    // The largest open id, or -1.
    void updateCurrentId();
    // Moves an open full-screen view, with its reference, to the go-back stack.
    void moveToGoBack(HVRBaseDialog* view);
    // Releases the go-back entry of that view id, if any.
    void dropGoBackEntry(int viewId);
    void placeFullScreen(HVRBaseDialog* dialog, bool fullScreen);
    void refreshWorldGUI();
    void resetQuestHint();

    void addGoBackStack();
    void addGoBackDialogWithAnim(bool flag);
    void whenPalyPopInAnim();
    void endSlide();
    void goBackDialogWithAnim(HVRBaseDialog* current, HVRBaseDialog* previous);
    void whenPalyBackInAnim();
    void runQueuedRequests();
    // Tells the dialog how it was closed and runs its close hook.
    static void runCloseHook(HVRBaseDialog* dialog, int kind);

    bool m_deferSwitch = true;
    std::map<int, HVRBaseDialog*> m_dialogs;         ///< open dialogs by view id, one reference each
    std::map<int, HVRBaseDialog*> m_goBackDialogs;   ///< hidden views by 0x7fffffff - id, one reference each
    std::list<HVRBaseDialog*> m_pushDialogs;         ///< deferred dialogs in arrival order, one reference each
    HVRBaseDialog* m_goBackCandidate = nullptr;      ///< sliding away in the running slide-in
    HVRBaseDialog* m_slideBackCurrent = nullptr;     ///< leaving in the running slide-back
    HVRBaseDialog* m_slideBackPrevious = nullptr;    ///< coming back in the running slide-back
    int m_currentViewId = -1;
    int m_lastViewId = 0;                            ///< the view id counter
    HVRSafeObject<TouchSprite> m_touchSprite;
    bool m_busy = false;
    std::deque<QueuedRequest> m_queued;
    bool m_runningQueue = false;
    bool m_goingBack = false;  ///< removeDialog closes for the back action
    bool m_hookOpened = false;  ///< the last removeDialog's close hook opened a dialog
};
