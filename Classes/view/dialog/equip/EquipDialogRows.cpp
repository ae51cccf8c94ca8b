#include "view/HVRDialogRows.h"

// The dialog registry's rows of view/dialog/equip/: its dialogs, views and cells, and their argument makers.
// The hero-equipment forge's rows are in ForgeDialogRows.cpp.
void equipDialogRows(HVRDialogRows& rows) { (void)rows; }
