#include "shell/QtSettingsStore.h"

#include <QSettings>

#include "shell/TextEncoding.h"

namespace kelvory {

namespace {

QString ToQt(const std::string& cp1252)
{
    return QString::fromStdString(Cp1252ToUtf8(cp1252));
}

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
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, "Kelvory", ToQt(application));
    settings.beginGroup(ToQt(section));
    const QString value = settings.value(StoredKey(settings, ToQt(key))).toString();
    return Utf8ToCp1252(value.toStdString());
}

void QtSettingsStore::Write(const std::string& application, const std::string& section, const std::string& key,
                            const std::string& value)
{
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, "Kelvory", ToQt(application));
    settings.beginGroup(ToQt(section));
    settings.setValue(StoredKey(settings, ToQt(key)), ToQt(value));
    settings.sync();
}

} // namespace kelvory
