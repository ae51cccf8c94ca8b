// The price texts of the channels and the store's localised prices from the Java side.

#include <gtest/gtest.h>

#include "payment/PaymentFixture.h"

using namespace engine;

namespace {

// Checks the text shown for a price on each channel, and how a price list from Google Play changes
// it. The channel tests call getDollarText directly, while the list tests first pass
// "product:price" entries to the controller, which keeps the prices, a symbol and an exchange rate
// in UserDefault. Later texts are built from those stored values, so the order of the lists within
// a test matters.
class PriceTextTest : public PaymentFixture {};

TEST_F(PriceTextTest, EachChannelShowsItsCurrency) {
    const struct {
        const char* channel;
        const char* dollar;
        const char* product;
        const char* text;
    } cases[] = {
        {"tstore", "4.99", "", "₩5000"},         {"tstore", "0.99", "", "₩1000"},
        {"nstore", "4.99", "", "₩5000"},         {"cafebazaar", "0.99", "", "35,000IRR"},
        {"cafebazaar", "4.99", "", "175,000IRR"}, {"wesmoor", "99", "zuanshi_7", "¥6,480"},
        {"tencent", "9.99", "zuanshi_9", "¥61"},  {"wesmoor", "", "", "¥-1"},
        {"amazon", "4.99", "zuanshi_1", "US $4.99"}, {"market_global", "4.99", "zuanshi_1", "US $4.99"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.channel) + " " + c.dollar);
        useChannel(c.channel);
        EXPECT_EQ(pay()->getDollarText(c.dollar, c.product), c.text);
    }
}

TEST_F(PriceTextTest, TheGooglePlayPriceListSetsTheSymbolAndRate) {
    useChannel("market_global", true);
    const struct {
        const char* list;
        const char* shown;  ///< an offer of 9.99 without a price of its own
        // The rate is the local price of zuanshi_1 divided by its 4.99 dollars. ₩5,500 gives 5500
        // / 4.99 = 1102.20, and an offer of 9.99 then shows 9.99 * 1102.20 = 11011.02.
        float rate;
    } cases[] = {
        {"zuanshi_1:€4,99", "€9.99", 1.0f},
        {"zuanshi_1:4,99 €", "9.99€", 1.0f},
        {"zuanshi_1:US$4.99", "US$9.99", 1.0f},
        {"zuanshi_1:₩5,500", "₩11011.02", 5500 / 4.99f},
        {"zuanshi_1:₩1.234,56", "₩2471.59", 1234.56f / 4.99f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.list);
        ASSERT_TRUE(onJavaThread("priceList", "(Ljava/lang/String;)Z", std::string(c.list)));
        // The list arrives from a Java thread, so the stored price is awaited before anything is
        // read. substr(10) cuts off "zuanshi_1:".
        ASSERT_TRUE(pumpUntil([&] { return stored("zuanshi_1") == std::string(c.list).substr(10); }));
        EXPECT_NEAR(UserDefault::getInstance()->getFloatForKey("gp_price_exchange_rate"), c.rate, 0.01f);
        EXPECT_EQ(pay()->getDollarText("9.99", "zuanshi_8"), c.shown);
        EXPECT_EQ(pay()->getDollarText("4.99", "zuanshi_1"), std::string(c.list).substr(10)) << "the store's own";
    }
}

TEST_F(PriceTextTest, BadPriceEntriesAreSkippedAndAnUnreadNumberStoresNothing) {
    useChannel("market_global", true);
    pay()->setPriceList("zuanshi_1:€4,99");
    pay()->setPriceList("broken;:;zuanshi_2:;zuanshi_3:€19,99;zuanshi_1:€4,99€");
    EXPECT_EQ(stored("zuanshi_3"), "€19,99") << "the good entry after bad ones";
    EXPECT_EQ(stored("zuanshi_2"), "");
    EXPECT_EQ(stored("gp_price_symbole"), "€") << "a price with a second sign leaves the symbol";
    EXPECT_FLOAT_EQ(UserDefault::getInstance()->getFloatForKey("gp_price_exchange_rate"), 1.0f);
    // The rate of 1 from the first list must survive, since there is no number to divide by 4.99.
    pay()->setPriceList("zuanshi_1:€");
    EXPECT_FLOAT_EQ(UserDefault::getInstance()->getFloatForKey("gp_price_exchange_rate"), 1.0f)
        << "a price without a number stores no rate";
    // After an empty list neither the stored €4,99 nor the € symbol may show.
    pay()->setPriceList("");
    EXPECT_EQ(pay()->getDollarText("4.99", "zuanshi_1"), "US $4.99");
}

}  // namespace
