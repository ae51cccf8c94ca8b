#pragma once

#include <string>

#include "Ext/HVRSeam.h"

#include "Engine.h"

// What the data layer's hint helpers (HVRCommonUtils::flyHint, flyText, ...) and the notice bar
// ask of the views: the hint cards, the one-button notice of a text, the maintenance banner, and
// the guide's state the hints keep out of. The view layer's presenter (view/HVRHintPresenter) is
// attached by the dialog controller when it is made and by the start-up; with none attached a
// hint shows nothing. Main thread only.
//
// To add an operation: declare it here, implement it in view/HVRHintPresenter and call it through
// HVRHints::current().
class HVRHints : public HVRSeam<HVRHints> {
public:

    // The new-player guide runs (the hint cards show nothing then).
    virtual bool inNewGuide() const = 0;
    // A guide overlay is on screen (the notice of a text shows nothing then).
    virtual bool guideOverlayShown() const = 0;
    // The hint card (FlyHint) on the hint level, placed above the touch point; with defaultPicture
    // its picture comes from the goods pack. The card, or null.
    virtual engine::Node* showHintCard(const std::string& icon, const std::string& title, const std::string& text,
                                       int type, float seconds, float offset, bool defaultPicture) = 0;
    // The second kind of card (FlyHintNew); with headPicture the icon is a head picture's address.
    virtual engine::Node* showHintCardNew(const std::string& icon, const std::string& title, const std::string& text,
                                          float seconds, bool headPicture) = 0;
    // The text in a one-button notice.
    virtual void showTextNotice(const std::string& text) = 0;
    // The system-update banner (FlySystemUpdateHint), not yet placed, and the seconds it rolls; null
    // when it could not be made.
    virtual engine::Node* makeSystemUpdateBanner(double countDown, bool isLogin, const std::string& tip, int type,
                                                 const std::string& icon, float& rollSeconds) = 0;

protected:
    HVRHints() = default;
    ~HVRHints() = default;
};
