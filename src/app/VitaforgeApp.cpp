#include "app/VitaforgeApp.h"

#include "app/MainFrame.h"
#include "platform/FileTypeRegistration.h"
#include "product/Settings.h"

#include <QCoreApplication>

CVitaforgeApp::CVitaforgeApp() : m_pLifecycle(std::make_unique<CDocumentLifecycle>(m_doc))
{
}

CVitaforgeApp::~CVitaforgeApp() = default;

bool CVitaforgeApp::InitInstance(const QStringList& arguments)
{
    // Load has told the user what is wrong with the library.
    if (!CSettings::Instance().Load())
        return false;
    RegisterTemplateFileType(QCoreApplication::applicationFilePath());
    m_pFrame = std::make_unique<CMainFrame>(m_doc, *m_pLifecycle);
    if (!ProcessCommandLine(arguments))
    {
        m_pFrame.reset();
        return false;
    }
    m_pFrame->show();
    return true;
}

// A template named on the command line is opened; otherwise a new résumé
// starts with the choice of its profession. With no résumé open yet, any
// failure, a cancelled choice included, ends the program.
bool CVitaforgeApp::ProcessCommandLine(const QStringList& arguments)
{
    const QString strPath = arguments.value(1);
    const CDocumentLifecycle::EResult result =
        strPath.isEmpty() ? m_pLifecycle->NewDocument() : m_pLifecycle->OpenDocument(strPath);
    return result == CDocumentLifecycle::EResult::Done;
}
