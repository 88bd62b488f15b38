/*
 * Qt Test suite that drives CDocumentLifecycle over a CVitaforgeDoc through a CDocumentFixture
 * whose fake user interface is scripted. Queued file names, message answers and professions are
 * consumed in order, and each file request and message shown is recorded so the tests can check
 * it. init builds a fresh fixture, document and lifecycle for every test and starts a new résumé;
 * cleanup tears them down in reverse. The tests cover titles, the Save and Save As dialogs and
 * proposed names, the save-changes question, failed opens and saves that must leave path and
 * modified flag alone, the recent-file list, another window's write lock, refused outputs,
 * template limits and opening recovered files.
 */
#include "DocumentFixture.h"
#include "document/DocumentLifecycle.h"
#include "document/RecentFileList.h"
#include "document/TemplateLimits.h"
#include "platform/FileLock.h"
#include "platform/Paths.h"
#include "product/Strings.h"
#include "product/WriteLock.h"

#include <QDir>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTest>
#include <sys/stat.h>

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

// Each private slot is a test function; a slot ending in _data supplies the rows its namesake runs
// once per row.
class TestDocumentLifecycle : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void newResumeIsUntitled();
    void savesAsAndNamesTheResume();
    void newResumeIsOfferedUnderThePersonsName();
    void asksBeforeReplacingModifiedResume_data();
    void asksBeforeReplacingModifiedResume();
    void failedOpenKeepsPathAndFlag();
    void remembersRecentFiles();
    void dropsRecentFileThatCannotBeOpened();
    void failedSaveSaysWhereAndKeepsFlag();
    void saveWaitsForAnotherWindowsSave();
    void saveRefusesWhatIsNoTemplate_data();
    void saveRefusesWhatIsNoTemplate();
    void readOnlyTemplateReplacedOnlyOnYes_data();
    void readOnlyTemplateReplacedOnlyOnYes();
    void saveOverTemplateLimitNamesIt();
    void opensRecoveredAsModifiedOriginal_data();
    void opensRecoveredAsModifiedOriginal();

private:
    QString SavedTemplate(const QString& strName);

    // Recreated for every test so queued answers, recorded messages and files never leak from one
    // test into the next.
    std::unique_ptr<CDocumentFixture> m_fixture;
    std::unique_ptr<CVitaforgeDoc> m_doc;
    std::unique_ptr<CDocumentLifecycle> m_lifecycle;
};

void TestDocumentLifecycle::init()
{
    m_fixture = std::make_unique<CDocumentFixture>();
    m_doc = std::make_unique<CVitaforgeDoc>();
    // The lifecycle works on the document passed in, so m_doc must stay alive as long as
    // m_lifecycle does; cleanup resets them in that order.
    m_lifecycle = std::make_unique<CDocumentLifecycle>(*m_doc);
    // Queued so the NewDocument call below finds a profession to take from the fake interface.
    m_fixture->m_ui.m_professions.push_back(u"Registered Nurse"_s);
    // Every test starts from a new untitled résumé that this call must have produced.
    QCOMPARE(m_lifecycle->NewDocument(), CDocumentLifecycle::EResult::Done);
}

void TestDocumentLifecycle::cleanup()
{
    m_lifecycle.reset();
    m_doc.reset();
    m_fixture.reset();
}

// A template saved by another résumé, to open.
QString TestDocumentLifecycle::SavedTemplate(const QString& strName)
{
    // A separate document saved directly, so the file exists without touching m_lifecycle's path,
    // title or recent-file list.
    CVitaforgeDoc other;
    other.m_profession = u"Registered Nurse"_s;
    other.m_contact.FirstName = strName;
    const QString path = m_fixture->Path(strName + u".vft"_s);
    // qFatal ends the whole run, because the tests that open this template would check nothing
    // meaningful without it.
    if (!other.SaveDocument(path))
        qFatal("cannot save a template");
    return path;
}

void TestDocumentLifecycle::newResumeIsUntitled()
{
    QCOMPARE(m_lifecycle->GetTitle(), u"Untitled"_s);
    QCOMPARE(m_lifecycle->GetWindowTitle(), u"Untitled - Vitaforge"_s);
    m_doc->SetModifiedFlag();
    // A modified résumé gets an asterisk after its name in the window title.
    QCOMPARE(m_lifecycle->GetWindowTitle(), u"Untitled* - Vitaforge"_s);
    QVERIFY(m_lifecycle->GetPathName().isEmpty());
}

