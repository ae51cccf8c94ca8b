#include "view/dialog/building/HVREnemyInfoListDlg.h"

HVREnemyInfoListDlg* HVREnemyInfoListDlg::create(int buildingKey) {
    auto* dialog = new HVREnemyInfoListDlg();
    dialog->m_buildingKey = buildingKey;
    return engine::autoreleasedOrNull(dialog, dialog->init());
}
