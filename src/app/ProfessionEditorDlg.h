#pragma once

#include "professions/editor/ProfessionLibraryCopy.h"

#include <QDialog>
#include <QStringList>

class QAction;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;

// The profession editor: a window of its own (several may be open) that
// loads a whole professions library into a working copy, shows one section
// of one profession at a time as lines of text, and writes the working copy
// back, replacing all professions of the file. In résumé-library mode it edits
// the program's library and, after each save, tells the résumé to reload its
// suggestions; File New and File Open switch it to editing library files.
class CProfessionEditorDlg : public QDialog
{
    Q_OBJECT

public:
    enum EMode
    {
        kResumeLibraryMode = 0,
        kNewFileMode = 1,    // library-file mode, started by File New
        kOpenedFileMode = 2, // library-file mode, started by File Open
    };

    // strResumeProfession: in résumé-library mode the résumé's profession,
    // which cannot be removed.
    CProfessionEditorDlg(EMode mode, QWidget* pParent,
                         const QString& strResumeProfession = QString());

    // Makes an editor that deletes itself when closed, starts it and shows
    // it (minimized when its library could not be read).
    static CProfessionEditorDlg* Launch(EMode mode, QWidget* pParent,
                                        const QString& strResumeProfession = QString());

    // What the window does as it opens: in résumé-library mode it loads the
    // program's library (message 145 when that fails), otherwise it starts
    // as File New. False when a library could not be read.
    bool OnInitDialog();

    void SetFilePath(const QString& strPath);
    void ResetData();
    void UpdateTitle();
    void SetModified(bool bModified);
    void FillProfessionCombo();
    void FillSectionCombo();
    void ShowItems();
    void RefreshAll();
    bool LoadLibrary();
    // What a save writes to strPath: the user's changes merged into the file
    // as it is now when it is the file the editor read, else the editor's copy.
    CProfessionLibraryCopy LibraryToWrite(const QString& strPath) const;
    bool SaveLibrary(const QString& strPath);
    bool SaveAs();
    bool SaveCurrent();
    bool PromptSave();

    void OnFileNew();
    void OnFileOpen();
    void OnAddNew();
    void OnRemove();

    const CProfessionLibraryCopy& Library() const { return m_library; }
    int Mode() const { return m_nMode; }
    bool IsModified() const { return m_bModified; }
    QString FilePath() const { return m_strPath; }
    QString CurrentProfession() const { return m_strProfession; }
    QString CurrentSection() const { return m_strSection; }

    // The size a new editor window gets when none is remembered.
    static QSize DefaultSize() { return QSize(640, 560); }

signals:
    // The program's library was saved (résumé-library mode only).
    void ProfessionsUpdated();

public slots:
    // Esc and the Close button close the window as its close box does.
    void reject() override;

protected:
    void closeEvent(QCloseEvent* pEvent) override;
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    void CreateMenus();
    void CreateControls();
    void ArrangeControls();
    void UpdateEditCommands();
    void RestoreSize();
    void SaveSize() const;
    QString DisplayFileName() const;
    void ShowLoadFailure();

    // The handlers of the two lists; the numbered steps of a change run
    // separately because Remove and the section list skip some of them.
    void OnProfessionChanged();
    void ChangeProfessionFromStep2();
    void OnSectionChanged();
    void StoreShownItems();
    void ChangeSectionFromStep2();
    void OnItemsChanged();
    void ApplyFilter();
    void SelectProfession(const QString& strProfession);
    void SelectSection(const QString& strSection);

    CProfessionLibraryCopy m_library;
    // The library as last read or saved, and its file: a save merges what
    // the user changed since into the file as it is then.
    CProfessionLibraryCopy m_baseline;
    QString m_strBaselinePath;
    QString m_strPath;
    QString m_strFileName;
    int m_nMode = kResumeLibraryMode;
    bool m_bModified = false;
    QString m_strProfession;
    QString m_strSection;
    QString m_strResumeProfession;
    // Every name the profession list holds (without the "--" entry), in the
    // list's order; Add New puts a name here before it enters m_library. The
    // list shows those that pass the filter.
    QStringList m_listedProfessions;
    // Set while the program itself fills the lists or the items box, so that
    // their change signals do not count as the user's.
    bool m_bFilling = false;

    QWidget* m_pClient = nullptr;
    QGroupBox* m_pProfessionGroup = nullptr;
    QGroupBox* m_pSectionGroup = nullptr;
    QGroupBox* m_pItemsGroup = nullptr;
    QLineEdit* m_pFilterEdit = nullptr;
    QComboBox* m_pProfessionCombo = nullptr;
    QComboBox* m_pSectionCombo = nullptr;
    QPushButton* m_pAddNewButton = nullptr;
    QPushButton* m_pRemoveButton = nullptr;
    QPlainTextEdit* m_pItemsEdit = nullptr;
    QPushButton* m_pCloseButton = nullptr;
    QMenu* m_pEditMenu = nullptr;
    QAction* m_pSaveAction = nullptr;
    QAction* m_pSaveAsAction = nullptr;
    QAction* m_pCutAction = nullptr;
    QAction* m_pCopyAction = nullptr;
    QAction* m_pPasteAction = nullptr;
    QAction* m_pDeleteAction = nullptr;
};
