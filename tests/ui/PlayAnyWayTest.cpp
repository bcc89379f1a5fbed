// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game played other ways than with the described keys on a US
// keyboard: any keyboard layout, the mouse, keys of the player's choice.
#include <QApplication>
#include <QKeyEvent>
#include <fstream>
#include <sstream>
#include <QMessageBox>
#include <QTimer>
#include <SDL.h>
#include <QLabel>
#include <QTabWidget>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include "ui/BoardView.h"
#include "ui/ClickToWalk.h"
#include "ui/Gamepad.h"
#include "ui/KeysPage.h"
#include "ui/frmOptions.h"
#include "board/LevelFileFormat.h"
#include "ui/OpenGame.h"
#include "ui/QtKeys.h"
#include "ui/frmGame.h"
#include "ui/frmHelp.h"
#include "shell/Keys.h"
#include "shell/ScriptedPlatform.h"
#include "shell/Settings.h"
#include "support/TestBoard.h"
#include "support/TestLevel.h"

namespace kelvory {
namespace {

// X11's scan codes of a few keys of the US keyboard.
// Qt gives a key of another script its capital's Unicode number.
constexpr int CyrillicChe = 0x0427, CyrillicGhe = 0x0413;
// The places let a case pair Qt's key and typed text from another layout with the US key that sits
// at the same place, so the place can be told apart from what the layout types.
constexpr quint32 PlaceOfX = 53, PlaceOfU = 30, PlaceOfQ = 24, PlaceOfSlash = 61, PlaceOfOne = 10;
constexpr quint32 PlaceOfKeypadOne = 87;

// One key press as Qt delivers it, together with the game key GameKeyCode should return for it and
// the command character CommandCharacter should return; a character of 0 is expected where the
// press types no command.
struct KeyCase {
    const char* name;
    int key;
    quint32 scanCode; // 0: the event does not tell the key's place
    const char* text;
    Qt::KeyboardModifiers modifiers;
    int gameKey;
    int character;
};

// gtest calls PrintTo to show a parameter, so a failing case is reported by its name and not as
// the struct's raw bytes.
void PrintTo(const KeyCase& c, std::ostream* out)
{
    *out << c.name;
}

// An empty fixture: each test gets its KeyCase through GetParam from the values listed below.
class KeyPlaces : public testing::TestWithParam<KeyCase> {};

TEST_P(KeyPlaces, LettersGoByTheKeysPlaceAndNoStrangeCharacterAsksForHelp)
{
    const KeyCase& c = GetParam();
    // The native virtual key and native modifiers are left 0, so the scan code is the only native
    // detail the event carries, and 0 there means no place.
    const QKeyEvent event(QEvent::KeyPress, c.key, c.modifiers, c.scanCode, 0, 0, QString::fromUtf8(c.text));
    // Both functions read the same event, so one case checks the game key and the character
    // together.
    EXPECT_EQ(GameKeyCode(event), c.gameKey);
    EXPECT_EQ(CommandCharacter(event), c.character);
}

// The name lambda makes each case a test named after it. The cases trace the rules: on a French
// layout Qt says Key_A, but at Q's place the game gets 'Q'. With place 0, Qt's own Key_U gives
// 'U', while a Cyrillic key without a place gives KeyNone and 0. A keypad digit goes by Qt's
// Key_1, and Ctrl keeps KeyX but types no command.
INSTANTIATE_TEST_SUITE_P(
    Layouts, KeyPlaces,
    testing::Values(
        KeyCase{"UsX", Qt::Key_X, PlaceOfX, "x", Qt::NoModifier, KeyX, 'x'},
        KeyCase{"RussianCheOnTheXPlace", CyrillicChe, PlaceOfX, "\u0447", Qt::NoModifier, KeyX, 'x'},
        KeyCase{"RussianGheOnTheUPlace", CyrillicGhe, PlaceOfU, "\u0433", Qt::NoModifier, 'U', 'u'},
        KeyCase{"GreekChiOnTheXPlaceWithShift", Qt::Key_unknown, PlaceOfX, "\u03a7", Qt::ShiftModifier, KeyX, 'x'},
        KeyCase{"FrenchAOnTheQPlace", Qt::Key_A, PlaceOfQ, "a", Qt::NoModifier, 'Q', 'q'},
        KeyCase{"QuestionMarkIsTyped", Qt::Key_Question, PlaceOfSlash, "?", Qt::ShiftModifier, KeyNone, '?'},
        KeyCase{"RussianQuestionMarkOnTheSeven", Qt::Key_Question, 16, "?", Qt::ShiftModifier, KeyNone, '?'},
        KeyCase{"DigitByPlace", Qt::Key_Ampersand, PlaceOfOne, "&", Qt::ShiftModifier, '1', '&'},
        KeyCase{"KeypadDigitIsNoPlace", Qt::Key_1, PlaceOfKeypadOne, "1", Qt::KeypadModifier, '1', '1'},
        KeyCase{"CtrlTypesNoCommand", CyrillicChe, PlaceOfX, "\u0018", Qt::ControlModifier, KeyX, 0},
        KeyCase{"WithoutAPlaceQtsKey", Qt::Key_U, 0, "u", Qt::NoModifier, 'U', 'u'},
        KeyCase{"CyrillicWithoutAPlaceIsNoHelp", CyrillicChe, 0, "\u0447", Qt::NoModifier, KeyNone, 0},
        KeyCase{"ArrowsByQt", Qt::Key_Left, 113, "", Qt::NoModifier, KeyLeftArrow, 0}),
    [](const testing::TestParamInfo<KeyCase>& p) { return p.param.name; });

// SetUp starts the program on a fresh temporary folder, Open writes a level there and opens the
// game window, and TearDown deletes that window. Tests that never call Open leave window null, and
// deleting a null pointer does nothing.
class PlayAnyWayTest : public ::testing::Test {
protected:
    // The game state, scripted platform, in-memory settings and the temporary folder's path are
    // all handed to test::StartTestProgram before any test body runs.
    void SetUp() override { test::StartTestProgram(gs, platform, settings, folder.Str()); }
    void TearDown() override { delete window; }

