// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Core text (Windows-1252 bytes) at the Qt boundary, one way for every window.
#pragma once

#include <QString>
#include <string>

namespace kelvory {

QString FromCp1252(const std::string& cp1252);
// For text shown to the player: the core's CR LF and lone CR line breaks
// become the LF that Qt's labels and boxes break on.
QString ShownText(const std::string& cp1252);
// Characters Windows-1252 cannot hold become "?".
std::string ToCp1252(const QString& text);

std::string PlainLineBreaks(const std::string& text);

} // namespace kelvory
