// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Must not build: Qt belongs to the front-end alone.
#include <QString>
