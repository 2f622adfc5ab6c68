#include "model/SchedSets.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace {

constexpr std::string_view kSeparators = " ,";
constexpr char kLastDaySign = '#';
constexpr char kWildcard = '*';
constexpr char kRangeSign = '-';

bool CountsFromOne(SchedField field)
{
    return field == SchedField::Day || field == SchedField::Month;
}

bool TakeChar(std::string_view& text, char wanted)
{
    if (!text.starts_with(wanted))
        return false;
    text.remove_prefix(1);
    return true;
}

/// Takes the number or "#" at the start of the text and answers its bit.
std::optional<int> TakeBit(SchedField field, std::string_view& text)
{
    if (field == SchedField::Day && TakeChar(text, kLastDaySign))
        return CSchedSets::kLastDayOfMonth;

    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || text.starts_with(kRangeSign))
        return std::nullopt;
    text.remove_prefix(static_cast<std::size_t>(end - text.data()));

    // Whoever types day 31 means the end of the month.
    if (field == SchedField::Day && number == CSchedSets::kLastDayOfMonth)
        return number;
    const int bit = CountsFromOne(field) ? number - 1 : number;
    return bit >= 0 ? std::optional(bit) : std::nullopt;
}

/// A range that ends below its start wraps round.
bool SetRange(CSchedBitField& bits, int first, int last)
{
    if (std::max(first, last) >= bits.GetCount())
        return false;
    for (int bit = first; bit != last; bit = (bit + 1) % bits.GetCount())
        bits.Set(bit);
    return bits.Set(last);
}

} // namespace

bool CSchedSets::ParseField(SchedField field, std::string_view text)
{
    while (!text.empty()) {
        if (kSeparators.find(text.front()) != kSeparators.npos) {
            text.remove_prefix(1);
            continue;
        }
        const std::optional<int> first = TakeBit(field, text);
        const std::optional<int> last = first && TakeChar(text, kRangeSign) ? TakeBit(field, text) : first;
        if (text.starts_with(kWildcard)) {
            (*this)[field].SetAll();
            return true;
        }
        const bool endsItem = text.empty() || kSeparators.find(text.front()) != kSeparators.npos;
        if (!last || !endsItem || !SetRange((*this)[field], *first, *last))
            return false;
    }
    return true;
}

CString CSchedSets::FormatField(SchedField field) const
{
    const CSchedBitField& bits = (*this)[field];
    CString text;
    for (int first = bits.NextSet(CSchedBitField::kNone); first != CSchedBitField::kNone;) {
        int last = first;
        while (bits.NextSet(last) == last + 1)
            ++last;
        if (last - first + 1 == bits.GetCount())
            return CString(kWildcard);

        if (!text.IsEmpty())
            text += ',';
        text += FormatValue(field, first);
        if (last > first)
            text += (last == first + 1 ? ',' : kRangeSign) + FormatValue(field, last);
        first = bits.NextSet(last);
    }
    return text;
}

CString CSchedSets::FormatValue(SchedField field, int bit)
{
    if (field == SchedField::Day && bit == kLastDayOfMonth)
        return CString(kLastDaySign);
    return FormatText("%d", CountsFromOne(field) ? bit + 1 : bit);
}
