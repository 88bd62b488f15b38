/*
 * Tests the profession editor window, which edits a library of professions, each with named
 * sections of item lines, either as the program's own résumé library or as separate library files.
 * init copies a fixture library into a temporary folder as Database.xml and points the program at
 * it. Each test then builds editors through MakeEditor, Launch or main-window commands, drives the
 * combos, items box, buttons and commands as a user would, and checks window state, the in-memory
 * Library() and the bytes on disk. Scripted answers are queued in m_fixture->m_ui before the
 * action that uses them, and cleanup requires that no request went unscripted.
 */
#include "FileSizeLimit.h"
#include "LibraryFixture.h"
#include "app/AddNewProfessionDlg.h"
#include "app/MainFrame.h"
#include "app/ProfessionEditorDlg.h"
#include "app/ProfessionEditorLayout.h"
#include "document/DocumentLifecycle.h"
#include "document/VitaforgeDoc.h"
#include "product/ProfessionImport.h"
#include "product/Strings.h"
#include "professions/XmlProfessionsReader.h"
#include "professions/XmlSectionTitlesReaderWriter.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

using EMode = CProfessionEditorDlg::EMode;

// The profession editor driven as the user drives it, with the library in a
// temporary folder and the user-interface services scripted.
class TestProfessionEditor : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void loadsTheProgramLibrary();
    void showsAndStoresSections();
    void titleFollowsModeFileAndChanges();
    void addNewEntersLibraryWhenASectionShows();
    void removeAsksAndProtectsResumeProfession();
    void savesProgramLibraryAndTellsTheResume();
    void savesAndOpensLibraryFiles();
    void saveKeepsWhatAnotherWindowAdded();
    void saveQuestionAnswers_data();
    void saveQuestionAnswers();
    void failedLoadLeavesEmptyMinimizedEditor_data();
    void failedLoadLeavesEmptyMinimizedEditor();
    void failedSaveKeepsFileAndEdits_data();
    void failedSaveKeepsFileAndEdits();
    void filterNarrowsProfessionList();
    void editCommandsFollowSelectionAndClipboard();
    void remembersWindowSize();
    void layoutStretchesOnResize_data();
    void layoutStretchesOnResize();
    void addNewDialogTakesTheName();
    void mainWindowCommandsOpenEditors();
    void quittingAsksEachEditor();

private:
    std::unique_ptr<CProfessionEditorDlg> MakeEditor(EMode mode,
                                                     const QString& strResumeProfession = {});
    static QComboBox* Professions(QWidget* pEditor);
    static QComboBox* Sections(QWidget* pEditor);
    static QPlainTextEdit* Items(QWidget* pEditor);
    static QAction* Command(QWidget* pEditor, int nCommand);
    static QStringList Entries(const QComboBox* pCombo);
    // Chooses an entry as the user does, so that the list's handler runs.
    static void Choose(QComboBox* pCombo, const QString& strText);
    static void Show(QWidget* pEditor, const QString& strProfession, const QString& strSection);
    static QStringList FileProfessions(const QString& strPath);

    // Recreated in init for every test, so each test starts from an untouched copy of the library
    // and a fresh fake interface.
    std::unique_ptr<CLibraryFixture> m_fixture;
    // Path of the program's library copy inside the fixture's folder.
    QString m_strLibrary;
    // The fixture library's original bytes, compared with the file to prove whether anything was
    // written.
    QByteArray m_libraryBytes;
};

// The program is pointed at the copy before settings are loaded, and the test stops if loading
// fails.
void TestProfessionEditor::init()
{
    m_fixture = std::make_unique<CLibraryFixture>();
    m_libraryBytes = ReadFileBytes(FixturePath(u"library-editor.xml"_s));
    m_strLibrary = WriteFileBytes(m_fixture->Path(u"Database.xml"_s), m_libraryBytes);
    CLibraryFixture::UseLibrary(m_strLibrary);
    QVERIFY(m_fixture->LoadSettings());
}

// The unscripted count is checked before the fixture, which holds the fake interface, is
// destroyed.
void TestProfessionEditor::cleanup()
{
    QCOMPARE(m_fixture->m_ui.m_nUnscripted, 0);
    m_fixture.reset();
}

// The editor has no parent and is owned by the returned pointer. OnInitDialog is called here, so
// tests see the loaded lists without showing the window.
std::unique_ptr<CProfessionEditorDlg>
TestProfessionEditor::MakeEditor(EMode mode, const QString& strResumeProfession)
{
    auto pEditor = std::make_unique<CProfessionEditorDlg>(mode, nullptr, strResumeProfession);
    pEditor->OnInitDialog();
    return pEditor;
}

QComboBox* TestProfessionEditor::Professions(QWidget* pEditor)
{
    return pEditor->findChild<QComboBox*>(u"professionCombo"_s);
}

QComboBox* TestProfessionEditor::Sections(QWidget* pEditor)
{
    return pEditor->findChild<QComboBox*>(u"sectionCombo"_s);
}

QPlainTextEdit* TestProfessionEditor::Items(QWidget* pEditor)
{
    return pEditor->findChild<QPlainTextEdit*>(u"itemsEdit"_s);
}

// Actions are named "command" followed by the command id's number, so passing ID_EDITOR_FILE_SAVE
// finds the Save action; the result is null when no action has that name.
QAction* TestProfessionEditor::Command(QWidget* pEditor, int nCommand)
{
    return pEditor->findChild<QAction*>(u"command%1"_s.arg(nCommand));
}

// Returns every entry in list order, including the "--" placeholder that leads each list.
QStringList TestProfessionEditor::Entries(const QComboBox* pCombo)
{
    QStringList entries;
    for (int i = 0; i < pCombo->count(); ++i)
        entries.append(pCombo->itemText(i));
    return entries;
}

