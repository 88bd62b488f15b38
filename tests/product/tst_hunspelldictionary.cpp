/*
 * Checks how a Hunspell dictionary is found and used, with Qt Test. FindDictionary picks an affix
 * and word-list pair from a list of folders for a locale, and DictionaryFolders builds that folder
 * list. CHunspellDictionary judges, suggests and adds words in fixture dictionaries stored in
 * three encodings. Each data function supplies rows that the test of the same name fetches by
 * column name. Rows build their own temporary folders or dictionary objects, so nothing one row
 * does reaches another.
 */
#include "TestFiles.h"
#include "product/DictionaryFiles.h"
#include "product/HunspellDictionary.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace
{
// The fixture dictionaries: in UTF-8, in Latin-1 and in Windows-1251.
std::unique_ptr<CHunspellDictionary> Fixture(const QString& strName)
{
    // Both files share one base path. For example, tiny_UTF8 gives spelling/tiny_UTF8.aff and
    // spelling/tiny_UTF8.dic. A fresh object per call keeps words added in one row out of the
    // next.
    const QString strBase = FixturePath(u"spelling/"_s + strName);
    return std::make_unique<CHunspellDictionary>(strBase + u".aff"_s, strBase + u".dic"_s);
}

// Creates the (empty) files of a dictionary called strName in strFolder.
void Install(const QString& strFolder, const QString& strName)
{
    // An affix file that only names its encoding and a word list whose leading count is zero are
    // enough to make a pair. The tests only look at which pair is chosen, never at words.
    WriteFileBytes(strFolder + u'/' + strName + u".aff"_s, "SET UTF-8\n");
    WriteFileBytes(strFolder + u'/' + strName + u".dic"_s, "0\n");
}
} // namespace

class TestHunspellDictionary : public QObject
{
    Q_OBJECT

private slots:
    void findsTheBestDictionary_data();
    void findsTheBestDictionary();
    void searchesDicPathFirst();
    void judgesWords_data();
    void judgesWords();
    void suggestsInTheDictionarysEncoding_data();
    void suggestsInTheDictionarysEncoding();
    void addedWordsBecomeKnown_data();
    void addedWordsBecomeKnown();
};

// The rows follow the order of preference. The locale itself in any folder comes first, then a
// dictionary for its language with another region, then American English, then whatever full
// dictionary there is.
void TestHunspellDictionary::findsTheBestDictionary_data()
{
    QTest::addColumn<QStringList>("firstFolder");
    QTest::addColumn<QStringList>("secondFolder");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("expected"); // "folder/name", empty for none

    const QStringList all{u"de_DE"_s, u"en_GB"_s, u"en_US"_s, u"fr_FR"_s};
    QTest::newRow("the locale's own") << all << QStringList() << u"en_GB"_s << u"1/en_GB"_s;
    // An exact match in the second folder beats the first folder's other dictionary.
    QTest::newRow("the locale's in a later folder")
        << QStringList{u"en_US"_s} << QStringList{u"fr_FR"_s} << u"fr_FR"_s << u"2/fr_FR"_s;
    QTest::newRow("same language, other region")
        << QStringList{u"de_DE"_s, u"en_US"_s} << QStringList() << u"de_AT"_s << u"1/de_DE"_s;
    QTest::newRow("then American English")
        << QStringList{u"de_DE"_s} << QStringList{u"en_US"_s} << u"nl_NL"_s << u"2/en_US"_s;
    // C carries no language, so de_DE, though listed first, loses to American English.
    QTest::newRow("no language in the C locale")
        << QStringList{u"de_DE"_s, u"en_US"_s} << QStringList() << u"C"_s << u"1/en_US"_s;
    // The nl_NL word list written in the test has no affix file, so the locale's own name does not
    // match and the only full dictionary wins.
    QTest::newRow("then any") << QStringList() << QStringList{u"fr_FR"_s} << u"nl_NL"_s
                              << u"2/fr_FR"_s;
    QTest::newRow("none") << QStringList() << QStringList() << u"en_US"_s << QString();
}

