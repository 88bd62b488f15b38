#pragma once

#include <QList>
#include <QMainWindow>
#include <QMap>

class CDocumentLifecycle;
class CVitaforgeDoc;
class CVitaforgeView;
class QAction;
class QActionGroup;
class QMenu;
class QTabWidget;
class QToolBar;

// The program's one window: the menus, the toolbar "Standard", the status
// bar, the links menu, the application looks, and the commands that belong to
// no page. The File commands drive the document's lifecycle.
class CMainFrame : public QMainWindow
{
    Q_OBJECT

public:
    static constexpr int kMinimumWidth = 800;
    static constexpr int kMinimumHeight = 600;
    static constexpr int kFirstLinkCommand = 1707;
    static constexpr int kLinkCommands = 20;

    CMainFrame(CVitaforgeDoc& doc, CDocumentLifecycle& lifecycle);
    ~CMainFrame() override;

    // The action of a command number, or null.
    QAction* Command(int nCommand) const { return m_commands.value(nCommand); }
    QMenu* LinksMenu() const { return m_pLinksMenu; }
    CVitaforgeView* GetView() const { return m_pView; }
    QTabWidget* PageSheet() const;
    // The address each link command opens, by its index.
    const QStringList& LinkAddresses() const { return m_linkAddresses; }

    // The profession editor saved the program's library: reloads the
    // suggestions once the current event is done.
    void PostProfessionsUpdated();

signals:
    // The suggestions were read again; the pages refresh their lists.
    void SuggestionsReloaded();

protected:
    void closeEvent(QCloseEvent* pEvent) override;
    void dragEnterEvent(QDragEnterEvent* pEvent) override;
    void dropEvent(QDropEvent* pEvent) override;

private:
    void CreateCommands();
    QAction* AddCommand(int nCommand, void (CMainFrame::*pHandler)());
    void CreateMenus();
    void CreateFileMenu();
    void CreateEditMenu();
    void CreateOutputCommands();
    void CreateLinksMenu();
    void CreateLooks();
    void CreateToolBar();
    void CreateStatusBar();
    void UpdateRecentFiles();
    void UpdateTitle();
    void RestoreLayout();
    void SaveLayout() const;
    void ChooseLook(int nLook);

    void OnFileNew();
    void OnFileOpen();
    void OnFileNewFromJsonResume();
    void OnFileSave();
    void OnFileSaveAs();
    void OnSaveResume();
    void OnPrint();
    void OnAppExit();
    void OnOptions();
    void OnUpdate();
    void OnHowToUse();
    void OnContribute();
    void OnAbout();
    void OnProfessionsUpdated();
    void OnProfessionsImport();
    void OnProfessionsLibrary();
    void OnProfessionEditor();
    bool CloseProfessionEditors();

    CVitaforgeDoc& m_doc;
    CDocumentLifecycle& m_lifecycle;
    QMap<int, QAction*> m_commands;
    // Print Preview and the exports, in menu order.
    QList<QAction*> m_outputCommands;
    QAction* m_pPrintPreview = nullptr;
    QMenu* m_pFileMenu = nullptr;
    QMenu* m_pLinksMenu = nullptr;
    QList<QAction*> m_recentFileActions;
    QAction* m_pRecentFilesEnd = nullptr;
    QActionGroup* m_pLooks = nullptr;
    QToolBar* m_pToolBar = nullptr;
    CVitaforgeView* m_pView = nullptr;
    QStringList m_linkAddresses;
};