    // The given rows are the bottom of a 15-row board, counted from 1, with columns also from 1.
    // In a two-row level, '@' starts on row 14, column 1, and the last row is row 15.
    void Open(const std::vector<std::string>& bottom)
    {
        test::WriteTestLevel({.programFolder = folder.Path(), .rows = test::BottomRows(bottom)});
        window = test::OpenGameWindow(gs);
        // The window must have opened the level just written as level 1, or every later check
        // would test some other board.
        ASSERT_EQ(gs.LevelNumber, 1);
    }

    // A key as a Russian layout sends it.
    void PressRussian(int key, quint32 place, const char* text)
    {
        // The key and text are Cyrillic, and only the place names the US key. No modifiers are
        // set, so the event tests the layout alone.
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, place, 0, 0, QString::fromUtf8(text));
        // sendEvent delivers the event at once, so the caller's checks already see its effect.
        QApplication::sendEvent(window->txtInput, &press);
    }

    // CellRect gives a rectangle with fractional edges; its centre is rounded to a whole pixel
    // because QTest mouse events take integer points.
    QPoint CellCentre(int row, int column) { return window->Board().CellRect(row, column).center().toPoint(); }

    // The left button walks or acts on a cell; the right button is the one that undoes.
    void Click(int row, int column, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseClick(&window->Board(), button, Qt::NoModifier, CellCentre(row, column));
    }

    void WaitForTheWalk()
    {
        // Each qWait keeps handling events, so the walker's timed steps go on while the loop
        // waits. 300 rounds of 10 ms allow about 3 seconds.
        for (int i = 0; i < 300 && window->Walker().Walking(); ++i)
            QTest::qWait(10);
        // Reached with the walk still going only once those 3 seconds have run out, which fails
        // the test.
        ASSERT_FALSE(window->Walker().Walking());
    }

    // Looks through every top-level widget for a visible help window, because a character that
    // asks for help would open one there.
    static bool HelpShown()
    {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (qobject_cast<frmHelp*>(widget) && widget->isVisible())
                return true;
        return false;
    }