void TestHunspellDictionary::findsTheBestDictionary()
{
    QFETCH(QStringList, firstFolder);
    QFETCH(QStringList, secondFolder);
    QFETCH(QString, locale);
    QFETCH(QString, expected);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The folders are passed in this order, and the expected value's prefix 1 or 2 tells which of
    // them must supply the pair.
    const QStringList folders{dir.filePath(u"1"_s), dir.filePath(u"2"_s)};
    for (const QString& strName : firstFolder)
        Install(folders[0], strName);
    for (const QString& strName : secondFolder)
        Install(folders[1], strName);
    // A word list without its affix file is no dictionary.
    WriteFileBytes(folders[0] + u"/nl_NL.dic"_s, "0\n");

    // The result tests false when no pair fits, and its paths are only read once it tests true.
    const auto files = FindDictionary(folders, locale);
    if (expected.isEmpty())
    {
        QVERIFY(!files);
        return;
    }
    QVERIFY(files);
    QCOMPARE(files->strAffPath, dir.filePath(expected + u".aff"_s));
    QCOMPARE(files->strDicPath, dir.filePath(expected + u".dic"_s));
}

void TestHunspellDictionary::searchesDicPathFirst()
{
    // The old value is kept, along with whether it existed at all, and restored before any check.
    // A failing QCOMPARE returns at once, so restoring afterwards could leave the process with the
    // test's DICPATH.
    const bool bWasSet = qEnvironmentVariableIsSet("DICPATH");
    const QByteArray baOld = qgetenv("DICPATH");
    // Two entries separated by a colon, as in a search path.
    qputenv("DICPATH", "/first/folder:/second/folder");
    const QStringList folders = DictionaryFolders();
    if (bWasSet)
        qputenv("DICPATH", baOld);
    else
        qunsetenv("DICPATH");

    // The DICPATH entries come first and in their order. The user's folder follows right after
    // them at index 2, and the system folder appears somewhere in the list.
    QCOMPARE(folders.mid(0, 2), (QStringList{u"/first/folder"_s, u"/second/folder"_s}));
    QVERIFY(folders.contains(u"/usr/share/hunspell"_s));
    QCOMPARE(folders.indexOf(QDir::homePath() + u"/.local/share/hunspell"_s), 2);
}

void TestHunspellDictionary::judgesWords_data()
{
    QTest::addColumn<QString>("dictionary");
    QTest::addColumn<QString>("word");
    QTest::addColumn<bool>("known");

    // Several rows expect false for words whose characters the dictionary's encoding cannot hold,
    // such as Hebrew in Latin-1. Such words must simply come out unknown.
    const QString utf8 = u"tiny_UTF8"_s;
    const QString latin1 = u"tiny_LATIN1"_s;
    QTest::newRow("known") << utf8 << u"hello"_s << true;
    QTest::newRow("unknown") << utf8 << u"helo"_s << false;
    QTest::newRow("accented") << utf8 << u"résumé"_s << true;
    QTest::newRow("apostrophe") << utf8 << u"don't"_s << true;
    QTest::newRow("typographic apostrophe") << utf8 << u"don\u2019t"_s << true;
    QTest::newRow("right to left") << utf8 << u"שלום"_s << true;
    QTest::newRow("right to left, unknown") << utf8 << u"שלומי"_s << false;
    QTest::newRow("outside the BMP") << utf8 << u"\U0001D49C\U0001D4B7"_s << false;
    // A single high surrogate with no partner.
    QTest::newRow("lone surrogate") << utf8 << QString(QChar(0xD800)) << false;
    QTest::newRow("digits") << utf8 << u"abc123"_s << false;
    QTest::newRow("e-mail") << utf8 << u"name@example.com"_s << false;
    QTest::newRow("web address") << utf8 << u"https://example.com/"_s << false;
    QTest::newRow("very long") << utf8 << QString(5000, u'a') << false;
    // The literal operator takes the length from the literal, so the zero stays inside a
    // six-character string rather than ending it at hel.
    QTest::newRow("zero character") << utf8 << u"hel\0lo"_s << false;
    // An empty word counts as known.
    QTest::newRow("empty") << utf8 << QString() << true;
    QTest::newRow("Latin-1 accented") << latin1 << u"café"_s << true;
    QTest::newRow("Latin-1 unknown") << latin1 << u"cafe"_s << false;
    QTest::newRow("Latin-1 cannot hold it") << latin1 << u"שלום"_s << false;
    QTest::newRow("Windows-1251") << u"tiny_CP1251"_s << u"привет"_s << true;
    QTest::newRow("Windows-1251 unknown") << u"tiny_CP1251"_s << u"превет"_s << false;
    QTest::newRow("Windows-1251 cannot hold it") << u"tiny_CP1251"_s << u"café"_s << false;
    QTest::newRow("Latin-1 outside the BMP") << latin1 << u"caf\U0001D49C"_s << false;
}

