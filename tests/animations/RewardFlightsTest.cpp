/*
 * Feeds hand-built server replies to FlyReward and starts FlyRewardPic flights directly, then
 * follows the icons and pictures until they land. A FlyReward sits on the level-4 layer beside its
 * icons, writes the new totals into the tool controller and posts notices, which the fixture's log
 * counts. FlyRewardPic flights live on the game UI and share one darkening layer. Counts owned
 * before a reply decide the gains shown, so tests set them with own() first.
 */
#include <string>
#include <vector>

#include "Ext/HVRGameDataNotifications.h"
#include "Ext/HVRWidgetNotifications.h"
#include "animations/Frames.h"
#include "controller/HVRToolController.h"
#include "support/DialogFixture.h"
#include "view/guiExt/FlyReward.h"
#include "view/guiExt/FlyRewardPic.h"

using namespace engine;

namespace {

// A reply's "reward" list of (item id, new total, uuid).
Dictionary* rewardReply(const std::vector<std::tuple<std::string, std::string, std::string>>& entries) {
    // Every field is a string, and each entry wraps its fields in a "value" dictionary. The count
    // is the total after the reward, not the gain: with 1 owned, "4" means a gain of 3.
    Array* list = Array::create();
    for (const auto& [itemId, count, uuid] : entries) {
        Dictionary* value = Dictionary::create();
        value->setObject(String::create(itemId), "itemId");
        value->setObject(String::create(count), "count");
        value->setObject(String::create(uuid), "uuid");
        value->setObject(String::create("0"), "rewardAdd");
        Dictionary* entry = Dictionary::create();
        entry->setObject(value, "value");
        list->addObject(entry);
    }
    Dictionary* reply = Dictionary::create();
    reply->setObject(list, "reward");
    return reply;
}

class RewardFlightsTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        HVRSceneController::getInstance()->addGUI();
        // Observed before any flight starts, so posts made during creation are counted as well.
        posts.observe(notice::kShakeHead);
        posts.observe(notice::kToolChange);
    }
    void own(int itemId, int count) { HVRToolController::getInstance()->getToolInfoById(itemId)->setCNT(count); }
    int owned(int itemId) { return HVRToolController::getInstance()->getToolInfoById(itemId)->getCNT(); }
    // The icons flying on the level-4 layer: their positions.
    std::vector<Vec2> icons() {
        // Whatever is on the layer and is not a FlyReward counts as an icon, so a test must put
        // nothing else there.
        std::vector<Vec2> found;
        for (Node* child : levelLayer(4)->getChildren())
            if (!dynamic_cast<FlyReward*>(child)) found.push_back(child->getPosition());
        return found;
    }
    // The texts of the icons' labels, in order.
    std::vector<std::string> gains() {
        // Looks one level below each icon. An icon without a label adds nothing, so this list can
        // be shorter than icons().
        std::vector<std::string> found;
        for (Node* child : levelLayer(4)->getChildren())
            for (Node* part : child->getChildren())
                if (auto* label = dynamic_cast<LabelProtocol*>(part)) found.push_back(label->getString());
        return found;
    }

    PostLog posts;
};

TEST_F(RewardFlightsTest, AReplyWithoutRewardsShowsNothingAndChangesNoCount) {
    own(200101, 3);
    Dictionary* empty = Dictionary::create();
    empty->setObject(Array::create(), "reward");
    // Two kinds of empty reply: one without the "reward" key and one with an empty list. Both
    // still yield an object.
    for (Dictionary* reply : {Dictionary::create(), empty}) {
        ASSERT_NE(FlyReward::create(reply), nullptr);
        EXPECT_TRUE(icons().empty());
        EXPECT_EQ(posts.count(notice::kToolChange), 0);
    }
    EXPECT_EQ(owned(200101), 3);
}

TEST_F(RewardFlightsTest, AnEntryWithoutGainShowsNoIconWhileTheOthersFlyAndEveryCountIsWritten) {
    own(200101, 5);
    own(200102, 1);
    own(200103, 0);
    // The gains are 5 - 5 = 0, 4 - 1 = 3 and 2 - 0 = 2; the zero drops the first icon.
    FlyReward* reward = FlyReward::create(
        rewardReply({{"200101", "5", "u1"}, {"200102", "4", "u2"}, {"200103", "2", ""}}));
    EXPECT_EQ(reward->getShownIcons(), 2) << "the first has no gain, the two after it fly";
    EXPECT_EQ(gains(), (std::vector<std::string>{"+ 3", "+ 2"}));
    const float width = Director::getInstance()->getWinSize().width;
    // Places are 300 points apart by position in the reply, and the skipped first entry keeps its
    // place empty. The icons shown therefore stand at the second and third places.
    EXPECT_EQ(icons(), (std::vector<Vec2>{{width / 2 - 150 + 300, 426}, {width / 2 - 150 + 600, 426}}));
    EXPECT_EQ(owned(200101), 5);
    EXPECT_EQ(owned(200102), 4);
    EXPECT_EQ(owned(200103), 2);
    EXPECT_EQ(HVRToolController::getInstance()->getToolInfoById(200102)->uuid, "u2");
    // One post for each entry, also for the one without a gain.
    EXPECT_EQ(posts.count(notice::kToolChange), 3);
}

