/*
 * The main window around one résumé and its lifecycle. The constructor makes the view, then each
 * command as a QAction stored under its command number, then menus and a toolbar that fetch those
 * actions by number, then the status bar and the saved layout. CreateCommands must run before
 * CreateMenus, and CreateMenus before CreateToolBar and CreateStatusBar, because the View menu
 * creates the two toggles those later steps connect. The lifecycle's signals keep the title and
 * the recent-file entries current. Closing asks the open profession editors and the lifecycle
 * first, and saves the layout only when the close goes ahead.
 */
#include "app/MainFrame.h"

#include "app/AboutDlg.h"
#include "app/ApplicationLook.h"
#include "app/CommandIcon.h"
#include "app/DrawnIcons.h"
#include "app/HelpCommand.h"
#include "app/NewFromJsonResume.h"
#include "app/OptionsCommand.h"
#include "app/ProfessionEditorDlg.h"
#include "app/WebLink.h"
#include "document/DocumentLifecycle.h"
#include "document/VitaforgeDoc.h"
#include "editor/VitaforgePropertySheet.h"
#include "editor/VitaforgeView.h"
#include "editor/controls/StandardIcon.h"
#include "output/ResumeExport.h"
#include "platform/ProfileStore.h"
#include "platform/WindowState.h"
#include "product/Settings.h"
#include "product/Spelling.h"
#include "product/Strings.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QMimeData>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QUndoStack>

using namespace Qt::Literals::StringLiterals;

namespace
{
const QString kLayoutGroup = u"MainFrame"_s;
const QString kTemplateSuffix = u"vft"_s;

// For "Geometry" this gives "MainFrame/Geometry".
QString LayoutKey(const QString& strName)
{
    return kLayoutGroup + u'/' + strName;
}

// The names the looks go by in the View menu.
const std::pair<int, const char16_t*> kLookNames[] = {
    {205, u"Windows Classic"}, {206, u"Light Grey"},  {207, u"Windows"},   {208, u"Light Blue"},
    {209, u"Warm Grey"},       {210, u"Standard"},    {211, u"Soft Blue"}, {212, u"Soft Blue 2"},
    {213, u"Soft Blue 3"},     {214, u"Soft Blue 4"}, {215, u"Blue"},      {216, u"Dark"},
    {217, u"Silver"},          {218, u"Aqua"},        {219, u"System"},
};

// The first template among dropped files, or an empty text.
QString DroppedTemplate(const QMimeData* pData)
{
    // Only local files count, with the suffix compared case-insensitively, so "Resume.VFT"
    // qualifies; the first match is returned and the other files are ignored.
    for (const QUrl& url : pData->urls())
        if (url.isLocalFile() &&
            QFileInfo(url.toLocalFile()).suffix().compare(kTemplateSuffix, Qt::CaseInsensitive) ==
                0)
            return url.toLocalFile();
    return QString();
}
} // namespace

CMainFrame::CMainFrame(CVitaforgeDoc& doc, CDocumentLifecycle& lifecycle)
    : m_doc(doc), m_lifecycle(lifecycle)
{
    setObjectName(u"mainFrame"_s);
    setMinimumSize(kMinimumWidth, kMinimumHeight);
    setAcceptDrops(true);
    m_pView = new CVitaforgeView(doc, this);
    // The view fetches the path through this callback each time it needs it, so it sees the path
    // after a Save As.
    m_pView->SetTemplatePath([this] { return m_lifecycle.GetPathName(); });
    setCentralWidget(m_pView);
    // The view redraws from the reloaded suggestions after an import or an editor save.
    connect(this, &CMainFrame::SuggestionsReloaded, m_pView, &CVitaforgeView::OnUpdate);

    CreateCommands();
    CreateMenus();
    CreateToolBar();
    CreateStatusBar();
    RestoreLayout();

    connect(&m_lifecycle, &CDocumentLifecycle::TitleChanged, this, &CMainFrame::UpdateTitle);
    connect(&m_lifecycle, &CDocumentLifecycle::RecentFilesChanged, this,
            &CMainFrame::UpdateRecentFiles);
    UpdateTitle();
    UpdateRecentFiles();
}

CMainFrame::~CMainFrame() = default;

