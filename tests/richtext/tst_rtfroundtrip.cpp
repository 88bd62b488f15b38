/*
 * Writes documents to RTF with WriteRtf and reads them back with ReadRtf, checking that text and
 * formatting survive the trip. Documents come from BuildFromMarkup, from direct QTextCursor
 * inserts or from StyledResume::Build. They are compared through DescribeDocument, plain text,
 * block texts, list membership or single character formats. RoundTrip does the write and the read;
 * EveryOption fills every writer option, so tests show that page setup, document information,
 * headers, page numbers and paragraph extras add nothing that reads back as text. Large inputs
 * check that text length and item count keep working.
 */
#include "RichTextMarkup.h"
#include "StyledResume.h"
#include "output/ResumeRtfOptions.h"
#include "product/Strings.h"
#include "richtext/RtfDocumentBuilder.h"
#include "richtext/RtfReader.h"
#include "richtext/RtfWriter.h"

#include <QSet>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>

using namespace Qt::Literals::StringLiterals;

// Each private slot is one test; keepsTextAndFormat draws its rows from keepsTextAndFormat_data.
class TestRtfRoundTrip : public QObject
{
    Q_OBJECT

private slots:
    void keepsTextAndFormat_data();
    void keepsTextAndFormat();
    void keepsEveryPrintableAscii();
    void keepsFontsAndSizes();
    void keepsLongParagraph();
    void keepsManyBullets();
    void keepsStyledResume();
};

namespace
{
// The document read back from the RTF written of doc.
void RoundTrip(const QTextDocument& doc, QTextDocument& result,
               const CRtfWriteOptions& options = {})
{
    const QByteArray rtf = WriteRtf(doc, options);
    QVERIFY(ReadRtf(rtf, result));
}

// Everything the writer can add besides the text: none of it is text of the
// document.
CRtfWriteOptions EveryOption()
{
    CRtfWriteOptions options;
    options.m_page = CRtfPageSetup{QSize(11906, 16838), QMargins(850, 850, 850, 850)};
    options.m_strTitle = u"Анна – Résumé"_s;
    options.m_strAuthor = u"Анна"_s;
    options.m_strHeaderName = u"Анна"_s;
    options.m_strPageNumber = LoadText(EText::RunningPageNumber);
    // Called for each block written; keep-with-next alternates by block number so both of its
    // states appear in one file, while the other extras are set on every paragraph.
    options.m_fnParagraphExtras = [](const QTextBlock& block)
    {
        CRtfParagraphExtras extras;
        extras.m_bKeepWithNext = block.blockNumber() % 2 == 0;
        extras.m_bKeepTogether = true;
        extras.m_ruleBelow = CRtfRuleBelow{QColor(0x1F, 0x4E, 0x79), 15};
        extras.m_rBulletHang = 20;
        return extras;
    };
    return options;
}

// Collects the numbers of blocks that belong to any list; comparing these checks where the bullets
// are, not which QTextList holds them.
QList<int> BulletedBlocks(const QTextDocument& doc)
{
    QList<int> lstBlocks;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next())
    {
        if (block.textList())
            lstBlocks << block.blockNumber();
    }
    return lstBlocks;
}
} // namespace

