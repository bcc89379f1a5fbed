// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/GlyphPainter.h"

#include <QHash>
#include <QPainter>
#include <QSvgRenderer>

#include <cmath>
#include <map>
#include <memory>

// The drawings are compiled into the front-end library; a static library's
// resources must be registered by a call from code that is linked.
static void RegisterAssets()
{
    // Q_INIT_RESOURCE cannot be used inside a namespace, which is why this wrapper sits before
    // namespace kelvory; it makes the ":/glyphs/" and ":/pictures/" paths used below resolve.
    Q_INIT_RESOURCE(assets);
}

namespace kelvory {

namespace {

// One drawing per glyph code: file is the base name under :/glyphs/, without the ".svg" that
// Render adds.
struct GlyphFile {
    unsigned char code;
    const char* file;
};

// FileOf searches this table in order, and Codes() returns the codes in this order; a code listed
// twice would only ever resolve to its first entry.
const GlyphFile GlyphFiles[] = {
    {0x28, "telephone"},    {0x39, "mouse"},         {0x3A, "computer"},     {0x3C, "diskette-small"},
    {0x3D, "diskette-large"}, {0x4A, "face"},        {0x4E, "skull"},        {0x62, "worm"},
    {0x76, "false-floor"},  {0xB0, "grid"},          {0xB4, "gate"},         {0xD7, "arrow-left"},
    {0xD8, "arrow-right"},  {0xD9, "arrow-up"},      {0xDA, "arrow-down"},   {0xDD, "elevator"},
    {0xFF, "flag"},
};

void EnsureAssets()
{
    // A function-local static set by a lambda runs the registration once, on the first call, and
    // C++11 makes that first run thread-safe; later calls only read the flag.
    static const bool registered = [] {
        RegisterAssets();
        return true;
    }();
    (void)registered;
}

QSvgRenderer* Renderer(const QString& resource)
{
    EnsureAssets();
    // Renderers live until the program ends, one per path. A path whose SVG failed to load is
    // stored as well, so each later call returns null for it without loading the file again.
    static std::map<QString, std::unique_ptr<QSvgRenderer>> renderers;
    auto found = renderers.find(resource);
    if (found == renderers.end())
        found = renderers.emplace(resource, std::make_unique<QSvgRenderer>(resource)).first;
    // isValid is false when the resource is missing or is not readable SVG.
    return found->second->isValid() ? found->second.get() : nullptr;
}

// A linear search; null for a code with no drawing, which HasGlyph and Render both read as "no
// glyph".
const char* FileOf(unsigned char code)
{
    for (const GlyphFile& glyph : GlyphFiles)
        if (glyph.code == code)
            return glyph.file;
    return nullptr;
}

} // namespace

const std::vector<unsigned char>& GlyphPainter::Codes()
{
    // Built from the table on the first call and returned by reference for the life of the
    // program.
    static const std::vector<unsigned char> codes = [] {
        std::vector<unsigned char> all;
        for (const GlyphFile& glyph : GlyphFiles)
            all.push_back(glyph.code);
        return all;
    }();
    return codes;
}

bool GlyphPainter::HasGlyph(unsigned char code)
{
    return FileOf(code) != nullptr;
}

QImage GlyphPainter::Render(unsigned char code, const QColor& colour, int size)
{
    const char* file = FileOf(code);
    // An unknown code or a size of zero or less gives a null image, and the cache is never
    // touched.
    if (file == nullptr || size <= 0)
        return {};
    // Boards repaint cells one by one during animations: keep what was drawn.
    static QHash<quint64, QImage> cache;
    // The code fills the top 8 bits, the 32-bit ARGB colour bits 24 to 55, and the size the low 24
    // bits. For example, code 0x4A, opaque red 0xFFFF0000 and size 32 give (0x4A << 56) |
    // (0xFFFF0000 << 24) | 0x20.
    const quint64 key = (quint64(code) << 56) | (quint64(colour.rgba()) << 24) | quint64(size & 0xFFFFFF);
    const auto cached = cache.constFind(key);
    if (cached != cache.constEnd())
        return *cached;

    // For example, code 0x4A becomes ":/glyphs/face.svg".
    QSvgRenderer* renderer = Renderer(QString(":/glyphs/%1.svg").arg(file));
    if (renderer == nullptr)
        return {};
    // A new QImage's pixels are uninitialised, so it is cleared to transparent before drawing.
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The drawing is stretched to fill the whole square, whatever its own aspect ratio.
    renderer->render(&painter, QRectF(0, 0, size, size));
    // The drawing only gives the shape; the cell decides the colour.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    // SourceIn keeps the alpha of each drawn pixel and replaces its colour, so only the shape
    // takes the colour and antialiased edges keep their partial alpha.
    painter.fillRect(image.rect(), colour);
    // Painting must be finished before the image is cached and returned.
    painter.end();

    // A bound on memory: past 2000 entries the whole cache is dropped at once, with no eviction of
    // single entries.
    if (cache.size() > 2000)
        cache.clear();
    cache.insert(key, image);
    return image;
}

void GlyphPainter::Paint(QPainter& painter, const QRectF& cell, unsigned char code, const QColor& colour)
{
    // device() is null when the painter is not active, so a ratio of 1 is used then.
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    // Renders at device pixels so the glyph stays sharp on high-DPI screens: a 24-unit cell at
    // ratio 2.0 gives a 48-pixel image, drawn back into the 24-unit cell. Only the width is read,
    // so a cell that is not square stretches the glyph.
    const int size = static_cast<int>(std::lround(cell.width() * ratio));
    const QImage image = Render(code, colour, size);
    if (!image.isNull())
        painter.drawImage(cell, image);
}

QImage GlyphPainter::Picture(const QString& name, const QSize& size)
{
    // isEmpty is true when either dimension is zero or less. Pictures are not cached: each call
    // renders again.
    if (size.isEmpty())
        return {};
    QSvgRenderer* renderer = Renderer(QString(":/pictures/%1.svg").arg(name));
    if (renderer == nullptr)
        return {};
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer->render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    painter.end();
    return image;
}

} // namespace kelvory
