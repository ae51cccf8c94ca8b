#include "view/HVRDialogRegistry.h"

#include <map>

#include "model/HVRDictReader.h"
#include "controller/HVRAllianceManager.h"
#include "model/HVRGlobalData.h"

#include "model/Army.h"
#include "model/ColorInfo.h"
#include "model/HVRHeroInfo.h"
#include "view/dialog/HVRCityDefenseDlg.h"
#include "view/dialog/HVRToolCreateDlg.h"
#include "view/dialog/HVRMerchantDlg.h"
#include "view/dialog/MerchantCell.h"
#include "view/dialog/HVRYesNoDlg.h"
#include "view/dialog/building/HVRBuildListDlg.h"
#include "view/dialog/building/HVRBuildingInfoDlg.h"
#include "view/dialog/building/HVRBuildingInfoMoreDlg.h"
#include "view/dialog/HVRResourceInfoItem.h"
#include "view/dialog/building/HVRMainCityDlg.h"
#include "view/dialog/building/HVRMainCityMoreDlg.h"
#include "view/dialog/building/HVRMoveBuildingDlg.h"
#include "view/dialog/building/HVRUnlockBuildingTipDlg.h"
#include "view/dialog/building/HVRUpgradeBuildingDlg.h"
#include "view/dialog/HVRHowToPlayDlg.h"
#include "view/guiExt/HVRHarvestSkillAni.h"
#include "view/dialog/building/HVRScienceView.h"
#include "view/dialog/building/HVRScienceCell.h"
#include "view/dialog/building/HVRScienceDlg.h"
#include "view/dialog/building/HVRScienceListDlg.h"
#include "view/dialog/soldier/HVRSoldierInfoDlg.h"
#include "view/dialog/soldier/HVRProduceSoldierDlg.h"
#include "view/dialog/soldier/HVRProduceSoldierDlgNew.h"
#include "view/dialog/HVRPropSpeedupDlg.h"
#include "view/dialog/prison/PrisonCatchCell.h"
#include "view/dialog/tip/HVRTipsDlg.h"
#include "view/dialog/tip/HVRTipsGuideDlg.h"
#include "view/dialog/tip/HVRTipsNewDlg.h"
#include "view/dialog/tip/HVRTipsVipDlg.h"
#include "view/guiExt/ArcScrollCell.h"
#include "view/guiExt/ArmyScrollCell.h"
#include "view/guiExt/ColorTypeScrollCell.h"
#include "view/guiExt/DropSacrificeAnim.h"
#include "view/guiExt/FlyCBuildView.h"
#include "view/guiExt/FlyHint.h"
#include "view/guiExt/FlyHintNew.h"
#include "view/guiExt/FlyHint_new.h"
#include "view/guiExt/FlySystemUpdateHint.h"
#include "view/guiExt/HeroScrollCell.h"
#include "view/guiExt/NpcTalkView.h"
#include "view/HVRGameUIGold.h"
#include "view/dialog/building/HVRBuildingQueueNode.h"
#include "view/guide/HVRQuestUnlockAniView.h"
#include "view/dialog/alliance/HVRAllianceEditAnnounceDlg.h"
#include "view/dialog/alliance/HVRAllianceInfoDlg.h"
#include "view/dialog/alliance/HVRAllianceIntroTip.h"
#include "view/dialog/alliance/HVRLangListView.h"
#include "view/dialog/alliance/HVRUpdateAllianceInfoDlg.h"
#include "view/guide/HVRGuideLayer.h"
#include "view/guide/HVRGuidePlotTip.h"
#include "view/guide/HVRGuideTroopChooseView.h"
#include "view/guide/HVRManhuaView.h"
#include "view/guide/HVRPlotView.h"
#include "view/guide/HVRStoryView.h"
#include "view/dialog/city/HVRChangeCastleColorDlg.h"
#include "view/dialog/city/HVRShowSelectGroupDlg.h"
#include "view/dialog/activity/HVRLoginRewardDlg.h"
#include "view/dialog/activity/HVRMonsterAttackUpDlg.h"
#include "view/dialog/building/HVRTroopsDlg.h"
#include "view/dialog/HVRTroopReinforceDetailDlg.h"
#include "view/dialog/HVRReinforceTipDlg.h"
#include "model/HVRYuanJunInfo.h"
#include "view/dialog/guide/HVRForeGuideDlg.h"
#include "view/dialog/activity/ActivityRwdView.h"
#include "view/dialog/alliance/HVRAllianceInviteDlg.h"
#include "view/dialog/alliance/HVRAllianceManagerFunView.h"
#include "view/dialog/alliance/HVRAllianceMemberCell.h"
#include "view/dialog/alliance/HVRAllianceRankAttrDlg.h"
#include "model/HVRAllianceMemberInfo.h"
#include "view/dialog/exchange/ActivityBox.h"
#include "view/dialog/exchange/GoldExchangeAdvertisingCommCell.h"
#include "view/dialog/exchange/GoldExchangeAdvertisingView.h"
#include "view/dialog/exchange/GoldExchangeAtvView.h"
#include "view/dialog/exchange/GoldExchangeFirstPayCell.h"
#include "view/dialog/exchange/GoldExchangeHallweenCell.h"
#include "view/dialog/exchange/GoldExchangeSaleCell.h"
#include "view/dialog/exchange/GoldExchangeSaleView.h"
#include "view/dialog/exchange/GoldExchangeItemView.h"
#include "view/dialog/exchange/GoldExchangeMoreListView.h"
#include "view/dialog/exchange/FirstPayView.h"
#include "view/dialog/exchange/GoldFirstPayView.h"
#include "view/dialog/exchange/GoldExchangeView.h"
#include "view/dialog/exchange/HVRInviteForGiftDlg.h"
#include "view/dialog/exchange/HVRRechargeDlg.h"
#include "view/dialog/exchange/MonthCardAdvertisingCell.h"
#include "view/dialog/exchange/MonthCardBuyView.h"
#include "view/dialog/exchange/HVRFreeListDlg.h"
#include "view/dialog/exchange/HVRRechargeActCell.h"
#include "view/dialog/exchange/NewFirstPayCell.h"
#include "view/dialog/exchange/RechargeCell.h"
#include "view/dialog/storeAndBag/HVRStoreDlg.h"
#include "view/dialog/storeAndBag/HVREQUMBagPanle.h"
#include "view/dialog/equipment/HVREquipMaterialCell.h"
#include "view/dialog/equipment/HVREquipShowInfoDlg.h"
#include "view/dialog/storeAndBag/HVRStoreBagPanle.h"
#include "view/dialog/storeAndBag/HVRStoreMallPanle.h"
#include "view/dialog/task/HVRFiveStarTaskDlg.h"
#include "scene/world/HVRWorldController.h"
#include "view/dialog/HVRMarchDlg.h"
#include "view/dialog/HVRMissileSelectDlg.h"
#include "view/dialog/HVRMonsterAttackDetailDlg.h"
#include "view/dialog/HVRBuyResConfirmDlg.h"
#include "view/dialog/activity/HVROpenTileDlg.h"
#include "view/dialog/storeAndBag/HVRBatchBuyItemDlg.h"
#include "view/dialog/storeAndBag/HVRBatchItemCell.h"
#include "view/world/HVRBaseTile.h"
#include "view/world/HVRTilePopUps.h"
#include "view/world/HVRMonsterDetailDlg.h"
#include "view/world/HVRResourceTileInfoDlg.h"
#include "view/world/HVRScoutDlg.h"
#include "view/world/HVRWildMonsterDlg.h"
#include "view/dialog/alliance/HVRAllianceInfoMemberDlg.h"
#include "view/dialog/alliance/HVRAllianceApplyDlg.h"
#include "view/world/HVRWorldTileDialogs.h"
#include "view/dialog/alliance/HVRReinforceDetailDlg.h"
#include "view/dialog/alliance/HVRReinforceDlg.h"
#include "view/dialog/alliance/YuanJunCell.h"
#include "view/dialog/alliance/YuanJunDetailCell.h"
#include "view/dialog/alliance/YuanJunSoldierCell.h"
#include "view/dialog/allianceExplore/HVRAllianceAttackCell.h"
#include "view/dialog/allianceExplore/HVRAllianceExploreDlg.h"
#include "view/dialog/allianceExplore/HVRExploreInfoCell.h"
#include "view/dialog/allianceExplore/HVRExploreInfoListDlg.h"
#include "view/dialog/allianceExplore/HVRMonsterAttackDetailDlg2.h"
#include "view/world/HVRActBossDlg.h"
#include "view/world/HVRCityCrashView.h"
#include "view/dialog/HVRChangeNickNameDlg.h"
#include "view/dialog/HVRKoreaPermitDlg.h"
#include "view/dialog/HVRPlayerInfoBtnDlg.h"
#include "view/dialog/HVRRoleInfoDlg.h"
#include "view/dialog/clone/CloneView.h"
#include "view/dialog/prison/PrisonView.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/rescue/ExploreCell.h"
#include "view/dialog/rescue/ExploreQuestDetailCell.h"
#include "view/dialog/rescue/HVRExploreQuestDlg.h"
#include "view/dialog/rescue/HVRRescueDlg.h"
#include "view/dialog/rescue/HVRRescueRewardDlg.h"
#include "view/dialog/tip/HVRZombieAttackNewView.h"
#include "view/dialog/tip/HVRZombieAttackWinDlg.h"
#include "view/dialog/HVRGoWorldTipDlg.h"
#include "view/dialog/HVRBattleResulDlg.h"
#include "view/dialog/HVRMarchHeroInfoDlg.h"
#include "view/dialog/alliance/HVRAllianceWarDetailDlg.h"
#include "view/dialog/alliance/AllScienceBigCell.h"
#include "view/dialog/alliance/AllScienceCell.h"
#include "view/dialog/alliance/AllianceTeamDetailCell.h"
#include "view/dialog/alliance/HVRAllianceMassTeamDlg.h"
#include "view/dialog/alliance/HVRAllianceScienceListDlg.h"
#include "view/dialog/alliance/HVRAllianceWarCell.h"
#include "view/dialog/alliance/HVRAllianceWarDlg.h"
#include "view/dialog/alliance/HVRAllianceWarHeadCell.h"
#include "view/dialog/alliance/HVRAllianceWarResultCell.h"
#include "view/dialog/alliance/HVRAllianceWarResultDlg.h"
#include "view/dialog/alliance/HVRAllianceAcDlg.h"
#include "view/dialog/alliance/HVRAllianceAcRdDlg.h"
#include "view/dialog/alliance/HVRAllianceActBossDlg.h"
#include "view/dialog/activity/ActivityHistoryView.h"
#include "model/HVRActivityEventObj.h"
#include "model/HVRAllianceInfo.h"
#include "view/dialog/alliance/HVRAlertAddAllianceDlg.h"
#include "view/dialog/alliance/HVRCheckAllianceInfoDlg.h"
#include "view/dialog/alliance/HVRCreateAllianceDlg.h"
#include "view/dialog/alliance/HVRJoinAllianceDlg.h"
#include "view/dialog/alliance/JoinAlliaceCell.h"
#include "view/dialog/alliance/AllianceContriReWardCell.h"
#include "view/dialog/alliance/AllianceHelpViewCell.h"
#include "view/dialog/alliance/HVRAllianceHelpDlg.h"
#include "view/dialog/alliance/AllianceSignCell.h"
#include "view/dialog/alliance/AllianceSignItemCell02.h"
#include "view/dialog/alliance/HVRAllianceDonateRankDlg.h"
#include "view/dialog/alliance/HVRAllianceShopDlg.h"
#include "view/dialog/alliance/HVRAllianceScienceDonateDlg.h"
#include "view/dialog/alliance/HVRAllianceTradeDlg.h"
#include "view/dialog/alliance/HVRAllianceSignDlg.h"
#include "view/dialog/alliance/HVRRwdShowDlg.h"
#include "model/AllianceShieldInfo.h"
#include "view/dialog/alliance/HVRAllianceChangeColor.h"
#include "view/dialog/alliance/HVRAllianceCheckDlg.h"
#include "view/dialog/alliance/HVRAllianceFunDlg.h"
#include "view/dialog/alliance/HVRAllianceUnlockDlg.h"
#include "view/dialog/hospital/HVRHospitalDlg.h"
#include "view/dialog/kingdom/HVRMinimapLayer.h"
#include "view/dialog/kingdom/HVRServerListLayer.h"
#include "view/dialog/hospital/HealthingView.h"
#include "view/dialog/hospital/HVRFireSoldierDlg.h"
#include "view/dialog/HVRStoreBuyConfirmDlg.h"
#include "view/dialog/ToolNumSelectView.h"
#include "view/dialog/HVRSacrificeDlg.h"
#include "view/dialog/HVRSacrificeOneCell.h"
#include "view/dialog/HVRUseResGoldExchange.h"
#include "view/dialog/HVRUseResGoldExchangeCell.h"
#include "view/dialog/HVRUseResToolCell.h"
#include "view/dialog/HVRUseResToolDlg.h"
#include "view/dialog/HVRStoreMallCellTipDlg.h"
#include "view/dialog/HVRUseCDToolDlg.h"
#include "view/dialog/HVRUseItemStatusDlg.h"
#include "view/dialog/HVRUseToolDlg.h"
#include "view/dialog/building/HVRCityStatusDlg.h"
#include "view/dialog/HVREnemyInfoDetail2Dlg.h"
#include "view/dialog/building/HVREnemyInfoListDlg.h"
#include "view/dialog/building/HVRFakeEnemyInfoCell.h"
#include "view/world/HVRFakeMapBtn.h"
#include "view/world/HVRFakeMarchCD.h"
#include "view/world/HVRFakeRescueMarch.h"
#include "view/dialog/mail/DetectArmyCell.h"
#include "view/dialog/HVRTitanBuffDlg.h"
#include "view/dialog/HVRTitanNoticeDlg.h"
#include "view/dialog/HVRTitanScrollCell.h"
#include "view/dialog/HVRTitanScrollDlg.h"
#include "view/dialog/HVRTitanSkillCell.h"
#include "view/dialog/HVRTitanSkillDlg.h"
#include "view/dialog/titan/HVRTitanLevelCell.h"
#include "model/HVRMarchInfo.h"
#include "view/guiExt/HVRMarchQueueNode.h"
#include "view/world/HVRTroopInfoDlg.h"
#include "view/world/HVRTerritoryTile.h"
#include "view/dialog/alliance/TerritoryFunctionCell.h"
#include "view/dialog/alliance/TerritoryFunctionView.h"
#include "view/dialog/alliance/TerritoryInformationCell.h"
#include "view/dialog/alliance/TerritoryInformationView.h"
#include "view/dialog/alliance/TerritoryResourceDetailView.h"
#include "view/dialog/alliance/TerritoryResourceInfoView.h"
#include "view/dialog/alliance/TerritoryResourceTroopInfo.h"
#include "view/dialog/alliance/TerritoryUnlockTipsView.h"
#include "view/dialog/alliance/HVRAllianceTerritoryDlg.h"
#include "view/dialog/alliance/HVRAllianceTerritoryInfoCell.h"
#include "view/dialog/alliance/HVRAllianceTerritoryCell.h"
#include "model/HVRAllianceTerritoryInfo.h"
#include "model/HVRYuanJunInfo.h"
#include "view/world/HVRTroopInfoPanel.h"
#include "view/dialog/HVRChestUseDlg.h"
#include "view/dialog/HVRChestUseViewCell.h"
#include "view/dialog/kingdom/HVRFavoriteList.h"
#include "view/dialog/kingdom/HVRMoveToDlg.h"

