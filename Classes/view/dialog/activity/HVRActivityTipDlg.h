#pragma once

#include "Engine.h"
#include "Ext/GUI/CCIFTouchNode.h"
#include "Ext/HVRSafeObject.h"
#include "model/HVRActivityEventObj.h"

// The score event's panel inside its unfolded row of the activity centre; its content comes with
// the score event screens.
class HVRActivityTipDlg : public CCIFTouchNode {
public:
    static HVRActivityTipDlg* create(HVRActivityEventObj* event);
    HVRActivityEventObj* getEvent() const { return m_event.get(); }
    std::string getDescription() const override { return "HVRActivityTipDlg"; }

private:
    HVRActivityTipDlg() = default;

    HVRSafeObject<HVRActivityEventObj> m_event;
};
