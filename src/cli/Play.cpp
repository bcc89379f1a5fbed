// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
// kelvory-cli play: one level file played without a window, through the
// same rules as the game window, reported as JSON Lines.
#include "cli/Play.h"

#include <deque>
#include <filesystem>
#include <iostream>
#include <sstream>

#include "board/BoardPicture.h"
#include "board/LevelFile.h"
#include "shell/SafeFile.h"
#include "cli/HeadlessGame.h"
#include "cli/Json.h"
#include "game/Game.h"
#include "game/ScriptedGameView.h"
#include "shell/Helpers.h"
#include "shell/Keys.h"
#include "shell/ScriptedPlatform.h"
#include "shell/Settings.h"
#include "shell/Startup.h"
#include "shell/TextEncoding.h"

namespace kelvory::cli {

namespace {

// The usage text that UsageError prints after every problem it reports; it names each option that
// ParseOptions accepts.
const char* const PlayUsage =
    "usage: kelvory-cli play FILE [--keys KEYS] [--answer TEXT]... [--no]\n"
    "                        [--setting KEY=VALUE]... [--trace] [--save OUT]\n";

// What ParseOptions gathers from the command line. The answers are already converted to
// Windows-1252 and kept in the order given, because RunPlay assigns them straight to the
// platform's inputAnswers. answerNo stays false unless --no is given, so the platform answers Yes
// by default. The settings keep their order, and a key that is given twice is kept twice.
struct PlayOptions {
    std::string file;
    std::string keys;
    std::deque<std::string> answers;
    bool answerNo = false;
    std::vector<std::pair<std::string, std::string>> settings;
    bool trace = false;
    std::string saveTo;
};

// Exit code 2 marks a mistake on the command line, apart from 1 for a failure while loading or
// saving. The problem is printed first, then the whole usage text.
int UsageError(const std::string& problem)
{
    std::cerr << "kelvory-cli play: " << problem << "\n" << PlayUsage;
    return 2;
}

// The final return gives "ok" for any value outside the four cases, so an event line always
// carries a button name.
const char* ButtonsName(MessageButtons buttons)
{
    switch (buttons) {
    case MessageButtons::Ok: return "ok";
    case MessageButtons::YesNo: return "yesno";
    case MessageButtons::RetryCancel: return "retrycancel";
    case MessageButtons::YesNoCancel: return "yesnocancel";
    }
    return "ok";
}

// The game keeps its texts in Windows-1252, and JSON needs UTF-8, so each text is converted before
// it is quoted.
std::string Text(const std::string& cp1252)
{
    return JsonString(Cp1252ToUtf8(cp1252));
}

// Builds one JSON object per platform event, always with the key "event" first. Captions, texts,
// prompts and sound file names go through Text. A pause prints its seconds as the number stored.
std::string EventLine(const PlatformEvent& e)
{
    std::ostringstream line;
    switch (e.kind) {
    case PlatformEvent::Kind::Beep: line << R"({"event":"beep"})"; break;
    case PlatformEvent::Kind::Pause: line << R"({"event":"pause","seconds":)" << e.seconds << "}"; break;
    case PlatformEvent::Kind::Sound: line << R"({"event":"sound","file":)" << Text(e.text) << "}"; break;
    case PlatformEvent::Kind::Message:
        line << R"({"event":"message","caption":)" << Text(e.caption) << R"(,"text":)" << Text(e.text)
             << R"(,"buttons":")" << ButtonsName(e.buttons) << R"(","answer":")" << e.answer << "\"}";
        break;
    case PlatformEvent::Kind::Input:
        line << R"({"event":"input","caption":)" << Text(e.caption) << R"(,"prompt":)" << Text(e.text)
             << R"(,"answer":)" << Text(e.answer) << "}";
        break;
    case PlatformEvent::Kind::Congratulations: line << R"({"event":"congratulations"})"; break;
    }
    return line.str();
}

// Builds a snapshot line of the game. levelState is the LevelStatus printed as an integer. board
// holds BoardRows strings of BoardColumns characters each. gates lists every password gate with
// its row, its column and its tooltip text.
std::string StateLine(GameState& gs, Game& game)
{
    const Game::BoardCounts counts = game.Counts();
    std::ostringstream line;
    line << R"({"event":"state","levelState":)" << static_cast<int>(game.Status()) << R"(,"moves":)" << game.MoveCount()
         << R"(,"carrying":)" << (gs.Carrying ? "true" : "false") << R"(,"facing":)" << JsonString(gs.Facing)
         << R"(,"player":[)" << gs.PlayerRow << "," << gs.PlayerCol << "]"
         << R"(,"counts":{"boxed":)" << counts.boxed << R"(,"frozen":)" << counts.frozen
         << R"(,"rivalComputers":)" << counts.rivalComputers << R"(,"diskettes":)" << counts.diskettes
         << R"(,"windows":)" << counts.windows << "}";
    line << R"(,"board":[)";
    // BoardPicture gives all rows joined with no separator, so row r starts at r*BoardColumns. For
    // example, if BoardColumns were 20, row 2 would be characters 40 to 59.
    const std::string picture = BoardPicture(gs, game.Window());
    for (int row = 0; row < BoardRows; ++row)
        line << (row ? "," : "") << JsonString(picture.substr(static_cast<std::size_t>(row * BoardColumns),
                                                             static_cast<std::size_t>(BoardColumns)));
    line << R"(],"gates":[)";
    // first holds back the comma before the first gate; a board without gates prints "gates":[].
    bool first = true;
    // Cells are counted from 1 here, unlike the picture rows above, which count from 0. Gates are
    // listed row by row, left to right.
    for (int row = 1; row <= BoardRows; ++row)
        for (int column = 1; column <= BoardColumns; ++column) {
            const Cell& cell = game.Window().At(row, column);
            if (cell.Tag != CodePasswordGate)
                continue;
            line << (first ? "" : ",") << "[" << row << "," << column << "," << Text(cell.ToolTipText) << "]";
            first = false;
        }
    line << "]}";
    return line.str();
}

// Scanning starts at argv[2] because argv[1] is "play". The value lambda takes the next argument
// and moves i past it, so a value is never read again as an option; a value that starts with "-"
// is accepted, for example --answer -5.
bool ParseOptions(int argc, char** argv, PlayOptions& options, std::string& problem)
{
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        auto value = [&](std::string& into) {
            if (i + 1 >= argc) {
                problem = arg + " needs a value";
                return false;
            }
            into = argv[++i];
            return true;
        };
        std::string text;
        if (arg == "--keys") {
            if (!value(options.keys))
                return false;
        } else if (arg == "--answer") {
            if (!value(text))
                return false;
            options.answers.push_back(Utf8ToCp1252(text));
        } else if (arg == "--no") {
            options.answerNo = true;
        } else if (arg == "--setting") {
            if (!value(text))
                return false;
            // The text is split at the first '=', so "a=b=c" gives the key "a" and the value
            // "b=c". "=x" is rejected for its empty key, while "k=" is kept with an empty value.
            const auto equals = text.find('=');
            if (equals == std::string::npos || equals == 0) {
                problem = "--setting takes KEY=VALUE";
                return false;
            }
            options.settings.emplace_back(text.substr(0, equals), Utf8ToCp1252(text.substr(equals + 1)));
        } else if (arg == "--trace") {
            options.trace = true;
        } else if (arg == "--save") {
            if (!value(options.saveTo))
                return false;
        } else if (!arg.empty() && arg[0] == '-') {
            problem = "unknown option " + arg;
            return false;
        } else if (options.file.empty()) {
            options.file = arg;
        } else {
            problem = "more than one FILE";
            return false;
        }
    }
    if (options.file.empty()) {
        problem = "no FILE given";
        return false;
    }
    // The keys are checked only after every argument is read. Each character must be a letter that
    // HeadlessGame accepts, so a bad key stops the command before any level is loaded.
    for (char key : options.keys)
        if (!HeadlessGame::IsKeyLetter(key)) {
            problem = std::string("unknown key '") + key + "' in --keys (use e w n s x u R)";
            return false;
        }
    return true;
}

} // namespace

