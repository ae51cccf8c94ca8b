#include "view/dialog/Lottery/LotteryAct2View.h"

LotteryAct2View* LotteryAct2View::create() {
    auto* dialog = new LotteryAct2View();
    return engine::autoreleasedOrNull(dialog, dialog->init());
}
