// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QElapsedTimer>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <QtTest/QTest>
#include <SDL.h>
#include <gtest/gtest.h>

#include "ui/ProgramOptions.h"
#include "ui/QtPlatform.h"
#include "ui/QtText.h"
#include "ui/QtSettingsStore.h"
#include "shell/ScriptedPlatform.h"
#include "ui/SoundPlayer.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using namespace kelvory;

TEST(ProgramOptions, ChoosesTheProgramFolder)
{
    QTemporaryDir optionDir, homeDir;
    ASSERT_TRUE(optionDir.isValid() && homeDir.isValid());
    const QString option = optionDir.path();
    const QString home = homeDir.path();
    // This folder is never created, so every case that names it fails.
    const QString missing = option + "/missing";
    using Action = ProgramOptions::Action;
    struct Case {
        QStringList arguments;
        QString home;
        Action action;
        QString folder; // the chosen one; empty: none chosen
        // Empty unless the case names a pack file.
        QString pack = {};
    };
    // The cases trace the choice. With no option the home folder is used, and the option wins over
    // home. "option/." comes back as option. A missing folder, an empty option, a missing home, an
    // option without a value, an unknown option or a second pack is an error. A name ending in
    // .kelvory, in any case, is the pack.
    const Case cases[] = {
        {{"kelvory"}, "", Action::Run, ""},
        {{"kelvory"}, home, Action::Run, home},
        {{"kelvory", "--program-folder", option}, "", Action::Run, option},
        {{"kelvory", "--program-folder=" + option}, home, Action::Run, option}, // the option wins
        {{"kelvory", "--program-folder", option + "/."}, "", Action::Run, option},
        {{"kelvory", "--program-folder", missing}, "", Action::Error, ""},
        {{"kelvory", "--program-folder", ""}, home, Action::Error, ""},
        {{"kelvory"}, missing, Action::Error, ""},
        {{"kelvory", "--program-folder"}, "", Action::Error, ""},
        {{"kelvory", "--colour"}, "", Action::Error, ""},
        {{"kelvory", "level1"}, "", Action::Error, ""},
        // A level pack a file manager opens; one at most.
        {{"kelvory", "/tmp/Their Levels.kelvory"}, "", Action::Run, "", "/tmp/Their Levels.kelvory"},
        {{"kelvory", "--program-folder", option, "/tmp/a.KELVORY"}, "", Action::Run, option, "/tmp/a.KELVORY"},
        {{"kelvory", "/tmp/a.kelvory", "/tmp/b.kelvory"}, "", Action::Error, ""},
        {{"kelvory", "--help"}, missing, Action::Help, ""},
        {{"kelvory", "--version"}, "", Action::Version, ""},
    };
    for (const Case& c : cases) {
        const ProgramOptions options = ParseProgramOptions(c.arguments, c.home);
        const std::string label = c.arguments.join(' ').toStdString() + " / " + c.home.toStdString();
        EXPECT_EQ(options.action, c.action) << label;
        if (c.action == Action::Run) {
            // programFolder holds the file system's bytes; decodeName turns them back into a
            // QString to compare with the case.
            EXPECT_EQ(QFile::decodeName(QByteArray::fromStdString(options.programFolder)), c.folder) << label;
            EXPECT_EQ(options.packFile, c.pack) << label;
        } else {
            EXPECT_FALSE(options.message.isEmpty()) << label;
        }
    }
    // The usage line says "kelvory" even when the program was started by a full path.
    const QString help = ParseProgramOptions({"/opt/kelvory/kelvory", "--help"}, "").message;
    EXPECT_TRUE(help.contains("--program-folder"));
    EXPECT_TRUE(help.contains("Usage: kelvory [options] [PACK]")) << help.toStdString();
    EXPECT_TRUE(ParseProgramOptions({"kelvory", "--version"}, "").message.contains(KELVORY_VERSION));
    EXPECT_TRUE(ParseProgramOptions({"kelvory"}, missing).message.contains("KELVORY_HOME"));
}

