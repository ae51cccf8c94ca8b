#include "view/dialog/tip/HVRZombieAttackNewView.h"

int HVRZombieAttackNewView::s_lastHint = 0;
int HVRZombieAttackNewView::s_hintCount = 0;

void HVRZombieAttackNewView::flyHint(int kind) {
    s_lastHint = kind;
    ++s_hintCount;
}
