#include "view/HVRDialogRows.h"

#include "model/HVRDictReader.h"
#include "model/HVRFunBuildInfo.h"
#include "model/HVRGlobalData.h"
#include "model/HVRPlayerInfo.h"
#include "model/HVRGoldExchangeItem.h"
#include "model/HVRMarchInfo.h"
#include "model/HVRWorldCityInfo.h"
#include "model/HVRYuanJunInfo.h"
#include "scene/world/HVRWorldController.h"
#include "view/dialog/HVRArcBaseDlg.h"
#include "view/dialog/HVRBaseDialog.h"
#include "view/dialog/HVRBattleResulDlg.h"
#include "view/dialog/HVRBuyResConfirmDlg.h"
#include "view/dialog/ChangePicCell.h"
#include "view/dialog/HVRChangeHeadPicDlg.h"
#include "view/dialog/HVRChangeNickNameDlg.h"
#include "view/dialog/HVRChangeServerDlg.h"
#include "view/dialog/HVRChangePicDlg.h"
#include "view/dialog/HVRChooseCountryFlagDlg.h"
#include "view/dialog/HVRChestUseDlg.h"
#include "view/dialog/HVRChestUseViewCell.h"
#include "view/dialog/HVRCityDefenseDlg.h"
#include "view/dialog/HVREnemyInfoDetail2Dlg.h"
#include "view/dialog/HVRGeneralCustomPicDlg.h"
#include "view/dialog/HVRGeneralPicCell.h"
#include "view/dialog/HVRGeneralSkillCell.h"
#include "view/dialog/HVRGeneralSkillInfoDlg.h"
#include "view/dialog/HVRGeneralSkillListDlg.h"
#include "view/dialog/HVRGoWorldTipDlg.h"
#include "view/dialog/HVRHowToPlayDlg.h"
#include "view/dialog/HVRKoreaPermitDlg.h"
#include "view/dialog/HVRLoginDlg.h"
#include "view/dialog/HVRMarchDlg.h"
#include "view/dialog/HVRMarchHeroInfoDlg.h"
#include "view/dialog/HVRMarchToop.h"
#include "view/dialog/HVRMerchantDlg.h"
#include "view/dialog/HVRMissileSelectDlg.h"
#include "view/dialog/HVRMonsterAttackDetailDlg.h"
#include "view/dialog/HVRPlayerInfoBtnDlg.h"
#include "view/dialog/HVRPropSpeedupDlg.h"
#include "view/dialog/HVRReinforceTipDlg.h"
#include "view/dialog/HVRResourceInfoItem.h"
#include "view/dialog/HVRRoleInfoDlg.h"
#include "view/dialog/HVRShieldUnlockDlg.h"
#include "view/dialog/HVRFiveStarTaskDlg.h"
#include "view/dialog/HVREvaluationDlg.h"
#include "view/dialog/HVRSacrificeCell.h"
#include "view/dialog/HVRSacrificeDlg.h"
#include "view/dialog/HVRSacrificeOneCell.h"
#include "view/dialog/HVRSetAccountDlg.h"
#include "view/dialog/HVRStoreBuyConfirmDlg.h"
#include "view/dialog/HVRStoreMallCellTipDlg.h"
#include "view/dialog/HVRTitanBuffDlg.h"
#include "view/dialog/HVRTitanNoticeDlg.h"
#include "view/dialog/HVRTitanScrollCell.h"
#include "view/dialog/HVRTitanScrollDlg.h"
#include "view/dialog/HVRTitanSkillCell.h"
#include "view/dialog/HVRTitanSkillDlg.h"
#include "view/dialog/HVRToolCreateDlg.h"
#include "view/dialog/HVRTroopReinforceDetailDlg.h"
#include "view/dialog/HVRUseCDToolDlg.h"
#include "view/dialog/HVRUseItemStatusDlg.h"
#include "view/dialog/HVRUseResGoldExchange.h"
#include "view/dialog/HVRUseResGoldExchangeCell.h"
#include "view/dialog/HVRUseResToolCell.h"
#include "view/dialog/HVRUseResToolDlg.h"
#include "view/dialog/HVRUseToolDlg.h"
#include "view/dialog/HVRYesNoDlg.h"
#include "view/dialog/MerchantCell.h"
#include "view/dialog/ToolNumSelectView.h"
#include "view/dialog/HVRInviteForGiftDlg.h"
#include "view/dialog/InvitationMethodView.h"
#include "view/dialog/InviteRewardInfoView.h"
#include "view/dialog/InviteWarningView.h"

