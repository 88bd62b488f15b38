// Feeds arbitrary bytes to start-up as the user's settings file, and reads
// every value the program reads from it when it starts: the program's
// settings with the path rule for the library, the recent files, the look,
// the main window's geometry and layout, the profession editor's size.

#include "FuzzSupport.h"
#include "document/RecentFileList.h"
#include "platform/Paths.h"
#include "platform/ProfileNames.h"
#include "platform/ProfileStore.h"
#include "platform/ProfileValues.h"
#include "platform/WindowState.h"
#include "product/Settings.h"
#include "product/UserLibrary.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QMainWindow>
#include <QSettings>
#include <QToolBar>
#include <memory>

namespace
{
CSilentUserInterface g_silent;

// Like the program's main window: one toolbar, no dock widgets. Each input
// gets a new one, as each start of the program does, and it is gone before
// exit: a window kept in a static was destroyed among the exit handlers,
// where Qt's own statics may already be gone, and once restoring had given
// it a native window it crashed there.
std::unique_ptr<QMainWindow> NewMainWindow()
{
    auto pWindow = std::make_unique<QMainWindow>();
    pWindow->addToolBar(QStringLiteral("Standard"))->setObjectName(QStringLiteral("Standard"));
    return pWindow;
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(*argc, *argv);
    SetUserInterface(&g_silent);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The settings store keeps the files it has read, and reads one again
    // when its size or time changed: each input gets a time of its own.
    static qint64 nRun = 0;
    const QString strFolder = FuzzScratchPath(QStringLiteral("config"));
    const QString strFile = strFolder + u'/' + Profile::kOrganization.toString() + u'/' +
                            Profile::kApplication.toString() + QStringLiteral(".conf");
    if (nRun == 0)
    {
        QDir().mkpath(strFile.section(u'/', 0, -2));
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, strFolder);
    }
    if (!WriteFuzzInput(strFile, data, size))
        return 0;
    QFile(strFile).setFileTime(QDateTime::fromSecsSinceEpoch(++nRun, Qt::UTC),
                               QFileDevice::FileModificationTime);

    CSettings& settings = CSettings::Instance();
    // As an installed program's first run places the library it names.
    const QString strStored = ReadProfileString(QStringLiteral("DatabaseName"), QString());
    ResolveProgramPath(
        settings.GetDataFolder(),
        UserLibraryName({strStored, QStringLiteral("Database.xml"), settings.GetDataFolder(),
                         FuzzScratchPath(QStringLiteral("data")), false}));
    // A small library, so that each input costs the settings, not a parse of
    // the shipped library.
    settings.LoadWithLibrary(QStringLiteral(FUZZ_FIXTURES "/library-small.xml"));
    for (int i = 0; i <= settings.GetLinkCount(); ++i)
        settings.GetLink(i);
    settings.GetHowToUsePath();
    settings.GetContributePath();

    CRecentFileList recent;
    ReadProfileInt(QStringLiteral("ApplicationLook"), 0);
    {
        const std::unique_ptr<QSettings> pStore = OpenProfileStore();
        const std::unique_ptr<QMainWindow> pWindow = NewMainWindow();
        pWindow->restoreGeometry(pStore->value(QStringLiteral("MainFrame/Geometry")).toByteArray());
        const QByteArray state = pStore->value(QStringLiteral("MainFrame/State")).toByteArray();
        if (IsRestorableWindowState(state, 1))
            pWindow->restoreState(state);
        pStore->value(QStringLiteral("ProfessionEditor/Size")).toSize();
    }
    return 0;
}