void TestRtfRoundTrip::keepsTextAndFormat_data()
{
    QTest::addColumn<QString>("markup");

    // An empty markup string checks that an empty document comes back empty.
    QTest::newRow("empty") << QString();
    QTest::newRow("ASCII") << u"Hello, world!"_s;
    QTest::newRow("RTF specials") << u"{a} \\\\b\\\\{ }"_s;
    // Leading, doubled and trailing spaces must come back unchanged, though the reader consumes a
    // space that ends a control word.
    QTest::newRow("leading and double spaces") << u"  a  b "_s;
    QTest::newRow("Latin") << u"Crème brûlée, Ærø, Straße"_s;
    QTest::newRow("Cyrillic") << u"Резюме: Жук"_s;
    QTest::newRow("Greek") << u"Βιογραφικό"_s;
    QTest::newRow("Hebrew") << u"קורות חיים"_s;
    QTest::newRow("Arabic") << u"سيرة ذاتية"_s;
    QTest::newRow("CJK") << u"履歴書 이력서"_s;
    QTest::newRow("outside the BMP") << u"🚀 launch 𝄞 𠀀"_s;
    QTest::newRow("tabs") << u"\ta\t\tb\t"_s;
    QTest::newRow("line separators") << u"a\u2028\u2028b\u2028"_s;
    QTest::newRow("bold, italic, underline") << u"a *b* /c/ _d_ */_e*/_"_s;
    QTest::newRow("bold at the ends") << u"*a*b*c*"_s;
    QTest::newRow("bold over paragraphs") << u"*a*\n*b*\nc"_s;
    QTest::newRow("alignments") << u"[c]a\n[r]b\n[j]c\nd\n[c]e"_s;
    QTest::newRow("indents") << u"[li=36][fi=-18]a\n[li=10.6]b\nc"_s;
    // Leading, doubled and trailing empty paragraphs must all be kept.
    QTest::newRow("empty paragraphs") << u"\n\na\n\n"_s;
    QTest::newRow("bullets") << u"[c]*Name*\n[•]one\n[•]*two*\nafter\n[•]again"_s;
    // An empty bullet paragraph must keep its bullet.
    QTest::newRow("empty bullet") << u"[•]\n[•]x"_s;
    QTest::newRow("centred bullet") << u"[c][•]a\n[•]b"_s;
    QTest::newRow("everything together")
        << u"[c]*Анна Петрова*\n[c]/anna@example.org/\n\n*Objective*\n"
           u"A job in Zürich ✈\u2028and Tel Aviv: תל אביב\n[•]Led _five_ teams\n"
           u"[•]Spoke 日本語\t🚀\n[j]Closing"_s;
}

// Text, bold, italic, underline, alignment, indents and bullets survive,
// whatever the file holds besides them.
void TestRtfRoundTrip::keepsTextAndFormat()
{
    QFETCH(QString, markup);

    QTextDocument doc;
    BuildFromMarkup(doc, markup);
    // Comparing the built document with its own markup first tells a builder failure apart from a
    // round-trip failure.
    QCOMPARE(DescribeDocument(doc), markup);
    // Every row is written twice, with default options and with every option filled, and both
    // files must read back to the same markup and plain text.
    for (const CRtfWriteOptions& options : {CRtfWriteOptions(), EveryOption()})
    {
        QTextDocument result;
        RoundTrip(doc, result, options);
        QCOMPARE(DescribeDocument(result), markup);
        QCOMPARE(result.toPlainText(), doc.toPlainText());
    }
}

void TestRtfRoundTrip::keepsEveryPrintableAscii()
{
    QString strText;
    // 0x20 through 0x7E gives the 95 printable ASCII characters, backslash and braces among them.
    for (char16_t ch = 0x20; ch < 0x7F; ++ch)
        strText += QChar(ch);
    QTextDocument doc;
    doc.setPlainText(strText + u'\n' + strText);
    QTextDocument result;
    RoundTrip(doc, result);
    QCOMPARE(result.toPlainText(), doc.toPlainText());
}

void TestRtfRoundTrip::keepsFontsAndSizes()
{
    QTextDocument doc;
    // The default font is set on the document, not on the third run, so the writer must carry it
    // for c to read back as DejaVu Sans 11.
    doc.setDefaultFont(QFont(u"DejaVu Sans"_s, 11));
    QTextCursor cursor(&doc);
    QTextCharFormat serif;
    serif.setFontFamilies({u"Liberation Serif"_s});
    serif.setFontPointSize(20);
    QTextCharFormat mono;
    mono.setFontFamilies({u"Liberation Mono"_s});
    // 8.5 points is 17 half-points, so this size survives RTF's half-point \fs unit exactly.
    mono.setFontPointSize(8.5);
    mono.setForeground(QColor(0x33, 0x66, 0x99));
    cursor.insertText(u"a"_s, serif);
    cursor.insertText(u"b"_s, mono);
    cursor.insertText(u"c"_s, QTextCharFormat());

    QTextDocument result;
    RoundTrip(doc, result);
    QCOMPARE(result.toPlainText(), u"abc"_s);
    // The cursor goes one past nPosition because charFormat reports the character before the
    // cursor.
    const auto formatAt = [&](int nPosition)
    {
        QTextCursor at(&result);
        at.setPosition(nPosition + 1);
        return at.charFormat();
    };
    QCOMPARE(formatAt(0).fontFamilies().toStringList(), QStringList{u"Liberation Serif"_s});
    QCOMPARE(formatAt(0).fontPointSize(), 20.0);
    QCOMPARE(formatAt(1).fontFamilies().toStringList(), QStringList{u"Liberation Mono"_s});
    QCOMPARE(formatAt(1).fontPointSize(), 8.5);
    QCOMPARE(formatAt(1).foreground().color(), QColor(0x33, 0x66, 0x99));
    QCOMPARE(formatAt(2).fontFamilies().toStringList(), QStringList{u"DejaVu Sans"_s});
    QCOMPARE(formatAt(2).fontPointSize(), 11.0);
    QCOMPARE(formatAt(2).foreground().style(), Qt::NoBrush);
}

