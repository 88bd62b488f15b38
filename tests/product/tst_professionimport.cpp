/*
 * Checks ImportProfessions, which reads a professions source file, adds what it finds to a library
 * XML file and reports the count through an out parameter. init gives every test a fresh temporary
 * folder, and each test writes the source and a copy of the fixture library there. A
 * CFakeUserInterface collects what the import shows. Successful rows read the library back with
 * CXmlProfessionsReader. Failing rows compare the single message with the product strings, and the
 * library bytes with a snapshot taken before. init also makes the Word converter search find
 * nothing, so .doc handling does not depend on the machine.
 */
#include "FakeUserInterface.h"
#include "FileSizeLimit.h"
#include "TestFiles.h"
#include "ZipPackage.h"
#include "platform/FileLock.h"
#include "product/ProfessionImport.h"
#include "product/Strings.h"
#include "product/WriteLock.h"
#include "professions/SourceFault.h"
#include "professions/XmlProfessionsReader.h"
#include "professions/word/DocConverter.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

// Importing a source into a library: what the library gains from each kind
// of source, the count, and the one message and the untouched library of
// every failure.
class TestProfessionImport : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void importsEachKindOfSource_data();
    void importsEachKindOfSource();
    void failureLeavesLibraryAsItWas_data();
    void failureLeavesLibraryAsItWas();
    void missingLibraryIsCreated();
    void libraryHeldByAnotherWriterIsLeftAlone();
    void libraryThatCannotBeWrittenIsNotCalledDamaged();

private:
    QString Write(const QString& strName, const QByteArray& bytes) const;
    QString CopyLibrary() const;
    static QByteArray Bytes(const QString& strPath);
    static QByteArray RandomBytes(int nSize);

    // The folder that Write and CopyLibrary fill; it is set only in init.
    std::unique_ptr<QTemporaryDir> m_pDir;
};

void TestProfessionImport::init()
{
    // Qt Test calls init before every test function and every data row. Replacing the pointer
    // deletes the previous folder with its files, so each run starts empty.
    m_pDir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_pDir->isValid());
    // Word documents (.doc) need a converter; none here, whatever is installed.
    SetDocConverterSearch([] { return std::optional<CDocConverter>(); });
}

// Bytes of no format at all, the same in every run.
QByteArray TestProfessionImport::RandomBytes(int nSize)
{
    // The seed is fixed. fillRange writes nSize / 4 whole 32-bit words, so 64 KiB is filled
    // completely, while up to three trailing bytes of other sizes stay zero.
    QRandomGenerator random(17);
    QByteArray bytes(nSize, '\0');
    random.fillRange(reinterpret_cast<quint32*>(bytes.data()), nSize / 4);
    return bytes;
}

QString TestProfessionImport::Write(const QString& strName, const QByteArray& bytes) const
{
    const QString strPath = m_pDir->filePath(strName);
    // Parent folders are created first, so names such as ini/Nurse Aide.ini work. The path is
    // returned even when the file cannot be opened, and then nothing is written.
    QDir().mkpath(QFileInfo(strPath).path());
    QFile file(strPath);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
    return strPath;
}

QString TestProfessionImport::CopyLibrary() const
{
    // Imports write to this copy in the temporary folder, not to the fixture.
    return Write(u"library.xml"_s, Bytes(FixturePath(u"library-small.xml"_s)));
}

QByteArray TestProfessionImport::Bytes(const QString& strPath)
{
    QFile file(strPath);
    // A file that cannot be opened reads as the marker <absent>, so a library that vanished or
    // appeared differs from an empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<absent>");
}

