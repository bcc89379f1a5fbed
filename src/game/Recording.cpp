// Keystroke recording and playback, as far as the move turn and the key
// routing need them so far.
#include "game/Game.h"

#include "shell/Helpers.h"
#include "shell/Platform.h"

namespace kelvory {

void Game::SetRecording(bool on)
{
    // Switching on (with its restart question) belongs to the recorder,
    // which this window does not have yet; switching off discards the keys.
    if (!on) {
        gs_.RecordingOn = false;
        gs_.KeystrokeBuffer.clear();
        view_.ShowRecordingMarks(false, gs_.PlaybackPos > 0);
    }
}

bool Game::AskExitPlayback()
{
    bool yes = true;
    if (gs_.PlaybackPos > 0 && gs_.platform) {
        yes = gs_.platform->MessageBox("Do you want to exit playback mode?", ProductTitle(), MessageIcon::Question,
                                       MessageButtons::YesNo) == MessageAnswer::Yes;
        if (yes) {
            gs_.PlaybackActive = false;
            gs_.PlaybackPos = 0;
            view_.ShowRecordingMarks(gs_.RecordingOn, false);
        }
    }
    return yes;
}

} // namespace kelvory
