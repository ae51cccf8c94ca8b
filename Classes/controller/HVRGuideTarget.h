#pragma once

#include <string>
#include <vector>

#include "Engine.h"

// What a dialog answers the guide: its node for a step's area code, whether its targets count yet
// and the automatic click of a "Dialog" step. The dialog controller answers the open dialog as one
// (HVRDialogController::getCurrentGuideTarget), so the guide names no dialog class.
class HVRGuideTarget {
public:
    // The node for an area code the dialog knows ("LI_401000", "goldmine_go", ...); null for any
    // other code, or while the dialog has no such node.
    virtual engine::Node* getGuideTargetNode(const std::string& area) const = 0;
    // Whether its nodes count as targets: most dialogs once their opening animation has ended.
    virtual bool isGuideTargetReady() const = 0;
    // The automatic click for an "auto_pass" "Dialog" step's "auto_param"; false for a param the
    // dialog does not know (nothing clicked).
    virtual bool guideAutoClick(const std::string& param) = 0;

    // The parts of an area code between its "_": "LI_401000" is the place "LI" and "401000".
    static std::vector<std::string> splitArea(const std::string& area);
    // The part after the place of a code of that place ("401000" of "LI_401000" for "LI"); empty
    // for a code of another place or with one part only.
    static std::string argumentOf(const std::string& area, const char* place);

protected:
    ~HVRGuideTarget() = default;
};
