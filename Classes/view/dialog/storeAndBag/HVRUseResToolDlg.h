#pragma once

#include "view/dialog/HVRBaseDialog.h"

// The resource item use window; its content comes with the bag.
class HVRUseResToolDlg : public HVRBaseDialog {
public:
    static HVRUseResToolDlg* create();
    // The items of a missing resource type for its owner (a building key, "type|position" of a
    // plot, a science id), the view name it reports and the amount; kept until the bag comes.
    static HVRUseResToolDlg* create(int resourceType, const std::string& owner, const std::string& viewName,
                                    int amount);
    int getResourceType() const { return m_resourceType; }
    const std::string& getOwner() const { return m_owner; }
    const std::string& getViewName() const { return m_viewName; }
    int getAmount() const { return m_amount; }
    std::string getDescription() const override { return "HVRUseResToolDlg"; }

private:
    HVRUseResToolDlg() = default;
    int m_resourceType = 0;
    std::string m_owner;
    std::string m_viewName;
    int m_amount = 0;
};
