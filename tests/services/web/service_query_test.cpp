/*
 * Builds queries through their chained methods and compares the exact text they serialize to.
 * Three views are used: the conditions alone, the full set of parameters as JSON, and the same
 * parameters as a URL-encoded query string. Conditions and parameters are separate parts of a
 * query, which matters for cloning: the clone shares the first but has its own orders. The
 * comparisons are textual, so a changed key order fails a test even where the JSON means the same.
 */
#include "services/web/service_query.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "services/web/field_bag.h"
#include "services/web/record_c.h"
#include "services/web/service_keys.h"
#include "services/web/service_serializer.h"
#include "services/web/service_util.h"
#include "tests/services/web/web_data_fixture.h"

namespace fern::services {
namespace {

class ServiceQueryTest : public test::WebDataTest {
protected:
    static std::string Parameters(const ServiceQuery& query) { return ServiceSerializer::Serialize(query); }
    // Serializes only the conditions, without the "where" key that surrounds them among the
    // parameters.
    static std::string Where(const ServiceQuery& query) {
        return ServiceSerializer::Serialize(*query.conditions());
    }
    // The find request's query string: each parameter a pair, texts as they are and other values as JSON.
    static std::string QueryString(const ServiceQuery& query) {
        FieldBag bag;
        query.WriteTo(bag, false);
        std::string text;
        for (const auto& [key, value] : bag.entries()) {
            // Null when the value is not text. A text such as a,-b then goes in without quotes,
            // while the number 10 or the conditions object is serialized to JSON first.
            const std::string* plain = value.As<std::string>();
            if (!text.empty()) text += '&';
            // Key and value are encoded separately, so the joining '=' and '&' stay plain and
            // cannot be confused with the same characters inside a value.
            text += ServiceUtil::UrlEncode(key) + "=" +
                    ServiceUtil::UrlEncode(plain ? *plain : ServiceSerializer::Serialize(value));
        }
        return text;
    }
};

TEST_F(ServiceQueryTest, EachConditionWritesItsEntry) {
    // Shared by several cases, whose lambdas capture it by reference. It must outlive the loop,
    // and its conditions must stay {"kind":"gem"} for the later cases to match.
    ServiceQuery sub;
    sub.WhereEquals("kind", FieldValue("gem"));
    // Each row starts from an empty query. Patterns are expected with their special characters
    // escaped, so "1+1" matches a literal plus sign, and the anchored form adds "^" in front
    // without escaping twice.
    struct Case {
        const char* what;
        std::function<void(ServiceQuery&)> build;
        std::string where;
    } cases[] = {
        {"equals", [](ServiceQuery& q) { q.WhereEquals("a", FieldValue::Of(1)); }, R"({"a":1})"},
        {"equals a dictionary",
         [](ServiceQuery& q) {
             // A dictionary is compared as a whole value, so it is nested as it stands and not
             // turned into operators.
             FieldDictionary d;
             d.Set("x", FieldValue::Of(true));
             q.WhereEqualsDictionary("a", d);
         },
         R"({"a":{"x":true}})"},
        {"operators on one field",
         [](ServiceQuery& q) {
             // Two operators on the same field are merged into one object, {"$lt":5,"$gte":1}; the
             // second call must not discard the first.
             q.WhereOperator(QueryOperator::A, "a", FieldValue::Of(5))
                 .WhereOperator(QueryOperator::D, "a", FieldValue::Of(1))
                 .WhereOperator(QueryOperator::E, "b", FieldValue("x"));
         },
         R"({"a":{"$lt":5,"$gte":1},"b":{"$ne":"x"}})"},
        {"an operator replaces equality",
         [](ServiceQuery& q) {
             // A plain value has no room for an operator, so the earlier 1 is dropped and only
             // {"$gt":2} remains.
             q.WhereEquals("a", FieldValue::Of(1)).WhereOperator(QueryOperator::C, "a", FieldValue::Of(2));
         },
         R"({"a":{"$gt":2}})"},
        {"exists", [](ServiceQuery& q) { q.WhereExists("a").WhereNotExists("b"); },
         R"({"a":{"$exists":true},"b":{"$exists":false}})"},
        {"matches", [](ServiceQuery& q) { q.WhereMatches("a", "a.b*(c)"); },
         R"x({"a":{"$regex":"a\\.b\\*\\(c\\)"}})x"},
        {"matches anchored, escaped once", [](ServiceQuery& q) { q.WhereMatchesAnchored("a", "1+1"); },
         R"({"a":{"$regex":"^1\\+1"}})"},
        {"in a subquery", [&](ServiceQuery& q) { q.WhereInSubquery("a", sub, "Items"); },
         R"({"a":{"$inQuery":{"where":{"kind":"gem"},"className":"Items"}}})"},
        {"not in a record query", [&](ServiceQuery& q) { q.WhereNotInRecordQuery<RecordC>("a", sub); },
         R"({"a":{"$notInQuery":{"where":{"kind":"gem"},"className":"RecordC"}}})"},
        {"select",
         [&](ServiceQuery& q) {
             // Unlike a second operator, a select replaces what the field held before: the
             // condition with 1 is absent from the expected text.
             q.WhereOperator(QueryOperator::A, "a", FieldValue::Of(1)).WhereSelect("a", "k", sub, "Items");
         },
         R"({"a":{"$select":{"query":{"className":"Items","where":{"kind":"gem"}},"key":"k"}}})"},
        {"not select", [&](ServiceQuery& q) { q.WhereNotSelect("a", "k", sub, "Items"); },
         R"({"a":{"$dontSelect":{"query":{"className":"Items","where":{"kind":"gem"}},"key":"k"}}})"},
        {"near within a distance", [](ServiceQuery& q) { q.WhereNear("p", ServiceGeoPoint(1.0, 2.0), 0.5); },
         R"({"p":{"$maxDistance":0.5,"$nearSphere":{"__type":"GeoPoint","latitude":1.0,"longitude":2.0}}})"},
        {"within a box",
         [](ServiceQuery& q) { q.WhereWithinBox("p", ServiceGeoPoint(0.0, 0.0), ServiceGeoPoint(1.0, 1.0)); },
         R"({"p":{"$within":{"$box":[{"__type":"GeoPoint","latitude":0.0,"longitude":0.0},)"
         R"({"__type":"GeoPoint","latitude":1.0,"longitude":1.0}]}}})"},
        {"lists",
         [](ServiceQuery& q) {
             // With two values WhereAnyOf writes an "$anyOf" list; the row after this one shows
             // that a single value is reduced to plain equality.
             q.WhereInList("a", {FieldValue::Of(1), FieldValue::Of(2)})
                 .WhereAnyOf("b", {FieldValue("x"), FieldValue("y")})
                 .WhereAllOfList("c", {FieldValue("z")});
         },
         R"({"a":{"$in":[1,2]},"b":{"$anyOf":["x","y"]},"c":{"$all":["z"]}})"},
        {"any of one is equality", [](ServiceQuery& q) { q.WhereAnyOf("b", {FieldValue("x")}); },
         R"({"b":"x"})"},
        {"related", [](ServiceQuery& q) { q.WhereRelated(FieldValue("p1"), "likes"); },
         R"({"$relatedTo":{"key":"p1","relatedKey":"likes"}})"},
        {"combined", [&](ServiceQuery& q) { q.WhereEquals("a", FieldValue::Of(1)).CombineAny({&sub}); },
         R"({"$or":[{"a":1},{"kind":"gem"}]})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh query per row keeps conditions from one case out of the next.
        ServiceQuery query;
        c.build(query);
        // In the combined row the query's own condition moves inside the "$or" list as its first
        // branch, followed by that of the subquery.
        EXPECT_EQ(Where(query), c.where);
    }
}

TEST_F(ServiceQueryTest, ParametersInTheirOrderAndTheExactQueryString) {
    // Parameters that were never set are left out, so a new query writes an empty object.
    EXPECT_EQ(Parameters(ServiceQuery()), "{}");
    ServiceQuery query;
    // The setters are called in a different order from the one in which the parameters are
    // written. The name mixes a space, a slash and a two-byte UTF-8 letter to test the encoding.
    query.WhereEquals("name", FieldValue("a b/\xC3\xBC"))
        .OrderBy("a")
        .ThenByDescending("b")
        .AddOrder("c", 0)
        .SetLimit(10)
        .Skip(20)
        .SelectKeys({"x", "y"})
        .CountOnly()
        .SetText("owner");
    // Descending orders get a minus sign, and so does "c", added with 0. The literal is split
    // because a raw string would keep \xC3\xBC as backslashes and letters.
    EXPECT_EQ(Parameters(query), R"({"include":"owner","count":true,"skip":20,"limit":10,"keys":"x,y",)"
                                 R"("order":"a,-b,-c","where":{"name":"a b/)"
                                 "\xC3\xBC"
                                 R"("}})");
    // Same order as in the JSON form. Commas become %2C, and the UTF-8 letter is encoded byte by
    // byte as %C3%BC.
    EXPECT_EQ(QueryString(query),
              "include=owner&count=true&skip=20&limit=10&keys=x%2Cy&order=a%2C-b%2C-c&"
              "where=%7B%22name%22%3A%22a%20b%2F%C3%BC%22%7D");
}