// A new résumé's Save As starts in the documents folder, then in the folder
// the last template went to, and proposes the person's name.
void TestDocumentLifecycle::newResumeIsOfferedUnderThePersonsName()
{
    CFakeUserInterface& ui = m_fixture->m_ui;
    // The proposed name joins first, middle and last name with spaces and drops the '/' from the
    // last name, since a slash cannot appear in a file name.
    m_doc->m_contact.FirstName = u"José"_s;
    m_doc->m_contact.MiddleName = u"A."_s;
    m_doc->m_contact.LastName = u"Núñez/García"_s;
    // The answer to the Save As dialog; the check below looks only at what that dialog was
    // offered.
    ui.m_fileNames.push_back(m_fixture->Path(u"jose.vft"_s));
    QCOMPARE(m_lifecycle->SaveDocumentAs(), CDocumentLifecycle::EResult::Done);
    QCOMPARE(ui.m_fileRequests.at(0).strInitialPath,
             DocumentsFolder() + u"/José A. NúñezGarcía.vft"_s);

    // A second lifecycle with its own untitled document: its proposal starts in the folder of the
    // last save, so that folder is remembered beyond one lifecycle object.
    CVitaforgeDoc next;
    CDocumentLifecycle lifecycle(next);
    // A nullopt file name makes the fake dialog report that the user cancelled.
    ui.m_fileNames.push_back(std::nullopt);
    QCOMPARE(lifecycle.SaveDocumentAs(), CDocumentLifecycle::EResult::Cancelled);
    // Index 1 because both lifecycles report to the same fake interface owned by the fixture.
    QCOMPARE(ui.m_fileRequests.at(1).strInitialPath,
             QFileInfo(m_fixture->Path(u"jose.vft"_s)).absolutePath() + u"/Untitled.vft"_s);
}

void TestDocumentLifecycle::savesAsAndNamesTheResume()
{
    CFakeUserInterface& ui = m_fixture->m_ui;
    // Records every TitleChanged emission, so the test can check that naming the résumé announced
    // a new title.
    QSignalSpy titles(m_lifecycle.get(), &CDocumentLifecycle::TitleChanged);
    m_doc->SetModifiedFlag();
    ui.m_fileNames.push_back(m_fixture->Path(u"nurse"_s)); // typed without extension

    // An untitled résumé has no path, so Save falls through to the Save As dialog.
    QCOMPARE(m_lifecycle->SaveDocument(), CDocumentLifecycle::EResult::Done);
    QCOMPARE(ui.m_fileRequests.size(), 1);
    QCOMPARE(ui.m_fileRequests[0].strFilter, u"Vitaforge Template (*.vft)"_s);
    QCOMPARE(ui.m_fileRequests[0].strDefaultExt, u"vft"_s);
    QVERIFY(ui.m_fileRequests[0].strInitialPath.endsWith(u"/Untitled.vft"));
    // The default extension is appended to a name typed without one: "nurse" is saved as
    // "nurse.vft".
    QCOMPARE(m_lifecycle->GetPathName(), m_fixture->Path(u"nurse.vft"_s));
    QCOMPARE(m_lifecycle->GetWindowTitle(), u"nurse.vft - Vitaforge"_s);
    // A successful save clears the modified flag.
    QVERIFY(!m_doc->IsModified());
    QVERIFY(!titles.isEmpty());

    // Once named, Save asks nothing.
    m_doc->SetModifiedFlag();
    QCOMPARE(m_lifecycle->SaveDocument(), CDocumentLifecycle::EResult::Done);
    QCOMPARE(ui.m_fileRequests.size(), 1);
    // m_nUnscripted counts interface calls that found no queued reply; zero proves the second save
    // showed no dialog at all.
    QCOMPARE(ui.m_nUnscripted, 0);

    // A cancelled Save As changes nothing.
    ui.m_fileNames.push_back(std::nullopt);
    QCOMPARE(m_lifecycle->SaveDocumentAs(), CDocumentLifecycle::EResult::Cancelled);
    // The path stays the one from the first save.
    QCOMPARE(m_lifecycle->GetPathName(), m_fixture->Path(u"nurse.vft"_s));
}

