// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/QtSettingsStore.h"

#include <QSettings>

#include "ui/QtText.h"

namespace kelvory {

namespace {

// Key names compare without regard to letter case, as on the platform the
// game was first made for; a key keeps the spelling it was first written in.
QString StoredKey(QSettings& settings, const QString& key)
{
    const QStringList keys = settings.childKeys();
    for (const QString& stored : keys)
        if (stored.compare(key, Qt::CaseInsensitive) == 0)
            return stored;
    return key;
}

} // namespace

std::string QtSettingsStore::Read(const std::string& application, const std::string& section,
                                  const std::string& key)
{
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, "Kelvory", FromCp1252(application));
    settings.beginGroup(FromCp1252(section));
    const QString value = settings.value(StoredKey(settings, FromCp1252(key))).toString();
    return ToCp1252(value);
}

void QtSettingsStore::Write(const std::string& application, const std::string& section, const std::string& key,
                            const std::string& value)
{
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, "Kelvory", FromCp1252(application));
    settings.beginGroup(FromCp1252(section));
    settings.setValue(StoredKey(settings, FromCp1252(key)), FromCp1252(value));
    settings.sync();
}

} // namespace kelvory
