#include "editor/GateText.h"

#include "shell/Settings.h"

namespace kelvory {

bool EditorShowsAnswers(GameState& gs)
{
    return ReadSettingUpper(gs, "EditorPasswords").find("UNMASK") != std::string::npos;
}

GateFields SplitGateText(const std::string& text, bool showAnswer)
{
    GateFields fields;
    const std::size_t separator = text.find("//");
    if (separator == std::string::npos) {
        fields.question = text;
        return fields;
    }
    fields.question = text.substr(0, separator);
    if (showAnswer)
        fields.answer = text.substr(separator + 2);
    return fields;
}

std::string JoinGateText(const GateFields& fields)
{
    return Trim(fields.question) + "//" + Trim(fields.answer);
}

} // namespace kelvory