namespace {

using Kind = HVRDialogEntry::Kind;
using hvr_dialog_rows::omitted;
using hvr_dialog_rows::standIn;
using hvr_dialog_rows::registryOffer;

}  // namespace

// The dialog registry's rows of view/dialog/: its dialogs, views and cells, and their argument makers.
void dialogRows(HVRDialogRows& rows) {
    std::vector<HVRDialogEntry>& entries = rows.entries;
    entries.push_back({"HVRYesNoDlg", "YesNoDialog", "Default Timeline", Kind::Dialog,
                       [] { return HVRYesNoDlg::create("A message", "OK"); }, ""});
    // Opened by the walls' defence sign with the main building's key.
    entries.push_back({"HVRCityDefenseDlg", HVRCityDefenseDlg::kLayout, "", Kind::Dialog,
                       [] { return HVRCityDefenseDlg::create(400000000); }, ""});
    // The troops overview's reinforcement cards and tip.
    entries.push_back(omitted("HVRTroopReinforceDetailDlg", "built in code: it stacks the cards of the "
                                                            "reinforcement armies (TroopsYuanJunDetailCell)"));
    entries.push_back({"TroopsYuanJunDetailCell", TroopsYuanJunDetailCell::kLayout, "", Kind::Node,
                       [] { return TroopsYuanJunDetailCell::create(HVRYuanJunInfo::create()); }, ""});
    entries.push_back({"TroopsYuanJunSoldierCell", TroopsYuanJunSoldierCell::kLayout, "", Kind::Node,
                       [] { return TroopsYuanJunSoldierCell::create(engine::Dictionary::create()); }, ""});
    entries.push_back({"HVRReinforceTipDlg", HVRReinforceTipDlg::kLayout, "", Kind::Dialog,
                       [] { return HVRReinforceTipDlg::create(1); }, ""});

    entries.push_back(omitted("HVRBaseDialog", "the base of every dialog; it builds its modal layer in code"));
    entries.push_back(omitted("HVRArcBaseDlg", "the base of the arc-menu dialogs; it draws its cover in code"));
    // The loading scene's developer login and consent.
    entries.push_back({"HVRLoginDlg", HVRLoginDlg::kLayout, "", Kind::Node, [] { return HVRLoginDlg::create(); }, ""});
    entries.push_back({"HVRKoreaPermitDlg", HVRKoreaPermitDlg::kLayout, "", Kind::Dialog, [] {
                           return HVRKoreaPermitDlg::create("", "", {"Terms."}, "", {"Privacy."});
                       }, ""});
    entries.push_back(omitted("KoreaTextTab", "built in code: the consent dialog's scrolling document"));
    entries.push_back(omitted("KoreaTextCell", "built in code: one label of a consent document"));
    // The account screens, opened by the main screen's account panel.
    entries.push_back({"HVRSetAccountDlg", HVRSetAccountDlg::kLayout, "", Kind::Dialog,
                       [] { return HVRSetAccountDlg::create(); }, ""});
    entries.push_back({"HVRSetAccountNextDlg", HVRSetAccountNextDlg::kLayout, "", Kind::Dialog,
                       [] { return HVRSetAccountNextDlg::create(HVRSetAccountNextDlg::kBindMode); }, ""});
    entries.push_back({"HVRAccountWarningDlg", HVRAccountWarningDlg::kLayout, "", Kind::Dialog,
                       [] { return HVRAccountWarningDlg::create("Title", "Text", nullptr); }, ""});
    entries.push_back({"HVRChangeAccountDlg", HVRChangeAccountDlg::kLayout, "", Kind::Dialog,
                       [] { return HVRChangeAccountDlg::create(1); }, ""});
    entries.push_back({"HVRSelServerDlg", HVRSelServerDlg::kLayout, "", Kind::Dialog,
                       [] { return HVRSelServerDlg::create(nullptr); }, ""});
    // The testers' server switch, for a game master.
    entries.push_back({"HVRChangeServerDlg", HVRChangeServerDlg::kLayout, "", Kind::Dialog, [] {
                           HVRGlobalData::shared()->playerInfo.gmFlag = 1;
                           return HVRChangeServerDlg::create();
                       }, ""});
    entries.push_back(omitted("ServerGroup", "a server record of the test-server switch; no view"));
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
    entries.push_back(omitted("HVRResToolListDlg", "the shared base of HVRUseResToolDlg and HVRBuyMaterialDlg"));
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
    entries.push_back({"HVRHowToPlayDlg", HVRHowToPlayDlg::kLayout, "", Kind::Dialog,
                       [] { return HVRHowToPlayDlg::create(); }, ""});
    entries.push_back({"HVRHowToPlayCell", HVRHowToPlayCell::kLayout, "", Kind::Node,
                       [] { return HVRHowToPlayCell::create(0, engine::Dictionary::create()); }, ""});
    // What the building ring's speed-up button opens, made as the ring makes it.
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
    // The city billboard of the resources.
    entries.push_back({"HVRResourceInfoItem", HVRResourceInfoItem::kLayout, "four", Kind::Node,
                       [] { return HVRResourceInfoItem::create(0); }, ""});
    // The upgrade dialog's purchase confirmation, as the dialog makes it.
    entries.push_back({"HVRBuyResConfirmDlg", HVRBuyResConfirmDlg::kLayout, "", Kind::Dialog,
                       [] {
                           return HVRBuyResConfirmDlg::create(1200, 0, 0, 500, 0, 40, nullptr, nullptr, "", "");
                       },
                       ""});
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
    // The captive's rename and profile the prison opens.
    entries.push_back({"HVRChangeNickNameDlg", HVRChangeNickNameDlg::kLayout, "", Kind::Dialog,
                       [] { return HVRChangeNickNameDlg::create("200021", "cap-1"); }, ""});
    entries.push_back({"HVRPlayerInfoBtnDlg", HVRPlayerInfoBtnDlg::kLayout, "", Kind::Dialog, [] {
                           HVRPlayerInfoBtnDlg* actions = HVRPlayerInfoBtnDlg::create("");
                           if (actions) actions->InitCommonBtns("Bob", "u-bob", true);
                           return actions;
                       },
                       ""});
    // A profile of a record of its own.
    entries.push_back({"HVRRoleInfoDlg", HVRRoleInfoDlg::kLayout, "", Kind::Dialog, [] {
                           auto* player = new HVRPlayerInfo();
                           player->uid = "cap-1";
                           player->name = "Captive";
                           HVRRoleInfoDlg* profile = HVRRoleInfoDlg::create(player, 1);
                           player->release();
                           return profile;
                       },
                       ""});
    entries.push_back(omitted("HVRGeneralHeadPic", "built in code: an item picture in its frame, a node of the report rows"));
    entries.push_back(omitted("HeadBigView", "built in code: the enlarged head picture of a profile"));
    // The chat block list the settings open, and one of its rows.
    entries.push_back({"HVRShieldUnlockDlg", HVRShieldUnlockDlg::kLayout, "", Kind::Dialog,
                       [] { return HVRShieldUnlockDlg::create(); }, ""});
    entries.push_back({"HVRShieldUnlockCell", HVRShieldUnlockCell::kLayout, "", Kind::Node,
                       [] { return HVRShieldUnlockCell::create(nullptr); }, ""});
    // A statistics row of the profile, its name in its title form.
    entries.push_back({"RoleCell", RoleCell::kLayout, "", Kind::Node,
                       [] { return RoleCell::createRole("Battles won:", "12", false, 1, 21, true); }, ""});
    // The march dialog's general card (its sheets loaded by itself) and the first visit's tip,
    // which nothing opens yet.
    entries.push_back({"HVRMarchHeroInfoDlg", HVRMarchHeroInfoDlg::kLayout, "", Kind::Dialog,
                       [] { return HVRMarchHeroInfoDlg::create("300001", 0); }, ""});
    entries.push_back({"HVRGoWorldTipDlg", HVRGoWorldTipDlg::kLayout, "", Kind::Dialog, [] { return HVRGoWorldTipDlg::create(); }, ""});
    // The march composition's troop row and general cell; the walking preview is built in code.
    entries.push_back({"SoldierCell", SoldierCell::kLayout, "", Kind::Node,
                       [] { return SoldierCell::create("107001", 0, -1, 0); }, ""});
    entries.push_back({"HeroCell", HeroCell::kLayout, "", Kind::Node, [] { return HeroCell::create("300001"); }, ""});
    entries.push_back(omitted("MarchToop", "built in code: the march dialog's walking preview"));
    entries.push_back(omitted("Toopx", "built in code: one block of the march preview"));
    entries.push_back(omitted("ToopSoldier", "built in code: one figure of the march preview"));
    // The end of a battle replay.
    entries.push_back({"HVRBattleResulDlg", HVRBattleResulDlg::kLayout, "", Kind::Dialog, [] { return HVRBattleResulDlg::create(); }, ""});
    entries.push_back({"HVRUseItemStatusDlg", HVRUseItemStatusDlg::kLayout, "", Kind::Dialog,
                       [] { return HVRUseItemStatusDlg::create(1, "Protection", "Keeps the city safe"); }, ""});
    entries.push_back({"UseItemStatusCell", UseItemStatusCell::kLayout, "", Kind::Node,
                       [] { return UseItemStatusCell::create(200001, "", 0); }, ""});
    // The watchtower's detail and its rows: a detail of no march shows its empty layout.
    entries.push_back({"HVREnemyInfoDetail2Dlg", HVREnemyInfoDetail2Dlg::kLayout, "", Kind::Dialog,
                       [] { return HVREnemyInfoDetail2Dlg::create("", 417000001, 0); }, ""});
    entries.push_back({"TitleCell", TitleCell::kLayout, "", Kind::Node, [] { return TitleCell::create("", ""); }, ""});
    entries.push_back(omitted("ArmyInfoCell", "built in code: one army of the march detail"));
    entries.push_back({"DetectNotArmyCell", DetectNotArmyCell::kLayout, "", Kind::Node,
                       [] { return DetectNotArmyCell::create("", "", 0, ""); }, ""});
    // The titan's skill list, its rows and a buff's pop-up, the scroll shop and its rows, and the
    // idle-reward notice (with no titan state: empty lists, an unknown skill and buff).
    entries.push_back({"HVRTitanSkillDlg", HVRTitanSkillDlg::kLayout, "", Kind::Dialog, [] { return HVRTitanSkillDlg::create(); }, ""});
    entries.push_back({"HVRTitanSkillCell", HVRTitanSkillCell::kLayout, "", Kind::Node,
                       [] { return HVRTitanSkillCell::create("2820001"); }, ""});
    entries.push_back({"HVRTitanBuffDlg", HVRTitanBuffDlg::kLayout, "", Kind::Dialog,
                       [] { return HVRTitanBuffDlg::create("2820001", "2830001", nullptr, nullptr); }, ""});
    entries.push_back({"HVRTitanScrollDlg", HVRTitanScrollDlg::kLayout, "", Kind::Dialog, [] { return HVRTitanScrollDlg::create(); }, ""});
    entries.push_back(omitted("HVRTitanListDlg", "the shared base of HVRTitanSkillDlg and HVRTitanScrollDlg"));
    entries.push_back({"HVRTitanScrollCell", HVRTitanScrollCell::kLayout, "", Kind::Node,
                       [] { return HVRTitanScrollCell::create("2700001"); }, ""});
    entries.push_back({"HVRTitanNoticeDlg", HVRTitanNoticeDlg::kLayout, "", Kind::Dialog,
                       [] { return HVRTitanNoticeDlg::create(nullptr, "0 ", "3 "); }, ""});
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
    // The own head picture: the preset pages with one page, the photo upload, the avatar grid
    // with one of its pictures.
    entries.push_back({"HVRChangeHeadPicDlg", HVRChangeHeadPicDlg::kLayout, "", Kind::Dialog,
                       [] { return HVRChangeHeadPicDlg::create(); }, ""});
    entries.push_back({"HVRGeneralPicCell", HVRGeneralPicCell::kLayout, "", Kind::Node,
                       [] { return HVRGeneralPicCell::create("g044"); }, ""});
    entries.push_back({"HVRGeneralCustomPicDlg", HVRGeneralCustomPicDlg::kLayout, "", Kind::Dialog,
                       [] { return HVRGeneralCustomPicDlg::create(); }, ""});
    entries.push_back({"HVRChangePicDlg", HVRChangePicDlg::kLayout, "", Kind::Dialog,
                       [] { return HVRChangePicDlg::create(); }, ""});
    entries.push_back({"ChangePicCell", ChangePicCell::kLayout, "", Kind::Node,
                       [] { return ChangePicCell::create("g026"); }, ""});

    // The lord's skill trees on the first tree of a general of the game database, a skill cell of
    // that tree and its skill dialog.
    entries.push_back({"HVRGeneralSkillListDlg", HVRGeneralSkillListDlg::kLayout, "", Kind::Dialog,
                       [] { return HVRGeneralSkillListDlg::create(HVRGeneralInfo::create(engine::Dictionary::create()), "50000", ""); },
                       ""});
    entries.push_back({"HVRGeneralSkillCell", HVRGeneralSkillCell::kLayout, "", Kind::Node,
                       [] {
                           return HVRGeneralSkillCell::create(HVRGeneralSkillInfo::create("60101", 1, "", "50000"),
                                                              HVRGeneralInfo::create(engine::Dictionary::create()),
                                                              nullptr, false);
                       },
                       ""});
    entries.push_back({"HVRGeneralSkillInfoDlg", "TIPS_skill", "", Kind::Dialog,
                       [] {
                           return HVRGeneralSkillInfoDlg::create(HVRGeneralSkillInfo::create("60102", 2, "", "50000"),
                                                                 HVRGeneralInfo::create(engine::Dictionary::create()));
                       },
                       ""});
    entries.push_back(omitted("LinePath", "the route of a skill's connector lines, drawn by HVRGeneralSkillListDlg"));
    entries.push_back(omitted("PathLine", "one segment of a connector route, drawn by HVRGeneralSkillListDlg"));
    // The invitation programme, opened by the gold store's invite offer and the settings.
    entries.push_back({"HVRInviteForGiftDlg", HVRInviteForGiftDlg::kLayout, "", Kind::Dialog,
                       [] { return HVRInviteForGiftDlg::create(); }, ""});
    // The kingdom's banner choice and one of its flags.
    entries.push_back({"HVRChooseCountryFlagDlg", HVRChooseCountryFlagDlg::kLayout, "", Kind::Dialog,
                       [] { return HVRChooseCountryFlagDlg::create(); }, ""});
    entries.push_back({"CountryFlagCell", CountryFlagCell::kLayout, "", Kind::Node,
                       [] { return CountryFlagCell::create("KR", nullptr); }, ""});
    // The rating prompts: the praise quest's push opens the first, nothing opens the second.
    entries.push_back({"HVRFiveStarTaskDlg", HVRFiveStarTaskDlg::kLayout, "", Kind::Dialog,
                       [] { return HVRFiveStarTaskDlg::create(); }, ""});
    entries.push_back({"HVREvaluationDlg", HVREvaluationDlg::kLayout, "", Kind::Dialog,
                       [] { return HVREvaluationDlg::create(); }, ""});

    // The invitation programme's pop-ups: after the link was copied, the reward overview and the
    // warning before a code is accepted.
    entries.push_back({"InvitationMethodView", InvitationMethodView::kLayout, "", Kind::Dialog,
                       [] { return InvitationMethodView::create(); }, ""});
    entries.push_back({"InviteRewardInfoView", InviteRewardInfoView::kLayout, "", Kind::Dialog,
                       [] { return InviteRewardInfoView::create(); }, ""});
    entries.push_back({"InviteWarningView", InviteWarningView::kLayout, "", Kind::Dialog,
                       [] { return InviteWarningView::create(engine::CallFunc::create([] {}), nullptr); }, ""});

    using R = HVRDictReader;
    rows.makers.insert({
        // The reinforcement tip for the ally's city at "tileIndex".
        {"HVRReinforceTipDlg", [](engine::Dictionary* args) -> engine::Node* {
             return HVRReinforceTipDlg::create(R::getInt(args, "tileIndex"));
         }},
        // A general's march card: "generalId", "flag" (1: the caller holds the sheets).
        {"HVRMarchHeroInfoDlg", [](engine::Dictionary* args) -> engine::Node* {
             return HVRMarchHeroInfoDlg::create(R::getString(args, "generalId"), R::getInt(args, "flag"));
         }},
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
        // A player's profile by "uid", as the chat opens it: the profile asks the server and opens
        // itself on the reply, so there is nothing to open now.
        {"HVRRoleInfoDlg", [](engine::Dictionary* args) -> engine::Node* {
             HVRRoleInfoDlg::createInfoByUid(R::getString(args, "uid"));
             return nullptr;
         }},
        // The rename: "kind" the item id text, "target" a captive's uid (empty: the own name).
        {"HVRChangeNickNameDlg", [](engine::Dictionary* args) -> engine::Node* {
             return HVRChangeNickNameDlg::create(R::getString(args, "kind"), R::getString(args, "target"));
         }},
    });
}
