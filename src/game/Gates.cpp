// Password gates: a message to read or a question to answer before the
// technician may pass.
#include "game/Game.h"

#include <cctype>

#include "shell/Helpers.h"
#include "shell/Platform.h"
#include "shell/Settings.h"

namespace kelvory {

bool Game::PassGate(int row, int column)
{
    std::string text = window_.At(row, column).ToolTipText;
    if (text.empty() || text == "//" || gs_.PlaybackActive)
        return true;
    if (ReadSettingUpper(gs_, "Passwords") == "JUMP PAST")
        return true;
    const std::size_t found = text.find("//");
    const std::size_t pos = found == std::string::npos ? 0 : found + 1; // 1-based
    const std::size_t len = text.size();
    if (pos == 0 || pos == len - 1) {
        if (pos > 0)
            text.erase(len - 2);
        if (gs_.platform)
            gs_.platform->MessageBox(text, "Message", MessageIcon::Information, MessageButtons::Ok);
        return true;
    }
    const std::string question = pos <= 1 ? std::string() : text.substr(0, pos - 1);
    const std::string answer = text.substr(pos + 1);
    const std::string typed = gs_.platform ? gs_.platform->InputBox(question, "Password Required", "") : std::string();
    const bool allowed = PasswordMatches(typed, answer);
    if (!allowed)
        Beep(gs_);
    return allowed;
}

bool Game::PasswordMatches(const std::string& typed, const std::string& stored)
{
    const auto squeeze = [](const std::string& text) {
        std::string out;
        for (char ch : text)
            if (ch != '-' && ch != ' ')
                out += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        return out;
    };
    return squeeze(typed) == squeeze(stored);
}

} // namespace kelvory
