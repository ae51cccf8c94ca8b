#pragma once

#include <string>

#include "view/dialog/HVRBaseDialog.h"

// The pop-up of actions on another player. So far it keeps what it is given: the text it is
// created with and the player its buttons are for; the buttons come with the player actions.
class HVRPlayerInfoBtnDlg : public HVRBaseDialog {
public:
    static HVRPlayerInfoBtnDlg* create(const std::string& text);

    // The buttons for that player.
    void InitBtns(const std::string& uid, const std::string& name);

    const std::string& getText() const { return m_text; }
    const std::string& getUid() const { return m_uid; }
    const std::string& getName() const { return m_name; }
    std::string getDescription() const override { return "HVRPlayerInfoBtnDlg"; }

private:
    HVRPlayerInfoBtnDlg() = default;

    std::string m_text;
    std::string m_uid;
    std::string m_name;
};
