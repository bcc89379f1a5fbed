// The real Platform: Qt's boxes and clock, SDL2's sound, the program's own
// random sequence and program folder.
#pragma once

#include <string>

#include "shell/Platform.h"
#include "shell/RandomSequence.h"
#include "shell/SoundPlayer.h"

namespace kelvory {

class QtPlatform : public Platform {
public:
    explicit QtPlatform(std::string programFolder);

    void Beep() override;
    MessageAnswer MessageBox(const std::string& text, const std::string& caption, MessageIcon icon,
                             MessageButtons buttons) override;
    std::string InputBox(const std::string& prompt, const std::string& caption,
                         const std::string& defaultText) override;
    void PlayWave(const std::string& name, const std::string& path) override;
    double SecondsSinceMidnight() override;
    LocalTime Now() override;
    double Random() override;
    std::string ProgramFolder() override { return programFolder_; }

    // The file PlayWave plays for path: a name with a drive letter that is
    // no file here (the Windows fanfare) becomes our own fanfare.
    static std::string WaveFileFor(const std::string& path, const std::string& programFolder);

protected:
    void ShowPaintedChanges() override;
    void Doze(double seconds) override;

private:
    std::string programFolder_;
    SoundPlayer sound_;
    RandomSequence random_;
};


} // namespace kelvory
