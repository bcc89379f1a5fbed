// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/LevelText.h"

#include <cstdio>
#include <optional>
#include <string_view>
#include <vector>

#include "board/BoardPicture.h"
#include "board/Cell.h"
#include "shell/SmallText.h"
#include "shell/TextEncoding.h"

namespace kelvory::cli {

namespace {

// Indexed by skill; every use here first makes sure the skill is 0 to 3.
const char* const SkillNames[] = {"Beginner", "Intermediate", "Advanced", "Expert"};

// The bytes Windows-1252 leaves undefined: they have no UTF-8 form.
bool IsUndefinedCp1252(unsigned char c)
{
    return c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D;
}

// Always two uppercase hex digits, so 0x1F gives \x1F; UnescapeText accepts either case.
std::string Hex(unsigned char c)
{
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "\\x%02X", c);
    return buffer;
}

// -1 marks a character that is not a hex digit, which UnescapeText treats as a bad escape.
int HexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// The flag line a board written by the game has: its looks make frozen
// copies and computers, the navy computers and the gates "f".
std::string DerivedFlagLine(const std::string& picture)
{
    // The result has one character per picture character, so it lines up with codeLine cell by
    // cell.
    std::string flags;
    for (char c : picture)
        flags += (c == 'D' || c == 'E' || c == 'k' || c == 'l' || c == '?') ? 'f' : 'n';
    return flags;
}

// row and column are 1-based; gateChar is this gate's byte of the gate line (empty when the gate
// line is too short), and text is the question that byte picks. The defaulted == lets
// LevelFromText compare a listed gate with the board's.
struct GateEntry {
    int row = 0;
    int column = 0;
    std::string gateChar;
    std::string text;
    bool operator==(const GateEntry&) const = default;
};

// Each gate of the board with the text the reader gives it.
std::vector<GateEntry> GateEntries(const LevelFileContent& content)
{
    std::vector<GateEntry> entries;
    // g counts the gates met so far, so the n-th gate in row-major order takes the n-th byte of
    // the gate line.
    std::size_t g = 0;
    for (std::size_t p = 0; p < content.codeLine.size(); ++p) {
        if (content.codeLine[p] != CodePasswordGate)
            continue;
        GateEntry entry;
        // Cells are in row-major order; with 20 columns, cell 45 is row 3, column 6.
        entry.row = static_cast<int>(p) / BoardColumns + 1;
        entry.column = static_cast<int>(p) % BoardColumns + 1;
        if (g < content.gateLine.size()) {
            const char c = content.gateLine[g];
            entry.gateChar = std::string(1, c);
            // A gate byte of 100 plus q picks question q, so 'e' (101) picks question 1; a q above
            // qandaCount or outside qanda leaves the text empty.
            const int q = static_cast<unsigned char>(c) - 100;
            if (q >= 1 && q <= content.qandaCount && q < static_cast<int>(content.qanda.size()))
                entry.text = content.qanda[static_cast<std::size_t>(q)];
        }
        entries.push_back(entry);
        ++g;
    }
    return entries;
}

std::string GateEntryLine(const GateEntry& entry)
{
    std::string line = "gate: " + std::to_string(entry.row) + " " + std::to_string(entry.column) + " " +
                       EscapeText(entry.gateChar);
    // An empty text is left off, so such a line carries only row, column and character.
    if (!entry.text.empty())
        line += " " + EscapeText(entry.text);
    return line;
}

class TextReader {
public:
    // Splits the whole text into lines up front; Next and Peek then walk them by index.
    explicit TextReader(const std::string& text)
    {
        std::string_view rest = text;
        // A byte-order mark from an editor is no part of the first line.
        if (rest.substr(0, 3) == "\xEF\xBB\xBF")
            rest.remove_prefix(3);
        lines_ = SplitLines(rest);
        // After a final line break the end of the text is a line of its own:
        // a field missing there is reported on the line it was expected at.
        if (rest.empty() || rest.back() == '\n')
            lines_.emplace_back();
    }

    // The next line that is neither empty nor a comment.
    bool Next(std::string& line)
    {
        // next_ also moves past skipped blank and comment lines, so LineNumber counts them too.
        while (next_ < lines_.size()) {
            const std::string& candidate = lines_[next_++];
            if (candidate.empty() || candidate[0] == '#')
                continue;
            line = candidate;
            return true;
        }
        return false;
    }

