#pragma once

#include "document/Autosave.h"
#include "document/DocumentLifecycle.h"
#include "document/RecoveryStore.h"
#include "document/StartupRecovery.h"
#include "document/VitaforgeDoc.h"

#include <QObject>
#include <QStringList>
#include <memory>

class CMainFrame;

// The program: its one résumé, the lifecycle that opens and saves it, the
// autosave that keeps its unsaved changes for recovery, and the main window.
// InitInstance runs the start-up; the program cannot run without its
// professions library, so a library that cannot be read ends it there.
class CVitaforgeApp : public QObject
{
    Q_OBJECT

public:
    CVitaforgeApp();
    ~CVitaforgeApp() override;

    // Loads the settings and the library's section titles, registers the
    // template file type, makes the main window, offers the changes earlier
    // runs left, then opens the template that arguments name (or, after
    // "--recover PATH", that recovery entry) or starts a new résumé unless one
    // was recovered. False when the program must end: the settings or library
    // failed (messages 138 and 137), or the first résumé could not be had.
    bool InitInstance(const QStringList& arguments);

    CMainFrame* GetMainFrame() const { return m_pFrame.get(); }
    CVitaforgeDoc& GetDocument() { return m_doc; }
    CDocumentLifecycle& GetLifecycle() { return *m_pLifecycle; }
    CAutosave& GetAutosave() { return *m_pAutosave; }
    // How further recovered résumés get their windows; set before
    // InitInstance (tests record instead of starting programs).
    void SetRecoveryLauncher(CStartupRecovery::Launcher launch) { m_launch = std::move(launch); }

private:
    bool ProcessCommandLine(const QStringList& arguments);
    bool StartWith(const QString& strPath);
    void WriteWhenInactive();

    CVitaforgeDoc m_doc;
    std::unique_ptr<CDocumentLifecycle> m_pLifecycle;
    // Destroyed after the window: a normal end removes the kept changes.
    std::unique_ptr<CAutosave> m_pAutosave;
    CRecoveryStore m_recoveryStore;
    CStartupRecovery::Launcher m_launch = &CStartupRecovery::LaunchProgram;
    std::unique_ptr<CMainFrame> m_pFrame;
};
