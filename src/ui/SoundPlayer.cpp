// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/SoundPlayer.h"

#include <SDL.h>

#include <cstring>
#include <string>

#include "shell/SafeFile.h"

namespace kelvory {

namespace {
// A few seconds of sound are a few hundred kilobytes.
constexpr std::uintmax_t MaxSoundBytes = 16u << 20;
} // namespace

SoundPlayer::~SoundPlayer()
{
    if (ready_)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SoundPlayer::Ready()
{
    if (!tried_) {
        tried_ = true;
        ready_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    }
    if (!ready_)
        return false;
    const char* driver = SDL_GetCurrentAudioDriver();
    return driver != nullptr && std::strcmp(driver, "dummy") != 0 && std::strcmp(driver, "disk") != 0;
}

bool SoundPlayer::Play(const std::string& path)
{
    if (path.empty() || !Ready())
        return false;

    SDL_AudioSpec wave{};
    Uint8* samples = nullptr;
    Uint32 length = 0;
    // Read as every other file: a regular file only (a pipe named like the
    // sound would block the game), and not without end.
    std::string bytes;
    if (ReadRegularFile(path, bytes, MaxSoundBytes) != FileRead::Ok)
        return false;
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (source == nullptr || SDL_LoadWAV_RW(source, 1, &wave, &samples, &length) == nullptr)
        return false;

    bool played = false;
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &wave, nullptr, 0);
    if (device != 0) {
        if (SDL_QueueAudio(device, samples, length) == 0) {
            SDL_PauseAudioDevice(device, 0);
            // The call is synchronous: the game goes on when the sound ends.
            while (SDL_GetQueuedAudioSize(device) > 0)
                SDL_Delay(5);
            // The device still holds its last buffer once the queue is empty.
            const int bytesPerFrame = SDL_AUDIO_BITSIZE(wave.format) / 8 * wave.channels;
            if (wave.freq > 0 && bytesPerFrame > 0)
                SDL_Delay(static_cast<Uint32>(1000 * wave.samples / wave.freq) + 10);
            played = true;
        }
        SDL_CloseAudioDevice(device);
    }
    SDL_FreeWAV(samples);
    return played;
}

} // namespace kelvory
