#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Ext/HVRFeedbackNotifications.h"
#include "Ext/GUI/HVRInputFieldMultiLine.h"
#include "account/SettingsPickerFixture.h"
#include "controller/HVRTestFeedBackController.h"
#include "model/HVRDictReader.h"
#include "view/dialog/TestFeedBack/TestFeedBackView.h"

using namespace engine;
using nlohmann::json;

namespace {

class TestFeedBackFormTest : public SettingsPickerFixture {
protected:
    void SetUp() override {
        SettingsPickerFixture::SetUp();
        HVRTestFeedBackController::purge();
        posts.observe(notice::kTestFeedbackDataChange);
        posts.observe(notice::kTestEditViewClose);
    }
    void TearDown() override {
        HVRTestFeedBackController::purge();
        SettingsPickerFixture::TearDown();
    }
    // The controller's data as "suggestion.get" brings them: two points, the test ending at `end`.
    static void giveData(double endSeconds, const std::string& name, const std::string& serverId) {
        auto* data = Dictionary::create();
        data->setObject(String::create("1.0.53"), "version");
        data->setObject(String::create(name), "name");
        data->setObject(String::create(serverId), "serverId");
        data->setObject(String::create(std::to_string(static_cast<long long>(endSeconds * 1000))), "endTime");
        auto* points = Array::create();
        for (const auto& [index, content] : std::vector<std::pair<const char*, const char*>>{{"1", "Troops"}, {"2", ""}}) {
            auto* point = Dictionary::create();
            point->setObject(String::create(index), "index");
            point->setObject(String::create(content), "content");
            point->setObject(String::create(""), "suggestion");
            points->addObject(point);
        }
        data->setObject(points, "suggestion");
        HVRTestFeedBackController::shared()->parseTestData(data);
    }
    static Dictionary* pointAt(size_t i) {
        return static_cast<Dictionary*>(HVRTestFeedBackController::shared()->getSuggestions()->objectAtIndex(i));
    }
    // Opens the editor of point 1 with its suggestion, types the text and closes it.
    static void edit(const std::string& opening, const std::string& typed) {
        TestEditView* editor = TestEditView::create(1, opening);
        HVRDialogController::getInstance()->addDialog(editor, false, true);
        pumpFrames(1);
        editor->getField()->setText(typed);
        editor->closeSelf();
        pumpFrames(2);
    }
};

// The form opens only while the test lasts; afterwards the entry answers with notice 111096.
TEST_F(TestFeedBackFormTest, TheFormOpensOnlyBeforeTheEndOfTheTest) {
    giveData(kNow - 1, "Ann", "7");
    EXPECT_FALSE(TestFeedBackView::openForTester());
    EXPECT_EQ(shownNotice(), "[111096]");
    HVRDialogController::getInstance()->removeAllDialog();
    pumpFrames(2);
    HVRTestFeedBackController::purge();
    giveData(kNow + 60, "Ann", "7");
    EXPECT_TRUE(TestFeedBackView::openForTester());
    pumpFrames(2);
    auto* form = dynamic_cast<TestFeedBackView*>(HVRDialogController::getInstance()->getCurrentDialog());
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->numberOfCellsInTableView(form->getTable()), 2);
    // A point without text is as tall as the word "sample".
    EXPECT_EQ(form->tableCellSizeForIndex(form->getTable(), 1).height, TestFeedBackView::textHeight("sample") + 80);
    EXPECT_EQ(form->tableCellSizeForIndex(form->getTable(), 2).height, 0);
}

// A form opened before the data waits behind its spinner and fills when they arrive.
TEST_F(TestFeedBackFormTest, AFormWaitsForTheData) {
    TestFeedBackView* form = TestFeedBackView::create();
    HVRDialogController::getInstance()->addDialog(form, false, true);
    pumpFrames(1);
    EXPECT_EQ(form->getTable(), nullptr);
    giveData(kNow + 60, "", "");
    pumpFrames(1);
    ASSERT_NE(form->getTable(), nullptr);
    EXPECT_EQ(form->numberOfCellsInTableView(form->getTable()), 2);
    EXPECT_EQ(form->getNameBox()->getPlaceHolder(), "[105205]");
}

// The editor posts a changed text, keeps the earlier one for an emptied box, and posts only its
// close when nothing changed; the controller marks the changed point.
TEST_F(TestFeedBackFormTest, TheEditorPostsOnlyRealChanges) {
    giveData(kNow + 60, "Ann", "7");
    edit("", "Faster marches");
    ASSERT_EQ(posts.count(notice::kTestFeedbackDataChange), 1);
    EXPECT_EQ(HVRDictReader::getString(pointAt(0), "suggestion"), "Faster marches");
    EXPECT_EQ(HVRDictReader::getString(pointAt(0), "fixFlag"), "1");
    EXPECT_EQ(posts.count(notice::kTestEditViewClose), 1);

    edit("Faster marches", "");
    EXPECT_EQ(posts.count(notice::kTestFeedbackDataChange), 2);
    EXPECT_EQ(HVRDictReader::getString(pointAt(0), "suggestion"), "Faster marches");

    edit("Faster marches", "Faster marches");
    EXPECT_EQ(posts.count(notice::kTestFeedbackDataChange), 2);
    EXPECT_EQ(posts.count(notice::kTestEditViewClose), 3);
}

// Server "0", or no name, blocks the sending; a real server number sends the changed point once.
TEST_F(TestFeedBackFormTest, SendingNeedsAServerNumberAndAName) {
    giveData(kNow + 60, "Ann", "0");
    edit("", "Cheaper walls");
    ASSERT_TRUE(TestFeedBackView::openForTester());
    pumpFrames(2);
    auto* form = dynamic_cast<TestFeedBackView*>(HVRDialogController::getInstance()->getCurrentDialog());
    ASSERT_NE(form, nullptr);
    form->onOkClick();
    pumpFrames(3);
    EXPECT_EQ(shownHintText(), "请输入服务器号和名字");
    EXPECT_TRUE(framesOf("suggestion.save").empty());
    EXPECT_EQ(HVRDialogController::getInstance()->getCurrentDialog(), form);

    form->getServerBox()->setText("");
    form->editBoxReturn(form->getServerBox());
    EXPECT_EQ(form->getServerBox()->getText(), "0") << "an emptied box shows the stored number";
    form->getServerBox()->setText("7");
    form->editBoxReturn(form->getServerBox());
    form->onOkClick();
    ASSERT_TRUE(sentTimes("suggestion.save", 1));
    EXPECT_EQ(lastSent("suggestion.save"), (json{{"version", "1.0.53"}, {"index", 1}, {"suggestion", "Cheaper walls"},
                                                 {"name", "Ann"}, {"serverId", 7}}));
    EXPECT_EQ(HVRDialogController::getInstance()->getCurrentDialog(), nullptr);
}

}  // namespace
