/*
 * Redirects HOME, PATH and both QSettings scopes into the temporary folder on construction and
 * puts the variables back on destruction. Whether each variable was set is kept apart from its
 * value, so an unset one is unset again rather than set empty.
 */
#include "IsolatedEnvironment.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

using namespace Qt::Literals::StringLiterals;

namespace
{
std::optional<QByteArray> Variable(const char* pszName)
{
    if (!qEnvironmentVariableIsSet(pszName))
        return std::nullopt;
    return qgetenv(pszName);
}

void Restore(const char* pszName, const std::optional<QByteArray>& baValue)
{
    if (baValue)
        qputenv(pszName, *baValue);
    else
        qunsetenv(pszName);
}
} // namespace

CIsolatedEnvironment::CIsolatedEnvironment()
    : m_baOldHome(Variable("HOME")), m_baOldPath(Variable("PATH"))
{
    // Test mode sends QStandardPaths to test locations under HOME, which is pointed at the
    // temporary folder next.
    QStandardPaths::setTestModeEnabled(true);
    QDir().mkpath(BinFolder());
    qputenv("HOME", QFile::encodeName(m_dir.path()));
    // PATH names only the bin folder, so a program started by name is found only if a test put it
    // there.
    qputenv("PATH", QFile::encodeName(BinFolder()));
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, SettingsFolder());
    QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, SystemSettingsFolder());
}

CIsolatedEnvironment::~CIsolatedEnvironment()
{
    Restore("HOME", m_baOldHome);
    Restore("PATH", m_baOldPath);
}

QString CIsolatedEnvironment::BinFolder() const
{
    return m_dir.path() + u"/bin"_s;
}

QString CIsolatedEnvironment::SettingsFolder() const
{
    return m_dir.path() + u"/settings"_s;
}

QString CIsolatedEnvironment::SystemSettingsFolder() const
{
    return m_dir.path() + u"/system"_s;
}

QString CIsolatedEnvironment::SettingsFile() const
{
    return SettingsFolder() + u"/Kavello/Vitaforge.conf"_s;
}

QString CIsolatedEnvironment::SystemSettingsFile() const
{
    return SystemSettingsFolder() + u"/Kavello/Vitaforge.conf"_s;
}
