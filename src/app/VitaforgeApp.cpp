#include "app/VitaforgeApp.h"

#include "app/FirstShown.h"
#include "app/MainFrame.h"
#include "platform/FileTypeRegistration.h"
#include "product/Settings.h"

#include <QGuiApplication>

using namespace Qt::Literals::StringLiterals;

namespace
{
const QString kRecoverOption = u"--recover"_s;
} // namespace

CVitaforgeApp::CVitaforgeApp()
    : m_pLifecycle(std::make_unique<CDocumentLifecycle>(m_doc)),
      m_pAutosave(std::make_unique<CAutosave>(m_doc, *m_pLifecycle))
{
}

CVitaforgeApp::~CVitaforgeApp() = default;

bool CVitaforgeApp::InitInstance(const QStringList& arguments)
{
    // Load has told the user what is wrong with the library.
    if (!CSettings::Instance().Load(true))
        return false;
    // Writing the file type's entries and updating the desktop's caches can
    // wait until the user sees a window.
    CFirstShown::Instance().Queue([strProgram = QCoreApplication::applicationFilePath()]
                                  { RegisterTemplateFileType(strProgram); });
    // The main window is made once the résumé has started: the profession
    // choice comes up without waiting for it, and the window, which is built
    // from the document, opens on the résumé as started.
    if (!ProcessCommandLine(arguments))
        return false;
    m_pFrame = std::make_unique<CMainFrame>(m_doc, *m_pLifecycle);
    m_pFrame->show();
    WriteWhenInactive();
    return true;
}

// Focus going to another program is when a machine is most likely left alone
// (or a crash elsewhere takes the session down): the changes are kept then too.
void CVitaforgeApp::WriteWhenInactive()
{
    if (!qGuiApp)
        return;
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, m_pAutosave.get(),
            [this](Qt::ApplicationState state)
            {
                if (state != Qt::ApplicationActive)
                    m_pAutosave->WriteNow();
            });
}

// Changes left by earlier runs come first: the first one recovered takes the
// place of the new résumé. A template named on the command line is opened
// (recovered changes then open in windows of their own); otherwise a new
// résumé starts with the choice of its profession. A recovery entry that
// cannot be had ("--recover") leaves the usual start. With no résumé open yet,
// any failure, a cancelled choice included, ends the program.
bool CVitaforgeApp::ProcessCommandLine(const QStringList& arguments)
{
    CStartupRecovery recovery(*m_pLifecycle, *m_pAutosave, m_recoveryStore);
    recovery.SetLauncher(m_launch);
    const QString strFirst = arguments.value(1);
    if (strFirst == kRecoverOption)
        return recovery.RecoverNamed(arguments.value(2)) || StartWith(QString());
    // With a template to open, nothing recovered opens in this window.
    if (recovery.OfferLeftovers(strFirst.isEmpty()))
        return true;
    return StartWith(strFirst);
}

// Opens strPath, or starts a new résumé when it is empty.
bool CVitaforgeApp::StartWith(const QString& strPath)
{
    const CDocumentLifecycle::EResult result =
        strPath.isEmpty() ? m_pLifecycle->NewDocument() : m_pLifecycle->OpenDocument(strPath);
    return result == CDocumentLifecycle::EResult::Done;
}