void TestProfessionImport::importsEachKindOfSource_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("source");
    // The number of professions ImportProfessions reports through its out parameter.
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("profession");
    QTest::addColumn<QString>("section");
    // These items need only be among the section's items, so the library may hold more, such as
    // Other from the second Chef in the text rows.
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QString>("reference");

    // A repeated profession counts twice.
    QTest::newRow("text")
        << u"chef.txt"_s
        << QByteArray("Chef\n\nSkills\nSauces\nKnife work\n\n\nChef\n\nSkills\nOther\n\n\n\n"
                      "References\nAsk the sous-chef\n")
        << 2 << u"Chef"_s << u"Skills"_s << QStringList{u"Sauces"_s, u"Knife work"_s}
        << u"Ask the sous-chef"_s;
    // Paragraphs are lines, empty paragraphs blank lines; a line break
    // inside a paragraph is a space.
    QTest::newRow("rich text")
        << u"chef.rtf"_s
        << QByteArray("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 Chef\\par\\par "
                      "{\\b Skills}\\par Sauces\\par Knife\\line work\\par\\par\\par "
                      "Chef\\par\\par Skills\\par Other\\par\\par\\par\\par "
                      "References\\par Ask the sous-chef\\par}")
        << 2 << u"Chef"_s << u"Skills"_s << QStringList{u"Sauces"_s, u"Knife work"_s}
        << u"Ask the sous-chef"_s;
    // The profession's name comes from the file name without folder or extension. The Skills keys
    // give the items, and the References section fills the library's references.
    QTest::newRow("INI, named after the file")
        << u"ini/Nurse Aide.ini"_s
        << QByteArray("[Skills]\n1=Bathing\n2=Feeding\n[References]\n1=From the ward\n"
                      "[Objective]\nTo care\n")
        << 1 << u"Nurse Aide"_s << u"Skills"_s << QStringList{u"Bathing"_s, u"Feeding"_s}
        << u"From the ward"_s;
    // Written by LibreOffice Writer in the text layout.
    for (const QString& strKind : {u"docx"_s, u"rtf"_s})
        QTest::newRow(qPrintable(u"word processor's "_s + strKind))
            << u"pastry."_s + strKind
            << ReadFileBytes(FixturePath(u"import/professions-word."_s + strKind)) << 2
            << u"Café Barista"_s << u"Skills"_s
            << QStringList{u"Espresso extraction and milk texturing"_s, u"Latte art"_s}
            << u"Available on request"_s;
    // The upper-case .XML extension is still recognised. Both professions count, and the source's
    // references join the library's.
    QTest::newRow("another library")
        << u"other.XML"_s
        << QByteArray("<?xml version=\"1.0\"?>\n<database><professions>"
                      "<profession name=\"Librarian\"><section name=\"Skills\">"
                      "<item>Cataloguing</item></section></profession>"
                      "<profession name=\"Registered Nurse\"><section name=\"Skills\">"
                      "<item>Triage</item></section></profession></professions>"
                      "<references><item>On request</item></references></database>")
        << 2 << u"Librarian"_s << u"Skills"_s << QStringList{u"Cataloguing"_s} << u"On request"_s;
}

void TestProfessionImport::importsEachKindOfSource()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, source);
    QFETCH(int, count);
    QFETCH(QString, profession);
    QFETCH(QString, section);
    QFETCH(QStringList, items);
    QFETCH(QString, reference);
    // Created before the import and alive until the end of the test, so the messages it records
    // are the import's.
    CFakeUserInterface ui;
    const QString strLibrary = CopyLibrary();

    // Starts at -1, so a success that never sets the count fails the comparison.
    int nImported = -1;
    QVERIFY(ImportProfessions(Write(name, source), strLibrary, nImported));
    QCOMPARE(nImported, count);
    // A successful import shows no message at all.
    QVERIFY(ui.m_messages.isEmpty());

    CXmlProfessionsReader library;
    // Reading the result with the product's own reader shows that the written file opens, as well
    // as what it holds.
    QVERIFY(library.Open(strLibrary));
    QStringList read;
    QVERIFY(library.GetItems(profession, section, read));
    for (const QString& strItem : std::as_const(items))
        QVERIFY2(read.contains(strItem), qPrintable(strItem));
    QVERIFY(library.GetProfessions(read));
    QVERIFY(read.contains(u"Registered Nurse"_s)); // what was there stays
    QVERIFY(library.GetReferences(read));
    QVERIFY(reference.isEmpty() || read.contains(reference));
}

// How a limit is named in the message that a source reached it.
static QString LimitName(CSourceFault::ELimit limit)
{
    // ImportLimitNames holds one name per line, indexed by the limit's value less one. A limit
    // whose value is 1 therefore takes the first line.
    return LoadText(EText::ImportLimitNames).split(u'\n').at(qsizetype(limit) - 1);
}

