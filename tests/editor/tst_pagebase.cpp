/*
 * Tests the page base class's helpers: how a section's titles fill a combo box and which title a
 * typed one selects, how suggestions are thinned by the chosen items and sorted, and the helpers
 * that fill, read and clear list and combo boxes. Settings are loaded once in initTestCase and
 * shared by every test function. Each fill test first leaves stale items and text in its widgets,
 * so a pass shows that the fill replaced them instead of adding to them. One test points the
 * settings at a library it writes itself, and a scope guard points them back afterwards.
 */
#include "LibraryFixture.h"
#include "editor/VitaforgeViewPage.h"

#include <QComboBox>
#include <QFile>
#include <QListWidget>
#include <QScopeGuard>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace
{
// Points the settings at another library file and reloads them; a failed QVERIFY here returns only
// from this helper, so the calling test keeps running with the fail recorded.
void UseLibrary(const QString& strPath)
{
    CLibraryFixture::UseLibrary(strPath);
    QVERIFY(CSettings::Instance().Load());
}

// The library the scope guard restores once firstOfSeveralMatchingTitlesIsSelected is done.
QString SmallLibrary()
{
    return FixturePath(u"library-small.xml"_s);
}

// An editable combo box that still shows what an earlier fill left in it.
void MakeStaleCombo(QComboBox& combo)
{
    // Editable, so setEditText can leave text that is none of the items, which the fill must
    // overwrite.
    combo.setEditable(true);
    combo.addItems({u"Stale"_s, u"Older"_s});
    combo.setEditText(u"Stale text"_s);
}

// Reads item texts in index order; the edit text is not among them.
QStringList ComboItems(const QComboBox& combo)
{
    QStringList items;
    for (int i = 0; i < combo.count(); ++i)
        items.append(combo.itemText(i));
    return items;
}
} // namespace

class TestPageBase : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void constructionKeepsKeyAndSetsListFont();
    void fillSectionTitles_data();
    void fillSectionTitles();
    void firstOfSeveralMatchingTitlesIsSelected();
    void fillSuggestionLists_data();
    void fillSuggestionLists();
    void listAndComboHelpers();

private:
    CLibraryFixture m_fixture;
};

void TestPageBase::initTestCase()
{
    QVERIFY(m_fixture.m_env.IsValid());
    QVERIFY(m_fixture.LoadSettings());
}

void TestPageBase::constructionKeepsKeyAndSetsListFont()
{
    // A page starts with its key, a 10-point list font, nothing loaded and no document; a
    // default-constructed page has an empty key.
    const IVitaforgeViewPage page(u"Skills"_s);
    QCOMPARE(page.GetSectionKey(), u"Skills"_s);
    QCOMPARE(page.m_font.pointSize(), 10);
    QVERIFY(!page.m_bLoaded);
    QVERIFY(!page.m_pDoc);
    QVERIFY(IVitaforgeViewPage().GetSectionKey().isEmpty());
}

// An empty title selects index 0. A title that equals a title, or is its start ignoring case,
// selects it: "cORE" is the start of "Core Competencies", so index 1. Text found only in the
// middle of a title, or longer than every title, stays as free text at index -1. A key with no
// titles leaves the combo empty of items.
void TestPageBase::fillSectionTitles_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("text");

    const QStringList objective = {u"Objective"_s, u"Career Objective"_s};
    const QStringList skills = {u"Skills"_s, u"Core Competencies"_s};
    QTest::newRow("empty title selects the first")
        << u"Objective"_s << QString() << objective << 0 << u"Objective"_s;
    QTest::newRow("whole title") << u"Objective"_s << u"Career Objective"_s << objective << 1
                                 << u"Career Objective"_s;
    QTest::newRow("prefix, other case")
        << u"Skills"_s << u"cORE"_s << skills << 1 << u"Core Competencies"_s;
    QTest::newRow("middle of a title is free text")
        << u"Skills"_s << u"Competencies"_s << skills << -1 << u"Competencies"_s;
    QTest::newRow("longer than a title is free text")
        << u"Objective"_s << u"Objectives"_s << objective << -1 << u"Objectives"_s;
    QTest::newRow("free text") << u"Objective"_s << u"My Goals"_s << objective << -1
                               << u"My Goals"_s;
    QTest::newRow("key without titles keeps the title")
        << u"Summary"_s << u"Professional Summary"_s << QStringList() << -1
        << u"Professional Summary"_s;
    QTest::newRow("key without titles, empty title")
        << u"Summary"_s << QString() << QStringList() << -1 << QString();
}

void TestPageBase::fillSectionTitles()
{
    QFETCH(QString, key);
    QFETCH(QString, title);
    QFETCH(QStringList, items);
    QFETCH(int, index);
    QFETCH(QString, text);

    QComboBox combo;
    MakeStaleCombo(combo);
    // A temporary page is enough, since the fill reads only its key and the library.
    IVitaforgeViewPage(key).FillSectionTitles(&combo, title);

    QCOMPARE(ComboItems(combo), items);
    QCOMPARE(combo.currentIndex(), index);
    QCOMPARE(combo.currentText(), text);
}

