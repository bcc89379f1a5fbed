// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Keystroke recording and playback: c records the keys of a solution, which
// are written to the level's recording when the level is completed; k plays
// a recording back, one key per press of the space bar.
#include "game/Game.h"

#include <filesystem>

#include "board/LevelFileFormat.h"
#include "shell/SafeFile.h"
#include "game/RecordingFile.h"
#include "shell/Helpers.h"
#include "shell/Keys.h"
#include "shell/Platform.h"
#include "shell/Wording.h"

namespace kelvory {

RecordingFile ParseRecordingFile(const std::string& bytes)
{
    RecordingFile file;
    std::string* lines[2] = {&file.title, &file.keys};
    std::size_t line = 0;
    for (std::size_t at = 0; at < bytes.size() && line < 2; ++at) {
        const char ch = bytes[at];
        if (ch == '\r' || ch == '\n') {
            if (ch == '\r' && at + 1 < bytes.size() && bytes[at + 1] == '\n')
                ++at;
            ++line;
            continue;
        }
        if (line == 1 && file.keys.size() >= MaxRecordedKeys)
            continue;
        *lines[line] += ch;
    }
    return file;
}

std::string RecordingFileBytes(const std::string& title, const std::string& keys)
{
    std::string line1 = title;
    for (char& ch : line1)
        if (ch == '\r' || ch == '\n')
            ch = ' ';
    std::string line2;
    for (char ch : keys)
        if (ch != '\r' && ch != '\n')
            line2 += ch;
    return line1 + "\r\n" + line2 + "\r\n";
}

bool ReadRecordingBytes(const std::string& path, std::string& bytes)
{
    // Read once, by the file's size: a regular file only (a pipe would
    // block playback), and never more than could be played.
    return ReadFileStart(path, bytes, MaxRecordingBytes) == FileRead::Ok;
}

namespace {

bool AskYesNo(GameState& gs, const std::string& question)
{
    if (!gs.platform)
        return true;
    return gs.platform->MessageBox(question, ProductTitle(), MessageIcon::Question, MessageButtons::YesNo) ==
           MessageAnswer::Yes;
}

} // namespace

std::string Game::AskRecordingRestart(bool on)
{
    std::string result;
    bool yes = true;
    if (on && gs_.LevelTouched) {
        yes = AskYesNo(gs_, Say(KELVORY_TEXT("Recording", "Recording of keystrokes will restart your level. "
                                                         "Do you wish to continue?")));
        if (yes)
            result = "R";
    }
    if (!yes)
        return "N";
    gs_.RecordingOn = on;
    gs_.KeystrokeBuffer.clear();
    return result + "T";
}

void Game::SetRecording(bool on)
{
    const std::string answer = AskRecordingRestart(on);
    if (answer == "N")
        return;
    // The restart's level load switches recording off on its way.
    if (answer[0] == 'R')
        RestartLevel();
    gs_.RecordingOn = on;
    view_.ShowRecordingMarks(on, gs_.PlaybackPos > 0);
}

void Game::WriteRecording()
{
    const std::string name = LevelFileNameFor(gs_.LevelNumber, ".rec");
    // The earlier recording of the level is replaced, never lost half-way.
    const FileWrite written =
        ReplaceFileSafely(LevelFolderPath(gs_) + name, RecordingFileBytes(gs_.LevelTitle, gs_.KeystrokeBuffer));
    if (written != FileWrite::Ok)
        ShowMessage(gs_, FileWriteMessage(name, written));
}

std::string Game::ReadRecording()
{
    gs_.PlaybackKeys.clear();
    playbackTitle_.reset();
    const std::string name = LevelFileNameFor(gs_.LevelNumber, ".rec");
    const std::string path = LevelFolderPath(gs_) + name;
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        ShowMessage(gs_, Say(KELVORY_TEXT("Recording", "Playback file not found for this level.")));
        return {};
    }
    bool yes = true;
    if (gs_.LevelTouched) {
        yes = AskYesNo(gs_, Say(KELVORY_TEXT("Recording", "Playback of keystrokes will restart your level. "
                                                         "Do you wish to continue?")));
        if (yes)
            gs_.PlaybackKeys = "R";
    }
    if (yes) {
        std::string bytes;
        if (!ReadRecordingBytes(path, bytes)) {
            ShowMessage(gs_, Say(KELVORY_TEXT("Files", "The file %1 could not be read."), {name}));
            gs_.PlaybackKeys.clear();
            return {};
        }
        const RecordingFile file = ParseRecordingFile(bytes);
        playbackTitle_ = file.title;
        if (file.title != gs_.LevelTitle)
            yes = AskYesNo(gs_, Say(KELVORY_TEXT("Recording", "Title stored in playback file does not match title of "
                                                         "current level. Do you want to continue?")));
        if (yes) {
            AskRecordingRestart(false);
            // Recording is off now, whether or not playback follows: the
            // mark must not stay up when there is nothing to play.
            view_.ShowRecordingMarks(false, gs_.PlaybackPos > 0);
            gs_.PlaybackKeys += file.keys;
        } else {
            gs_.PlaybackKeys.clear();
        }
    }
    return gs_.PlaybackKeys;
}

