// The workshop dialog and the item controller's workshop rules against the development server:
// the product slots, the drop onto the workshop ("create.tool"), the countdown and its gold price,
// the collection at the end ("havest.tool") with its fly-in and hint, and the errors.

#include <gtest/gtest.h>

#include <string>

#include "Ext/GUI/HVRLabel.h"
#include "controller/HVRQueueController.h"
#include "controller/HVRSceneController.h"
#include "merchant/MerchantFixture.h"
#include "model/HVRClock.h"
#include "model/HVRFunBuildInfo.h"
#include "view/dialog/HVRToolCreateDlg.h"
#include "view/dialog/HVRYesNoDlg.h"

using namespace engine;
using nlohmann::json;

namespace {

constexpr int kWorkshopKey = 430000016;

class WorkshopTest : public MerchantFixture {
protected:
    // The base set-up runs first because the building record is written into the data it prepares.
    // The record describes an idle workshop of level 1, so a test that wants a running job has to
    // add one itself, with runJob() or with a drop that the server accepts.
    void SetUp() override {
        MerchantFixture::SetUp();
        HVRFunBuildInfo& workshop = data()->buildings[kWorkshopKey];
        workshop.key = kWorkshopKey;
        workshop.itemId = HVRToolCreateDlg::kWorkshopType;
        workshop.level = 1;
        workshop.state = FUN_BUILD_IDLE;
        // Stored before any dialog is created, so that every opening in these tests finds the
        // first-open key already set.
        UserDefault::getInstance()->setStringForKey(HVRToolCreateDlg::kFirstOpenKey, "done");
    }
    // A workshop job on the world clock: started and ending at these seconds.
    static json queue(int product, double start, double end) {
        // Times come in as seconds and go out as millisecond text. The cast to a whole number
        // comes before the multiplication, since std::to_string of a double would add decimals:
        // 1000.0 becomes "1000000", not "1000000.000000". Every leaf is a string because dictOf()
        // reads nothing else.
        return {{"qid", "1"},
                {"type", "12"},
                {"uuid", "q-workshop"},
                {"startTime", std::to_string(static_cast<long long>(start) * 1000)},
                {"updateTime", std::to_string(static_cast<long long>(end) * 1000)},
                {"endTime", std::to_string(static_cast<long long>(end) * 1000)},
                {"itemObj", {{"itemId", std::to_string(product)}}}};
    }
    // A server dictionary of texts and dictionaries, as the reply reader makes it.
    static Dictionary* dictOf(const json& object) {
        // Nested objects are converted by recursion, so the "itemObj" of a queue becomes a
        // dictionary within the dictionary. Any other value must be a JSON string; a number or an
        // array makes get<std::string>() throw and ends the test.
        Dictionary* dict = Dictionary::create();
        for (const auto& entry : object.items()) {
            if (entry.value().is_object()) dict->setObject(dictOf(entry.value()), entry.key());
            else dict->setObject(String::create(entry.value().get<std::string>()), entry.key());
        }
        return dict;
    }
    // Puts the job straight into the queue controller with no request sent. Tests call it before
    // open(), so that the dialog finds the job when it is created.
    static void runJob(int product, double start, double end) {
        HVRQueueController::getInstance()->addQueueInfo(dictOf(queue(product, start, end)));
    }
    // Gives null when the dialog can't be created, so callers assert on the result before they use
    // it.
    HVRToolCreateDlg* open() {
        HVRToolCreateDlg* dialog = HVRToolCreateDlg::create();
        if (!dialog) return nullptr;
        dialogs()->addDialog(dialog, false, true);
        pumpFrames(2);
        return dialog;
    }
    // A drag from the slot onto the node, as the finger goes.
    static void drag(HVRToolCreateDlg* dialog, Node* from, Node* to) {
        // Half the content size is a point in the node's own space. Converting it to world space
        // takes the positions and scales of its parents into account, so slots and the drop target
        // can be compared although they hang under different nodes.
        auto centre = [](Node* node) {
            const Size size = node->getContentSize();
            return node->convertToWorldSpace(Vec2(size.width / 2, size.height / 2));
        };
        // The touch lives on the stack for the three direct handler calls and keeps id 0
        // throughout, so that they read as one finger. The handlers are given a null event.
        Touch touch;
        touch.setTouchInfo(0, centre(from), true);
        dialog->onTouchBegan(&touch, nullptr);
        touch.setTouchInfo(0, centre(to), false);
        dialog->onTouchMoved(&touch, nullptr);
        dialog->onTouchEnded(&touch, nullptr);
    }
    // Counts all "create.tool" frames since the test began, so a refused drop shows as an
    // unchanged number, not as zero.
    int creates() const { return static_cast<int>(framesOf("create.tool").size()); }
};

TEST_F(WorkshopTest, ThirteenProductsFillTheTwelveSlotsAndTheWorkshopNodeDropsByTheExtraHeight) {
    HVRToolCreateDlg* dialog = open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getProducts().size(), 13u);
    ASSERT_EQ(dialog->getSlots().size(), 12u);
    for (Node* slot : dialog->getSlots()) {
        ASSERT_NE(slot, nullptr);
        EXPECT_EQ(slot->getChildrenCount(), 1u);
    }
    EXPECT_EQ(dialog->getProducts().front(), 300000) << "highest first \"make\" number first";
    // A quarter of the extra height, capped at 70: 200 gives 50, 279 gives 69.75, 280 reaches the
    // cap and 400 stays there.
    struct Case {
        float extra, drop;
    } cases[] = {{0, 0}, {200, 50}, {279, 69.75f}, {280, 70}, {400, 70}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(HVRToolCreateDlg::makeNodeDrop(c.extra), c.drop) << c.extra;
    // Slots are numbered from 1 here, unlike the indexes of getSlots(). Slots 1 and 7 mirror each
    // other in x at the same height, as do 6 and 12; numbers outside 1 to 12 give the zero point.
    struct Tip {
        int slot;
        Vec2 at;
    } tips[] = {{1, {-30, 365}}, {6, {-26, -73}}, {7, {30, 365}}, {12, {26, -73}}, {0, {0, 0}}, {13, {0, 0}}};
    for (const Tip& t : tips) EXPECT_EQ(HVRToolCreateDlg::tipPosition(t.slot), t.at) << t.slot;
}

TEST_F(WorkshopTest, ADropStartsTheProductWhenIdleAndIsRefusedDuringAJob) {
    HVRToolCreateDlg* dialog = open();
    ASSERT_NE(dialog, nullptr);
    Node* make = dialog->getMember("m_makeNode");
    ASSERT_NE(make, nullptr);

    // Idle: the drop sends "create.tool" and its queue starts the countdown.
    server.setReply("create.tool", {{"queue", queue(300001, kNow, kNow + 3600)}});
    drag(dialog, dialog->getSlots()[1], make);
    settle();
    // An assertion, because back() on an empty list of frames would be undefined.
    ASSERT_EQ(creates(), 1);
    EXPECT_EQ(paramsOf(framesOf("create.tool").back()), json({{"itemId", "300001"}}));
    EXPECT_NE(dialog->getQueueId(), HVRToolCreateDlg::kNoQueue);
    EXPECT_EQ(dialog->getMakingItem(), 300001);
    EXPECT_EQ(dialog->getRemaining(), 3600);
    EXPECT_TRUE(dialog->getSlots()[1]->isVisible()) << "the slot shows its product again";

    // During the job: hint 111401 and nothing sent.
    removeHintCards();
    // The hints were cleared just before, so the text read below can only come from this drop.
    drag(dialog, dialog->getSlots()[2], make);
    settle();
    EXPECT_EQ(creates(), 1);
    EXPECT_EQ(shownHintText(), "Busy making");

    // A drop elsewhere starts nothing.
    drag(dialog, dialog->getSlots()[3], dialog->getSlots()[4]);
    settle();
    EXPECT_EQ(creates(), 1);
}

TEST_F(WorkshopTest, AnErrorOfCreateToolShowsItsTextAndStartsNoJob) {
    HVRToolCreateDlg* dialog = open();
    ASSERT_NE(dialog, nullptr);
    server.setReply("create.tool", {{"errorCode", "111401"}});
    drag(dialog, dialog->getSlots()[0], dialog->getMember("m_makeNode"));
    settle();
    EXPECT_EQ(creates(), 1);
    EXPECT_EQ(dialog->getQueueId(), HVRToolCreateDlg::kNoQueue);
    // The notice must be the topmost dialog. If the workshop dialog were still on top, the cast
    // would give null.
    auto* notice = dynamic_cast<HVRYesNoDlg*>(dialogs()->getCurrentDialog());
    ASSERT_NE(notice, nullptr) << "the error's text in the one-button notice";
    EXPECT_EQ(notice->getMessageLabel()->getString(), "Busy making");
}

TEST_F(WorkshopTest, TheGoldToFinishFollowsTheTimeLeftAndIsAtLeastOne) {
    // Price times seconds left over the product's own length: 99 x 1800 / 3600 = 49.5 is charged
    // as 50, and 99 x 1 / 3600 is raised to 1. A length of 0 counts as 1 s, so 2 s left cost 99 x
    // 2 = 198.
    struct Case {
        const char* name;
        int product;  ///< 300000.. take 3,600 s and 99 gold; 300100 takes 0 s
        int left;
        int gold;
    } cases[] = {
        {"1 s of 3,600 s priced 99", 300000, 1, 1},
        {"half the time", 300000, 1800, 50},
        {"all the time", 300000, 3600, 99},
        {"a product of no length is priced as of one second", 300100, 2, 198},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        data()->queues.clear();
        // The start is set back so that each job spans 3600 s: with 1 s left it runs from kNow -
        // 3599 to kNow + 1. That is why the total is 3600 even for the product of no length; the
        // total follows the queue, the price follows the product.
        runJob(c.product, kNow + c.left - 3600, kNow + c.left);
        HVRToolCreateDlg* dialog = open();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->getRemaining(), c.left);
        EXPECT_EQ(dialog->getTotal(), 3600);
        EXPECT_EQ(dialog->getGoldCost(), c.gold);
        dialogs()->removeAllDialog();
        pumpFrames(2);
    }
}