void TestPageBase::firstOfSeveralMatchingTitlesIsSelected()
{
    const QString strLibrary = m_fixture.Path(u"titles.xml"_s);
    QFile file(strLibrary);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Two titles start with "Prof"; only "Profile" starts with "profi".
    file.write(R"(<?xml version="1.0" encoding="UTF-8"?>
<database>
	<sections>
		<section name="Summary" >
			<title>Professional Summary</title>
			<title>Summary</title>
			<title>Profile</title>
		</section>
	</sections>
	<professions>
	</professions>
</database>
)");
    file.close();
    UseLibrary(strLibrary);
    // The guard runs even when a failed check returns early, so later tests get the shared library
    // back.
    const auto restore = qScopeGuard([] { UseLibrary(SmallLibrary()); });

    const IVitaforgeViewPage page(u"Summary"_s);
    QComboBox combo;
    MakeStaleCombo(combo);
    page.FillSectionTitles(&combo, u"Prof"_s);
    QCOMPARE(combo.currentIndex(), 0);
    page.FillSectionTitles(&combo, u"profi"_s);
    QCOMPARE(combo.currentIndex(), 2);
    QCOMPARE(combo.currentText(), u"Profile"_s);
}

// Each chosen item cancels one exact-case copy among the suggestions, e.g. three "A" less two
// chosen leave one. What is left is sorted ignoring case; items that differ only in case keep
// exact code-point order, so "APPLE" comes before "apple". Accented letters sort after "Z". The
// chosen list is shown as given.
void TestPageBase::fillSuggestionLists_data()
{
    QTest::addColumn<QStringList>("suggestions");
    QTest::addColumn<QStringList>("chosen");
    QTest::addColumn<QStringList>("shownAbove");

    QTest::newRow("one of two equal suggestions stays")
        << QStringList{u"B"_s, u"A"_s, u"C"_s, u"A"_s} << QStringList{u"A"_s, u"X"_s}
        << QStringList{u"A"_s, u"B"_s, u"C"_s};
    QTest::newRow("each chosen copy cancels one")
        << QStringList{u"A"_s, u"A"_s, u"A"_s} << QStringList{u"A"_s, u"A"_s}
        << QStringList{u"A"_s};
    QTest::newRow("chosen more often than suggested")
        << QStringList{u"A"_s, u"B"_s} << QStringList{u"A"_s, u"A"_s} << QStringList{u"B"_s};
    QTest::newRow("case counts") << QStringList{u"Skills"_s, u"Teamwork"_s}
                                 << QStringList{u"skills"_s}
                                 << QStringList{u"Skills"_s, u"Teamwork"_s};
    QTest::newRow("chosen not among the suggestions")
        << QStringList{u"Qt"_s, u"C++"_s} << QStringList{u"Rust"_s}
        << QStringList{u"C++"_s, u"Qt"_s};
    QTest::newRow("alphabetical ignoring case")
        << QStringList{u"cherry"_s, u"Banana"_s, u"apple"_s, u"Date"_s} << QStringList()
        << QStringList{u"apple"_s, u"Banana"_s, u"cherry"_s, u"Date"_s};
    QTest::newRow("same but for case: exact order")
        << QStringList{u"apple"_s, u"b"_s, u"APPLE"_s, u"Apple"_s} << QStringList{u"Apple"_s}
        << QStringList{u"APPLE"_s, u"apple"_s, u"b"_s};
    QTest::newRow("accented letters fold too")
        << QStringList{u"Émile"_s, u"écrire"_s, u"Zeta"_s, u"eagle"_s} << QStringList()
        << QStringList{u"eagle"_s, u"Zeta"_s, u"écrire"_s, u"Émile"_s};
    QTest::newRow("chosen keep their order")
        << QStringList{u"b"_s, u"Zeta"_s, u"alpha"_s, u"Mid"_s}
        << QStringList{u"Zeta"_s, u"alpha"_s, u"Mid"_s} << QStringList{u"b"_s};
    QTest::newRow("nothing suggested") << QStringList() << QStringList{u"Kept"_s} << QStringList();
}

void TestPageBase::fillSuggestionLists()
{
    QFETCH(QStringList, suggestions);
    QFETCH(QStringList, chosen);
    QFETCH(QStringList, shownAbove);

    QComboBox combo;
    MakeStaleCombo(combo);
    QListWidget suggestionList;
    QListWidget chosenList;
    // The stale "A" must be gone too, not counted against the new suggestions.
    suggestionList.addItems({u"stale suggestion"_s, u"A"_s});
    chosenList.addItem(u"stale choice"_s);

    // "career" acts as the title here, and it selects "Career Objective" by its start.
    IVitaforgeViewPage(u"Objective"_s)
        .FillSuggestionLists(u"career"_s, suggestions, chosen, &combo, &suggestionList,
                             &chosenList);

    QCOMPARE(IVitaforgeViewPage::ReadListBox(&suggestionList), shownAbove);
    QCOMPARE(IVitaforgeViewPage::ReadListBox(&chosenList), chosen);
    QCOMPARE(combo.currentText(), u"Career Objective"_s);
    // The fill must leave the suggestion list repainting when it returns.
    QVERIFY(suggestionList.updatesEnabled());
}

void TestPageBase::listAndComboHelpers()
{
    QListWidget list;
    list.addItems({u"old 1"_s, u"old 2"_s});
    const QStringList items = {u"c"_s, u"A"_s, u"b"_s, u"A"_s};
    // Unlike the suggestions, FillListBox keeps the given order and duplicates.
    IVitaforgeViewPage::FillListBox(&list, items);
    QCOMPARE(IVitaforgeViewPage::ReadListBox(&list), items);

    IVitaforgeViewPage::ClearListBox(&list);
    QCOMPARE(list.count(), 0);
    QVERIFY(IVitaforgeViewPage::ReadListBox(&list).isEmpty());

    QComboBox combo;
    MakeStaleCombo(combo);
    IVitaforgeViewPage::ClearComboBox(&combo);
    QCOMPARE(combo.count(), 0);
}

QTEST_MAIN(TestPageBase)
#include "tst_pagebase.moc"
