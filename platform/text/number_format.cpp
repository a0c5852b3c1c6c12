/*
 * Turns integers and reals into text that does not depend on a culture setting. A value first
 * becomes significant decimal digits with a power of ten; ReadStandard then decides whether the
 * format is a standard letter, written by General or Hex, or a custom pattern, written by
 * CustomFormat. A custom pattern is walked twice: ReadSection measures its placeholders and
 * scaling, RoundNumber cuts the digits to fit, and a second walk writes them. Reals are cut to
 * their type's precision before the format's own rounding, so the order of these steps decides the
 * result.
 */
#include "platform/text/number_format.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>
#include <vector>

#include "platform/base/log.h"

namespace fern::platform {

namespace {

// The invariant culture's symbols.
constexpr char NegativeSign = '-';
constexpr char PositiveSign = '+';
constexpr char DecimalSeparator = '.';
constexpr char GroupSeparator = ',';
constexpr int GroupSize = 3;
// Takes several bytes in UTF-8, so the format walkers compare the whole sequence and step over its
// remaining bytes.
constexpr std::string_view PerMilleSign = "\u2030";
constexpr std::string_view NaNSymbol = "NaN";
constexpr std::string_view PositiveInfinitySymbol = "Infinity";
constexpr std::string_view NegativeInfinitySymbol = "-Infinity";

// A number as significant decimal digits: value = 0.d1d2d3... x 10^scale. Zero has no digits.
struct Decimal {
    // Characters '0' to '9' without trailing zeros; writers supply the zeros again from the scale.
    // Empty means zero.
    std::string digits;
    // Where the point falls relative to the first digit: 123.45 is "12345" with scale 3, and
    // 0.00123 is "123" with scale -2.
    int scale = 0;
    bool negative = false;
};

// How many significant digits the runtime kept of each real type, and how many its round-trip form used.
struct RealPrecision {
    int general;
    int roundTrip;
};
constexpr RealPrecision FloatPrecision{7, 9};
constexpr RealPrecision DoublePrecision{15, 17};

Decimal FromInteger(int64_t value) {
    Decimal number;
    // Negating in unsigned arithmetic keeps the most negative value defined.
    uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    number.negative = value < 0;
    while (magnitude != 0) {
        number.digits.push_back(static_cast<char>('0' + magnitude % 10));
        magnitude /= 10;
    }
    std::reverse(number.digits.begin(), number.digits.end());
    // Must be taken before the trailing zeros go: 1200 has scale 4 and then keeps just "12".
    number.scale = static_cast<int>(number.digits.size());
    while (!number.digits.empty() && number.digits.back() == '0')
        number.digits.pop_back();
    return number;
}

// Significant digits needed to write the binary value exactly (plus one in case log10 is off by one).
int ExactDigitCount(double magnitude) {
    // A value whose lowest set bit is 2^-k has exactly k decimals. For 0.375 the lowest bit is
    // 2^-3, giving 3 decimals; the decimal exponent is -1, so the result is -1 + 2 + 3 = 4, one
    // more than the three digits needed. The magnitude must not be zero, as log10 and the bit
    // count would then mean nothing.
    int binaryExponent = 0;
    const double fraction = std::frexp(magnitude, &binaryExponent);
    // The fraction is in [0.5, 1), so scaling by 2^53 gives a whole number holding every mantissa
    // bit.
    const auto mantissa = static_cast<uint64_t>(std::ldexp(fraction, 53));
    const int lowestBit = binaryExponent - 53 + std::countr_zero(mantissa);
    const int fractionDigits = lowestBit < 0 ? -lowestBit : 0;
    const int decimalExponent = static_cast<int>(std::floor(std::log10(magnitude)));
    return decimalExponent + 2 + fractionDigits;
}

// The finite value rounded half away from zero to `precision` significant digits. The exact decimal expansion
// is taken first, so a tie such as 2^-11 = 0.00048828125 at 7 digits rounds up as the runtime's did.
Decimal FromReal(double value, int precision) {
    Decimal number;
    if (value == 0) return number;
    number.negative = value < 0;
    const double magnitude = std::fabs(value);
    // At least one digit beyond the precision is printed, because the rounding below looks at it.
    // The upper bound leaves room in the buffer for the point, the exponent and the terminator.
    const int printed = std::clamp(ExactDigitCount(magnitude), precision + 1, 800);
    char buffer[832];
    // The %e form puts one digit before the point, hence one less after it.
    std::snprintf(buffer, sizeof buffer, "%.*e", printed - 1, magnitude);
    std::string_view text(buffer);
    const size_t exponentAt = text.find('e');
    for (const char c : text.substr(0, exponentAt))
        if (c != '.') number.digits.push_back(c);
    int exponent = 0;
    const std::string_view exponentText = text.substr(exponentAt + 1);
    // from_chars accepts a leading '-' but not the '+' that printf writes.
    std::from_chars(exponentText.data() + (exponentText.front() == '+' ? 1 : 0),
                    exponentText.data() + exponentText.size(), exponent);
    // Printf's d.ddd form has its point one place further right than the 0.ddd form used here.
    number.scale = exponent + 1;
    // The first dropped digit settles the rounding alone, since the printed expansion is not
    // itself rounded short of the exact value.
    const bool up = number.digits[static_cast<size_t>(precision)] >= '5';
    number.digits.resize(static_cast<size_t>(precision));
    if (up) {
        // Carries through trailing nines. 9999999.5 at 7 digits has only nines, so a leading 1 is
        // put in front, the last zero is dropped and the scale goes from 7 to 8, giving 10000000.
        size_t i = number.digits.size();
        while (i > 0 && number.digits[i - 1] == '9')
            number.digits[--i] = '0';
        if (i > 0) {
            ++number.digits[i - 1];
        } else {
            number.digits.insert(number.digits.begin(), '1');
            number.digits.pop_back();
            ++number.scale;
        }
    }
    while (!number.digits.empty() && number.digits.back() == '0')
        number.digits.pop_back();
    return number;
}

// Goes through text so that from_chars picks the nearest double, which is what the round-trip test
// in FormatReal relies on.
double ToReal(const Decimal& number) {
    if (number.digits.empty()) return 0;
    const std::string text =
        std::string(number.negative ? "-0." : "0.") + number.digits + "e" + std::to_string(number.scale);
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// Keeps `pos` digits, rounding half away from zero; a number that rounds to zero loses its sign.
void RoundNumber(Decimal& number, int pos) {
    std::string& digits = number.digits;
    const int size = static_cast<int>(digits.size());
    // The position can be negative, when the whole number lies below the last wanted place, or
    // past the stored digits, when there is nothing to cut.
    int i = std::clamp(pos, 0, size);
    // The i == pos test keeps a negative position from rounding up. 0.06 under "0" has position -1
    // and becomes zero although its digit is 6; 0.6 has position 0 and becomes 1.
    if (i == pos && i < size && digits[static_cast<size_t>(i)] >= '5') {
        // Nines that carry are cut off rather than set to zero, since trailing zeros are not
        // stored: "1996" kept to 3 digits becomes "2".
        while (i > 0 && digits[static_cast<size_t>(i - 1)] == '9')
            --i;
        if (i > 0) {
            ++digits[static_cast<size_t>(i - 1)];
        } else {
            // The carry ran past the first digit, so the number becomes a single 1 one place
            // higher.
            ++number.scale;
            digits[0] = '1';
            i = 1;
        }
    } else {
        while (i > 0 && digits[static_cast<size_t>(i - 1)] == '0')
            --i;
    }
    // Clearing the sign here is what stops a small negative value from being written as "-0".
    if (i == 0) {
        number.scale = 0;
        number.negative = false;
    }
    digits.resize(static_cast<size_t>(i));
}

// Pads the exponent to minDigits but does not cut a longer one. A plus sign is written on request,
// a minus sign whenever the value is negative.
void AppendExponent(std::string& out, int value, char expChar, int minDigits, bool positiveSign) {
    out += expChar;
    if (value < 0) {
        out += NegativeSign;
        value = -value;
    } else if (positiveSign) {
        out += PositiveSign;
    }
    std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) < minDigits)
        out.append(static_cast<size_t>(minDigits) - digits.size(), '0');
    out += digits;
}

// The general form ("G"): plain digits, or d.dddE+xx when the exponent is beyond the digit count or below -4.
std::string General(Decimal number, int maxDigits, char expChar) {
    // Rounding comes first because a carry can raise the scale and so change which form is chosen
    // below.
    RoundNumber(number, maxDigits);
    std::string out;
    if (number.negative) out += NegativeSign;
    const std::string& digits = number.digits;
    int digPos = number.scale;
    // With 7 digits, 1234567 has scale 7 and stays plain, while 12345678 has scale 8 and becomes
    // "1.234568E+07". At the small end 0.0001 has scale -3 and stays plain; 0.00001 has scale -4
    // and becomes "1E-05".
    const bool scientific = digPos > maxDigits || digPos < -3;
    if (scientific) digPos = 1;
    size_t next = 0;
    if (digPos > 0) {
        do {
            // Zeros stand in once the stored digits run out: "12" with scale 4 is written as 1200.
            out += next < digits.size() ? digits[next++] : '0';
        } while (--digPos > 0);
    } else {
        out += '0';
    }
    // A negative position is the number of zeros between the point and the first digit, so "123"
    // with scale -2 gives "0.00123".
    if (next < digits.size() || digPos < 0) {
        out += DecimalSeparator;
        for (; digPos < 0; ++digPos)
            out += '0';
        while (next < digits.size())
            out += digits[next++];
    }
    if (scientific) AppendExponent(out, number.scale - 1, expChar, 2, true);
    return out;
}

bool PerMilleAt(std::string_view format, size_t i) {
    return format.substr(i, PerMilleSign.size()) == PerMilleSign;
}

// Start of section 0 (positive), 1 (negative) or 2 (zero) of a custom format; the first section when the
// wanted one is missing or empty.
size_t FindSection(std::string_view format, int section) {
    if (section == 0) return 0;
    // Quoted and escaped characters are stepped over, so a ';' inside literal text does not split
    // sections. An unclosed quote runs to the end of the format.
    size_t i = 0;
    while (i < format.size()) {
        const char ch = format[i++];
        if (ch == '\'' || ch == '"') {
            while (i < format.size() && format[i++] != ch) {
            }
        } else if (ch == '\\') {
            if (i < format.size()) ++i;
        } else if (ch == ';') {
            // Each separator brings the wanted section one nearer. In "0.0;;none" section 1 is
            // empty and falls back to the start, while section 2 begins at "none".
            if (--section != 0) continue;
            if (i < format.size() && format[i] != ';') return i;
            return 0;
        }
    }
    return 0;
}

// What one section of a custom format asks for, read before anything is written.
struct SectionLayout {
    // Counts both '#' and '0' placeholders; the two positions below are measured in the same
    // count.
    int digitCount = 0;
    // Placeholders before the point. It is -1 while no point has been seen, and ReadSection
    // replaces that with the full count.
    int decimalPos = -1;
    // Index of the first '0' placeholder; the large start value means there is none.
    int firstDigit = 0x7FFFFFFF;
    // One past the index of the last '0' placeholder, or 0 when there is none.
    int lastDigit = 0;
    // Power of ten to apply to the value before rounding: up for percent and per mille signs, down
    // for scaling commas.
    int scaleAdjust = 0;
    bool scientific = false;
    bool thousandSeps = false;
};

// Measures one section up to its ';' or the end. For "#,##0.00" it finds 6 placeholders, 4 of them
// before the point, the first '0' at index 3, the last one ending at 6, and grouping switched on.
// It must recognise literals and exponents just as the writing loop in CustomFormat does, or the
// counts would not match what is written.
SectionLayout ReadSection(std::string_view format, size_t start) {
    SectionLayout layout;
    int thousandPos = -1;
    int thousandCount = 0;
    for (size_t i = start; i < format.size() && format[i] != ';';) {
        const char ch = format[i++];
        switch (ch) {
            case '#':
                ++layout.digitCount;
                break;
            case '0':
                if (layout.firstDigit == 0x7FFFFFFF) layout.firstDigit = layout.digitCount;
                layout.lastDigit = ++layout.digitCount;
                break;
            case '.':
                if (layout.decimalPos < 0) layout.decimalPos = layout.digitCount;
                break;
            case ',':
                // A comma matters only after a placeholder and before the point. Commas in a row
                // at one position are counted together; a comma at a later position shows that the
                // earlier ones meant grouping. Thus "#,##0,," groups and also divides by a
                // million, and 1234567890 becomes "1,235".
                if (layout.digitCount > 0 && layout.decimalPos < 0) {
                    if (thousandPos >= 0) {
                        if (thousandPos == layout.digitCount) {
                            ++thousandCount;
                            break;
                        }
                        layout.thousandSeps = true;
                    }
                    thousandPos = layout.digitCount;
                    thousandCount = 1;
                }
                break;
            case '%':
                layout.scaleAdjust += 2;
                break;
            case '\'':
            case '"':
                while (i < format.size() && format[i++] != ch) {
                }
                break;
            case '\\':
                if (i < format.size()) ++i;
                break;
            case 'E':
            case 'e':
                // Without a zero after it, or after its sign, the letter is plain text.
                if (i < format.size() &&
                    (format[i] == '0' || ((format[i] == '+' || format[i] == '-') && i + 1 < format.size() &&
                                          format[i + 1] == '0'))) {
                    // Steps over the sign and the zeros, so they are not counted as digit
                    // placeholders.
                    while (++i < format.size() && format[i] == '0') {
                    }
                    layout.scientific = true;
                }
                break;
            default:
                // The index has already moved past the current byte, hence i - 1.
                if (PerMilleAt(format, i - 1)) {
                    i += PerMilleSign.size() - 1;
                    layout.scaleAdjust += 3;
                }
                break;
        }
    }
    if (layout.decimalPos < 0) layout.decimalPos = layout.digitCount;
    if (thousandPos >= 0) {
        // Commas right before the decimal point divide by a thousand each instead of grouping.
        if (thousandPos == layout.decimalPos)
            layout.scaleAdjust -= thousandCount * 3;
        else
            layout.thousandSeps = true;
    }
    return layout;
}

std::string CustomFormat(Decimal number, std::string_view format) {
    size_t section = FindSection(format, number.digits.empty() ? 2 : number.negative ? 1 : 0);
    SectionLayout layout;
    // Runs at most twice: if rounding empties the digits, the second pass finds zero and leaves at
    // once. The layout has to be read again because the zero section has placeholders of its own.
    for (;;) {
        layout = ReadSection(format, section);
        if (number.digits.empty()) {
            number.negative = false;
            number.scale = 0;
            break;
        }
        // Scaling comes before rounding: 0.255 under "0%" becomes 25.5 and then 26, not 0.26 cut
        // to fewer places.
        number.scale += layout.scaleAdjust;
        // Keeps the integer digits plus one digit per placeholder after the point: 16.55 under
        // "0.0" keeps 2 + 2 - 1 = 3 digits. In scientific form the integer digits have no say, so
        // the placeholder count alone decides.
        RoundNumber(number, layout.scientific ? layout.digitCount
                                              : number.scale + layout.digitCount - layout.decimalPos);
        if (!number.digits.empty()) break;
        // Rounded to zero: the zero section applies, or the first one when there is none.
        const size_t zeroSection = FindSection(format, 2);
        // The section just read already serves zero, so its layout stands.
        if (zeroSection == section) break;
        section = zeroSection;
    }

    const int decimalPos = layout.decimalPos;
    // From here places are counted from the point: 1 is the units place, 0 the first decimal, -1
    // the second. These two values bound the places where a zero must be written even when the
    // number has no digit there.
    const int firstDigit = layout.firstDigit < decimalPos ? decimalPos - layout.firstDigit : 0;
    const int lastDigit = layout.lastDigit > decimalPos ? decimalPos - layout.lastDigit : 0;
    // The place about to be written; it goes down by one per placeholder or extra digit.
    int digPos = layout.scientific ? decimalPos : std::max(number.scale, decimalPos);
    // Positive when the number has more integer digits than placeholders, negative when leading
    // placeholders have no digit. 1234 under "0.0" gives 3, and 5 under "000" gives -2.
    int adjust = layout.scientific ? 0 : number.scale - decimalPos;

    // Digit counts (left of the point) after which a group separator goes; the leftmost is used first.
    std::vector<int> separators;
    if (layout.thousandSeps) {
        // Comes to the number's own integer digits, without unused placeholders, so "#,###,##0"
        // puts no separators before a short number.
        const int totalDigits = digPos + std::min(adjust, 0);
        const int numDigits = std::max(firstDigit, totalDigits);
        for (int position = GroupSize; numDigits > position; position += GroupSize)
            separators.push_back(position);
    }
    // Must be called before digPos is lowered. For 1234567 the separators are 3 and 6: one follows
    // the digit at place 7, the next the digit at place 4.
    auto separatorAfter = [&](std::string& out) {
        if (layout.thousandSeps && digPos > 1 && !separators.empty() && digPos == separators.back() + 1) {
            out += GroupSeparator;
            separators.pop_back();
        }
    };

    const std::string& digits = number.digits;
    size_t next = 0;
    std::string out;
    // A negative section of its own replaces the sign, so the minus is written only when the first
    // section is in use.
    if (number.negative && section == 0) out += NegativeSign;
    bool decimalWritten = false;
    bool scientific = layout.scientific;
    for (size_t i = section; i < format.size() && format[i] != ';';) {
        const char ch = format[i++];
        // The point triggers this too, because a format such as ".00" has no integer placeholder:
        // 12.5 comes out as "12.50".
        if (adjust > 0 && (ch == '#' || ch == '0' || ch == '.')) {
            // More integer digits than placeholders: they all go before the first placeholder.
            while (adjust > 0) {
                out += next < digits.size() ? digits[next++] : '0';
                separatorAfter(out);
                --digPos;
                --adjust;
            }
        }
        switch (ch) {
            case '#':
            case '0': {
                char digit = 0;
                // 5 under "#00" starts with adjust at -2: the '#' at place 3 writes nothing, the
                // first '0' at place 2 writes a zero, and the last placeholder takes the 5, giving
                // "05".
                if (adjust < 0) {
                    ++adjust;
                    digit = digPos <= firstDigit ? '0' : 0;
                } else {
                    // After the last stored digit, zeros go on only as far as the last '0'
                    // placeholder: 1.5 under "0.00#" gives "1.50".
                    digit = next < digits.size() ? digits[next++] : digPos > lastDigit ? '0' : 0;
                }
                if (digit != 0) {
                    out += digit;
                    separatorAfter(out);
                }
                --digPos;
                break;
            }
            case '.':
                // The point is left out when no decimal follows it, so 3 under "0.##" is written
                // as "3".
                if (digPos != 0 || decimalWritten) break;
                if (lastDigit < 0 || (decimalPos < layout.digitCount && next < digits.size())) {
                    out += DecimalSeparator;
                    decimalWritten = true;
                }
                break;
            case '%':
                // Only the sign is written here; the value was multiplied through scaleAdjust.
                out += '%';
                break;
            case ',':
                break;
            case '\'':
            case '"':
                while (i < format.size() && format[i] != ch)
                    out += format[i++];
                if (i < format.size()) ++i;
                break;
            case '\\':
                if (i < format.size()) out += format[i++];
                break;
            case 'E':
            case 'e': {
                // Once the exponent has been written, a later one in the same section is copied as
                // literal text.
                if (!scientific) {
                    out += ch;
                    if (i < format.size() && (format[i] == '+' || format[i] == '-')) out += format[i++];
                    while (i < format.size() && format[i] == '0')
                        out += format[i++];
                    break;
                }
                const char sign = i < format.size() ? format[i] : '\0';
                const bool signThenZero = i + 1 < format.size() && format[i + 1] == '0';
                if (sign != '0' && !((sign == '+' || sign == '-') && signThenZero)) {
                    out += ch;
                    break;
                }
                // The loop's first step passes over the character at i, so a zero standing there
                // is counted beforehand and a sign is not.
                int zeros = sign == '0' ? 1 : 0;
                while (++i < format.size() && format[i] == '0')
                    ++zeros;
                // 12345 under "0.0E+00" is rounded to "12" with scale 5; less the one integer
                // placeholder the exponent is 4, giving "1.2E+04".
                const int exponent = number.digits.empty() ? 0 : number.scale - decimalPos;
                AppendExponent(out, exponent, ch, std::min(zeros, 10), sign == '+');
                scientific = false;
                break;
            }
            default:
                if (PerMilleAt(format, i - 1)) {
                    out += PerMilleSign;
                    i += PerMilleSign.size() - 1;
                } else {
                    out += ch;
                }
                break;
        }
    }
    return out;
}

// A standard format: one letter and at most two digits of precision (-1 when none is given).
struct StandardFormat {
    char letter;
    int precision;
};

// No value means the text is to be read as a custom format. "G15" and "F2" count as standard,
// whether or not the letter is supported later; "0.0" and "G123" do not.
std::optional<StandardFormat> ReadStandard(std::string_view format) {
    if (format.empty()) return StandardFormat{'G', -1};
    const char letter = format[0];
    if (!((letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z')) || format.size() > 3)
        return std::nullopt;
    int precision = -1;
    for (const char c : format.substr(1)) {
        if (c < '0' || c > '9') return std::nullopt;
        // The first digit replaces the -1 marker and the second shifts it: "G15" goes from -1 to 1
        // to 15.
        precision = (precision < 0 ? 0 : precision * 10) + (c - '0');
    }
    return StandardFormat{letter, precision};
}

char Upper(char letter) {
    return letter >= 'a' && letter <= 'z' ? static_cast<char>(letter - 'a' + 'A') : letter;
}

// Lower-case letters come after upper-case ones in ASCII, so one comparison is enough for the
// letters ReadStandard lets through.
char ExponentChar(char letter) {
    return letter >= 'a' ? 'e' : 'E';
}

std::string Unsupported(std::string_view format, std::string plain) {
    Log::Warning("NumberFormat: the format '" + std::string(format) + "' is not supported; writing " + plain);
    return plain;
}

// Digits come out lowest first, so the padding added before the reversal ends up in front. The
// loop body runs once even for zero, giving "0".
std::string Hex(uint64_t value, bool upper, int minDigits) {
    const char* symbols = upper ? "0123456789ABCDEF" : "0123456789abcdef";
    std::string out;
    do {
        out += symbols[value & 0xF];
        value >>= 4;
    } while (value != 0);
    if (static_cast<int>(out.size()) < minDigits)
        out.append(static_cast<size_t>(minDigits) - out.size(), '0');
    std::reverse(out.begin(), out.end());
    return out;
}

std::string FormatInteger(int64_t value, uint64_t hexBits, std::string_view format) {
    const auto standard = ReadStandard(format);
    if (!standard) return CustomFormat(FromInteger(value), format);
    switch (Upper(standard->letter)) {
        case 'G':
            // Both a missing precision and an explicit zero write the full integer, without an
            // exponent.
            if (standard->precision < 1) return std::to_string(value);
            return General(FromInteger(value), standard->precision, ExponentChar(standard->letter));
        case 'X':
            // The mask cuts the sign extension back to the argument's own width: an int of -1
            // gives 8 F digits instead of 16.
            return Hex(static_cast<uint64_t>(value) & hexBits, standard->letter == 'X', standard->precision);
        default:
            return Unsupported(format, std::to_string(value));
    }
}

std::string FormatReal(double value, bool isFloat, std::string_view format) {
    // NaN and infinities leave before any digit work, since they have no decimal expansion; the
    // format is ignored for them.
    if (std::isnan(value)) return std::string(NaNSymbol);
    if (std::isinf(value)) return std::string(value > 0 ? PositiveInfinitySymbol : NegativeInfinitySymbol);
    const RealPrecision precision = isFloat ? FloatPrecision : DoublePrecision;
    const auto standard = ReadStandard(format);
    if (!standard) return CustomFormat(FromReal(value, precision.general), format);
    const char expChar = ExponentChar(standard->letter);
    switch (Upper(standard->letter)) {
        case 'G': {
            const int digits = standard->precision > 0 ? standard->precision : precision.general;
            // Asking for more than the general precision switches to the longer digit count.
            // Asking for fewer still cuts to the general precision first, and General then rounds
            // a second time.
            const int kept = digits > precision.general ? precision.roundTrip : precision.general;
            return General(FromReal(value, kept), digits, expChar);
        }
        case 'R': {
            // Tries the short form and keeps it if it reads back to the same value. A double 0.1
            // stays "0.1", while one third fails at 15 digits and is written with 17.
            Decimal number = FromReal(value, precision.general);
            const double back = ToReal(number);
            // A float came in widened, so both sides are narrowed before comparing; as doubles
            // they would often differ.
            const bool same = isFloat ? static_cast<float>(back) == static_cast<float>(value) : back == value;
            if (same) return General(number, precision.general, expChar);
            return General(FromReal(value, precision.roundTrip), precision.roundTrip, expChar);
        }
        default:
            return Unsupported(format, General(FromReal(value, precision.general), precision.general, 'E'));
    }
}

}  // namespace

std::string NumberFormat::ToString(int value) {
    return std::to_string(value);
}
std::string NumberFormat::ToString(int64_t value) {
    return std::to_string(value);
}
// Widening a float is exact, and the flag keeps its 7-digit precision: 0.1f gives "0.1", not the
// longer digits of the widened value.
std::string NumberFormat::ToString(float value) {
    return FormatReal(static_cast<double>(value), true, "");
}
std::string NumberFormat::ToString(double value) {
    return FormatReal(value, false, "");
}

std::string NumberFormat::Format(int value, std::string_view format) {
    return FormatInteger(value, 0xFFFF'FFFFu, format);
}

std::string NumberFormat::Format(int64_t value, std::string_view format) {
    return FormatInteger(value, ~uint64_t{0}, format);
}

std::string NumberFormat::Format(float value, std::string_view format) {
    return FormatReal(static_cast<double>(value), true, format);
}

std::string NumberFormat::Format(double value, std::string_view format) {
    return FormatReal(value, false, format);
}

}  // namespace fern::platform