// Each row: the answer to "Save changes to Untitled?", whether the new
// résumé replaces the old one, and whether a file was saved.
void TestDocumentLifecycle::asksBeforeReplacingModifiedResume_data()
{
    QTest::addColumn<EMessageAnswer>("answer");
    QTest::addColumn<bool>("replaced");
    QTest::addColumn<bool>("saved");
    // Cancel keeps the old résumé; No discards it unsaved; Yes saves it first, using the queued
    // file name, then replaces it.
    QTest::newRow("cancel") << EMessageAnswer::Cancel << false << false;
    QTest::newRow("do not save") << EMessageAnswer::No << true << false;
    QTest::newRow("save") << EMessageAnswer::Yes << true << true;
}

void TestDocumentLifecycle::asksBeforeReplacingModifiedResume()
{
    QFETCH(EMessageAnswer, answer);
    QFETCH(bool, replaced);
    QFETCH(bool, saved);
    CFakeUserInterface& ui = m_fixture->m_ui;
    m_doc->m_contact.FirstName = u"Ann"_s;
    m_doc->SetModifiedFlag();
    // The answer is consumed by the save-changes question; the queued file name is only used by
    // the Yes row, which saves the untitled résumé.
    ui.m_answers.push_back(answer);
    const QString path = m_fixture->Path(u"ann.vft"_s);
    ui.m_fileNames.push_back(path);
    // The profession the new résumé is given when the old one is replaced.
    ui.m_professions.push_back(u"Registered Nurse"_s);

    const CDocumentLifecycle::EResult result = m_lifecycle->NewDocument();
    QCOMPARE(result,
             replaced ? CDocumentLifecycle::EResult::Done : CDocumentLifecycle::EResult::Cancelled);
    // Exactly one message is shown in every row, and it is the save-changes question with three
    // buttons.
    QCOMPARE(ui.MessageIds(), QList<int>{IDS_SAVE_CHANGES});
    QCOMPARE(ui.m_messages[0].strText, u"Save changes to Untitled?"_s);
    QCOMPARE(ui.m_messages[0].buttons, EMessageButtons::YesNoCancel);
    // A replaced résumé starts over, so the first name set above is gone.
    QCOMPARE(m_doc->m_contact.FirstName.isEmpty(), replaced);
    QCOMPARE(m_doc->IsModified(), !replaced);
    // The file exists only in the row that answered Yes.
    QCOMPARE(QFile::exists(path), saved);
}

void TestDocumentLifecycle::failedOpenKeepsPathAndFlag()
{
    m_fixture->m_ui.m_fileNames.push_back(m_fixture->Path(u"mine.vft"_s));
    // Gives the résumé a path so the test can check that a failed open keeps it.
    QCOMPARE(m_lifecycle->SaveDocumentAs(), CDocumentLifecycle::EResult::Done);
    m_doc->m_contact.FirstName = u"Ann"_s;
    m_doc->SetModifiedFlag();
    // No to the save-changes question, so the open goes ahead without saving the current résumé.
    m_fixture->m_ui.m_answers.push_back(EMessageAnswer::No);
    // An empty file cannot be read as a template, so the open below must fail.
    WriteFileBytes(m_fixture->Path(u"empty.vft"_s), QByteArray());

    QCOMPARE(m_lifecycle->OpenDocument(m_fixture->Path(u"empty.vft"_s)),
             CDocumentLifecycle::EResult::Failed);
    // After a failed open the path, the modified flag and the contents all stay as they were
    // before the open.
    QCOMPARE(m_lifecycle->GetPathName(), m_fixture->Path(u"mine.vft"_s));
    QVERIFY(m_doc->IsModified());
    QCOMPARE(m_doc->m_contact.FirstName, u"Ann"_s);
    // The question comes first, then the read error; no other message is shown.
    QCOMPARE(m_fixture->m_ui.MessageOpenings(),
             (QList<int>{IDS_SAVE_CHANGES, IDS_TEMPLATE_READ_ERROR}));
}