TEST_F(WorkshopTest, AtTheEndTheProductIsCollectedFliesInAndIsNamed) {
    runJob(300002, kNow - 3599, kNow + 1);
    HVRToolCreateDlg* dialog = open();
    ASSERT_NE(dialog, nullptr);
    ASSERT_EQ(dialog->getRemaining(), 1);
    // The reply has to be in place before the clock passes the end, because the dialog sends the
    // collection by itself once the time is up.
    server.setReply("havest.tool", {{"add", {{"itemId", "300002"}, {"count", "3"}}}});
    HVRClock::setDeviceTime(kNow + 2);
    data()->setWorldTime(kNow + 2, 0);
    step(1.0f);
    settle();
    ASSERT_EQ(framesOf("havest.tool").size(), 1u);
    EXPECT_EQ(paramsOf(framesOf("havest.tool").back()), json({{"quuid", "q-workshop"}}));
    EXPECT_EQ(dialog->getQueueId(), HVRToolCreateDlg::kNoQueue);
    // The count becomes the 3 of the reply, while the fly-in below still reads "+ 1"; the label
    // does not follow the count.
    EXPECT_EQ(tools()->getToolInfoById(300002)->getCNT(), 3) << "\"add\" sets the count";
    EXPECT_EQ(shownHintText(), "Made Rope");
    // The fly-in on the pop-up level: "+ 1" under the product's node.
    Node* level = HVRSceneController::getInstance()->getLevelNode(4);
    ASSERT_NE(level, nullptr);
    // The flight carries the product id as its tag, which is how it is found here and found gone
    // after 3 s.
    Node* flight = level->getChildByTag(300002);
    ASSERT_NE(flight, nullptr);
    bool plusOne = false;
    for (Node* child : flight->getChildren())
        if (auto* label = dynamic_cast<HVRLabel*>(child)) plusOne = plusOne || label->getString() == "+ 1";
    EXPECT_TRUE(plusOne);
    step(0.5f, 6);
    EXPECT_EQ(level->getChildByTag(300002), nullptr) << "the flight ends and leaves";

    // An id the item table does not know flies nothing.
    const size_t before = level->getChildrenCount();
    tools()->flyToolReward(999999);
    EXPECT_EQ(level->getChildrenCount(), before);
}

}  // namespace