void Game::PlaybackKey()
{
    if (gs_.PlaybackPos != 0) {
        PlaybackStep();
        return;
    }
    std::string keys = ReadRecording();
    if (keys.empty())
        return;
    // Only a touched level gets the restart mark; a recording whose own
    // keys begin with "R" then keeps it as a key (one that plays nothing).
    if (gs_.LevelTouched && keys[0] == 'R') {
        RestartLevel();
        keys.erase(0, 1);
    }
    BeginPlayback(keys);
}

void Game::BeginPlayback(const std::string& keys)
{
    gs_.PlaybackActive = true;
    gs_.PlaybackKeys = keys;
    gs_.PlaybackPos = 1;
    view_.ShowRecordingMarks(false, true);
    ShowMessage(gs_, Say(KELVORY_TEXT("Recording", "You are now in playback mode. Just keep hitting\r"
                                                   "the space bar to play the next recorded keystroke.\r"
                                                   "Hit any other key to exit playback mode.")));
}

void Game::PlaybackStep()
{
    const std::size_t length = gs_.PlaybackKeys.size();
    if (gs_.PlaybackPos < 1 || static_cast<std::size_t>(gs_.PlaybackPos) > length)
        return; // nothing left to play: the mode stays until another key leaves it
    const char letter = gs_.PlaybackKeys[static_cast<std::size_t>(gs_.PlaybackPos - 1)];
    // The key is played for the player.
    MarkAssisted();
    RunTurn(KeyCodeOfLetter(letter), 0);
    // Counted in full width: a recording may hold as many keys as the
    // 16-bit position can reach, and the step after the last must not wrap.
    const long next = static_cast<long>(gs_.PlaybackPos) + 1;
    if (!gs_.PlaybackActive || next > static_cast<long>(gs_.PlaybackKeys.size())) {
        gs_.PlaybackPos = 0;
        gs_.PlaybackActive = false;
        view_.ShowRecordingMarks(gs_.RecordingOn, false);
    } else {
        gs_.PlaybackPos = static_cast<std::int16_t>(next);
    }
}

int Game::KeyCodeOfLetter(char letter)
{
    for (const MoveKey& key : MoveKeys)
        if (key.letter == letter)
            return key.code;
    return KeyNone;
}

bool Game::AskExitPlayback()
{
    bool yes = true;
    if (gs_.PlaybackPos > 0) {
        yes = AskYesNo(gs_, Say(KELVORY_TEXT("Recording", "Do you want to exit playback mode?")));
        if (yes) {
            gs_.PlaybackActive = false;
            gs_.PlaybackPos = 0;
            view_.ShowRecordingMarks(gs_.RecordingOn, false);
        }
    }
    return yes;
}

} // namespace kelvory
