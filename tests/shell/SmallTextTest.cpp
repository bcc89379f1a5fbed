// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <climits>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "shell/SmallText.h"

namespace kelvory {
namespace {

using namespace std::string_literals;
using Lines = std::vector<std::string>;

TEST(SmallText, LinesEndWithLfOrCrLf)
{
    const struct {
        std::string bytes;
        Lines lines;
    } cases[] = {
        {"", {}},
        {"one", {"one"}},
        {"one\n", {"one"}},
        {"one\ntwo", {"one", "two"}},
        {"one\r\ntwo\r\n", {"one", "two"}},
        {"one\r\ntwo\nthree", {"one", "two", "three"}}, // mixed endings
        {"one\r", {"one"}},                             // a CR at the very end
        {"\n", {""}},
        {"\r\n\r\n", {"", ""}},
        {"one\n\n\ntwo\n", {"one", "", "", "two"}},
        {"a\rb\n", {"a\rb"}},      // a CR alone ends no line
        {"a\r\r\n", {"a\r"}},      // only the CR before the LF goes
        {"\tx\t\n y \n", {"\tx\t", " y "}},
        {"nul\0byte\n\xE9t\xE9"s, {"nul\0byte"s, "\xE9t\xE9"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SplitLines(c.bytes), c.lines) << testing::PrintToString(c.bytes);
}

TEST(SmallText, FieldsAreSplitAtEverySeparator)
{
    const struct {
        std::string line;
        std::vector<std::string> fields;
    } cases[] = {
        {"", {""}},
        {"one", {"one"}},
        {"a\tb\tc", {"a", "b", "c"}},
        {"\t", {"", ""}},          // empty fields are kept, so a count tells a damaged line
        {"a\t\tb\t", {"a", "", "b", ""}},
        {" a \t b ", {" a ", " b "}}, // blanks belong to the fields
    };
    for (const auto& c : cases)
        EXPECT_EQ(SplitFields(c.line), c.fields) << testing::PrintToString(c.line);
}

TEST(SmallText, DigitsAloneMakeANumber)
{
    const auto none = std::optional<int>();
    const auto any = std::string::npos;
    const struct {
        std::string text;
        std::size_t maxDigits;
        std::optional<int> value;
    } cases[] = {
        {"0", any, 0},
        {"42", any, 42},
        {"0007", any, 7},
        {"9999", 4, 9999},
        {"00005", 4, none}, // too many digits, whatever their value
        {"32767", 5, 32767},
        {"", any, none},
        {"+5", any, none},
        {"-5", any, none},
        {" 5", any, none},
        {"5 ", any, none},
        {"5x", any, none},
        {"3e1", any, none},
        {"1\r", any, none},
        {"2147483647", any, INT_MAX},
        {"2147483648", any, INT_MAX}, // beyond int: held at its largest
        {"99999999999999999999999", any, INT_MAX},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseDigits(c.text, c.maxDigits), c.value) << "\"" << c.text << "\"";
}

TEST(SmallText, ATextBeginsWithANumberOrWithNone)
{
    const struct {
        std::string text;
        int value;
    } cases[] = {
        {"12", 12},
        {"  12", 12},
        {"\t12", 12},
        {"+12", 12},
        {"-12", -12},
        {"12 and more", 12},
        {"12abc", 12},
        {"007", 7},
        {"", 0},
        {"abc", 0},
        {"-", 0},
        {"+ 5", 0}, // no blank between sign and digits
        {"--5", 0},
        {"2147483647", INT_MAX},
        {"99999999999", INT_MAX}, // beyond int: held at the nearest end
        {"-2147483648", INT_MIN},
        {"-99999999999", INT_MIN},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LeadingNumber(c.text), c.value) << "\"" << c.text << "\"";
}

} // namespace
} // namespace kelvory
