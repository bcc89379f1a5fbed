// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
// kelvory-cli render, through the tool it hands over to: the pictures it
// writes, read back by Qt, and its refusals.
#include <gtest/gtest.h>

#include <QImage>
#include <QImageReader>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include "support/Cli.h"
#include "support/TempFolder.h"
#include "support/TestLevel.h"

namespace kelvory::test {
namespace {

namespace fs = std::filesystem;

// Pick up the diskette, carry it over, drop it on the frozen computer: the
// copy of Windows beside it (row 14, column 5) is destroyed on the fourth
// key.
const std::vector<std::string> WinInFourKeys = BottomRows({
    "....................",
    "@g.ED...............",
    "bbbbbbbbbbbbbbbbbbbb",
});
constexpr int WindowsRow = 14;
constexpr int WindowsColumn = 5;

struct RenderFolder {
    TempFolder folder;
    fs::path level = WriteTestLevel(
        {.programFolder = folder.Path(), .levelFolder = "Levels", .number = 3, .rows = WinInFourKeys});

    CliResult Render(const std::string& options, const std::string& out)
    {
        return RunCli("render " + Quoted(level) + " " + options + " -o " + Quoted(folder.Path() / out), folder);
    }
    QImage Png(const std::string& name) const
    {
        return QImage(QString::fromStdString((folder.Path() / name).string()));
    }
    std::vector<QImage> GifFrames(const std::string& name) const
    {
        QImageReader reader(QString::fromStdString((folder.Path() / name).string()), "gif");
        std::vector<QImage> frames;
        for (QImage frame = reader.read(); !frame.isNull(); frame = reader.read())
            frames.push_back(frame.convertToFormat(QImage::Format_RGB32));
        return frames;
    }
};

// The mean difference per colour channel over one cell of two pictures.
double CellDifference(const QImage& a, const QImage& b, int cell, int row, int column)
{
    double sum = 0;
    for (int y = (row - 1) * cell; y < row * cell; ++y)
        for (int x = (column - 1) * cell; x < column * cell; ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    return sum / (3.0 * cell * cell);
}

TEST(CliRender, PngIsTheBoardAfterTheKeysAtTheCellSize)
{
    RenderFolder render;
    for (const auto& [options, out, width, height] :
         {std::tuple{"", "start.png", 640, 480}, std::tuple{"--cell 10 --keys xeex", "won.png", 200, 150}}) {
        const CliResult result = render.Render(options, out);
        ASSERT_EQ(result.status, 0) << result.err;
        EXPECT_EQ(result.err, "");
        const std::string bytes = ReadBytes(render.folder.Path() / out);
        ASSERT_GE(bytes.size(), 8u);
        EXPECT_EQ(bytes.substr(0, 8), "\x89PNG\r\n\x1a\n");
        const QImage image = render.Png(out);
        EXPECT_EQ(image.size(), QSize(width, height)) << out;
    }
    // The copy of Windows is gone from its cell after the winning drop.
    ASSERT_EQ(render.Render("--cell 10", "start10.png").status, 0);
    EXPECT_GT(CellDifference(render.Png("start10.png"), render.Png("won.png"), 10, WindowsRow, WindowsColumn), 20);
}

TEST(CliRender, GifHasAFrameForEveryKeyAndEndsOnTheWonPosition)
{
    RenderFolder render;
    const CliResult gif = render.Render("--cell 12 --keys xeex", "win.gif");
    ASSERT_EQ(gif.status, 0) << gif.err;
    EXPECT_EQ(ReadBytes(render.folder.Path() / "win.gif").substr(0, 6), "GIF89a");
    const std::vector<QImage> frames = render.GifFrames("win.gif");
    // The start, a frame per key, and the falling steps in between.
    ASSERT_GE(frames.size(), 5u);
    for (const QImage& frame : frames)
        EXPECT_EQ(frame.size(), QSize(240, 180));

    ASSERT_EQ(render.Render("--cell 12", "start.png").status, 0);
    ASSERT_EQ(render.Render("--cell 12 --keys xeex", "won.png").status, 0);
    const QImage start = render.Png("start.png").convertToFormat(QImage::Format_RGB32);
    const QImage won = render.Png("won.png").convertToFormat(QImage::Format_RGB32);
    // The first frame is the start, the last the won position: the cell of
    // the copy of Windows matches each (up to the palette's rounding) and
    // the two differ plainly there.
    EXPECT_LT(CellDifference(frames.front(), start, 12, WindowsRow, WindowsColumn), 4);
    EXPECT_LT(CellDifference(frames.back(), won, 12, WindowsRow, WindowsColumn), 4);
    EXPECT_GT(CellDifference(start, won, 12, WindowsRow, WindowsColumn), 20);
    // Keys after the win are not played: the film is the same.
    ASSERT_EQ(render.Render("--cell 12 --keys xeexwwww", "more.gif").status, 0);
    EXPECT_EQ(render.GifFrames("more.gif").size(), frames.size());
}

TEST(CliRender, RecordingPlaysAsPlaybackDoes)
{
    RenderFolder render;
    const fs::path rec = render.folder.Path() / "win.rec";
    std::ofstream(rec, std::ios::binary) << "Test level\r\nxeex\r\n";
    ASSERT_EQ(render.Render("--cell 12 --recording " + Quoted(rec), "rec.png").status, 0);
    ASSERT_EQ(render.Render("--cell 12 --keys xeex", "keys.png").status, 0);
    EXPECT_EQ(render.Png("rec.png"), render.Png("keys.png"));
    const std::vector<QImage> frames = [&] {
        EXPECT_EQ(render.Render("--cell 12 --recording " + Quoted(rec), "rec.gif").status, 0);
        return render.GifFrames("rec.gif");
    }();
    EXPECT_GE(frames.size(), 5u);
}

TEST(CliRender, RefusesWithTheStatusOfTheOtherCommands)
{
    RenderFolder render;
    const std::string level = Quoted(render.level);
    const std::string out = Quoted(render.folder.Path() / "out.png");
    struct Case {
        std::string arguments;
        int status;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"render " + level, 2, "no -o OUT given"},
        {"render " + level + " -o " + Quoted(render.folder.Path() / "out.bmp"), 2, "OUT must end in .png or .gif"},
        {"render " + level + " --cell 1 -o " + out, 2, "--cell takes a number of pixels from 2 to 128"},
        {"render " + level + " --cell 12px -o " + out, 2, "--cell takes a number of pixels"},
        {"render " + level + " --keys eq -o " + out, 2, "unknown key 'q'"},
        {"render " + level + " --keys e --recording x.rec -o " + out, 2, "cannot both be given"},
        {"render " + Quoted(render.folder.Path() / "Levels" / "Kvry0009.lev") + " -o " + out, 1, "Kvry0009.lev"},
        {"render " + level + " --recording " + Quoted(render.folder.Path() / "none.rec") + " -o " + out, 1,
         "cannot read the recording"},
        {"render " + level + " -o " + Quoted(render.folder.Path() / "no" / "such" / "out.png"), 1, "cannot write"},
    };
    for (const Case& c : cases) {
        const CliResult result = RunCli(c.arguments, render.folder);
        EXPECT_EQ(result.status, c.status) << c.arguments << "\n" << result.err;
        EXPECT_EQ(result.err.rfind("kelvory-cli render: ", 0), 0u) << result.err;
        EXPECT_NE(result.err.find(c.message), std::string::npos) << c.arguments << "\n" << result.err;
    }
    EXPECT_FALSE(fs::exists(render.folder.Path() / "out.png"));
}

} // namespace
} // namespace kelvory::test
