/*
 * Checks WellFormedText against a table of inputs. For each row it also checks that
 * IsWellFormedText accepts the text exactly when mending would not change it, and that every
 * mended result is accepted.
 */
#include "platform/WellFormedText.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

// The text every output holds: halves of surrogate pairs without their other
// half replaced, control characters besides tab and line breaks dropped.
class TestWellFormedText : public QObject
{
    Q_OBJECT

private slots:
    void mends_data();
    void mends();
};

void TestWellFormedText::mends_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("wellFormed");
    // The first high and first low surrogate code units; U+FFFD is the replacement character.
    const QString kHigh(QChar(0xD800));
    const QString kLow(QChar(0xDC00));
    const QString kFfd(QChar(0xFFFD));
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("letters of any script and pairs stay")
        << u"Ann שלום Жанна 😀𝄞"_s << u"Ann שלום Жанна 😀𝄞"_s;
    QTest::newRow("tab, line feed and carriage return stay")
        << u"a\tb\nc\r\nd\u2028e"_s << u"a\tb\nc\r\nd\u2028e"_s;
    QTest::newRow("lone high half") << u"a"_s + kHigh + u"b"_s << u"a"_s + kFfd + u"b"_s;
    QTest::newRow("lone low half") << u"a"_s + kLow + u"b"_s << u"a"_s + kFfd + u"b"_s;
    QTest::newRow("high half at the end") << u"a"_s + kHigh << u"a"_s + kFfd;
    QTest::newRow("low half at the start") << kLow + u"a"_s << kFfd + u"a"_s;
    // A low half before a high half forms no pair, so both are replaced.
    QTest::newRow("halves in the wrong order") << kLow + kHigh << kFfd + kFfd;
    // Only the first high half lacks a partner; the second pairs with the low half and stays.
    QTest::newRow("two high halves, then a pair") << kHigh + kHigh + kLow << kFfd + kHigh + kLow;
    // The non-characters U+FFFE and U+FFFF are replaced, not dropped.
    QTest::newRow("non-characters") << u"a\uFFFEb\uFFFF"_s << u"a"_s + kFfd + u"b"_s + kFfd;
    QTest::newRow("escape, bell and nul dropped")
        << u"a\x1B[31mb\x07"_s + QChar(0) + u"c"_s << u"a[31mbc"_s;
    QTest::newRow("vertical tab, form feed, delete and C1 dropped")
        << u"a\vb\fc\x7F\u0085\u009Fd"_s << u"abcd"_s;
    QTest::newRow("only control characters") << u"\x01\x02\x1F"_s << QString();
}

void TestWellFormedText::mends()
{
    QFETCH(QString, text);
    QFETCH(QString, wellFormed);
    QCOMPARE(WellFormedText(text), wellFormed);
    // The answer must match exactly whether the mended text differs from the input.
    QCOMPARE(IsWellFormedText(text), text == wellFormed);
    QVERIFY(IsWellFormedText(WellFormedText(text)));
}

QTEST_GUILESS_MAIN(TestWellFormedText)
#include "tst_wellformedtext.moc"
