#pragma once

#include "Ext/GUI/HVRAniNode.h"

// The base of every dialog: a view id from the dialog controller and its place on a level.
// Animations, the modal backdrop and the title come with the dialog framework.
class HVRBaseDialog : public HVRAniNode {
public:
    int getViewId() const { return m_viewId; }
    void setViewId(int id) { m_viewId = id; }
    // True for a full-screen view, false for a pop-up.
    bool getInFlag() const { return m_inFlag; }
    void setInFlag(bool inFlag) { m_inFlag = inFlag; }
    void setUseAnimation(bool use) { m_useAnimation = use; }

    virtual void addToLayer(int x, int y);
    virtual void removeFromLayer(bool animated);
    std::string getDescription() const override { return "HVRBaseDialog"; }

protected:
    HVRBaseDialog() = default;

private:
    int m_viewId = -1;
    bool m_inFlag = false;
    bool m_useAnimation = false;
};
