#include "libs/json_codec.h"

#include <charconv>
#include <cmath>
#include <string>

#include "platform/base/log.h"
#include "platform/text/number_parser.h"
#include "platform/text/utf16.h"

namespace fern::libs {

namespace {

constexpr std::u16string_view JsonWordBreaks = u"{}[],:\"";
constexpr std::u16string_view TrueName = u"true";
constexpr std::u16string_view FalseName = u"false";
constexpr std::u16string_view NullName = u"null";
constexpr char HexDigits[] = "0123456789abcdef";

// The runtime's white-space test: the ASCII controls, the Latin-1 spaces and the Unicode space separators.
bool IsWhiteSpace(char16_t c) {
    if (c == u' ' || (c >= u'\t' && c <= u'\r')) return true;
    // The ASCII spaces are settled above, so ordinary characters leave here without the long test.
    if (c < 0x85) return false;
    return c == 0x85 || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x2028 ||
           c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

int HexValue(char16_t c) {
    if (c >= u'0' && c <= u'9') return c - u'0';
    if (c >= u'a' && c <= u'f') return c - u'a' + 10;
    if (c >= u'A' && c <= u'F') return c - u'A' + 10;
    return -1;
}

// The word as plain characters for the number reader; a character it cannot hold makes the word unreadable.
std::string Narrow(std::u16string_view word) {
    std::string narrow(word.size(), '?');
    for (std::size_t i = 0; i < word.size(); ++i)
        if (word[i] < 0x80) narrow[i] = static_cast<char>(word[i]);
    return narrow;
}

}  // namespace

// Keeps only a view of the text, which must outlive it, and a cursor that never goes back. One
// Reader serves one document.
class JsonCodec::Reader {
public:
    explicit Reader(std::u16string_view text) : text_(text) {}

    JsonValue ReadDocument() {
        // Only the first value is read and what follows it is ignored: `1 2` decodes to 1. Empty
        // text gives no token and so an absent value.
        JsonValue value = ValueOf(NextToken());
        return failed_ ? JsonValue() : value;
    }

private:
    enum class Token {
        None = 0,
        ObjectOpen = 1,
        ObjectClose = 2,
        ArrayOpen = 3,
        ArrayClose = 4,
        Colon = 5,
        Comma = 6,
        String = 7,
        Number = 8,
        True = 9,
        False = 10,
        Null = 11,
    };

    bool AtEnd() const { return at_ >= text_.size(); }
    // Needs AtEnd to be false; callers test that first.
    char16_t Peek() const { return text_[at_]; }

    void SkipWhiteSpace() {
        while (!AtEnd() && IsWhiteSpace(Peek()))
            ++at_;
    }

    std::u16string_view ReadWord() {
        const std::size_t start = at_;
        while (!AtEnd() && !IsWhiteSpace(Peek()) && JsonWordBreaks.find(Peek()) == std::u16string_view::npos)
            ++at_;
        return text_.substr(start, at_ - start);
    }

    // Commas, closing brackets and bare words are consumed here. Colons, quotes, opening brackets
    // and numbers stay under the cursor, because the method that reads them steps over the first
    // character itself or needs it. Changing this for one token means changing its reader too.
    Token NextToken() {
        SkipWhiteSpace();
        if (AtEnd()) return Token::None;
        switch (Peek()) {
            case u',':
                ++at_;
                return Token::Comma;
            case u':':
                return Token::Colon;
            case u'"':
                return Token::String;
            case u'[':
                return Token::ArrayOpen;
            case u']':
                ++at_;
                return Token::ArrayClose;
            case u'{':
                return Token::ObjectOpen;
            case u'}':
                ++at_;
                return Token::ObjectClose;
            default:
                break;
        }
        if (Peek() == u'-' || (Peek() >= u'0' && Peek() <= u'9')) return Token::Number;
        // The switch has handled each word-break character, so this word holds at least one
        // character and the cursor moves on even when the word is unknown.
        const std::u16string_view word = ReadWord();
        if (word == TrueName) return Token::True;
        if (word == FalseName) return Token::False;
        if (word == NullName) return Token::Null;
        return Token::None;
    }

    JsonValue ValueOf(Token token) {
        switch (token) {
            case Token::String:
                return JsonValue(ReadString());
            case Token::Number:
                return ReadNumber();
            case Token::True:
                return JsonValue(true);
            case Token::False:
                return JsonValue(false);
            case Token::ObjectOpen:
                return ReadObject();
            case Token::ArrayOpen:
                return ReadArray();
            default:
                // Null lands here, and so do tokens that cannot start a value: in `{"a":,"b":1}`
                // the comma makes a absent and b is still read.
                return JsonValue();
        }
    }

    // False, with the whole decode failed, past the deepest nesting allowed.
    bool Enter() {
        // The limit bounds the recursion, and with it the stack that hostile nesting could use. A
        // refused level is not counted back down, which does no harm as failed_ has ended the
        // decode.
        if (++depth_ <= kMaxDepth) return true;
        Fail("nesting deeper than " + std::to_string(kMaxDepth) + " levels");
        return false;
    }

