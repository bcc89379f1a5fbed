// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/SmallText.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdio>

namespace kelvory {

namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The digits at the start of text, as far as they go; their value is held
// at limit once it gets there.
long long DigitsValue(std::string_view text, std::size_t& length, long long limit)
{
    long long value = 0;
    length = 0;
    for (; length < text.size() && IsDigit(text[length]); ++length)
        value = std::min(value * 10 + (text[length] - '0'), limit);
    return value;
}

} // namespace

std::vector<std::string> SplitLines(std::string_view bytes)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find('\n', start);
        // This is worked out before end is replaced, so a last line without an LF moves start to
        // the end and stops the loop. Empty input gives no lines, and "a\n" gives only "a".
        const std::size_t next = end == std::string_view::npos ? bytes.size() : end + 1;
        if (end == std::string_view::npos)
            end = bytes.size();
        std::size_t length = end - start;
        if (length > 0 && bytes[end - 1] == '\r')
            --length;
        lines.emplace_back(bytes.substr(start, length));
        start = next;
    }
    return lines;
}

std::vector<std::string> SplitFields(std::string_view line, char separator)
{
    std::vector<std::string> fields;
    for (std::size_t from = 0;;) {
        const std::size_t at = line.find(separator, from);
        // A substr count of npos takes the rest of the line, so "a\t\tb" gives "a", "", "b", and
        // an empty line gives one empty field.
        fields.emplace_back(line.substr(from, at == std::string_view::npos ? at : at - from));
        if (at == std::string_view::npos)
            return fields;
        from = at + 1;
    }
}

std::optional<int> ParseDigits(std::string_view text, std::size_t maxDigits)
{
    std::size_t length = 0;
    const long long value = DigitsValue(text, length, INT_MAX);
    // This rejects empty text, any non-digit left over ("12a" stops at a length of 2) and too many
    // digits. A value clamped to INT_MAX still passes when maxDigits allows that many digits.
    if (length == 0 || length != text.size() || length > maxDigits)
        return std::nullopt;
    return static_cast<int>(value);
}

int LeadingNumber(std::string_view text)
{
    std::size_t at = text.find_first_not_of(" \t\n\v\f\r");
    if (at == std::string_view::npos)
        return 0;
    const bool negative = text[at] == '-';
    if (text[at] == '-' || text[at] == '+')
        ++at;
    std::size_t length = 0;
    // A limit of INT_MAX + 1 lets "-2147483648" reach INT_MIN exactly, while a positive value is
    // cut back to INT_MAX below. A sign with no digits after it yields 0.
    const long long value = DigitsValue(text.substr(at), length, static_cast<long long>(INT_MAX) + 1);
    if (negative)
        return static_cast<int>(-value);
    return static_cast<int>(std::min(value, static_cast<long long>(INT_MAX)));
}

std::string Fingerprint(std::string_view bytes)
{
    std::uint64_t hash = 14695981039346656037ULL;
    for (const unsigned char c : bytes) {
        hash ^= c;
        hash *= 1099511628211ULL;
    }
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

} // namespace kelvory
