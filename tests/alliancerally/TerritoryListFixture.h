/*
 * Prepares the player, alliance and text state that the territory list reads, and builds the JSON
 * entries with which the development server answers "territory.check". A test hands such a reply
 * to openList, which opens the dialog and returns it once the request has been seen, then inspects
 * the data arrays or the table's cells and taps on nodes. The player data, the world controller
 * and the stored settings are shared by the process, so SetUp fills them after the base class is
 * ready and TearDown resets them before it goes.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "controller/HVRDialogController.h"
#include "model/HVRAllianceTerritoryInfo.h"
#include "net/CityRoadFixture.h"
#include "scene/world/HVRWorldController.h"
#include "support/HintCards.h"
#include "view/dialog/alliance/HVRAllianceTerritoryCell.h"
#include "view/dialog/alliance/HVRAllianceTerritoryDlg.h"
#include "view/dialog/alliance/HVRAllianceTerritoryInfoCell.h"

// The alliance territory list of a player of the alliance "al-7" (tag "NRW", rank 4) with the
// resource points switched on, through the real Java client and the development server.
class TerritoryListTest : public CityRoadFixture {
protected:
    // A tile index is x + y * 1201 + 1, so tile 600,600 becomes 600 + 720600 + 1 = 721201, and the
    // fort tile 604,604 becomes 726009.
    static constexpr int kOrigin = 600 + 600 * 1201 + 1;
    static constexpr int kFortTile = 604 + 604 * 1201 + 1;

    // Rows are matched against these texts word for word. The space that ends 115382 matters: the
    // amount is joined straight on, giving "Gathered 420".
    TerritoryListTest()
        : CityRoadFixture("115301=Territories\n115312=Fort no. {0}\n115376=Food\n115377=Wood\n115378=Iron\n"
                          "115379=Stone\n115345=Defence {0}\n115382=Gathered \n115307=Complete\n115305=Building\n"
                          "115380=Gathering\n115359=Locked\n115393=Locked point\n115384=Place a fort\n"
                          "115383=Place a point\n115302=Place\n115286=Officers only\n115375=Needs a fort\n"
                          "10000031=X:{0} Y:{1}\n115392=Forts\n115373=Resource points\n115304=Tip placing\n"
                          "115303=Tip forts\n115374=Tip ready\n115394=Tip points\n",
                          nullptr) {}

    void SetUp() override {
        CityRoadFixture::SetUp();
        HVRPlayerInfo& player = data()->playerInfo;
        player.uid = "u-1";
        player.setAllianceId("al-7");
        player.allianceInfo.uid = "al-7";
        player.allianceInfo.abbr = "NRW";
        player.allianceInfo.rank = 4;
        data()->territoryResourceSwitch = 2;
        // The flag's key starts with the player's uid. It is set to false here so that a later
        // true can come only from the placing under test.
        engine::UserDefault::getInstance()->setBoolForKey("u-1isFirstPop", false);
    }

    void TearDown() override {
        HVRDialogController::getInstance()->removeAllDialog();
        removeHintCards();
        data()->playerInfo.setAllianceId("");
        data()->playerInfo.allianceInfo.reset();
        data()->territoryResourceSwitch = 0;
        HVRWorldController::getInstance()->territoryPlacing = HVRWorldController::TerritoryPlacing();
        HVRWorldController::getInstance()->resetFirstPop = false;
        CityRoadFixture::TearDown();
    }

    // The list opened at the origin tile, "territory.check" answered with the reply.
    HVRAllianceTerritoryDlg* openList(const nlohmann::json& reply, int mode = 0) {
        server.setReply("territory.check", reply);
        // Requests are counted before the dialog exists, so a test that opens the list several
        // times waits for a new request and not for an earlier one.
        const size_t before = framesOf("territory.check").size();
        HVRAllianceTerritoryDlg* list = HVRAllianceTerritoryDlg::create(kOrigin, mode);
        if (!list) return nullptr;
        HVRDialogController::getInstance()->addDialogInView(list, true);
        if (!waitFor("territory.check", before + 1)) return nullptr;
        return list;
    }
    static nlohmann::json fort(int count, int stat, int pointId) {
        nlohmann::json fort = {{"uid", "t-" + std::to_string(count)}, {"type", 14}, {"count", count}, {"stat", stat},
                               {"curDef", 3000}};
        // An unplaced fort is sent without the key instead of with 0, so the list has to cope with
        // its absence.
        if (pointId) fort["pointId"] = pointId;
        return fort;
    }
    static nlohmann::json point(int resType, int stat = 6) {
        return {{"uid", "r-" + std::to_string(resType)}, {"type", 18}, {"resType", resType}, {"stat", stat},
                {"pointId", kFortTile + 10}, {"tq", 420}};
    }
    static HVRAllianceTerritoryInfo* item(engine::Array* items, size_t i) {
        return dynamic_cast<HVRAllianceTerritoryInfo*>(items->objectAtIndex(i));
    }
    // The section's row as the table shows it; made as the table makes it when it is scrolled out.
    static HVRAllianceTerritoryInfoCell* section(HVRAllianceTerritoryDlg* list, ssize_t index) {
        engine::TableView* table = list->getTableView();
        // cellAtIndex gives null for a row outside the visible part, hence the second way of
        // getting it.
        engine::TableViewCell* shown = table->cellAtIndex(index);
        return dynamic_cast<HVRAllianceTerritoryInfoCell*>(shown ? shown : list->tableCellAtIndex(table, index));
    }
    // A touch at the middle of the node.
    static engine::Touch* touchAt(engine::Node* node) {
        auto* touch = new engine::Touch();
        touch->autorelease();
        const engine::Size size = node->getContentSize();
        touch->setTouchInfo(0, node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2)), true);
        return touch;
    }
    template <typename Target>
    static void tap(Target* target, engine::Node* on) {
        engine::Touch* touch = touchAt(on);
        // The end of the touch is delivered only if its beginning was accepted, as the engine does
        // for a real finger.
        if (target->onTouchBegan(touch, nullptr)) target->onTouchEnded(touch, nullptr);
    }
};
