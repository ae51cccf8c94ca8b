#pragma once

#include <string>

#include "view/dialog/HVRBaseDialog.h"

// The status item dialog of one status type: so far it keeps the type ("type2", the status type
// + 1), its title and its detail text; the items to use or buy come with the item dialogs.
class HVRUseItemStatusDlg : public HVRBaseDialog {
public:
    static HVRUseItemStatusDlg* create(int statusType, const std::string& title, const std::string& text);

    int getStatusType() const { return m_statusType; }
    const std::string& getTitle() const { return m_title; }
    const std::string& getText() const { return m_text; }
    std::string getDescription() const override { return "HVRUseItemStatusDlg"; }

private:
    HVRUseItemStatusDlg() = default;

    int m_statusType = 0;
    std::string m_title;
    std::string m_text;
};