void TestRtfRoundTrip::keepsLongParagraph()
{
    QString strText;
    const QString strPiece = u"Résumé Жук 🚀 {x}\\ \t*"_s;
    // The loop stops at the first length of at least 100000; the piece holds RTF specials, a tab
    // and a surrogate pair, so escaping is exercised all through.
    while (strText.size() < 100000)
        strText += strPiece;
    QTextDocument doc;
    QTextCursor cursor(&doc);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    // A bold half and a plain half put the format change in the middle of the long text.
    cursor.insertText(strText.left(50000), bold);
    cursor.insertText(strText.mid(50000), QTextCharFormat());

    QTextDocument result;
    RoundTrip(doc, result);
    // The text holds no paragraph break, so it must stay a single block however long it is.
    QCOMPARE(result.blockCount(), 1);
    QCOMPARE(result.toPlainText(), strText);
    QCOMPARE(DescribeDocument(result), DescribeDocument(doc));
}

void TestRtfRoundTrip::keepsManyBullets()
{
    QStringList lstLines;
    for (int nItem = 0; nItem < 10000; ++nItem)
        lstLines << u"[•]item %1"_s.arg(nItem);
    const QString strMarkup = lstLines.join(u'\n');
    QTextDocument doc;
    BuildFromMarkup(doc, strMarkup);

    QTextDocument result;
    RoundTrip(doc, result);
    QCOMPARE(DescribeDocument(result), strMarkup);
    // One list for each kMaxListItems consecutive items.
    constexpr int nPerList = CRtfDocumentBuilder::kMaxListItems;
    QSet<const QTextList*> setLists;
    for (QTextBlock block = result.begin(); block.isValid(); block = block.next())
    {
        const QTextList* pList = block.textList();
        QVERIFY(pList);
        // itemNumber counts from zero within a list, so each block's index restarts at every
        // multiple of nPerList.
        QCOMPARE(pList->itemNumber(block), block.blockNumber() % nPerList);
        setLists.insert(pList);
    }
    // Rounds up: were the limit 300, (10000 + 299) / 300 = 34 lists, the last holding 100 items.
    QCOMPARE(setLists.size(), (10000 + nPerList - 1) / nPerList);
}

// A résumé as a design styles it reads back with its text, its bullets, its
// links' text and its runs' formats; its page, information and header, and
// the link's address, are no text of it.
void TestRtfRoundTrip::keepsStyledResume()
{
    QTextDocument doc;
    StyledResume::Build(doc, 3);
    QTextDocument result;
    // ResumeRtfOptions derives the writer options from the built document itself.
    RoundTrip(doc, result, ResumeRtfOptions(doc));

    QCOMPARE(BlockTexts(result), BlockTexts(doc));
    QCOMPARE(BulletedBlocks(result), BulletedBlocks(doc));
    // The first fragment of the first block is the name run.
    const QTextCharFormat name = result.begin().begin().fragment().charFormat();
    QCOMPARE(name.fontPointSize(), 18.0);
    QCOMPARE(name.fontWeight(), int(QFont::Bold));
    QCOMPARE(name.foreground().color(), StyledResume::Accent());
    // Block 2 is the email line: a label with no colour, a tab and the address.
    const QTextBlock email = result.findBlockByNumber(2);
    QCOMPARE(email.text(), u"Email:\t"_s + StyledResume::Email());
    QVERIFY(email.begin().fragment().charFormat().foreground().style() == Qt::NoBrush);
    // At the end of the block the cursor reports the last character, which lies inside the link
    // run.
    QTextCursor link(email);
    link.movePosition(QTextCursor::EndOfBlock);
    QCOMPARE(link.charFormat().foreground().color(), StyledResume::Accent());
    QVERIFY(link.charFormat().fontUnderline());
}

// QTEST_MAIN supplies main; the .moc include is required for the Q_OBJECT class declared in this
// file.
QTEST_MAIN(TestRtfRoundTrip)
#include "tst_rtfroundtrip.moc"