void TestProfessionImport::failureLeavesLibraryAsItWas_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<bool>("libraryUsable");
    QTest::addColumn<int>("message");    // the message the text starts with
    QTest::addColumn<QString>("reason"); // what the text says is wrong; empty for nothing

    // The reasons that many rows share are loaded once.
    const QString damaged = LoadText(EText::ImportDamaged);
    const QString noProfessions = LoadText(EText::ImportNoProfessions);
    QTest::newRow("unknown extension")
        << u"skills.csv"_s << QByteArray("Chef\n\nSkills\nSauces") << true
        << int(IDS_IMPORT_FILE_INVALID) << LoadText(EText::ImportUnsupported);
    // An empty name means nothing is written. The test passes a path in the temporary folder that
    // does not exist, and no reason is required.
    QTest::newRow("missing source")
        << QString() << QByteArray() << true << int(IDS_IMPORT_FILE_NOT_FOUND) << QString();
    QTest::newRow("XML that is no XML") << u"junk.xml"_s << QByteArray("\x01\x02 not xml <<<")
                                        << true << int(IDS_IMPORT_FILE_INVALID) << damaged;
    QTest::newRow("XML that is no library")
        << u"notes.xml"_s << QByteArray("<notes><note>Chef</note></notes>") << true
        << int(IDS_IMPORT_FILE_INVALID) << LoadText(EText::ImportNotALibrary);
    QTest::newRow("rich text that is none") << u"plain.rtf"_s << QByteArray("Chef\n\nSkills")
                                            << true << int(IDS_IMPORT_FILE_INVALID) << damaged;
    QTest::newRow("text with a blank first line")
        << u"blank.txt"_s << QByteArray("\nChef\n\nSkills\nSauces") << true
        << int(IDS_IMPORT_FILE_INVALID) << noProfessions;
    QTest::newRow("empty text") << u"empty.txt"_s << QByteArray() << true
                                << int(IDS_IMPORT_FILE_INVALID) << noProfessions;
    QTest::newRow("INI without sections") << u"ini/Chef.ini"_s << QByteArray("a=b\n") << true
                                          << int(IDS_IMPORT_FILE_INVALID) << noProfessions;
    QTest::newRow("INI with an empty section")
        << u"ini/Chef.ini"_s << QByteArray("[Skills]\n[Objective]\nTo cook\n") << true
        << int(IDS_IMPORT_FILE_INVALID) << noProfessions;
    // The fixture library's Software Developer holds a section without a
    // name: the library cannot take the items, and keeps none of the source.
    QTest::newRow("library that cannot take the items")
        << u"dev.txt"_s
        << QByteArray("Chef\n\nSkills\nSauces\n\n\nSoftware Developer\n\nObjective\nTo ship")
        << true << int(IDS_DATABASE_CORRUPTED) << QString();
    // Because init makes the converter search find nothing, this real .doc fixture must fail with
    // the converter message rather than be read.
    QTest::newRow("Word document and nothing to convert it")
        << u"chef.doc"_s << ReadFileBytes(FixturePath(u"import/professions-word.doc"_s)) << true
        << int(IDS_WORD_REQUIRED) << QString();
    // Plain text under a .docx name is not a zip, so it counts as damaged rather than being read
    // as text.
    QTest::newRow("Word package that is no zip")
        << u"chef.docx"_s << QByteArray("Chef\n\nSkills\nSauces") << true
        << int(IDS_IMPORT_FILE_INVALID) << damaged;
    // A real zip whose only entry is a styles part, so the document part is absent.
    QTest::newRow("Word package without its document")
        << u"chef.docx"_s << ZipPackage({{u"word/styles.xml"_s, "<w:styles/>"}}) << true
        << int(IDS_IMPORT_FILE_INVALID) << damaged;
    // The document text alone is 20 MiB of a single letter. The import must stop at the
    // total-character limit and name it in the message.
    QTest::newRow("Word package that is a zip bomb")
        << u"chef.docx"_s
        << WordPackage("<w:p><w:r><w:t>" + QByteArray(20 * 1024 * 1024, 'A') + "</w:t></w:r></w:p>")
        << true << int(IDS_IMPORT_FILE_INVALID) << LimitName(CSourceFault::ELimit::TotalCharacters);
    // Each pass wraps the whole array, so after 10,000 passes the array holds 10,000 opening tags
    // followed by 10,000 closing ones. This depth is expected to end as no professions, not as a
    // limit.
    QByteArray deep;
    for (int i = 0; i < 10000; ++i)
        deep.prepend("<w:p>").append("</w:p>");
    QTest::newRow("Word package nested 10,000 deep")
        << u"chef.docx"_s << WordPackage(deep) << true << int(IDS_IMPORT_FILE_INVALID)
        << noProfessions;
    QTest::newRow("rich text cut short")
        << u"cut.rtf"_s << QByteArray("{\\rtf1\\ansi Chef\\par\\par Skills\\par Sau") << true
        << int(IDS_IMPORT_FILE_INVALID) << damaged;
    // There is one more closing brace than opening ones after the header. The extra brace closes
    // the {\rtf1 group, so the braces balance and only the depth can fail: the import must stop at
    // the nesting limit.
    QTest::newRow("rich text nested 100,000 deep")
        << u"deep.rtf"_s
        << QByteArray("{\\rtf1 ") + QByteArray(100000, '{') + QByteArray(100001, '}') << true
        << int(IDS_IMPORT_FILE_INVALID) << LimitName(CSourceFault::ELimit::Nesting);
    // _ba keeps the embedded zero bytes, which a QByteArray built from a char pointer would cut at
    // the first one. Text of UTF-16 units without a byte-order mark counts as damaged.
    QTest::newRow("UTF-16 text without its byte-order mark")
        << u"chef.txt"_s << "C\0h\0e\0f\0\n\0\n\0S\0k\0i\0l\0l\0s\0\n\0"_ba << true
        << int(IDS_IMPORT_FILE_INVALID) << damaged;
    QTest::newRow("binary text") << u"chef.txt"_s << RandomBytes(64 * 1024) << true
                                 << int(IDS_IMPORT_FILE_INVALID) << damaged;
    // A valid section header before the random bytes shows that a good start does not make the
    // rest readable.
    QTest::newRow("binary INI") << u"ini/Chef.ini"_s << "[Skills]\n" + RandomBytes(64 * 1024)
                                << true << int(IDS_IMPORT_FILE_INVALID) << damaged;
    // With libraryUsable false, the test writes a few bytes that are no library in place of the
    // copy. The message must then carry FileMalformed and name the library.
    QTest::newRow("library that is no library")
        << u"chef.txt"_s << QByteArray("Chef\n\nSkills\nSauces") << false
        << int(IDS_DATABASE_CORRUPTED) << LoadText(EText::FileMalformed);
}