QTabWidget* CMainFrame::PageSheet() const
{
    return m_pView->GetSheet();
}

QAction* CMainFrame::AddCommand(int nCommand, void (CMainFrame::*pHandler)())
{
    auto* pAction = new QAction(LoadMenuText(nCommand), this);
    pAction->setObjectName(u"command%1"_s.arg(nCommand));
    // The first line of the command's string becomes the status tip and the second the tooltip;
    // with no second line the tooltip repeats the first, so "Create a résumé\nNew" gives the
    // status tip "Create a résumé" and the tooltip "New".
    const QStringList prompt = LoadString(nCommand).split(u'\n');
    pAction->setStatusTip(prompt.value(0).trimmed());
    pAction->setToolTip(prompt.value(1, prompt.value(0)).trimmed());
    // With no handler the action starts disabled; the View toggles are enabled again by
    // CreateMenus.
    if (pHandler)
        connect(pAction, &QAction::triggered, this, pHandler);
    else
        pAction->setEnabled(false); // its work comes with a later part of the program
    m_commands.insert(nCommand, pAction);
    return pAction;
}

void CMainFrame::CreateCommands()
{
    AddCommand(ID_FILE_NEW, &CMainFrame::OnFileNew)->setShortcut(QKeySequence::New);
    AddCommand(ID_FILE_OPEN, &CMainFrame::OnFileOpen)->setShortcut(QKeySequence::Open);
    AddCommand(ID_FILE_SAVE, &CMainFrame::OnFileSave)->setShortcut(QKeySequence::Save);
    AddCommand(ID_FILE_SAVE_AS, &CMainFrame::OnFileSaveAs);
    AddCommand(ID_FILE_SAVE_RESUME, &CMainFrame::OnSaveResume);
    AddCommand(ID_FILE_PRINT, &CMainFrame::OnPrint)->setShortcut(QKeySequence::Print);
    CreateOutputCommands();
    AddCommand(ID_APP_EXIT, &CMainFrame::OnAppExit);
    AddCommand(ID_PROFESSIONS_LIBRARY, &CMainFrame::OnProfessionsLibrary);
    AddCommand(ID_PROFESSIONS_IMPORT, &CMainFrame::OnProfessionsImport);
    AddCommand(ID_PROFESSIONS_EDITOR, &CMainFrame::OnProfessionEditor);
    AddCommand(ID_TOOLS_OPTIONS, &CMainFrame::OnOptions);
    AddCommand(ID_TOOLS_UPDATE, &CMainFrame::OnUpdate);
    AddCommand(ID_HELP_HOW_TO_USE, &CMainFrame::OnHowToUse);
    AddCommand(ID_HELP_CONTRIBUTE, &CMainFrame::OnContribute);
    AddCommand(ID_APP_ABOUT, &CMainFrame::OnAbout);

    // The style's icons for a new and an opened file are too pale to read on
    // a light window; those two are drawn here.
    const QStyle* pStyle = style();
    // The theme's icon comes first, and the style's standard pixmap is the fallback.
    const auto icon = [pStyle](const QString& strTheme, QStyle::StandardPixmap fallback)
    { return CommandIcon(strTheme, StandardIcon(pStyle, fallback)); };
    // New and Open fall back to the drawn icons instead of the style's.
    m_commands[ID_FILE_NEW]->setIcon(CommandIcon(u"document-new"_s, NewDocumentIcon()));
    m_commands[ID_FILE_OPEN]->setIcon(CommandIcon(u"document-open"_s, OpenFolderIcon()));
    m_commands[ID_FILE_SAVE]->setIcon(icon(u"document-save"_s, QStyle::SP_DialogSaveButton));
    m_commands[ID_FILE_SAVE_RESUME]->setIcon(
        icon(u"document-export"_s, QStyle::SP_FileDialogDetailedView));
    m_commands[ID_FILE_PRINT]->setIcon(icon(u"document-print"_s, QStyle::SP_ComputerIcon));
    m_commands[ID_PROFESSIONS_LIBRARY]->setIcon(icon(u"folder-new"_s, QStyle::SP_DirIcon));
    m_commands[ID_PROFESSIONS_IMPORT]->setIcon(icon(u"document-import"_s, QStyle::SP_ArrowDown));
    m_commands[ID_PROFESSIONS_EDITOR]->setIcon(
        icon(u"accessories-text-editor"_s, QStyle::SP_FileDialogContentsView));
}