// Names that are not valid UTF-8 (a Latin-1 "é" here) are a file system's
// bytes like any other: the folder they name is the one chosen.
TEST(ProgramOptions, AFolderNameThatIsNotUtf8IsKeptAsItsBytes)
{
    QTemporaryDir base;
    ASSERT_TRUE(base.isValid());
    // encodeName gives the temporary path as local 8-bit bytes, and the Latin-1 byte is appended
    // after it unchanged.
    const std::string folder = QFile::encodeName(base.path()).toStdString() + "/Kel\xe9vory";
    std::filesystem::create_directories(folder);
    const char* separate[] = {"kelvory", "--program-folder", folder.c_str()};
    // This overload takes argc and argv as C strings and the home folder as a C string, where
    // nullptr means no home.
    const ProgramOptions option = ParseProgramOptions(3, separate, nullptr);
    EXPECT_EQ(option.action, ProgramOptions::Action::Run) << option.message.toStdString();
    EXPECT_EQ(option.programFolder, folder);
    const std::string joinedArgument = "--program-folder=" + folder;
    const char* joined[] = {"kelvory", joinedArgument.c_str()};
    EXPECT_EQ(ParseProgramOptions(2, joined, nullptr).programFolder, folder);
    const char* plain[] = {"kelvory"};
    // A home ending in "/." resolves to the folder itself, compared byte for byte.
    const ProgramOptions home = ParseProgramOptions(1, plain, (folder + "/.").c_str());
    EXPECT_EQ(home.action, ProgramOptions::Action::Run) << home.message.toStdString();
    EXPECT_EQ(home.programFolder, folder);

    // Sounds of such a folder are found there too.
    std::ofstream(folder + "/Save.wav") << "wave";
    // The sound exists in the player's folder, so that copy is chosen and the third folder is not
    // consulted.
    EXPECT_EQ(QtPlatform::WaveFileFor(folder + "/Save.wav", folder, "/elsewhere"), folder + "/Save.wav");
}

