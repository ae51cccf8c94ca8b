// A sale whose store view pack passed its digest check is built by the pack: the gift icon of the
// main screen and the recharge activity's sale; a pack that fails the check leaves the built-in
// views.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controller/HVRPayController.h"
#include "controller/HVRSceneController.h"
#include "lua/LuaFixture.h"
#include "model/HVRGlobalData.h"
#include "model/HVRGoldExchangeItem.h"
#include "view/dialog/exchange/ActivityBox.h"
#include "view/dialog/exchange/GoldExchangeSaleView.h"
#include "view/dialog/exchange/HVRRechargeActCell.h"

using namespace engine;

namespace {

// An MD5 digest written in hex has this length. SetUp lists it for the pack, and a sale that
// carries the same string matches the pack.
const std::string kPackDigest(32, 'c');

// A test starts with the pack's files on disk and its digest listed, and ends with the sales, the
// files and the recorded digests removed, so the next test cannot pass on what this one left.
class LuaSalePackTest : public LuaTest {
protected:
    void SetUp() override {
        LuaTest::SetUp();
        installScript("salepack.lua");
        // The tests read these two Lua globals to learn what the pack was asked to build. Starting
        // from nil, a value found later must come from the test itself.
        ASSERT_EQ(runLua("iconKind = nil shownOffer = nil"), "");
        // The digest is listed under spring, the same word addSale puts in popup_image; a sale and
        // its pack are matched by that word.
        installCurrentPack("7\nfiles=main\nspring=" + kPackDigest + "\n");
        FileUtils* files = FileUtils::getInstance();
        for (const char* folder : {"/ccbi", "/resources"}) files->createDirectory(lua->getLuaPath() + folder);
        // The files hold just the text "view", so no test may depend on their content. A failed
        // write ends SetUp, and the test body is then skipped.
        for (const std::string& file : {std::string("/ccbi/GoldExchangespringLuaView.ccbi"),
                                        std::string("/ccbi/GoldExchangespringLuaCell.ccbi"),
                                        std::string("/ccbi/GoldExchangeTLuaCell.ccbi"),
                                        std::string("/ccbi/GoldExchangespringLuaIcon.ccbi"),
                                        std::string("/ccbi/GoldExchangeTLuaCell1.ccbi"),
                                        std::string("/resources/spring.pvr.ccz"), std::string("/resources/spring.plist")})
            ASSERT_TRUE(files->writeStringToFile("view", lua->getLuaPath() + file));
    }
    // The base TearDown comes last, because the lines before it still use lua.
    void TearDown() override {
        HVRGlobalData::shared()->goldExchange.clear();
        FileUtils::getInstance()->removeDirectory(lua->getLuaPath());
        lua->md5Info.clear();
        LuaTest::TearDown();
    }
    // Registers a sale under the fixed id 9301 that ends in an hour. The digest decides whether
    // the pack matches; a second call would replace the first sale.
    static HVRGoldExchangeItem* addSale(const std::string& digest) {
        Dictionary* fields = Dictionary::create();
        for (const auto& [key, value] : {std::pair<const char*, std::string>{"id", "9301"}, {"type", "3"},
                                         {"popup_image", "spring"}, {"popup", "5"}, {"md5_v3", digest}})
            fields->setObject(String::create(value), key);
        HVRGoldExchangeItem* sale = HVRGoldExchangeItem::create(fields);
        sale->end = HVRGlobalData::shared()->getWorldTime() + 3600;
        HVRGlobalData::shared()->goldExchange[sale->id] = sale;
        return sale;
    }
    // Collects the holders among the direct children of the pop-up layer. Without such a layer the
    // list is empty, so a test may ask before a pop-up was opened.
    static std::vector<HVRLuaSaleHolder*> holders() {
        std::vector<HVRLuaSaleHolder*> found;
        Node* level = HVRSceneController::getInstance()->getCurrentLayerByLevel(HVRRechargeActCell::kPopupLevel);
        if (level)
            for (Node* child : level->getChildren())
                if (auto* holder = dynamic_cast<HVRLuaSaleHolder*>(child)) found.push_back(holder);
        return found;
    }
};

TEST_F(LuaSalePackTest, AValidPackBuildsTheIconAndTheSaleAndReachesThePurchaseOnlyThroughTheController) {
    addSale(kPackDigest);
    // If the check failed here, the lines below would meet the built-in views, so the test stops
    // at once.
    ASSERT_TRUE(lua->checkLuaValid("spring", kPackDigest));

    ActivityBox* box = ActivityBox::create(13);
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isLuaIcon());
    EXPECT_TRUE(box->getLayout().empty()) << "no built-in layout";
    EXPECT_NE(box->getChildByTag(7301), nullptr) << "the pack's icon";
    EXPECT_EQ(eval("iconKind"), "13");

    // Null is the successful result here: the effect of create is the holder it left in the pop-up
    // layer, which the next lines look for.
    EXPECT_EQ(HVRRechargeActCell::create(13), nullptr) << "the pack builds the sale; the dialog is not made";
    const std::vector<HVRLuaSaleHolder*> built = holders();
    ASSERT_EQ(built.size(), 1u);
    EXPECT_NE(built[0]->getChildByTag(7302), nullptr);
    EXPECT_EQ(lua->getSaleViewContainer(), built[0]);
    // The script's string begins with the offer's id; whatever follows those four characters is
    // left out of the comparison.
    EXPECT_EQ(eval("shownOffer:sub(1, 4)"), "9301");

    // The pack's buy button: the controller's purchase of the open offer.
    EXPECT_EQ(runLua("HVRLuaController:getInstance():callPayment('9301')"), "");
    ASSERT_NE(HVRPayController::getInstance()->lastPaymentOffer(), nullptr);
    EXPECT_EQ(HVRPayController::getInstance()->lastPaymentOffer()->id, "9301");
    // The holder goes with the pack's view.
    built[0]->removeAllChildren();
    // The holder is looked for after a frame has run, so it may leave on the next update and need
    // not go inside removeAllChildren.
    step();
    EXPECT_TRUE(holders().empty());
}

TEST_F(LuaSalePackTest, APackThatFailsItsCheckLeavesTheBuiltInViews) {
    // This digest differs from the listed one while the sale itself still runs, so the refused
    // pack alone explains the built-in views.
    addSale(std::string(32, 'e'));
    ActivityBox* box = ActivityBox::create(13);
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->isLuaIcon());
    EXPECT_EQ(box->getLayout(), "ActivitiesCoin");
    EXPECT_EQ(box->getChildByTag(7301), nullptr);
    EXPECT_EQ(eval("iconKind"), "nil");

    HVRRechargeActCell* cell = HVRRechargeActCell::create(13);
    ASSERT_NE(cell, nullptr);
    EXPECT_NE(dynamic_cast<GoldExchangeSaleView*>(cell->getShownView()), nullptr);
    EXPECT_TRUE(holders().empty());
    EXPECT_EQ(eval("shownOffer"), "nil");
}

}  // namespace