// The résumé's outputs beyond the RTF file and the printout. They have no
// command numbers; tests find them by their object names.
void CMainFrame::CreateOutputCommands()
{
    // The handler may be a view member or a lambda; since the view is the connection's context,
    // the connection ends when the view is destroyed.
    const auto add = [this](EText text, const QString& strName, auto handler)
    {
        auto* pAction = new QAction(LoadText(text), this);
        pAction->setObjectName(strName);
        connect(pAction, &QAction::triggered, m_pView, handler);
        m_outputCommands.append(pAction);
        return pAction;
    };
    // Print preview is kept apart so that the File menu can place it after Print instead of among
    // the exports.
    m_pPrintPreview =
        add(EText::MenuPrintPreview, u"printPreviewCommand"_s, &CVitaforgeView::OnPrintPreview);
    add(EText::MenuExportPdf, u"exportPdfCommand"_s,
        [this] { m_pView->OnExport(EResumeFormat::Pdf); });
    add(EText::MenuExportOdt, u"exportOdtCommand"_s,
        [this] { m_pView->OnExport(EResumeFormat::Odt); });
    add(EText::MenuExportDocx, u"exportDocxCommand"_s,
        [this] { m_pView->OnExport(EResumeFormat::Docx); });
    add(EText::MenuExportText, u"exportTextCommand"_s,
        [this] { m_pView->OnExport(EResumeFormat::Text); });
    add(EText::MenuExportJsonResume, u"exportJsonResumeCommand"_s,
        [this] { m_pView->OnExport(EResumeFormat::Json); });
}

void CMainFrame::OnSaveResume()
{
    m_pView->OnSaveResume();
}

void CMainFrame::OnPrint()
{
    m_pView->OnPrint();
}

void CMainFrame::CreateMenus()
{
    CreateFileMenu();
    CreateEditMenu();

    QMenu* pView = menuBar()->addMenu(LoadText(EText::MenuView));
    // Both toggles start checked, matching a toolbar and a status bar that start visible.
    for (const int nCommand : {int(ID_VIEW_TOOLBAR), int(ID_VIEW_STATUS_BAR)})
    {
        QAction* pToggle = AddCommand(nCommand, nullptr);
        pToggle->setEnabled(true);
        pToggle->setCheckable(true);
        pToggle->setChecked(true);
        pView->addAction(pToggle);
    }
    CreateLooks();
    pView->addSeparator();
    pView->addMenu(u"Application &Look"_s)->addActions(m_pLooks->actions());

    QMenu* pProfessions = menuBar()->addMenu(LoadText(EText::MenuProfessions));
    for (const int nCommand :
         {ID_PROFESSIONS_LIBRARY, ID_PROFESSIONS_IMPORT, ID_PROFESSIONS_EDITOR})
        pProfessions->addAction(m_commands[nCommand]);

    QMenu* pTools = menuBar()->addMenu(LoadText(EText::MenuTools));
    pTools->addAction(m_commands[ID_TOOLS_OPTIONS]);
    pTools->addAction(m_commands[ID_TOOLS_UPDATE]);

    CreateLinksMenu();

    QMenu* pHelp = menuBar()->addMenu(LoadText(EText::MenuHelp));
    for (const int nCommand : {ID_HELP_HOW_TO_USE, ID_HELP_CONTRIBUTE, ID_APP_ABOUT})
        pHelp->addAction(m_commands[nCommand]);
}

// Undo and redo of the résumé's history, each named after its step ("Undo
// Add Item"). Ctrl+Z undoes; Ctrl+Shift+Z and Ctrl+Y redo. In a text field
// the field's own undo comes first, as everywhere.
void CMainFrame::CreateEditMenu()
{
    QMenu* pEdit = menuBar()->addMenu(LoadText(EText::EditMenu));
    pEdit->setObjectName(u"editMenu"_s);
    QUndoStack* pStack = m_pView->GetUndoStack();
    QAction* pUndo = pStack->createUndoAction(this, LoadText(EText::UndoPrefix));
    pUndo->setObjectName(u"undoCommand"_s);
    pUndo->setShortcuts(QKeySequence::Undo);
    QAction* pRedo = pStack->createRedoAction(this, LoadText(EText::RedoPrefix));
    pRedo->setObjectName(u"redoCommand"_s);
    pRedo->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    pEdit->addAction(pUndo);
    pEdit->addAction(pRedo);
}