// The match is exact and case-sensitive, so "baker" never selects "Baker". A missing entry fails
// with the text as the message. Choosing the entry that is already current changes no index, so Qt
// emits no change and the handler does not run.
void TestProfessionEditor::Choose(QComboBox* pCombo, const QString& strText)
{
    const int nIndex = pCombo->findText(strText, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    QVERIFY2(nIndex >= 0, qPrintable(strText));
    pCombo->setCurrentIndex(nIndex);
}

// The profession is chosen first, because the section list stays disabled until a profession is
// chosen, and choosing a profession resets the section to "--".
void TestProfessionEditor::Show(QWidget* pEditor, const QString& strProfession,
                                const QString& strSection)
{
    Choose(Professions(pEditor), strProfession);
    Choose(Sections(pEditor), strSection);
}

// Reads the names straight from the file, independent of any editor. A file that cannot be read
// gives a one-entry "<unreadable>" list, so a comparison fails with visible text rather than
// matching an empty list.
QStringList TestProfessionEditor::FileProfessions(const QString& strPath)
{
    CXmlProfessionsReader reader;
    QStringList professions;
    if (!reader.Open(strPath) || !reader.GetProfessions(professions))
        return {u"<unreadable>"_s};
    return professions;
}

// The fixture has four professions, so the list holds five entries with "--". Until a profession
// and a section are chosen, the section list, items box, Remove and both save commands stay
// disabled, and loading shows no message.
void TestProfessionEditor::loadsTheProgramLibrary()
{
    const auto editor = MakeEditor(EMode::kResumeLibraryMode);
    QCOMPARE(editor->windowTitle(), u"Profession Editor"_s);
    QCOMPARE(Entries(Professions(editor.get())),
             (QStringList{u"--"_s, u"Baker"_s, u"Café Manager"_s, u"Registered Nurse"_s,
                          u"Software Developer"_s}));
    QCOMPARE(Entries(Sections(editor.get())),
             (QStringList{u"--"_s, u"Experience"_s, u"Objective"_s, u"Personal"_s, u"Skills"_s,
                          u"Summary"_s}));
    QCOMPARE(Professions(editor.get())->currentText(), u"--"_s);
    QVERIFY(!Sections(editor.get())->isEnabled());
    QVERIFY(!Items(editor.get())->isEnabled());
    QVERIFY(!editor->findChild<QPushButton*>(u"removeButton"_s)->isEnabled());
    QVERIFY(!Command(editor.get(), ID_EDITOR_FILE_SAVE)->isEnabled());
    QVERIFY(!Command(editor.get(), ID_EDITOR_FILE_SAVE_AS)->isEnabled());
    QVERIFY(m_fixture->m_ui.m_messages.isEmpty());
}

void TestProfessionEditor::showsAndStoresSections()
{
    const auto editor = MakeEditor(EMode::kResumeLibraryMode);
    QWidget* pEditor = editor.get();
    Choose(Professions(pEditor), u"Registered Nurse"_s);
    QVERIFY(Sections(pEditor)->isEnabled());
    QVERIFY(!Items(pEditor)->isEnabled()); // no section yet
    Choose(Sections(pEditor), u"Skills"_s);
    QVERIFY(Items(pEditor)->isEnabled());
    QCOMPARE(Items(pEditor)->toPlainText(), u"Wound care\nPatient & family education"_s);
    // Showing a section alone leaves the editor unmodified.
    QVERIFY(!editor->IsModified()); // showing is not editing

    // Looking at a section before any change stores nothing.
    Choose(Sections(pEditor), u"Summary"_s);
    QVERIFY(!editor->Library().at(u"Registered Nurse"_s).contains(u"Summary"_s));

    Choose(Sections(pEditor), u"Skills"_s);
    Items(pEditor)->moveCursor(QTextCursor::End);
    // The keystrokes append one line of three blanks and one line "  Triage  ", which the store
    // step below must turn into "Triage" and drop the blank line.
    QTest::keyClick(Items(pEditor), Qt::Key_Return);
    QTest::keyClicks(Items(pEditor), u"   "_s);
    QTest::keyClick(Items(pEditor), Qt::Key_Return);
    QTest::keyClicks(Items(pEditor), u"  Triage  "_s);
    QVERIFY(editor->IsModified());
    QVERIFY(Command(pEditor, ID_EDITOR_FILE_SAVE)->isEnabled());
    QVERIFY(!Command(pEditor, ID_EDITOR_FILE_SAVE_AS)->isEnabled()); // the program's library

    // Leaving the section stores it, trimmed and without blank lines; after a
    // change, a section that was only looked at is stored too, empty.
    Choose(Sections(pEditor), u"Summary"_s);
    Choose(Sections(pEditor), u"Objective"_s);
    // A reference into the editor's library, read again after the profession changes below; the
    // text typed into Objective is still stored under Registered Nurse, because that was the shown
    // profession when the change stored it.
    const CSectionItems& nurse = editor->Library().at(u"Registered Nurse"_s);
    QCOMPARE(nurse.at(u"Skills"_s),
             (QStringList{u"Wound care"_s, u"Patient & family education"_s, u"Triage"_s}));
    QCOMPARE(nurse.at(u"Summary"_s), QStringList());

    // A profession change stores the shown section too, and starts at "--".
    Items(pEditor)->setPlainText(u"To bake bread."_s);
    Choose(Professions(pEditor), u"Baker"_s);
    QCOMPARE(nurse.at(u"Objective"_s), QStringList{u"To bake bread."_s});
    QCOMPARE(editor->CurrentSection(), u"--"_s);
    QCOMPARE(Sections(pEditor)->currentText(), u"--"_s);
    QVERIFY(Items(pEditor)->toPlainText().isEmpty());
    QVERIFY(!Items(pEditor)->isEnabled());
}

// A modified editor's title starts with "* ". A new file is titled "Untitled" until it has a path,
// and the test calls UpdateTitle after SetFilePath before checking the file name. Save As is on in
// new-file mode while modified, and both save commands are off once the editor is unmodified.
void TestProfessionEditor::titleFollowsModeFileAndChanges()
{
    const auto program = MakeEditor(EMode::kResumeLibraryMode);
    program->SetModified(true);
    QCOMPARE(program->windowTitle(), u"* Profession Editor"_s);

    const auto file = MakeEditor(EMode::kNewFileMode);
    QCOMPARE(file->Mode(), int(EMode::kNewFileMode));
    QCOMPARE(file->windowTitle(), u"Untitled - Profession Editor"_s);
    file->SetModified(true);
    QCOMPARE(file->windowTitle(), u"* Untitled - Profession Editor"_s);
    QVERIFY(Command(file.get(), ID_EDITOR_FILE_SAVE_AS)->isEnabled());
    file->SetFilePath(m_fixture->Path(u"Bakery.xml"_s));
    file->UpdateTitle();
    QCOMPARE(file->windowTitle(), u"* Bakery.xml - Profession Editor"_s);
    file->SetModified(false);
    QCOMPARE(file->windowTitle(), u"Bakery.xml - Profession Editor"_s);
    QVERIFY(!Command(file.get(), ID_EDITOR_FILE_SAVE)->isEnabled());
    QVERIFY(!Command(file.get(), ID_EDITOR_FILE_SAVE_AS)->isEnabled());
}

void TestProfessionEditor::addNewEntersLibraryWhenASectionShows()
{
    const auto editor = MakeEditor(EMode::kResumeLibraryMode);
    QWidget* pEditor = editor.get();
    auto* pAddNew = editor->findChild<QPushButton*>(u"addNewButton"_s);

    // std::nullopt stands for a cancelled name question: nothing changes and the list keeps its
    // five entries.
    m_fixture->m_ui.m_professionNames.push_back(std::nullopt);
    QTest::mouseClick(pAddNew, Qt::LeftButton);
    QVERIFY(!editor->IsModified());
    QCOMPARE(Professions(pEditor)->count(), 5);

    // Blanks around the name are dropped; the new name is selected, not one
    // that begins with it or differs only in case.
    m_fixture->m_ui.m_professionNames.push_back(u"  Baker's Assistant "_s);
    QTest::mouseClick(pAddNew, Qt::LeftButton);
    QCOMPARE(Professions(pEditor)->currentText(), u"Baker's Assistant"_s);
    // The trimmed name is inserted in sorted order, right after "Baker", and is not yet in
    // Library() because no section of it has been shown.
    QCOMPARE(Entries(Professions(pEditor)).mid(1, 2),
             (QStringList{u"Baker"_s, u"Baker's Assistant"_s}));
    QVERIFY(editor->IsModified());
    QVERIFY(Sections(pEditor)->isEnabled());
    QVERIFY(!editor->Library().contains(u"Baker's Assistant"_s));
    // "baker" differs from "Baker" only in case, is added as its own entry and is selected.
    m_fixture->m_ui.m_professionNames.push_back(u"baker"_s);
    QTest::mouseClick(pAddNew, Qt::LeftButton);
    QCOMPARE(Professions(pEditor)->currentText(), u"baker"_s);
    // A name already listed is not listed twice.
    m_fixture->m_ui.m_professionNames.push_back(u"Baker"_s);
    QTest::mouseClick(pAddNew, Qt::LeftButton);
    QCOMPARE(Entries(Professions(pEditor)).count(u"Baker"_s), 1);
    QCOMPARE(Professions(pEditor)->currentText(), u"Baker"_s);

    // Only a name whose section was shown is saved.
    m_fixture->m_ui.m_professionNames.push_back(u"Pilot"_s);
    // Pilot enters the library only when its Skills section is shown. Baker's Assistant and baker
    // never had a section shown, so the saved file lists only the four original professions plus
    // Pilot.
    QTest::mouseClick(pAddNew, Qt::LeftButton);
    Choose(Sections(pEditor), u"Skills"_s);
    QVERIFY(editor->Library().contains(u"Pilot"_s));
    Items(pEditor)->setPlainText(u"Navigation"_s);
    QVERIFY(editor->SaveCurrent());
    QCOMPARE(FileProfessions(m_strLibrary),
             (QStringList{u"Baker"_s, u"Café Manager"_s, u"Pilot"_s, u"Registered Nurse"_s,
                          u"Software Developer"_s}));
    // Five Add New clicks ask five times, the cancelled one included.
    QCOMPARE(m_fixture->m_ui.m_nProfessionNameQuestions, 5);
}

void TestProfessionEditor::removeAsksAndProtectsResumeProfession()
{
    // The profession passed at construction is the résumé's and must not be removed.
    const auto editor = MakeEditor(EMode::kResumeLibraryMode, u"Registered Nurse"_s);
    QWidget* pEditor = editor.get();
    auto* pRemove = editor->findChild<QPushButton*>(u"removeButton"_s);

    Choose(Professions(pEditor), u"Registered Nurse"_s);
    QVERIFY(!pRemove->isEnabled());
    // OnRemove, called directly for the protected profession, asks nothing and removes nothing.
    editor->OnRemove(); // even when reached without the button
    QVERIFY(m_fixture->m_ui.m_messages.isEmpty());
    QVERIFY(editor->Library().contains(u"Registered Nurse"_s));

    Show(pEditor, u"Baker"_s, u"Skills"_s);
    Items(pEditor)->setPlainText(u"Typed for a profession about to go"_s);
    QVERIFY(pRemove->isEnabled());
    // Answering No to the remove question keeps Baker listed and chosen.
    m_fixture->m_ui.m_answers.push_back(EMessageAnswer::No);
    QTest::mouseClick(pRemove, Qt::LeftButton);
    QVERIFY(editor->Library().contains(u"Baker"_s));
    QCOMPARE(Professions(pEditor)->currentText(), u"Baker"_s);

    // Yes removes Baker from the library and the list without storing the typed text first,
    // returns the choice to "--", disables Remove and marks the editor modified.
    m_fixture->m_ui.m_answers.push_back(EMessageAnswer::Yes);
    QTest::mouseClick(pRemove, Qt::LeftButton);
    QCOMPARE(m_fixture->m_ui.MessageIds(),
             (QList<int>{IDS_REMOVE_PROFESSION, IDS_REMOVE_PROFESSION}));
    QCOMPARE(m_fixture->m_ui.m_messages.last().buttons, EMessageButtons::YesNo);
    QVERIFY(!editor->Library().contains(u"Baker"_s)); // its shown items were not stored back
    QVERIFY(!Entries(Professions(pEditor)).contains(u"Baker"_s));
    QCOMPARE(Professions(pEditor)->currentText(), u"--"_s);
    QVERIFY(!pRemove->isEnabled());
    QVERIFY(editor->IsModified());

    // After File New the résumé's profession is still protected.
    m_fixture->m_ui.m_answers.push_back(EMessageAnswer::No); // drop the changes
    Command(pEditor, ID_EDITOR_FILE_NEW)->trigger();
    QCOMPARE(editor->Mode(), int(EMode::kNewFileMode));
    // Adding the résumé's profession as a new name in new-file mode still leaves Remove disabled
    // for it.
    m_fixture->m_ui.m_professionNames.push_back(u"Registered Nurse"_s);
    editor->OnAddNew();
    QCOMPARE(Professions(pEditor)->currentText(), u"Registered Nurse"_s);
    QVERIFY(!pRemove->isEnabled());
}

// Saving the program's library emits ProfessionsUpdated once, clears the modified mark and the "*
// " title prefix, and disables Save.
void TestProfessionEditor::savesProgramLibraryAndTellsTheResume()
{
    const auto editor = MakeEditor(EMode::kResumeLibraryMode);
    QWidget* pEditor = editor.get();
    QSignalSpy updated(editor.get(), &CProfessionEditorDlg::ProfessionsUpdated);
    Show(pEditor, u"Café Manager"_s, u"Personal"_s);
    Items(pEditor)->setPlainText(u"Friendly\nPunctual  "_s);
    QTextCursor caret = Items(pEditor)->textCursor();
    // "Friendly\n" is nine characters, so position 12 lies after "Pun"; after the save trims
    // "Punctual  " the caret must still be at 12.
    caret.setPosition(12); // in "Punctual"
    Items(pEditor)->setTextCursor(caret);
    // Saved while the section is still shown: the box's text is stored first
    // and shown as stored, the caret where it was.
    Command(pEditor, ID_EDITOR_FILE_SAVE)->trigger();
    QCOMPARE(Items(pEditor)->textCursor().position(), 12);
    QCOMPARE(updated.count(), 1);
    QVERIFY(!editor->IsModified());
    QCOMPARE(editor->windowTitle(), u"Profession Editor"_s);
    QVERIFY(!Command(pEditor, ID_EDITOR_FILE_SAVE)->isEnabled());
    QCOMPARE(Items(pEditor)->toPlainText(), u"Friendly\nPunctual"_s);

    CProfessionLibraryCopy saved;
    QVERIFY(ReadLibraryCopy(m_strLibrary, saved));
    // The file read back must equal the editor's library, so the editor's in-memory copy is
    // exactly what was written.
    QCOMPARE(saved, editor->Library());
    QCOMPARE(saved.at(u"Café Manager"_s).at(u"Personal"_s),
             (QStringList{u"Friendly"_s, u"Punctual"_s}));
    // The shared lists and section titles stay; the repeated profession is
    // written once, with the sections that were loaded.
    CXmlProfessionsReader reader;
    QVERIFY(reader.Open(m_strLibrary));
    QStringList references;
    QVERIFY(reader.GetReferences(references));
    QCOMPARE(references, QStringList{u"Available upon request."_s});
    CSectionTitlesCollection titles;
    CXmlFileFault fault;
    QVERIFY(CXMLSectionTitlesReaderWriter::ReadFile(m_strLibrary, titles, fault));
    QCOMPARE(titles.GetTitles(u"Objective"_s),
             (QStringList{u"Objective"_s, u"Career Objective"_s}));
    QCOMPARE(FileProfessions(m_strLibrary).count(u"Software Developer"_s), 1);
}

// An import (or another window) adds a profession while the editor is open:
// the editor's save writes the user's change and keeps the new profession,
// which then shows in its list.
void TestProfessionEditor::saveKeepsWhatAnotherWindowAdded()
{
    const auto editor = MakeEditor(EMode::kResumeLibraryMode);
    QWidget* pEditor = editor.get();
    Show(pEditor, u"Café Manager"_s, u"Personal"_s);
    Items(pEditor)->setPlainText(u"Friendly"_s);

    // The import writes profession Chef with Skills "Sauces" directly into the library file, while
    // the editor still holds its own copy without Chef.
    const QString strSource =
        WriteFileBytes(m_fixture->Path(u"chef.txt"_s), "Chef\n\nSkills\nSauces\n");
    int nImported = 0;
    QVERIFY(ImportProfessions(strSource, m_strLibrary, nImported));
    // The save must merge: Chef from the file and the user's Café Manager change both end up in
    // the file and in Library(), the list gains Chef, and the shown profession and text stay as
    // they were.
    QVERIFY(editor->SaveCurrent());

    CProfessionLibraryCopy saved;
    QVERIFY(ReadLibraryCopy(m_strLibrary, saved));
    QCOMPARE(saved.at(u"Chef"_s).at(u"Skills"_s), QStringList{u"Sauces"_s});
    QCOMPARE(saved.at(u"Café Manager"_s).at(u"Personal"_s), QStringList{u"Friendly"_s});
    QCOMPARE(saved, editor->Library());
    QVERIFY(Entries(Professions(pEditor)).contains(u"Chef"_s));
    QCOMPARE(Professions(pEditor)->currentText(), u"Café Manager"_s);
    QCOMPARE(Items(pEditor)->toPlainText(), u"Friendly"_s);
}

void TestProfessionEditor::savesAndOpensLibraryFiles()
{
    // A new-file editor starts with only the "--" entry.
    const auto editor = MakeEditor(EMode::kNewFileMode);
    QWidget* pEditor = editor.get();
    QSignalSpy updated(editor.get(), &CProfessionEditorDlg::ProfessionsUpdated);
    QCOMPARE(Entries(Professions(pEditor)), QStringList{u"--"_s});
    m_fixture->m_ui.m_professionNames.push_back(u"Welder"_s);
    editor->OnAddNew();
    Choose(Sections(pEditor), u"Skills"_s);
    Items(pEditor)->setPlainText(u"Arc welding"_s);

    // The first save asks where; a cancelled dialog saves nothing.
    m_fixture->m_ui.m_fileNames.push_back(std::nullopt);
    QVERIFY(!editor->SaveCurrent());
    QVERIFY(editor->IsModified());
    const QString path = m_fixture->Path(u"Trades.xml"_s);
    m_fixture->m_ui.m_fileNames.push_back(path);
    Command(pEditor, ID_EDITOR_FILE_SAVE)->trigger();
    const CFileDialogRequest& request = m_fixture->m_ui.m_fileRequests.last();
    QCOMPARE(request.strTitle, u"Save As"_s);
    QCOMPARE(request.strFilter, u"Vitaforge Profession Library (*.xml)"_s);
    QCOMPARE(request.strDefaultExt, u"xml"_s);
    // The first save of an untitled library proposes "Untitled" in the user's Documents folder.
    QCOMPARE(request.strInitialPath,
             QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + u"/Untitled"_s);
    QCOMPARE(FileProfessions(path), QStringList{u"Welder"_s});
    QCOMPARE(editor->windowTitle(), u"Trades.xml - Profession Editor"_s);
    QCOMPARE(updated.count(), 0); // a library file is not the résumé's library
    // Saving a separate library file leaves the program's library byte for byte as it was.
    QCOMPARE(ReadFileBytes(m_strLibrary), m_libraryBytes);

    // Save again goes to the same file without asking.
    Items(pEditor)->setPlainText(u"Arc welding\nSoldering"_s);
    const int nRequests = m_fixture->m_ui.m_fileRequests.size();
    QVERIFY(editor->SaveCurrent());
    QCOMPARE(m_fixture->m_ui.m_fileRequests.size(), nRequests);

    // File Open reads another library into the same window.
    m_fixture->m_ui.m_fileNames.push_back(m_strLibrary);
    Command(pEditor, ID_EDITOR_FILE_OPEN)->trigger();
    QCOMPARE(m_fixture->m_ui.m_fileRequests.last().strTitle, u"Open"_s);
    QCOMPARE(editor->Mode(), int(EMode::kOpenedFileMode));
    QCOMPARE(editor->FilePath(), m_strLibrary);
    QCOMPARE(editor->windowTitle(), u"Database.xml - Profession Editor"_s);
    // The opened library has four professions, so the list holds five entries with "--"; the file
    // saved earlier still holds only Welder.
    QCOMPARE(Professions(pEditor)->count(), 5);
    QVERIFY(!editor->IsModified());
    QCOMPARE(FileProfessions(path), QStringList{u"Welder"_s});
}

// Each answer to the save-changes question decides whether the window closes and whether the
// library file changes: Yes saves and closes, No closes without saving, Cancel keeps the window
// and the edits.
void TestProfessionEditor::saveQuestionAnswers_data()
{
    QTest::addColumn<EMessageAnswer>("answer");
    QTest::addColumn<bool>("bCloses");
    QTest::addColumn<bool>("bSaved");
    QTest::newRow("yes") << EMessageAnswer::Yes << true << true;
    QTest::newRow("no") << EMessageAnswer::No << true << false;
    QTest::newRow("cancel") << EMessageAnswer::Cancel << false << false;
}

void TestProfessionEditor::saveQuestionAnswers()
{
    QFETCH(EMessageAnswer, answer);
    QFETCH(bool, bCloses);
    QFETCH(bool, bSaved);
    const auto editor = MakeEditor(EMode::kResumeLibraryMode);
    editor->show();
    QVERIFY(QTest::qWaitForWindowExposed(editor.get()));
    Show(editor.get(), u"Baker"_s, u"Skills"_s);
    Items(editor.get())->setPlainText(u"Kneading"_s);

    m_fixture->m_ui.m_answers.push_back(answer);
    QTest::keyClick(editor.get(), Qt::Key_Escape); // as the Close button and the close box do
    QCOMPARE(m_fixture->m_ui.MessageIds(), QList<int>{IDS_SAVE_CHANGES});
    // The question names the library by its file name, without its folder.
    QCOMPARE(m_fixture->m_ui.m_messages.first().args, QStringList{u"Database.xml"_s});
    QCOMPARE(m_fixture->m_ui.m_messages.first().buttons, EMessageButtons::YesNoCancel);
    QCOMPARE(editor->isVisible(), !bCloses);
    QCOMPARE(ReadFileBytes(m_strLibrary) != m_libraryBytes, bSaved);
    QCOMPARE(editor->IsModified(), !bSaved); // No drops the changes with the window

    // An editor without changes closes without asking.
    const auto unchanged = MakeEditor(EMode::kResumeLibraryMode);
    unchanged->show();
    QVERIFY(unchanged->close());
    QCOMPARE(m_fixture->m_ui.m_messages.size(), 1);
}

// Four ways the program's library can fail to load: no file, an empty file, plain text, and XML
// that breaks off.
void TestProfessionEditor::failedLoadLeavesEmptyMinimizedEditor_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("bCreate");
    QTest::newRow("missing") << QByteArray() << false;
    QTest::newRow("empty") << QByteArray() << true;
    QTest::newRow("not XML") << QByteArray("Baker\nRegistered Nurse\n") << true;
    QTest::newRow("malformed") << QByteArray("<database><professions><profession name=\"A\">")
                               << true;
}

