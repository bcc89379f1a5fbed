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
    // shippedFolder: the read-only data of an installed copy, whose sounds
    // play when the program folder has none of its own; empty in a build.
    explicit QtPlatform(std::string programFolder, std::string shippedFolder = {});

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
    // no file here (the Windows fanfare) becomes our own fanfare; a sound
    // of the program folder that is not there comes from shippedFolder.
    static std::string WaveFileFor(const std::string& path, const std::string& programFolder,
                                   const std::string& shippedFolder = {});

protected:
    void ShowPaintedChanges() override;
    void Doze(double seconds) override;

private:
    std::string programFolder_;
    std::string shippedFolder_;
    SoundPlayer sound_;
    RandomSequence random_;
};


} // namespace kelvory
