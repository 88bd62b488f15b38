#pragma once

#include "FakeUserInterface.h"
#include "IsolatedEnvironment.h"
#include "app/Settings.h"

#include <QSettings>
#include <QVariant>

// An isolated environment whose settings name a library under
// tests/fixtures/, with scripted user-interface services.
class CFrameFixture
{
public:
    explicit CFrameFixture(const QString& strLibrary = QStringLiteral("library-small.xml"))
    {
        Put(QStringLiteral("DatabaseName"),
            QString(QStringLiteral(VITAFORGE_FIXTURES_DIR "/") + strLibrary));
    }

    static void Put(const QString& strName, const QVariant& value)
    {
        QSettings store(QStringLiteral("Kavello"), QStringLiteral("Vitaforge"));
        store.setValue(QStringLiteral("Workspace/") + strName, value);
    }

    static QVariant Get(const QString& strName)
    {
        QSettings store(QStringLiteral("Kavello"), QStringLiteral("Vitaforge"));
        return store.value(QStringLiteral("Workspace/") + strName);
    }

    // Loads the settings as start-up does; what that shows is not under test.
    void LoadSettings()
    {
        CSettings::Instance().Load();
        m_ui.m_messages.clear();
    }

    QString Path(const QString& strName) const { return m_env.Root() + u'/' + strName; }

    CIsolatedEnvironment m_env;
    CFakeUserInterface m_ui;
};