void TestDocumentLifecycle::remembersRecentFiles()
{
    QStringList opened;
    for (int i = 0; i < 10; ++i)
    {
        // Prepending keeps the newest file first, matching the order of the recent-file list.
        opened.prepend(SavedTemplate(u"cv%1"_s.arg(i)));
        QCOMPARE(m_lifecycle->OpenDocument(opened.first()), CDocumentLifecycle::EResult::Done);
    }
    // Ten files opened, but the list keeps only the newest eight, newest first.
    QCOMPARE(m_lifecycle->GetRecentFiles(), opened.first(8));
    QCOMPARE(m_doc->m_contact.FirstName, u"cv9"_s);

    // Opening one again moves it to the top; the list survives the program.
    m_fixture->m_ui.m_fileNames.push_back(opened[5]);
    QCOMPARE(m_lifecycle->OpenDocument(), CDocumentLifecycle::EResult::Done);
    QCOMPARE(m_lifecycle->GetRecentFiles().first(), opened[5]);
    // Reopening a listed file moves it to the top without adding a duplicate, so the list keeps
    // its size.
    QCOMPARE(m_lifecycle->GetRecentFiles().size(), 8);
    // A fresh CRecentFileList reads the same files, so the list is stored outside the lifecycle
    // object.
    QCOMPARE(CRecentFileList().Files(), m_lifecycle->GetRecentFiles());

    QCOMPARE(m_lifecycle->OpenRecentFile(3), CDocumentLifecycle::EResult::Done);
    // Opening by index 3 moves that file to the top, so it becomes both the document's path and
    // the list's first entry.
    QCOMPARE(m_lifecycle->GetPathName(), CRecentFileList().Files().first());
}

void TestDocumentLifecycle::dropsRecentFileThatCannotBeOpened()
{
    const QString path = SavedTemplate(u"gone"_s);
    QCOMPARE(m_lifecycle->OpenDocument(path), CDocumentLifecycle::EResult::Done);
    // The file is deleted while it still heads the recent-file list.
    QVERIFY(QFile::remove(path));
    // Created after the successful open, so the spy counts only what the failed recent-file open
    // emits.
    QSignalSpy changed(m_lifecycle.get(), &CDocumentLifecycle::RecentFilesChanged);
    QCOMPARE(m_lifecycle->OpenRecentFile(0), CDocumentLifecycle::EResult::Failed);
    QVERIFY(!m_lifecycle->GetRecentFiles().contains(path));
    // Dropping the entry emits RecentFilesChanged exactly once.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(m_lifecycle->OpenRecentFile(5), CDocumentLifecycle::EResult::Failed);
}

// Another window saving the same template holds its lock: the save waits,
// says so, and gives up with the file as it was and the résumé still
// modified.
void TestDocumentLifecycle::saveWaitsForAnotherWindowsSave()
{
    // The "old" bytes let the test prove below that a save that gave up never wrote to the file.
    const QString path = WriteFileBytes(m_fixture->Path(u"cv.vft"_s), "old");
    // A second lock on the same path, taken without waiting, plays the other window's save in
    // progress.
    CFileWriteLock other(path);
    QCOMPARE(other.Lock(0ms), CFileWriteLock::EResult::Locked);
    m_fixture->m_ui.m_fileNames.push_back(path);
    m_doc->SetModifiedFlag();
    // Shortens the wait so the test does not sit through the default; it is restored before the
    // checks, because a failing QCOMPARE returns from the test at once.
    SetWriteLockWait(200ms);
    const CDocumentLifecycle::EResult result = m_lifecycle->SaveDocument();
    SetWriteLockWait(CFileWriteLock::kDefaultWait);
    QCOMPARE(result, CDocumentLifecycle::EResult::Failed);
    // While waiting, the progress text names the file by its name alone, without the folder.
    QVERIFY(m_fixture->m_ui.m_progress.contains(LoadText(EText::WaitingForSave).arg(u"cv.vft"_s)));
    QCOMPARE(m_fixture->m_ui.m_messages.size(), 1);
    // A single message, ending with the text that says the other save is still busy.
    QVERIFY(m_fixture->m_ui.m_messages[0].strText.endsWith(LoadText(EText::SaveStillBusy)));
    QCOMPARE(ReadFileBytes(path), QByteArray("old"));
    QVERIFY(m_doc->IsModified());

    other.Unlock();
    // The failed save left the résumé untitled, so Save asks for the name again.
    m_fixture->m_ui.m_fileNames.push_back(path);
    QCOMPARE(m_lifecycle->SaveDocument(), CDocumentLifecycle::EResult::Done);
    // With the lock released the save goes through and replaces the old bytes.
    QVERIFY(ReadFileBytes(path) != QByteArray("old"));
}

