/*
 * Exercises CXmlProfessionsReader against fixture libraries and against small files written into a
 * temporary directory. Each slot opens a reader, then queries professions, sections, items and the
 * shared lists of references, degrees and schools. It checks both the returned list and whether
 * the call succeeded. A failing query is expected to leave the caller's list exactly as it was. A
 * failing Open is expected to leave the reader closed, even if it had a library open before.
 */
#include "TestFiles.h"
#include "professions/XmlProfessionsReader.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

class TestXmlProfessionsReader : public QObject
{
    Q_OBJECT

private slots:
    void readsSmallLibrary();
    void failedQueriesLeaveListAlone();
    void sharedListsWhenMissing();
    void namelessProfessionStopsLookups();
    void usesFirstProfessionsInDocumentOrder();
    void refusesWhatIsNotALibrary_data();
    void refusesWhatIsNotALibrary();

private:
    // Built once with the test object, so every slot and every data row writes into the same
    // directory, and a later file of the same name replaces an earlier one.
    QTemporaryDir m_dir;
};

void TestXmlProfessionsReader::readsSmallLibrary()
{
    CXmlProfessionsReader reader;
    QVERIFY(reader.Open(FixturePath(u"library-small.xml"_s)));
    QVERIFY(reader.IsOpen());

    QStringList list;
    QVERIFY(reader.GetProfessions(list));
    // The expected lists follow the fixture's contents and order, so editing library-small.xml
    // means editing these comparisons.
    QCOMPARE(list, (QStringList{u"Registered Nurse"_s, u"Software Developer"_s}));
    QVERIFY(reader.GetSections(u"Registered Nurse"_s, list));
    QCOMPARE(list, (QStringList{u"Objective"_s, u"Skills"_s}));
    QVERIFY(reader.GetSections(u"Software Developer"_s, list));
    // A nameless section comes back as an empty string rather than failing the call, unlike a
    // nameless profession.
    QCOMPARE(list, (QStringList{u"Skills"_s, QString()})); // a section without a name

    // Items are trimmed and blank ones skipped; shared lists come as they stand.
    QVERIFY(reader.GetItems(u"Registered Nurse"_s, u"Skills"_s, list));
    QCOMPARE(list, (QStringList{u"Wound care"_s, u"Patient & family education"_s}));
    QVERIFY(reader.GetReferences(list));
    // Unlike items, a reference made only of spaces is returned untrimmed and is not skipped.
    QCOMPARE(list, (QStringList{u"Available upon request."_s, u"   "_s}));
    QVERIFY(reader.GetDegrees(list));
    QCOMPARE(list, QStringList{u"Bachelor of Science in Nursing"_s});
    QVERIFY(reader.GetSchools(list));
    // The accented name checks that the file's non-ASCII text is decoded intact.
    QCOMPARE(list, QStringList{u"Université de Montréal"_s});
    QVERIFY(reader.Close());
}

void TestXmlProfessionsReader::failedQueriesLeaveListAlone()
{
    CXmlProfessionsReader reader;
    QVERIFY(reader.Open(FixturePath(u"library-small.xml"_s)));
    // The list is compared with a copy taken before the calls, so any clearing or partial filling
    // on failure would show.
    const QStringList before{u"kept"_s};
    QStringList list = before;
    QVERIFY(!reader.GetSections(u"registered nurse"_s, list)); // names are case-sensitive
    // The fixture's nurse has only Objective and Skills, so a missing section fails just as a
    // missing profession does.
    QVERIFY(!reader.GetItems(u"Registered Nurse"_s, u"Personal"_s, list));
    QVERIFY(!reader.GetItems(u"Nobody"_s, u"Skills"_s, list));
    QCOMPARE(list, before);
}

void TestXmlProfessionsReader::sharedListsWhenMissing()
{
    // A root with an empty professions element and none of the shared lists.
    const QString path =
        WriteFileBytes(m_dir.filePath(u"bare.xml"_s), "<database><professions/></database>");
    CXmlProfessionsReader reader;
    QVERIFY(reader.Open(path));
    QStringList list{u"stale"_s};
    // A missing references list fails and leaves the list alone, while missing degrees and schools
    // succeed with an empty list; the test pins down this difference.
    QVERIFY(!reader.GetReferences(list));
    QCOMPARE(list, QStringList{u"stale"_s});
    QVERIFY(reader.GetDegrees(list));
    QVERIFY(list.isEmpty());
    // Refilled so that the next call's clearing can be seen.
    list = QStringList{u"stale"_s};
    QVERIFY(reader.GetSchools(list));
    QVERIFY(list.isEmpty());
    QVERIFY(reader.GetProfessions(list));
    QVERIFY(list.isEmpty());
}

