// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A looping GIF animation of board pictures, encoded by giflib. Every frame
// shares one palette chosen for the whole film, so that nothing flickers
// from frame to frame, and stores only the part that changed.
#pragma once

#include <QImage>
#include <QSize>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

struct GifFileType;

namespace kelvory {

// How often each colour occurs in the frames of a film.
using ColourCounts = std::unordered_map<QRgb, std::uint64_t>;
void CountColours(const QImage& frame, ColourCounts& counts);

// At most 256 colours for a film: the most frequent ones exactly (the open
// space, walls and item colours stay true), the rest by giflib's median cut.
std::vector<QRgb> ChoosePalette(const ColourCounts& counts);

class GifAnimation {
public:
    GifAnimation(QSize size, std::vector<QRgb> palette);
    ~GifAnimation();
    GifAnimation(const GifAnimation&) = delete;
    GifAnimation& operator=(const GifAnimation&) = delete;

    // A frame shown for the given hundredths of a second (2 at least, as
    // viewers treat shorter ones as slow ones).
    bool Add(const QImage& frame, int centiseconds);
    // The finished file's bytes; empty when giflib failed.
    std::string Finish();

private:
    std::uint8_t Nearest(QRgb colour);

    QSize size_;
    std::vector<QRgb> palette_;
    std::unordered_map<QRgb, std::uint8_t> nearest_;
    std::vector<std::uint8_t> previous_;
    std::string bytes_;
    GifFileType* gif_ = nullptr;
    bool failed_ = false;
};

} // namespace kelvory
