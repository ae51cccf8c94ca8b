#pragma once

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "view/dialog/HVRBaseDialog.h"

// The base of the arc-menu dialogs: instead of the dimmed layer, a black cover of the window with
// a round hole over the part of the screen the dialog talks about.
class HVRArcBaseDlg : public HVRBaseDialog {
public:
    // A bare arc dialog of that kind (features derive their own).
    static HVRArcBaseDlg* create(int kind);
    ~HVRArcBaseDlg() override;

    using HVRBaseDialog::init;
    // The base init, then the cover of that kind; false when the base init fails.
    virtual bool init(int kind);
    // Builds the cover: the window blackened but for a round hole placed by kind.
    void showArcModel(int kind);
    // The back button of arc dialogs: HVRDialogController::goBackDialog(null).
    void BackBtnClick(engine::Ref* sender, engine::Control::EventType event);

    // The hole's centre as fractions of the window: kinds 1 and 3 (0.31, 0.63), 2 (0.5, 0.5),
    // 5 (0.5, 0.6), any other (0.31, 0.55).
    static engine::Vec2 getHolePosition(int kind);
    engine::RenderTexture* getCover() const { return m_cover.get(); }

    std::string getDescription() const override { return "HVRArcBaseDlg"; }

protected:
    HVRArcBaseDlg() = default;

private:
    HVRSafeObject<engine::RenderTexture> m_cover;
};
