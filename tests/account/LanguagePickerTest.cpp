#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "Ext/HVRCityNotifications.h"
#include "account/SettingsPickerFixture.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/setting/LanguageSettingView.h"

using namespace engine;

namespace {

class LanguagePickerTest : public SettingsPickerFixture {
protected:
    void SetUp() override {
        SettingsPickerFixture::SetUp();
        posts.observe(notice::kModifyNationalFlag);
        server.setSilent("logout", true);  // the reload into the loading scene is the logout's own
    }
    LanguageSettingView* openPicker(bool flags) { return openInView(LanguageSettingView::create(flags)); }
    static LanguageSettingAndTranslationCell* block(LanguageSettingView* view, ssize_t row) {
        return dynamic_cast<LanguageSettingAndTranslationCell*>(view->getTable()->cellAtIndex(row));
    }
    // The cell of a language or flag number in the first block.
    static LanguageSettingCell* cellOf(LanguageSettingView* view, int number) {
        LanguageSettingAndTranslationCell* choices = block(view, 0);
        if (!choices || static_cast<size_t>(number) >= choices->getListNode()->getChildren().size()) return nullptr;
        return dynamic_cast<LanguageSettingCell*>(choices->getListNode()->getChildren()[static_cast<size_t>(number)]);
    }
    static std::vector<LanguageTranslationCell*> switchesOf(LanguageSettingView* view) {
        std::vector<LanguageTranslationCell*> cells;
        if (LanguageSettingAndTranslationCell* switches = block(view, 1))
            for (Node* child : switches->getListNode()->getChildren())
                if (auto* cell = dynamic_cast<LanguageTranslationCell*>(child)) cells.push_back(cell);
        return cells;
    }
    static bool isGrey(LanguageSettingCell* cell) {
        return cell->getPicture() && cell->getPicture()->getGLProgram() &&
               cell->getPicture()->getGLProgram() ==
                   GLProgramCache::getInstance()->getGLProgram(GLProgram::SHADER_GRAY);
    }
};

// The channel's rule and the shipped tables decide together: "pt" and "vn" have no table and are
// grey like the rest; the Chinese-only channels offer simplified Chinese alone.
TEST_F(LanguagePickerTest, OnlyLanguagesWithATableThatTheChannelAllowsAreSelectable) {
    const std::map<std::string, std::vector<std::string>> cases = {
        {"market_global", {"en", "zh_CN"}}, {"wesmoor", {"zh_CN"}}, {"tencent", {"zh_CN"}}, {"common", {"en", "zh_CN"}}};
    for (const auto& [region, codes] : cases) {
        SCOPED_TRACE(region);
        data()->publishRegion = region;
        EXPECT_EQ(LanguageSettingView::selectableCodes(), codes);
    }
    data()->publishRegion = "market_global";
    LanguageSettingView* view = openPicker(false);
    ASSERT_NE(view, nullptr);
    for (int number = 0; number < 18; ++number) {
        SCOPED_TRACE(number);
        LanguageSettingCell* cell = cellOf(view, number);
        ASSERT_NE(cell, nullptr);
        const bool selectable = number == 0 || number == 12;
        EXPECT_EQ(cell->isSelectable(), selectable);
        EXPECT_EQ(isGrey(cell), !selectable);
        EXPECT_EQ(cell->getIconBG()->isVisible(), number == 0) << "the language in use is framed";
    }
}

// A grey language answers with the hint, except in "common", where it does not answer at all.
TEST_F(LanguagePickerTest, AGreyLanguageHintsOutsideCommonAndNeverAsks) {
    for (const char* region : {"market_global", "common"}) {
        SCOPED_TRACE(region);
        data()->publishRegion = region;
        LanguageSettingView* view = openPicker(false);
        LanguageSettingCell* portuguese = cellOf(view, 7);
        ASSERT_NE(portuguese, nullptr);
        removeHintCards();
        EXPECT_TRUE(tapCell(portuguese, portuguese->getIconBG()));
        EXPECT_EQ(shownHintText(), std::string(region) == "common" ? "" : "[102192]");
        EXPECT_EQ(openNotice(), nullptr);
        HVRDialogController::getInstance()->removeAllDialog();
        pumpFrames(2);
    }
}

// Heights of the blocks: 18 languages 810, 88 flags 3510; three switches fit the least block.
TEST_F(LanguagePickerTest, TheBlocksAreAsTallAsTheirRows) {
    EXPECT_EQ(LanguageSettingView::rowHeight("0", false), 810);
    EXPECT_EQ(LanguageSettingView::rowHeight("0", true), 3510);
    EXPECT_EQ(LanguageSettingView::rowHeight("1", false), 360);
    EXPECT_EQ(LanguageSettingView::rowHeight("2", false), 360);

    LanguageSettingView* languages = openPicker(false);
    EXPECT_EQ(languages->numberOfCellsInTableView(languages->getTable()), 2);
    EXPECT_EQ(languages->tableCellSizeForIndex(languages->getTable(), 0).height, 810);
    EXPECT_EQ(languages->tableCellSizeForIndex(languages->getTable(), 5).height, 0);
    LanguageSettingView* flags = openPicker(true);
    EXPECT_EQ(flags->numberOfCellsInTableView(flags->getTable()), 1);
    ASSERT_NE(block(flags, 0), nullptr);
    EXPECT_EQ(block(flags, 0)->getEntries()->count(), 88u);
    for (Node* child : block(flags, 0)->getListNode()->getChildren())
        EXPECT_FALSE(static_cast<LanguageSettingCell*>(child)->getIconBG()->isVisible()) << "no flag is framed";
}

// Confirming simplified Chinese stores it, empties the text pack version, logs out, closes the
// dialogs, and the reloaded tables speak Chinese; the language in use asks and does nothing.
TEST_F(LanguagePickerTest, ConfirmingANewLanguageReloadsTheTextsAndLogsOut) {
    store()->setStringForKey("current-version-code", "1.0.9");
    LanguageSettingView* view = openPicker(false);
    LanguageSettingCell* english = cellOf(view, 0);
    EXPECT_TRUE(tapCell(english, english->getIconBG()));
    ASSERT_NE(openNotice(), nullptr);
    EXPECT_EQ(shownNotice(), "[113996 [102913]]");
    openNotice()->keyPressedBtnOk();
    pumpFrames(3);
    EXPECT_TRUE(framesOf("logout").empty());
    EXPECT_EQ(stored("current-version-code"), "1.0.9");

    EXPECT_TRUE(tapCell(cellOf(view, 12), cellOf(view, 12)->getIconBG()));
    ASSERT_NE(openNotice(), nullptr);
    EXPECT_EQ(shownNotice(), "[113996 [102914]]");
    openNotice()->keyPressedBtnOk();
    ASSERT_TRUE(pumpUntil([&] { return framesOf("logout").size() == 1; }));
    EXPECT_EQ(stored("preferred-language"), "zh_CN");
    EXPECT_EQ(stored("current-version-code"), "");
    EXPECT_EQ(HVRLocalController::shared()->getLanguageFileName(), "zh_CN");
    EXPECT_EQ(HVRRecordHelpers::text("102910"), "语言");
    EXPECT_EQ(HVRDialogController::getInstance()->getCurrentDialog(), nullptr);
}

// A flag other than the flown one is sent and the view waits for the answer; the answer closes
// everything and tells the city. The flown flag closes at once; a refusal keeps the view.
TEST_F(LanguagePickerTest, AFlagIsSentAndTheFlownOneClosesAtOnce) {
    const int germany = 21;
    ASSERT_STREQ(LanguageSettingView::countryName[germany], "DE");
    data()->playerInfo.countryFlag = "FR";
    scriptError("set.countryflag");
    LanguageSettingView* view = openPicker(true);
    cellOf(view, germany)->touchEvent();
    ASSERT_TRUE(sentTimes("set.countryflag", 1));
    EXPECT_EQ(lastSent("set.countryflag"), (nlohmann::json{{"flag", "DE"}}));
    EXPECT_EQ(data()->playerInfo.countryFlag, "FR");
    EXPECT_EQ(posts.count(notice::kModifyNationalFlag), 0);
    removeHintCards();

    scriptReply("set.countryflag");
    cellOf(view, germany)->touchEvent();
    ASSERT_TRUE(sentTimes("set.countryflag", 2));
    EXPECT_EQ(data()->playerInfo.countryFlag, "DE");
    EXPECT_EQ(posts.count(notice::kModifyNationalFlag), 1);
    EXPECT_EQ(HVRDialogController::getInstance()->getCurrentDialog(), nullptr);

    view = openPicker(true);
    EXPECT_TRUE(tapCell(cellOf(view, germany), cellOf(view, germany)->getIconBG()));
    ASSERT_NE(openNotice(), nullptr);
    EXPECT_EQ(shownNotice(), "[110092]");
    openNotice()->keyPressedBtnOk();
    pumpFrames(3);
    EXPECT_EQ(framesOf("set.countryflag").size(), 2u);
    EXPECT_EQ(posts.count(notice::kModifyNationalFlag), 2);
    EXPECT_EQ(HVRDialogController::getInstance()->getCurrentDialog(), nullptr);
}

// A drag of more than 30 points that ends on a cell selects nothing.
TEST_F(LanguagePickerTest, ADragIsNoChoice) {
    LanguageSettingView* view = openPicker(false);
    LanguageSettingCell* chinese = cellOf(view, 12);
    EXPECT_TRUE(tapCell(chinese, chinese->getIconBG(), Vec2(0, 31)));
    EXPECT_EQ(openNotice(), nullptr);
    EXPECT_TRUE(tapCell(chinese, chinese->getIconBG(), Vec2(-31, 0)));
    EXPECT_EQ(openNotice(), nullptr);
    EXPECT_TRUE(tapCell(chinese, chinese->getIconBG(), Vec2(29, -30)));
    EXPECT_NE(openNotice(), nullptr);
}

// Only items whose "open" is not "1" get a switch; a tap flips the stored value "" and "1".
TEST_F(LanguagePickerTest, TranslationSwitchesFlipTheirStoredValue) {
    LanguageSettingView* view = openPicker(false);
    view->getTable()->setContentOffset(Vec2::ZERO);  // the end of the list: the switches
    pumpFrames(1);
    std::vector<LanguageTranslationCell*> switches = switchesOf(view);
    ASSERT_EQ(switches.size(), 3u);
    std::vector<std::string> keys;
    for (LanguageTranslationCell* cell : switches) keys.push_back(cell->storeKey());
    EXPECT_EQ(keys, (std::vector<std::string>{"LanguageTranslation.set.en", "LanguageTranslation.set.zh_CN",
                                              "LanguageTranslation.set.de"}));
    LanguageTranslationCell* english = switches[0];
    EXPECT_TRUE(english->getOpenBg()->isVisible());
    for (const char* expected : {"1", ""}) {
        EXPECT_TRUE(tapCell(english, english->getCloseBg()));
        EXPECT_EQ(stored("LanguageTranslation.set.en"), expected);
        EXPECT_EQ(english->getOpenBg()->isVisible(), std::string(expected).empty());
        EXPECT_EQ(english->getCloseBg()->isVisible(), !std::string(expected).empty());
    }
    EXPECT_EQ(LanguageSettingView::getLanguageIconByType("zh_CN"), "CN");
    EXPECT_EQ(LanguageSettingView::getLanguageIconByType("xx"), "");
}

}  // namespace
