#pragma once

#include "Ext/HVRHints.h"

// The hints of the data layer as the views show them: the hint cards (FlyHint, FlyHintNew), the
// one-button notice (HVRYesNoDlg), the system-update banner (FlySystemUpdateHint), and the guide
// controller's state. One instance lives for the process; the dialog controller and the start-up
// attach it.
class HVRHintPresenter : public HVRHints {
public:
    static HVRHintPresenter* shared();

    bool inNewGuide() const override;
    bool guideOverlayShown() const override;
    engine::Node* showHintCard(const std::string& icon, const std::string& title, const std::string& text, int type,
                               float seconds, float offset, bool defaultPicture) override;
    engine::Node* showHintCardNew(const std::string& icon, const std::string& title, const std::string& text,
                                  float seconds, bool headPicture) override;
    void showTextNotice(const std::string& text) override;
    engine::Node* makeSystemUpdateBanner(double countDown, bool isLogin, const std::string& tip, int type,
                                         const std::string& icon, float& rollSeconds) override;

private:
    HVRHintPresenter() = default;
};