// A profession without a name makes the list of professions fail, and every
// lookup that meets it before its match.
void TestXmlProfessionsReader::namelessProfessionStopsLookups()
{
    CXmlProfessionsReader reader;
    QVERIFY(reader.Open(FixturePath(u"library-nameless.xml"_s)));
    QStringList list{u"kept"_s};
    QVERIFY(!reader.GetProfessions(list));
    QCOMPARE(list, QStringList{u"kept"_s});
    // Cook is found before the nameless profession is reached, while Baker lies beyond it, so only
    // Cook's lookup succeeds.
    QVERIFY(reader.GetItems(u"Cook"_s, u"Skills"_s, list));
    QCOMPARE(list, QStringList{u"Grilling"_s});
    QVERIFY(!reader.GetSections(u"Baker"_s, list));

    const QString emptyName =
        WriteFileBytes(m_dir.filePath(u"empty-name.xml"_s),
                       "<database><professions><profession name=\"\"/></professions></database>");
    // An empty name attribute counts as no name, and opening a second file on the same reader
    // replaces the first.
    QVERIFY(reader.Open(emptyName));
    QVERIFY(!reader.GetProfessions(list));
}

void TestXmlProfessionsReader::usesFirstProfessionsInDocumentOrder()
{
    const QString path = WriteFileBytes(
        m_dir.filePath(u"nested.xml"_s),
        "<database><archive><professions><profession name=\"Old\"/></professions></archive>"
        "<professions><profession name=\"New\"/></professions></database>");
    CXmlProfessionsReader reader;
    QVERIFY(reader.Open(path));
    QStringList list;
    QVERIFY(reader.GetProfessions(list));
    // The nested professions element comes first in document order, so the reader takes it even
    // though it is not the root's own child.
    QCOMPARE(list, QStringList{u"Old"_s});
}

void TestXmlProfessionsReader::refusesWhatIsNotALibrary_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("not xml") << "Registered Nurse\r\nSkills\r\n"_ba;
    QTest::newRow("truncated") << "<database><professions><profession name=\"A"_ba;
    QTest::newRow("another kind of xml") << "<resume><contact/></resume>"_ba;
    // A library's root must be named database; a professions root alone is refused.
    QTest::newRow("root named professions")
        << "<professions><profession name=\"A\"/></professions>"_ba;
    // A byte-order mark with no content after it is as empty as the first row.
    QTest::newRow("byte-order mark alone") << "\xff\xfe"_ba;
}

void TestXmlProfessionsReader::refusesWhatIsNotALibrary()
{
    QFETCH(QByteArray, bytes);
    CXmlProfessionsReader reader;
    QVERIFY(!reader.Open(WriteFileBytes(m_dir.filePath(u"not-a-library.xml"_s), bytes)));
    QVERIFY(!reader.IsOpen());
    QStringList list{u"kept"_s};
    QVERIFY(!reader.GetProfessions(list));
    QVERIFY(!reader.GetSections(u"A"_s, list));
    QCOMPARE(list, QStringList{u"kept"_s});

    CXmlProfessionsReader missing;
    QVERIFY(!missing.Open(m_dir.filePath(u"missing.xml"_s)));

    // A reader that had a library open answers nothing from it afterwards.
    CXmlProfessionsReader reopened;
    QVERIFY(reopened.Open(FixturePath(u"library-small.xml"_s)));
    // A failed Open closes the library that was open before rather than keeping it.
    QVERIFY(!reopened.Open(m_dir.filePath(u"not-a-library.xml"_s)));
    QVERIFY(!reopened.IsOpen());
    QVERIFY(!reopened.GetProfessions(list));
    QVERIFY(reopened.Open(FixturePath(u"library-small.xml"_s)));
    // A missing file also closes the earlier library, so the following lookup fails and the list
    // stays as it was.
    QVERIFY(!reopened.Open(m_dir.filePath(u"missing.xml"_s)));
    QVERIFY(!reopened.GetSections(u"Registered Nurse"_s, list));
    QCOMPARE(list, QStringList{u"kept"_s});
}

QTEST_GUILESS_MAIN(TestXmlProfessionsReader)
#include "tst_xmlprofessionsreader.moc"
