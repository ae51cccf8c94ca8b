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
    // The equipment and honour screens' hooks; a dialog without them answers none.
    // The honour upgrade panel's confirm button ("honor_panel_confirm").
    virtual engine::Node* getGuideNodeConfirm() const { return nullptr; }
    // The post picker's listed piece of the guide item ("equip") and its wear button ("ui_install").
    virtual engine::Node* getGuideEquipNode() const { return nullptr; }
    virtual engine::Node* getGuideInstallNode() const { return nullptr; }
    // Whether the recipe list's rows are built: an "EQUIP2" target counts only then.
    virtual bool isHaveCreate() const { return true; }
    // Lights the found "EQUIP3" target when the step's "show_light" is 1.
    virtual void setGuideLight() {}

    // The parts of an area code between its "_": "LI_401000" is the place "LI" and "401000".
    static std::vector<std::string> splitArea(const std::string& area);
    // The part after the place of a code of that place ("401000" of "LI_401000" for "LI"); empty
    // for a code of another place or with one part only.
    static std::string argumentOf(const std::string& area, const char* place);

protected:
    ~HVRGuideTarget() = default;
};

// A step's target code: its parts between "_", the first naming the place, the others its
// arguments ("BU_417000_fixradar": the place "BU", "417000" and "fixradar").
struct GuideAreaCode {
    explicit GuideAreaCode(const std::string& text) : code(text), parts(HVRGuideTarget::splitArea(text)) {}
    // The place; empty for an empty code.
    std::string place() const { return parts.empty() ? std::string() : parts[0]; }
    // The argument at index (0 is the part after the place); empty past the last.
    std::string argument(size_t index) const { return index + 1 < parts.size() ? parts[index + 1] : std::string(); }

    std::string code;
    std::vector<std::string> parts;
};
