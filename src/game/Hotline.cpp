// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The technical support hotline behind the telephone label: the level's hint,
// given by a support line that is mostly busy and keeps office hours.
#include "game/Game.h"

#include "board/LevelTexts.h"

#include "shell/Helpers.h"
#include "shell/Platform.h"
#include "shell/Settings.h"
#include "shell/Wording.h"

namespace kelvory {

namespace {

constexpr CoreText HotlineCaption = KELVORY_TEXT("Hotline", "Technical Support Hotline");

// A whole number 1..k with equal chances from the platform's sequence.
int Draw(GameState& gs, int k)
{
    const double d = gs.platform->Random();
    const int value = static_cast<int>(d * k + 1);
    // A draw outside [0, 1) would leave the range.
    return value < 1 ? 1 : value > k ? k : value;
}

bool OfficeHours(const LocalTime& now)
{
    const bool weekend = now.dayOfWeek == 1 || now.dayOfWeek == 7;
    return !weekend && now.hour >= 9 && now.hour <= 16;
}

} // namespace

HotlineAnswer Game::CallHotline()
{
    if (!gs_.platform)
        return HotlineAnswer::LineBusy; // no line to call
    Platform& platform = *gs_.platform;
    const std::string caption = Say(HotlineCaption);
    if (ReadSettingUpper(gs_, "HotLine") == "OFFSHIFT") {
        ShowSupportMessage(caption);
        return HotlineAnswer::Hint;
    }
    if (HotlineRings) {
        PlaySoundFile(gs_, "phone.wav");
        Pause(gs_, 1);
    }
    if (Draw(gs_, 4) != 2) {
        platform.MessageBox(Say(KELVORY_TEXT("Hotline", "The line is busy. Try again later.")), caption,
                            MessageIcon::Information,
                            MessageButtons::Ok);
        return HotlineAnswer::LineBusy;
    }
    if (!OfficeHours(platform.Now())) {
        // What the caller leaves is never kept.
        platform.InputBox(Say(KELVORY_TEXT("Hotline",
                                           "Thank-you for calling, our hours of operation are Monday to Friday, "
                                           "9:00am to 5:00pm. Please call back during those hours or leave a "
                                           "message below.")),
                          caption, "");
        return HotlineAnswer::OutOfHours;
    }
    if (Draw(gs_, 3) == 2) {
        ShowSupportMessage(caption);
        return HotlineAnswer::Hint;
    }
    while (platform.MessageBox(Say(KELVORY_TEXT("Hotline",
                                                "Thank-you for calling, all our operators are currently busy. \r"
                                                "Your call is valuable to us. Please wait!")),
                               caption, MessageIcon::Information, MessageButtons::RetryCancel) == MessageAnswer::Retry) {
    }
    return HotlineAnswer::OperatorsBusy;
}

void Game::ShowSupportMessage(const std::string& caption)
{
    const std::string text = !gs_.LevelHint.empty()
                                 ? ShownLevelText(gs_, gs_.LevelNumber, "hint", gs_.LevelHint)
                                 : Say(KELVORY_TEXT("Hotline",
                                                    "Welcome to the technical support hotline!\r"
                                                    "We are very sorry, but support for the current level does "
                                                    "not exist."));
    if (gs_.platform)
        gs_.platform->MessageBox(text, caption, MessageIcon::Information, MessageButtons::Ok);
}

} // namespace kelvory