void TestHunspellDictionary::judgesWords()
{
    QFETCH(QString, dictionary);
    QFETCH(QString, word);
    QFETCH(bool, known);

    const auto pDictionary = Fixture(dictionary);
    QCOMPARE(pDictionary->IsKnown(word), known);
    // Odd words may have no suggestions, but asking must be safe.
    const QStringList suggestions = pDictionary->Suggest(word);
    QVERIFY(!suggestions.contains(QString()));
}

void TestHunspellDictionary::suggestsInTheDictionarysEncoding_data()
{
    QTest::addColumn<QString>("dictionary");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("suggestion");

    QTest::newRow("UTF-8") << u"tiny_UTF8"_s << u"helo"_s << u"hello"_s;
    QTest::newRow("UTF-8 accent") << u"tiny_UTF8"_s << u"résume"_s << u"résumé"_s;
    QTest::newRow("Latin-1 accent") << u"tiny_LATIN1"_s << u"cafe"_s << u"café"_s;
    QTest::newRow("Windows-1251") << u"tiny_CP1251"_s << u"превет"_s << u"привет"_s;
}

void TestHunspellDictionary::suggestsInTheDictionarysEncoding()
{
    QFETCH(QString, dictionary);
    QFETCH(QString, word);
    QFETCH(QString, suggestion);

    // value(0) yields an empty string for an empty list, so a dictionary with no suggestion fails
    // the comparison instead of reading past the end. Only the first suggestion has to match.
    QCOMPARE(Fixture(dictionary)->Suggest(word).value(0), suggestion);
}

void TestHunspellDictionary::addedWordsBecomeKnown_data()
{
    QTest::addColumn<QString>("dictionary");
    QTest::addColumn<QString>("word");

    QTest::newRow("UTF-8") << u"tiny_UTF8"_s << u"Vitaforge"_s;
    QTest::newRow("Latin-1") << u"tiny_LATIN1"_s << u"naïveté"_s;
    // Greek lies outside Latin-1, yet the added word must still become known.
    QTest::newRow("Latin-1 cannot hold it") << u"tiny_LATIN1"_s << u"Ελλάδα"_s;
}

void TestHunspellDictionary::addedWordsBecomeKnown()
{
    QFETCH(QString, dictionary);
    QFETCH(QString, word);

    const auto pDictionary = Fixture(dictionary);
    // Checking first that the word is unknown shows that AddWord is what made it known.
    QVERIFY(!pDictionary->IsKnown(word));
    pDictionary->AddWord(word);
    QVERIFY(pDictionary->IsKnown(word));
}

// Runs the slots without a GUI application. The moc include is needed because the Q_OBJECT class
// is declared in this file.
QTEST_GUILESS_MAIN(TestHunspellDictionary)
#include "tst_hunspelldictionary.moc"