void TestDocumentLifecycle::failedSaveSaysWhereAndKeepsFlag()
{
    // The folder does not exist, so writing the file must fail.
    const QString path = m_fixture->Path(u"no-such-folder/cv.vft"_s);
    m_fixture->m_ui.m_fileNames.push_back(path);
    m_doc->SetModifiedFlag();
    QCOMPARE(m_lifecycle->SaveDocument(), CDocumentLifecycle::EResult::Failed);
    // The described message names the file; the next line says why.
    QCOMPARE(m_fixture->m_ui.m_messages.size(), 1);
    const QString strText = m_fixture->m_ui.m_messages[0].strText;
    // The message opens with the write error naming the full path, then a blank line before the
    // reason.
    QVERIFY2(strText.startsWith(FormatMessage(IDS_LIBRARY_WRITE_ERROR, {path}) + u"\n\n"_s),
             qPrintable(strText));
    // section() keeps only the reason's text before its first '%' placeholder, so the check does
    // not depend on what fills it.
    QVERIFY2(strText.contains(LoadText(EText::FolderNotWritable).section(u'%', 0, 0)),
             qPrintable(strText));
    QVERIFY(m_doc->IsModified());
    // A failed save neither names the résumé nor adds it to the recent-file list.
    QVERIFY(m_lifecycle->GetPathName().isEmpty());
    QVERIFY(m_lifecycle->GetRecentFiles().isEmpty());
}

void TestDocumentLifecycle::saveRefusesWhatIsNoTemplate_data()
{
    QTest::addColumn<QString>("output");
    QTest::addColumn<int>("message");    // an EText
    QTest::addColumn<QString>("target"); // what the message names
    QTest::newRow("a fifo") << u"fifo.vft"_s << int(EText::OutputIsSpecial) << u"fifo.vft"_s;
    QTest::newRow("a folder") << u"folder.vft"_s << int(EText::OutputIsFolder) << u"folder.vft"_s;
    // chain.vft links to to-folder.vft, which links to folder.vft; the message names the end of
    // the chain, not the link typed.
    QTest::newRow("a chain of links to a folder")
        << u"chain.vft"_s << int(EText::OutputIsFolder) << u"folder.vft"_s;
    QTest::newRow("the library") << u"Database.xml"_s << int(EText::OutputIsLibrary)
                                 << u"Database.xml"_s;
    // A link to the library is refused too, and the message names the library file itself.
    QTest::newRow("the library through a link")
        << u"to-library.vft"_s << int(EText::OutputIsLibrary) << u"Database.xml"_s;
}

