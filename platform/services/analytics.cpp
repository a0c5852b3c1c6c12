/*
 * Answers revenue reports locally. Judge picks the result from the config and the data, then
 * Transaction records the report with that result, whatever it is, and logs some outcomes. The
 * config and the records share one state reached through AnalyticsCurrent.
 */
#include "platform/services/analytics.h"

#include <algorithm>

#include "platform/base/log.h"
#include "platform/services/stand_in_state.h"

namespace fern::platform {

namespace {

struct AnalyticsState {
    Analytics::Config config;
    std::vector<Analytics::TransactionReport> transactions;
};

constexpr auto AnalyticsCurrent = StandInState<AnalyticsState>;

// Checks the form only: "EUR" passes, "eur" and "EURO" fail, and three capitals that name no
// currency pass too.
bool IsCurrencyCode(std::string_view code) {
    return code.size() == 3 &&
           std::all_of(code.begin(), code.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

AnalyticsResult Judge(std::string_view productId, std::string_view currency) {
    // Tested first, so with analytics off even malformed data is answered AnalyticsDisabled.
    if (!AnalyticsCurrent().config.enabled) return AnalyticsResult::AnalyticsDisabled;
    if (productId.empty() || !IsCurrencyCode(currency)) return AnalyticsResult::InvalidData;
    return AnalyticsResult::Ok;
}

}  // namespace

AnalyticsResult Analytics::Transaction(std::string_view productId, Decimal amount, std::string_view currency,
                                       std::string_view receiptPurchaseData, std::string_view signature) {
    const AnalyticsResult result = Judge(productId, currency);
    // The id and currency are copied into strings because the caller's views need not outlive the
    // call.
    AnalyticsCurrent().transactions.push_back({std::string(productId), amount, std::string(currency),
                                               !receiptPurchaseData.empty(), !signature.empty(), result});
    // A report made while analytics is disabled is recorded but logs nothing.
    if (result == AnalyticsResult::InvalidData)
        Log::Warning("Analytics: transaction report with a missing product id or a bad currency code");
    else if (result == AnalyticsResult::Ok)
        Log::Info("Analytics: transaction of " + std::string(productId) + " reported");
    return result;
}

Analytics::Config& Analytics::config() {
    return AnalyticsCurrent().config;
}

// Refers to the live list, so later reports show up in it and may invalidate iterators.
const std::vector<Analytics::TransactionReport>& Analytics::transactions() {
    return AnalyticsCurrent().transactions;
}

}  // namespace fern::platform