namespace {

using Kind = HVRDialogEntry::Kind;

// A class that is not opened, with the reason.
HVRDialogEntry omitted(const char* className, const char* reason) {
    HVRDialogEntry entry;
    entry.className = className;
    entry.omittedBecause = reason;
    return entry;
}

// A least stand-in: it keeps what it is handed and has no layout until its feature comes.
HVRDialogEntry standIn(const char* className, const char* feature) {
    return omitted(className, (std::string("a least stand-in without a layout; its screen comes with ") + feature)
                                  .c_str());
}

// A gold pack for the rows that sell one.
HVRGoldExchangeItem* registryOffer() {
    engine::Dictionary* fields = engine::Dictionary::create();
    for (const auto& [key, value] : {std::pair<const char*, const char*>{"id", "9001"}, {"type", "1"},
                                     {"gold_doller", "1300"}, {"dollar", "9.99"}, {"product_id", "zuanshi_2"},
                                     {"price", "300"}})
        fields->setObject(engine::String::create(value), key);
    return HVRGoldExchangeItem::create(fields);
}

// A running limited sale of the picture kind, for the carousel's panels.
HVRGoldExchangeItem* registrySale(const char* popupImage) {
    HVRGoldExchangeItem* sale = registryOffer();
    sale->id = "9301";
    sale->type = HVRGoldExchangeItem::kTypeLimitedSale;
    sale->popupImage = popupImage;
    sale->end = HVRGlobalData::shared()->getWorldTime() + 86400;
    return sale;
}

std::vector<HVRDialogEntry> makeEntries() {
    std::vector<HVRDialogEntry> entries;
    entries.push_back({"HVRYesNoDlg", "YesNoDialog", "Default Timeline", Kind::Dialog,
                       [] { return HVRYesNoDlg::create("A message", "OK"); }, ""});
    using engine::TextHAlignment;
    entries.push_back({"HVRTipsDlg", "TipsNewView", "", Kind::Dialog,
                       [] { return HVRTipsDlg::create("A rule of the game", TextHAlignment::CENTER); }, ""});
    entries.push_back({"HVRTipsNewDlg", "TipsNewView03", "", Kind::Dialog,
                       [] { return HVRTipsNewDlg::create("A title", "A rule of the game", TextHAlignment::CENTER); },
                       ""});
    entries.push_back({"HVRTipsVipDlg", "TipsVIPView", "", Kind::Dialog,
                       [] { return HVRTipsVipDlg::create("A title", "A rule of the game"); }, ""});
    entries.push_back({"HVRTipsGuideDlg", "TipsGuideViewCCB", "", Kind::Dialog,
                       [] { return HVRTipsGuideDlg::create("A step of the guide", 0, TextHAlignment::CENTER); }, ""});
    entries.push_back(omitted("HVRTipDialog", "the base of the four tip dialogs; each tip brings its layout"));
    // The hint cards show themselves on the hint level as they are made.
    entries.push_back({"FlyHint", "FlyHintCCB", "", Kind::Node,
                       [] { return FlyHint::create("item1021.png", "A title", "A content", 0, 2, 0, false); }, ""});
    entries.push_back({"FlyHintNew", "FlyHintNew", "", Kind::Node,
                       [] { return FlyHintNew::create("item1021.png", "A title", "A content", 2, false, false); },
                       ""});
    entries.push_back({"FlyHint_new", "FlyHintNewCCB", "", Kind::Node,
                       [] {
                           return FlyHint_new::create("item1021.png", "", "", "Trained", 20, "107001", false, 0, 2, 0,
                                                      false);
                       },
                       ""});
    entries.push_back({"NpcTalkView", "NpcTalkView", "", Kind::Dialog,
                       [] { return NpcTalkView::create("Build a farm to feed your troops."); }, ""});
    entries.push_back({"FlyCBuildView", "FlyCBuildView", "", Kind::Node, [] { return FlyCBuildView::create(); }, ""});
    // The burst of the multiplier plays as it enters.
    entries.push_back({"DropSacrificeAnim", "Sacrifice", "x10", Kind::Node,
                       [] { return DropSacrificeAnim::create(0, 10); }, ""});
    // Opened by the walls' defence sign with the main building's key.
    entries.push_back({"HVRCityDefenseDlg", HVRCityDefenseDlg::kLayout, "", Kind::Dialog,
                       [] { return HVRCityDefenseDlg::create(400000000); }, ""});
    entries.push_back(omitted("FlyReward", "built in code: item icons that fly to the head picture"));
    entries.push_back(omitted("FlyRewardPic", "built in code: a picture that flies to the store button"));
    entries.push_back(omitted("HVRFlyTip", "built in code: a resource picture that flies on a curve to its bar"));
    entries.push_back({"HVRMarchQueueNode", HVRMarchQueueNode::kLayout, "", Kind::Node,
                       [] { return HVRMarchQueueNode::create("", 900001, 5, false); }, ""});
    entries.push_back(omitted("MailPaperList", "built in code: one nine-patch of the size asked for"));
    entries.push_back(omitted("HVRNoticePresenter", "not a view: it opens the confirmation dialogs the controller layer asks for"));
    // A notice banner shown at once, its countdown ten minutes ahead.
    entries.push_back({"FlySystemUpdateHint", "FlySystemUpdateHint", "", Kind::Node,
                       [] {
                           HVRGlobalData* data = HVRGlobalData::shared();
                           const double end = (static_cast<double>(data->getTimeStamp()) + 600) * 1000;
                           return FlySystemUpdateHint::create(end, true, "A notice", 2, "");
                       },
                       ""});
    // The picker cells, each on its own as its picker makes it (centre strip, centre line, type 2).
    entries.push_back({"ArcScrollCell", ArcScrollCell::kLayout, "", Kind::Node,
                       [] {
                           ArcInfo* info = ArcInfo::create();
                           info->picture = "item1021.png";
                           info->maxSize = 110;
                           info->id = "107001";
                           return ArcScrollCell::create(info, nullptr, engine::Vec2(320, 600), 2);
                       },
                       ""});
    // The troop building's layout; its soldier type is not in the empty game data, so it shows
    // the placeholders.
    entries.push_back({"ArmyScrollCell", ArmyScrollCell::kTroopLayout, "", Kind::Node,
                       [] {
                           Army* army = Army::create();
                           army->picture = "item1021.png";
                           army->id = "107001";
                           return ArmyScrollCell::create(army, nullptr, engine::Vec2(320, 600), 2, 423000001);
                       },
                       ""});
    entries.push_back({"ColorTypeScrollCell", ColorTypeScrollCell::kLayout, "", Kind::Node,
                       [] {
                           ColorInfo* info = ColorInfo::create();
                           info->picture = "item1021.png";
                           return ColorTypeScrollCell::create(info, nullptr, engine::Vec2(320, 600), 2);
                       },
                       ""});
    entries.push_back({"HeroScrollCell", HeroScrollCell::kLayout, "", Kind::Node,
                       [] {
                           auto* hero = new HVRHeroInfo();
                           hero->autorelease();
                           hero->heroId = HVRHeroInfo::kFirstHeroId;
                           hero->icon = "item1021";
                           return HeroScrollCell::create(hero, 0, nullptr, engine::Vec2(320, 600));
                       },
                       ""});
    entries.push_back({"PrisonCatchCell", PrisonCatchCell::kLayout, "", Kind::Node,
                       [] {
                           PrisonInfo* info = PrisonInfo::create(0, "A captive", "g044.png", 0, "cap-1");
                           return PrisonCatchCell::create(info, nullptr, engine::Vec2(320, 256));
                       },
                       ""});
    for (const char* picker : {"ArcScrollView", "ArmyScrollView", "ColorTypeScrollView", "HeroScrollView"}) {
        entries.push_back(omitted(picker, "built in code: a touch area, a centre strip and a snap table whose cells "
                                          "bring their layouts (tests/pickers opens each with its cells)"));
    }
    entries.push_back(omitted("HVRSnapPickerView", "the base of the four pickers"));
    entries.push_back(omitted("HVRSnapPickerCell", "the base of the picker cells; each cell brings its layout"));
    for (const char* table : {"HVRArmyScrollTableView", "HVRBuildScrollTableView", "HVRColorScrollTableView",
                              "HVRHeroScrollTableView", "HVRPrisonScrollTableView"}) {
        entries.push_back(omitted(table, "a snap table built in code by its picker; it has no look of its own"));
    }
    entries.push_back(omitted("FlyRollingText", "built in code: a label, a picture and a clip node"));
    entries.push_back(omitted("BALuaView", "the base of the three Lua views"));
    for (const char* view : {"BALuaTableLayer", "BALuaTablePopupView", "BALuaTableViewCell"}) {
        entries.push_back(omitted(view, "built by a script, which loads its layout with the view as owner and binds its "
                                        "members and buttons in Lua (tests/lua opens one from a fixture script)"));
    }
    entries.push_back(omitted("LuaCCBSelectorResolver", "the button adapter of the Lua views, not a view"));
    entries.push_back(omitted("LuaCCBMemberVariableAssigner", "the member adapter of the Lua views, not a view"));
    entries.push_back({"HVRAllianceInviteDlg", HVRAllianceInviteDlg::kLayout, "", Kind::Dialog,
                       [] { return HVRAllianceInviteDlg::create(0, 0, "", ""); }, ""});
    entries.push_back({"AllianceUserCell", AllianceUserCell::kLayout, "", Kind::Node,
                       [] { return AllianceUserCell::create(nullptr); }, ""});
    entries.push_back(omitted("HVRLuaSaleHolder", "built in code: the empty node a Lua pack builds its sale view in"));
    entries.push_back(omitted("HVRRechargeActCell", "binds no layout: it hosts the offer view of the running offer "
                                                    "(tests/goldgifts opens it)"));
    entries.push_back({"HVRFreeListDlg", HVRFreeListDlg::kLayout, "", Kind::Dialog,
                       [] { return HVRFreeListDlg::create(9001); }, ""});
    entries.push_back({"RechargeLargeCell", RechargeLargeCell::kLayout, "", Kind::Node,
                       [] { return RechargeLargeCell::create(1, 200001, 2, 0, true); }, ""});
    entries.push_back({"GoldExchangeMoreListView", GoldExchangeMoreListView::kLayout, "", Kind::Dialog,
                       [] { return GoldExchangeMoreListView::create(9001, 0); }, ""});
    entries.push_back({"GoldExchangeMoreListCell", GoldExchangeMoreListCell::kLayout, "", Kind::Node,
                       [] { return GoldExchangeMoreListCell::create(200001, 2, 0, engine::Node::create()); }, ""});
    // No screen hosts the first-purchase rewards: opened here only.
    entries.push_back({"GoldFirstPayView", GoldFirstPayView::kLayout, "", Kind::Node,
                       [] { return GoldFirstPayView::create(0); }, ""});
    entries.push_back({"GoldFirstPayRewardCell", GoldFirstPayRewardCell::kLayout, "", Kind::Node,
                       [] { return GoldFirstPayRewardCell::create(5, 100, 0); }, ""});
    entries.push_back(omitted("ActivityRwdView", "binds no layout: its content is the node the Lua pack's "
                                                 "\"createActivityRwdView\" draws (tests/lua opens one from a fixture script)"));
    entries.push_back(omitted("HVRHeadImgNode", "draws nothing and has no layout: it puts a downloaded head picture "
                                                "into the parent it is given"));
    entries.push_back(omitted("HVRParticleFireAni", "built in code and without a layout: a touch area and its fire "
                                                    "effects"));
    entries.push_back(omitted("HVRAllianceFlagParNode", "built in code and without a layout: a flag picture and its "
                                                        "kind's emitters (tests/alliancehome opens each kind)"));
    // Its timeline starts 0 or 1 s after it is made.
    entries.push_back({"HVRHarvestSkillAni", "HarvestWood", "", Kind::Node, [] { return HVRHarvestSkillAni::create(0); },
                       ""});
    // The troops overview with its header, sections and rows; the reinforcement cards and tip.
    entries.push_back({"HVRTroopsDlg", HVRTroopsDlg::kLayout, "", Kind::Dialog, [] { return HVRTroopsDlg::create(0); }, ""});
    entries.push_back({"TroopMoreInfoCell", TroopMoreInfoCell::kLayout, "", Kind::Node,
                       [] { return TroopMoreInfoCell::create(-1, ""); }, ""});
    entries.push_back({"TroopTotalTmpInfoCell", TroopTotalTmpInfoCell::kLayout, "", Kind::Node,
                       [] { return TroopTotalTmpInfoCell::create(0, "0", "", 1, 0, 0, 0, nullptr, 0); }, ""});
    entries.push_back({"TroopTmpInfoCell", TroopTmpInfoCell::kLayout, "", Kind::Node,
                       [] {
                           return TroopTmpInfoCell::create("", "0", "0", "", "Roman_1.png", "", "", 0, "0", "", "0",
                                                           "107000");
                       },
                       ""});
    entries.push_back(omitted("HVRTroopReinforceDetailDlg", "built in code: it stacks the cards of the "
                                                            "reinforcement armies (TroopsYuanJunDetailCell)"));
    entries.push_back({"TroopsYuanJunDetailCell", TroopsYuanJunDetailCell::kLayout, "", Kind::Node,
                       [] { return TroopsYuanJunDetailCell::create(HVRYuanJunInfo::create()); }, ""});
    entries.push_back({"TroopsYuanJunSoldierCell", TroopsYuanJunSoldierCell::kLayout, "", Kind::Node,
                       [] { return TroopsYuanJunSoldierCell::create(engine::Dictionary::create()); }, ""});
    entries.push_back({"HVRReinforceTipDlg", HVRReinforceTipDlg::kLayout, "", Kind::Dialog,
                       [] { return HVRReinforceTipDlg::create(1); }, ""});
    entries.push_back(standIn("HVRTaskDlg", "the quests"));
    entries.push_back(standIn("HVRTimeRwdDlg", "the online reward"));

    entries.push_back(omitted("HVRBaseDialog", "the base of every dialog; it builds its modal layer in code"));
    entries.push_back(omitted("HVRArcBaseDlg", "the base of the arc-menu dialogs; it draws its cover in code"));
    entries.push_back(omitted("CCTableViewTouchIFCell", "the base of the list cells; each cell brings its layout"));
    entries.push_back(standIn("HVRLoginDlg", "the test-login view of the review build"));
    entries.push_back({"HVRKoreaPermitDlg", HVRKoreaPermitDlg::kLayout, "", Kind::Dialog, [] {
                           return HVRKoreaPermitDlg::create("", "", {"Terms."}, "", {"Privacy."});
                       }, ""});
    entries.push_back(standIn("HVRGameUI", "the main screen"));
    entries.push_back({"HVRGameUIGold", "gameUICoin", "", Kind::Node, [] { return HVRGameUIGold::create(1200); }, ""});
    // A free first queue: its first tick plays the free look.
    entries.push_back({"HVRBuildingQueueNode", "BuildQueueCell", "Untitled", Kind::Node,
                       [] { return HVRBuildingQueueNode::create(1101); }, ""});
    entries.push_back({"HVRQuestUnlockAniView", "QuestUnlockAni", "show_ani", Kind::Node,
                       [] { return HVRQuestUnlockAniView::create(); }, ""});
    entries.push_back(standIn("HVRUseSkillDlg", "the heroes"));
    entries.push_back({"HVREnemyInfoListDlg", HVREnemyInfoListDlg::kLayout, "", Kind::Dialog,
                       [] { return HVREnemyInfoListDlg::create(417000001); }, ""});
    entries.push_back(standIn("ManagerKingdomView", "the kingdom and throne"));
    entries.push_back(standIn("HVRExcitingEventsView", "the events"));
    entries.push_back({"HVRAllianceHelpDlg", HVRAllianceHelpDlg::kLayout, "", Kind::Dialog,
                       [] { return HVRAllianceHelpDlg::create(); }, ""});
    entries.push_back({"HVRAllianceSignDlg", HVRAllianceSignDlg::kLayout, "", Kind::Dialog,
                       [] { return HVRAllianceSignDlg::create(0, false); }, ""});
    entries.push_back(standIn("ChristmasAndNewYearView", "the Christmas event"));
    entries.push_back(standIn("LotteryActView", "the lotteries"));
    entries.push_back(standIn("LotteryAct2View", "the lotteries"));
    entries.push_back(standIn("HVRRepayDlg", "the events"));
    entries.push_back(standIn("HVRMonthCardDlg", "the events"));
    entries.push_back(standIn("HVRFiveStarTaskDlg", "the praise quests"));
    entries.push_back({"HVRAllianceInfoDlg", HVRAllianceInfoDlg::kLayout, "", Kind::Dialog,
                       [] { return HVRAllianceInfoDlg::create(&HVRGlobalData::shared()->playerInfo.allianceInfo); }, ""});
    entries.push_back({"AllianceFunCell", AllianceFunCell::kLayout, "", Kind::Node,
                       [] {
                           return AllianceFunCell::create("115190", &HVRGlobalData::shared()->playerInfo.allianceInfo,
                                                          "club_icon_warfare.png", nullptr, 1);
                       },
                       ""});
    entries.push_back({"AllianceEventCell", AllianceEventCell::kLayout, "", Kind::Node,
                       [] {
                           // The manager's announcement: the map outlives the row.
                           HVRAllianceManager* manager = HVRAllianceManager::getInstance();
                           manager->addAnnounceEvent();
                           const auto found = manager->getEvents().find(HVRAllianceManager::kAnnounceEventKey);
                           return found == manager->getEvents().end()
                                      ? nullptr
                                      : AllianceEventCell::create(found->second.get(), nullptr);
                       },
                       ""});
    entries.push_back({"HVRAllianceEditAnnounceDlg", HVRAllianceEditAnnounceDlg::kLayout, "", Kind::Dialog,
                       [] { return HVRAllianceEditAnnounceDlg::create("Welcome", true); }, ""});
    // The alliance science list, its floor rows and science tiles.
    entries.push_back({"HVRAllianceScienceListDlg", HVRAllianceScienceListDlg::kLayout, "", Kind::Dialog,
                       [] { return HVRAllianceScienceListDlg::create(); }, ""});
    entries.push_back({"AllScienceBigCell", AllScienceBigCell::kLayout, "", Kind::Node,
                       [] { return AllScienceBigCell::create(1, true, false); }, ""});
    entries.push_back({"AllScienceCell", AllScienceCell::kLayout, "", Kind::Node,
                       [] { return AllScienceCell::create(1, 0, true); }, ""});
    entries.push_back({"HVRAllianceShopDlg", HVRAllianceShopDlg::kLayout, "", Kind::Dialog,
                       [] { return HVRAllianceShopDlg::create(0, 1); }, ""});
    entries.push_back({"AllianceShopCell", AllianceShopCell::kLayout, "", Kind::Node,
                       [] { return AllianceShopCell::create(0, alliance_shop::kExchangePage, {200001}); }, ""});
    // The science donation of a science the database may not list: an empty science.
    entries.push_back({"HVRAllianceScienceDonateDlg", HVRAllianceScienceDonateDlg::kLayout, "", Kind::Dialog,
                       [] { return HVRAllianceScienceDonateDlg::create(900100); }, ""});
    // The resource trade with an empty ally record, and one of its rows.
    entries.push_back({"HVRAllianceTradeDlg", HVRAllianceTradeDlg::kLayout, "", Kind::Dialog,
                       [] { return HVRAllianceTradeDlg::create(engine::autoreleasedOrNull(new HVRPlayerInfo(), true)); },
                       ""});
    entries.push_back({"HVRAllianceTradeCell", HVRAllianceTradeCell::kLayout, "", Kind::Node,
                       [] { return HVRAllianceTradeCell::create(nullptr, 0); }, ""});
    // The management grid of the player's alliance, its buttons, the pickers and the blocked list.
    entries.push_back({"HVRAllianceFunDlg", HVRAllianceFunDlg::kLayout, "", Kind::Dialog,
                       [] { return HVRAllianceFunDlg::create(); }, ""});
    entries.push_back({"AllianceFunBtnCell", AllianceFunBtnCell::kLayout, "", Kind::Node,
                       [] { return AllianceFunBtnCell::create(8, nullptr); }, ""});
    entries.push_back({"HVRAllianceCheckDlg", HVRAllianceStripPicker::kLayout, "", Kind::Dialog,
                       [] { return HVRAllianceCheckDlg::create(); }, ""});
    // No screen offers the colour picker: opened here only.
    entries.push_back({"HVRAllianceChangeColor", HVRAllianceStripPicker::kLayout, "", Kind::Dialog,
                       [] { return HVRAllianceChangeColor::create(); }, ""});
    entries.push_back(omitted("HVRAllianceStripPicker", "the base of the flag and colour pickers"));
    entries.push_back(omitted("FlagCell", "built in code: a flag picture and its frame"));
    entries.push_back(omitted("ColorCell", "built in code: a colour swatch and its frame"));
    entries.push_back({"HVRAllianceUnlockDlg", HVRAllianceUnlockDlg::kLayout, "", Kind::Dialog,
                       [] { return HVRAllianceUnlockDlg::create(); }, ""});
    entries.push_back({"HVRAllianceUnlockCell", "AllianceUnlockCell", "", Kind::Node,
                       [] {
                           AllianceShieldInfo* blocked = AllianceShieldInfo::create(nullptr);
                           blocked->type = AllianceShieldInfo::kAlliance;
                           blocked->name = "Bob";
                           blocked->abbr = "ABC";
                           HVRAllianceUnlockCell* row = HVRAllianceUnlockCell::create(blocked);
                           // The dialog's list holds the records; here the row holds its own.
                           if (row) row->setUserObject(blocked);
                           return row;
                       },
                       ""});
    entries.push_back({"HVRAllianceDonateRankDlg", HVRAllianceDonateRankDlg::kLayout, "", Kind::Dialog,
                       [] { return HVRAllianceDonateRankDlg::create(0); }, ""});
    entries.push_back({"HVRAllianceDonateRankCell", HVRAllianceDonateRankCell::kLayout, "", Kind::Node,
                       [] {
                           HVRAllianceDonateInfo* row = HVRAllianceDonateInfo::create();
                           row->playerName = "A donor";
                           HVRAllianceDonateRankCell* cell = HVRAllianceDonateRankCell::create(row, 3);
                           // The dialog's rows hold the records; here the row holds its own.
                           if (cell) cell->setUserObject(row);
                           return cell;
                       },
                       ""});
    // The member action panel in its invitation mode, which no screen opens.
    entries.push_back({"HVRAllianceManagerFunView", HVRAllianceManagerFunView::kLayout, "", Kind::Dialog,
                       [] {
                           static HVRAllianceMemberInfo* invited = [] {
                               auto* record = new HVRAllianceMemberInfo();
                               record->setUid("invited");
                               record->setName("Invited");
                               return record;
                           }();
                           return HVRAllianceManagerFunView::create(invited, engine::Vec2::ZERO, true);
                       },
                       ""});
    // The member list's privileges view and its rows; the footer row (a record of rank -99) and
    // the join applications have no entry point in the list and open here.
    entries.push_back({"HVRAllianceRankAttrDlg", HVRAllianceRankAttrDlg::kLayout, "", Kind::Dialog,
                       [] { return HVRAllianceRankAttrDlg::create(); }, ""});
    entries.push_back({"HVRAllianceMemberCell", HVRAllianceMemberCell::kLayout, "", Kind::Node,
                       [] {
                           static HVRAllianceMemberInfo* footer = [] {
                               auto* record = new HVRAllianceMemberInfo();
                               record->setRank(HVRAllianceMemberCell::kFooterRank);
                               return record;
                           }();
                           HVRAllianceMemberCell* row = HVRAllianceMemberCell::create(0);
                           if (row) row->bind(footer, nullptr);
                           return row;
                       },
                       ""});
    entries.push_back({"AllianceOneMembersCell", AllianceOneMembersCell::kLayout, "", Kind::Node,
                       [] { return AllianceOneMembersCell::create(0); }, ""});
    entries.push_back({"HVRAllianceApplyDlg", HVRAllianceApplyDlg::kLayout, "", Kind::Dialog,
                       [] { return HVRAllianceApplyDlg::create("a-1", true); }, ""});
    entries.push_back({"AllianceApplyCell", AllianceApplyCell::kLayout, "", Kind::Node,
                       [] { return AllianceApplyCell::create(); }, ""});
    entries.push_back(standIn("ChatView", "the chat"));
    // The gold store; the rows and the month card are opened with a pack of the test's own.
    entries.push_back({"GoldExchangeView", GoldExchangeView::kLayout, "", Kind::Dialog,
                       [] { return GoldExchangeView::create(); }, ""});
    entries.push_back({"GoldExchangeItemView", GoldExchangeItemView::kLayout, "", Kind::Node,
                       [] { return GoldExchangeItemView::create(registryOffer()); }, ""});
    // No screen of the store hosts the month-card row yet.
    entries.push_back({"MonthCardBuyView", MonthCardBuyView::kLayout, "", Kind::Node,
                       [] { return MonthCardBuyView::create(registryOffer(), false, engine::Node::create()); }, ""});
    entries.push_back({"HVRRechargeDlg", HVRRechargeDlg::kLayout, "", Kind::Dialog,
                       [] { return HVRRechargeDlg::create(registryOffer(), "u1"); }, ""});
    entries.push_back(omitted("HVRRechargeCell", "built in code: a channel's picture, name, separator and arrow"));
    entries.push_back({"GoldExchangeAdvertisingView", GoldExchangeAdvertisingView::kLayout, "", Kind::Node,
                       [] { return GoldExchangeAdvertisingView::create(); }, ""});
    entries.push_back(omitted("GoldExchangeAdvertisingCell", "built in code: a page holding the panel of its offer"));
    entries.push_back(omitted("GoldExchangeOfferPanel", "the base of the carousel's festival and common panels"));
    entries.push_back({"GoldExchangeHallweenCell", "GoldAdvertisingThroneCell", "", Kind::Node,
                       [] { return GoldExchangeHallweenCell::create(registrySale("throne")); }, ""});
    entries.push_back({"GoldExchangeAdvertisingCommCell", "GoldAdvertisingCommonCell", "", Kind::Node,
                       [] { return GoldExchangeAdvertisingCommCell::create(registrySale("1")); }, ""});
    entries.push_back({"MonthCardAdvertisingCell", MonthCardAdvertisingCell::kCarouselLayout, "", Kind::Node,
                       [] { return MonthCardAdvertisingCell::create(registryOffer(), true); }, ""});
    entries.push_back({"GoldExchangeSaleView", GoldExchangeSaleView::kLayout, "", Kind::Node,
                       [] { return GoldExchangeSaleView::create(registrySale("1"), 1); }, ""});
    entries.push_back({"GoldExchangeAtvView", GoldExchangeAtvView::kLayout, "", Kind::Node,
                       [] { return GoldExchangeAtvView::create(registrySale("1"), 0); }, ""});
    entries.push_back({"RechargeCell", "RechargeSaleCell", "", Kind::Node,
                       [] { return RechargeCell::create(1, 1000, 0); }, ""});
    entries.push_back({"GoldExchangeFirstPayCell", GoldExchangeFirstPayCell::kLayout, "", Kind::Node,
                       [] { return GoldExchangeFirstPayCell::create(registrySale("new_recharge"), 1); }, ""});
    entries.push_back({"NewFirstPayCell", NewFirstPayCell::kLayout, "", Kind::Node,
                       [] { return NewFirstPayCell::create(1); }, ""});
    entries.push_back({"FirstPayView", FirstPayView::kLayout, "", Kind::Dialog, [] { return FirstPayView::create(); }, ""});
    entries.push_back({"GoldExchangeSaleCell", "GoldTongyongCell", "", Kind::Node,
                       [] { return GoldExchangeSaleCell::create(1, 1000, "1", 0, nullptr); }, ""});
    entries.push_back(standIn("HVRInviteForGiftDlg", "the social features"));
    entries.push_back(standIn("HeroView", "the heroes"));
    entries.push_back({"HVRMinimapLayer", HVRMinimapLayer::kArrowLayout, "", Kind::Dialog, [] { return HVRMinimapLayer::create(); }, ""});
    entries.push_back({"HVRServerListLayer", HVRServerListLayer::kLayout, "", Kind::Dialog, [] { return HVRServerListLayer::create(); }, ""});
    entries.push_back({"HVRToggleServerLoading", HVRToggleServerLoading::kLayout, "", Kind::Dialog, [] {
                           HVRServerListInfo kingdom;
                           kingdom.id = 901;
                           kingdom.name = "Kingdom 901";
                           auto& kingdoms = HVRWorldController::getInstance()->serverList;
                           if (!HVRWorldController::getInstance()->getServerById(kingdom.id)) kingdoms.push_back(kingdom);
                           return HVRToggleServerLoading::create(kingdom.id);
                       }, ""});
    entries.push_back(standIn("MailPopUpView", "the mail box"));
    entries.push_back(standIn("HVRMailViewDlg", "the mail box"));
    entries.push_back({"HVRStoreDlg", HVRStoreDlg::kLayout, "", Kind::Dialog, [] { return HVRStoreDlg::create(-1, -1); }, ""});
    entries.push_back({"HVRStoreMallPanle", HVRStoreMallPanle::kLayout, "", Kind::Node,
                       [] { return HVRStoreMallPanle::create(-1); }, ""});
    entries.push_back({"StoreMallCell", StoreMallCell::kLayout, "", Kind::Node,
                       [] { return StoreMallCell::create(200001, -1, nullptr); }, ""});
    entries.push_back({"HVRStoreBagPanle", HVRStoreBagPanle::kLayout, "", Kind::Node,
                       [] { return HVRStoreBagPanle::create(); }, ""});
    entries.push_back({"StoreBagCell", StoreBagCell::kLayout, "", Kind::Node,
                       [] { return StoreBagCell::create("200001:", nullptr); }, ""});
    entries.push_back({"StoreBagEffect", StoreBagEffect::kLayout, "", Kind::Node,
                       [] { return StoreBagEffect::create(); }, ""});
    entries.push_back({"HVREQUMBagPanle", "EQUMBagView", "", Kind::Node,
                       [] { return HVREQUMBagPanle::create(1, 1, "", nullptr); }, ""});
    entries.push_back({"EQUMBagCell", EQUMBagCell::layoutOf(0), "", Kind::Node,
                       [] { return EQUMBagCell::create("-1:-1:-1:-1", nullptr, 0, ""); }, ""});
    entries.push_back({"EQUMBagEffect", StoreBagEffect::kLayout, "", Kind::Node,
                       [] { return EQUMBagEffect::create(); }, ""});
    entries.push_back(standIn("HVRChangePicDlg", "the player profile"));
    entries.push_back(standIn("HVREquipDisassembleDlg", "the equipment forge"));
    // The wishing pool asks for its state as it opens.
    entries.push_back({"HVRSacrificeDlg", HVRSacrificeDlg::kLayout, "", Kind::Dialog,
                       [] { return HVRSacrificeDlg::create(); }, ""});
    entries.push_back(omitted("HVRSacrificeCell", "built in code: a container of the row's one or two pool cells"));
    entries.push_back({"HVRSacrificeOneCell", HVRSacrificeOneCell::kLayout, "", Kind::Node,
                       [] { return HVRSacrificeOneCell::create(0); }, ""});
    // The travelling merchant with its rows and offer cells, over an empty offer list.
    entries.push_back({"HVRMerchantDlg", HVRMerchantDlg::kLayout, "", Kind::Dialog, [] { return HVRMerchantDlg::create(); }, ""});
    entries.push_back({"MerchantTabelCell", MerchantTabelCell::kLayout, "", Kind::Node,
                       [] { return MerchantTabelCell::create(0, nullptr); }, ""});
    entries.push_back({"MerchantCell", MerchantCell::kLayout, "0", Kind::Node,
                       [] { return MerchantCell::create(0, nullptr); }, ""});
    entries.push_back(omitted("MerchantShining", "a light made in code; it loads no layout"));
    entries.push_back({"HVRUseToolDlg", HVRUseToolDlg::kLayout, "", Kind::Dialog,
                       [] { return HVRUseToolDlg::create("city.move", engine::Dictionary::create(), ""); }, ""});
    entries.push_back({"HVRUseToolCell", HVRUseToolCell::kLayout, "", Kind::Node,
                       [] { return HVRUseToolCell::create(200002, "city.move", nullptr, nullptr); }, ""});
    // The speed-up items of a sample march of the player in the world's table.
    entries.push_back({"HVRUseCDToolDlg", HVRUseCDToolDlg::kLayout, "", Kind::Dialog, [] {
                           auto* march = HVRMarchInfo::create();
                           march->uuid = "sample-speed-up";
                           march->ownerType = 0;
                           march->endTime = HVRWorldController::getInstance()->getTime() + 600000;
                           HVRWorldController::getInstance()->marchs[march->uuid] = march;
                           return HVRUseCDToolDlg::create(march->uuid, -1);
                       }, ""});
    entries.push_back({"UseToolCell", UseToolCell::kLayout, "", Kind::Node,
                       [] { return UseToolCell::create(200001, "sample-speed-up", -1); }, ""});
    entries.push_back({"HVRUseResToolDlg", HVRUseResToolDlg::kLayout, "", Kind::Dialog,
                       [] { return HVRUseResToolDlg::create(3, "", "", 0); }, ""});
    entries.push_back({"HVRUseResToolCell", HVRUseResToolCell::kLayout, "", Kind::Node,
                       [] { return HVRUseResToolCell::create(3, 200301, nullptr, 0); }, ""});
    // The carousel exists only for a kind with a resource offer: one of food is put in the table.
    entries.push_back({"HVRUseResGoldExchange", HVRUseResGoldExchange::kLayout, "", Kind::Node,
                       [] {
                           HVRGoldExchangeItem* offer = registryOffer();
                           offer->id = "9501";
                           offer->type = "13";
                           HVRGlobalData::shared()->goldExchange[offer->id] = offer;
                           return HVRUseResGoldExchange::create(3);
                       },
                       ""});
    entries.push_back({"HVRUseResGoldExchangeCell", HVRUseResGoldExchangeCell::kLayout, "", Kind::Node,
                       [] { return HVRUseResGoldExchangeCell::create(registryOffer()); }, ""});
    entries.push_back(standIn("HVRUserUpgradeDlg", "the player profile"));
    // The move of two picked buildings, opened by the second pick.
    entries.push_back({"HVRMoveBuildingDlg", HVRMoveBuildingDlg::kLayout, "", Kind::Dialog,
                       [] { return HVRMoveBuildingDlg::create(); }, ""});
    // The troop building's tip in the layout of the player's force.
    entries.push_back({"HVRUnlockBuildingTipDlg", "showBingyingUnlockTipDialog_1", "", Kind::Dialog,
                       [] { return HVRUnlockBuildingTipDlg::create(424000); }, ""});
    entries.push_back({"HVRHowToPlayDlg", HVRHowToPlayDlg::kLayout, "", Kind::Dialog,
                       [] { return HVRHowToPlayDlg::create(); }, ""});
    entries.push_back({"HVRHowToPlayCell", HVRHowToPlayCell::kLayout, "", Kind::Node,
                       [] { return HVRHowToPlayCell::create(0, engine::Dictionary::create()); }, ""});
    // The build list of free position 10, opened as a full-screen view.
    entries.push_back({"HVRBuildListDlg", HVRBuildListDlg::kLayout, "", Kind::Dialog,
                       [] { return HVRBuildListDlg::create(10); }, ""});
    // What the building ring's buttons open, made as the ring makes them.
    entries.push_back({"HVRUpgradeBuildingDlg", HVRUpgradeBuildingDlg::kLayout, "", Kind::Dialog,
                       [] { return HVRUpgradeBuildingDlg::create(423000006, 0); }, ""});
    entries.push_back({"HVRBuildingInfoDlg", HVRBuildingInfoDlg::kLayout, "", Kind::Dialog,
                       [] { return HVRBuildingInfoDlg::create(423000006); }, ""});
    entries.push_back({"BuildResCell", BuildResCell::kLayout, "", Kind::Node,
                       [] { return BuildResCell::create(0, "Output", 1200, "", "", 1); }, ""});
    entries.push_back({"HVRBuildingInfoMoreDlg", HVRBuildingInfoMoreDlg::kLayout, "", Kind::Dialog,
                       [] { return HVRBuildingInfoMoreDlg::create(423000006, false, -1); }, ""});
    entries.push_back({"HVRProduceSoldierDlg", HVRProduceSoldierDlg::kLayout, "", Kind::Dialog,
                       [] { return HVRProduceSoldierDlg::create(416000007, 0, false); }, ""});
    entries.push_back({"HVRProduceSoldierDlgNew", HVRProduceSoldierDlgNew::kLayout, "", Kind::Dialog,
                       [] { return HVRProduceSoldierDlgNew::create(423000006, 5, true); }, ""});
    entries.push_back({"HVRPropSpeedupDlg", HVRPropSpeedupDlg::kLayout, "", Kind::Dialog,
                       [] { return HVRPropSpeedupDlg::create(3, 423000006, 2); }, ""});
    entries.push_back({"HVRPropSpeedupCell", HVRPropSpeedupCell::kLayout, "", Kind::Node,
                       [] { return HVRPropSpeedupCell::create(200001, 2); }, ""});
    // The material workshop of a city that has one (level 1 on position 16).
    entries.push_back({"HVRToolCreateDlg", HVRToolCreateDlg::kLayout, "FadeIn", Kind::Dialog,
                       [] {
                           HVRFunBuildInfo& workshop = HVRGlobalData::shared()->buildings[430000016];
                           workshop.key = 430000016;
                           workshop.itemId = HVRToolCreateDlg::kWorkshopType;
                           workshop.level = 1;
                           workshop.state = FUN_BUILD_IDLE;
                           return HVRToolCreateDlg::create();
                       },
                       ""});
    // More of what the building ring's function buttons open.
    // The research building's first screen, for the building of the sample city.
    entries.push_back({"HVRScienceListDlg", HVRScienceListDlg::kLayout, "FadeIn", Kind::Dialog,
                       [] { return HVRScienceListDlg::create(403000001); }, ""});
    // The main building's information, its rows and the breakdown of a resource's income with its
    // rows, as the ring and the rows open them; the city billboard of the resources.
    entries.push_back({"HVRMainCityDlg", HVRMainCityDlg::kLayout, "", Kind::Dialog,
                       [] { return HVRMainCityDlg::create(400000000); }, ""});
    entries.push_back({"ResInfoCell", ResInfoCell::kLayout, "", Kind::Node, [] { return ResInfoCell::create(3, 400000000); }, ""});
    entries.push_back({"HVRMainCityMoreDlg", HVRMainCityMoreDlg::kLayout, "", Kind::Dialog,
                       [] { return HVRMainCityMoreDlg::create(400000000, 3); }, ""});
    entries.push_back({"TmpBuildCell", TmpBuildCell::kLayout, "", Kind::Node, [] { return TmpBuildCell::create(415000020, 10); }, ""});
    entries.push_back({"TmpMsgCell", TmpMsgCell::kLayout, "", Kind::Node, [] { return TmpMsgCell::create("Base output", "1,000/h"); }, ""});
    entries.push_back({"ResMoreInfoCell", ResMoreInfoCell::kLayout, "", Kind::Node,
                       [] { return ResMoreInfoCell::create(3, "", 1000, 100); }, ""});
    entries.push_back({"HVRResourceInfoItem", HVRResourceInfoItem::kLayout, "four", Kind::Node,
                       [] { return HVRResourceInfoItem::create(0); }, ""});
    // The hospital, its rows, the healing view and the dismissal, for soldier type 107001.
    entries.push_back({"HVRHospitalDlg", HVRHospitalDlg::kLayout, "", Kind::Dialog,
                       [] { return HVRHospitalDlg::create(HVRFunBuildInfo()); }, ""});
    entries.push_back({"HVRHospitalCell", HVRHospitalCell::kLayout, "", Kind::Node,
                       [] { return HVRHospitalCell::create("107001", 411000001); }, ""});
    entries.push_back({"HealthingView", HealthingView::kLayout, "", Kind::Dialog,
                       [] { return HealthingView::create(411000001); }, ""});
    entries.push_back({"HVRFireSoldierDlg", HVRFireSoldierDlg::kLayout, "", Kind::Dialog,
                       [] { return HVRFireSoldierDlg::create("107001"); }, ""});
    entries.push_back({"HVRCityStatusDlg", HVRCityStatusDlg::kLayout, "", Kind::Dialog,
                       [] { return HVRCityStatusDlg::create(); }, ""});
    // The embassy's reinforcements and the member list to send them to, with their rows.
    entries.push_back({"HVRReinforceDetailDlg", HVRReinforceDetailDlg::kLayout, "", Kind::Dialog,
                       [] { return HVRReinforceDetailDlg::create(); }, ""});
    entries.push_back({"YuanJunDetailCell", YuanJunDetailCell::kLayout, "", Kind::Node,
                       [] { return YuanJunDetailCell::create(HVRYuanJunInfo::create()); }, ""});
    entries.push_back({"YuanJunSoldierCell", YuanJunSoldierCell::kLayout, "", Kind::Node,
                       [] { return YuanJunSoldierCell::create(engine::Dictionary::create()); }, ""});
    entries.push_back({"HVRReinforceDlg", HVRReinforceDlg::kLayout, "", Kind::Dialog,
                       [] {
                           // It opens only with a building of type 401000: one for the moment.
                           auto& buildings = HVRGlobalData::shared()->buildings;
                           const bool had = buildings.count(401000001) != 0;
                           buildings[401000001].itemId = 401000;
                           HVRReinforceDlg* dialog = HVRReinforceDlg::create();
                           if (!had) buildings.erase(401000001);
                           return dialog;
                       },
                       ""});
    entries.push_back({"YuanJunCell", YuanJunCell::kLayout, "", Kind::Node,
                       [] { return YuanJunCell::create(engine::autoreleasedOrNull(new HVRPlayerInfo(), true)); }, ""});
    // The watch tower's explore points and their rows.
    entries.push_back({"HVRExploreInfoListDlg", HVRExploreInfoListDlg::kLayout, "", Kind::Dialog,
                       [] { return HVRExploreInfoListDlg::create(417000001); }, ""});
    entries.push_back({"HVRExploreInfoCell", HVRExploreInfoCell::kLayout, "", Kind::Node,
                       [] { return HVRExploreInfoCell::create(engine::Dictionary::create()); }, ""});
    entries.push_back({"HVRAllianceAttackCell", HVRAllianceAttackCell::kLayout, "", Kind::Node,
                       [] { return HVRAllianceAttackCell::create(""); }, ""});
    entries.push_back(omitted("HVRTextCell2", "built in code: one line of the exploration log"));
    // The war list, its rows and head slots, and the fight bulletin with its lines; the rows open
    // with a rally of the alliance and a bulletin line with a won fight.
    entries.push_back({"HVRAllianceWarDlg", HVRAllianceWarDlg::kLayout, "", Kind::Dialog,
                       [] { return HVRAllianceWarDlg::create(0); }, ""});
    entries.push_back({"HVRAllianceWarCell", HVRAllianceWarCell::kLayout, "", Kind::Node,
                       [] {
                           HVRAllianceTeamInfo* rally = HVRAllianceTeamInfo::create();
                           rally->setTeamId("team-1");
                           rally->setMySide(1);
                           rally->setBattleType(2);
                           return HVRAllianceWarCell::create(rally, 1);
                       },
                       ""});
    entries.push_back({"HVRAllianceWarHeadCell", HVRAllianceWarHeadCell::kLayout, "", Kind::Node,
                       [] { return HVRAllianceWarHeadCell::create(HVRAllianceWarHeadCell::kEmptySlot, 0, "", 0, -1); },
                       ""});
    entries.push_back({"HVRAllianceWarResultDlg", HVRAllianceWarResultDlg::kLayout, "", Kind::Dialog,
                       [] { return HVRAllianceWarResultDlg::create(); }, ""});
    entries.push_back({"HVRAllianceWarResultCell", "AllianceWarResultCell", "", Kind::Node,
                       [] {
                           HVRAllianceFightInfo* line = HVRAllianceFightInfo::create();
                           line->parseInfo(R"({"win":0,"type":2,"att":{"name":"Ann"},"def":{"name":"Bob"}})");
                           return HVRAllianceWarResultCell::create(line, 0);
                       },
                       ""});
    // A rally's detail opens with a rally of the player, its rows with a member; the wait-time
    // chooser with a tile.
    entries.push_back({"HVRAllianceWarDetailDlg", HVRAllianceWarDetailDlg::kLayout, "", Kind::Dialog,
                       [] {
                           HVRAllianceTeamInfo* rally = HVRAllianceTeamInfo::create();
                           rally->setTeamId("team-1");
                           rally->setMySide(1);
                           rally->setBattleType(2);
                           return HVRAllianceWarDetailDlg::create(rally);
                       },
                       ""});
    entries.push_back({"AllianceTeamDetailCell", AllianceTeamDetailCell::kLayout, "", Kind::Node,
                       [] {
                           HVRYuanJunInfo* member = HVRYuanJunInfo::create();
                           member->setSoldiers(engine::Array::create());
                           return AllianceTeamDetailCell::create(member, nullptr, false, 2, "team-1", 0, 0);
                       },
                       ""});
    entries.push_back({"HVRAllianceMassTeamDlg", "AllianceMassTeamView", "", Kind::Dialog,
                       [] { return HVRAllianceMassTeamDlg::create(1203); }, ""});
    entries.push_back(standIn("HVREquipForgeCategoryDlg", "the equipment"));
    entries.push_back(standIn("HVREquipForgeStorageDlg", "the equipment"));
    // The hero-equipment forge's material cell and obtained-equipment pop-up.
    entries.push_back({"HVREquipMaterialCell", HVREquipMaterialCell::kLayout, "", Kind::Node,
                       [] { return HVREquipMaterialCell::create("300010", 2, 4); }, ""});
    entries.push_back({"HVREquipShowInfoDlg", HVREquipShowInfoDlg::kLayout, "", Kind::Dialog,
                       [] { return HVREquipShowInfoDlg::create(""); }, ""});
    // The main screen's dialogs of later features.
    entries.push_back(standIn("HVRGeneralInfoDlg", "the generals"));
    entries.push_back({"HVRMoveToDlg", HVRMoveToDlg::kLayout, "", Kind::Dialog, [] { return HVRMoveToDlg::create(); }, ""});
    entries.push_back({"HVRFavoriteList", HVRFavoriteList::kLayout, "", Kind::Dialog, [] { return HVRFavoriteList::create(); }, ""});
    entries.push_back({"HVRCrossServerAlertView", HVRCrossServerAlertView::kLayout, "", Kind::Dialog,
                       [] { return HVRCrossServerAlertView::create(); }, ""});
    entries.push_back(omitted("HVRPlacementDialog", "the placement dialogs' base, opened as one of them"));
    entries.push_back({"HVRFavoriteListCell", HVRFavoriteListCell::kLayout, "", Kind::Node, [] {
                           HVRFavoriteTile tile;
                           tile.point = engine::Vec2(600, 600);
                           tile.name = "Iron hills";
                           tile.isNew = true;
                           return HVRFavoriteListCell::create(tile, nullptr);
                       }, ""});
    entries.push_back(omitted("HVRShowNode", "the record of one side-column entry of the main screen, not a view"));
    // What the activity buildings open.
    entries.push_back(standIn("HVRGoldMineDlg", "the gold mine"));
    entries.push_back({"HVROpenTileDlg", HVROpenTileDlg::kLayout, "", Kind::Dialog,
                       [] { return HVROpenTileDlg::create(3); }, ""});
    entries.push_back(standIn("HVRActivityBeginDlg", "the events"));
    entries.push_back(standIn("BaoZangView", "the social networks"));
    entries.push_back(standIn("HVRAprilFoolActDlg", "the events"));
    // What the city's national flag opens.
    entries.push_back(standIn("LanguageSettingView", "the settings"));
    // What the rescue helicopter opens.
    entries.push_back({"HVRRescueDlg", HVRRescueDlg::kLayout, "", Kind::Dialog, [] { return HVRRescueDlg::create(); }, ""});
    entries.push_back({"HVRExploreQuestDlg", HVRExploreQuestDlg::kLayout, "", Kind::Dialog,
                       [] { return HVRExploreQuestDlg::create(); }, ""});
    entries.push_back({"HVRRescueRewardDlg", HVRRescueRewardDlg::kLayout, "", Kind::Node,
                       [] { return HVRRescueRewardDlg::create(); }, ""});
    entries.push_back({"ExploreCell", ExploreCell::kLayout, "", Kind::Node,
                       [] { return ExploreCell::create(HVRRecordHelpers::dbItem("t-1"), nullptr, 0); }, ""});
    entries.push_back({"ExploreQuestDetailCell", ExploreQuestDetailCell::kLayout, "", Kind::Node,
                       [] { return ExploreQuestDetailCell::create("wood", 100); }, ""});
    entries.push_back(omitted("ExploreQuestDetailView", "built in code: the reward table of an unfolded explore row"));
    // The zombie attack's notice places itself on the hint level, so the row takes it out again;
    // its result opens as a pop-up.
    entries.push_back({"HVRZombieAttackNewView", HVRZombieAttackNewView::kLayout, "", Kind::Node,
                       [] {
                           HVRZombieAttackNewView* notice = HVRZombieAttackNewView::create(1);
                           if (notice) notice->removeFromParent();
                           return notice;
                       },
                       ""});
    entries.push_back({"HVRCityCrashView", HVRCityCrashView::kLayout, "", Kind::Node,
                       [] { return HVRCityCrashView::create(); }, ""});
    entries.push_back({"HVRZombieAttackWinDlg", HVRZombieAttackWinDlg::kLayout, "", Kind::Dialog,
                       [] { return HVRZombieAttackWinDlg::create(); }, ""});
    // The tutorial's overlay and story views, as the guide and the loading scene make them.
    entries.push_back({"HVRGuideLayer", HVRGuideLayer::kLayout, "", Kind::Node, [] { return HVRGuideLayer::create(); }, ""});
    entries.push_back({"HVRPlotView", HVRPlotView::kLayout, HVRPlotView::kLoopTimeline, Kind::Node,
                       [] { return HVRPlotView::create("3010100"); }, ""});
    entries.push_back({"HVRGuidePlotTip", "GuidePlotViewCCB", "", Kind::Node,
                       [] { return HVRGuidePlotTip::create("3110113"); }, ""});
    entries.push_back({"HVRManhuaView", HVRManhuaView::kLayout, "", Kind::Node, [] { return HVRManhuaView::create(); }, ""});
    entries.push_back({"HVRStoryView", HVRStoryView::kLayout, "", Kind::Node, [] { return HVRStoryView::create(); }, ""});
    entries.push_back({"HVRGuideTroopChooseView", HVRGuideTroopChooseView::kLayout, "", Kind::Node,
                       [] { return HVRGuideTroopChooseView::create(); }, ""});
    // The castle-colour picker the city opens for a castle-colour item.
    entries.push_back({"HVRChangeCastleColorDlg", HVRChangeCastleColorDlg::kLayout, "", Kind::Dialog,
                       [] { return HVRChangeCastleColorDlg::create(0); }, ""});
    // The faction choice the city can open as a pop-up.
    entries.push_back({"HVRShowSelectGroupDlg", HVRShowSelectGroupDlg::kLayout, "", Kind::Dialog,
                       [] { return HVRShowSelectGroupDlg::create(); }, ""});
    entries.push_back(standIn("IconDailyActivities", "the daily activities"));
    // The main screen's small dialogs: the monster warning opens as a pop-up; the login lottery
    // places itself in the running scene, so the row takes it out again to be placed like a view.
    entries.push_back({"HVRMonsterAttackUpDlg", HVRMonsterAttackUpDlg::kLayout, "", Kind::Dialog,
                       [] { return HVRMonsterAttackUpDlg::create(); }, ""});
    entries.push_back({"HVRLoginRewardDlg", HVRLoginRewardDlg::kLayout, "", Kind::Node,
                       [] {
                           HVRLoginRewardDlg* dialog = HVRLoginRewardDlg::create();
                           if (dialog) dialog->removeFromParent();
                           return dialog;
                       },
                       ""});
    // What the main screen's alliance and mail entries open.
    entries.push_back({"HVRJoinAllianceDlg", HVRJoinAllianceDlg::kLayout, "", Kind::Dialog,
                       [] { return HVRJoinAllianceDlg::create(11); }, ""});
    // Finding an alliance: a row of the search list, the join prompt in its join mode, the founding
    // dialog.
    entries.push_back({"JoinAlliaceCell", JoinAlliaceCell::kLayout, "", Kind::Node,
                       [] { return JoinAlliaceCell::create(nullptr, nullptr); }, ""});
    entries.push_back({"AllianceHelpViewCell", AllianceHelpViewCell::kLayout, "", Kind::Node,
                       [] { return AllianceHelpViewCell::create(); }, ""});
    entries.push_back({"AllianceSignCell", AllianceSignCell::kLayout, "", Kind::Node,
                       [] { return AllianceSignCell::create(0, true, true); }, ""});
    entries.push_back({"AllianceSignDetailed", AllianceSignDetailed::kLayout, "", Kind::Dialog,
                       [] { return AllianceSignDetailed::create(); }, ""});
    entries.push_back({"AllianceSignItemCell02", AllianceSignItemCell02::kLayout, "", Kind::Node,
                       [] { return AllianceSignItemCell02::create(); }, ""});
    entries.push_back(standIn("DailyActiveView", "the daily activity"));
    entries.push_back({"AllianceContriReWardCell", AllianceContriReWardCell::kLayout, "", Kind::Node,
                       [] { return AllianceContriReWardCell::create(); }, ""});
    entries.push_back({"HVRRwdShowDlg", HVRRwdShowDlg::kLayout, "", Kind::Dialog,
                       [] { return HVRRwdShowDlg::create(engine::Array::create(), false, "", 0); }, ""});
    entries.push_back({"HVRAlertAddAllianceDlg", "AlertAddAllianceView", "", Kind::Dialog,
                       [] { return HVRAlertAddAllianceDlg::create(nullptr, 0); }, ""});
    entries.push_back({"HVRCreateAllianceDlg", "AllianceCreateAllianceView", "", Kind::Dialog,
                       [] { return HVRCreateAllianceDlg::create(11); }, ""});
    entries.push_back(standIn("MailWritePopUpView", "the mail box"));
    // The main screen's side entries and buttons.
    entries.push_back(standIn("HVRExcitingEventsIcon", "the events hub"));
    // The gift icon is made only while an offer runs: the row puts up a sale of its own.
    entries.push_back({"ActivityBox", "ActivitiesCoin", "", Kind::Node,
                       [] {
                           HVRGoldExchangeItem* sale = registryOffer();
                           sale->id = "9801";
                           sale->type = HVRGoldExchangeItem::kTypeLimitedSale;
                           sale->end = HVRGlobalData::shared()->getWorldTime() + 3600;
                           HVRGlobalData::shared()->goldExchange[sale->id] = sale;
                           return ActivityBox::create(0);
                       },
                       ""});
    entries.push_back(standIn("HVRSettingDlg", "the account and settings"));
    entries.push_back(standIn("HVRGCMRewardDlg", "the rewards"));
    entries.push_back(standIn("VipDetailView", "the player profile and VIP"));
    entries.push_back(standIn("HVRSetAccountDlg", "the account and settings"));
    // The research tree the research guide opens.
    entries.push_back({"HVRScienceView", HVRScienceView::kLayout, "", Kind::Dialog,
                       [] { return HVRScienceView::create(0, 229993); }, ""});
    // A tree's cell and the detail pop-up it opens (a science the table may lack: drawn empty).
    entries.push_back({"HVRScienceCell", HVRScienceCell::kLayout, "", Kind::Node,
                       [] { return HVRScienceCell::create(700100, nullptr, nullptr, 0, 0); }, ""});
    entries.push_back({"HVRScienceDlg", HVRScienceDlg::kLayout, "", Kind::Dialog,
                       [] { return HVRScienceDlg::create(700100); }, ""});
    // A unit's information and dismissal, for a soldier type of the barracks.
    entries.push_back({"HVRSoldierInfoDlg", HVRSoldierInfoDlg::kLayout, "", Kind::Dialog,
                       [] {
                           HVRArmyInfo& unit = HVRGlobalData::shared()->soldiers["107001"];
                           unit.id = "107001";
                           return HVRSoldierInfoDlg::create(&unit, 423000006);
                       },
                       ""});
    // The forecast guide's card, for an entry the database does not hold here.
    entries.push_back({"HVRForeGuideDlg", HVRForeGuideDlg::kLayout, "", Kind::Dialog,
                       [] { return HVRForeGuideDlg::create("11000000"); }, ""});
    // The upgrade dialog's requirement rows and its purchase confirmation, as the dialog makes them.
    entries.push_back({"UpgradeCell", UpgradeCell::kLayout, "", Kind::Node,
                       [] { return UpgradeCell::create(UpgradeCell::kResource, 1, 500, false); }, ""});
    entries.push_back({"UpgradeTitleCell", UpgradeTitleCell::kLayout, "", Kind::Node,
                       [] { return UpgradeTitleCell::create("A heading"); }, ""});
    entries.push_back({"HVRBuyResConfirmDlg", HVRBuyResConfirmDlg::kLayout, "", Kind::Dialog,
                       [] {
                           return HVRBuyResConfirmDlg::create(1200, 0, 0, 500, 0, 40, nullptr, nullptr, "", "");
                       },
                       ""});
    // The presenters of the seams: they open the views above, they are none.
    entries.push_back(omitted("HVRHintPresenter", "the data layer's hint cards, notices and banners, not a view"));
    // The world controller's march and missile dialogs and the camp detail, made as it makes them.
    entries.push_back({"HVRMarchDlg", HVRMarchDlg::kLayout, "Default Timeline", Kind::Dialog,
                       [] { return HVRMarchDlg::create(1, 1203, 1, 0, -1, -1, "", 0); }, ""});
    entries.push_back({"HVRMissileSelectDlg", HVRMissileSelectDlg::kLayout, "", Kind::Dialog,
                       [] {
                           HVRWorldCityInfo target;
                           target.setInfo(1203);
                           return HVRMissileSelectDlg::create(target);
                       },
                       ""});
    entries.push_back({"HVRMonsterAttackDetailDlg", HVRMonsterAttackDetailDlg::kLayout, "", Kind::Dialog,
                       [] { return HVRMonsterAttackDetailDlg::create(1203); }, ""});
    entries.push_back(omitted("HVRTextCell", "built in code: one label, a line of the maze view's record list"));
    // A missile row, for a type the game data lacks.
    entries.push_back({"MissileSelectCell", MissileSelectCell::kLayout, "", Kind::Node,
                       [] { return MissileSelectCell::create("110101"); }, ""});
    // The batch purchase of an item requirement row (five needed, two bundles of the row's item
    // when the database sells it), and one of its bundle rows.
    entries.push_back({"HVRBatchBuyItemDlg", HVRBatchBuyItemDlg::kLayout, "", Kind::Dialog,
                       [] { return HVRBatchBuyItemDlg::create(200032, 5); }, ""});
    entries.push_back({"HVRBatchItemCell", HVRBatchItemCell::kLayout, "", Kind::Node,
                       [] { return HVRBatchItemCell::create(200032, 10, 900); }, ""});
    entries.push_back({"HVRAllianceIntroTip", HVRAllianceIntroTip::kLayout, "", Kind::Node,
                       [] { return HVRAllianceIntroTip::create(true, engine::Vec2(0, 60), "A tip"); }, ""});
    // The alliance settings, their function cells and the language grid's languages.
    entries.push_back({"HVRUpdateAllianceInfoDlg", HVRUpdateAllianceInfoDlg::kLayout, "", Kind::Dialog,
                       [] { return HVRUpdateAllianceInfoDlg::create(-1); }, ""});
    entries.push_back({"HVRAllianceChangeFunCell", HVRAllianceChangeFunCell::kLayout, "", Kind::Node,
                       [] {
                           return HVRAllianceChangeFunCell::create(
                               "115046", &HVRGlobalData::shared()->playerInfo.allianceInfo, kSettingIntro);
                       },
                       ""});
    entries.push_back({"HVRLangCell", HVRLangCell::kLayout, "", Kind::Node,
                       [] { return HVRLangCell::create("115601", true); }, ""});
    entries.push_back(omitted("HVRLangListView", "built in code in the language section of a settings cell, over "
                                                 "its host node (tests/alliancemanage opens it there)"));
    entries.push_back(omitted("HVRAllianceFlagCell", "built in code for the settings cell's flag grid, which no "
                                                     "setting shows"));
    // The world's tile pop-ups and tile dialogs, each made for a sample tile.
    entries.push_back(omitted("HVRBaseTile", "the base of the tile rings; each ring is listed"));
    auto sampleTile = []() -> HVRWorldCityInfo& {
        static HVRWorldCityInfo tile;
        tile.setInfo(721201);
        return tile;
    };
    // The rings that build their buttons play the sequence of their count for the sample tile.
    entries.push_back({"HVRBlankTile", HVRBaseTile::kLayout, "FadeIn23", Kind::Node, [=] { return HVRBlankTile::create(sampleTile()); }, ""});
    entries.push_back({"HVRPlayerTile", HVRBaseTile::kLayout, "FadeIn213", Kind::Node, [=] { return HVRPlayerTile::create(sampleTile()); }, ""});
    entries.push_back({"HVRResourceTile", HVRBaseTile::kLayout, "FadeIn23", Kind::Node, [=] { return HVRResourceTile::create(sampleTile()); }, ""});
    entries.push_back({"HVRMonsterTile", HVRBaseTile::kLayout, "FadeIn23", Kind::Node, [=] { return HVRMonsterTile::create(sampleTile()); }, ""});
    entries.push_back(omitted("HVRTerritoryBaseTile", "the base of the fort and resource point rings; each is listed"));
    // A fort or resource point the table lacks rings as its own alliance's, building: two buttons.
    entries.push_back({"HVRTerritoryTile", HVRBaseTile::kLayout, "FadeIn23", Kind::Node, [=] { return HVRTerritoryTile::create(sampleTile()); }, ""});
    entries.push_back({"HVRTerritoryResourceTile", HVRBaseTile::kLayout, "FadeIn23", Kind::Node,
                       [=] { return HVRTerritoryResourceTile::create(sampleTile()); }, ""});
    entries.push_back({"HVRThroneTile", HVRBaseTile::kLayout, "", Kind::Node, [=] { return HVRThroneTile::create(sampleTile()); }, ""});
    entries.push_back({"HVRThroneTileLittle", HVRBaseTile::kLayout, "", Kind::Node,
                       [=] { return HVRThroneTileLittle::create(sampleTile()); }, ""});
    entries.push_back({"HVRTrebuchetTile", HVRBaseTile::kLayout, "", Kind::Node, [=] { return HVRTrebuchetTile::create(sampleTile()); }, ""});
    entries.push_back({"HVROldBaseTile", HVROldBaseTile::kLayout, "", Kind::Node, [=] { return HVROldBaseTile::create(sampleTile()); }, ""});
    entries.push_back({"HVRWildMonsterDlg", HVRWildMonsterDlg::kLayout, "", Kind::Dialog,
                       [=] { return HVRWildMonsterDlg::create(sampleTile()); }, ""});
    entries.push_back({"HVRActBossDlg", HVRActBossDlg::kLayout, "", Kind::Dialog, [=] { return HVRActBossDlg::create(sampleTile()); }, ""});
    entries.push_back({"HVRMonsterAttackDetailDlg2", HVRMonsterAttackDetailDlg2::kLayout, "", Kind::Dialog,
                       [=] { return HVRMonsterAttackDetailDlg2::create(sampleTile().cityIndex); }, ""});
    entries.push_back({"LittleWarNoticeInfoView", LittleWarNoticeInfoView::kLayout, "", Kind::Dialog,
                       [=] { return LittleWarNoticeInfoView::create(sampleTile()); }, ""});
    entries.push_back({"HVRMoveCityDlg", HVRMoveCityDlg::kLayout, "", Kind::Dialog, [] {
                           HVRMoveCityDlg* dialog = HVRMoveCityDlg::create();
                           if (dialog) dialog->addMailUid("mail-1");
                           return dialog;
                       }, ""});
    entries.push_back({"HVRAllianceAreaView", HVRAllianceAreaView::kLayout, "", Kind::Dialog,
                       [] { return HVRAllianceAreaView::create("Fort", 721201); }, ""});
    entries.push_back({"HVRSuperMineDlg", HVRSuperMineDlg::kLayout, "", Kind::Dialog, [] { return HVRSuperMineDlg::create(1, 721201); }, ""});
    // What the tile rings' buttons open, with the arguments the rings give.
    entries.push_back({"KingdomAppointView", KingdomAppointView::kLayout, "", Kind::Dialog,
                       [] { return KingdomAppointView::create("u-2", "Rival"); }, ""});
    entries.push_back({"HVRCrossServerMoveCityView", HVRCrossServerMoveCityView::kLayout, "", Kind::Dialog,
                       [] { return HVRCrossServerMoveCityView::create(); }, ""});
    entries.push_back({"HVRResourceTileInfoDlg", HVRResourceTileInfoDlg::kLayout, "", Kind::Dialog,
                       [=] { return HVRResourceTileInfoDlg::create(sampleTile()); }, ""});
    entries.push_back({"ResourceTroopInfo", ResourceTroopInfo::kLayout, "", Kind::Node,
                       [] {
                           engine::Dictionary* row = engine::Dictionary::create();
                           row->setObject(engine::String::create("107003"), "armyId");
                           row->setObject(engine::String::create("1200"), "count");
                           return ResourceTroopInfo::create(row);
                       },
                       ""});
    entries.push_back({"HVRMonsterDetailDlg", HVRMonsterDetailDlg::kLayout, "", Kind::Dialog,
                       [] { return HVRMonsterDetailDlg::create(721201); }, ""});
    entries.push_back({"HVRAllianceInfoMemberDlg", HVRAllianceInfoMemberDlg::kLayout, "", Kind::Dialog,
                       [] { return HVRAllianceInfoMemberDlg::create("a-1", false, 1); }, ""});
    entries.push_back({"HVRAllianceTerritoryDlg", HVRAllianceTerritoryDlg::kLayout, "", Kind::Dialog,
                       [] { return HVRAllianceTerritoryDlg::create(721201, 1); }, ""});
    entries.push_back({"HVRAllianceAcDlg", HVRAllianceAcDlg::kLayout, "", Kind::Dialog,
                       [] { return HVRAllianceAcDlg::create(nullptr); }, ""});
    entries.push_back({"HVRAllianceAcRdDlg", HVRAllianceAcRdDlg::kLayout, "", Kind::Dialog,
                       [] { return HVRAllianceAcRdDlg::create(); }, ""});
    entries.push_back({"AllianceActivityRewardCell", AllianceActivityRewardCell::kLayout, "", Kind::Node, [] {
                           engine::Dictionary* reward = engine::Dictionary::create();
                           reward->setObject(engine::String::create("0"), "type");
                           reward->setObject(engine::String::create("1200"), "value");
                           return AllianceActivityRewardCell::create(reward);
                       }, ""});
    entries.push_back({"ActivityHistoryView", ActivityHistoryView::kLayout, "", Kind::Dialog,
                       [] { return ActivityHistoryView::create(2); }, ""});
    entries.push_back({"HVRAllianceActBossDlg", HVRAllianceActBossDlg::kLayout, "", Kind::Node,
                       [] { return HVRAllianceActBossDlg::create(HVRActivityEventObj::create()); }, ""});
    entries.push_back({"HVRAllianceExploreDlg", HVRAllianceExploreDlg::kLayout, "", Kind::Dialog,
                       [] { return HVRAllianceExploreDlg::create(721201); }, ""});
    // The prison and the clone building as the building ring opens them (a prison of no captives,
    // the own lord without a record), the captive's rename and profile the prison opens.
    entries.push_back({"PrisonView", PrisonView::kLayout, "", Kind::Dialog, [] { return PrisonView::create(461000001); }, ""});
    entries.push_back(omitted("PrisonInfo", "the record a prison portrait shows, not a view"));
    entries.push_back(omitted("PrisonScrollView", "built in code: a touch catcher, a middle band and the prison table "
                                                  "whose PrisonCatchCell cells bring their layout"));
    entries.push_back({"CloneView", CloneView::kLayout, "", Kind::Dialog, [] { return CloneView::create(462000001); }, ""});
    entries.push_back({"HVRChangeNickNameDlg", HVRChangeNickNameDlg::kLayout, "", Kind::Dialog,
                       [] { return HVRChangeNickNameDlg::create("200021", "cap-1"); }, ""});
    entries.push_back(standIn("HVRPlayerInfoBtnDlg", "the player actions"));
    entries.push_back({"HVRRoleInfoDlg", HVRRoleInfoDlg::kLayout, "", Kind::Dialog,
                       [] { return HVRRoleInfoDlg::create("cap-1"); }, ""});
    // The march dialog's general card (its sheets loaded by itself) and the first visit's tip,
    // which nothing opens yet.
    entries.push_back({"HVRMarchHeroInfoDlg", HVRMarchHeroInfoDlg::kLayout, "", Kind::Dialog,
                       [] { return HVRMarchHeroInfoDlg::create("300001", 0); }, ""});
    entries.push_back({"HVRGoWorldTipDlg", HVRGoWorldTipDlg::kLayout, "", Kind::Dialog, [] { return HVRGoWorldTipDlg::create(); }, ""});
    // The bookmark dialog a tile pop-up opens from its marker.
    entries.push_back({"HVRAddFavorite", HVRAddFavorite::kFavoriteLayout, "", Kind::Node,
                       [] { return HVRAddFavorite::create(721201, "Untitled", 0); }, ""});
    // The scout dialog of a tile pop-up; the state animation over an alliance building.
    entries.push_back({"HVRScoutDlg", "ScoutInfo", "", Kind::Node, [=]() -> engine::Node* {
                           auto* dialog = new HVRScoutDlg(sampleTile());
                           return engine::autoreleasedOrNull(dialog, dialog->init());
                       }, ""});
    // The fort and resource point panels for a tile of the world's table, the fort's garrison row
    // and effects, the resource point's troop grid and the unlock conditions of a fort.
    auto territoryTile = []() -> HVRWorldCityInfo& {
        HVRWorldCityInfo& tile = HVRWorldController::getInstance()->cityTable[721201];
        tile.setInfo(721201);
        return tile;
    };
    entries.push_back({"TerritoryInformationView", TerritoryInformationView::kLayout, "", Kind::Dialog,
                       [=] { return TerritoryInformationView::create(territoryTile()); }, ""});
    entries.push_back({"TerritoryInformationCell", TerritoryInformationCell::kLayout, "", Kind::Node,
                       [] { return TerritoryInformationCell::create(HVRYuanJunInfo::create(), nullptr, 0, 721201); }, ""});
    entries.push_back({"TerritoryResourceInfoView", TerritoryResourceInfoView::kLayout, "", Kind::Dialog,
                       [=] { return TerritoryResourceInfoView::create(territoryTile()); }, ""});
    entries.push_back({"TerritoryResourceDetailView", TerritoryResourceDetailView::kLayout, "", Kind::Dialog,
                       [=] { return TerritoryResourceDetailView::create(territoryTile()); }, ""});
    entries.push_back(omitted("TerritoryResourcePanel", "the base of the two resource point panels; each is listed"));
    entries.push_back({"TerritoryResourceTroopInfo", TerritoryResourceTroopInfo::kLayout, "", Kind::Node,
                       [] { return TerritoryResourceTroopInfo::create(engine::Dictionary::create()); }, ""});
    entries.push_back({"TerritoryFunctionView", TerritoryFunctionView::kLayout, "", Kind::Dialog,
                       [] { return TerritoryFunctionView::create(2); }, ""});
    entries.push_back({"TerritoryFunctionCell", TerritoryFunctionCell::kLayout, "", Kind::Node,
                       [] { return TerritoryFunctionCell::create("10", "115373", "115374", "1", 1); }, ""});
    entries.push_back({"TerritoryUnlockTipsView", TerritoryUnlockTipsView::kLayout, "", Kind::Dialog,
                       [] { return TerritoryUnlockTipsView::create("Fort 2", 2); }, ""});
    // The territory list's section row (the forts, open) and a building row of a placed fort
    // beside a locked slot.
    entries.push_back({"HVRAllianceTerritoryInfoCell", HVRAllianceTerritoryInfoCell::kLayout, "", Kind::Node,
                       [] { return HVRAllianceTerritoryInfoCell::create(0, 1, true); }, ""});
    entries.push_back({"HVRAllianceTerritoryCell", HVRAllianceTerritoryCell::kLayout, "", Kind::Node,
                       [] {
                           HVRAllianceTerritoryInfo* fort = HVRAllianceTerritoryInfo::create();
                           fort->type = HVRAllianceTerritoryInfo::kTypeTower;
                           fort->parsed = 1;
                           fort->pointId = 721201;
                           fort->stat = 2;
                           HVRAllianceTerritoryInfo* locked = HVRAllianceTerritoryInfo::create();
                           locked->type = HVRAllianceTerritoryInfo::kTypeTower;
                           locked->pointId = -1;
                           locked->isLocked = true;
                           locked->count = 2;
                           return HVRAllianceTerritoryCell::create(2, 0, 721201, fort, locked, fort->type);
                       },
                       ""});
    entries.push_back({"HVRCheckAllianceInfoDlg", HVRCheckAllianceInfoDlg::kLayout, "", Kind::Dialog,
                       [] {
                           HVRAllianceInfo alliance;
                           alliance.uid = "al-9";
                           alliance.name = "Iron Ford";
                           alliance.abbr = "IRF";
                           return HVRCheckAllianceInfoDlg::create(alliance);
                       },
                       ""});
    entries.push_back({"HVRAAreaBuildCCB", "WordBuild", "FadeIn", Kind::Node,
                       [] { return HVRAAreaBuildCCB::create()->setCCBName("WordBuild"); }, ""});
    // The march composition's troop row and general cell; the walking preview is built in code.
    entries.push_back({"SoldierCell", SoldierCell::kLayout, "", Kind::Node,
                       [] { return SoldierCell::create("107001", 0, -1, 0); }, ""});
    entries.push_back({"HeroCell", HeroCell::kLayout, "", Kind::Node, [] { return HeroCell::create("300001"); }, ""});
    entries.push_back(omitted("MarchToop", "built in code: the march dialog's walking preview"));
    entries.push_back(omitted("Toopx", "built in code: one block of the march preview"));
    entries.push_back(omitted("ToopSoldier", "built in code: one figure of the march preview"));
    // The end of a battle replay.
    entries.push_back({"HVRBattleResulDlg", HVRBattleResulDlg::kLayout, "", Kind::Dialog, [] { return HVRBattleResulDlg::create(); }, ""});
    entries.push_back({"ItemStatusTypeCell", ItemStatusTypeCell::kLayout, "loop", Kind::Node,
                       [] { return ItemStatusTypeCell::create(0, nullptr); }, ""});
    entries.push_back(omitted("NewItemStatusTypeCell", "built in code: the status table's row around ItemStatusTypeCell"));
    entries.push_back({"HVRUseItemStatusDlg", HVRUseItemStatusDlg::kLayout, "", Kind::Dialog,
                       [] { return HVRUseItemStatusDlg::create(1, "Protection", "Keeps the city safe"); }, ""});
    entries.push_back({"UseItemStatusCell", UseItemStatusCell::kLayout, "", Kind::Node,
                       [] { return UseItemStatusCell::create(200001, "", 0); }, ""});
    // The watchtower's rows and detail: a row and a detail of no march show their empty layout.
    entries.push_back({"EnemyInfoCell", EnemyInfoCell::kLayout, "", Kind::Node,
                       [] { return EnemyInfoCell::create(0, 417000001); }, ""});
    entries.push_back({"HVREnemyInfoDetail2Dlg", HVREnemyInfoDetail2Dlg::kLayout, "", Kind::Dialog,
                       [] { return HVREnemyInfoDetail2Dlg::create("", 417000001, 0); }, ""});
    entries.push_back({"TitleCell", TitleCell::kLayout, "", Kind::Node, [] { return TitleCell::create("", ""); }, ""});
    entries.push_back(omitted("ArmyInfoCell", "built in code: one army of the march detail"));
    entries.push_back({"DetectNotArmyCell", DetectNotArmyCell::kLayout, "", Kind::Node,
                       [] { return DetectNotArmyCell::create("", "", 0, ""); }, ""});
    entries.push_back({"DetectArmyCell", DetectArmyCell::kLayout, "", Kind::Node,
                       [] { return DetectArmyCell::create("107001", 1, 10, false, ""); }, ""});
    // The titan's skill list, its rows and a buff's pop-up, the scroll shop and its rows, and the
    // idle-reward notice (with no titan state: empty lists, an unknown skill and buff).
    entries.push_back({"HVRTitanSkillDlg", HVRTitanSkillDlg::kLayout, "", Kind::Dialog, [] { return HVRTitanSkillDlg::create(); }, ""});
    entries.push_back({"HVRTitanSkillCell", HVRTitanSkillCell::kLayout, "", Kind::Node,
                       [] { return HVRTitanSkillCell::create("2820001"); }, ""});
    entries.push_back({"HVRTitanBuffDlg", HVRTitanBuffDlg::kLayout, "", Kind::Dialog,
                       [] { return HVRTitanBuffDlg::create("2820001", "2830001", nullptr, nullptr); }, ""});
    entries.push_back({"HVRTitanScrollDlg", HVRTitanScrollDlg::kLayout, "", Kind::Dialog, [] { return HVRTitanScrollDlg::create(); }, ""});
    entries.push_back({"HVRTitanScrollCell", HVRTitanScrollCell::kLayout, "", Kind::Node,
                       [] { return HVRTitanScrollCell::create("2700001"); }, ""});
    entries.push_back({"HVRTitanNoticeDlg", HVRTitanNoticeDlg::kLayout, "", Kind::Dialog,
                       [] { return HVRTitanNoticeDlg::create(nullptr, "0 ", "3 "); }, ""});
    // The titan game's level list.
    entries.push_back({"HVRTitanLevelCell", HVRTitanLevelCell::kLayout, "", Kind::Node,
                       [] { return HVRTitanLevelCell::create(1); }, ""});
    // The new-player tutorial's scripted row over the watchtower list.
    entries.push_back({"FakeEnemyInfoCell", FakeEnemyInfoCell::kLayout, "", Kind::Node,
                       [] { return FakeEnemyInfoCell::create(); }, ""});
    // The tutorial world's tile pop-up, march countdown row and rescue march.
    entries.push_back({"HVRFakeMapBtn", HVRFakeMapBtn::kLayout, "", Kind::Node, [] { return HVRFakeMapBtn::create(); }, ""});
    entries.push_back({"HVRFakeMarchCD", HVRFakeMarchCD::kLayout, "", Kind::Node,
                       [] { return HVRFakeMarchCD::create(4, true); }, ""});
    entries.push_back({"HVRFakeRescueMarch", HVRFakeRescueMarch::kLayout, "rescue", Kind::Node,
                       [] { return HVRFakeRescueMarch::create(); }, ""});
    // The troop panel over a march (a sample march of the player in the world's table), the
    // troop information dialog, its list and one cell.
    entries.push_back({"HVRTroopInfoPanel", HVRBaseTile::kLayout, "FadeIn213", Kind::Node, [] {
                           auto* march = HVRMarchInfo::create();
                           march->uuid = "sample-march";
                           march->ownerType = 0;
                           march->endTime = HVRWorldController::getInstance()->getTime() + 600000;
                           HVRWorldController::getInstance()->marchs[march->uuid] = march;
                           return HVRTroopInfoPanel::create(march->uuid);
                       }, ""});
    entries.push_back({"HVRTroopInfoDlg", HVROldBaseTile::kInfoLayout, "", Kind::Node,
                       [] { return HVRTroopInfoDlg::create("", false); }, ""});
    entries.push_back(omitted("HVRTroopInfoView", "built in code: a scroll list of HVRTroopArmyCell cells"));
    entries.push_back({"HVRTroopArmyCell", HVRTroopArmyCell::kLayout, "", Kind::Node,
                       [] { return HVRTroopArmyCell::create("Infantry", "1,000", "107001", ""); }, ""});
    // What an opened chest gave: a reply of three rewards (wood, an item, silver) and one row.
    entries.push_back({"HVRChestUseDlg", HVRChestUseDlg::kLayout, "", Kind::Dialog,
                       [] {
                           auto reward = [](const char* type, engine::Ref* value) {
                               auto* entry = engine::Dictionary::create();
                               entry->setObject(engine::String::create(type), "type");
                               entry->setObject(value, "value");
                               return entry;
                           };
                           auto* goods = engine::Dictionary::create();
                           goods->setObject(engine::String::create("200001"), "itemId");
                           goods->setObject(engine::String::create("2"), "num");
                           auto* rewards = engine::Array::create();
                           rewards->addObject(reward("0", engine::String::create("1000")));
                           rewards->addObject(reward("7", goods));
                           rewards->addObject(reward("4", engine::String::create("500")));
                           auto* effect = engine::Dictionary::create();
                           effect->setObject(rewards, "reward");
                           auto* reply = engine::Dictionary::create();
                           reply->setObject(effect, "itemEffectObj");
                           return HVRChestUseDlg::create(reply);
                       },
                       ""});
    // The item dialogs: the count selector of item 200001, the confirmation of 3 gold a unit.
    entries.push_back({"ToolNumSelectView", ToolNumSelectView::kLayout, "", Kind::Dialog,
                       [] { return ToolNumSelectView::create(200001); }, ""});
    entries.push_back({"HVRStoreBuyConfirmDlg", HVRStoreBuyConfirmDlg::kLayout, "", Kind::Dialog,
                       [] { return HVRStoreBuyConfirmDlg::create("", "Bread", "Fresh bread", 3, 1, 5, 0); }, ""});
    entries.push_back({"HVRStoreMallCellTipDlg", HVRStoreMallCellTipDlg::kLayout, "", Kind::Dialog,
                       [] { return HVRStoreMallCellTipDlg::create("200001;2|200002;5", "Pack"); }, ""});
    entries.push_back({"HVRStoreMallCellTipReward", HVRStoreMallCellTipReward::kLayout, "", Kind::Node,
                       [] { return HVRStoreMallCellTipReward::create(7, 200001, 2, 0, false); }, ""});
    entries.push_back({"HVRChestUseViewCell", HVRChestUseViewCell::kLayout, "", Kind::Node,
                       [] {
                           HVRChestUseViewCell* row = HVRChestUseViewCell::create();
                           if (row) row->setData(0, "Wood", 1000, 0);
                           return row;
                       },
                       ""});
    return entries;
}

}  // namespace

