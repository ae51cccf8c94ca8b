/*
 * Passes requests for hints, notices and update banners on to the widgets that draw them, and
 * answers guide questions from the guide controller, so callers need only this one shared object.
 */
#include "view/HVRHintPresenter.h"

#include "controller/HVRGuideController.h"
#include "view/dialog/HVRYesNoDlg.h"
#include "view/guiExt/FlyHint.h"
#include "view/guiExt/FlyHintNew.h"
#include "view/guiExt/FlySystemUpdateHint.h"

using engine::Node;

// Built on the first call and kept until the program ends; callers must not delete the pointer.
HVRHintPresenter* HVRHintPresenter::shared() {
    static HVRHintPresenter presenter;
    return &presenter;
}

bool HVRHintPresenter::inNewGuide() const { return HVRGuideController::getInstance()->isInNewGuide(); }

bool HVRHintPresenter::guideOverlayShown() const { return HVRGuideController::getInstance()->hasGuide(); }

Node* HVRHintPresenter::showHintCard(const std::string& icon, const std::string& title, const std::string& text,
                                     int type, float seconds, float offset, bool defaultPicture) {
    return FlyHint::create(icon, title, text, type, seconds, offset, defaultPicture);
}

Node* HVRHintPresenter::showHintCardNew(const std::string& icon, const std::string& title, const std::string& text,
                                        float seconds, bool headPicture) {
    return FlyHintNew::create(icon, title, text, seconds, false, headPicture);
}

void HVRHintPresenter::showTextNotice(const std::string& text) {
    HVRYesNoDlg::showYesDialog(text, false, nullptr, false);
}

// rollSeconds is written only when the banner was created. On failure the result is null and the
// caller's old value stays, so set it beforehand.
Node* HVRHintPresenter::makeSystemUpdateBanner(double countDown, bool isLogin, const std::string& tip, int type,
                                               const std::string& icon, float& rollSeconds) {
    FlySystemUpdateHint* banner = FlySystemUpdateHint::create(countDown, isLogin, tip, type, icon);
    if (banner) rollSeconds = banner->getRollTime();
    return banner;
}
