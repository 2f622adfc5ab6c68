/*
 * Turns numbers and sizes into text and typed sizes back into bytes. FormatSize and TakeUnit share
 * the kUnits table but use different columns: display counts in powers of 1,000, input in powers
 * of 1,024. A size that was formatted and is then parsed therefore need not give the same number
 * of bytes.
 */
#include "util/NumberText.h"

#include "framework/AnsiText.h"
#include "resources/UtilIds.h"

#include <charconv>
#include <limits>

namespace {

struct SizeUnit {
    UINT nameId;
    uint64_t shownBytes;
    uint64_t typedBytes;
};

// Largest first, because FormatSize stops at the first unit that the size exceeds.
constexpr SizeUnit kUnits[] = {
    {IDS_UNIT_GIGABYTES, 1'000'000'000, 1 << 30},
    {IDS_UNIT_MEGABYTES, 1'000'000, 1 << 20},
    {IDS_UNIT_KILOBYTES, 1'000, 1 << 10},
};

constexpr size_t kDigitsPerGroup = 3;
constexpr size_t kMaxSizeTextLength = 18;

std::string GroupDigits(uint64_t value, int radix)
{
    // One char for each bit, enough even for radix 2.
    char digits[std::numeric_limits<uint64_t>::digits];
    std::string text(digits, std::to_chars(std::begin(digits), std::end(digits), value, radix).ptr);
    const CString separator = GetLocaleText(LOCALE_STHOUSAND);
    // Working from the right keeps the offsets still to come valid: 1234567 gets separators at 4
    // and then at 1.
    for (size_t end = text.size(); end > kDigitsPerGroup; end -= kDigitsPerGroup)
        text.insert(end - kDigitsPerGroup, separator.Str());
    return text;
}

CString FormatSize(uint64_t bytes, int decimals)
{
    for (const SizeUnit& unit : kUnits) {
        if (bytes <= unit.shownBytes)
            continue;
        // Cuts off instead of rounding: 1,234,567 / 10,000 is 123, shown as 1.23.
        const uint64_t hundredths = bytes / (unit.shownBytes / 100);
        if (decimals == 0)
            return FormatText("%u %s", hundredths / 100, LoadText(unit.nameId));
        return FormatText("%u.%02u %s", hundredths / 100, hundredths % 100, LoadText(unit.nameId));
    }
    return FormatText("%s %s", GroupDigits(bytes, 10), LoadText(IDS_UNIT_BYTES));
}

/// Cuts `text` at its unit letter and answers the bytes that the unit stands for.
uint64_t TakeUnit(std::string& text)
{
    for (const SizeUnit& unit : kUnits) {
        // Expects `text` in upper case. Whatever follows the letter goes too, so "12KB" leaves
        // "12" and answers 1,024.
        const size_t letter = text.find(ToUpper(LoadText(unit.nameId).GetAt(0)));
        if (letter != std::string::npos) {
            text.resize(letter);
            return unit.typedBytes;
        }
    }
    return 1;
}

} // namespace

CNumericString::CNumericString(uint64_t value, int radix) : CString(GroupDigits(value, radix)) {}

CByteString::CByteString(uint64_t bytes, int decimals) : CString(FormatSize(bytes, decimals)) {}

bool ConvertStringToSize(const char* text, uint64_t* bytes)
{
    *bytes = 0;
    std::string digits = ToUpper(text).Str();
    // Eighteen digits stay below the 64-bit limit, so the parsing below cannot overflow.
    if (digits.size() > kMaxSizeTextLength)
        return false;

    const CString ignored = ' ' + GetLocaleText(LOCALE_STHOUSAND);
    std::erase_if(digits, [&](char c) { return ignored.Find(c) != CString::kNotFound; });
    const uint64_t unit = TakeUnit(digits);

    uint64_t count = 0;
    const char* end = digits.data() + digits.size();
    // Dividing the limit tests the product without overflowing. "1 500 K" gives 1,500 * 1,024 =
    // 1,536,000; an empty text passes as 0.
    if (std::from_chars(digits.data(), end, count).ptr != end || count > std::numeric_limits<uint64_t>::max() / unit)
        return false;
    *bytes = count * unit;
    return true;
}