void TestProfessionEditor::failedLoadLeavesEmptyMinimizedEditor()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, bCreate);
    // A good copy to open later; the program's library goes bad after start.
    const QString good = WriteFileBytes(m_fixture->Path(u"Good.xml"_s), m_libraryBytes);
    QVERIFY(QFile::remove(m_strLibrary));
    if (bCreate)
        WriteFileBytes(m_strLibrary, content);

    QWidget parent;
    QPointer<CProfessionEditorDlg> pEditor =
        CProfessionEditorDlg::Launch(EMode::kResumeLibraryMode, &parent);
    QCOMPARE(m_fixture->m_ui.MessageIds(), QList<int>{IDS_LIBRARY_READ_ERROR});
    QCOMPARE(m_fixture->m_ui.m_messages.first().icon, EMessageIcon::Error);
    QCOMPARE(m_fixture->m_ui.m_messages.first().strText,
             u"File 'Database.xml' cannot be read or has invalid format."_s);
    QVERIFY(pEditor->isMinimized());
    // Shown again, its pieces are arranged for its size.
    pEditor->showNormal();
    const QRect close = pEditor->findChild<QPushButton*>(u"closeButton"_s)->geometry();
    // After showNormal the Close button's right edge sits kEditorMargin short of its parent's
    // width, proving the layout ran for the restored size.
    QCOMPARE(close.right() + 1 + kEditorMargin,
             pEditor->findChild<QPushButton*>(u"closeButton"_s)->parentWidget()->width());
    QVERIFY(pEditor->Library().empty());
    QCOMPARE(Entries(Professions(pEditor)), QStringList{u"--"_s});
    QVERIFY(pEditor->close());
    // Closing the failed editor writes nothing: a missing file stays missing and a bad file keeps
    // its exact bytes.
    QCOMPARE(QFileInfo::exists(m_strLibrary), bCreate); // nothing written
    if (bCreate)
        QCOMPARE(ReadFileBytes(m_strLibrary), content);
    // QTRY_VERIFY processes events while waiting for the pointer to clear.
    QTRY_VERIFY(pEditor.isNull()); // the editor owns itself

    // File Open of the bad file in an editor that holds a library: the old
    // one is not shown any more either.
    const auto editor = MakeEditor(EMode::kNewFileMode);
    m_fixture->m_ui.m_fileNames.push_back(good);
    editor->OnFileOpen();
    QCOMPARE(Professions(editor.get())->count(), 5);
    m_fixture->m_ui.m_fileNames.push_back(m_strLibrary);
    // Opening the bad file after the good one shows a second read error and empties both the
    // library and the list, leaving only "--"; the good file is not touched.
    editor->OnFileOpen();
    QCOMPARE(m_fixture->m_ui.MessageIds(),
             (QList<int>{IDS_LIBRARY_READ_ERROR, IDS_LIBRARY_READ_ERROR}));
    QVERIFY(editor->Library().empty());
    QCOMPARE(Entries(Professions(editor.get())), QStringList{u"--"_s});
    QCOMPARE(ReadFileBytes(good), m_libraryBytes);
}

