/*
 * Each override that returns a node fills an Asked through entry(), and record() gives it a new
 * node, moves it into the public list and hands that node to the caller. The node is the link
 * back: showCancelButton and setCancelTitle get it from the caller, and find() turns it into its
 * Asked again. A test then reads the entries in the order of asking and runs a callback with
 * pressYes or pressNo. Arguments that an override leaves unnamed are dropped, so a test cannot
 * check them here.
 */
#pragma once

#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "controller/HVRNotices.h"

// The notices the controllers ask for, in order, instead of dialogs. Each show is answered with a
// node of its own (not on screen) so that the tag a caller gives it and the button operations on
// it are seen; its callbacks are kept to be pressed. Attach it in place of the screen's notices
// and detach it before it goes.
class RecordingNotices : public HVRNotices {
public:
    // An operation fills in just what it is given; the rest stays empty, false or null. After
    // showYesDialog, for example, `no` is null and both titles are empty.
    struct Asked {
        std::string op;  ///< the notice operation
        std::string message;
        std::string okTitle;
        std::string cancelTitle;
        bool alsoOnClose = false;
        bool networkCheck = false;
        bool cancelShown = false;  ///< showCancelButton was asked on it
        HVRSafeObject<engine::CallFunc> yes;
        HVRSafeObject<engine::CallFunc> no;
        HVRSafeObject<engine::Node> node;

        // Read from the node at the time of the call, so a tag set after the show returned is
        // seen.
        int tag() const { return node->getTag(); }
        void pressYes() const { press(yes); }
        void pressNo() const { press(no); }

    private:
        static void press(const HVRSafeObject<engine::CallFunc>& callback) {
            // The callback may show another notice, which grows the list and can move this entry,
            // leaving the reference dangling. The local copy holds the function until execute()
            // returns.
            HVRSafeObject<engine::CallFunc> keep = callback;
            // Pressing a button that was given no callback does nothing.
            if (keep) keep->execute();
        }
    };

    engine::Node* gotoPayTips() override { return record(entry("gotoPayTips")); }
    engine::Node* showYesDialog(const std::string& message, bool, Callback yes, bool) override {
        Asked asked = entry("showYesDialog", message);
        asked.yes = yes.get();
        return record(std::move(asked));
    }
    engine::Node* showVariableTitle(const std::string& message, Callback yes, const std::string& buttonTitle,
                                    bool alsoOnClose, int, bool networkCheck) override {
        Asked asked = entry("showVariableTitle", message, buttonTitle);
        asked.alsoOnClose = alsoOnClose;
        asked.networkCheck = networkCheck;
        asked.yes = yes.get();
        return record(std::move(asked));
    }
    engine::Node* show(const std::string& message, Callback yes, int, bool, Callback no) override {
        Asked asked = entry("show", message);
        asked.yes = yes.get();
        asked.no = no.get();
        return record(std::move(asked));
    }
    engine::Node* show2BtnsDiaLog(const std::string& message, Callback yes, Callback no, const std::string& okTitle,
                                  const std::string& cancelTitle) override {
        Asked asked = entry("show2BtnsDiaLog", message, okTitle, cancelTitle);
        asked.yes = yes.get();
        asked.no = no.get();
        return record(std::move(asked));
    }
    engine::Node* showConfirmCloseAllView(const std::string& message, const std::string& buttonTitle) override {
        return record(entry("showConfirmCloseAllView", message, buttonTitle));
    }
    void showCancelButton(engine::Node* notice) override {
        if (Asked* asked = find(notice)) asked->cancelShown = true;
    }
    void setCancelTitle(engine::Node* notice, const std::string& title) override {
        if (Asked* asked = find(notice)) asked->cancelTitle = title;
    }
    engine::Node* showLevelUp() override { return record(entry("showLevelUp")); }
    engine::Node* showAllianceConfirm(const std::string& message, const std::string& buttonTitle) override {
        return record(entry("showAllianceConfirm", message, buttonTitle));
    }

    // A new notice can reallocate the list, so a reference to an entry holds only until the next
    // show.
    std::vector<Asked> asked;

private:
    static Asked entry(const std::string& op, const std::string& message = "", const std::string& okTitle = "",
                       const std::string& cancelTitle = "") {
        Asked asked;
        asked.op = op;
        asked.message = message;
        asked.okTitle = okTitle;
        asked.cancelTitle = cancelTitle;
        return asked;
    }
    engine::Node* record(Asked entry) {
        // The entry holds the node, so the plain pointer returned stays valid while the entry is
        // in the list.
        entry.node = engine::Node::create();
        asked.push_back(std::move(entry));
        return asked.back().node.get();
    }
    // Matches by identity; a node that was not handed out here gives null, and the callers then
    // change nothing.
    Asked* find(engine::Node* notice) {
        for (Asked& entry : asked)
            if (entry.node.get() == notice) return &entry;
        return nullptr;
    }
};
