/*
 * Table-driven test of CheckableWords, which splits a text into spans (start and length) of the
 * words to spell-check. Each row pairs a text with the expected words. The test cuts the text at
 * each span and compares the pieces in order. The rows pin down the rules: hyphens and punctuation
 * separate words, and apostrophes count only between letters. Combining marks stay inside a word.
 * Any token holding a digit, and any e-mail or web address, is dropped whole. Empty or blank text
 * gives no spans.
 */
#include "product/SpellingWords.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

class TestSpellingWords : public QObject
{
    Q_OBJECT

private slots:
    void findsCheckableWords_data();
    void findsCheckableWords();
};

void TestSpellingWords::findsCheckableWords_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("words");

    QTest::newRow("plain") << u"Managed a team of five"_s
                           << QStringList{u"Managed"_s, u"a"_s, u"team"_s, u"of"_s, u"five"_s};
    QTest::newRow("punctuation and hyphens")
        << u"(well-known), \"quoted\"; end."_s
        << QStringList{u"well"_s, u"known"_s, u"quoted"_s, u"end"_s};
    // A leading or trailing apostrophe is cut off, whether straight or typographic; one between
    // letters stays in the word.
    QTest::newRow("apostrophes inside words only")
        << u"don't 'quoted' it\u2019s o'"_s
        << QStringList{u"don't"_s, u"quoted"_s, u"it\u2019s"_s, u"o"_s};
    QTest::newRow("accents and combining marks")
        << u"résumé re\u0301sume\u0301"_s << QStringList{u"résumé"_s, u"re\u0301sume\u0301"_s};
    // Tokens mixing letters and digits ("Win10", "x2") are dropped whole, not trimmed down to
    // their letters.
    QTest::newRow("digits") << u"Win10 in 2019 saved 5%, x2 fast"_s
                            << QStringList{u"in"_s, u"saved"_s, u"fast"_s};
    // The address is dropped entirely rather than split at its dots and @ into word-like pieces.
    QTest::newRow("e-mail address")
        << u"Write to jane.doe@example.com today"_s << QStringList{u"Write"_s, u"to"_s, u"today"_s};
    QTest::newRow("web addresses") << u"See https://example.com/cv and www.example.org now"_s
                                   << QStringList{u"See"_s, u"and"_s, u"now"_s};
    QTest::newRow("right to left") << u"שלום עולם"_s << QStringList{u"שלום"_s, u"עולם"_s};
    // The two characters outside the BMP are kept together as one word, while the last character
    // yields no span at all.
    QTest::newRow("outside the BMP") << u"a \U00010330\U00010331 b \U0001F600"_s
                                     << QStringList{u"a"_s, u"\U00010330\U00010331"_s, u"b"_s};
    QTest::newRow("line breaks and tabs")
        << u"one\ttwo\u2029three\nfour"_s << QStringList{u"one"_s, u"two"_s, u"three"_s, u"four"_s};
    // A null QString and a blank-only string both give no spans.
    QTest::newRow("empty") << QString() << QStringList();
    QTest::newRow("blanks only") << u"  \t "_s << QStringList();
}

void TestSpellingWords::findsCheckableWords()
{
    QFETCH(QString, text);
    QFETCH(QStringList, words);

    QStringList found;
    // Spans count UTF-16 units, so mid() cuts whole surrogate pairs and keeps combining marks with
    // their letter.
    for (const CWordSpan& span : CheckableWords(text))
        found.append(text.mid(span.nStart, span.nLength));
    QCOMPARE(found, words);
}

QTEST_GUILESS_MAIN(TestSpellingWords)
#include "tst_spellingwords.moc"
