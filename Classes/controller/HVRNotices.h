#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "Ext/HVRSeam.h"

// A callback of a notice: an engine call-function object, kept retained until the notice goes.
// Any other function object is wrapped in a CallFunc; null or an empty function is no callback.
class HVRNoticeCallback {
public:
    HVRNoticeCallback() = default;
    HVRNoticeCallback(std::nullptr_t) {}
    HVRNoticeCallback(engine::CallFunc* action) : m_action(action) {}
    template <typename F,
              typename = std::enable_if_t<!std::is_convertible_v<F, engine::CallFunc*> &&
                                          !std::is_same_v<std::decay_t<F>, HVRNoticeCallback> &&
                                          std::is_invocable_v<std::decay_t<F>&>>>
    HVRNoticeCallback(F&& function) {
        std::function<void()> wrapped(std::forward<F>(function));
        if (wrapped) m_action = engine::CallFunc::create(std::move(wrapped));
    }

    engine::CallFunc* get() const { return m_action.get(); }
    explicit operator bool() const { return m_action != nullptr; }

private:
    HVRSafeObject<engine::CallFunc> m_action;
};

// The recurring notices the controller layer shows the player: the gold-store notice, the one-
// and two-button confirmations, the network notices and the level-up dialog. The dialog controller
// attaches the view layer's implementation when it is made; with none attached (a headless controller test may
// detach it) a notice shows nothing and answers null. Each show answers the opened notice's node,
// or null when it was deferred or refused. Other dialogs open by their registry row through
// HVRDialogController::openDialog.
//
// To add a notice: declare it here, implement it in view/HVRNoticePresenter and call it through
// HVRNotices::current().
class HVRNotices : public HVRSeam<HVRNotices> {
public:
    using Callback = HVRNoticeCallback;

    // The not-enough-gold notice; OK opens the gold store where buying gold is offered.
    virtual engine::Node* gotoPayTips() = 0;
    // OK "confirm", no cancel.
    virtual engine::Node* showYesDialog(const std::string& message, bool flag, Callback yes, bool flag2 = false) = 0;
    // OK titled buttonTitle; yes also runs on close when alsoOnClose; a countdown of seconds; the
    // network block with networkCheck.
    virtual engine::Node* showVariableTitle(const std::string& message, Callback yes, const std::string& buttonTitle,
                                            bool alsoOnClose = false, int seconds = 0, bool networkCheck = false) = 0;
    // OK "confirm" (or the gold price from 1 gold on) and, with a no callback, cancel.
    virtual engine::Node* show(const std::string& message, Callback yes, int gold, bool flag,
                               Callback no = nullptr) = 0;
    // Both buttons titled as given.
    virtual engine::Node* show2BtnsDiaLog(const std::string& message, Callback yes, Callback no,
                                          const std::string& okTitle, const std::string& cancelTitle) = 0;
    // OK and close close every dialog.
    virtual engine::Node* showConfirmCloseAllView(const std::string& message, const std::string& buttonTitle) = 0;

    // --- the network notices (connection lost, time-out, quit) ---
    // The tag their callers give them; the network controller finds and closes them by it
    // (HVRDialogController::findDialogByTag, removeDialogsByTag).
    static constexpr int kNetworkNoticeTag = 100002;
    // Shows the cancel button of an open notice and puts OK at the mirror of its position.
    virtual void showCancelButton(engine::Node* notice) = 0;
    // Titles the cancel button of an open notice.
    virtual void setCancelTitle(engine::Node* notice, const std::string& title) = 0;

    // --- the level-up dialog ---
    // Kept by the tutorial while it runs (it opens when the chain ends), else opened at once, or
    // deferred while another dialog is open. The dialog, or null.
    virtual engine::Node* showLevelUp() = 0;

    // --- the alliance ---
    // OK titled buttonTitle; closing it opens the alliance's information view.
    virtual engine::Node* showAllianceConfirm(const std::string& message, const std::string& buttonTitle) = 0;

protected:
    ~HVRNotices() = default;
};