// One message that says what failed, on which file and why, and the library
// byte for byte as it was.
void TestProfessionImport::failureLeavesLibraryAsItWas()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, source);
    QFETCH(bool, libraryUsable);
    QFETCH(int, message);
    QFETCH(QString, reason);
    CFakeUserInterface ui;
    // An unusable library is written directly instead of being copied from the fixture.
    const QString strLibrary =
        libraryUsable ? CopyLibrary() : Write(u"library.xml"_s, QByteArray("\xFF\xFE<dat"));
    // The snapshot for the byte-for-byte comparison at the end.
    const QByteArray before = Bytes(strLibrary);
    const QString strSource =
        name.isEmpty() ? m_pDir->filePath(u"absent.txt"_s) : Write(name, source);

    int nImported = -1;
    QVERIFY(!ImportProfessions(strSource, strLibrary, nImported));
    // On failure the count must stay untouched.
    QCOMPARE(nImported, -1);
    // Exactly one message: neither silence nor a second message after the first.
    QCOMPARE(ui.m_messages.size(), 1);
    const QString strText = ui.m_messages.front().strText;
    QVERIFY2(strText.startsWith(LoadString(message)), qPrintable(strText));
    // An empty reason is contained in any text, so rows without one check only the start.
    QVERIFY2(strText.contains(reason), qPrintable(strText));
    // Only the database-corrupted message is about the library. Other messages must name the
    // source, and an unusable library must be named. A usable library that could not take the
    // items is not checked for a path.
    const bool bAboutSource = message != IDS_DATABASE_CORRUPTED;
    if (bAboutSource || !libraryUsable)
        QVERIFY2(strText.contains(QDir::toNativeSeparators(bAboutSource ? strSource : strLibrary)),
                 qPrintable(strText));
    QCOMPARE(Bytes(strLibrary), before);
}