// The first row caps the file size while saving; the second row saves below a path whose parent is
// a file, so the folder cannot exist.
void TestProfessionEditor::failedSaveKeepsFileAndEdits_data()
{
    QTest::addColumn<bool>("bDiskFull");
    QTest::newRow("disk full") << true;
    QTest::newRow("folder cannot be written") << false;
}

void TestProfessionEditor::failedSaveKeepsFileAndEdits()
{
    QFETCH(bool, bDiskFull);
    const auto editor = MakeEditor(EMode::kNewFileMode);
    QWidget* pEditor = editor.get();
    m_fixture->m_ui.m_fileNames.push_back(m_strLibrary);
    editor->OnFileOpen();
    Show(pEditor, u"Baker"_s, u"Skills"_s);
    // Far more text than the file may grow by under the limit.
    QString strItems;
    // Each line is more than thirty characters, so 500 lines come to well over ten thousand, far
    // beyond the 512 bytes the limit allows the file to grow.
    for (int i = 0; i < 500; ++i)
        strItems += u"Decorating wedding cakes, item %1\n"_s.arg(i);
    Items(pEditor)->setPlainText(strItems);

    // The disk fills up while the library is saved; or Save as names a
    // folder that cannot be written (a file stands where it should be).
    QString strTarget = m_strLibrary;
    if (bDiskFull)
    {
        // The limit object lives only inside this block; the final save runs after it is gone.
        CFileSizeLimit limit(m_libraryBytes.size() + 512);
        QVERIFY(limit.IsSet());
        QVERIFY(!editor->SaveCurrent());
    }
    else
    {
        strTarget = m_strLibrary + u"/Bakery.xml"_s;
        m_fixture->m_ui.m_fileNames.push_back(strTarget);
        // Save As to the unwritable path must fail, leaving the editor's path on the original
        // library.
        QVERIFY(!editor->SaveAs());
    }
    // The message may go on with the reason the lock gave.
    QCOMPARE(m_fixture->m_ui.m_messages.size(), 1);
    QVERIFY(m_fixture->m_ui.m_messages.first().strText.startsWith(
        u"File '%1' cannot be written to the disk."_s.arg(strTarget)));
    QCOMPARE(ReadFileBytes(m_strLibrary), m_libraryBytes);
    QVERIFY(editor->IsModified());
    QCOMPARE(editor->windowTitle(), u"* Database.xml - Profession Editor"_s);
    QCOMPARE(editor->FilePath(), m_strLibrary);
    QCOMPARE(editor->Library().at(u"Baker"_s).at(u"Skills"_s).size(), 500);

    // Once the fault is gone the same edits save.
    QVERIFY(editor->SaveCurrent());
    CProfessionLibraryCopy saved;
    QVERIFY(ReadLibraryCopy(m_strLibrary, saved));
    QCOMPARE(saved.at(u"Baker"_s).at(u"Skills"_s).size(), 500);
}

