/*
 * Checks link markup at three levels: the parser and the escaper on plain strings, a label's
 * answer to taps, and the mail reader's body builder. Text passed through escapeMarkup must give
 * linksOf nothing to find, while markup joined on after it still counts. The last test ties both
 * ends together by requiring as many collected targets as links parsed from the finished markup.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRMarkupLabel.h"
#include "model/HVRMailInfo.h"
#include "support/EngineTest.h"
#include "view/dialog/mail/MailReadPopUpView.h"

namespace {

using MarkupLinksTest = EngineTest;

TEST_F(MarkupLinksTest, LinksAreCountedInOrderAndEscapedBracketsOpenNone) {
    const struct {
        std::string markup;
        std::vector<std::string> links;
    } cases[] = {
            {"[link]a[/link] and [link bg=00000000]b[/link]", {"a", "b"}},
            {"\\[link]a\\[/link]", {}},
            {HVRCommonUtils::escapeMarkup("[link]evil[/link]") + " [link]mine[/link]", {"mine"}},
            {"[linkage]x[/link]", {}},
            {"[link]never closed", {}},
            {"[link", {}},
            {"[color=ff0000][u][link]c[/link][/u][/color]", {"c"}},
            {"", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(HVRMarkupLabel::linksOf(c.markup), c.links) << c.markup;
}

TEST_F(MarkupLinksTest, EscapingMarksEveryBracketAndBackslash) {
    // The five characters of [a]\b become eight, with one backslash put before each bracket and
    // one before the backslash itself.
    EXPECT_EQ(HVRCommonUtils::escapeMarkup("[a]\\b"), "\\[a\\]\\\\b");
    EXPECT_EQ(HVRCommonUtils::escapeMarkup("plain text"), "plain text");
    // An escaped backslash before a tag leaves the tag a tag.
    EXPECT_EQ(HVRMarkupLabel::linksOf(HVRCommonUtils::escapeMarkup("\\") + "[link]x[/link]"),
              std::vector<std::string>{"x"});
}

TEST_F(MarkupLinksTest, ATapReachesTheCallbackOnlyForALink) {
    HVRMarkupLabel* label = HVRCommonUtils::markupLabel("[link]a[/link] [link]b[/link]", 20, 300);
    ASSERT_NE(label, nullptr);
    // Even a valid index is refused while no callback is set, so this check has to come before
    // setLinkCallback.
    EXPECT_FALSE(label->tapLink(0)) << "no callback";
    std::vector<int> tapped;
    label->setLinkCallback([&tapped](int index) { tapped.push_back(index); });
    EXPECT_TRUE(label->tapLink(1));
    EXPECT_TRUE(label->tapLink(0));
    EXPECT_FALSE(label->tapLink(2));
    EXPECT_FALSE(label->tapLink(-1));
    EXPECT_EQ(tapped, (std::vector<int>{1, 0}));
    // New text replaces the link count, so index 0, accepted a moment ago, is now out of range.
    label->setString("no links now");
    EXPECT_EQ(label->getLinkCount(), 0);
    EXPECT_FALSE(label->tapLink(0));
}

TEST_F(MarkupLinksTest, AModeratorsMailKeepsItsLinksAsText) {
    HVRMailInfo* mail = HVRMailInfo::create();
    mail->contentText = "<a href=\"https://a.example/x\">one</a>";
    const struct {
        int channel;
        size_t links;
    } cases[] = {{0, 0}, {5, 0}, {1, 1}, {2, 1}, {3, 1}};
    for (const auto& c : cases) {
        // The same anchor is rebuilt with only the channel changed, so the difference in links can
        // come from nothing else.
        mail->channel = c.channel;
        std::vector<std::string> targets;
        const std::string markup = MailReadPopUpView::bodyMarkup(*mail, targets);
        EXPECT_EQ(targets.size(), c.links) << c.channel;
        EXPECT_EQ(HVRMarkupLabel::linksOf(markup).size(), c.links) << c.channel;
    }
}

}  // namespace