    // Looks at the next line without taking it.
    bool Peek(std::string& line)
    {
        // Restoring next_ keeps LineNumber naming the line taken last, not the one peeked at.
        const std::size_t saved = next_;
        const bool found = Next(line);
        next_ = saved;
        return found;
    }

    // Number of the line taken last (1-based).
    std::size_t LineNumber() const { return next_; }

private:
    std::vector<std::string> lines_;
    // The index of the next line to look at, which equals the 1-based number of the line taken
    // last.
    std::size_t next_ = 0;
};

// "key: value" (or "key:" for an empty value, as editors trim lines).
bool SplitField(const std::string& line, const std::string& key, std::string& value)
{
    // Requires the colon right after the key, so the key "gate" matches "gate: 3 4 e" but not
    // "gate line: ...", whose fifth character is a space.
    if (line.compare(0, key.size() + 1, key + ":") != 0)
        return false;
    std::string rest = line.substr(key.size() + 1);
    if (!rest.empty()) {
        // Exactly one space must follow the colon; "title:x" is refused, and any further spaces
        // stay part of the value.
        if (rest[0] != ' ')
            return false;
        rest.erase(0, 1);
    }
    value = rest;
    return true;
}

bool ParseNumber(const std::string& text, int low, int high, int& number)
{
    // The bounds are inclusive, and number is left unchanged on failure.
    const std::optional<int> value = ParseDigits(text, 4);
    if (!value || *value < low || *value > high)
        return false;
    number = *value;
    return true;
}

} // namespace

// Plain bytes are gathered into runs and converted from Windows-1252 to UTF-8 together; each
// escape first flushes the pending run so the order is kept. A final space becomes \x20 so a
// trimming editor cannot drop it; for example, "Go " gives "Go\x20".
std::string EscapeText(const std::string& cp1252)
{
    std::string out;
    std::string plain;
    const auto flush = [&out, &plain] {
        out += Cp1252ToUtf8(plain);
        plain.clear();
    };
    for (std::size_t i = 0; i < cp1252.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(cp1252[i]);
        std::string escape;
        if (c == '\\')
            escape = "\\\\";
        else if (c == '\r')
            escape = "\\r";
        else if (c == '\n')
            escape = "\\n";
        else if (c < 0x20 || c == 0x7F || IsUndefinedCp1252(c) || (c == ' ' && i + 1 == cp1252.size()))
            escape = Hex(c);
        if (escape.empty()) {
            plain += static_cast<char>(c);
        } else {
            flush();
            out += escape;
        }
    }
    flush();
    return out;
}

// The reverse of EscapeText: plain runs go back through Utf8ToCp1252, and each escape gives its
// byte directly. It fails on a lone final backslash, an unknown escape letter, or \x without two
// hex digits. cp1252 is written only at the end, so it may be the same string as utf8, as
// LevelFromText passes it.
bool UnescapeText(const std::string& utf8, std::string& cp1252)
{
    std::string out;
    std::string plain;
    const auto flush = [&out, &plain] {
        out += Utf8ToCp1252(plain);
        plain.clear();
    };
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        if (utf8[i] != '\\') {
            plain += utf8[i];
            continue;
        }
        flush();
        if (i + 1 >= utf8.size())
            return false;
        const char kind = utf8[++i];
        if (kind == '\\') {
            out += '\\';
        } else if (kind == 'r') {
            out += '\r';
        } else if (kind == 'n') {
            out += '\n';
        } else if (kind == 'x') {
            // i is at the 'x', and both digits must come before the end; a text ending in "\x4"
            // fails here.
            if (i + 2 >= utf8.size() || HexValue(utf8[i + 1]) < 0 || HexValue(utf8[i + 2]) < 0)
                return false;
            // For example, \x4F gives 4*16+15 = 79.
            out += static_cast<char>(HexValue(utf8[i + 1]) * 16 + HexValue(utf8[i + 2]));
            i += 2;
        } else {
            return false;
        }
    }
    flush();
    cp1252 = out;
    return true;
}

