/*
 * Parses short JSON texts with DataFile::Parse and checks the resulting tree of values, above all
 * that Where gives the place each value came from. Collect flattens the tree, OffsetOf turns a
 * reported place back into a byte offset, and FirstCharOf says which character must stand there.
 * Two further tests cover unescaping with number kinds, and references into a tree after its file
 * has been moved.
 */
#include "content/data_file.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "content/data_value.h"

namespace fern::content {
namespace {

// The byte offset of `FILE:LINE:COLUMN` in the text; columns count characters, not bytes.
std::size_t OffsetOf(const std::string& text, const std::string& where) {
    const std::size_t lastColon = where.rfind(':');
    const std::size_t lineColon = where.rfind(':', lastColon - 1);
    const int line = std::stoi(where.substr(lineColon + 1, lastColon - lineColon - 1));
    const int column = std::stoi(where.substr(lastColon + 1));
    std::size_t at = 0;
    for (int l = 1; l < line; ++l)
        at = text.find('\n', at) + 1;
    for (int c = 1; c < column; ++c) {
        ++at;
        // Bytes of the form 10xxxxxx continue a UTF-8 character, so they are skipped to make one
        // step cover one whole character.
        while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0u) == 0x80u)
            ++at;
    }
    return at;
}

char FirstCharOf(const DataValue& value) {
    switch (value.type()) {
        case DataValue::Type::Object:
            return '{';
        case DataValue::Type::List:
            return '[';
        case DataValue::Type::Text:
            return '"';
        case DataValue::Type::Boolean:
            return value.Boolean() ? 't' : 'f';
        case DataValue::Type::Null:
            return 'n';
        default:
            // The number types share a mark that is no JSON character; the caller then accepts a
            // minus sign or a digit.
            return '#';
    }
}

// Every value of the tree, depth first.
void Collect(const DataValue& value, std::vector<const DataValue*>& out) {
    out.push_back(&value);
    for (const DataValue& child : value)
        Collect(child, out);
}

TEST(DataFileTest, EveryValueIsFoundWhereItStandsInTheText) {
    const std::string texts[] = {
        "[{\"a\": 1, \"b\": [true, false, null], \"c\": {}}, [], \"x\"]",
        "[\n  {\"k\\u0065y\": \"va\\\"lue\", \"n\": -2.5e3,\n   \"deep\": [[[\"\\\\\"]], {\"z\": [1,2 , "
        "3]}]}\n]",
        "[{\"name\": \"门门\", \"after\": [\"é\", 7]}]",
        "  [ { } , [ [ ] ] , { \"s\" : \" , ] } \" } ]  ",
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        std::string error;
        const std::optional<DataFile> file = DataFile::Parse("t.json", text, error);
        ASSERT_TRUE(file) << error;
        std::vector<const DataValue*> values;
        Collect(file->root(), values);
        for (const DataValue* value : values) {
            // Goes from value to place to offset, so a wrong line, column or character count lands
            // on a character that does not fit.
            const std::size_t at = OffsetOf(text, file->Where(*value));
            ASSERT_LT(at, text.size());
            const char expected = FirstCharOf(*value);
            if (expected == '#') {
                EXPECT_TRUE(text[at] == '-' || (text[at] >= '0' && text[at] <= '9')) << text.substr(at);
            } else {
                EXPECT_EQ(text[at], expected) << text.substr(at);
            }
        }
    }
}

TEST(DataFileTest, TextsAndKeysAreUnescapedAndNumbersKeepTheirKind) {
    const std::string text =
        R"([{"k\u0065y": "va\"lue", "n": -2, "u": 18446744073709551615, "f": 0.5, "t": "\u00e9"}])";
    std::string error;
    const std::optional<DataFile> file = DataFile::Parse("t.json", text, error);
    ASSERT_TRUE(file) << error;
    const DataValue& record = file->root()[0];
    ASSERT_TRUE(record.Find("key"));
    EXPECT_EQ(record.Find("key")->Text(), "va\"lue");
    EXPECT_EQ(record.Find("n")->type(), DataValue::Type::Integer);
    EXPECT_EQ(record.Find("n")->Integer(), -2);
    EXPECT_EQ(record.Find("u")->type(), DataValue::Type::Unsigned);
    // The largest 64-bit unsigned number. It does not fit a signed one, so reading it through a
    // signed type or a double would not give it back exactly.
    EXPECT_EQ(record.Find("u")->Unsigned(), 18446744073709551615u);
    EXPECT_EQ(record.Find("f")->type(), DataValue::Type::Fraction);
    EXPECT_EQ(record.Find("f")->Number(), 0.5);
    EXPECT_EQ(record.Find("t")->Text(), "\xC3\xA9");
    EXPECT_EQ(record.Find("missing"), nullptr);
}

TEST(DataFileTest, ATreeStaysWhereItIsWhenItsFileMoves) {
    std::string error;
    std::optional<DataFile> parsed =
        DataFile::Parse("t.json", R"([{"name": "a text longer than a short one"}])", error);
    ASSERT_TRUE(parsed) << error;
    // Kept across the move: both the address and the lookup by address with Where must still work
    // once the file lives in the vector.
    const DataValue* before = &parsed->root()[0];
    std::vector<DataFile> files;
    files.push_back(std::move(*parsed));
    EXPECT_EQ(&files.back().root()[0], before);
    EXPECT_EQ(files.back().root()[0].Find("name")->Text(), "a text longer than a short one");
    EXPECT_EQ(files.back().Where(*before), "t.json:1:2");
}

}  // namespace
}  // namespace fern::content
