#include "view/world/HVRWorldTileDialogs.h"

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRTouchUtils.h"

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

HVROldBaseTile::HVROldBaseTile(const HVRWorldCityInfo& info)
    : m_touch(this, true, [this](engine::EventListenerTouchOneByOne* listener) {
          engine::bindTouchHandlers(listener, this);
      }),
      m_info(info) {}

bool HVROldBaseTile::init(bool withLayout) {
    if (!engine::Node::init()) return false;
    if (withLayout && !CCBLoadFile(kInfoLayout, this, this)) return false;
    return true;
}

void HVROldBaseTile::closeThis() {
    m_touch.setEnabled(false);
    removeFromParent();
}

void HVROldBaseTile::onEnter() {
    engine::Node::onEnter();
    if (m_tileBg) m_touch.setEnabled(true);
}

void HVROldBaseTile::onExit() {
    m_touch.setEnabled(false);
    engine::Node::onExit();
}

bool HVROldBaseTile::onTouchBegan(engine::Touch* touch, engine::Event*) {
    return m_tileBg && !isTouchInside(m_tileBg.get(), touch);
}

void HVROldBaseTile::onTouchEnded(engine::Touch* touch, engine::Event*) {
    if (m_tileBg && !isTouchInside(m_tileBg.get(), touch)) closeThis();
}

KingdomAppointView* KingdomAppointView::create(const std::string& uid, const std::string& name) {
    return made(new KingdomAppointView(uid, name), kLayout);
}

HVRCrossServerMoveCityView* HVRCrossServerMoveCityView::create() { return made(new HVRCrossServerMoveCityView(), kLayout); }

HVRResourceTileInfoDlg* HVRResourceTileInfoDlg::create(const HVRWorldCityInfo& info) {
    return made(new HVRResourceTileInfoDlg(info), kLayout);
}

HVRMonsterDetailDlg* HVRMonsterDetailDlg::create(int mainIndex) { return made(new HVRMonsterDetailDlg(mainIndex), kLayout); }

HVRAllianceInfoMemberDlg* HVRAllianceInfoMemberDlg::create(const std::string& allianceId, int tab, int mode) {
    return made(new HVRAllianceInfoMemberDlg(allianceId, tab, mode), kLayout);
}

HVRAllianceTerritoryDlg* HVRAllianceTerritoryDlg::create(int tile, int mode) {
    return made(new HVRAllianceTerritoryDlg(tile, mode), kLayout);
}

HVRAllianceAcDlg* HVRAllianceAcDlg::create(engine::Ref* event) { return made(new HVRAllianceAcDlg(event), kLayout); }

HVRAllianceExploreDlg* HVRAllianceExploreDlg::create(int mainIndex) {
    return made(new HVRAllianceExploreDlg(mainIndex), kLayout);
}