TEST(QtPlatform, TheWindowsFanfareBecomesOurs)
{
    QTemporaryDir dir;
    const std::string folder = dir.path().toStdString();
    struct Case {
        std::string path;
        std::string expected;
    };
    // Both Windows paths, on any drive and under any name, become the folder's Fanfare.wav. A path
    // in the folder is kept even when the file is missing, and a relative path is kept as given.
    const Case cases[] = {
        {"c:\\windows\\media\\tada.wav", folder + "/Fanfare.wav"},
        {"D:\\sounds\\other.wav", folder + "/Fanfare.wav"},
        {folder + "/Save.wav", folder + "/Save.wav"},       // ours, even when missing: silent then
        {"relative/mouse.wav", "relative/mouse.wav"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(QtPlatform::WaveFileFor(c.path, folder), c.expected) << c.path;

    // A name with a colon that is a real file here is played as it is.
    const std::string real = folder + "/odd:name.wav";
    QFile file(QString::fromStdString(real));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_EQ(QtPlatform::WaveFileFor(real, folder), real);
}

TEST(QtPlatform, AnInstalledCopyPlaysTheShippedSoundsThePlayerHasNot)
{
    QTemporaryDir userDir, shippedDir;
    const std::string user = userDir.path().toStdString();
    const std::string shipped = shippedDir.path().toStdString();
    for (const std::string& file : {user + "/phone.wav", shipped + "/phone.wav", shipped + "/Save.wav",
                                    shipped + "/Fanfare.wav"}) {
        // Opening for writing creates an empty file, closed when f goes out of scope; only its
        // existence matters.
        QFile f(QString::fromStdString(file));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    struct Case {
        std::string path, shippedFolder, expected;
    };
    // A sound the player lacks comes from the shipped folder, while one he has is his. With an
    // empty shipped folder the path is returned unchanged.
    const Case cases[] = {
        {user + "/Save.wav", shipped, shipped + "/Save.wav"},
        {user + "/phone.wav", shipped, user + "/phone.wav"}, // his own wins
        {"c:\\windows\\media\\tada.wav", shipped, shipped + "/Fanfare.wav"},
        {user + "/Save.wav", "", user + "/Save.wav"},        // a build: no second place
    };
    for (const Case& c : cases)
        EXPECT_EQ(QtPlatform::WaveFileFor(c.path, user, c.shippedFolder), c.expected) << c.path;
}

TEST(QtPlatform, LineBreaksOfTheCoreBecomePlain)
{
    EXPECT_EQ(PlainLineBreaks("a\r\nb\rc\nd"), "a\nb\nc\nd");
    // "\r\n" counts as one break, so two of them give exactly two newlines.
    EXPECT_EQ(PlainLineBreaks("\r\n\r\n"), "\n\n");
    EXPECT_EQ(PlainLineBreaks("end\r"), "end\n");
}

TEST(QtPlatform, DrawsTheSameNumbersAsTheScriptedPlatform)
{
    // Recorded sessions and the headless tool must see what the game sees.
    QtPlatform real(".");
    ScriptedPlatform scripted;
    // Both platforms are freshly built, so their sequences are compared from the first draw. Each
    // value must also lie in [0, 1).
    for (int i = 0; i < 1000; ++i) {
        const double value = real.Random();
        ASSERT_EQ(value, scripted.Random()) << i;
        ASSERT_GE(value, 0.0);
        ASSERT_LT(value, 1.0);
    }
}

TEST(QtPlatform, ClockAndCalendar)
{
    QtPlatform platform(".");
    const double before = platform.SecondsSinceMidnight();
    EXPECT_GE(before, 0.0);
    EXPECT_LT(before, 86400.0);
    const LocalTime now = platform.Now();
    EXPECT_GE(now.dayOfWeek, 1);
    EXPECT_LE(now.dayOfWeek, 7);
    // Qt's Sunday is 7, the game's is 1.
    const int expected = QDate::currentDate().dayOfWeek() == 7 ? 1 : QDate::currentDate().dayOfWeek() + 1;
    // If the hour turned between reading the game's clock and Qt's, the day may have too, so the
    // day is only compared when both saw the same hour.
    if (QTime::currentTime().hour() == now.hour) { // not across an hour's turn
        EXPECT_EQ(now.dayOfWeek, expected);
    }
}

namespace {

class PaintCounter : public QWidget {
public:
    int paints = 0;

protected:
    // Counts each paint so the test can tell whether Pause let the window draw.
    void paintEvent(QPaintEvent*) override { ++paints; }
};

} // namespace

TEST(QtPlatform, PauseShowsWhatWasPaintedAndRunsNothingElse)
{
    QtPlatform platform(".");
    PaintCounter window;
    window.resize(100, 100);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Handling events here flushes the paints from showing the window, so the counter starts from
    // 0 for the pause alone.
    QCoreApplication::processEvents();
    window.paints = 0;

    bool timerRan = false;
    QTimer::singleShot(0, [&timerRan] { timerRan = true; });
    // A zero-time timer and a posted user event wait in the queue; neither may be handled during
    // the pause.
    QCoreApplication::postEvent(&window, new QEvent(QEvent::User));
    QElapsedTimer clock;
    clock.start();
    platform.Pause(0.06);
    const qint64 waited = clock.elapsed();

    // 59 rather than 60, because elapsed counts whole milliseconds and can fall just short of the
    // 60 ms asked for.
    EXPECT_GE(waited, 59);
    EXPECT_LT(waited, 1000);
    EXPECT_GE(window.paints, 1);  // the pending picture is on screen
    EXPECT_FALSE(timerRan);       // no event handled meanwhile
    QCoreApplication::processEvents();
    // Once the pause is over, ordinary event handling runs the timer that waited.
    EXPECT_TRUE(timerRan);
}

TEST(SoundPlayer, IsSilentWithoutAHearableDevice)
{
    // The tests run with SDL's dummy driver: nothing is played, nothing waits.
    SoundPlayer player;
    QElapsedTimer clock;
    clock.start();
    EXPECT_FALSE(player.Play(std::string(KELVORY_PROGRAM_DIR) + "/Fanfare.wav"));
    EXPECT_FALSE(player.Play(std::string(KELVORY_PROGRAM_DIR) + "/no-such-sound.wav"));
    // A real file, a missing file and an empty path all return false, and together they take well
    // under 500 ms.
    EXPECT_FALSE(player.Play(""));
    EXPECT_LT(clock.elapsed(), 500);
}

TEST(Sounds, OurWaveFilesAreInTheProgramFolder)
{
    struct Case {
        const char* name;
        double minSeconds, maxSeconds;
    };
    const Case cases[] = {
        {"Save.wav", 0.2, 1.0}, {"mouse.wav", 0.15, 1.0}, {"phone.wav", 1.0, 4.0}, {"Fanfare.wav", 1.5, 4.0}};
    for (const Case& c : cases) {
        const std::string path = std::string(KELVORY_PROGRAM_DIR) + "/" + c.name;
        SDL_AudioSpec wave{};
        Uint8* samples = nullptr;
        Uint32 length = 0;
        ASSERT_NE(SDL_LoadWAV(path.c_str(), &wave, &samples, &length), nullptr) << path << ": " << SDL_GetError();
        EXPECT_EQ(wave.freq, 22050) << c.name;
        EXPECT_EQ(wave.channels, 1) << c.name;
        EXPECT_EQ(wave.format, AUDIO_S16LSB) << c.name;
        // length counts bytes and each 16-bit mono sample takes 2, so 44100 bytes at 22050 Hz last
        // 1.0 seconds.
        const double seconds = length / 2.0 / wave.freq;
        EXPECT_GE(seconds, c.minSeconds) << c.name;
        EXPECT_LE(seconds, c.maxSeconds) << c.name;
        // Not silence, and not clipped.
        const auto* values = reinterpret_cast<const Sint16*>(samples);
        int peak = 0;
        for (Uint32 i = 0; i < length / 2; ++i)
            peak = std::max(peak, std::abs(int(values[i])));
        // A peak above 8000 means the sound is not near silence; below 32767 it never reaches full
        // scale.
        EXPECT_GT(peak, 8000) << c.name;
        EXPECT_LT(peak, 32767) << c.name;
        // Frees the buffer SDL_LoadWAV allocated for this file before the next one is loaded.
        SDL_FreeWAV(samples);
    }
}

// The store is pointed at a temporary folder: the user's settings are never
// touched.
class QtSettingsStoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // Native-format user settings are redirected into the temporary folder, so the store and
        // the raw QSettings below read and write there.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
    }

    QTemporaryDir dir;
    QtSettingsStore store;
};

TEST_F(QtSettingsStoreTest, KeepsValuesBySectionWithKeysInAnyCase)
{
    // A key never written reads as an empty string.
    EXPECT_EQ(store.Read("Kelvory", "Tarvenix", "GameFolder"), "");
    store.Write("Kelvory", "Tarvenix", "GameFolder", "RivuRavu01");
    store.Write("Kelvory", "Other", "GameFolder", "Elsewhere");
    EXPECT_EQ(store.Read("Kelvory", "Tarvenix", "GameFolder"), "RivuRavu01");
    EXPECT_EQ(store.Read("Kelvory", "Tarvenix", "gamefolder"), "RivuRavu01");
    EXPECT_EQ(store.Read("Kelvory", "Other", "GAMEFOLDER"), "Elsewhere");

    // Writing with another spelling replaces the value, it adds no key.
    store.Write("Kelvory", "Tarvenix", "GAMEFOLDER", "Mine");
    EXPECT_EQ(store.Read("Kelvory", "Tarvenix", "GameFolder"), "Mine");
    // A raw QSettings for organisation and application "Kelvory" reads the same file the store
    // writes.
    QSettings raw(QSettings::NativeFormat, QSettings::UserScope, "Kelvory", "Kelvory");
    raw.beginGroup("Tarvenix");
    // Only the first spelling, "GameFolder", is kept as the key, although the last write used
    // "GAMEFOLDER".
    EXPECT_EQ(raw.childKeys(), QStringList{"GameFolder"});
    // The file is below the temporary folder.
    EXPECT_TRUE(raw.fileName().startsWith(dir.path())) << raw.fileName().toStdString();
}

TEST_F(QtSettingsStoreTest, TextsKeepTheirWindows1252Bytes)
{
    const std::string folder = "Caf\xE9 \x80 levels"; // é and the euro sign
    store.Write("Kelvory", "Tarvenix", "EditFolder", folder);
    // The store converts the bytes from Windows-1252 on write and back on read, so callers get
    // their own bytes while the file holds the readable text.
    EXPECT_EQ(store.Read("Kelvory", "Tarvenix", "EditFolder"), folder);
    QSettings raw(QSettings::NativeFormat, QSettings::UserScope, "Kelvory", "Kelvory");
    EXPECT_EQ(raw.value("Tarvenix/EditFolder").toString(), QString::fromUtf8("Café € levels"));
}
