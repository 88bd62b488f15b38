#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <optional>

// Points everything the platform code touches at a fresh temporary folder:
// HOME (and with it the test-mode data and documents folders), the settings
// files of both scopes, and PATH (an empty folder, so no desktop tool runs).
// The environment variables are restored when the object is destroyed.
class CIsolatedEnvironment
{
public:
    CIsolatedEnvironment();
    ~CIsolatedEnvironment();
    CIsolatedEnvironment(const CIsolatedEnvironment&) = delete;
    CIsolatedEnvironment& operator=(const CIsolatedEnvironment&) = delete;

    bool IsValid() const { return m_dir.isValid(); }
    QString Root() const { return m_dir.path(); }
    // The folder that PATH names; empty unless a test puts programs there.
    QString BinFolder() const;
    QString SettingsFolder() const;
    QString SystemSettingsFolder() const;
    // The user's settings file of the program, and the system-wide one.
    QString SettingsFile() const;
    QString SystemSettingsFile() const;

private:
    QTemporaryDir m_dir;
    std::optional<QByteArray> m_baOldHome;
    std::optional<QByteArray> m_baOldPath;
};
