#pragma once

#include "document/DocumentLifecycle.h"
#include "document/VitaforgeDoc.h"

#include <QObject>
#include <QStringList>
#include <memory>

class CMainFrame;

// The program: its one résumé, the lifecycle that opens and saves it, and the
// main window. InitInstance runs the start-up; the program cannot run without
// its professions library, so a library that cannot be read ends it there.
class CVitaforgeApp : public QObject
{
    Q_OBJECT

public:
    CVitaforgeApp();
    ~CVitaforgeApp() override;

    // Loads the settings and the library's section titles, registers the
    // template file type, makes the main window, then opens the template that
    // arguments name or starts a new résumé. False when the program must end:
    // the settings or library failed (messages 138 and 137), or the first
    // résumé could not be had.
    bool InitInstance(const QStringList& arguments);

    CMainFrame* GetMainFrame() const { return m_pFrame.get(); }
    CVitaforgeDoc& GetDocument() { return m_doc; }
    CDocumentLifecycle& GetLifecycle() { return *m_pLifecycle; }

private:
    bool ProcessCommandLine(const QStringList& arguments);

    CVitaforgeDoc m_doc;
    std::unique_ptr<CDocumentLifecycle> m_pLifecycle;
    std::unique_ptr<CMainFrame> m_pFrame;
};
