#include "platform/services/analytics.h"

#include <gtest/gtest.h>

#include "tests/support/engine_fixture.h"

namespace fern::platform {
namespace {

using AnalyticsTest = test::EngineTest;

TEST_F(AnalyticsTest, TransactionIsRecordedWithoutItsReceiptOrSignature) {
    // Decimal takes the digits and the number of decimal places, so 99 with 2 places is 0.99 and
    // 1999 with 2 is 19.99.
    EXPECT_EQ(Analytics::Transaction("speed", Decimal(99, 2), "USD", "receipt-data-123", "signature-456"),
              AnalyticsResult::Ok);
    EXPECT_EQ(Analytics::Transaction("gems", Decimal(1999, 2), "USD"), AnalyticsResult::Ok);
    const auto& reports = Analytics::transactions();
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].productId, "speed");
    EXPECT_EQ(reports[0].amount.ToString(), "0.99");
    EXPECT_EQ(reports[0].currency, "USD");
    EXPECT_TRUE(reports[0].hasReceipt);
    EXPECT_TRUE(reports[0].hasSignature);
    EXPECT_FALSE(reports[1].hasReceipt);
    EXPECT_FALSE(reports[1].hasSignature);
    EXPECT_FALSE(log().Contains("receipt-data-123"));
    EXPECT_FALSE(log().Contains("signature-456"));
}

TEST_F(AnalyticsTest, BadReportsAndADisabledServiceAnswerWithoutReporting) {
    struct Case {
        const char* productId;
        const char* currency;
        bool enabled;
        AnalyticsResult expected;
    };
    // The first three rows fail on an empty product, a lower-case currency and a currency of two
    // letters. The last has valid data, so only the disabled service can refuse it.
    const Case cases[] = {
        {"", "USD", true, AnalyticsResult::InvalidData},
        {"speed", "usd", true, AnalyticsResult::InvalidData},
        {"speed", "US", true, AnalyticsResult::InvalidData},
        {"speed", "USD", false, AnalyticsResult::AnalyticsDisabled},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.productId) + "/" + c.currency);
        Analytics::config().enabled = c.enabled;
        EXPECT_EQ(Analytics::Transaction(c.productId, Decimal(99, 2), c.currency), c.expected);
        // A refused report is still appended, with the reason as its result.
        EXPECT_EQ(Analytics::transactions().back().result, c.expected);
    }
    EXPECT_FALSE(log().Contains("reported"));
}

}  // namespace
}  // namespace fern::platform
