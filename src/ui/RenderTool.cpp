// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
// kelvory-render: the pictures of kelvory-cli render. A level is played
// without a window, as play plays it, and the board is drawn by the game's
// own BoardView on Qt's offscreen platform: a PNG of the position after the
// keys, or a GIF with a frame for the start, every pause of the rules (each
// falling step) and every key.
#include <QApplication>
#include <QBuffer>
#include <QImage>

#include <cmath>
#include <deque>
#include <filesystem>
#include <functional>
#include <iostream>
#include <string>

#include "cli/HeadlessGame.h"
#include "game/RecordingFile.h"
#include "shell/Keys.h"
#include "shell/SafeFile.h"
#include "shell/TextEncoding.h"
#include "ui/BoardView.h"
#include "ui/GifAnimation.h"

namespace kelvory {

namespace {

const char* const RenderUsage =
    "usage: kelvory-cli render FILE [--keys KEYS | --recording REC] [--answer TEXT]...\n"
    "                          [--cell PX] -o OUT\n";

// How long the animation shows the start, each key's result and the end.
constexpr double StartSeconds = 0.6;
constexpr double KeySeconds = 0.25;
constexpr double EndSeconds = 2.0;
constexpr int MinCell = 2;
constexpr int MaxCell = 128;

struct RenderOptions {
    std::string file;
    std::string keys;
    std::string recording;
    std::deque<std::string> answers;
    int cell = BoardView::NormalCellSize;
    std::string out;
    bool gif = false;
};

int UsageError(const std::string& problem)
{
    std::cerr << "kelvory-cli render: " << problem << "\n" << RenderUsage;
    return 2;
}

bool EndsWith(const std::string& text, const std::string& end)
{
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

bool ParseOptions(int argc, char** argv, RenderOptions& options, std::string& problem)
{
    bool keysGiven = false;
    for (int i = 1; i < argc; ++i) {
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
            keysGiven = true;
            if (!value(options.keys))
                return false;
        } else if (arg == "--recording") {
            if (!value(options.recording))
                return false;
        } else if (arg == "--answer") {
            if (!value(text))
                return false;
            options.answers.push_back(Utf8ToCp1252(text));
        } else if (arg == "--cell") {
            if (!value(text))
                return false;
            std::size_t used = 0;
            int cell = 0;
            try {
                cell = std::stoi(text, &used);
            } catch (const std::exception&) {
                used = 0;
            }
            if (used == 0 || used != text.size() || cell < MinCell || cell > MaxCell) {
                problem = "--cell takes a number of pixels from " + std::to_string(MinCell) + " to " +
                          std::to_string(MaxCell);
                return false;
            }
            options.cell = cell;
        } else if (arg == "-o") {
            if (!value(options.out))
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
    if (options.out.empty()) {
        problem = "no -o OUT given";
        return false;
    }
    if (keysGiven && !options.recording.empty()) {
        problem = "--keys and --recording cannot both be given";
        return false;
    }
    if (EndsWith(options.out, ".gif")) {
        options.gif = true;
    } else if (!EndsWith(options.out, ".png")) {
        problem = "OUT must end in .png or .gif";
        return false;
    }
    for (char key : options.keys)
        if (!cli::HeadlessGame::IsKeyLetter(key)) {
            problem = std::string("unknown key '") + key + "' in --keys (use e w n s x u R)";
            return false;
        }
    return true;
}

// A picture of the board and how long it is shown.
using FrameSink = std::function<void(const QImage& frame, double seconds)>;

// Plays the options' file and keys, handing sink every frame (everyFrame) or
// only the last; false with why when the file or recording cannot be read.
bool PlayFilm(const RenderOptions& options, bool everyFrame, const FrameSink& sink, std::string& why)
{
    std::string recordedKeys;
    if (!options.recording.empty()) {
        std::string bytes;
        if (!ReadRecordingBytes(options.recording, bytes)) {
            why = "cannot read the recording " + options.recording;
            return false;
        }
        recordedKeys = ParseRecordingFile(bytes).keys;
    }

    namespace fs = std::filesystem;
    std::error_code error;
    // "./Kvry0001.lev" is in the folder ".", which is no folder's name.
    const fs::path file = fs::absolute(fs::path(options.file), error).lexically_normal();
    cli::HeadlessGame headless(file.parent_path(), {});
    headless.platform.inputAnswers = options.answers;
    if (!headless.Load(file.filename().string(), why))
        return false;

    BoardView board(headless.game.Window());
    board.SetBackColour(headless.gs.OpenSpaceColour);
    board.resize(BoardColumns * options.cell, BoardRows * options.cell);
    const ScriptedGameView& shown = headless.view;
    auto picture = [&] {
        board.SetPlayerCell(shown.playerRow, shown.playerColumn);
        board.SetPlayerFacing(shown.facingEast);
        board.SetPlayerVisible(shown.playerShown);
        QImage image(board.size(), QImage::Format_RGB32);
        board.render(&image);
        return image;
    };
    if (everyFrame) {
        sink(picture(), StartSeconds);
        headless.platform.paused = [&](double seconds) { sink(picture(), seconds); };
    }

    Game& game = headless.game;
    if (!options.recording.empty()) {
        // As the game's playback plays it: one key per press of the space
        // bar, password gates passing.
        game.BeginPlayback(recordedKeys);
        for (std::size_t presses = 0; headless.gs.PlaybackPos > 0 && presses <= recordedKeys.size(); ++presses) {
            if (game.Status() == LevelStatus::Completed)
                break;
            game.KeyDown(KeySpaceBar, 0);
            game.KeyPress(' ');
            if (everyFrame)
                sink(picture(), KeySeconds);
        }
    } else {
        for (char key : options.keys) {
            if (game.Status() == LevelStatus::Completed)
                break;
            headless.Press(key);
            if (everyFrame)
                sink(picture(), KeySeconds);
        }
    }
    headless.platform.paused = nullptr;
    // A film's last frame is the one after the last key, which the
    // encoder holds on for the pause at the end.
    if (!everyFrame)
        sink(picture(), EndSeconds);
    return true;
}

int Centiseconds(double seconds)
{
    return static_cast<int>(std::lround(seconds * 100));
}

bool WriteOut(const std::string& path, const std::string& bytes)
{
    const FileWrite written = bytes.empty() ? FileWrite::NotWritten : ReplaceFileSafely(path, bytes);
    if (written == FileWrite::Ok)
        return true;
    if (written == FileWrite::FolderNotFlushed)
        std::cerr << "kelvory-cli render: wrote " << path << ", but its folder could not be flushed to the disk\n";
    else
        std::cerr << "kelvory-cli render: cannot write " << path << "\n";
    return false;
}

int RenderPng(const RenderOptions& options)
{
    QImage last;
    std::string why;
    if (!PlayFilm(options, false, [&](const QImage& frame, double) { last = frame; }, why)) {
        std::cerr << "kelvory-cli render: " << why << "\n";
        return 1;
    }
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    last.save(&buffer, "PNG");
    return WriteOut(options.out, png.toStdString()) ? 0 : 1;
}

int RenderGif(const RenderOptions& options)
{
    // Twice through the film: first to choose one palette for all of it,
    // then to encode it. The frame before is held back until the next one
    // shows, so that the last frame gets the pause at the end.
    ColourCounts counts;
    std::string why;
    if (!PlayFilm(options, true, [&](const QImage& frame, double) { CountColours(frame, counts); }, why)) {
        std::cerr << "kelvory-cli render: " << why << "\n";
        return 1;
    }
    GifAnimation gif(QSize(BoardColumns * options.cell, BoardRows * options.cell), ChoosePalette(counts));
    QImage held;
    double heldSeconds = 0;
    bool encoded = true;
    PlayFilm(
        options, true,
        [&](const QImage& frame, double seconds) {
            if (!held.isNull())
                encoded = gif.Add(held, Centiseconds(heldSeconds)) && encoded;
            held = frame;
            heldSeconds = seconds;
        },
        why);
    encoded = encoded && !held.isNull() && gif.Add(held, Centiseconds(heldSeconds + EndSeconds));
    const std::string bytes = encoded ? gif.Finish() : std::string();
    return WriteOut(options.out, bytes) ? 0 : 1;
}

} // namespace

} // namespace kelvory

int main(int argc, char** argv)
{
    kelvory::RenderOptions options;
    std::string problem;
    if (!kelvory::ParseOptions(argc, argv, options, problem))
        return kelvory::UsageError(problem);
    // Pictures need no screen; Qt's own arguments are not the command's,
    // and its chatter (no runtime folder, say) is not the command's either.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type == QtCriticalMsg || type == QtFatalMsg)
            std::cerr << "kelvory-cli render: " << message.toStdString() << "\n";
    });
    int qtArgc = 1;
    QApplication application(qtArgc, argv);
    return options.gif ? kelvory::RenderGif(options) : kelvory::RenderPng(options);
}