    JsonValue ReadObject() {
        ++at_;
        if (!Enter()) return JsonValue();
        JsonDictionary dictionary;
        while (!failed_) {
            const Token token = NextToken();
            if (token == Token::None) break;
            if (token == Token::ObjectClose) {
                --depth_;
                return JsonValue(std::move(dictionary));
            }
            // Commas separate nothing strictly: `{,"a":1,}` reads the same as `{"a":1}`.
            if (token == Token::Comma) continue;
            std::u16string key = ReadString();
            // Without a colon the object becomes absent but failed_ stays false, so an enclosing
            // reader carries on from the cursor.
            if (NextToken() != Token::Colon) break;
            ++at_;
            dictionary.Set(std::move(key), ValueOf(NextToken()));
        }
        --depth_;
        return JsonValue();
    }

    JsonValue ReadArray() {
        ++at_;
        if (!Enter()) return JsonValue();
        JsonValue::List list;
        while (!failed_) {
            const Token token = NextToken();
            // Skipped like this, `[1,,2,]` gives two elements, with none for the gap.
            if (token == Token::Comma) continue;
            if (token == Token::ArrayClose) {
                --depth_;
                return JsonValue(std::move(list));
            }
            // The token reader leaves a colon where it is: reading on would meet it for ever.
            if (token == Token::None || token == Token::Colon) break;
            list.push_back(ValueOf(token));
        }
        --depth_;
        return JsonValue();
    }

    // The character at the cursor is taken as the opening quote, whatever it is.
    std::u16string ReadString() {
        if (!AtEnd()) ++at_;
        std::u16string text;
        while (!AtEnd() && !failed_) {
            const std::size_t start = at_;
            while (!AtEnd() && Peek() != u'"' && Peek() != u'\\')
                ++at_;
            text.append(text_.substr(start, at_ - start));
            if (AtEnd()) break;
            // The run above stopped at a quote or a backslash, and this steps over either. A quote
            // ends the string; a backslash leaves the cursor on the escaped character. A string
            // that is never closed returns what was read so far.
            if (text_[at_++] == u'"') break;
            ReadEscape(text);
        }
        return text;
    }

    void ReadEscape(std::u16string& text) {
        if (AtEnd()) return;
        const char16_t escaped = text_[at_++];
        switch (escaped) {
            case u'"':
            case u'\\':
            case u'/':
                text += escaped;
                break;
            case u'b':
                text += u'\b';
                break;
            case u'f':
                text += u'\f';
                break;
            case u'n':
                text += u'\n';
                break;
            case u'r':
                text += u'\r';
                break;
            case u't':
                text += u'\t';
                break;
            case u'u':
                ReadCodeUnit(text);
                break;
            // An unknown escape is dropped with its backslash, so `a\qb` reads as ab.
            default:
                break;
        }
    }

    void ReadCodeUnit(std::u16string& text) {
        if (text_.size() - at_ < 4) {
            Fail("a \\u escape with fewer than four characters");
            return;
        }
        int unit = 0;
        for (int i = 0; i < 4; ++i) {
            const int digit = HexValue(text_[at_++]);
            if (digit < 0) {
                Fail("a \\u escape that is not hexadecimal");
                return;
            }
            unit = unit * 16 + digit;
        }
        // One UTF-16 unit is added per escape: 0041 gives 0, 0, 4, then 4 * 16 + 1 = 65, the
        // letter A. A surrogate pair arrives as two escapes, whose units end up side by side.
        text += static_cast<char16_t>(unit);
    }

    JsonValue ReadNumber() {
        const std::u16string_view word = ReadWord();
        const std::string narrow = Narrow(word);
        // The point alone decides the kind: 12 is an integer, 12.0 a double. A word the parser
        // refuses becomes zero and does not fail the decode.
        if (word.find(u'.') == std::u16string_view::npos) {
            return JsonValue(platform::NumberParser::ParseInt64(narrow).value_or(0));
        }
        return JsonValue(platform::NumberParser::ParseDouble(narrow).value_or(0.0));
    }

    // Only marks and logs the failure. Callers return by themselves, and the reading loops stop
    // because they test failed_.
    void Fail(const std::string& reason) {
        failed_ = true;
        platform::Log::Error("JsonCodec: cannot decode " + reason + " at character " + std::to_string(at_));
    }

    std::u16string_view text_;
    std::size_t at_ = 0;
    int depth_ = 0;
    bool failed_ = false;
};

class JsonCodec::Writer {
public:
    void WriteValue(const JsonValue& value) {
        switch (value.kind()) {
            case JsonValue::Kind::Absent:
                buffer_ += NullText;
                break;
            case JsonValue::Kind::Text:
                // The accessors return pointers, and kind() has already settled which one may be
                // dereferenced.
                WriteString(*value.AsText());
                break;
            case JsonValue::Kind::Bool:
                buffer_ += *value.AsBool() ? "true" : "false";
                break;
            case JsonValue::Kind::List:
                WriteList(*value.AsList());
                break;
            case JsonValue::Kind::Dictionary:
                WriteDictionary(*value.AsDictionary());
                break;
            case JsonValue::Kind::Character:
                // JSON has no character type, so this is written as a string of length one and
                // decodes as text.
                WriteString(std::u16string_view(value.AsCharacter(), 1));
                break;
            default:
                WriteOther(value);
                break;
        }
    }

