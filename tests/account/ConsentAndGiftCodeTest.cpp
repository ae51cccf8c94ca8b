#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "account/AccountFixture.h"
#include "view/dialog/HVRKoreaPermitDlg.h"
#include "view/dialog/HVRLoginDlg.h"
#include "view/dialog/setting/HVRCDkeyDlg.h"

using namespace engine;

namespace {

// The posts of "onTempView", each with whether it carried an object and its text.
class TempViewLog : public PostLog {
public:
    TempViewLog() { observe(notice::kTempView); }
    std::vector<bool> withObject;

protected:
    void onPost(Ref* object, const std::string& name) override {
        PostLog::onPost(object, name);
        withObject.push_back(object != nullptr);
    }
};

std::vector<std::string> blocks(int count, size_t length) {
    std::vector<std::string> list;
    for (int i = 0; i < count; ++i) list.push_back("Block " + std::to_string(i) + " " + std::string(length, 'x'));
    return list;
}

class ConsentAndGiftCodeTest : public AccountFixture {
protected:
    void SetUp() override {
        AccountFixture::SetUp();
        store()->setStringForKey("service_terms_check", "");
    }
    static KoreaTextTab* tabOf(HVRKoreaPermitDlg* dialog, size_t index) {
        return dialog->getTabs() && dialog->getTabs()->count() > index
                   ? dynamic_cast<KoreaTextTab*>(dialog->getTabs()->objectAtIndex(index))
                   : nullptr;
    }
    // The gift code dialog as the settings menu opens it, with a code typed.
    HVRCDkeyDlg* openGiftCode(const std::string& code) {
        HVRCDkeyDlg* dialog = HVRCDkeyDlg::create();
        if (!dialog) return nullptr;
        HVRDialogController::getInstance()->addDialog(dialog, false, true);
        dialog->getEditBox()->setText(code);
        step(1 / 60.f);
        return dialog;
    }
};

// The consent is stored only once both documents are accepted; a pressed button is disabled.
TEST_F(ConsentAndGiftCodeTest, TheConsentNeedsBothButtons) {
    for (bool termsFirst : {true, false}) {
        SCOPED_TRACE(termsFirst ? "terms first" : "privacy first");
        store()->setStringForKey("service_terms_check", "");
        HVRKoreaPermitDlg* dialog = HVRKoreaPermitDlg::create("", "", {"Terms."}, "", {"Privacy."});
        ASSERT_NE(dialog, nullptr);
        dialog->retain();
        HVRDialogController::getInstance()->addDialog(dialog, false, true);
        ControlButton* first = termsFirst ? dialog->getTermsButton() : dialog->getPrivacyButton();
        ControlButton* second = termsFirst ? dialog->getPrivacyButton() : dialog->getTermsButton();
        if (termsFirst) dialog->onBtn1Click(first, Control::EventType::TOUCH_UP_INSIDE);
        else dialog->onBtn2Click(first, Control::EventType::TOUCH_UP_INSIDE);
        EXPECT_FALSE(first->isEnabled());
        EXPECT_TRUE(second->isEnabled());
        EXPECT_FALSE(dialog->checkPermit());
        EXPECT_EQ(stored("service_terms_check"), "");
        EXPECT_NE(dialog->getParent(), nullptr);
        if (termsFirst) dialog->onBtn2Click(second, Control::EventType::TOUCH_UP_INSIDE);
        else dialog->onBtn1Click(second, Control::EventType::TOUCH_UP_INSIDE);
        EXPECT_TRUE(dialog->checkPermit());
        EXPECT_EQ(stored("service_terms_check"), "ok");
        EXPECT_EQ(dialog->getParent(), nullptr) << "both given: the dialog closes";
        dialog->release();
    }
}

// A document grows by six blocks a frame while the reader is near its end: 20 blocks are all
// measured after 4 frames; a reader far from the end stops the measuring.
TEST_F(ConsentAndGiftCodeTest, TheDocumentsAreMeasuredAsTheyAreRead) {
    HVRKoreaPermitDlg* dialog = HVRKoreaPermitDlg::create("", "", blocks(20, 4), "", blocks(20, 400));
    ASSERT_NE(dialog, nullptr);
    HVRDialogController::getInstance()->addDialog(dialog, false, true);
    KoreaTextTab* terms = tabOf(dialog, 0);
    KoreaTextTab* privacy = tabOf(dialog, 1);
    ASSERT_NE(terms, nullptr);
    ASSERT_NE(privacy, nullptr);
    EXPECT_EQ(terms->measuredCount(), 6u) << "the first step runs as the list is made";
    EXPECT_EQ(terms->numberOfCellsInTableView(terms->getTable()), 6);

    const size_t expected[] = {12, 18, 20, 20};
    for (size_t frame = 0; frame < 4; ++frame) {
        SCOPED_TRACE(frame);
        terms->getTable()->setContentOffset(Vec2(0, 0), false);  // the reader at the end
        step(1 / 60.f);
        EXPECT_EQ(terms->measuredCount(), expected[frame]);
    }
    EXPECT_EQ(terms->numberOfCellsInTableView(terms->getTable()), 20);
    EXPECT_GT(KoreaTextTab::measureBlock(blocks(1, 400)[0]), KoreaTextTab::measureBlock("One line."))
        << "a long block wraps at the width";

    // The long document at its top: its end is far away, nothing more is measured.
    TableView* table = privacy->getTable();
    ASSERT_LT(table->minContainerOffset().y, KoreaTextTab::kNearEnd);
    table->setContentOffset(Vec2(0, table->minContainerOffset().y), false);
    pumpFrames(3);
    EXPECT_EQ(privacy->measuredCount(), 6u);
    // Scrolled to its end it goes on, and the rows read so far keep their place.
    table->setContentOffset(Vec2(0, 0), false);
    const float topBefore = table->getContentOffset().y - table->minContainerOffset().y;
    step(1 / 60.f);
    EXPECT_EQ(privacy->measuredCount(), 12u);
    EXPECT_FLOAT_EQ(table->getContentOffset().y - table->minContainerOffset().y, topBefore);
}

// The developer login posts the typed account and password joined by ";" when either was typed,
// nothing otherwise; the loading scene's account is the part before the ";". The boxes keep nothing.
TEST_F(ConsentAndGiftCodeTest, TheDeveloperLoginPostsWhatWasTyped) {
    ASSERT_TRUE(HVRLoginDlg::isAvailable()) << "the tests build the testers' tools";
    struct Case {
        const char* account;
        const char* password;
        bool cancel;
        const char* posted;  ///< null: no object
    };
    const Case cases[] = {{"", "pw", false, ";pw"},          {"dev1", "", false, "dev1;"},
                          {"dev1", "pw;x", false, "dev1;pw;x"}, {"", "", false, nullptr},
                          {"dev1", "pw", true, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.account) + "/" + c.password + (c.cancel ? " cancelled" : ""));
        TempViewLog log;
        HVRLoginDlg* login = HVRLoginDlg::create();
        ASSERT_NE(login, nullptr);
        Director::getInstance()->getRunningScene()->addChild(login);
        EXPECT_FALSE(login->getCancelButton()->isVisible());
        EXPECT_FALSE(login->getUpdateButton()->isVisible());
        login->getAccountBox()->setText(c.account);
        login->getPasswordBox()->setText(c.password);
        if (c.cancel) login->onCancelClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
        else login->ontClickCreate(nullptr, Control::EventType::TOUCH_UP_INSIDE);
        ASSERT_EQ(log.count(notice::kTempView), 1);
        EXPECT_EQ(log.withObject[0], c.posted != nullptr);
        if (c.posted) {
            EXPECT_EQ(log.objects[0], c.posted);
        }
        EXPECT_FALSE(login->isVisible());
        EXPECT_EQ(login->getPasswordBox()->getText(), "") << "the password is not kept";
        login->removeFromParent();
    }
}

