/*
 * Builds a forecast record from dictionaries whose values all have a wrong kind or an extreme
 * size, and from null, and pins the fallback the getters give: empty text, 0, or a clamped number.
 */
#include <climits>

#include "model/ForeGuideInfo.h"
#include "model/RecordsFixture.h"

using namespace engine;

namespace {

TEST_F(RecordsTest, ForecastEntryReadsBadValuesAsTheDefaults) {
    const std::initializer_list<const char*> keys = {"id",   "icon",    "bgPic", "description", "type", "para1",
                                                     "goal", "para2",   "guideId", "tip",       "next", "tip2"};
    for (BadValue kind : {BadValue::Dictionary, BadValue::Array, BadValue::Huge, BadValue::HugeNegative,
                          BadValue::NotANumber}) {
        SCOPED_TRACE(badValueName(kind));
        const ForeGuideInfo info(makeBadDict(keys, kind));
        // Containers are no text at all, so every text getter must fall back to empty; for the
        // other kinds the texts stay unchecked.
        if (kind == BadValue::Dictionary || kind == BadValue::Array) {
            for (const std::string& text : {info.getItemId(), info.getIcon(), info.getBgPic(), info.getDescription(),
                                            info.getPara1(), info.getPara2(), info.getGuideId(), info.getTip(),
                                            info.getNext(), info.getTip2()})
                EXPECT_EQ(text, "");
        }
        if (kind == BadValue::Dictionary || kind == BadValue::Array || kind == BadValue::NotANumber) {
            EXPECT_EQ(info.getType(), 0);
            EXPECT_EQ(info.getGoal(), 0);
        }
        // HugeNegative enters none of these branches, so for it only construction is exercised.
        if (kind == BadValue::Huge) {
            EXPECT_EQ(info.getGoal(), INT_MAX);  // no goal: never finished
        }
    }
    const ForeGuideInfo none(nullptr);
    EXPECT_EQ(none.getItemId(), "");
    EXPECT_EQ(none.getGoal(), 0);
}

}  // namespace