void CMainFrame::CreateFileMenu()
{
    m_pFileMenu = menuBar()->addMenu(LoadText(EText::MenuFile));
    m_pFileMenu->addAction(m_commands[ID_FILE_NEW]);
    QAction* pNewFromJson = m_pFileMenu->addAction(LoadText(EText::MenuNewFromJsonResume));
    pNewFromJson->setObjectName(u"newFromJsonResumeCommand"_s);
    connect(pNewFromJson, &QAction::triggered, this, &CMainFrame::OnFileNewFromJsonResume);
    for (const int nCommand : {ID_FILE_OPEN, ID_FILE_SAVE, ID_FILE_SAVE_AS, ID_FILE_SAVE_RESUME})
        m_pFileMenu->addAction(m_commands[nCommand]);
    // All outputs except print preview, in the order they were created: PDF, ODT, DOCX, text and
    // JSON Resume.
    for (QAction* pExport : m_outputCommands)
        if (pExport != m_pPrintPreview)
            m_pFileMenu->addAction(pExport);
    m_pFileMenu->addSeparator();
    m_pFileMenu->addAction(m_commands[ID_FILE_PRINT]);
    m_pFileMenu->addAction(m_pPrintPreview);
    m_pFileMenu->addSeparator();
    // The recent-file entries are inserted before this separator, so they sit between the two
    // separators and above Exit.
    m_pRecentFilesEnd = m_pFileMenu->addSeparator();
    m_pFileMenu->addAction(m_commands[ID_APP_EXIT]);
}

// The links of the settings, "label\naddress" each, as commands 1707 on.
void CMainFrame::CreateLinksMenu()
{
    m_pLinksMenu = menuBar()->addMenu(LoadText(EText::MenuLinks));
    m_pLinksMenu->setObjectName(u"linksMenu"_s);
    const CSettings& settings = CSettings::Instance();
    for (int i = 0; i < settings.GetLinkCount(); ++i)
    {
        const CWebLink link = ParseWebLink(settings.GetLink(i));
        QAction* pAction = m_pLinksMenu->addAction(link.strLabel);
        // Link i gets the number kFirstLinkCommand + i, so the third link is kFirstLinkCommand +
        // 2.
        pAction->setObjectName(u"command%1"_s.arg(kFirstLinkCommand + i));
        pAction->setStatusTip(link.strAddress);
        m_linkAddresses.append(link.strAddress);
        // Only the first twenty links have a command behind them.
        pAction->setEnabled(i < kLinkCommands);
        connect(pAction, &QAction::triggered, this,
                [strAddress = link.strAddress] { OpenWebAddress(strAddress); });
    }
}

void CMainFrame::CreateLooks()
{
    m_pLooks = new QActionGroup(this);
    for (const auto& [nLook, pszName] : kLookNames)
    {
        QAction* pAction = m_pLooks->addAction(QString::fromUtf16(pszName));
        pAction->setObjectName(u"command%1"_s.arg(nLook));
        pAction->setCheckable(true);
        m_commands.insert(nLook, pAction);
        // A copy, as clang before version 16 cannot capture a structured binding.
        const int nChosen = nLook;
        // QActionGroup is exclusive by default, so checking one look unchecks the one checked
        // before.
        connect(pAction, &QAction::triggered, this, [this, nChosen] { ChooseLook(nChosen); });
    }
    // Applies the stored look at start-up and checks its menu entry.
    ChooseLook(ApplicationLook::StoredLook());
}

void CMainFrame::ChooseLook(int nLook)
{
    // The number Apply returns, not the one asked for, picks the action that gets checked; a
    // number with no action in the map gives null, and then nothing is checked.
    if (QAction* pAction = m_commands.value(ApplicationLook::Apply(nLook)))
        pAction->setChecked(true);
}

