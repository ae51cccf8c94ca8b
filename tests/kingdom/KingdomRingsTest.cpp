/*
 * Builds the button rings of the throne, the trebuchet and the king's facilities and checks which
 * buttons they show, what clicks on them open and whether the ring closes. A test first sets the
 * activity phase and, where it matters, the player's office or alliance, then creates the ring
 * from a tile and calls the click handlers directly. Results are read from the open dialogs, the
 * hint cards and closeCount.
 */
#include <gtest/gtest.h>

#include <string>

#include "controller/HVRDialogController.h"
#include "kingdom/KingdomFixture.h"
#include "model/HVRMarchInfo.h"
#include "view/dialog/HVRMarchDlg.h"
#include "view/dialog/HVRYesNoDlg.h"
#include "view/dialog/kingdom/CheckKingdomView.h"
#include "view/dialog/kingdom/KingsGiftViewLittle.h"
#include "view/dialog/kingdom/LittleWarBuildInfoPopUpView.h"
#include "view/dialog/kingdom/WarBuildInfoPopUpView.h"
#include "view/world/HVRThroneTileLittle.h"
#include "view/world/HVRTrebuchetTile.h"

using namespace engine;

namespace {

using RingsTest = KingdomRoadTest;

// Looks through the whole list of open dialogs, not just the top one, and returns the first
// question found, or null.
HVRYesNoDlg* openQuestion() {
    for (HVRBaseDialog* dialog : HVRDialogController::getInstance()->getOpenDialogs())
        if (auto* found = dynamic_cast<HVRYesNoDlg*>(dialog)) return found;
    return nullptr;
}

TEST_F(RingsTest, EachRingShowsTheButtonsOfItsPhaseSideAndKingdom) {
    // kOwnSide is the one value that puts the player's alliance on the tile. Both lord values set
    // authUid to the player's uid and leave the alliance at al-9, so the two differ just in the
    // rows that use them.
    enum Who { kOther, kOwnSide, kKing, kLord, kLordOfAnotherAlliance };
    // slots is the whole ring in one string, so a button that is missing, extra or in another slot
    // fails the row. The slot is not a running number: 110076/11 stands at 1 as the single button
    // of a peaceful trebuchet and at 2 as the single button of a facility abroad.
    struct Case {
        const char* name;
        WorldCityType type;
        bool home;     ///< the player views the own kingdom
        int phase;     ///< -1: no activity entry
        Who who;
        bool owned;    ///< the facility has an owner uid
        const char* slots;
    };
    const char* attack = "2:110076/11 3:108723/4 4:108726/7 5:108722/3";
    const char* defend = "2:110076/11 3:108728/9 4:110067/7 5:108724/5";
    // War buttons for the throne need phase 3 and the player's own kingdom on view: abroad, phase
    // 3 gives the same ring as peace. The king's 110066 also needs home. A throne entry in phase 0
    // or 1 leaves one button, no entry leaves none. A facility nobody holds has no button 108722/3
    // in war, and a lord gets the defender's ring although the alliance is al-9.
    const Case cases[] = {
        {"throne at war", WORLD_CITY_THRONE, true, 3, kOther, false, attack},
        {"own throne at war", WORLD_CITY_THRONE, true, 3, kOwnSide, false, defend},
        {"throne in peace", WORLD_CITY_THRONE, true, 2, kOther, false, "2:110076/11 3:110021/18"},
        {"the king at home", WORLD_CITY_THRONE, true, 2, kKing, false, "2:110076/11 3:110066/18"},
        {"the king abroad", WORLD_CITY_THRONE, false, 2, kKing, false, "2:110076/11 3:110021/18"},
        {"another kingdom at war", WORLD_CITY_THRONE, false, 3, kOther, false, "2:110076/11 3:110021/18"},
        {"phase 0 with an entry", WORLD_CITY_THRONE, true, 0, kOther, false, "1:110076/11"},
        {"not open", WORLD_CITY_THRONE, true, 1, kOwnSide, false, "1:110076/11"},
        {"no entry", WORLD_CITY_THRONE, true, -1, kOther, false, ""},
        {"trebuchet in peace", WORLD_CITY_TREBUCHET, true, 2, kOther, false, "1:110076/11"},
        {"trebuchet at war", WORLD_CITY_TREBUCHET, true, 3, kOther, false, attack},
        {"own trebuchet at war", WORLD_CITY_TREBUCHET, true, 3, kOwnSide, false, defend},
        {"facility nobody holds at war", WORLD_CITY_KING_BUILD_1, true, 3, kOther, false,
         "1:108726/7 2:110076/11 3:108723/4"},
        {"held facility at war", WORLD_CITY_KING_BUILD_1, true, 3, kOther, true, attack},
        {"the lord in peace", WORLD_CITY_KING_BUILD_1, true, 2, kLord, true, "2:110076/11 3:110173/28"},
        {"another player in peace", WORLD_CITY_KING_BUILD_1, true, 2, kOther, true, "1:110076/11"},
        {"a facility abroad", WORLD_CITY_KING_BUILD_1, false, 3, kOther, true, "2:110076/11"},
        {"the lord outside the owners' alliance", WORLD_CITY_KING_BUILD_1, true, 3, kLordOfAnotherAlliance, true, defend},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Entries from setPhase would carry over to the next row; the row with phase -1 needs a
        // table with no entry.
        world()->activityTable.clear();
        HVRPlayerInfo& player = data()->playerInfo;
        player.viewServerId = c.home ? 1 : 2;
        player.officer = c.who == kKing ? "216000" : "";
        joinAlliance("al-7");
        HVRWorldCityInfo& info = tile(c.type == WORLD_CITY_KING_BUILD_1 ? kFacility : kThrone, c.type);
        const std::string side = c.who == kOwnSide ? "al-7" : "al-9";
        info.throneAllianceId = side;
        info.trebuchetAllianceId = side;
        info.littleKing.allianceId = side;
        if (c.owned) info.littleKing.ownerUid = "u-8";
        if (c.who == kLord || c.who == kLordOfAnotherAlliance) info.littleKing.authUid = "10001";
        // The trebuchet has no activity of its own here: it follows the throne's phase.
        const WorldActivityType activity = c.type == WORLD_CITY_KING_BUILD_1 ? WORLD_ACT_KING_BUILD_1 : WORLD_ACT_THRONE;
        if (c.phase >= 0) setPhase(activity, c.phase);
        HVRSafeObject<HVRThroneTile> ring;
        if (c.type == WORLD_CITY_THRONE) ring = HVRThroneTile::create(info);
        else if (c.type == WORLD_CITY_TREBUCHET) ring = HVRTrebuchetTile::create(info);
        else ring = HVRThroneTileLittle::create(info);
        ASSERT_TRUE(ring);
        EXPECT_EQ(slots(ring.get()), c.slots);
    }
}

TEST_F(RingsTest, OccupationAndSupportMarchToTheMainTileWithTheOwnerFlag) {
    setPhase(WORLD_ACT_THRONE, 3);
    struct Case {
        const char* owner;
        bool support;
        uint32_t haveOwner;
    };
    // Occupying passes 1 when the tile has an owner uid and 0 when it is empty; support passes 1
    // even with an empty uid.
    for (const Case& c : {Case{"", false, 0}, Case{"u-9", false, 1}, Case{"", true, 1}}) {
        SCOPED_TRACE(std::string(c.owner) + (c.support ? " support" : " occupy"));
        // Clears the march dialog of the previous row, or topDialog could still return it.
        HVRDialogController::getInstance()->removeAllDialog();
        step();
        // A neighbouring tile whose main tile is kThrone; the march has to aim there, not at the
        // tile the ring was made for.
        HVRWorldCityInfo& info = tile(kThrone + 1, WORLD_CITY_THRONE, static_cast<int>(kThrone));
        info.throneOwnerUid = c.owner;
        HVRSafeObject<HVRThroneTile> ring(HVRThroneTile::create(info));
        ASSERT_TRUE(ring);
        if (c.support) ring->onClickSurpport(nullptr, Control::EventType::TOUCH_UP_INSIDE);
        else ring->onClickOccupy(nullptr, Control::EventType::TOUCH_UP_INSIDE);
        auto* march = dynamic_cast<HVRMarchDlg*>(topDialog());
        ASSERT_NE(march, nullptr);
        EXPECT_EQ(march->getTargetIndex(), kThrone) << "the main tile, never -1";
        EXPECT_EQ(march->getHaveOwner(), c.haveOwner);
        EXPECT_EQ(march->getMarchType(), 0);
        EXPECT_EQ(march->getWtIndex(), -1);
        EXPECT_EQ(ring->closeCount(), 1);
    }
}

TEST_F(RingsTest, RalliesNeedAnAllianceAndAskUnderProtection) {
    setPhase(WORLD_ACT_THRONE, 3);
    HVRWorldCityInfo& info = tile(kThrone, WORLD_CITY_THRONE);
    // Outside an alliance: the hint, and the ring closes.
    HVRSafeObject<HVRThroneTile> alone(HVRThroneTile::create(info));
    ASSERT_TRUE(alone);
    alone->onClickRally(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(shownHintText(), "115218");
    EXPECT_EQ(alone->closeCount(), 1);
    removeHintCards();

    // Under protection the question comes first and the ring stays; a yes after the ring is gone
    // opens the rally for the kept tile and closes nothing twice.
    joinAlliance("al-7");
    data()->playerInfo.protectTimeStamp = world()->getTime() + 3600000;
    HVRWorldCityInfo& other = tile(kThrone + 2, WORLD_CITY_THRONE, static_cast<int>(kThrone));
    HVRThroneTile* ring = HVRThroneTile::create(other);
    ASSERT_NE(ring, nullptr);
    // The one reference the test holds: it keeps the ring valid for the closeCount check and is
    // dropped below to let the ring go. After that, ring must not be used.
    HVRSafeObject<HVRThroneTile> watch(ring);
    ring->onClickRally(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    HVRYesNoDlg* question = openQuestion();
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->getMessageLabel()->getString(), "101438");
    EXPECT_EQ(ring->closeCount(), 0) << "the ring waits for the answer";
    ring->closeImmediately();  // the world took the ring away meanwhile
    watch = nullptr;
    step();
    question->keyPressedBtnOk();
    EXPECT_EQ(shownHintText(), "115127") << "the rally was asked for: no rally building";
    removeHintCards();

    // Without protection it opens at once and closes.
    data()->playerInfo.protectTimeStamp = 0;
    HVRSafeObject<HVRThroneTile> open(HVRThroneTile::create(info));
    open->onClickRally(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(shownHintText(), "115127");
    EXPECT_EQ(open->closeCount(), 1);
}

// Scouting differs from a rally here: the question opens as well, but closeCount is already 1
// before it is answered, where the rally's ring stays at 0.
TEST_F(RingsTest, ScoutingUnderProtectionAsksYetClosesTheRingAtOnce) {
    setPhase(WORLD_ACT_THRONE, 3);
    data()->playerInfo.protectTimeStamp = world()->getTime() + 3600000;
    HVRSafeObject<HVRThroneTile> ring(HVRThroneTile::create(tile(kThrone, WORLD_CITY_THRONE)));
    ASSERT_TRUE(ring);
    ring->onClickScout(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(ring->closeCount(), 1);
    ASSERT_NE(openQuestion(), nullptr);
    EXPECT_EQ(openQuestion()->getMessageLabel()->getString(), "101438");
}

TEST_F(RingsTest, TheTroopButtonFindsTheLastOwnMarchAtTheTarget) {
    setPhase(WORLD_ACT_THRONE, 3);
    HVRSafeObject<HVRThroneTile> ring(HVRThroneTile::create(tile(kThrone + 1, WORLD_CITY_THRONE, static_cast<int>(kThrone))));
    ASSERT_TRUE(ring);
    // No march has been added yet, so the result is an empty string. The rows below come after the
    // ring was made, so the search has to run at the call and not at creation.
    EXPECT_EQ(ring->ownMarchUuid(), "");
    struct Row {
        const char* uuid;
        int ownerType;
        uint32_t target;
    };
    // m1 and m2 match and the later one wins. m3 goes to the target but has ownerType 1; m4 has
    // ownerType 0 but ends at kThrone + 1, the tile of the ring, where the main tile kThrone is
    // what counts.
    for (const Row& r : {Row{"m1", 0, kThrone}, Row{"m2", 0, kThrone}, Row{"m3", 1, kThrone}, Row{"m4", 0, kThrone + 1}}) {
        HVRMarchInfo* march = HVRMarchInfo::create();
        march->uuid = r.uuid;
        march->ownerType = r.ownerType;
        march->endPointIndex = static_cast<int>(r.target);
        world()->marchs[r.uuid] = march;
    }
    EXPECT_EQ(ring->ownMarchUuid(), "m2");
}

TEST_F(RingsTest, TheKingButtonOpensTheManagementForTheKingAtHomeOnly) {
    setPhase(WORLD_ACT_THRONE, 2);
    struct Case {
        const char* officer;
        int viewed;
        const char* opened;
    };
    // Office and kingdom on view must both fit: 216000 on 2 and 216005 on 1 each fail one half and
    // get CheckKingdomView.
    for (const Case& c : {Case{"216000", 1, "ManagerKingdomView"}, Case{"216000", 2, "CheckKingdomView"},
                          Case{"216005", 1, "CheckKingdomView"}}) {
        SCOPED_TRACE(c.officer + std::string(" on ") + std::to_string(c.viewed));
        HVRDialogController::getInstance()->removeAllDialog();
        step();
        data()->playerInfo.officer = c.officer;
        data()->playerInfo.viewServerId = c.viewed;
        HVRSafeObject<HVRThroneTile> ring(HVRThroneTile::create(tile(kThrone, WORLD_CITY_THRONE)));
        ring->onClickKing(nullptr, Control::EventType::TOUCH_UP_INSIDE);
        ASSERT_NE(topDialog(), nullptr);
        EXPECT_EQ(topDialog()->getDescription(), c.opened);
        if (auto* view = dynamic_cast<CheckKingdomView*>(topDialog())) {
            EXPECT_EQ(view->getServerId(), 0);
        }
        EXPECT_EQ(ring->closeCount(), 1);
    }
}

TEST_F(RingsTest, TheLordsButtonOpensTheGiftsOfItsFacility) {
    setPhase(WORLD_ACT_KING_BUILD_3, 2);
    HVRWorldCityInfo& info = tile(kFacility, WORLD_CITY_KING_BUILD_3);
    info.littleKing.authUid = "10001";
    HVRSafeObject<HVRThroneTileLittle> ring(HVRThroneTileLittle::create(info));
    ASSERT_TRUE(ring);
    EXPECT_EQ(slots(ring.get()), "2:110076/11 3:110173/28");
    ring->onClickKing(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    auto* gifts = dynamic_cast<LittleKingsGiftView*>(topDialog());
    ASSERT_NE(gifts, nullptr);
    // A tile of WORLD_CITY_KING_BUILD_3 must lead to gifts of type 23, so the click has to pass on
    // which facility the ring belongs to.
    EXPECT_EQ(gifts->getType(), 23);
    EXPECT_EQ(ring->closeCount(), 1);
}

TEST_F(RingsTest, TheInformationButtonOpensTheWarInformationOfItsKind) {
    setPhase(WORLD_ACT_THRONE, 2);
    setPhase(WORLD_ACT_KING_BUILD_2, 2);
    HVRSafeObject<HVRThroneTile> throne(HVRThroneTile::create(tile(kThrone, WORLD_CITY_THRONE)));
    throne->onInfoClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_NE(dynamic_cast<WarBuildInfoPopUpView*>(topDialog()), nullptr);
    EXPECT_EQ(dynamic_cast<LittleWarBuildInfoPopUpView*>(topDialog()), nullptr);
    EXPECT_EQ(throne->closeCount(), 1);
    // The throne's view has not been removed; the new one goes on top of it, so topDialog returns
    // the facility's.
    HVRSafeObject<HVRThroneTileLittle> facility(HVRThroneTileLittle::create(tile(kFacility, WORLD_CITY_KING_BUILD_2)));
    facility->onInfoClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_NE(dynamic_cast<LittleWarBuildInfoPopUpView*>(topDialog()), nullptr);
    // Lets replies still on their way arrive while the fixture exists.
    settleReplies();
}

}  // namespace