int RunPlay(int argc, char** argv)
{
    PlayOptions options;
    std::string problem;
    if (!ParseOptions(argc, argv, options, problem))
        return UsageError(problem);

    namespace fs = std::filesystem;
    std::error_code error;
    // "./Kvry0001.lev" is in the folder ".", which is no folder's name.
    const fs::path file = fs::absolute(fs::path(options.file), error).lexically_normal();
    // Only the file name goes to Load; its folder is given to the HeadlessGame constructor.
    const std::string fileName = file.filename().string();

    HeadlessGame headless(file.parent_path(), options.settings);
    ScriptedPlatform& platform = headless.platform;
    GameState& gs = headless.gs;
    Game& game = headless.game;
    // The answers and the yes/no choice are set before Load, so they are in place for any question
    // raised from Load on.
    platform.inputAnswers = options.answers;
    platform.answerYes = !options.answerNo;
    std::string why;
    if (!headless.Load(fileName, why)) {
        std::cerr << "kelvory-cli play: " << why << "\n";
        return 1;
    }

    // shown counts the events already handled, so flushEvents prints only new ones. Without
    // --trace it still moves shown forward, and old events are never printed later.
    std::size_t shown = 0;
    auto flushEvents = [&] {
        for (; shown < platform.events.size(); ++shown)
            if (options.trace)
                std::cout << EventLine(platform.events[shown]) << "\n";
    };
    flushEvents();
    if (options.trace)
        std::cout << StateLine(gs, game) << "\n";

    // Keys are pressed one at a time. Once the level is completed, the rest are skipped: with
    // "eeex", if the second e completes the level, the third e and the x are never pressed.
    for (char key : options.keys) {
        if (game.Status() == LevelStatus::Completed)
            break;
        if (options.trace)
            std::cout << R"({"event":"key","key":")" << key << "\"}\n";
        headless.Press(key);
        flushEvents();
        if (options.trace)
            std::cout << StateLine(gs, game) << "\n";
    }
    // Without --trace, only the final state line is printed, so the output is always at least one
    // line.
    if (!options.trace)
        std::cout << StateLine(gs, game) << "\n";

    if (!options.saveTo.empty()) {
        std::string bytes;
        // The saved position is the one reached after the keys, taken together with the game's
        // saved-state line.
        const LevelFileContent content = CollectLevelFile(gs, game.Window(), game.SavedStateLine(), true);
        FileWrite written = FileWrite::NotWritten; // when the position cannot be put into a file
        if (SerializeLevelFile(content, bytes, problem))
            written = ReplaceFileSafely(options.saveTo, bytes);
        if (written == FileWrite::FolderNotFlushed) {
            std::cerr << "kelvory-cli play: wrote " << options.saveTo
                      << ", but its folder could not be flushed to the disk\n";
            return 1;
        }
        // problem is set only when SerializeLevelFile fails. When the serialization succeeds but
        // the write fails, problem stays empty and the message has no suffix.
        if (written != FileWrite::Ok) {
            std::cerr << "kelvory-cli play: cannot write " << options.saveTo
                      << (problem.empty() ? "" : ": " + problem) << "\n";
            return 1;
        }
    }
    return 0;
}

} // namespace kelvory::cli