void TestProfessionImport::missingLibraryIsCreated()
{
    CFakeUserInterface ui;
    // This file does not exist before the call; the import must create it holding the one imported
    // item.
    const QString strLibrary = m_pDir->filePath(u"new-library.xml"_s);
    int nImported = 0;
    QVERIFY(
        ImportProfessions(Write(u"chef.txt"_s, "Chef\n\nSkills\nSauces\n"), strLibrary, nImported));
    QCOMPARE(nImported, 1);
    CXmlProfessionsReader library;
    QVERIFY(library.Open(strLibrary));
    QStringList items;
    QVERIFY(library.GetItems(u"Chef"_s, u"Skills"_s, items));
    QCOMPARE(items, QStringList{u"Sauces"_s});
}

// Another process saving the library holds its lock: the import tells the
// user it waits, tries again for a while, then gives up without writing.
void TestProfessionImport::libraryHeldByAnotherWriterIsLeftAlone()
{
    CFakeUserInterface ui;
    const QString strLibrary = CopyLibrary();
    const QByteArray before = Bytes(strLibrary);
    CFileWriteLock other(strLibrary);
    // Taken without waiting. The lock stays with other until the end of the test, past the final
    // byte comparison.
    QCOMPARE(other.Lock(0ms), CFileWriteLock::EResult::Locked);
    // The short wait keeps the test quick. It is set back before any check, so a failing check
    // cannot leave it for later tests.
    SetWriteLockWait(300ms);
    int nImported = -1;
    const bool bImported =
        ImportProfessions(Write(u"chef.txt"_s, "Chef\n\nSkills\nSauces\n"), strLibrary, nImported);
    SetWriteLockWait(CFileWriteLock::kDefaultWait);
    QVERIFY(!bImported);
    // The waiting notice carries the file name alone, not the whole path.
    QVERIFY(ui.m_progress.contains(LoadText(EText::WaitingForSave).arg(u"library.xml"_s)));
    QCOMPARE(ui.m_messages.size(), 1);
    const QString strText = ui.m_messages.front().strText;
    QVERIFY2(strText.startsWith(LoadText(EText::LibraryCannotBeWritten)), qPrintable(strText));
    QVERIFY2(strText.contains(LoadText(EText::SaveStillBusy)), qPrintable(strText));
    QCOMPARE(Bytes(strLibrary), before);
}

// A good library the system refuses to write (here: past the size a process
// may write, as on a full disk) is "cannot be written" with the system's
// reason, never "corrupted", and stays as it was.
void TestProfessionImport::libraryThatCannotBeWrittenIsNotCalledDamaged()
{
    CFakeUserInterface ui;
    const QString strLibrary = CopyLibrary();
    const QByteArray before = Bytes(strLibrary);
    const QString strSource = Write(u"chef.txt"_s, "Chef\n\nSkills\nSauces\n");
    int nImported = -1;
    bool bImported = true;
    {
        // Scoped to this block so that only the import runs under the limit. IsSet is checked so
        // that a limit the system refused cannot let the import pass unnoticed.
        const CFileSizeLimit limit(1024);
        QVERIFY(limit.IsSet());
        bImported = ImportProfessions(strSource, strLibrary, nImported);
    }
    QVERIFY(!bImported);
    QCOMPARE(ui.m_messages.size(), 1);
    const QString strText = ui.m_messages.front().strText;
    QVERIFY2(strText.startsWith(LoadText(EText::LibraryCannotBeWritten)), qPrintable(strText));
    QVERIFY2(strText.contains(QDir::toNativeSeparators(strLibrary)), qPrintable(strText));
    // The corrupted text must appear nowhere in the message, not merely be absent from its start.
    QVERIFY(!strText.contains(LoadString(IDS_DATABASE_CORRUPTED)));
    QCOMPARE(Bytes(strLibrary), before);
}

// Runs the slots without a GUI application. The moc include is needed because the Q_OBJECT class
// is declared in this file.
QTEST_GUILESS_MAIN(TestProfessionImport)
#include "tst_professionimport.moc"
