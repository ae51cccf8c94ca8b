#include "view/dialog/Lottery/LotteryActView.h"

LotteryActView* LotteryActView::create() {
    auto* dialog = new LotteryActView();
    return engine::autoreleasedOrNull(dialog, dialog->init());
}