void CMainFrame::CreateToolBar()
{
    m_pToolBar = addToolBar(LoadString(IDS_TOOLBAR_STANDARD));
    // saveState and restoreState find toolbars by object name, so without one the toolbar's place
    // would not be restored.
    m_pToolBar->setObjectName(u"Standard"_s);
    for (const int nCommand : {ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_SAVE, ID_FILE_SAVE_RESUME})
        m_pToolBar->addAction(m_commands[nCommand]);
    m_pToolBar->addSeparator();
    m_pToolBar->addAction(m_commands[ID_FILE_PRINT]);
    m_pToolBar->addSeparator();
    for (const int nCommand :
         {ID_PROFESSIONS_LIBRARY, ID_PROFESSIONS_IMPORT, ID_PROFESSIONS_EDITOR})
        m_pToolBar->addAction(m_commands[nCommand]);

    QAction* pToggle = m_commands[ID_VIEW_TOOLBAR];
    connect(pToggle, &QAction::toggled, m_pToolBar, &QToolBar::setVisible);
    // The link runs both ways: the toggle shows or hides the toolbar, and a toolbar hidden any
    // other way, as by restoreState, unchecks the toggle.
    connect(m_pToolBar, &QToolBar::visibilityChanged, pToggle, &QAction::setChecked);
}

void CMainFrame::CreateStatusBar()
{
    statusBar()->setObjectName(u"statusBar"_s);
    QAction* pToggle = m_commands[ID_VIEW_STATUS_BAR];
    // Unlike the toolbar, this link runs one way only, from the toggle to the status bar.
    connect(pToggle, &QAction::toggled, statusBar(), &QStatusBar::setVisible);
    // A permanent note, since passing status tips would wipe a message.
    if (!CSpelling::Instance().IsAvailable())
    {
        auto* pNote = new QLabel(LoadText(EText::SpellCheckOff), statusBar());
        pNote->setObjectName(u"spellCheckOffNote"_s);
        statusBar()->addPermanentWidget(pNote);
    }
}

void CMainFrame::UpdateRecentFiles()
{
    // Deleting the old actions also removes them from the File menu before the new ones are
    // inserted.
    qDeleteAll(m_recentFileActions);
    m_recentFileActions.clear();
    const QStringList& files = m_lifecycle.GetRecentFiles();
    // An empty list shows a single disabled placeholder entry.
    if (files.isEmpty())
    {
        auto* pEmpty = new QAction(LoadText(EText::RecentFile), this);
        pEmpty->setEnabled(false);
        m_recentFileActions.append(pEmpty);
    }
    for (int i = 0; i < files.size(); ++i)
    {
        // Entries are numbered from 1 with a mnemonic, so the third file reads "&3" followed by
        // its path.
        auto* pAction = new QAction(u"&%1 %2"_s.arg(i + 1).arg(files[i]), this);
        pAction->setObjectName(u"recentFile%1"_s.arg(i + 1));
        pAction->setStatusTip(LoadString(ID_FILE_MRU_FILE1));
        // The captured index points into the lifecycle's list as it was at this build; each
        // RecentFilesChanged rebuilds the entries.
        connect(pAction, &QAction::triggered, this, [this, i] { m_lifecycle.OpenRecentFile(i); });
        m_recentFileActions.append(pAction);
    }
    m_pFileMenu->insertActions(m_pRecentFilesEnd, m_recentFileActions);
}

void CMainFrame::UpdateTitle()
{
    setWindowTitle(m_lifecycle.GetWindowTitle());
}

void CMainFrame::RestoreLayout()
{
    const std::unique_ptr<QSettings> pStore = OpenProfileStore();
    const QByteArray geometry = pStore->value(LayoutKey(u"Geometry"_s)).toByteArray();
    // A missing geometry, or one that restoreGeometry rejects, falls back to 1024 by 720.
    if (geometry.isEmpty() || !restoreGeometry(geometry))
        resize(1024, 720);
    const QByteArray state = pStore->value(LayoutKey(u"State"_s)).toByteArray();
    // The toolbar state is restored only when IsRestorableWindowState accepts it for the number of
    // toolbars the window has now.
    if (IsRestorableWindowState(state, findChildren<QToolBar*>(Qt::FindDirectChildrenOnly).size()))
        restoreState(state);
}

void CMainFrame::SaveLayout() const
{
    const std::unique_ptr<QSettings> pStore = OpenProfileStore();
    // Called only from closeEvent, and only once the close has been allowed.
    pStore->setValue(LayoutKey(u"Geometry"_s), saveGeometry());
    pStore->setValue(LayoutKey(u"State"_s), saveState());
}

