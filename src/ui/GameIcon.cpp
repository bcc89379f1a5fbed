// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/GameIcon.h"

namespace kelvory {

QIcon GameIcon()
{
    return QIcon::fromTheme("org.kelvory.kelvory", QIcon(":/icons/org.kelvory.kelvory.svg"));
}

} // namespace kelvory
