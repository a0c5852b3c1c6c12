#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/text/decimal.h"

namespace fern::platform {

enum class AnalyticsResult {
    Ok,
    NotInitialized,
    AnalyticsDisabled,
    TooManyItems,
    SizeLimitReached,
    TooManyRequests,
    InvalidData,
    UnsupportedPlatform,
};

// Stand-in of the analytics service's revenue reports. Every report is recorded with the answer it got;
// receipts and signatures are never kept or written to the log, only whether one was given.
struct Analytics {
    struct Config {
        bool enabled = true;
    };
    struct TransactionReport {
        std::string productId{};
        Decimal amount{};
        std::string currency{};
        bool hasReceipt = false;
        bool hasSignature = false;
        AnalyticsResult result = AnalyticsResult::Ok;
    };

    // An empty product id or a currency that is not a three-letter code is InvalidData.
    static AnalyticsResult Transaction(std::string_view productId, Decimal amount, std::string_view currency,
                                       std::string_view receiptPurchaseData = {},
                                       std::string_view signature = {});

    static Config& config();
    static const std::vector<TransactionReport>& transactions();
};

}  // namespace fern::platform
