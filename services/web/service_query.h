#pragma once

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "services/web/field_writer.h"
#include "services/web/query_order.h"
#include "services/web/service_geo_point.h"
#include "services/web/service_query_conditions.h"

namespace fern::services {

// The comparison operators of a query, in the service's order.
enum class QueryOperator { A, B, C, D, E };

// Which records of a collection a find returns: conditions, order, skip, limit, keys, or only their count.
// Every condition returns the query, so calls chain.
class ServiceQuery : public FieldWriter {
public:
    static constexpr int maxLimit = 1000;

    ServiceQuery();

    ServiceQuery& Skip(int n);
    ServiceQuery& SelectKeys(std::vector<std::string> keys);
    ServiceQuery& CountOnly();
    ServiceQuery& SetText(std::string text);
    // Above 1000 stores 1000, with one error line.
    ServiceQuery& SetLimit(int n);
    ServiceQuery& AddOrder(std::string field, int direction);
    ServiceQuery& OrderBy(std::string field) { return AddOrder(std::move(field), 1); }
    ServiceQuery& ThenBy(std::string field) { return AddOrder(std::move(field), 1); }
    ServiceQuery& OrderByDescending(std::string field) { return AddOrder(std::move(field), -1); }
    ServiceQuery& ThenByDescending(std::string field) { return AddOrder(std::move(field), -1); }

    ServiceQuery& WhereEquals(std::string_view field, FieldValue value);
    ServiceQuery& WhereEqualsDictionary(std::string_view field, FieldDictionary value);
    ServiceQuery& WhereOperator(QueryOperator op, std::string_view field, FieldValue value);
    ServiceQuery& WhereExists(std::string_view field);
    ServiceQuery& WhereNotExists(std::string_view field);
    // The text matched as it stands: every regular-expression metacharacter is escaped.
    ServiceQuery& WhereMatches(std::string_view field, std::string_view text);
    // The text matched at the start of the field; escaped once.
    ServiceQuery& WhereMatchesAnchored(std::string_view field, std::string_view text);
    ServiceQuery& WhereInSubquery(std::string_view field, const ServiceQuery& subquery,
                                  std::string collection);
    ServiceQuery& WhereNotInSubquery(std::string_view field, const ServiceQuery& subquery,
                                     std::string collection);
    template <class Record>
    ServiceQuery& WhereNotInRecordQuery(std::string_view field, const ServiceQuery& subquery) {
        return WhereNotInSubquery(field, subquery, Record().CollectionName());
    }
    ServiceQuery& WhereSelect(std::string_view field, std::string key, const ServiceQuery& subquery,
                              std::string collection);
    ServiceQuery& WhereNotSelect(std::string_view field, std::string key, const ServiceQuery& subquery,
                                 std::string collection);
    ServiceQuery& WhereNear(std::string_view field, const ServiceGeoPoint& point);
    ServiceQuery& WhereNear(std::string_view field, const ServiceGeoPoint& point, double distance);
    ServiceQuery& WhereWithinBox(std::string_view field, const ServiceGeoPoint& corner1,
                                 const ServiceGeoPoint& corner2);
    ServiceQuery& WhereInList(std::string_view field, FieldList list);
    // One element is a plain equality.
    ServiceQuery& WhereAnyOf(std::string_view field, FieldList list);
    ServiceQuery& WhereAllOfList(std::string_view field, FieldList list);
    ServiceQuery& WhereRelated(FieldValue value, std::string key);

    // This query's conditions and each given query's, joined under one combining operator.
    ServiceQuery& CombineAny(std::initializer_list<const ServiceQuery*> queries);
    ServiceQuery& CombineOther(std::initializer_list<const ServiceQuery*> queries);

    // The request parameters, in a fixed order; each only when it is set.
    void WriteTo(FieldBag& bag, bool withMeta) const override;
    // The same settings and new lists of keys and orders; the conditions object is shared.
    ServiceQuery Clone() const;

    // The text with every regular-expression metacharacter escaped.
    static std::string EscapeRegex(std::string_view text);

    int skip() const { return skip_; }
    const std::optional<int>& limit() const { return limit_; }
    const std::vector<QueryOrder>& orders() const { return orders_; }
    const std::shared_ptr<ServiceQueryConditions>& conditions() const { return conditions_; }

private:
    ServiceQuery& Combine(std::string_view op, std::initializer_list<const ServiceQuery*> queries);
    ServiceQuery& Subquery(std::string_view op, std::string_view field, const ServiceQuery& subquery,
                           std::string collection);
    ServiceQuery& Select(std::string_view op, std::string_view field, std::string key,
                         const ServiceQuery& subquery, std::string collection);
    FieldValue ConditionsValue() const;

    int skip_ = 0;
    std::optional<std::vector<std::string>> keys_;
    bool countOnly_ = false;
    std::optional<int> limit_;
    std::vector<QueryOrder> orders_;
    std::optional<std::string> textParam_;
    std::shared_ptr<ServiceQueryConditions> conditions_;
};

}  // namespace fern::services