const std::vector<HVRDialogEntry>& HVRDialogRegistry::entries() {
    static const std::vector<HVRDialogEntry> table = makeEntries();
    return table;
}

const HVRDialogEntry* HVRDialogRegistry::find(const std::string& className) {
    for (const HVRDialogEntry& entry : entries())
        if (entry.className == className) return &entry;
    return nullptr;
}

namespace {

using ArgumentMaker = std::function<engine::Node*(engine::Dictionary* args)>;

// The classes the controller layer opens by name with arguments, each read from the dictionary as
// the class's create takes them.
const std::map<std::string, ArgumentMaker>& argumentMakers() {
    using R = HVRDictReader;
    static const std::map<std::string, ArgumentMaker> makers = {
        // The reinforcement tip for the ally's city at "tileIndex".
        {"HVRReinforceTipDlg", [](engine::Dictionary* args) -> engine::Node* {
             return HVRReinforceTipDlg::create(R::getInt(args, "tileIndex"));
         }},
        // The reward view of a listed event: "id".
        {"ActivityRwdView", [](engine::Dictionary* args) -> engine::Node* {
             return ActivityRwdView::createByActId(R::getString(args, "id"));
         }},
        // The web recharge of an offer: "offer" (the offer object) and "uid".
        {"HVRRechargeDlg", [](engine::Dictionary* args) -> engine::Node* {
             auto* offer = args ? dynamic_cast<HVRGoldExchangeItem*>(args->objectForKey("offer")) : nullptr;
             return HVRRechargeDlg::create(offer, R::getString(args, "uid"));
         }},
        // The contents list of a gold-store offer: "offerId", "variant".
        {"GoldExchangeMoreListView", [](engine::Dictionary* args) -> engine::Node* {
             return GoldExchangeMoreListView::create(R::getInt(args, "offerId"), R::getInt(args, "variant"));
         }},
        // The player picker: "positionId", "mode", "giftId", "giftNameKey", and its "backTo".
        {"HVRAllianceInviteDlg", [](engine::Dictionary* args) -> engine::Node* {
             HVRAllianceInviteDlg* picker =
                     HVRAllianceInviteDlg::create(R::getInt(args, "positionId"), R::getInt(args, "mode"),
                                                  R::getString(args, "giftId"), R::getString(args, "giftNameKey"));
             if (picker) picker->setBackTo(R::getInt(args, "backTo"));
             return picker;
         }},
        // The gift list of an offer: "offerId".
        {"HVRFreeListDlg", [](engine::Dictionary* args) -> engine::Node* {
             return HVRFreeListDlg::create(R::getInt(args, "offerId"));
         }},
        // The recharge activity view: "kind".
        {"HVRRechargeActCell", [](engine::Dictionary* args) -> engine::Node* {
             return HVRRechargeActCell::create(R::getInt(args, "kind"));
         }},
        // A hero-equipment piece's pop-up: "uuid".
        {"HVREquipShowInfoDlg", [](engine::Dictionary* args) -> engine::Node* {
             return HVREquipShowInfoDlg::create(R::getString(args, "uuid"));
         }},
        // A general's march card: "generalId", "flag" (1: the caller holds the sheets).
        {"HVRMarchHeroInfoDlg", [](engine::Dictionary* args) -> engine::Node* {
             return HVRMarchHeroInfoDlg::create(R::getString(args, "generalId"), R::getInt(args, "flag"));
         }},
        // The store window: "storeType" (0 the store, 1 the item bag), "resourceFilter" (-1 when missing).
        {"HVRStoreDlg", [](engine::Dictionary* args) -> engine::Node* {
             return HVRStoreDlg::create(R::getInt(args, "storeType"),
                                        R::has(args, "resourceFilter") ? R::getInt(args, "resourceFilter") : -1);
         }},
        // The tip dialog: "text", "alignment" (engine::TextHAlignment).
        {"HVRTipsDlg", [](engine::Dictionary* args) -> engine::Node* {
             return HVRTipsDlg::create(R::getString(args, "text"),
                                       static_cast<engine::TextHAlignment>(R::getInt(args, "alignment")));
         }},
        // "category" (the research building's key), "scienceId" (the science type) and, when above 0,
        // the science it is pointed at ("attention").
        {"HVRScienceView",
         [](engine::Dictionary* args) -> engine::Node* {
             HVRScienceView* view =
                 HVRScienceView::create(HVRDictReader::getInt(args, "category"), HVRDictReader::getInt(args, "scienceId"));
             const int attention = HVRDictReader::getInt(args, "attention");
             if (view && attention > 0) view->setAttentionTo(attention);
             return view;
         }},
        // The second picked position of a building move ("HVRBuildingController::SetMoveBuildPos").
        {"HVRMoveBuildingDlg", [](engine::Dictionary*) -> engine::Node* { return HVRMoveBuildingDlg::create(); }},
        // A locked troop building's tip: "buildingType".
        {"HVRUnlockBuildingTipDlg",
         [](engine::Dictionary* args) -> engine::Node* {
             return HVRUnlockBuildingTipDlg::create(HVRDictReader::getInt(args, "buildingType"));
         }},
        // The rating push.
        {"HVRFiveStarTaskDlg", [](engine::Dictionary*) -> engine::Node* { return HVRFiveStarTaskDlg::create(); }},
        // The march composition: "startIndex", "targetIndex", "haveOwner", "troopLimit", "marchType"
        // (-1 when missing), "wtIndex" (-1 when missing), "team", "targetCityType".
        {"HVRMarchDlg",
         [](engine::Dictionary* args) -> engine::Node* {
             auto index = [args](const char* key) { return static_cast<uint32_t>(R::getInt64(args, key)); };
             auto orNone = [args](const char* key) { return R::has(args, key) ? R::getInt(args, key) : -1; };
             return HVRMarchDlg::create(index("startIndex"), index("targetIndex"), index("haveOwner"),
                                        R::getInt(args, "troopLimit"), orNone("marchType"), orNone("wtIndex"),
                                        R::getString(args, "team"), R::getInt(args, "targetCityType"));
         }},
        // The missile choice against the tile record of "index" in the world's tile table (an empty
        // record when the table has none; none is added).
        {"HVRMissileSelectDlg",
         [](engine::Dictionary* args) -> engine::Node* {
             const auto& tiles = HVRWorldController::getInstance()->cityTable;
             const auto tile = tiles.find(static_cast<uint32_t>(R::getInt64(args, "index")));
             return HVRMissileSelectDlg::create(tile != tiles.end() ? tile->second : HVRWorldCityInfo());
         }},
        // The camp detail of the tile "index".
        {"HVRMonsterAttackDetailDlg",
         [](engine::Dictionary* args) -> engine::Node* {
             return HVRMonsterAttackDetailDlg::create(static_cast<uint32_t>(R::getInt64(args, "index")));
         }},
        // The main city dialog of "buildingKey"; the breakdown of "buildingKey" and "kind".
        {"HVRMainCityDlg",
         [](engine::Dictionary* args) -> engine::Node* { return HVRMainCityDlg::create(R::getInt(args, "buildingKey")); }},
        {"HVRMainCityMoreDlg",
         [](engine::Dictionary* args) -> engine::Node* {
             return HVRMainCityMoreDlg::create(R::getInt(args, "buildingKey"), R::getInt(args, "kind"));
         }},
        // The batch purchase of an item: "itemId", "countNeeded".
        {"HVRBatchBuyItemDlg", [](engine::Dictionary* args) -> engine::Node* {
             return HVRBatchBuyItemDlg::create(R::getInt(args, "itemId"),
                                               R::getInt(args, "countNeeded"));
         }},
        // The detail of a rally: its record under "info" (an HVRAllianceTeamInfo; none gives null).
        {"HVRAllianceWarDetailDlg", [](engine::Dictionary* args) -> engine::Node* {
             auto* team = args ? dynamic_cast<HVRAllianceTeamInfo*>(args->objectForKey("info")) : nullptr;
             return HVRAllianceWarDetailDlg::create(team);
         }},
        // The rally wait-time chooser for the tile "tileIndex".
        {"HVRAllianceMassTeamDlg", [](engine::Dictionary* args) -> engine::Node* {
             return HVRAllianceMassTeamDlg::create(R::getInt(args, "tileIndex"));
         }},
        // The status item dialog: "statusType" (the status type + 1), "title", "text".
        {"HVRUseItemStatusDlg", [](engine::Dictionary* args) -> engine::Node* {
             return HVRUseItemStatusDlg::create(R::getInt(args, "statusType"), R::getString(args, "title"),
                                                R::getString(args, "text"));
         }},
        // A titan buff's pop-up: "skillId", "buffId" and the callbacks run after it closed, "onClose"
        // and "onClose2" (engine::CallFunc, either may be missing).
        {"HVRTitanBuffDlg", [](engine::Dictionary* args) -> engine::Node* {
             auto callback = [args](const char* key) {
                 return args ? dynamic_cast<engine::CallFunc*>(args->objectForKey(key)) : nullptr;
             };
             return HVRTitanBuffDlg::create(R::getString(args, "skillId"), R::getString(args, "buffId"),
                                            callback("onClose"), callback("onClose2"));
         }},
        // The titan's idle reward: "lightBall" and "scroll" as shown, and the callback its button runs,
        // "onConfirm" (an engine::CallFunc; none when missing).
        {"HVRTitanNoticeDlg", [](engine::Dictionary* args) -> engine::Node* {
             auto* confirm = args ? dynamic_cast<engine::CallFunc*>(args->objectForKey("onConfirm")) : nullptr;
             return HVRTitanNoticeDlg::create(confirm, R::getString(args, "lightBall"), R::getString(args, "scroll"));
         }},
        // What an opened chest gave: the whole "item.use" reply as the arguments.
        {"HVRChestUseDlg", [](engine::Dictionary* args) -> engine::Node* { return HVRChestUseDlg::create(args); }},
        // The tile rings' dialogs: the appointment of "uid", "name"; the ruin's monsters and its
        // alliance explore for "index"; the alliance's members of "allianceId" ("tab", "mode"); the
        // fort placing at "index" ("mode"); the ruin activity "event" (an engine::Ref, none when
        // missing).
        {"KingdomAppointView", [](engine::Dictionary* args) -> engine::Node* {
             return KingdomAppointView::create(R::getString(args, "uid"), R::getString(args, "name"));
         }},
        {"HVRMonsterDetailDlg", [](engine::Dictionary* args) -> engine::Node* {
             return HVRMonsterDetailDlg::create(R::getInt(args, "index"));
         }},
        {"HVRAllianceExploreDlg", [](engine::Dictionary* args) -> engine::Node* {
             return HVRAllianceExploreDlg::create(R::getInt(args, "index"));
         }},
        {"HVRAllianceInfoMemberDlg", [](engine::Dictionary* args) -> engine::Node* {
             return HVRAllianceInfoMemberDlg::create(R::getString(args, "allianceId"), R::getInt(args, "tab") != 0,
                                                     R::getInt(args, "mode"));
         }},
        {"HVRAllianceTerritoryDlg", [](engine::Dictionary* args) -> engine::Node* {
             return HVRAllianceTerritoryDlg::create(R::getInt(args, "index"), R::getInt(args, "mode"));
         }},
        {"HVRAllianceAcDlg", [](engine::Dictionary* args) -> engine::Node* {
             return HVRAllianceAcDlg::create(args ? dynamic_cast<HVRActivityEventObj*>(args->objectForKey("event"))
                                                  : nullptr);
         }},
        // The donation to the alliance science "scienceId".
        {"HVRAllianceScienceDonateDlg", [](engine::Dictionary* args) -> engine::Node* {
             return HVRAllianceScienceDonateDlg::create(R::getInt(args, "scienceId"));
         }},
        // The resource trade with the ally "uid": asks for the ally's record and opens itself as a
        // full-screen view when it comes ("tileIndex", "cityLevel"); nothing to open now.
        {"HVRAllianceTradeDlg", [](engine::Dictionary* args) -> engine::Node* {
             HVRAllianceTradeDlg::createResurceTradeByUid(R::getString(args, "uid"), R::getInt(args, "tileIndex"),
                                                          R::getInt(args, "cityLevel"));
             return nullptr;
         }},
        // The information of the resource tile "index" in the world's tile table (an empty record
        // when the table has none; none is added).
        {"HVRResourceTileInfoDlg", [](engine::Dictionary* args) -> engine::Node* {
             const auto& tiles = HVRWorldController::getInstance()->cityTable;
             const auto tile = tiles.find(static_cast<uint32_t>(R::getInt64(args, "index")));
             return HVRResourceTileInfoDlg::create(tile != tiles.end() ? tile->second : HVRWorldCityInfo());
         }},
    };
    return makers;
}

}  // namespace

engine::Node* HVRDialogRegistry::make(const std::string& className, engine::Dictionary* args) {
    const auto maker = argumentMakers().find(className);
    if (maker != argumentMakers().end()) return maker->second(args);
    const HVRDialogEntry* row = find(className);
    return row && row->create ? row->create() : nullptr;
}