void TestProfessionEditor::filterNarrowsProfessionList()
{
    const auto editor = MakeEditor(EMode::kResumeLibraryMode);
    QWidget* pEditor = editor.get();
    auto* pFilter = editor->findChild<QLineEdit*>(u"professionFilterEdit"_s);

    // Case and accents do not count, and the text may be anywhere in a name.
    QTest::keyClicks(pFilter, u"CAFE"_s);
    // "CAFE" matches only "Café Manager", and that single match is chosen, which enables the
    // section list.
    QCOMPARE(Entries(Professions(pEditor)), (QStringList{u"--"_s, u"Café Manager"_s}));
    QCOMPARE(editor->CurrentProfession(), u"Café Manager"_s);
    QVERIFY(Sections(pEditor)->isEnabled());

    Choose(Sections(pEditor), u"Personal"_s);
    Items(pEditor)->setPlainText(u"Calm"_s);
    // A filter that drops the shown profession moves to the first that
    // passes, storing the shown section first.
    pFilter->setText(u"er"_s);
    QCOMPARE(Entries(Professions(pEditor)),
             (QStringList{u"--"_s, u"Baker"_s, u"Café Manager"_s, u"Registered Nurse"_s,
                          u"Software Developer"_s}));
    QCOMPARE(editor->CurrentProfession(), u"Café Manager"_s); // it still passes: it stays
    // Café Manager no longer passes, so Registered Nurse is chosen and "Calm" is stored under Café
    // Manager's Personal before the switch.
    pFilter->setText(u"nurse"_s);
    QCOMPARE(editor->CurrentProfession(), u"Registered Nurse"_s);
    QCOMPARE(editor->Library().at(u"Café Manager"_s).at(u"Personal"_s), QStringList{u"Calm"_s});
    // A filter nothing passes leaves only "--", chooses it and disables the section list.
    pFilter->setText(u"zzz"_s);
    QCOMPARE(Entries(Professions(pEditor)), QStringList{u"--"_s});
    QCOMPARE(editor->CurrentProfession(), u"--"_s);
    QVERIFY(!Sections(pEditor)->isEnabled());
    pFilter->clear(); // the whole list again, nothing chosen for the user
    QCOMPARE(Professions(pEditor)->count(), 5);
    QCOMPARE(editor->CurrentProfession(), u"--"_s);
    Choose(Professions(pEditor), u"Baker"_s);
    // A filter of blanks keeps the chosen Baker.
    pFilter->setText(u"  "_s);
    QCOMPARE(editor->CurrentProfession(), u"Baker"_s);
}

