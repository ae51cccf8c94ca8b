#pragma once

#include "Ext/HVRSafeObject.h"
#include "model/HVRActivityEventObj.h"
#include "view/dialog/HVRBaseDialog.h"

// The Christmas event's information view; its content comes with the Christmas events.
class HVRActivityChristmasDlg : public HVRBaseDialog {
public:
    static HVRActivityChristmasDlg* create(HVRActivityEventObj* event);
    HVRActivityEventObj* getEvent() const { return m_event.get(); }
    std::string getDescription() const override { return "HVRActivityChristmasDlg"; }

private:
    HVRActivityChristmasDlg() = default;

    HVRSafeObject<HVRActivityEventObj> m_event;
};
