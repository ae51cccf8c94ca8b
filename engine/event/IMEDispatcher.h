#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "base/Geometry.h"

namespace engine {

// What the keyboard says when it shows or hides: its rectangle before and after (points, window
// coordinates, origin bottom left) and how long the move takes.
struct IMEKeyboardNotificationInfo {
    Rect begin;
    Rect end;
    float duration = 0;
};

// A receiver of the on-screen keyboard. Every delegate hears the keyboard showing and hiding; only
// the one attached hears typed text and deletions. A delegate joins the dispatcher when it is made
// and leaves it (detached) when it goes.
class IMEDelegate {
public:
    virtual ~IMEDelegate();
    IMEDelegate(const IMEDelegate&) = delete;
    IMEDelegate& operator=(const IMEDelegate&) = delete;

    // Becomes the attached delegate (the one before is detached first, when it lets go); false
    // when this one or the attached one refuses.
    virtual bool attachWithIME();
    // Stops being the attached delegate; false when not attached or when it refuses.
    virtual bool detachWithIME();
    bool isAttachedWithIME() const;

protected:
    IMEDelegate();

    virtual bool canAttachWithIME() { return false; }
    virtual void didAttachWithIME() {}
    virtual bool canDetachWithIME() { return false; }
    virtual void didDetachWithIME() {}
    // Text typed or pasted: `length` bytes of UTF-8 (not NUL-terminated).
    virtual void insertText(const char* text, size_t length) { (void)text, (void)length; }
    virtual void deleteBackward() {}
    // The text being edited, as the keyboard shows it.
    virtual const std::string& getContentText();

    virtual void keyboardWillShow(IMEKeyboardNotificationInfo& info) { (void)info; }
    virtual void keyboardDidShow(IMEKeyboardNotificationInfo& info) { (void)info; }
    virtual void keyboardWillHide(IMEKeyboardNotificationInfo& info) { (void)info; }
    virtual void keyboardDidHide(IMEKeyboardNotificationInfo& info) { (void)info; }

private:
    friend class IMEDispatcher;
};

// The keyboard's side: what the device's keyboard (or a test) reports is handed to the delegates.
// Main thread only. Delegates that leave during a keyboard notification are not called after.
class IMEDispatcher {
public:
    static IMEDispatcher* sharedDispatcher();

    // To the attached delegate; nothing when none is attached or the text is null or empty.
    void dispatchInsertText(const char* text, size_t length);
    void dispatchInsertText(const std::string& text) { dispatchInsertText(text.data(), text.size()); }
    void dispatchDeleteBackward();
    // The attached delegate's text; empty when none is attached.
    const std::string& getContentText();

    // To every delegate, in the order they were made.
    void dispatchKeyboardWillShow(IMEKeyboardNotificationInfo& info);
    void dispatchKeyboardDidShow(IMEKeyboardNotificationInfo& info);
    void dispatchKeyboardWillHide(IMEKeyboardNotificationInfo& info);
    void dispatchKeyboardDidHide(IMEKeyboardNotificationInfo& info);

    bool isAnyDelegateAttachedWithIME() const { return _attached != nullptr; }
    IMEDelegate* getAttachedDelegate() const { return _attached; }
    size_t delegateCount() const { return _delegates.size(); }

private:
    friend class IMEDelegate;
    IMEDispatcher() = default;

    void addDelegate(IMEDelegate* delegate);
    void removeDelegate(IMEDelegate* delegate);
    bool attachDelegateWithIME(IMEDelegate* delegate);
    bool detachDelegateWithIME(IMEDelegate* delegate);
    bool hasDelegate(const IMEDelegate* delegate) const;
    template <typename Call>
    void toEveryDelegate(Call call);

    std::vector<IMEDelegate*> _delegates;
    IMEDelegate* _attached = nullptr;
};

}  // namespace engine