void TestProfessionEditor::editCommandsFollowSelectionAndClipboard()
{
    const auto editor = MakeEditor(EMode::kResumeLibraryMode);
    QWidget* pEditor = editor.get();
    // The Edit menu is the parent of the Cut action; the commands' enabled states are checked
    // after emitting aboutToShow for it, so each check follows an update.
    auto* pEditMenu = qobject_cast<QMenu*>(Command(pEditor, ID_EDITOR_EDIT_CUT)->parent());
    QVERIFY(pEditMenu);
    // Lists the enabled commands by their menu text up to a tab, with ampersands removed, for
    // readable comparisons.
    const auto enabled = [pEditor]
    {
        QStringList names;
        for (int nCommand :
             {ID_EDITOR_EDIT_CUT, ID_EDITOR_EDIT_COPY, ID_EDITOR_EDIT_PASTE, ID_EDITOR_EDIT_DELETE})
            if (Command(pEditor, nCommand)->isEnabled())
                names.append(LoadMenuText(nCommand).section(u'\t', 0, 0).remove(u'&'));
        return names;
    };
    QApplication::clipboard()->setText(u"Proofing"_s);
    emit pEditMenu->aboutToShow();
    QCOMPARE(enabled(), QStringList()); // the items box is off: nothing to paste into

    Show(pEditor, u"Software Developer"_s, u"Skills"_s);
    emit pEditMenu->aboutToShow();
    // With the items box on and text on the clipboard, only Paste is enabled; with an empty
    // clipboard nothing is.
    QCOMPARE(enabled(), QStringList{u"Paste"_s});
    QApplication::clipboard()->clear();
    emit pEditMenu->aboutToShow();
    QCOMPARE(enabled(), QStringList());

    Items(pEditor)->selectAll();
    emit pEditMenu->aboutToShow();
    // A selection enables Cut, Copy and Delete; Paste is absent because the clipboard was cleared.
    QCOMPARE(enabled(), (QStringList{u"Cut"_s, u"Copy"_s, u"Delete"_s}));
    // Copy puts the section's two lines on the clipboard without marking the editor modified;
    // Delete empties the box and does mark it.
    Command(pEditor, ID_EDITOR_EDIT_COPY)->trigger();
    QCOMPARE(QApplication::clipboard()->text(), u"C++\nQt"_s);
    QVERIFY(!editor->IsModified());
    Command(pEditor, ID_EDITOR_EDIT_DELETE)->trigger();
    QVERIFY(Items(pEditor)->toPlainText().isEmpty());
    QVERIFY(editor->IsModified());
    emit pEditMenu->aboutToShow();
    // The clipboard now holds the copied text, so Paste is enabled and restores it.
    QCOMPARE(enabled(), QStringList{u"Paste"_s});
    Command(pEditor, ID_EDITOR_EDIT_PASTE)->trigger();
    QCOMPARE(Items(pEditor)->toPlainText(), u"C++\nQt"_s);
}

