// The city's next-day place: the next-day reward's detail while it is unclaimed, the hero screen after.

#include <string>

#include "cityscene/CitySceneFixture.h"
#include "controller/HVRDialogController.h"
#include "scene/building/HVRBuildingScene.h"
#include "view/dialog/activity/HVRNextDayRewardHangMuDlg.h"
#include "view/dialog/hero/HeroView.h"

namespace {

class NextDayTouchTest : public CitySceneTest {};

TEST_F(NextDayTouchTest, TheNextDayPlaceOpensTheRewardUntilItIsClaimed) {
    HVRBuildingScene* city = enterCity();
    ASSERT_NE(city, nullptr);
    // The field holds 1 once the reward is claimed, and otherwise the time it falls due. A time
    // 600 ahead and one long past must both open the reward, so the choice depends on the claim
    // and not on the clock.
    struct Case {
        int ndr;
        const char* opens;
    } cases[] = {
        {data()->getTimeStamp() + 600, "HVRNextDayRewardHangMuDlg"},
        {2, "HVRNextDayRewardHangMuDlg"},  // due long ago, still unclaimed
        {1, "HeroView"},                   // claimed
    };
    HVRDialogController* dialogs = HVRDialogController::getInstance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ndr);
        // Dialogs of the previous case are removed first. Otherwise getCurrentDialog could return
        // the old reward view and hide a click that opened nothing.
        dialogs->removeAllDialog();
        data()->playerInfo.ndr = c.ndr;
        city->autoClickHangmu();
        HVRBaseDialog* shown = dialogs->getCurrentDialog();
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->getDescription(), c.opens);
        EXPECT_TRUE(shown->getInFlag()) << "a full-screen view";
    }
    dialogs->removeAllDialog();
}

}  // namespace