    // Members are built in this order and destroyed in reverse. The window is deleted in TearDown,
    // before the state it was given goes away.
    test::TempFolder folder;
    ScriptedPlatform platform;
    MemorySettingsStore settings;
    GameState gs;
    frmGame* window = nullptr;
};

TEST_F(PlayAnyWayTest, ARussianLayoutPicksUpWithTheXKeyAndUndoesWithU)
{
    Open({"@g...e.d............", "bbbbbbbbbbbbbbbbbbbb"});
    // Che at X's place picks up the diskette beside Ivo, exactly as the US x key would.
    PressRussian(CyrillicChe, PlaceOfX, "\u0447");
    EXPECT_TRUE(gs.Carrying);
    EXPECT_FALSE(HelpShown());
    // Ghe at U's place undoes the pick-up, so the move count is back to 0 and nothing is carried.
    PressRussian(CyrillicGhe, PlaceOfU, "\u0433");
    EXPECT_FALSE(gs.Carrying);
    EXPECT_EQ(window->Rules().MoveCount(), 0);
    EXPECT_FALSE(HelpShown());
}

TEST_F(PlayAnyWayTest, AClickWalksIvoThereKeyByKeyAndTheRightButtonUndoes)
{
    Open({"....................", "@..b...........e.d.g", "bbbbbbbbbbbbbbbbbbbb"});
    // With recording on, every key the walk sends lands in KeystrokeBuffer, so the walk can be
    // read back key by key.
    gs.RecordingOn = true;
    Click(14, 6);
    WaitForTheWalk();
    EXPECT_EQ(gs.PlayerRow, 14);
    EXPECT_EQ(gs.PlayerCol, 6);
    // e e, up onto the step n, e down the other side, e: every key a move.
    EXPECT_EQ(gs.KeystrokeBuffer, "eenee");
    // The moves label must show the same count the rules keep; the walk updates it for each key it
    // sends.
    EXPECT_EQ(window->lblmoves->text(), QString::number(window->Rules().MoveCount()));
    EXPECT_EQ(window->Rules().MoveCount(), 5);
    // The right button undoes one move wherever it lands; row 5 is far from Ivo. The last move was
    // the final 'e' from column 5 to 6, so he is back on 5, and 5 moves become 4.
    Click(5, 5, Qt::RightButton);
    EXPECT_EQ(gs.PlayerCol, 5);
    EXPECT_EQ(window->Rules().MoveCount(), 4);
}

TEST_F(PlayAnyWayTest, AnyKeyStopsTheWalkAndDoesNothingElse)
{
    Open({"@..............e.d.g", "bbbbbbbbbbbbbbbbbbbb"});
    // A walk to column 12 takes many steps; the first is taken on the click itself, the rest on a
    // timer.
    Click(14, 12);
    ASSERT_TRUE(window->Walker().Walking());
    EXPECT_EQ(gs.PlayerCol, 2) << "the first step at once";
    // The Left key only stops the walk: Ivo is still on column 2 afterwards, and the move count
    // stays 1.
    QTest::keyClick(window->txtInput, Qt::Key_Left);
    EXPECT_FALSE(window->Walker().Walking());
    // 400 ms gives any pending walk step time to fire; none does, because the walk was stopped.
    QTest::qWait(400);
    EXPECT_EQ(gs.PlayerCol, 2);
    EXPECT_EQ(window->Rules().MoveCount(), 1);
}

TEST_F(PlayAnyWayTest, HoveringShowsTheWayOrWhyThereIsNone)
{
    // Column 4 holds a wall two cells high, on rows 13 and 14, so no way leads from column 1 to
    // column 6.
    Open({"...b................", "@..b..n........e.d.g", "bbbbbbbbbbbbbbbbbbbb"});
    ClickToWalk& walker = window->Walker();
    QTest::mouseMove(&window->Board(), CellCentre(14, 3));
    // The shown way leaves out Ivo's own cell, column 1, and lists each cell he steps on: columns
    // 2 and 3.
    EXPECT_EQ(walker.ShownWay(), (std::vector<CellPosition>{{14, 2}, {14, 3}}));
    EXPECT_TRUE(walker.ShownReason().isEmpty());
    QTest::mouseMove(&window->Board(), CellCentre(14, 6));
    EXPECT_TRUE(walker.ShownWay().empty());
    EXPECT_EQ(walker.ShownReason(), ClickToWalk::Reason(WalkBlock::NoWay));
    // A click there does nothing.
    Click(14, 6);
    EXPECT_FALSE(walker.Walking());
    EXPECT_EQ(window->Rules().MoveCount(), 0);
    // A wall says nothing.
    QTest::mouseMove(&window->Board(), CellCentre(14, 4));
    // A wall cell shows neither a way nor a reason, unlike an empty cell that cannot be reached.
    EXPECT_TRUE(walker.ShownReason().isEmpty());
}

TEST_F(PlayAnyWayTest, AClickBesideIvoPicksUpAndDrops)
{
    Open({"@g...e.d............", "bbbbbbbbbbbbbbbbbbbb"});
    // Clicking the next cell, where the diskette lies, picks it up instead of walking there.
    Click(14, 2);
    EXPECT_TRUE(gs.Carrying);
    Click(13, 1); // his own load: nothing to walk to
    EXPECT_TRUE(gs.Carrying);
    Click(14, 2);
    // The second click on the same cell drops the diskette again, so the two actions make 2 moves.
    EXPECT_FALSE(gs.Carrying);
    EXPECT_EQ(window->Rules().MoveCount(), 2);
}

TEST_F(PlayAnyWayTest, AClickWalksInTheEditorsTestPlayToo)
{
    const auto path = test::WriteTestLevel(
        {.programFolder = folder.Path(), .rows = test::BottomRows({"@..............e.d.g", "bbbbbbbbbbbbbbbbbbbb"})});
    // Binary mode hands ParseLevelFile the file's bytes with no line-ending translation.
    std::ifstream file(path, std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    LevelFileContent level;
    std::string problem;
    ASSERT_TRUE(ParseLevelFile(bytes.str(), level, problem)) << problem;
    // The run mode is prepared before the window is built, and PlayFromMemory plays the parsed
    // level without reading it from a level folder.
    PrepareRunMode(gs, RunModeGame);
    window = new frmGame(gs);
    window->PlayFromMemory(level);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    // PlayingFromMemory turns true only after the window has started the level, so the click must
    // wait for it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->Rules().PlayingFromMemory(); }, 5000));
    Click(14, 4);
    WaitForTheWalk();
    EXPECT_EQ(gs.PlayerCol, 4);
    EXPECT_EQ(window->Rules().MoveCount(), 3);
}

TEST_F(PlayAnyWayTest, AReboundKeyPlaysItsCommandAndTheOldKeyRests)
{
    // The keys are written before Open, so the window reads them when it opens.
    settings.Write("Kelvory", gs.SettingsSection, "KeyUndo", "F5");
    settings.Write("Kelvory", gs.SettingsSection, "KeyRight", "D");
    Open({"@..............e.d.g", "bbbbbbbbbbbbbbbbbbbb"});
    QTest::keyClick(window->txtInput, Qt::Key_D);
    QTest::keyClick(window->txtInput, Qt::Key_D);
    // After two D presses Ivo is on column 3; the Right arrow, the old key of KeyRight, now moves
    // nothing.
    QTest::keyClick(window->txtInput, Qt::Key_Right);
    EXPECT_EQ(gs.PlayerCol, 3);
    QTest::keyClick(window->txtInput, Qt::Key_U);
    EXPECT_EQ(gs.PlayerCol, 3) << "U no longer undoes";
    QTest::keyClick(window->txtInput, Qt::Key_F5);
    EXPECT_EQ(gs.PlayerCol, 2);
    // Ctrl+Z undoes from column 2 to 1, and Ctrl+Y redoes it, although F5 has replaced U as the
    // undo key.
    QTest::keyClick(window->txtInput, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(gs.PlayerCol, 1) << "Ctrl+Z undoes whatever the keys";
    QTest::keyClick(window->txtInput, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(gs.PlayerCol, 2);
}

TEST_F(PlayAnyWayTest, TheKeysPageTakesAKeyRefusesAConflictAndRestoresTheDescribedOnes)
{
    // The page shows this setting, "Z", on the pick-up button; restoring the described keys later
    // replaces it with "X".
    gs.PickUpKey = "Z"; // the described pick-up key setting
    frmOptions dialog(PlayerOptions{}, nullptr, KeyBindings::Read(gs));
    KeysPage& page = *dialog.Keys;
    EXPECT_EQ(page.Button(GameCommand::PickUp)->text(), "Z");
    EXPECT_EQ(page.Button(GameCommand::ZoomIn)->text(), "Ctrl+Plus");

    KeyCaptureButton* undo = page.Button(GameCommand::Undo);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    // The keys page is made the current tab so that its buttons are on screen and can take the
    // click.
    dialog.tabPages->setCurrentWidget(&page);
    QTest::mouseClick(undo, Qt::LeftButton);
    EXPECT_TRUE(undo->Capturing());
    QTest::keyClick(undo, Qt::Key_Shift); // a modifier alone is no key
    EXPECT_TRUE(undo->Capturing());
    // Ctrl+F5 ends the capture. The chord is stored as KeyF1 + 4 with CtrlKey, which is F5 in the
    // game's numbering.
    QTest::keyClick(undo, Qt::Key_F5, Qt::ControlModifier);
    EXPECT_FALSE(undo->Capturing());
    EXPECT_EQ(undo->text(), "Ctrl+F5");
    EXPECT_EQ(page.Bindings().Of(GameCommand::Undo), (KeyChord{KeyF1 + 4, CtrlKey}));

    // Undo already holds Ctrl+F5, so Redo is refused, keeps its 'Y', and the label names the
    // command that holds the key.
    EXPECT_FALSE(page.Choose(GameCommand::Redo, {KeyF1 + 4, CtrlKey}));
    EXPECT_EQ(page.lblRefusal->text(), "Ctrl+F5 is already the key of Undo. Give Undo another key first.");
    EXPECT_EQ(page.Bindings().Of(GameCommand::Redo), (KeyChord{'Y', 0}));
    EXPECT_FALSE(page.Choose(GameCommand::Redo, {'C', 0}));
    EXPECT_EQ(page.lblRefusal->text(), "C is kept for Record.");
    EXPECT_FALSE(page.Choose(GameCommand::PickUp, {KeyF1, 0}));
    // U is free for Redo here, because Undo has moved to Ctrl+F5; an accepted choice also clears
    // the refusal text.
    EXPECT_TRUE(page.Choose(GameCommand::Redo, {'U', 0}));
    EXPECT_TRUE(page.lblRefusal->text().isEmpty());

    // Restore puts back the described keys, not the ones read from the settings: pick-up becomes X
    // although gs said Z.
    QTest::mouseClick(page.cmdRestoreDefaults, Qt::LeftButton);
    EXPECT_TRUE(page.Bindings().Described());
    EXPECT_EQ(undo->text(), "U");
    EXPECT_EQ(page.Button(GameCommand::PickUp)->text(), "X");
}

SDL_Event PadButton(SDL_GameControllerButton button)
{
    // The zeroed event leaves the controller index and timestamp 0; only the button and a pressed
    // state are set.
    SDL_Event event{};
    event.type = SDL_CONTROLLERBUTTONDOWN;
    event.cbutton.button = static_cast<Uint8>(button);
    event.cbutton.state = SDL_PRESSED;
    return event;
}

// The value is cast to Sint16, so callers must keep to -32768..32767; every value used here does.
SDL_Event PadAxis(SDL_GameControllerAxis axis, int value)
{
    SDL_Event event{};
    event.type = SDL_CONTROLLERAXISMOTION;
    event.caxis.axis = static_cast<Uint8>(axis);
    event.caxis.value = static_cast<Sint16>(value);
    return event;
}

TEST(GamepadMapping, EachButtonIsOneCommand)
{
    // There are eleven buttons, each expected to give its own command; the Guide button gives
    // none.
    const std::pair<SDL_GameControllerButton, PadCommand> buttons[] = {
        {SDL_CONTROLLER_BUTTON_DPAD_LEFT, PadCommand::Left},   {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, PadCommand::Right},
        {SDL_CONTROLLER_BUTTON_DPAD_UP, PadCommand::Up},       {SDL_CONTROLLER_BUTTON_DPAD_DOWN, PadCommand::Down},
        {SDL_CONTROLLER_BUTTON_A, PadCommand::PickUp},         {SDL_CONTROLLER_BUTTON_B, PadCommand::Undo},
        {SDL_CONTROLLER_BUTTON_Y, PadCommand::Restart},        {SDL_CONTROLLER_BUTTON_X, PadCommand::SmallerBoard},
        {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, PadCommand::LargerBoard},
        {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, PadCommand::ShowMe}, {SDL_CONTROLLER_BUTTON_START, PadCommand::Options},
    };
    StickState stick;
    for (const auto& [button, command] : buttons)
        EXPECT_EQ(PadCommandOf(PadButton(button), stick), command) << button;
    EXPECT_EQ(PadCommandOf(PadButton(SDL_CONTROLLER_BUTTON_GUIDE), stick), std::nullopt);
    SDL_Event release = PadButton(SDL_CONTROLLER_BUTTON_A);
    release.type = SDL_CONTROLLERBUTTONUP;
    // Only the press acts; the button-up of the same button yields nothing.
    EXPECT_EQ(PadCommandOf(release, stick), std::nullopt) << "a press acts once, not its release";
}

TEST(GamepadMapping, TheStickWalksOnceAPushAndMustComeBackFirst)
{
    // The table traces the stick: 10000 is too little and 20000 steps. Until the stick drops to a
    // value like 2000, even 12000 followed by 20000 gives no second step. Crossing straight from
    // +20000 to -20000 steps the other way at once.
    const std::pair<int, std::optional<PadCommand>> moves[] = {
        {10000, std::nullopt},           // not far enough
        {20000, PadCommand::Right},      // pushed
        {32767, std::nullopt},           // still the same push
        {12000, std::nullopt},           // not back yet
        {20000, std::nullopt},           // so no second step
        {2000, std::nullopt},            // back
        {20000, PadCommand::Right},      // a new push
        {-20000, PadCommand::Left},      // straight over to the other side
    };
    // One StickState is carried through every call; it is what makes the order of the values
    // matter.
    StickState stick;
    for (const auto& [value, command] : moves)
        EXPECT_EQ(PadCommandOf(PadAxis(SDL_CONTROLLER_AXIS_LEFTX, value), stick), command) << value;
    // A negative value on the left stick's Y axis means Up.
    EXPECT_EQ(PadCommandOf(PadAxis(SDL_CONTROLLER_AXIS_LEFTY, -30000), stick), PadCommand::Up);
    EXPECT_EQ(PadCommandOf(PadAxis(SDL_CONTROLLER_AXIS_RIGHTX, 30000), stick), std::nullopt) << "the right stick";
}

TEST(GamepadMapping, TheHelpsCommandsPageHasAGamepadLine)
{
    const QStringList lines = frmHelp::CommandsText().split('\n');
    const auto gamepad =
        std::find_if(lines.begin(), lines.end(), [](const QString& line) { return line.startsWith("Gamepad: "); });
    ASSERT_NE(gamepad, lines.end());
    // The line found and the two lines after it are joined with nothing between them, so a button
    // name may stand on any of the three.
    for (const char* button : {"A = pickup or drop", "B = undo", "Y = restart", "Start = options", "shoulder"})
        EXPECT_TRUE((*gamepad + gamepad[1] + gamepad[2]).contains(button)) << button;
}

TEST_F(PlayAnyWayTest, SdlEventsOfAPadPlayTheGame)
{
    // Ivo starts on column 1 with the diskette on column 2.
    Open({"@g.............e.d.g", "bbbbbbbbbbbbbbbbbbbb"});
    Gamepad& pad = window->Pad();
    ASSERT_TRUE(pad.Ready());
    SDL_Event added{};
    added.type = SDL_CONTROLLERDEVICEADDED;
    // An added event for a device index that does not exist opens nothing, so Connected stays 0.
    added.cdevice.which = 7; // no such device: nothing to open
    // SDL_PushEvent returns 1 once the event is in SDL's queue. SDL keeps its own copy there, so
    // the loop's local copy can go.
    for (SDL_Event event : {added, PadButton(SDL_CONTROLLER_BUTTON_A), PadAxis(SDL_CONTROLLER_AXIS_LEFTX, 30000)})
        ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
    // One Poll drains all three queued events. A picks up the diskette, and the pushed stick moves
    // Ivo from column 1 to 2 while he carries it.
    pad.Poll();
    EXPECT_EQ(pad.Connected(), 0);
    EXPECT_TRUE(gs.Carrying);
    EXPECT_EQ(gs.PlayerCol, 2);
    SDL_Event undo = PadButton(SDL_CONTROLLER_BUTTON_B);
    SDL_PushEvent(&undo);
    // B undoes only the last move, the step, so Ivo is back on column 1 and still carrying.
    pad.Poll();
    EXPECT_EQ(gs.PlayerCol, 1);
    EXPECT_TRUE(gs.Carrying);
}

TEST_F(PlayAnyWayTest, InABoxAIsEnterAndBIsEscape)
{
    Open({"@..............e.d.g", "bbbbbbbbbbbbbbbbbbbb"});
    for (const auto& [command, answer] :
         {std::pair{PadCommand::PickUp, QMessageBox::Yes}, std::pair{PadCommand::Undo, QMessageBox::No}}) {
        QMessageBox box(QMessageBox::Question, "Kelvory", "Restart?", QMessageBox::Yes | QMessageBox::No, window);
        box.setDefaultButton(QMessageBox::Yes);
        box.setEscapeButton(QMessageBox::No);
        // The timer fires inside box.exec's own event loop, 50 ms after it starts. The window
        // context ties the call to the window's lifetime, and the command is copied into the
        // lambda.
        QTimer::singleShot(50, window, [this, which = command] { window->PlayPadCommand(which); });
        EXPECT_EQ(box.exec(), answer);
    }
    // Both pad commands went to the box, PickUp as its default button and Undo as its escape
    // button, so Ivo is still on column 1.
    EXPECT_EQ(gs.PlayerCol, 1) << "nothing reached the game";
}

} // namespace
} // namespace kelvory