// The first editor opens at DefaultSize, is resized while shown and then closed; the next editor
// must open at the size left by the first.
void TestProfessionEditor::remembersWindowSize()
{
    {
        const auto editor = MakeEditor(EMode::kNewFileMode);
        QCOMPARE(editor->size(), CProfessionEditorDlg::DefaultSize());
        editor->show();
        editor->resize(900, 700);
        QVERIFY(editor->close());
    }
    const auto next = MakeEditor(EMode::kNewFileMode);
    QCOMPARE(next->size(), QSize(900, 700));
}

// Worked example for "wide": groups stretch to 800 - 11 - 11 = 778. Close sits 11 from the
// bottom-right corner at (800 - 80 - 11, 600 - 30 - 11) = (709, 559). The Items group ends 11
// above Close, so its height is 559 - 11 - 150 = 398, and its box is 778 - 9 - 9 = 760 wide and
// 398 - 20 - 9 = 369 high. In "too small" widths and heights are clamped to 0, while Close moves
// to 10 - 91 = -81 and 10 - 41 = -31.
void TestProfessionEditor::layoutStretchesOnResize_data()
{
    QTest::addColumn<QSize>("client");
    QTest::addColumn<QRect>("items");
    QTest::addColumn<QRect>("itemsBox");
    QTest::addColumn<QRect>("close");
    QTest::addColumn<int>("nGroupWidth");
    // The Close button is 80 x 30; the Items group starts at (11, 150), the
    // box at (9, 20) inside it.
    QTest::newRow("wide") << QSize(800, 600) << QRect(11, 150, 778, 398) << QRect(9, 20, 760, 369)
                          << QRect(709, 559, 80, 30) << 778;
    QTest::newRow("small") << QSize(300, 250) << QRect(11, 150, 278, 48) << QRect(9, 20, 260, 19)
                           << QRect(209, 209, 80, 30) << 278;
    QTest::newRow("too small") << QSize(10, 10) << QRect(11, 150, 0, 0) << QRect(9, 20, 0, 0)
                               << QRect(-81, -31, 80, 30) << 0;
}

