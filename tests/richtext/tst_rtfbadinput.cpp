#include "RichTextMarkup.h"
#include "TestFiles.h"
#include "richtext/RtfReader.h"
#include "richtext/RtfWriter.h"

#include <QRandomGenerator>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <cstring>
#include <memory>

using namespace Qt::Literals::StringLiterals;

class TestRtfBadInput : public QObject
{
    Q_OBJECT

private slots:
    void survivesEveryTruncation_data();
    void survivesEveryTruncation();
    void readsBrokenInput_data();
    void readsBrokenInput();
    void restoresStateAfterDeepNesting();
};

namespace
{
// Characters the reader must never put in a block: they would split it or
// mean nothing.
bool HasOnlyBlockCharacters(const QTextDocument& doc)
{
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next())
    {
        for (const QChar ch : block.text())
        {
            if ((ch.unicode() < 0x20 && ch != u'\t') || ch == QChar::ParagraphSeparator ||
                ch.unicode() == 0xFDD0 || ch.unicode() == 0xFDD1)
                return false;
        }
    }
    return true;
}

QByteArray OwnRichFile()
{
    QTextDocument doc;
    BuildFromMarkup(doc, u"[c]*Анна* 🚀\n[•]one\t{x}\n[•]/two/\u2028three\n[li=36]_日本_"_s);
    return WriteRtf(doc);
}

QByteArray Repeat(const QByteArray& piece, int nTimes)
{
    return piece.repeated(nTimes);
}

QByteArray Garbage(quint32 nSeed, int nSize)
{
    QRandomGenerator random(nSeed);
    QByteArray bytes(nSize, Qt::Uninitialized);
    for (char& byte : bytes)
        byte = static_cast<char>(random.bounded(256));
    return bytes;
}

// Random bytes drawn from what RTF's syntax is made of, so that words,
// values, groups, hex bytes and \bin come up often.
QByteArray RtfGarbage(quint32 nSeed, int nSize)
{
    static constexpr char kAlphabet[] = "{}\\\\\\'*bcdfilnpqrstu0123456789- ;\xc6\x82";
    QRandomGenerator random(nSeed);
    QByteArray bytes(nSize, Qt::Uninitialized);
    for (char& byte : bytes)
        byte = kAlphabet[random.bounded(static_cast<int>(sizeof(kAlphabet) - 1))];
    return bytes;
}
} // namespace

void TestRtfBadInput::survivesEveryTruncation_data()
{
    QTest::addColumn<QByteArray>("rtf");

    QTest::newRow("LibreOffice file")
        << ReadFileBytes(FixturePath(u"rtf/libreoffice-sample.rtf"_s));
    QTest::newRow("own file") << OwnRichFile();
}

// Each prefix is read from a buffer of exactly its size, so that the address
// sanitizer sees a read past its end. What is read of a prefix is the start
// of the whole text, but for its last character, which a cut \uN may change.
void TestRtfBadInput::survivesEveryTruncation()
{
    QFETCH(QByteArray, rtf);
    QVERIFY(rtf.size() > 100);

    QTextDocument whole;
    QVERIFY(ReadRtf(rtf, whole));
    const QString strWhole = whole.toPlainText();
    for (qsizetype nSize = 0; nSize < rtf.size(); ++nSize)
    {
        const auto buffer = std::make_unique<char[]>(static_cast<size_t>(nSize));
        std::memcpy(buffer.get(), rtf.constData(), static_cast<size_t>(nSize));
        QTextDocument doc;
        const bool bRead = ReadRtf(QByteArrayView(buffer.get(), nSize), doc);
        QCOMPARE(bRead, nSize >= 5);
        const QString strText = doc.toPlainText();
        QVERIFY2(strWhole.startsWith(strText.chopped(qMin<qsizetype>(1, strText.size()))),
                 qPrintable(u"cut at %1: %2"_s.arg(nSize).arg(strText)));
        QVERIFY(HasOnlyBlockCharacters(doc));
    }
}

