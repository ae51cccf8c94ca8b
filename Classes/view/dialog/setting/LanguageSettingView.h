#pragma once

#include "view/dialog/HVRBaseDialog.h"

// The picker of the game's language, or of the player's national flag; its lists come with the
// settings.
class LanguageSettingView : public HVRBaseDialog {
public:
    static LanguageSettingView* create(bool flagPicker);
    bool isFlagPicker() const { return m_flagPicker; }
    std::string getDescription() const override { return "LanguageSettingView"; }

private:
    LanguageSettingView() = default;
    bool m_flagPicker = false;
};