// Save As refuses with the reason alone (not also the failed-save message)
// and keeps the résumé's path and modified flag; nothing changes on disk.
// The library is a copy in the test's folder.
void TestDocumentLifecycle::saveRefusesWhatIsNoTemplate()
{
    QFETCH(QString, output);
    QFETCH(int, message);
    QFETCH(QString, target);
    // Resolved so the expected paths below match the resolved targets the messages name.
    const QDir root(QFileInfo(m_fixture->m_env.Root()).canonicalFilePath());
    const QByteArray library = ReadFileBytes(FixturePath(u"library-small.xml"_s));
    // A copy of a small library is written into the test's folder and made the library in use, so
    // refusing to overwrite it is checked on that copy.
    CLibraryFixture::UseLibrary(WriteFileBytes(root.filePath(u"Database.xml"_s), library));
    QVERIFY(m_fixture->LoadSettings());
    // mkfifo returns 0 on success; the fifo is a special file that a save must not write into.
    QCOMPARE(::mkfifo(QFile::encodeName(root.filePath(u"fifo.vft"_s)).constData(), 0644), 0);
    QVERIFY(root.mkdir(u"folder.vft"_s));
    // The link targets are relative, so each resolves within the root folder beside the link.
    QVERIFY(QFile::link(u"folder.vft"_s, root.filePath(u"to-folder.vft"_s)));
    QVERIFY(QFile::link(u"to-folder.vft"_s, root.filePath(u"chain.vft"_s)));
    QVERIFY(QFile::link(u"Database.xml"_s, root.filePath(u"to-library.vft"_s)));
    // Lists every entry, hidden and system ones included, so any file a save leaves behind changes
    // the list.
    const auto entries = [&] {
        return root.entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                              QDir::NoDotAndDotDot);
    };
    const QStringList before = entries();

    m_doc->SetModifiedFlag();
    m_fixture->m_ui.m_fileNames.push_back(root.filePath(output));
    // Exactly one message: the reason alone, with no failed-save message added.
    QCOMPARE(m_lifecycle->SaveDocumentAs(), CDocumentLifecycle::EResult::Failed);
    QCOMPARE(m_fixture->m_ui.m_messages.size(), 1);
    QCOMPARE(m_fixture->m_ui.m_messages[0].strText,
             LoadText(EText(message)).arg(root.filePath(target)));
    QVERIFY(m_doc->IsModified());
    QVERIFY(m_lifecycle->GetPathName().isEmpty());
    QCOMPARE(entries(), before);
    QCOMPARE(ReadFileBytes(root.filePath(u"Database.xml"_s)), library);
    // The folder stays empty, so nothing was written inside it.
    QVERIFY(QDir(root.filePath(u"folder.vft"_s)).isEmpty());
    struct stat fifo;
    // lstat does not follow links; the entry is still a fifo, not a regular file put in its place.
    QCOMPARE(::lstat(QFile::encodeName(root.filePath(u"fifo.vft"_s)).constData(), &fifo), 0);
    QVERIFY(S_ISFIFO(fifo.st_mode));
}

void TestDocumentLifecycle::readOnlyTemplateReplacedOnlyOnYes_data()
{
    QTest::addColumn<EMessageAnswer>("answer");
    QTest::newRow("yes") << EMessageAnswer::Yes;
    QTest::newRow("no") << EMessageAnswer::No;
}

// Save As over a read-only template asks first: yes saves (the file stays
// read-only) and names the résumé, no leaves the file and the résumé as they
// were. The question is asked also when the tests run as root.
void TestDocumentLifecycle::readOnlyTemplateReplacedOnlyOnYes()
{
    QFETCH(EMessageAnswer, answer);
    // Canonical, because the replace question names the resolved path.
    const QString strPath = QFileInfo(SavedTemplate(u"kept"_s)).canonicalFilePath();
    const QByteArray kept = ReadFileBytes(strPath);
    // Only the owner may read the file, so the save must ask before replacing it.
    QVERIFY(QFile::setPermissions(strPath, QFile::ReadOwner));
    m_doc->m_contact.FirstName = u"Replaced"_s;
    m_doc->SetModifiedFlag();
    m_fixture->m_ui.m_fileNames.push_back(strPath);
    m_fixture->m_ui.m_answers.push_back(answer);

    const bool bYes = answer == EMessageAnswer::Yes;
    QCOMPARE(m_lifecycle->SaveDocumentAs(),
             bYes ? CDocumentLifecycle::EResult::Done : CDocumentLifecycle::EResult::Failed);
    QCOMPARE(m_fixture->m_ui.m_messages.size(), 1);
    // The question offers Yes and No only, no Cancel.
    QCOMPARE(m_fixture->m_ui.m_messages[0].buttons, EMessageButtons::YesNo);
    QCOMPARE(m_fixture->m_ui.m_messages[0].strText,
             LoadText(EText::OutputReplaceReadOnly).arg(strPath));
    QCOMPARE(m_lifecycle->GetPathName(), bYes ? strPath : QString());
    QCOMPARE(m_doc->IsModified(), !bYes);
    // Only the checked permission bits are compared; they stay owner-read-only after either
    // answer, a Yes save included.
    QCOMPARE(QFile::permissions(strPath) & QFileDevice::Permissions(0x7077),
             QFileDevice::Permissions(QFile::ReadOwner));
    if (!bYes)
    {
        // On No the file keeps its bytes, and the test ends here.
        QCOMPARE(ReadFileBytes(strPath), kept);
        return;
    }
    // Read back through a separate document to prove the replaced file holds the new résumé.
    CVitaforgeDoc saved;
    QVERIFY(saved.OpenDocument(strPath));
    QCOMPARE(saved.GetContact().FirstName, u"Replaced"_s);
}

