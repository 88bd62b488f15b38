/*
 * Checks CXMLSectionTitlesReaderWriter on a file's sections element: Open must find that element,
 * ReadAll replaces the whole map of a CSectionTitlesCollection, and GetTitles looks up one section
 * in the open file.
 */
#include "TestFiles.h"
#include "professions/XmlSectionTitlesReaderWriter.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

class TestSectionTitles : public QObject
{
    Q_OBJECT

private slots:
    void readsAllTitles();
    void lastSectionOfANameWins();
    void namelessSectionLeavesCollectionAlone();
    void needsSectionsElement();

private:
    // One folder serves the whole class and is kept by all four tests, which write under different
    // file names.
    QTemporaryDir m_dir;
};

void TestSectionTitles::readsAllTitles()
{
    CXMLSectionTitlesReaderWriter titles;
    QVERIFY(titles.Open(FixturePath(u"library-small.xml"_s)));
    CSectionTitlesCollection collection;
    // The stale entry must vanish, since ReadAll replaces the map instead of merging into it.
    collection.m_titles[u"Stale"_s] = {u"gone"_s};
    QVERIFY(titles.ReadAll(collection));

    const std::map<QString, QStringList> expected{
        {u"Objective"_s, {u"Objective"_s, u"Career Objective"_s}},
        {u"References"_s, {u"References"_s}},
        {u"Skills"_s, {u"Skills"_s, u"Core Competencies"_s}}, // the empty title is dropped
    };
    QVERIFY(collection.m_titles == expected);
    QCOMPARE(collection.GetTitles(u"Skills"_s).first(), u"Skills"_s);
    QVERIFY(collection.GetTitles(u"Summary"_s).isEmpty());

    QStringList list;
    QVERIFY(titles.GetTitles(u"Objective"_s, list));
    QCOMPARE(list, (QStringList{u"Objective"_s, u"Career Objective"_s}));
    // An unknown section makes GetTitles return false.
    QVERIFY(!titles.GetTitles(u"Summary"_s, list));
    QVERIFY(titles.Close());
}

void TestSectionTitles::lastSectionOfANameWins()
{
    const QString path = WriteFileBytes(
        m_dir.filePath(u"twice.xml"_s),
        "<database><sections><section name=\"Skills\"><title>First</title></section>"
        "<section name=\"Skills\"><title>Second</title></section></sections></database>");
    CXMLSectionTitlesReaderWriter titles;
    QVERIFY(titles.Open(path));
    CSectionTitlesCollection collection;
    QVERIFY(titles.ReadAll(collection));
    // With two sections of one name, the second replaces the first, giving Second alone rather
    // than both titles.
    QCOMPARE(collection.GetTitles(u"Skills"_s), QStringList{u"Second"_s});
}

void TestSectionTitles::namelessSectionLeavesCollectionAlone()
{
    CXMLSectionTitlesReaderWriter titles;
    QVERIFY(titles.Open(FixturePath(u"library-nameless.xml"_s)));
    CSectionTitlesCollection collection;
    collection.m_titles[u"Kept"_s] = {u"kept"_s};
    // The failed ReadAll leaves the collection exactly as it was, with its single Kept entry.
    QVERIFY(!titles.ReadAll(collection));
    QCOMPARE(collection.m_titles.size(), size_t(1));
    QCOMPARE(collection.GetTitles(u"Kept"_s), QStringList{u"kept"_s});

    QStringList list;
    QVERIFY(titles.GetTitles(u"Skills"_s, list)); // found before the nameless one
    QVERIFY(!titles.GetTitles(u"Personal"_s, list));
}

void TestSectionTitles::needsSectionsElement()
{
    const QString path =
        WriteFileBytes(m_dir.filePath(u"no-titles.xml"_s), "<database><professions/></database>");
    CXMLSectionTitlesReaderWriter titles;
    // The file is well-formed XML but has no sections element, and that is enough to fail Open.
    QVERIFY(!titles.Open(path));
    QVERIFY(!titles.IsOpen());
    CSectionTitlesCollection collection;
    QVERIFY(!titles.ReadAll(collection));
    // A path with no file fails Open on a fresh object too.
    QVERIFY(!CXMLSectionTitlesReaderWriter().Open(m_dir.filePath(u"missing.xml"_s)));

    // Reopening that fails leaves nothing of the earlier file readable.
    QVERIFY(titles.Open(FixturePath(u"library-small.xml"_s)));
    // A failed Open after a good one must close the earlier file, so the ReadAll that follows
    // fails.
    QVERIFY(!titles.Open(path));
    QVERIFY(!titles.ReadAll(collection));
    QVERIFY(titles.Open(FixturePath(u"library-small.xml"_s)));
    QVERIFY(!titles.Open(m_dir.filePath(u"missing.xml"_s)));
    QVERIFY(!titles.IsOpen());
    QVERIFY(!titles.ReadAll(collection));
}

QTEST_GUILESS_MAIN(TestSectionTitles)
#include "tst_sectiontitles.moc"
