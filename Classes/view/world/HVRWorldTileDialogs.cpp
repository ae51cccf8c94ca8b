#include "view/world/HVRWorldTileDialogs.h"

#include "Ext/GUI/CCBLoadFile.h"

namespace {

template <typename T>
T* made(T* dialog, const char* layout) {
    return engine::autoreleasedOrNull(dialog, dialog->init() && CCBLoadFile(layout, dialog, dialog) != nullptr);
}

}  // namespace

HVRWildMonsterDlg* HVRWildMonsterDlg::create(HVRWorldCityInfo& info) { return made(new HVRWildMonsterDlg(info), kLayout); }

HVRActBossDlg* HVRActBossDlg::create(HVRWorldCityInfo& info) { return made(new HVRActBossDlg(info), kLayout); }

HVRMonsterAttackDetailDlg2* HVRMonsterAttackDetailDlg2::create(HVRWorldCityInfo& info) { return made(new HVRMonsterAttackDetailDlg2(info), kLayout); }

LittleWarNoticeInfoView* LittleWarNoticeInfoView::create(HVRWorldCityInfo& info) { return made(new LittleWarNoticeInfoView(info), kLayout); }

HVRMoveCityDlg* HVRMoveCityDlg::create(const std::string& mailUid) { return made(new HVRMoveCityDlg(mailUid), kLayout); }

HVRAllianceAreaView* HVRAllianceAreaView::create(const std::string& name, int tile) { return made(new HVRAllianceAreaView(name, tile), kLayout); }

HVRSuperMineDlg* HVRSuperMineDlg::create(int resourceType, int tile) { return made(new HVRSuperMineDlg(resourceType, tile), kLayout); }

HVROldBaseTile* HVROldBaseTile::create(HVRWorldCityInfo& info) {
    auto* dialog = new HVROldBaseTile(info);
    return engine::autoreleasedOrNull(dialog, dialog->init() && CCBLoadFile(kLayout, dialog, dialog) != nullptr);
}

HVRAddFavorite* HVRAddFavorite::create(uint32_t tileIndex, const std::string& name, int type) {
    HVRWorldCityInfo tile;
    tile.setInfo(tileIndex);
    auto* dialog = new HVRAddFavorite(tile, name, type);
    return engine::autoreleasedOrNull(dialog, dialog->init() && CCBLoadFile(kLayout, dialog, dialog) != nullptr);
}
