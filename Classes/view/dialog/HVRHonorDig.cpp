/*
 * Stores the requested mode before init runs, returning null if allocation fails.
 */
#include "view/dialog/HVRHonorDig.h"

HVRHonorDig* HVRHonorDig::create(int mode) {
    auto* dialog = new (std::nothrow) HVRHonorDig();
    if (!dialog) return nullptr;
    dialog->m_mode = mode;
    return engine::autoreleasedOrNull(dialog, dialog->init());
}
