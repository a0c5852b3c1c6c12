/*
 * Builds a query through chained calls and writes it as request parameters. The where methods add
 * to one conditions object, while paging, keys, order and text sit in plain members; WriteTo puts
 * both into the bag and leaves out parameters that are not set. ConditionsValue wraps the
 * conditions as a field value, which is how one query is nested in another by the subquery, select
 * and combine methods. These take just the conditions of the other query, so its limit, skip,
 * order and keys have no effect there.
 */
#include "services/web/service_query.h"

#include <string>
#include <utility>

#include "services/web/field_bag.h"
#include "services/web/service_keys.h"
#include "services/web/service_logger.h"
#include "services/web/service_util.h"

namespace fern::services {

namespace {

// The backslash is in the set too, so one in the text is doubled and not read as the start of an
// escape.
constexpr std::string_view ServiceQueryRegexMeta = "\\^$.|?*+()[]{}";

FieldValue QueryDictionaryOf(std::initializer_list<std::pair<std::string_view, FieldValue>> entries) {
    FieldDictionary dictionary;
    // Entries go in as listed. The elements of an initializer list are const, so each value is
    // passed on without being moved from.
    for (const auto& [key, value] : entries)
        FieldBag::Put(dictionary, key, value);
    return FieldValue::Dictionary(std::move(dictionary));
}

}  // namespace

// The conditions object exists from the start because the where methods and WriteTo use it without
// a null check.
ServiceQuery::ServiceQuery() : conditions_(std::make_shared<ServiceQueryConditions>()) {}

ServiceQuery& ServiceQuery::Skip(int n) {
    // Zero means no skip, as WriteTo leaves it out.
    skip_ = n;
    return *this;
}

ServiceQuery& ServiceQuery::SelectKeys(std::vector<std::string> keys) {
    // Replaces the keys of an earlier call, unlike AddOrder, which appends. An empty list has the
    // same effect as no call, since WriteTo skips it.
    keys_ = std::move(keys);
    return *this;
}

ServiceQuery& ServiceQuery::CountOnly() {
    countOnly_ = true;
    return *this;
}

ServiceQuery& ServiceQuery::SetText(std::string text) {
    textParam_ = std::move(text);
    return *this;
}

ServiceQuery& ServiceQuery::SetLimit(int n) {
    // A number over the maximum is logged and lowered, not refused, so the query still runs. One
    // equal to the maximum passes without a log line. There is no lower bound: zero and negative
    // numbers are stored as given.
    if (n > maxLimit) {
        ServiceLogger::Error(std::string(ServiceKeys::LimitLogPrefix) + std::to_string(n) +
                             std::string(ServiceKeys::LimitLogSuffix));
        n = maxLimit;
    }
    limit_ = n;
    return *this;
}

ServiceQuery& ServiceQuery::AddOrder(std::string field, int direction) {
    // The order of the calls matters: the first field added comes first in the text that WriteTo
    // builds.
    orders_.push_back(QueryOrder{std::move(field), direction});
    return *this;
}

ServiceQuery& ServiceQuery::WhereEquals(std::string_view field, FieldValue value) {
    // The value itself is the field's condition, with no operator around it.
    conditions_->Put(field, std::move(value));
    return *this;
}

ServiceQuery& ServiceQuery::WhereEqualsDictionary(std::string_view field, FieldDictionary value) {
    return WhereEquals(field, FieldValue::Dictionary(std::move(value)));
}

ServiceQuery& ServiceQuery::WhereOperator(QueryOperator op, std::string_view field, FieldValue value) {
    // The enum value is the index here, so QueryOperator has to run from 0 to 4 in this order. A
    // new enumerator needs its own entry, or the read goes past the end of the array.
    constexpr std::string_view operators[] = {ServiceKeys::OperatorA, ServiceKeys::OperatorB,
                                              ServiceKeys::OperatorC, ServiceKeys::OperatorD,
                                              ServiceKeys::OperatorE};
    conditions_->PutOperator(field, operators[static_cast<int>(op)], std::move(value));
    return *this;
}

ServiceQuery& ServiceQuery::WhereExists(std::string_view field) {
    // WhereNotExists uses the same operator with false, so the two differ in the value alone.
    conditions_->PutOperator(field, ServiceKeys::ExistsOperator, FieldValue::Of(true));
    return *this;
}

ServiceQuery& ServiceQuery::WhereNotExists(std::string_view field) {
    conditions_->PutOperator(field, ServiceKeys::ExistsOperator, FieldValue::Of(false));
    return *this;
}

ServiceQuery& ServiceQuery::WhereMatches(std::string_view field, std::string_view text) {
    // Escaping makes the text match literally: "a.b" is sent as "a\.b", which does not match
    // "axb".
    conditions_->PutOperator(field, ServiceKeys::RegexOperator, FieldValue(EscapeRegex(text)));
    return *this;
}

ServiceQuery& ServiceQuery::WhereMatchesAnchored(std::string_view field, std::string_view text) {
    // The anchor is a metacharacter itself, so the escaped text goes in as it is, not through WhereMatches.
    conditions_->PutOperator(field, ServiceKeys::RegexOperator,
                             FieldValue(std::string(ServiceKeys::PrefixAnchor) + EscapeRegex(text)));
    return *this;
}

ServiceQuery& ServiceQuery::WhereInSubquery(std::string_view field, const ServiceQuery& subquery,
                                            std::string collection) {
    return Subquery(ServiceKeys::InQueryOperator, field, subquery, std::move(collection));
}

ServiceQuery& ServiceQuery::WhereNotInSubquery(std::string_view field, const ServiceQuery& subquery,
                                               std::string collection) {
    return Subquery(ServiceKeys::NotInQueryOperator, field, subquery, std::move(collection));
}

ServiceQuery& ServiceQuery::Subquery(std::string_view op, std::string_view field,
                                     const ServiceQuery& subquery, std::string collection) {
    // The result under the field is the operator holding the other query's conditions and its
    // collection name. The conditions entry is passed even when that query has none, whereas
    // WriteTo leaves an empty one out.
    conditions_->PutOperator(
        field, op,
        QueryDictionaryOf({{ServiceKeys::WhereKey, subquery.ConditionsValue()},
                           {ServiceKeys::ClassNameKey, FieldValue(std::move(collection))}}));
    return *this;
}

ServiceQuery& ServiceQuery::WhereSelect(std::string_view field, std::string key, const ServiceQuery& subquery,
                                        std::string collection) {
    return Select(ServiceKeys::SelectOperator, field, std::move(key), subquery, std::move(collection));
}

ServiceQuery& ServiceQuery::WhereNotSelect(std::string_view field, std::string key,
                                           const ServiceQuery& subquery, std::string collection) {
    return Select(ServiceKeys::DontSelectOperator, field, std::move(key), subquery, std::move(collection));
}

ServiceQuery& ServiceQuery::Select(std::string_view op, std::string_view field, std::string key,
                                   const ServiceQuery& subquery, std::string collection) {
    // Select needs one level more than Subquery: the operator holds a query (collection and
    // conditions) and, beside it, the key whose values the field is compared with.
    FieldValue query = QueryDictionaryOf({{ServiceKeys::ClassNameKey, FieldValue(std::move(collection))},
                                          {ServiceKeys::WhereKey, subquery.ConditionsValue()}});
    FieldValue select = QueryDictionaryOf(
        {{ServiceKeys::SelectQueryKey, query}, {ServiceKeys::SelectKeyKey, FieldValue(key)}});
    // The operator is wrapped by hand in a dictionary of one entry, as Put takes the field's whole
    // condition and not an operator.
    conditions_->Put(field, QueryDictionaryOf({{op, select}}));
    return *this;
}

ServiceQuery& ServiceQuery::WhereNear(std::string_view field, const ServiceGeoPoint& point) {
    conditions_->PutOperator(field, ServiceKeys::NearOperator, FieldValue::Writer(point));
    return *this;
}

ServiceQuery& ServiceQuery::WhereNear(std::string_view field, const ServiceGeoPoint& point, double distance) {
    // Distance and point are two operators on the same field; the point is added by the overload
    // without a distance.
    conditions_->PutOperator(field, ServiceKeys::MaxDistanceOperator, FieldValue::Of(distance));
    return WhereNear(field, point);
}

ServiceQuery& ServiceQuery::WhereWithinBox(std::string_view field, const ServiceGeoPoint& corner1,
                                           const ServiceGeoPoint& corner2) {
    // The corners are sent in the order given; nothing here sorts them or checks which is which.
    FieldValue box = FieldValue::List({FieldValue::Writer(corner1), FieldValue::Writer(corner2)});
    conditions_->PutOperator(field, ServiceKeys::WithinOperator,
                             QueryDictionaryOf({{ServiceKeys::BoxKey, box}}));
    return *this;
}

ServiceQuery& ServiceQuery::WhereInList(std::string_view field, FieldList list) {
    conditions_->PutOperator(field, ServiceKeys::ListOperatorA, FieldValue::List(std::move(list)));
    return *this;
}

ServiceQuery& ServiceQuery::WhereAnyOf(std::string_view field, FieldList list) {
    // A list of one becomes a plain equality, so WhereAnyOf(field, {5}) gives the same condition
    // as WhereEquals(field, 5). An empty list is not special and goes out under the list operator.
    if (list.size() == 1) return WhereEquals(field, std::move(list.front()));
    conditions_->PutOperator(field, ServiceKeys::ListOperatorB, FieldValue::List(std::move(list)));
    return *this;
}

ServiceQuery& ServiceQuery::WhereAllOfList(std::string_view field, FieldList list) {
    conditions_->PutOperator(field, ServiceKeys::ListOperatorC, FieldValue::List(std::move(list)));
    return *this;
}

ServiceQuery& ServiceQuery::WhereRelated(FieldValue value, std::string key) {
    // The operator stands where the other conditions have a field name, because this one applies
    // to the record as a whole.
    conditions_->Put(ServiceKeys::RelatedOperator,
                     QueryDictionaryOf({{ServiceKeys::SelectKeyKey, std::move(value)},
                                        {ServiceKeys::RelatedKeyKey, FieldValue(std::move(key))}}));
    return *this;
}

ServiceQuery& ServiceQuery::CombineAny(std::initializer_list<const ServiceQuery*> queries) {
    return Combine(ServiceKeys::CombineOperatorA, queries);
}

ServiceQuery& ServiceQuery::CombineOther(std::initializer_list<const ServiceQuery*> queries) {
    return Combine(ServiceKeys::CombineOperatorB, queries);
}

ServiceQuery& ServiceQuery::Combine(std::string_view op, std::initializer_list<const ServiceQuery*> queries) {
    // This query's own conditions are the first part, even if there are none yet. A second call
    // nests: A combined with B, then with C, gives a list of (A, B) and C. Null queries are
    // skipped.
    FieldList parts{ConditionsValue()};
    for (const ServiceQuery* query : queries) {
        if (query) parts.push_back(query->ConditionsValue());
    }
    // A new object is needed because the first part refers to the current conditions; adding the
    // list to those would make them contain themselves. Conditions added afterwards stand beside
    // the combined list, not inside it.
    auto combined = std::make_shared<ServiceQueryConditions>();
    combined->AddList(op, std::move(parts));
    conditions_ = std::move(combined);
    return *this;
}

FieldValue ServiceQuery::ConditionsValue() const {
    // Passes on the shared pointer to the conditions object, not a copy of it, and const for the
    // receiver.
    return FieldValue(std::shared_ptr<const FieldWriter>(conditions_));
}

void ServiceQuery::WriteTo(FieldBag& bag, bool) const {
    bag.Put(ServiceKeys::TextParamKey, textParam_);
    if (countOnly_) bag.PutValue(ServiceKeys::CountKey, true);
    // Sent for any number but zero, so a negative skip is written as well.
    if (skip_ != 0) bag.PutValue(ServiceKeys::SkipParamKey, skip_);
    bag.Put(ServiceKeys::LimitParamKey, limit_);
    if (keys_ && !keys_->empty()) bag.PutValue(ServiceKeys::KeysParamKey, ServiceUtil::JoinComma(*keys_));
    if (!orders_.empty()) {
        std::vector<std::string> texts;
        texts.reserve(orders_.size());
        // Each order gives its own text, and these are joined with commas into a single parameter,
        // like the keys above.
        for (const QueryOrder& order : orders_)
            texts.push_back(order.ToString());
        bag.PutValue(ServiceKeys::OrderParamKey, ServiceUtil::JoinComma(texts));
    }
    // A query without conditions sends no where entry at all, not an empty one.
    if (conditions_->Count() > 0) bag.Put(ServiceKeys::WhereKey, ConditionsValue());
}

ServiceQuery ServiceQuery::Clone() const {
    ServiceQuery copy;
    copy.textParam_ = textParam_;
    copy.countOnly_ = countOnly_;
    copy.skip_ = skip_;
    copy.limit_ = limit_;
    copy.conditions_ = conditions_;
    copy.keys_ = keys_;
    copy.orders_ = orders_;
    return copy;
}

std::string ServiceQuery::EscapeRegex(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (char c : text) {
        // One pass over the source text, so the added backslashes are not escaped again: "1+1"
        // becomes "1\+1". The result can be longer than the reserved size, and the string then
        // grows by itself.
        if (ServiceQueryRegexMeta.find(c) != std::string_view::npos) escaped += '\\';
        escaped += c;
    }
    return escaped;
}

}  // namespace fern::services
