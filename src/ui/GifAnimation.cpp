// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/GifAnimation.h"

#include <gif_lib.h>

#include <algorithm>
#include <limits>

namespace kelvory {

namespace {

// Colours kept exactly when a film has more than a palette holds; the rest
// of the palette is shared out by the median cut.
constexpr std::size_t ExactColours = 128;
// Indices are 8 bits, as Nearest's uint8_t and the screen descriptor's colour resolution of 8 have
// it, so a palette holds at most 256 colours.
constexpr std::size_t PaletteSize = 256;
// The pixels the median cut is given, in proportion to the colours' counts.
constexpr std::uint64_t QuantizeSample = 1 << 18;

// This is giflib's output callback. UserData is bytes_, handed to EGifOpen, and returning length
// reports every byte as written.
int WriteToString(GifFileType* gif, const GifByteType* data, int length)
{
    static_cast<std::string*>(gif->UserData)->append(reinterpret_cast<const char*>(data),
                                                      static_cast<std::size_t>(length));
    return length;
}

} // namespace

void CountColours(const QImage& frame, ColourCounts& counts)
{
    // Counts accumulate into the caller's map, so one call per frame counts the whole film. Alpha
    // is forced to full so the keys match the colours Add looks up.
    const QImage image = frame.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            ++counts[line[x] | 0xFF000000u];
    }
}

std::vector<QRgb> ChoosePalette(const ColourCounts& counts)
{
    std::vector<std::pair<QRgb, std::uint64_t>> byCount(counts.begin(), counts.end());
    // Sorting by count descending, with ties broken by colour value, makes the palette the same
    // whatever order the unordered map yields.
    std::sort(byCount.begin(), byCount.end(), [](const auto& a, const auto& b) {
        return a.second != b.second ? a.second > b.second : a.first < b.first;
    });
    std::vector<QRgb> palette;
    // With 256 colours or fewer, every colour is kept exactly and each pixel maps to itself.
    if (byCount.size() <= PaletteSize) {
        for (const auto& entry : byCount)
            palette.push_back(entry.first);
        return palette;
    }
    for (std::size_t i = 0; i < ExactColours; ++i)
        palette.push_back(byCount[i].first);

    std::uint64_t rest = 0;
    for (std::size_t i = ExactColours; i < byCount.size(); ++i)
        rest += byCount[i].second;
    std::vector<GifByteType> red, green, blue;
    for (std::size_t i = ExactColours; i < byCount.size(); ++i) {
        // Each remaining colour gets copies in proportion to its count out of 262144 samples, with
        // at least one. With 1,000,000 remaining pixels, a colour seen 5000 times gets 5000 *
        // 262144 / 1000000 = 1310 copies. A colour seen twice gets 0, raised to 1.
        const std::uint64_t share = std::max<std::uint64_t>(1, byCount[i].second * QuantizeSample / rest);
        red.insert(red.end(), share, static_cast<GifByteType>(qRed(byCount[i].first)));
        green.insert(green.end(), share, static_cast<GifByteType>(qGreen(byCount[i].first)));
        blue.insert(blue.end(), share, static_cast<GifByteType>(qBlue(byCount[i].first)));
    }
    // The size is both requested (128) and returned: GifQuantizeBuffer writes back how many
    // colours it made. If it fails, only the 128 exact colours remain, and Nearest maps every
    // other colour onto them.
    int size = static_cast<int>(PaletteSize - ExactColours);
    std::vector<GifByteType> indices(red.size());
    std::vector<GifColorType> map(PaletteSize);
    if (GifQuantizeBuffer(static_cast<unsigned>(red.size()), 1, &size, red.data(), green.data(), blue.data(),
                          indices.data(), map.data()) == GIF_OK) {
        for (int i = 0; i < size; ++i)
            palette.push_back(qRgb(map[static_cast<std::size_t>(i)].Red, map[static_cast<std::size_t>(i)].Green,
                                   map[static_cast<std::size_t>(i)].Blue));
    }
    return palette;
}

GifAnimation::GifAnimation(QSize size, std::vector<QRgb> palette) : size_(size), palette_(std::move(palette))
{
    // A single black entry keeps Nearest from running on an empty palette.
    if (palette_.empty())
        palette_.push_back(qRgb(0, 0, 0));
    int error = 0;
    gif_ = EGifOpen(&bytes_, WriteToString, &error);
    if (!gif_) {
        failed_ = true;
        return;
    }
    // giflib wants a power of two: the palette is padded with black.
    int mapSize = 2;
    // The padded size is the smallest power of two, at least 2, that holds the palette: 130
    // colours give 256, 3 give 4, 1 gives 2.
    while (static_cast<std::size_t>(mapSize) < palette_.size())
        mapSize *= 2;
    std::vector<GifColorType> colours(static_cast<std::size_t>(mapSize), GifColorType{0, 0, 0});
    for (std::size_t i = 0; i < palette_.size(); ++i)
        colours[i] = {static_cast<GifByteType>(qRed(palette_[i])), static_cast<GifByteType>(qGreen(palette_[i])),
                      static_cast<GifByteType>(qBlue(palette_[i]))};
    ColorMapObject* map = GifMakeMapObject(mapSize, colours.data());
    // GIF89 is selected because the graphics control and application extensions need it.
    EGifSetGifVersion(gif_, true);
    // Looping for ever: the Netscape application block with a count of 0.
    static const char application[] = "NETSCAPE2.0";
    static const GifByteType loop[] = {1, 0, 0};
    // The || chain stops at the first failing call. Any failure makes Add refuse frames and Finish
    // return nothing.
    failed_ = !map || EGifPutScreenDesc(gif_, size_.width(), size_.height(), 8, 0, map) != GIF_OK ||
              EGifPutExtensionLeader(gif_, APPLICATION_EXT_FUNC_CODE) != GIF_OK ||
              EGifPutExtensionBlock(gif_, 11, application) != GIF_OK ||
              EGifPutExtensionBlock(gif_, 3, loop) != GIF_OK || EGifPutExtensionTrailer(gif_) != GIF_OK;
    GifFreeMapObject(map);
}