TEST_F(RewardFlightsTest, TwoRewardsFlyFromEitherSideOfTheCentreToTheHeadPicture) {
    FlyReward* reward = FlyReward::create(rewardReply({{"200101", "2", ""}, {"200361", "7", ""}}));
    // The reward leaves its layer when the flight ends, and the layer's reference goes with it.
    // This extra one keeps the object valid for the getParent() check.
    reward->retain();
    ASSERT_EQ(reward->getParent(), levelLayer(4));
    EXPECT_EQ(reward->getLocalZOrder(), FlyReward::kZOrder);
    const float width = Director::getInstance()->getWinSize().width;
    EXPECT_EQ(icons(), (std::vector<Vec2>{{width / 2 - 150, 426}, {width / 2 + 150, 426}}));
    EXPECT_EQ(gains(), (std::vector<std::string>{"+ 2"})) << "item 200361 flies without a gain";
    // At 1.1 s the icons still hover near their start height; by 1.7 s both have landed, and each
    // has posted its own head shake.
    run(1.1f);
    for (const Vec2& at : icons()) EXPECT_NEAR(at.y, 426, 30) << "popped up and waiting";
    run(0.6f);
    EXPECT_TRUE(icons().empty());
    EXPECT_EQ(posts.count(notice::kShakeHead), 2);
    EXPECT_EQ(reward->getParent(), nullptr);
    reward->release();
}

TEST_F(RewardFlightsTest, ANewFlyInSendsTheOlderAway) {
    FlyReward* older = FlyReward::create(rewardReply({{"200101", "2", ""}}));
    // Creating the newer reward removes this one from the layer, so it must be held to be examined
    // afterwards.
    older->retain();
    FlyReward* newer = FlyReward::create(rewardReply({{"200102", "2", ""}}));
    EXPECT_EQ(older->getParent(), nullptr);
    EXPECT_EQ(newer->getParent(), levelLayer(4));
    // Icons are children of the layer, not of their FlyReward, so removing the older one does not
    // cut its flight short.
    EXPECT_EQ(icons().size(), 2u) << "the older one's icon still flies";
    older->release();
}

TEST_F(RewardFlightsTest, TheDarkeningStaysUntilTheLastPictureHasLanded) {
    addFrame("reward_gold.png");
    HVRGameUI* display = HVRGameUI::getInstance();
    // The last argument is a start delay in seconds, so the second picture runs half a second
    // behind the first.
    FlyRewardPic::addFlyRewardAnim("gold", Vec2(100, 100), "reward_gold.png", 0);
    FlyRewardPic::addFlyRewardAnim("gold", Vec2(200, 100), "reward_gold.png", 0.5f);
    int layers = 0;
    // Counted by tag to show that the second flight joins the existing darkening instead of adding
    // another.
    for (Node* child : display->getChildren()) layers += child->getTag() == FlyRewardPic::kDarkTag;
    EXPECT_EQ(layers, 1);
    Node* dark = display->getChildByTag(FlyRewardPic::kDarkTag);
    EXPECT_EQ(dark->getOpacity(), FlyRewardPic::kDarkOpacity);
    EXPECT_EQ(dark->getContentSize(), Director::getInstance()->getWinSize());
    EXPECT_EQ(FlyRewardPic::picturesInFlight(), 2);

    run(1.1f);  // the first has grown (0.5 s) and flown (0.5 s)
    EXPECT_EQ(FlyRewardPic::picturesInFlight(), 1);
    EXPECT_NE(display->getChildByTag(FlyRewardPic::kDarkTag), nullptr) << "the second is still in the air";
    // The second picture needs 0.5 s of delay and 1 s of movement, so it has landed by 1.6 s. The
    // last landing takes the darkening away.
    run(0.5f);
    EXPECT_EQ(FlyRewardPic::picturesInFlight(), 0);
    EXPECT_EQ(display->getChildByTag(FlyRewardPic::kDarkTag), nullptr);
    int pictures = 0;
    for (Node* child : display->getChildren()) pictures += dynamic_cast<FlyRewardPic*>(child) != nullptr;
    EXPECT_EQ(pictures, 0);
}

TEST_F(RewardFlightsTest, APictureFliesToTheStoreButtonWhichPulses) {
    addFrame("reward_gold.png");
    HVRGameUI* display = HVRGameUI::getInstance();
    FlyRewardPic::addFlyRewardAnim("gold", Vec2(100, 100), "reward_gold.png", 0);
    // The picture is looked up by type among the display's children, where the call above has put
    // it.
    FlyRewardPic* picture = nullptr;
    for (Node* child : display->getChildren())
        if (auto* found = dynamic_cast<FlyRewardPic*>(child)) picture = found;
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->getLocalZOrder(), FlyRewardPic::kPictureZOrder);
    run(0.125f);
    EXPECT_NEAR(picture->getPicture()->getPositionY(), 200, 1e-3) << "up 100 while it grows";
    // 0.525 s in, the growth of 0.5 s is over and the flight has begun. The target is in the
    // picture node's own coordinates, hence the conversion.
    run(0.4f);
    EXPECT_EQ(picture->getFlightTarget(), picture->convertToNodeSpace(display->getStoreWorldPoint()));
    // The total is now 1.2 s, the end of the shrink; the tolerance absorbs the rounding to whole
    // frames.
    run(0.675f);  // waited 0.5 s, then shrank to 0.8 in 0.2 s
    EXPECT_NEAR(display->getStoreBtn()->getScale(), 0.8f, 0.05f);
}

}  // namespace
