#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Engine.h"

// Every dialog, view and cell class of the library with the layout it loads, so that one test
// opens each headlessly with its file under Resources/ccbi/ (tests/core/DialogRegistryTest.cpp).
//
// Each folder of dialogs, views and cells keeps its rows in a rows file beside its classes
// (view/dialog/alliance/AllianceDialogRows.cpp: allianceDialogRows, see HVRDialogRows.h).
// To add a class: one row in its folder's rows file, with
// - its class name,
// - the layout as it passes it to CCBLoadFile ("YesNoDialog" for Resources/ccbi/YesNoDialog.ccbi),
// - the timeline that plays while it opens (empty when its layout has none),
// - how it is opened (by the dialog controller, or added to a scene as a cell or view),
// - a create function that makes it as its callers do;
// or, for a class that cannot be opened with a layout yet, the reason instead; and, when the
// controller layer opens it by name with arguments, its argument maker in the same file.
// A new folder adds its rows file, declares its function in HVRDialogRows.h and adds one line to
// the list of folders in HVRDialogRegistry.cpp.
struct HVRDialogEntry {
    enum class Kind {
        Dialog,  ///< an HVRBaseDialog opened by the dialog controller
        Node,    ///< a cell or view added to a scene
    };

    std::string className;
    std::string layout;           ///< the name given to CCBLoadFile; empty for an omitted class
    std::string openingTimeline;  ///< the timeline that runs once it is open; empty for none
    Kind kind = Kind::Dialog;
    std::function<engine::Node*()> create;  ///< makes it (autoreleased); null for an omitted class
    std::string omittedBecause;             ///< why it is not opened; empty when it is
};

class HVRDialogRegistry {
public:
    // The rows, folder by folder in the order of the list of folders.
    static const std::vector<HVRDialogEntry>& entries();
    // The row of a class; null when it has none.
    static const HVRDialogEntry* find(const std::string& className);
    // Makes a class of the table from an argument dictionary (autoreleased), as the controller
    // layer opens it by name (HVRDialogController::createDialog): the class's argument maker when
    // it has one (in its folder's rows file), else its row's create. Null for a class
    // without a row or a maker.
    static engine::Node* make(const std::string& className, engine::Dictionary* args);
};
