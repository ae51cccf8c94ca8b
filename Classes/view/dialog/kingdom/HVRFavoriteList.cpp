#include "view/dialog/kingdom/HVRFavoriteList.h"

HVRFavoriteList* HVRFavoriteList::create() {
    auto* dialog = new HVRFavoriteList();
    return engine::autoreleasedOrNull(dialog, dialog->init());
}
