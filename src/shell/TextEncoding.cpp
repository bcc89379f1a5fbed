// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/TextEncoding.h"

#include <cerrno>
#include <iconv.h>

namespace kelvory {

namespace {

std::string Convert(const char* to, const char* from, const std::string& text, char replacement)
{
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1))
        return text;
    std::string out;
    std::string input = text;
    char* in = input.data();
    std::size_t inLeft = input.size();
    char buffer[256];
    while (inLeft > 0) {
        char* outPtr = buffer;
        std::size_t outLeft = sizeof buffer;
        const std::size_t result = iconv(cd, &in, &inLeft, &outPtr, &outLeft);
        out.append(buffer, static_cast<std::size_t>(outPtr - buffer));
        if (result == static_cast<std::size_t>(-1) && errno != E2BIG) {
            // An unconvertible or malformed sequence: replace one input byte
            // (or one whole UTF-8 sequence) and go on.
            std::size_t skip = 1;
            if (std::string(from) == "UTF-8") {
                const unsigned char lead = static_cast<unsigned char>(*in);
                skip = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
                if (skip > inLeft)
                    skip = inLeft;
            }
            out += replacement;
            in += skip;
            inLeft -= skip;
        }
    }
    iconv_close(cd);
    return out;
}

} // namespace

std::string Cp1252ToUtf8(const std::string& text)
{
    // The five bytes Windows-1252 leaves undefined come out as "?".
    return Convert("UTF-8", "WINDOWS-1252", text, '?');
}

std::string Utf8ToCp1252(const std::string& text)
{
    return Convert("WINDOWS-1252", "UTF-8", text, '?');
}

} // namespace kelvory