// Writes the fields in the order LevelFromText reads them: file, version, skill, title, author,
// hint, state, board, gate line, gates, questions, then flags only when needed. The leading #
// lines are skipped by the reader as comments.
std::string LevelToText(const LevelFileContent& content, const std::string& fileName)
{
    std::string out;
    const auto line = [&out](const std::string& text) { out += text + "\n"; };
    line("# Kelvory level: kelvory-cli pack turns this text back into the level file.");
    line("# Board: . open space, b..n the item code, D/E frozen copy of Windows/computer,");
    line("# @ technician, ? password gate. The gate list is shown for reading; pack checks it.");
    line("file: " + EscapeText(fileName));
    line("version: " + std::to_string(content.version));
    // A skill outside 0 to 3 is printed as the bare number, without a name.
    const bool knownSkill = content.skill >= 0 && content.skill <= 3;
    line("skill: " + std::to_string(content.skill) +
         (knownSkill ? std::string(" (") + SkillNames[content.skill] + ")" : std::string()));
    line("title: " + EscapeText(content.title));
    line("author: " + EscapeText(content.author));
    line("hint: " + EscapeText(content.hint));
    line("state: " + EscapeText(content.stateLine));
    line("board:");
    std::string picture;
    // A cell is drawn frozen only where the flag line has 'f' at its position; cells beyond a
    // short flag line are drawn unfrozen.
    for (std::size_t p = 0; p < content.codeLine.size(); ++p)
        picture += PictureChar(content.codeLine[p], p < content.flagLine.size() && content.flagLine[p] == 'f');
    for (std::size_t row = 0; row < picture.size(); row += BoardColumns)
        line(picture.substr(row, BoardColumns));
    line("gate line: " + EscapeText(content.gateLine));
    for (const GateEntry& entry : GateEntries(content))
        line(GateEntryLine(entry));
    line("questions: " + std::to_string(content.qandaCount));
    for (int i = 1; i <= content.qandaCount && i < static_cast<int>(content.qanda.size()); ++i)
        line("question " + std::to_string(i) + ": " + EscapeText(content.qanda[static_cast<std::size_t>(i)]));
    // Only a flag line that the picture does not already tell is shown.
    if (content.flagLine != DerivedFlagLine(picture))
        line("flags: " + EscapeText(content.flagLine));
    return out;
}

