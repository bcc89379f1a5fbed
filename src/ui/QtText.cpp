// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/QtText.h"

#include "shell/TextEncoding.h"

namespace kelvory {

QString FromCp1252(const std::string& cp1252)
{
    return QString::fromStdString(Cp1252ToUtf8(cp1252));
}

QString ShownText(const std::string& cp1252)
{
    return FromCp1252(PlainLineBreaks(cp1252));
}

std::string ToCp1252(const QString& text)
{
    return Utf8ToCp1252(text.toStdString());
}

// Each CR becomes one LF and an LF straight after a CR is dropped, while a lone LF passes as it
// is: "a\r\nb\rc\nd" becomes "a\nb\nc\nd".
std::string PlainLineBreaks(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            out += '\n';
            // Skips the LF of a CR LF pair, which would otherwise give a second, empty line.
            if (i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

} // namespace kelvory