// Each open profession editor asks about its own changes first; one that the
// user keeps open keeps the program running.
bool CMainFrame::CloseProfessionEditors()
{
    // Hidden editors are skipped; the first editor that refuses to close stops the loop, so any
    // later editors stay open without being asked.
    for (CProfessionEditorDlg* pEditor : findChildren<CProfessionEditorDlg*>())
        if (pEditor->isVisible() && !pEditor->close())
            return false;
    return true;
}

void CMainFrame::closeEvent(QCloseEvent* pEvent)
{
    // The editors are asked first; if one refuses, the lifecycle is never asked about the résumé's
    // changes, and the layout is not saved.
    if (!CloseProfessionEditors() || !m_lifecycle.SaveModified())
    {
        pEvent->ignore();
        return;
    }
    SaveLayout();
    pEvent->accept();
}

void CMainFrame::dragEnterEvent(QDragEnterEvent* pEvent)
{
    // A drag with no template is not accepted, so no drop follows it.
    if (!DroppedTemplate(pEvent->mimeData()).isEmpty())
        pEvent->acceptProposedAction();
}

void CMainFrame::dropEvent(QDropEvent* pEvent)
{
    const QString strPath = DroppedTemplate(pEvent->mimeData());
    if (strPath.isEmpty())
        return;
    pEvent->acceptProposedAction();
    // The lifecycle opens the dropped path directly, without a file dialog.
    m_lifecycle.OpenDocument(strPath);
}

void CMainFrame::OnFileNew()
{
    m_lifecycle.NewDocument();
}

void CMainFrame::OnFileOpen()
{
    m_lifecycle.OpenDocument();
}

void CMainFrame::OnFileNewFromJsonResume()
{
    NewFromJsonResume(m_lifecycle);
}

void CMainFrame::OnFileSave()
{
    m_lifecycle.SaveDocument();
}

void CMainFrame::OnFileSaveAs()
{
    m_lifecycle.SaveDocumentAs();
}

void CMainFrame::OnAppExit()
{
    // close goes through closeEvent, so Exit asks the same questions as closing the window.
    close();
}

void CMainFrame::OnOptions()
{
    RunOptionsDialog(this);
}

void CMainFrame::OnUpdate()
{
    OpenWebAddress(CSettings::Instance().GetUpdateUrl());
}

void CMainFrame::OnHowToUse()
{
    RunHelpDialog(ID_HELP_HOW_TO_USE, this);
}

void CMainFrame::OnContribute()
{
    RunHelpDialog(ID_HELP_CONTRIBUTE, this);
}

void CMainFrame::OnAbout()
{
    CAboutDlg(this).exec();
}

void CMainFrame::OnProfessionsLibrary()
{
    CProfessionEditorDlg::Launch(CProfessionEditorDlg::kNewFileMode, this);
}

// The editor of the program's own library: the résumé's profession cannot be
// removed there, and each save makes the résumé reload its suggestions.
void CMainFrame::OnProfessionEditor()
{
    CProfessionEditorDlg* pEditor = CProfessionEditorDlg::Launch(
        CProfessionEditorDlg::kResumeLibraryMode, this, m_doc.GetProfession());
    // Each save in the editor emits ProfessionsUpdated, which leads to a reload of the résumé's
    // suggestions.
    connect(pEditor, &CProfessionEditorDlg::ProfessionsUpdated, this,
            &CMainFrame::PostProfessionsUpdated);
}

void CMainFrame::PostProfessionsUpdated()
{
    // The queued call runs the reload on a later turn of the event loop, after the editor's signal
    // has been fully handled.
    QMetaObject::invokeMethod(this, &CMainFrame::OnProfessionsUpdated, Qt::QueuedConnection);
}

void CMainFrame::OnProfessionsImport()
{
    // The view is told to update only when the import reports success.
    if (m_doc.OnProfessionsImport())
        emit SuggestionsReloaded();
}

void CMainFrame::OnProfessionsUpdated()
{
    // The view is told to update only when the suggestions were loaded again.
    if (m_doc.LoadSuggestions())
        emit SuggestionsReloaded();
}
