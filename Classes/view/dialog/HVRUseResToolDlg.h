#pragma once

#include <string>

#include "view/dialog/HVRBaseDialog.h"

// The resource item use window for a missing resource; it keeps what it is handed (the resource
// type, the owner's text, the name of the view that opened it and the amount missing); its
// content comes with the bag.
class HVRUseResToolDlg : public HVRBaseDialog {
public:
    static HVRUseResToolDlg* create(int resourceType = -1, const std::string& owner = "",
                                    const std::string& viewName = "", int amount = 0);
    int getResourceType() const { return m_resourceType; }
    const std::string& getOwner() const { return m_owner; }
    const std::string& getViewName() const { return m_viewName; }
    int getAmount() const { return m_amount; }
    std::string getDescription() const override { return "HVRUseResToolDlg"; }

private:
    HVRUseResToolDlg() = default;

    int m_resourceType = -1;
    std::string m_owner;
    std::string m_viewName;
    int m_amount = 0;
};