bool LevelFromText(const std::string& text, LevelFileContent& content, std::string& problem)
{
    TextReader reader(text);
    std::string line;
    // The reported line is the one taken last when fail is called.
    const auto fail = [&problem, &reader](const std::string& what) {
        problem = "line " + std::to_string(reader.LineNumber()) + ": " + what;
        return false;
    };
    // The next line must be "key: value"; the value is unescaped.
    const auto field = [&](const std::string& key, std::string& value, bool escaped) {
        if (!reader.Next(line) || !SplitField(line, key, value)) {
            // The number given is the line that did not match, or the extra end line the
            // constructor adds when the text runs out.
            problem = "line " + std::to_string(reader.LineNumber()) + ": expected \"" + key + ": \"";
            return false;
        }
        if (escaped && !UnescapeText(value, value))
            return fail("a backslash that is not \\\\, \\r, \\n or \\xHH");
        return true;
    };

    LevelFileContent read;
    std::string value;
    // The file line is optional; when it is absent, Peek leaves the line for the version field.
    if (reader.Peek(line) && SplitField(line, "file", value))
        reader.Next(line); // shown for the reader; the output name is given on the command line

    if (!field("version", value, false))
        return false;
    if (!ParseNumber(value, 1, 2, read.version))
        return fail("the version is 1 or 2");

    if (!field("skill", value, false))
        return false;
    {
        // Only the first character is the skill; the rest must be empty or exactly " (Name)" for
        // that skill, so "2 (Advanced)" is accepted and "2 (Expert)" is refused.
        const std::string digit = value.substr(0, 1);
        if (!ParseNumber(digit, 0, 3, read.skill))
            return fail("the skill is a digit from 0 to 3");
        const std::string rest = value.substr(1);
        if (!rest.empty() && rest != std::string(" (") + SkillNames[read.skill] + ")")
            return fail("skill " + digit + " is \"" + SkillNames[read.skill] + "\"");
    }
    if (!field("title", read.title, true) || !field("author", read.author, true) ||
        !field("hint", read.hint, true) || !field("state", read.stateLine, true))
        return false;

    if (!reader.Next(line) || line != "board:")
        return fail("expected \"board:\"");
    std::string picture;
    // Every row must be exactly BoardColumns long; each character gives a cell code, and the
    // frozen state it shows is derived again from the whole picture.
    for (int row = 1; row <= BoardRows; ++row) {
        if (!reader.Next(line))
            return fail("the board has " + std::to_string(row - 1) + " rows instead of 15");
        if (line.size() != static_cast<std::size_t>(BoardColumns))
            return fail("a board row has " + std::to_string(line.size()) + " characters instead of 20");
        for (char c : line) {
            char code = 0;
            bool frozen = false;
            if (!CodeOfPictureChar(c, code, frozen))
                return fail(std::string("\"") + c + "\" is not a board character");
            read.codeLine += code;
        }
        picture += line;
    }
    // This derived flag line stands unless a flags field later replaces it.
    read.flagLine = DerivedFlagLine(picture);

    if (!field("gate line", read.gateLine, true))
        return false;

    struct ListedGate {
        GateEntry entry;
        std::size_t lineNumber;
    };
    std::vector<ListedGate> listed;
    // Any number of gate lines may follow, none included; they are checked against the board only
    // after everything has been read.
    while (reader.Peek(line) && SplitField(line, "gate", value)) {
        reader.Next(line);
        GateEntry entry;
        // The value is split at its first three spaces into row, column, character and text, so
        // the text may hold spaces; "3 4 e Who is it?" gives row 3, column 4, character e and text
        // "Who is it?". With no third space there is no text.
        const std::size_t first = value.find(' ');
        const std::size_t second = first == std::string::npos ? first : value.find(' ', first + 1);
        const std::size_t third = second == std::string::npos ? second : value.find(' ', second + 1);
        if (second == std::string::npos || !ParseNumber(value.substr(0, first), 1, BoardRows, entry.row) ||
            !ParseNumber(value.substr(first + 1, second - first - 1), 1, BoardColumns, entry.column))
            return fail("expected \"gate: ROW COLUMN CHARACTER TEXT\"");
        const std::string gateChar =
            value.substr(second + 1, third == std::string::npos ? std::string::npos : third - second - 1);
        if (!UnescapeText(gateChar, entry.gateChar) ||
            (third != std::string::npos && !UnescapeText(value.substr(third + 1), entry.text)))
            return fail("a backslash that is not \\\\, \\r, \\n or \\xHH");
        // Each listed gate keeps its own line number, since a mismatch is reported after reading
        // has moved on.
        listed.push_back({entry, reader.LineNumber()});
    }

    if (!field("questions", value, false))
        return false;
    // Questions must be named in order, "question 1:" up to the count, and each is stored at its
    // own index i.
    if (!ParseNumber(value, 0, 25, read.qandaCount))
        return fail("the number of questions is 0 to 25");
    for (int i = 1; i <= read.qandaCount; ++i)
        if (!field("question " + std::to_string(i), read.qanda[static_cast<std::size_t>(i)], true))
            return false;

    // Peek only detects the flags line; field then takes that same line and unescapes its value.
    if (reader.Peek(line) && SplitField(line, "flags", value)) {
        if (!field("flags", read.flagLine, true))
            return false;
    }
    // Anything left other than blank or comment lines is refused.
    if (reader.Next(line))
        return fail("unexpected line after the end of the level");

    // The gate list only shows what board, gate line and questions say; an
    // edit there would be lost, so it must agree with them.
    const std::vector<GateEntry> gates = GateEntries(read);
    // Listed gates must equal the board's gates one by one and in order; a changed gate or one
    // listed beyond the board's gates fails here.
    for (std::size_t i = 0; i < listed.size(); ++i)
        if (i >= gates.size() || !(listed[i].entry == gates[i])) {
            problem = "line " + std::to_string(listed[i].lineNumber) +
                      ": the gate does not match the board, the gate line and the questions (edit those instead)";
            return false;
        }
    // Listing fewer gates than the board has, including none at all, fails here; for example, a
    // board with 3 gates and 2 listed.
    if (listed.size() != gates.size()) {
        problem = "the board has " + std::to_string(gates.size()) + " gates but " +
                  std::to_string(listed.size()) + " are listed";
        return false;
    }

    // content is changed only on success; on failure it keeps what it held and problem says why.
    content = read;
    problem.clear();
    return true;
}

} // namespace kelvory::cli