TEST_F(ServiceQueryTest, LimitAboveAThousandIsCutWithOneLine) {
    ServiceQuery query;
    query.SetLimit(1000);
    // Exactly 1000 is still allowed and logs nothing.
    EXPECT_EQ(Count(ServiceKeys::LimitLogPrefix), 0);
    query.SetLimit(1001);
    // 1001 is lowered to 1000 and logged once; the call is not refused.
    EXPECT_EQ(query.limit(), 1000);
    EXPECT_EQ(Count(ServiceKeys::LimitLogPrefix), 1);
    // Only the upper end is limited: a negative value is kept as given.
    query.SetLimit(-5);
    EXPECT_EQ(query.limit(), -5);
}

TEST_F(ServiceQueryTest, CloneSharesConditionsButNotOrders) {
    ServiceQuery query;
    query.OrderBy("a");
    ServiceQuery clone = query.Clone();
    // The clone already has the order "a", and OrderBy adds "b" to it rather than starting over.
    clone.WhereEquals("x", FieldValue::Of(1)).OrderBy("b");
    // The condition was added through the clone but shows up in the original, because both use the
    // same conditions object. Code that needs independent conditions cannot rely on Clone.
    EXPECT_EQ(Where(query), R"({"x":1})");
    // The original keeps its single order, so the list of orders was copied.
    EXPECT_EQ(query.orders().size(), 1u);
    EXPECT_EQ(clone.orders().size(), 2u);
}

}  // namespace
}  // namespace fern::services