// A résumé past what a template holds is not written, and the message names
// the limit.
void TestDocumentLifecycle::saveOverTemplateLimitNamesIt()
{
    const QString path = m_fixture->Path(u"cv.vft"_s);
    m_fixture->m_ui.m_fileNames.push_back(path);
    // One job more than a template can hold.
    m_doc->m_experience.Items =
        QList<CExperienceItem>(TemplateLimits::kMaxJobs + 1, CExperienceItem());
    m_doc->SetModifiedFlag();
    QCOMPARE(m_lifecycle->SaveDocument(), CDocumentLifecycle::EResult::Failed);
    QCOMPARE(m_fixture->m_ui.MessageIds(), QList<int>{0});
    QCOMPARE(m_fixture->m_ui.m_messages[0].strText,
             LoadText(EText::TemplateOverLimit)
                 .arg(u"cv.vft"_s, TemplateLimitText({CTemplateLimitBreach::ELimit::Jobs,
                                                      TemplateLimits::kMaxJobs})));
    // Nothing is written: the file is not even created.
    QVERIFY(!QFileInfo::exists(path));
    QVERIFY(m_doc->IsModified());
    QVERIFY(m_lifecycle->GetPathName().isEmpty());
}

// Each row: the original file the kept changes belong to (none: untitled)
// and the window title that follows.
void TestDocumentLifecycle::opensRecoveredAsModifiedOriginal_data()
{
    QTest::addColumn<QString>("original");
    QTest::addColumn<QString>("title");
    // A titled recovery takes the original's name in the title; an untitled one stays Untitled,
    // both marked modified.
    QTest::newRow("titled") << u"/home/ann/ann.vft"_s << u"ann.vft* - Vitaforge"_s;
    QTest::newRow("untitled") << QString() << u"Untitled* - Vitaforge"_s;
}

void TestDocumentLifecycle::opensRecoveredAsModifiedOriginal()
{
    QFETCH(QString, original);
    QFETCH(QString, title);
    const QString kept = SavedTemplate(u"kept"_s);
    QSignalSpy titles(m_lifecycle.get(), &CDocumentLifecycle::TitleChanged);

    // The kept file's contents are loaded, but the document takes the original path, not the kept
    // file's.
    QCOMPARE(m_lifecycle->OpenRecovered(kept, original), CDocumentLifecycle::EResult::Done);
    QCOMPARE(m_doc->m_contact.FirstName, u"kept"_s);
    QVERIFY(m_doc->IsModified());
    QCOMPARE(m_lifecycle->GetPathName(), original);
    QCOMPARE(m_lifecycle->GetWindowTitle(), title);
    // Taking on the original's name emits TitleChanged.
    QVERIFY(!titles.isEmpty());
    QVERIFY(m_lifecycle->GetRecentFiles().isEmpty()); // the recovery file is nobody's document

    // A kept file that cannot be read changes nothing.
    WriteFileBytes(m_fixture->Path(u"empty.vft"_s), QByteArray());
    // The recovered résumé is modified, so replacing it first asks to save; No lets the second
    // recovery attempt go ahead.
    m_fixture->m_ui.m_answers.push_back(EMessageAnswer::No);
    QCOMPARE(m_lifecycle->OpenRecovered(m_fixture->Path(u"empty.vft"_s), u"/x/other.vft"_s),
             CDocumentLifecycle::EResult::Failed);
    // The failed recovery keeps the first one's path, contents and modified flag.
    QCOMPARE(m_lifecycle->GetPathName(), original);
    QCOMPARE(m_doc->m_contact.FirstName, u"kept"_s);
    QVERIFY(m_doc->IsModified());
}

QTEST_GUILESS_MAIN(TestDocumentLifecycle)
#include "tst_documentlifecycle.moc"