// A code is sent once: the button is disabled while the box is empty and while the answer is
// awaited. "result" picks the hint and the dialog closes; a refused code keeps the dialog and the code.
TEST_F(ConsentAndGiftCodeTest, AGiftCodeIsRedeemedOnceAndTold) {
    HVRCDkeyDlg* empty = openGiftCode("");
    ASSERT_NE(empty, nullptr);
    EXPECT_FALSE(empty->getOkButton()->isEnabled());
    empty->getEditBox()->setText("A");
    step(1 / 60.f);
    EXPECT_TRUE(empty->getOkButton()->isEnabled()) << "one character enables it within a frame";
    HVRDialogController::getInstance()->removeAllDialog();

    struct Case {
        nlohmann::json result;  ///< null: no "result"
        const char* hint;
    };
    const Case cases[] = {{"0", "[101279]"}, {"1", "[101276]"}, {"2", "[101278]"}, {3, "[101277]"},
                          {"4", ""},         {"abc", ""},       {nullptr, ""},     {"-1", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result.dump());
        removeHintCards();
        server.setReply("activation.code",
                        c.result.is_null() ? nlohmann::json::object() : nlohmann::json{{"result", c.result}});
        HVRCDkeyDlg* dialog = openGiftCode("GIFT-1");
        ASSERT_NE(dialog, nullptr);
        dialog->retain();
        const size_t sent = framesOf("activation.code").size();
        dialog->onBtnOkClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
        EXPECT_FALSE(dialog->getOkButton()->isEnabled());
        dialog->onBtnOkClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);  // a second tap
        ASSERT_TRUE(waitFor("activation.code", sent + 1));
        EXPECT_EQ(framesOf("activation.code").size(), sent + 1) << "the second tap sent nothing";
        EXPECT_EQ(lastSent("activation.code"), (nlohmann::json{{"code", "GIFT-1"}}));
        EXPECT_EQ(shownHintText(), c.hint);
        EXPECT_EQ(dialog->getParent(), nullptr) << "every answer closes the dialog";
        dialog->release();
    }

    // A refused code: its error, the dialog stays with the code and may send it again.
    ASSERT_TRUE(server.useScriptedError("activation.code", true));
    HVRCDkeyDlg* dialog = openGiftCode("GIFT-2");
    ASSERT_NE(dialog, nullptr);
    const size_t sent = framesOf("activation.code").size();
    dialog->onBtnOkClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    ASSERT_TRUE(waitFor("activation.code", sent + 1));
    EXPECT_EQ(shownNotice(), "[E100001]");
    HVRDialogController::getInstance()->removeDialog(openNotice());
    EXPECT_NE(dialog->getParent(), nullptr);
    EXPECT_EQ(dialog->getEditBox()->getText(), "GIFT-2");
    EXPECT_FALSE(dialog->isWaiting());
    step(1 / 60.f);
    EXPECT_TRUE(dialog->getOkButton()->isEnabled());
}

}  // namespace
