#pragma once

#include <string>

#include "Engine.h"
#include "view/dialog/HVRBaseDialog.h"

// The break-down of a piece of hero equipment; its screen comes with the equipment forge.
class HVREquipDisassembleDlg : public HVRBaseDialog {
public:
    // Whether it opens from the forge, the piece's uuid and the node to return to (not owned).
    static HVREquipDisassembleDlg* create(bool fromForge, const std::string& uuid, engine::Node* returnTo);
    bool isResultMode() const { return m_fromForge; }
    const std::string& getUuid() const { return m_uuid; }
    std::string getDescription() const override { return "HVREquipDisassembleDlg"; }

private:
    HVREquipDisassembleDlg() = default;
    bool m_fromForge = false;
    std::string m_uuid;
};