void TestProfessionEditor::layoutStretchesOnResize()
{
    QFETCH(QSize, client);
    QFETCH(QRect, items);
    QFETCH(QRect, itemsBox);
    QFETCH(QRect, close);
    QFETCH(int, nGroupWidth);
    // The start layout gives, in order, the profession group, section group, Items group, items
    // box and Close button; the groups keep their left, top and height, and only the width
    // changes.
    const CProfessionEditorLayout start{QRect(11, 7, 500, 70), QRect(11, 84, 500, 60),
                                        QRect(11, 150, 500, 200), QRect(9, 20, 482, 171),
                                        QRect(420, 360, 80, 30)};
    const CProfessionEditorLayout arranged = ArrangeProfessionEditor(client, start);
    QCOMPARE(arranged.profession, QRect(11, 7, nGroupWidth, 70));
    QCOMPARE(arranged.section, QRect(11, 84, nGroupWidth, 60));
    QCOMPARE(arranged.items, items);
    QCOMPARE(arranged.itemsBox, itemsBox);
    QCOMPARE(arranged.close, close);
}

// A name set before showing fills the name box; Return accepts the dialog and copies the edited
// text back into m_strName.
void TestProfessionEditor::addNewDialogTakesTheName()
{
    CAddNewProfessionDlg dialog;
    QCOMPARE(dialog.windowTitle(), u"Add New"_s);
    QVERIFY(dialog.findChild<QLabel*>()->text() == u"Profession Name:"_s);
    dialog.m_strName = u"Pilot"_s;
    dialog.show();
    auto* pName = dialog.findChild<QLineEdit*>(u"nameEdit"_s);
    QCOMPARE(pName->text(), u"Pilot"_s);
    pName->setText(u"Flight Instructor"_s);
    QTest::keyClick(pName, Qt::Key_Return);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.m_strName, u"Flight Instructor"_s);
}

void TestProfessionEditor::mainWindowCommandsOpenEditors()
{
    CVitaforgeDoc doc;
    CDocumentLifecycle lifecycle(doc);
    // The profession queued before NewDocument becomes the résumé's own, which keeps Remove
    // disabled for it in the program's editor below.
    m_fixture->m_ui.m_professions.push_back(u"Registered Nurse"_s);
    QCOMPARE(lifecycle.NewDocument(), CDocumentLifecycle::EResult::Done);
    CMainFrame frame(doc, lifecycle);
    QAction* pEditorCommand = frame.Command(ID_PROFESSIONS_EDITOR);
    QAction* pLibraryCommand = frame.Command(ID_PROFESSIONS_LIBRARY);
    QVERIFY(pEditorCommand->isEnabled());
    QVERIFY(pLibraryCommand->isEnabled());

    // Each use opens another window, which takes the keyboard in its filter.
    pLibraryCommand->trigger();
    QTRY_VERIFY(QApplication::focusWidget());
    QCOMPARE(QApplication::focusWidget()->objectName(), u"professionFilterEdit"_s);
    pLibraryCommand->trigger();
    pEditorCommand->trigger();
    const QList<CProfessionEditorDlg*> editors = frame.findChildren<CProfessionEditorDlg*>();
    QCOMPARE(editors.size(), 3);
    CProfessionEditorDlg* pProgram = nullptr;
    // Editors not in the résumé-library mode must be untitled new files; the loop keeps the last
    // one in that mode as the program's editor.
    for (CProfessionEditorDlg* pEditor : editors)
    {
        QVERIFY(pEditor->isVisible());
        if (pEditor->Mode() == EMode::kResumeLibraryMode)
            pProgram = pEditor;
        else
            QCOMPARE(pEditor->windowTitle(), u"Untitled - Profession Editor"_s);
    }
    QVERIFY(pProgram);
    QVERIFY(!pProgram->findChild<QPushButton*>(u"removeButton"_s)->isEnabled());
    Choose(Professions(pProgram), u"Registered Nurse"_s); // the résumé's own
    QVERIFY(!pProgram->findChild<QPushButton*>(u"removeButton"_s)->isEnabled());

    // Saving the program's library makes the résumé reload its suggestions.
    Choose(Sections(pProgram), u"Skills"_s);
    Items(pProgram)->setPlainText(u"Triage\nWound care"_s);
    // The suggestions are cleared first, so finding them filled again proves the frame reloaded
    // them after the save.
    doc.m_suggestions.clear();
    QSignalSpy reloaded(&frame, &CMainFrame::SuggestionsReloaded);
    // Ctrl+S in the editor's window saves.
    pProgram->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), pProgram);
    QTest::keyClick(Items(pProgram), Qt::Key_S, Qt::ControlModifier);
    QVERIFY(!pProgram->IsModified());
    // The reload is waited for with a five-second limit.
    QVERIFY(reloaded.wait(5000));
    QVERIFY(!doc.m_suggestions.empty());
    // Every editor is unmodified by now, so each closes without a question.
    for (CProfessionEditorDlg* pEditor : editors)
        QVERIFY(pEditor->close());
}

void TestProfessionEditor::quittingAsksEachEditor()
{
    CVitaforgeDoc doc;
    CDocumentLifecycle lifecycle(doc);
    m_fixture->m_ui.m_professions.push_back(u"Baker"_s);
    QCOMPARE(lifecycle.NewDocument(), CDocumentLifecycle::EResult::Done);
    CMainFrame frame(doc, lifecycle);
    frame.show();
    frame.Command(ID_PROFESSIONS_EDITOR)->trigger();
    auto* pEditor = frame.findChild<CProfessionEditorDlg*>();
    Show(pEditor, u"Baker"_s, u"Skills"_s);
    Items(pEditor)->setPlainText(u"Sourdough"_s);

    // Cancel keeps the editor, and with it the program, open.
    m_fixture->m_ui.m_answers.push_back(EMessageAnswer::Cancel);
    QVERIFY(!frame.close());
    QVERIFY(frame.isVisible());
    QVERIFY(pEditor->isVisible());
    // Yes saves the editor's change and lets the frame close; two save questions were asked in
    // all, and the library file holds "Sourdough".
    m_fixture->m_ui.m_answers.push_back(EMessageAnswer::Yes);
    QVERIFY(frame.close());
    QCOMPARE(m_fixture->m_ui.MessageIds(), (QList<int>{IDS_SAVE_CHANGES, IDS_SAVE_CHANGES}));
    CProfessionLibraryCopy saved;
    QVERIFY(ReadLibraryCopy(m_strLibrary, saved));
    QCOMPARE(saved.at(u"Baker"_s).at(u"Skills"_s), QStringList{u"Sourdough"_s});
}

QTEST_MAIN(TestProfessionEditor)
#include "tst_professioneditor.moc"
