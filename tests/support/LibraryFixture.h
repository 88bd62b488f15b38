#pragma once

#include "FakeUserInterface.h"
#include "IsolatedEnvironment.h"
#include "TestFiles.h"
#include "product/Settings.h"

#include <QSettings>
#include <QVariant>

// An isolated environment whose settings name a library under
// tests/fixtures/, with scripted user-interface services. The settings are
// stored, not loaded: start-up tests load them as the program does, the
// others call LoadSettings.
class CLibraryFixture
{
public:
    explicit CLibraryFixture(const QString& strLibrary = QStringLiteral("library-small.xml"))
    {
        UseLibrary(FixturePath(strLibrary));
    }

    static void Put(const QString& strName, const QVariant& value)
    {
        QSettings store(QStringLiteral("Kavello"), QStringLiteral("Vitaforge"));
        store.setValue(QStringLiteral("Workspace/") + strName, value);
        store.sync();
    }

    static QVariant Get(const QString& strName)
    {
        QSettings store(QStringLiteral("Kavello"), QStringLiteral("Vitaforge"));
        return store.value(QStringLiteral("Workspace/") + strName);
    }

    // Names the library (a full path) that the next LoadSettings reads.
    static void UseLibrary(const QString& strPath) { Put(QStringLiteral("DatabaseName"), strPath); }

    // Loads the settings as start-up does; what that shows is not under test.
    bool LoadSettings()
    {
        const bool bLoaded = CSettings::Instance().Load();
        m_ui.m_messages.clear();
        return bLoaded;
    }

    QString Path(const QString& strName) const { return m_env.Root() + u'/' + strName; }

    CIsolatedEnvironment m_env;
    CFakeUserInterface m_ui;
};