    // Moves the text out, so it is called once, after the writing is done.
    std::string TakeBuffer() { return std::move(buffer_); }

private:
    static constexpr std::string_view NullText = "null";

    void WriteList(const JsonValue::List& list) {
        buffer_ += '[';
        bool first = true;
        for (const JsonValue& element : list) {
            if (!first) buffer_ += ',';
            first = false;
            WriteValue(element);
        }
        buffer_ += ']';
    }

    void WriteDictionary(const JsonDictionary& dictionary) {
        buffer_ += '{';
        bool first = true;
        for (const auto& [key, element] : dictionary.Entries()) {
            if (!first) buffer_ += ',';
            first = false;
            WriteString(key);
            buffer_ += ':';
            WriteValue(element);
        }
        buffer_ += '}';
    }

    void WriteString(std::u16string_view text) {
        buffer_ += '"';
        for (const char16_t c : text) {
            switch (c) {
                case u'"':
                    buffer_ += "\\\"";
                    break;
                case u'\\':
                    buffer_ += "\\\\";
                    break;
                case u'\b':
                    buffer_ += "\\b";
                    break;
                case u'\t':
                    buffer_ += "\\t";
                    break;
                case u'\n':
                    buffer_ += "\\n";
                    break;
                case u'\f':
                    buffer_ += "\\f";
                    break;
                case u'\r':
                    buffer_ += "\\r";
                    break;
                default:
                    // Everything outside printable ASCII is escaped, so the cast loses nothing and
                    // the output needs no UTF-8 encoding. A character beyond the basic plane
                    // becomes two escapes, one for each surrogate.
                    if (c >= 32 && c <= 126) {
                        buffer_ += static_cast<char>(c);
                    } else {
                        WriteUnicodeEscape(c);
                    }
            }
        }
        buffer_ += '"';
    }

    // UnicodeEscapeFormat: \u and four lower-case hexadecimal digits, one UTF-16 code unit each.
    void WriteUnicodeEscape(char16_t c) {
        buffer_ += "\\u";
        // The shifts 12, 8, 4 and 0 pick the digits from the highest down: 0x20AC gives 20ac.
        for (int shift = 12; shift >= 0; shift -= 4)
            buffer_ += HexDigits[(c >> shift) & 0xF];
    }

    void WriteOther(const JsonValue& value) {
        if (const float* real = value.AsFloat()) {
            // A float is written at its own precision: 0.1f gives 0.1, where widening it to double
            // first would give 0.10000000149011612.
            WriteReal(*real);
        } else if (const double* wide = value.AsDouble()) {
            WriteReal(*wide);
        } else if (const platform::Decimal* decimal = value.AsDecimal()) {
            // Going through double drops decimal digits that a double cannot hold.
            WriteReal(ToDouble(*decimal));
        } else if (const int64_t* integer = value.AsInteger()) {
            buffer_ += std::to_string(*integer);
        } else if (const uint64_t* natural = value.AsUnsigned()) {
            buffer_ += std::to_string(*natural);
        } else if (const std::u16string* other = value.AsOther()) {
            WriteString(*other);
        }
    }

    // JsonRealFormat: the shortest text that reads back as the same number, always with a point so that the
    // reader takes it for a real again. JSON has no NaN or infinity: those are written as null.
    template <class Real>
    void WriteReal(Real real) {
        if (!std::isfinite(real)) {
            buffer_ += NullText;
            return;
        }
        char digits[64];
        // Without a format, to_chars gives the shortest text that reads back the same, in fixed or
        // exponent form. For a double that is at most 24 characters, so the buffer cannot run out
        // and the error code is not checked.
        const auto end = std::to_chars(digits, digits + sizeof digits, real).ptr;
        std::string_view text(digits, static_cast<std::size_t>(end - digits));
        if (text.find('.') != std::string_view::npos) {
            buffer_ += text;
            return;
        }
        // The point goes before the exponent: 1e+22 becomes 1.0e+22. Without an exponent substr
        // takes the whole text, so 3 becomes 3.0.
        const std::size_t exponent = text.find('e');
        buffer_ += text.substr(0, exponent);
        buffer_ += ".0";
        if (exponent != std::string_view::npos) buffer_ += text.substr(exponent);
    }

    static double ToDouble(const platform::Decimal& decimal) {
        const std::string text = decimal.ToString();
        double value = 0;
        std::from_chars(text.data(), text.data() + text.size(), value);
        return value;
    }

    std::string buffer_;
};

JsonValue JsonCodec::Decode(std::u16string_view text) {
    Reader reader(text);
    return reader.ReadDocument();
}

JsonValue JsonCodec::Decode(std::string_view text) {
    // The converted text lives until this statement ends, by which time the Reader that views it
    // has finished.
    return Decode(platform::Utf16::FromUtf8(text));
}

std::string JsonCodec::Encode(const JsonValue& value) {
    Writer writer;
    writer.WriteValue(value);
    return writer.TakeBuffer();
}

}  // namespace fern::libs