// gif_ is closed here only if Finish has not already closed it and set it to null; the bytes are
// then dropped.
GifAnimation::~GifAnimation()
{
    if (gif_) {
        int error = 0;
        EGifCloseFile(gif_, &error);
    }
}

// Squared distance in RGB picks the nearest entry, the lowest index winning ties. Results are
// memoised per colour, since a film repeats few colours across many pixels.
std::uint8_t GifAnimation::Nearest(QRgb colour)
{
    const auto found = nearest_.find(colour);
    if (found != nearest_.end())
        return found->second;
    std::uint8_t best = 0;
    int bestDistance = std::numeric_limits<int>::max();
    for (std::size_t i = 0; i < palette_.size(); ++i) {
        const int r = qRed(colour) - qRed(palette_[i]);
        const int g = qGreen(colour) - qGreen(palette_[i]);
        const int b = qBlue(colour) - qBlue(palette_[i]);
        const int distance = r * r + g * g + b * b;
        if (distance < bestDistance) {
            bestDistance = distance;
            best = static_cast<std::uint8_t>(i);
        }
    }
    nearest_.emplace(colour, best);
    return best;
}

bool GifAnimation::Add(const QImage& frame, int centiseconds)
{
    // A wrong-sized frame is refused without setting failed_, so later frames of the right size
    // can still be added.
    if (failed_ || frame.size() != size_)
        return false;
    const QImage image = frame.convertToFormat(QImage::Format_RGB32);
    const int width = size_.width();
    const int height = size_.height();
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < width; ++x)
            pixels[static_cast<std::size_t>(y * width + x)] = Nearest(line[x] | 0xFF000000u);
    }

    // Only the rectangle that changed is stored; the frame before stays
    // under it. An unchanged frame stores one pixel.
    int left = 0, top = 0, right = 0, bottom = 0;
    // The first frame is stored whole. Later ones are compared as palette indices, so a colour
    // change that maps to the same index counts as no change.
    if (previous_.empty()) {
        right = width - 1;
        bottom = height - 1;
    } else {
        left = width;
        top = height;
        right = -1;
        bottom = -1;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                if (pixels[static_cast<std::size_t>(y * width + x)] !=
                    previous_[static_cast<std::size_t>(y * width + x)]) {
                    // Example: changes at (3,5) and (10,7) give left 3, right 10, top 5 and bottom
                    // 7, an 8 by 3 rectangle.
                    left = std::min(left, x);
                    right = std::max(right, x);
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
        // No change at all writes the single pixel at (0,0) again. Because of DISPOSE_DO_NOT, the
        // picture stays and the frame's delay still counts.
        if (right < 0)
            left = right = top = bottom = 0;
    }

    GraphicsControlBlock control{};
    control.DisposalMode = DISPOSE_DO_NOT;
    control.UserInputFlag = false;
    control.DelayTime = std::max(2, centiseconds);
    control.TransparentColor = NO_TRANSPARENT_COLOR;
    GifByteType extension[4];
    const std::size_t length = EGifGCBToExtension(&control, extension);
    const int across = right - left + 1;
    if (EGifPutExtension(gif_, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(length), extension) != GIF_OK ||
        EGifPutImageDesc(gif_, left, top, across, bottom - top + 1, false, nullptr) != GIF_OK) {
        failed_ = true;
        return false;
    }
    for (int y = top; y <= bottom; ++y)
        if (EGifPutLine(gif_, pixels.data() + y * width + left, across) != GIF_OK) {
            failed_ = true;
            return false;
        }
    // The whole frame's indices are kept, not just the rectangle, for the next comparison.
    previous_ = std::move(pixels);
    return true;
}

std::string GifAnimation::Finish()
{
    if (!gif_)
        return {};
    int error = 0;
    // Closing writes the trailer through WriteToString. Setting gif_ to null stops the destructor
    // from closing again and makes a second Finish return empty.
    const bool closed = EGifCloseFile(gif_, &error) == GIF_OK;
    gif_ = nullptr;
    if (failed_ || !closed)
        return {};
    return bytes_;
}

} // namespace kelvory
