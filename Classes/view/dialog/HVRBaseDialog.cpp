#include "view/dialog/HVRBaseDialog.h"

void HVRBaseDialog::addToLayer(int, int) {}

void HVRBaseDialog::removeFromLayer(bool) { removeFromParent(); }