void TestRtfBadInput::readsBrokenInput_data()
{
    QTest::addColumn<QByteArray>("rtf");
    // What the reader makes of it; a null string for garbage, where only the
    // document's soundness is checked.
    QTest::addColumn<QString>("text");

    QTest::newRow("braces too many") << QByteArray("{\\rtf1 a}}}}b") << u"a"_s;
    QTest::newRow("closing first") << QByteArray("{\\rtf1 }a") << u""_s;
    QTest::newRow("never closed") << QByteArray("{\\rtf1 {{{a\\par b") << u"a\nb"_s;
    QTest::newRow("cut after a backslash") << QByteArray("{\\rtf1 a\\") << u"a"_s;
    QTest::newRow("cut inside \\'") << QByteArray("{\\rtf1 a\\'4") << u"a"_s;
    QTest::newRow("\\' without hex digits") << QByteArray("{\\rtf1 a\\'zzb}") << u"azzb"_s;
    QTest::newRow("10,000 groups deep") << "{\\rtf1 " + Repeat("{", 10000) + "deep" << u"deep"_s;
    QTest::newRow("100,000 groups deep, closed")
        << "{\\rtf1 " + Repeat("{", 100000) + "deep" + Repeat("}", 100000) + "er}" << u"deeper"_s;
    QTest::newRow("100,000 skipped groups deep")
        << "{\\rtf1 a{\\info" + Repeat("{", 100000) + "x" + Repeat("}", 100001) + "b}" << u"ab"_s;
    QTest::newRow("\\bin larger than the file")
        << QByteArray("{\\rtf1 a\\bin999999999 bcd}") << u"a"_s;
    QTest::newRow("\\bin negative") << QByteArray("{\\rtf1 a\\bin-5 b}") << u"ab"_s;
    QTest::newRow("\\bin beyond int")
        << QByteArray("{\\rtf1 a\\bin99999999999999999999 b}") << u"a"_s;
    QTest::newRow("\\u beyond 16 bits, its fallback still skipped")
        << QByteArray("{\\rtf1 a\\u99999999999 bc}") << u"ac"_s;
    QTest::newRow("\\u far below") << QByteArray("{\\rtf1 a\\u-99999999999 bc}") << u"ac"_s;
    QTest::newRow("\\uc huge skips to the group's end")
        << QByteArray("{\\rtf1 {\\uc99999999\\u1046 bcd}efg}") << u"Жefg"_s;
    QTest::newRow("\\uc huge, text without \\u kept")
        << QByteArray("{\\rtf1\\uc99999999 abc}") << u"abc"_s;
    QTest::newRow("\\uc negative") << QByteArray("{\\rtf1\\uc-4\\u1046 b}") << u"Жb"_s;
    QTest::newRow("huge values") << QByteArray(
                                        "{\\rtf1\\fs99999999999\\li-99999999999\\f99999999999"
                                        "\\cf-99999999999\\ansicpg99999999999 \\'80}")
                                 << u"€"_s;
    QTest::newRow("zero font size") << QByteArray("{\\rtf1\\fs0 a}") << u"a"_s;
    QTest::newRow("long word") << "{\\rtf1 \\" + Repeat("a", 100000) + "1 b}" << u"b"_s;
    QTest::newRow("long number") << "{\\rtf1 \\fs" + Repeat("9", 100000) + " b}" << u"b"_s;
    QTest::newRow("long font table") << "{\\rtf1{\\fonttbl{\\f0 " + Repeat("x", 100000) + ";}" +
                                            Repeat("{\\f1;}", 1000) + "}\\f0 b}"
                                     << u"b"_s;
    QTest::newRow("long colour table")
        << "{\\rtf1{\\colortbl" + Repeat("\\red1;", 100000) + "}\\cf99999 b}" << u"b"_s;
    QTest::newRow("many code pages")
        << "{\\rtf1" + Repeat("\\ansicpg1251 \\'c6\\ansicpg77 \\'c6", 1000) + "}"
        << u"ЖÆ"_s.repeated(1000);
    QTest::newRow("binary garbage") << "{\\rtf1 " + Garbage(1, 200000) << QString();
    QTest::newRow("garbage of RTF's own characters")
        << "{\\rtf1 " + RtfGarbage(2, 200000) << QString();
}

void TestRtfBadInput::readsBrokenInput()
{
    QFETCH(QByteArray, rtf);
    QFETCH(QString, text);

    QTextDocument doc;
    QVERIFY(ReadRtf(rtf, doc));
    if (!text.isNull())
        QCOMPARE(doc.toPlainText(), text);
    QVERIFY(HasOnlyBlockCharacters(doc));
}

// Groups past the depth limit share the state of the deepest one kept, but
// their braces still count: the text after them has the state it had before.
void TestRtfBadInput::restoresStateAfterDeepNesting()
{
    const QByteArray rtf =
        "{\\rtf1 " + Repeat("{\\b ", 2000) + "x" + Repeat("}", 2000) + "y{\\i z}}";
    QTextDocument doc;
    QVERIFY(ReadRtf(rtf, doc));
    QCOMPARE(DescribeDocument(doc), u"*x*y/z/"_s);
}

QTEST_MAIN(TestRtfBadInput)
#include "tst_rtfbadinput.moc"
