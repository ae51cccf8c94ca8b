/*
 * Routes what the on-screen keyboard reports to delegates held in one shared list. A delegate
 * enters the list in its constructor and leaves it in its destructor; the list holds plain
 * pointers and owns nothing. At most one delegate is attached: changing that asks the can...
 * methods first and reports through the did... methods. Text and deletions go to the attached
 * delegate, keyboard notifications to the whole list.
 */
#include "event/IMEDispatcher.h"

#include <algorithm>

namespace engine {

namespace {
// getContentText returns a reference, so the empty text needs storage that outlives the call.
const std::string kEmpty;
}

IMEDelegate::IMEDelegate() { IMEDispatcher::sharedDispatcher()->addDelegate(this); }

IMEDelegate::~IMEDelegate() { IMEDispatcher::sharedDispatcher()->removeDelegate(this); }

bool IMEDelegate::attachWithIME() { return IMEDispatcher::sharedDispatcher()->attachDelegateWithIME(this); }

bool IMEDelegate::detachWithIME() { return IMEDispatcher::sharedDispatcher()->detachDelegateWithIME(this); }

bool IMEDelegate::isAttachedWithIME() const { return IMEDispatcher::sharedDispatcher()->getAttachedDelegate() == this; }

const std::string& IMEDelegate::getContentText() { return kEmpty; }

IMEDispatcher* IMEDispatcher::sharedDispatcher() {
    static IMEDispatcher dispatcher;
    return &dispatcher;
}

void IMEDispatcher::addDelegate(IMEDelegate* delegate) {
    if (delegate && !hasDelegate(delegate)) _delegates.push_back(delegate);
}

void IMEDispatcher::removeDelegate(IMEDelegate* delegate) {
    // No didDetachWithIME here: the call comes from the base destructor, when the derived part
    // that would handle it is already gone.
    if (_attached == delegate) _attached = nullptr;
    _delegates.erase(std::remove(_delegates.begin(), _delegates.end(), delegate), _delegates.end());
}

bool IMEDispatcher::hasDelegate(const IMEDelegate* delegate) const {
    return std::find(_delegates.begin(), _delegates.end(), delegate) != _delegates.end();
}

bool IMEDispatcher::attachDelegateWithIME(IMEDelegate* delegate) {
    if (!delegate || !hasDelegate(delegate)) return false;
    if (_attached == delegate) return true;
    if (_attached) {
        // Both sides are asked before anything changes, so a refusal by either leaves the old
        // delegate attached.
        if (!_attached->canDetachWithIME()) return false;
        if (!delegate->canAttachWithIME()) return false;
        IMEDelegate* old = _attached;
        // Cleared before the callback, so the old delegate already sees itself as detached.
        _attached = nullptr;
        old->didDetachWithIME();
    } else if (!delegate->canAttachWithIME()) {
        return false;
    }
    _attached = delegate;
    delegate->didAttachWithIME();
    return true;
}

bool IMEDispatcher::detachDelegateWithIME(IMEDelegate* delegate) {
    if (!delegate || _attached != delegate) return false;
    if (!delegate->canDetachWithIME()) return false;
    _attached = nullptr;
    delegate->didDetachWithIME();
    return true;
}

void IMEDispatcher::dispatchInsertText(const char* text, size_t length) {
    if (!_attached || !text || length == 0) return;
    _attached->insertText(text, length);
}

void IMEDispatcher::dispatchDeleteBackward() {
    if (_attached) _attached->deleteBackward();
}

const std::string& IMEDispatcher::getContentText() { return _attached ? _attached->getContentText() : kEmpty; }

template <typename Call>
void IMEDispatcher::toEveryDelegate(Call call) {
    // A callback may create or destroy delegates, so the loop walks a copy: delegates gone
    // meanwhile fail hasDelegate, and new ones wait for the next notification.
    const std::vector<IMEDelegate*> delegates = _delegates;
    for (IMEDelegate* delegate : delegates)
        if (hasDelegate(delegate)) call(delegate);
}

void IMEDispatcher::dispatchKeyboardWillShow(IMEKeyboardNotificationInfo& info) {
    toEveryDelegate([&](IMEDelegate* d) { d->keyboardWillShow(info); });
}

void IMEDispatcher::dispatchKeyboardDidShow(IMEKeyboardNotificationInfo& info) {
    toEveryDelegate([&](IMEDelegate* d) { d->keyboardDidShow(info); });
}

void IMEDispatcher::dispatchKeyboardWillHide(IMEKeyboardNotificationInfo& info) {
    toEveryDelegate([&](IMEDelegate* d) { d->keyboardWillHide(info); });
}

void IMEDispatcher::dispatchKeyboardDidHide(IMEKeyboardNotificationInfo& info) {
    toEveryDelegate([&](IMEDelegate* d) { d->keyboardDidHide(info); });
}

}  // namespace engine
