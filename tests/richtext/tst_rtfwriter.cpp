#include "RichTextMarkup.h"
#include "StyledResume.h"
#include "TestFiles.h"
#include "output/ResumeRtfOptions.h"
#include "output/ResumeStyle.h"
#include "product/Strings.h"
#include "richtext/RtfWriter.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>

using namespace Qt::Literals::StringLiterals;

// Each private slot is a Qt Test case, and QTEST_MAIN runs them in declaration order; a slot
// ending in _data supplies the rows for the slot of the same name without that suffix.
class TestRtfWriter : public QObject
{
    Q_OBJECT

private slots:
    void writesHeader();
    void writesText_data();
    void writesText();
    void writesCharFormat_data();
    void writesCharFormat();
    void writesFormatOnlyWhereItChanges();
    void writesParagraphFormat_data();
    void writesParagraphFormat();
    void writesParagraphExtras_data();
    void writesParagraphExtras();
    void writesTabStops_data();
    void writesTabStops();
    void writesListIndents_data();
    void writesListIndents();
    void writesBulletOnEveryItem();
    void writesBulletInTextFont();
    void writesNumberOfOtherLists();
    void writesLinks_data();
    void writesLinks();
    void writesOneFieldPerLink();
    void writesDocumentFormat_data();
    void writesDocumentFormat();
    void writesInformation();
    void writesRunningHeader_data();
    void writesRunningHeader();
    void writesStyledResume_data();
    void writesStyledResume();
    void writesClassicPageWithoutDesign();
    void endsEveryParagraph_data();
    void endsEveryParagraph();
    void savesFile();
    void reportsFailedSave();
};

namespace
{
// The tests pin the document's default font, so that the expected output
// does not depend on the machine's fonts, and give lists the classic
// résumé's text indent of 780 twips.
void PrepareDocument(QTextDocument& doc)
{
    // Arial 12 pt is why the font table holds "Arial" as \f0 and why unformatted text is written
    // with \fs24, which is 12 points in half-points.
    doc.setDefaultFont(QFont(u"Arial"_s, 12));
    // 52 layout units times 15 gives 780 twips, so a list at indent level 1 puts its text at
    // \li780 and level 2 at \li1560.
    doc.setIndentWidth(780 / 15.0);
}

// Shared path for the markup-driven tests: a fresh prepared document, filled by BuildFromMarkup
// and written with default options.
QByteArray WriteMarkup(QStringView markup)
{
    QTextDocument doc;
    PrepareDocument(doc);
    BuildFromMarkup(doc, markup);
    return WriteRtf(doc);
}

// "plain " + the run "X" in the given format + " after", in one paragraph.
QByteArray WriteFormattedRun(const QTextCharFormat& format)
{
    QTextDocument doc;
    PrepareDocument(doc);
    QTextCursor cursor(&doc);
    cursor.insertText(u"plain "_s, QTextCharFormat());
    // Only the middle run gets the format under test, so the expected fragments can check both
    // where the format switches on before "X" and where it switches off after it.
    cursor.insertText(u"X"_s, format);
    cursor.insertText(u" after"_s, QTextCharFormat());
    return WriteRtf(doc);
}

// Every byte must be a newline or in 0x20..0x7E; on platforms where char is signed, bytes of 0x80
// and above are negative and fail the lower bound, so any raw non-ASCII byte makes this false.
bool IsPrintableAscii(const QByteArray& bytes)
{
    return std::ranges::all_of(bytes,
                               [](char ch) { return ch == '\n' || (ch >= 0x20 && ch < 0x7F); });
}

// Counts whole RTF control words. The negative lookahead stops "\b" from matching inside "\b0" or
// "\brdrb", "\par" inside "\pard", and "\header" inside "\headerf" or "\headery425". A following
// space, backslash or brace still counts as a match.
qsizetype CountWord(const QByteArray& rtf, const QString& strWord)
{
    // The word ends where neither a letter nor a digit follows.
    const QRegularExpression pattern(QRegularExpression::escape(strWord) + u"(?![a-z0-9])"_s);
    // Latin-1 decoding maps each byte to one character, so the count is taken over the raw bytes
    // unchanged.
    return QString::fromLatin1(rtf).count(pattern);
}

// One paragraph "a" in the block format.
QByteArray WriteBlock(const QTextBlockFormat& format, const CRtfWriteOptions& options = {})
{
    QTextDocument doc;
    PrepareDocument(doc);
    QTextCursor cursor(&doc);
    cursor.setBlockFormat(format);
    cursor.insertText(u"a"_s);
    return WriteRtf(doc, options);
}

// Options that give every paragraph the extras.
CRtfWriteOptions WithExtras(const CRtfParagraphExtras& extras)
{
    CRtfWriteOptions options;
    // The lambda keeps its own copy of extras and ignores the block, so every paragraph of the
    // document receives the same extras.
    options.m_fnParagraphExtras = [extras](const QTextBlock&) { return extras; };
    return options;
}

// A4 with 15 mm margins, in twips.
CRtfPageSetup A4Page()
{
    // 15 mm is 15 / 25.4 × 1440 ≈ 850 twips, and the A4 size 11906 × 16838 is already given in
    // twips.
    return {QSize(11906, 16838), QMargins(850, 850, 850, 850)};
}

// Negative rFirst makes a hanging first line; the tab-stop tests rely on tabs being measured from
// where that first line starts.
QTextBlockFormat TabFormat(const QList<QTextOption::Tab>& lstTabs, qreal rLeft = 0,
                           qreal rFirst = 0)
{
    QTextBlockFormat format;
    format.setTabPositions(lstTabs);
    format.setLeftMargin(rLeft);
    format.setTextIndent(rFirst);
    return format;
}

QTextCharFormat LinkFormat(const QString& strHref)
{
    QTextCharFormat format;
    format.setAnchor(true);
    format.setAnchorHref(strHref);
    return format;
}

int Twips(qreal rPoints)
{
    // RTF uses 20 twips per point; qRound rounds to the nearest twip, so 10.5 pt gives 210.
    return qRound(rPoints * 20);
}
} // namespace

void TestRtfWriter::writesHeader()
{
    const QByteArray rtf = WriteMarkup(u"text");
    QVERIFY2(rtf.startsWith("{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil\\fcharset0 "
                            "Arial;}}\n\\viewkind4\\uc1\n"),
             rtf.constData());
    QVERIFY(rtf.endsWith("}\n"));
    // Colour, information, paper and header groups are optional; each must be absent when nothing
    // in the document or options calls for it.
    QVERIFY2(!rtf.contains("colortbl"), "no colour table without colours");
    QVERIFY2(!rtf.contains("\\info"), "no information without a title or an author");
    QVERIFY2(!rtf.contains("\\paperw"), "no paper without a page");
    QVERIFY2(!rtf.contains("\\header"), "no header unless asked for");
    // Without a page setup the document format is just widow control plus the default tab width,
    // 80 layout units × 15 = 1200 twips, followed by the first paragraph's \pard, its font and
    // size, and the text after a delimiter space.
    QVERIFY2(rtf.contains("\n\\widowctrl\\deftab1200\n\\pard\\widctlpar\\f0\\fs24 text\\par\n"),
             rtf.constData());
}

void TestRtfWriter::writesText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("ASCII") << u"Hello, world!"_s << QByteArray(" Hello, world!\\par");
    QTest::newRow("braces and backslashes") << u"a{b}c\\d"_s << QByteArray(" a\\{b\\}c\\\\d\\par");
    // A control symbol such as \{ can follow \fs24 directly, so no delimiter space is written
    // before it.
    QTest::newRow("special first") << u"{x}"_s << QByteArray("\\fs24\\{x\\}\\par");
    // The writer adds one space to end \fs24, and the text's own leading space follows it, which
    // gives two spaces in the output.
    QTest::newRow("space first keeps its own space") << u" x"_s << QByteArray("\\fs24  x\\par");
    // A space is still written before a leading minus, so "-5" stays text and does not join the
    // \fs24 control word.
    QTest::newRow("minus first is not a sign") << u"-5"_s << QByteArray("\\fs24 -5\\par");
    // Punctuation cannot continue a control word, so ";" follows \fs24 with no delimiter.
    QTest::newRow("punctuation first needs no space") << u";x"_s << QByteArray("\\fs24;x\\par");
    QTest::newRow("accented Latin") << u"café"_s << QByteArray(" caf\\u233?\\par");
    QTest::newRow("digit after a character") << u"Ж1"_s << QByteArray("\\u1046?1\\par");
    QTest::newRow("Cyrillic") << u"Жук"_s << QByteArray("\\u1046?\\u1091?\\u1082?\\par");
    QTest::newRow("Greek") << u"Ωμ"_s << QByteArray("\\u937?\\u956?\\par");
    QTest::newRow("Hebrew") << u"שלום"_s << QByteArray("\\u1513?\\u1500?\\u1493?\\u1501?\\par");
    QTest::newRow("Arabic") << u"سلام"_s << QByteArray("\\u1587?\\u1604?\\u1575?\\u1605?\\par");
    QTest::newRow("euro sign") << u"€"_s << QByteArray("\\u8364?\\par");
    QTest::newRow("above 32767 is negative") << u"\uFFFD"_s << QByteArray("\\u-3?\\par");
    QTest::newRow("outside the BMP as two surrogates")
        << u"🚀"_s << QByteArray("\\u-10179?\\u-8576?\\par");
    QTest::newRow("no-break space") << u"a\u00A0b"_s << QByteArray(" a\\u160?b\\par");
    // A tab becomes the \tab control word, with a delimiter space because a letter follows.
    QTest::newRow("tab") << u"a\tb"_s << QByteArray(" a\\tab b\\par");
    // Before "." no delimiter is needed, so \tab is followed by the period directly.
    QTest::newRow("tab before punctuation") << u"a\t."_s << QByteArray(" a\\tab.\\par");
    // U+2028 breaks a line inside the paragraph and is written as \line, not \par.
    QTest::newRow("line separator") << u"a\u2028b"_s << QByteArray(" a\\line b\\par");
}

void TestRtfWriter::writesText()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, expected);

    QTextDocument doc;
    PrepareDocument(doc);
    QTextCursor(&doc).insertText(text);
    const QByteArray rtf = WriteRtf(doc);
    // Only the fragment is checked, so the rows stay independent of the preamble and of what comes
    // around the text.
    QVERIFY2(rtf.contains(expected), rtf.constData());
    // Every row, including the non-Latin scripts, must leave the output pure ASCII.
    QVERIFY2(IsPrintableAscii(rtf), rtf.constData());
}

void TestRtfWriter::writesCharFormat_data()
{
    QTest::addColumn<QTextFormat>("format");
    QTest::addColumn<QByteArray>("expected");

    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    QTextCharFormat demiBold;
    demiBold.setFontWeight(QFont::DemiBold);
    QTextCharFormat medium;
    medium.setFontWeight(QFont::Medium);
    QTextCharFormat italic;
    italic.setFontItalic(true);
    QTextCharFormat underline;
    underline.setFontUnderline(true);
    QTextCharFormat size;
    size.setFontPointSize(16);
    QTextCharFormat halfPoint;
    halfPoint.setFontPointSize(10.5);
    QTextCharFormat family;
    family.setFontFamilies({u"Courier New"_s});
    QTextCharFormat colour;
    colour.setForeground(QColor(255, 0, 0));

    // The writer turns bold off again before " after", and the space that ends \b0 is followed by
    // the text's own space, which is why two spaces appear.
    QTest::newRow("bold") << QTextFormat(bold) << QByteArray("plain \\b X\\b0  after");
    // DemiBold counts as bold while Medium does not, so the cut lies between these two weights.
    QTest::newRow("demibold is bold")
        << QTextFormat(demiBold) << QByteArray("plain \\b X\\b0  after");
    QTest::newRow("medium is not bold") << QTextFormat(medium) << QByteArray("plain X after");
    QTest::newRow("italic") << QTextFormat(italic) << QByteArray("plain \\i X\\i0  after");
    QTest::newRow("underline") << QTextFormat(underline)
                               << QByteArray("plain \\ul X\\ulnone  after");
    // Sizes are written in half-points: 16 pt gives \fs32, and the following run goes back to the
    // document's \fs24.
    QTest::newRow("size in half-points")
        << QTextFormat(size) << QByteArray("plain \\fs32 X\\fs24  after");
    // 10.5 pt × 2 = 21, so half-point sizes come out exact.
    QTest::newRow("half a point") << QTextFormat(halfPoint)
                                  << QByteArray("plain \\fs21 X\\fs24  after");
    // A second family is added to the font table as \f1, and the text returns to \f0 afterwards;
    // the next row checks the table entry itself.
    QTest::newRow("font family") << QTextFormat(family) << QByteArray("plain \\f1 X\\f0  after");
    QTest::newRow("font in the table")
        << QTextFormat(family) << QByteArray("{\\f1\\fnil\\fcharset0 Courier New;}");
    // Colour table entry 0 is left empty, so the first real colour is \cf1 and \cf0 returns to the
    // default colour.
    QTest::newRow("colour") << QTextFormat(colour) << QByteArray("plain \\cf1 X\\cf0  after");
    QTest::newRow("colour table") << QTextFormat(colour)
                                  << QByteArray("{\\colortbl;\\red255\\green0\\blue0;}");
    QTextCharFormat smallCaps;
    smallCaps.setFontCapitalization(QFont::SmallCaps);
    QTest::newRow("small capitals")
        << QTextFormat(smallCaps) << QByteArray("plain \\scaps X\\scaps0  after");
    QTextCharFormat allCaps;
    allCaps.setFontCapitalization(QFont::AllUppercase);
    // Only QFont::SmallCaps maps to \scaps; all-uppercase capitalisation writes no capitals
    // control word at all.
    QTest::newRow("capitals are no small capitals")
        << QTextFormat(allCaps) << QByteArray("plain X after");
}

void TestRtfWriter::writesCharFormat()
{
    QFETCH(QTextFormat, format);
    QFETCH(QByteArray, expected);

    // Rows store the format as QTextFormat because that is the column type; toCharFormat converts
    // it back before the run is written.
    const QByteArray rtf = WriteFormattedRun(format.toCharFormat());
    QVERIFY2(rtf.contains(expected), rtf.constData());
}

// A bold run that continues over fragments of different formats and over
// paragraphs is switched on once and off once.
void TestRtfWriter::writesFormatOnlyWhereItChanges()
{
    QTextDocument doc;
    PrepareDocument(doc);
    QTextCursor cursor(&doc);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    QTextCharFormat boldLink = bold;
    boldLink.setAnchorHref(u"https://example.org"_s);
    cursor.insertText(u"one "_s, bold);
    cursor.insertText(u"two"_s, boldLink);
    cursor.insertBlock();
    cursor.insertText(u"three"_s, bold);
    cursor.insertBlock();
    cursor.insertText(u"four"_s, QTextCharFormat());

    const QByteArray rtf = WriteRtf(doc);
    // Bold switches on once at "one" and off once before "four", even though a link fragment and a
    // paragraph break fall in between.
    QCOMPARE(CountWord(rtf, u"\\b"_s), 1);
    QCOMPARE(CountWord(rtf, u"\\b0"_s), 1);
    // Size and paragraph format never change here, so \fs24 and \pard are written only in the
    // first paragraph, and later paragraphs carry no formatting words.
    QCOMPARE(CountWord(rtf, u"\\fs24"_s), 1);
    QCOMPARE(CountWord(rtf, u"\\pard"_s), 1);
    // The whole sequence shows that no paragraph reset is written between these paragraphs and
    // that bold survives across them.
    QVERIFY2(rtf.contains("\\b one two\\par\nthree\\par\n\\b0 four\\par"), rtf.constData());
}

void TestRtfWriter::writesParagraphFormat_data()
{
    QTest::addColumn<QString>("markup");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("left is the default")
        << u"a"_s << QByteArray("\\pard\\widctlpar\\f0\\fs24 a\\par");
    QTest::newRow("centred") << u"[c]a"_s << QByteArray("\\pard\\widctlpar\\qc\\f0\\fs24 a\\par");
    QTest::newRow("right") << u"[r]a"_s << QByteArray("\\pard\\widctlpar\\qr\\f0");
    QTest::newRow("justified") << u"[j]a"_s << QByteArray("\\pard\\widctlpar\\qj\\f0");
    // Indents convert at 15 twips per layout unit: left 24 gives \li360 and first-line −12 gives
    // \fi-180, with \fi written before \li.
    QTest::newRow("indents in twips, 15 to the layout unit")
        << u"[li=24][fi=-12]a"_s << QByteArray("\\pard\\widctlpar\\fi-180\\li360\\f0");
    // A paragraph whose format differs from the one before starts with \pard again, so alignment
    // and indents do not leak into it.
    QTest::newRow("a change of alignment resets")
        << u"[c]a\nb"_s << QByteArray("a\\par\n\\pard\\widctlpar b\\par");
    // The bullet comes in two forms: a \* \pn group for readers that understand paragraph
    // numbering, and a \pntext group holding the visible bullet and a tab for readers that do not.
    // The indent is the classic 780 twips with a 260-twip hang.
    QTest::newRow("bullet")
        << u"[•]a"_s
        << QByteArray("\\pard\\widctlpar{\\*\\pn\\pnlvlblt\\pnf0\\pnindent0{\\pntxtb\\u8226?}}"
                      "\\fi-260\\li780\\f0\\fs24{\\pntext\\f0\\u8226?\\tab}a\\par");
    // The bullet uses the text's font \f0, so a bullet alone adds no font such as Symbol to the
    // table.
    QTest::newRow("no font for the bullet alone")
        << u"[•]a"_s << QByteArray("{\\fonttbl{\\f0\\fnil\\fcharset0 Arial;}}");
    // With centring and a bullet, \qc follows the \pn group, and the list's \fi and \li stand in
    // place of any block margins.
    QTest::newRow("list indents win over margins")
        << u"[c][•]a"_s << QByteArray("\\pnindent0{\\pntxtb\\u8226?}}\\qc\\fi-260\\li780");
    // The paragraph after the list gets a fresh \pard, which ends the numbering.
    QTest::newRow("end of the list")
        << u"[•]a\nb"_s << QByteArray("a\\par\n\\pard\\widctlpar b\\par");
}

void TestRtfWriter::writesParagraphFormat()
{
    QFETCH(QString, markup);
    QFETCH(QByteArray, expected);

    const QByteArray rtf = WriteMarkup(markup);
    QVERIFY2(rtf.contains(expected), rtf.constData());
}

void TestRtfWriter::writesParagraphExtras_data()
{
    QTest::addColumn<QTextFormat>("format");
    QTest::addColumn<bool>("keepWithNext");
    QTest::addColumn<bool>("keepTogether");
    QTest::addColumn<QColor>("rule");
    QTest::addColumn<QByteArray>("expected");

    const QTextFormat plain = QTextBlockFormat();
    QTextBlockFormat spaced;
    spaced.setTopMargin(12);
    spaced.setBottomMargin(4);
    QTextBlockFormat firstLine;
    firstLine.setTextIndent(20);
    QTextBlockFormat proportional;
    // 115 % of the single line spacing 240 is 276, written with \slmult1 for a multiple.
    proportional.setLineHeight(115, QTextBlockFormat::ProportionalHeight);
    QTextBlockFormat single;
    single.setLineHeight(100, QTextBlockFormat::ProportionalHeight);
    QTextBlockFormat fixed;
    fixed.setLineHeight(20, QTextBlockFormat::FixedHeight);
    QTextBlockFormat minimum;
    minimum.setLineHeight(20, QTextBlockFormat::MinimumHeight);
    const QColor accent(0x1F, 0x4E, 0x79);

    QTest::newRow("none") << plain << false << false << QColor()
                          << QByteArray("\\pard\\widctlpar\\f0\\fs24 a\\par");
    QTest::newRow("keep with the next")
        << plain << true << false << QColor() << QByteArray("\\pard\\widctlpar\\keepn\\f0");
    QTest::newRow("keep together")
        << plain << false << true << QColor() << QByteArray("\\pard\\widctlpar\\keep\\f0");
    QTest::newRow("rule below")
        << plain << false << false << accent
        << QByteArray("\\pard\\widctlpar\\brdrb\\brdrs\\brdrw15\\brsp20\\brdrcf1\\f0");
    QTest::newRow("the rule's colour in the table")
        << plain << false << false << accent
        << QByteArray("{\\colortbl;\\red31\\green78\\blue121;}");
    // Top margin 12 and bottom margin 4 become \sb180 and \sa60 at 15 twips per unit.
    QTest::newRow("space before and after") << QTextFormat(spaced) << false << false << QColor()
                                            << QByteArray("\\pard\\widctlpar\\sb180\\sa60\\f0");
    QTest::newRow("first-line indent") << QTextFormat(firstLine) << false << false << QColor()
                                       << QByteArray("\\pard\\widctlpar\\fi300\\f0");
    QTest::newRow("proportional line height")
        << QTextFormat(proportional) << false << false << QColor()
        << QByteArray("\\pard\\widctlpar\\sl276\\slmult1\\f0");
    // 100 % matches the reader's default spacing, so no \sl is written for it.
    QTest::newRow("single line height is the default")
        << QTextFormat(single) << false << false << QColor() << QByteArray("\\pard\\widctlpar\\f0");
    // A fixed height is written as a negative \sl (20 × 15 = −300), which means exactly that
    // height; a minimum height uses the positive value, as the next row shows.
    QTest::newRow("exact line height") << QTextFormat(fixed) << false << false << QColor()
                                       << QByteArray("\\pard\\widctlpar\\sl-300\\slmult0\\f0");
    QTest::newRow("minimum line height") << QTextFormat(minimum) << false << false << QColor()
                                         << QByteArray("\\pard\\widctlpar\\sl300\\slmult0\\f0");
    // Several extras together are written in a set order: spacing, keep-with-next, keep-together,
    // then the bottom rule.
    QTest::newRow("everything in order")
        << QTextFormat(spaced) << true << true << accent
        << QByteArray("\\pard\\widctlpar\\sb180\\sa60\\keepn\\keep\\brdrb");
}

void TestRtfWriter::writesParagraphExtras()
{
    QFETCH(QTextFormat, format);
    QFETCH(bool, keepWithNext);
    QFETCH(bool, keepTogether);
    QFETCH(QColor, rule);
    QFETCH(QByteArray, expected);

    CRtfParagraphExtras extras;
    extras.m_bKeepWithNext = keepWithNext;
    extras.m_bKeepTogether = keepTogether;
    // An invalid QColor means no rule; the rule's width is 15 twips, and \brsp20 puts it 20 twips
    // below the text.
    if (rule.isValid())
        extras.m_ruleBelow = CRtfRuleBelow{rule, 15};
    const QByteArray rtf = WriteBlock(format.toBlockFormat(), WithExtras(extras));
    QVERIFY2(rtf.contains(expected), rtf.constData());
    // The colour table appears exactly when a rule needs a colour, because the plain text here
    // uses none.
    QVERIFY2(rtf.contains("\\colortbl") == rule.isValid(), rtf.constData());
}

// Qt measures tab stops from where the first line's text starts, word
// processors from the page's text margin.
void TestRtfWriter::writesTabStops_data()
{
    QTest::addColumn<QTextFormat>("format");
    QTest::addColumn<bool>("inList");
    QTest::addColumn<QByteArray>("expected");

    using Tab = QTextOption::Tab;
    QTest::newRow("none: the default distance")
        << QTextFormat(TabFormat({})) << false
        << QByteArray("\\pard\\widctlpar\\f0\\fs24 a\\tab b");
    // Tab positions are in layout units, so 80 becomes \tx1200; left tabs need no type word and
    // right tabs add \tqr.
    QTest::newRow("left") << QTextFormat(TabFormat({Tab(80, QTextOption::LeftTab)})) << false
                          << QByteArray("\\pard\\widctlpar\\tx1200\\f0");
    QTest::newRow("right") << QTextFormat(TabFormat({Tab(680, QTextOption::RightTab)})) << false
                           << QByteArray("\\pard\\widctlpar\\tqr\\tx10200\\f0");
    QTest::newRow("centre") << QTextFormat(TabFormat({Tab(300, QTextOption::CenterTab)})) << false
                            << QByteArray("\\pard\\widctlpar\\tqc\\tx4500\\f0");
    QTest::newRow("several in order")
        << QTextFormat(TabFormat({Tab(40, QTextOption::LeftTab), Tab(200, QTextOption::RightTab)}))
        << false << QByteArray("\\pard\\widctlpar\\tx600\\tqr\\tx3000\\f0");
    // With a left margin of 20 (300 twips) and no first-line indent, the tab at 80 is placed at
    // 300 + 1200 = 1500 from the page margin.
    QTest::newRow("from the left indent")
        << QTextFormat(TabFormat({Tab(80, QTextOption::LeftTab)}, 20)) << false
        << QByteArray("\\pard\\widctlpar\\li300\\tx1500\\f0");
    // The first line starts at 600 − 300 = 300 twips; a tab 20 units (300 twips) beyond that lands
    // at 600, exactly on the hanging indent.
    QTest::newRow("from the first line's start: a hanging tab lands on the indent")
        << QTextFormat(TabFormat({Tab(20, QTextOption::LeftTab)}, 40, -20)) << false
        << QByteArray("\\pard\\widctlpar\\fi-300\\li600\\tx600\\f0");
    // In a list the tab is measured from the text at \li780 rather than from the bullet: 780 + 40
    // × 15 = 1380.
    QTest::newRow("in a list from the text")
        << QTextFormat(TabFormat({Tab(40, QTextOption::LeftTab)})) << true
        << QByteArray("\\fi-260\\li780\\tx1380\\f0");
}

void TestRtfWriter::writesTabStops()
{
    QFETCH(QTextFormat, format);
    QFETCH(bool, inList);
    QFETCH(QByteArray, expected);

    QTextDocument doc;
    PrepareDocument(doc);
    QTextCursor cursor(&doc);
    cursor.setBlockFormat(format.toBlockFormat());
    // createList turns the current block into a disc-bullet item, which gives it the list's
    // 780-twip indent.
    if (inList)
        cursor.createList(QTextListFormat::ListDisc);
    cursor.insertText(u"a\tb"_s);
    const QByteArray rtf = WriteRtf(doc);
    QVERIFY2(rtf.contains(expected), rtf.constData());
}

// The text stands where the layout puts it, at the list's indent times the
// document's indent width (780 twips here), and the bullet a hang before it.
void TestRtfWriter::writesListIndents_data()
{
    QTest::addColumn<int>("listIndent");
    QTest::addColumn<qreal>("leftMargin");
    QTest::addColumn<qreal>("hang");
    QTest::addColumn<QByteArray>("expected");

    // A hang of −1 leaves m_rBulletHang unset, so the writer's own 260-twip hang applies.
    QTest::newRow("the classic indent and hang")
        << 1 << 0.0 << -1.0 << QByteArray("}}\\fi-260\\li780\\f0");
    QTest::newRow("two list indents") << 2 << 0.0 << -1.0 << QByteArray("}}\\fi-260\\li1560\\f0");
    // A hang of 20 units becomes \fi-300, and a hang of 0 writes no \fi at all.
    QTest::newRow("the list's hang") << 1 << 0.0 << 20.0 << QByteArray("}}\\fi-300\\li780\\f0");
    QTest::newRow("no hang") << 1 << 0.0 << 0.0 << QByteArray("}}\\li780\\f0");
    // The block's own left margin of 10 units (150 twips) is added to the list indent: 150 + 780 =
    // 930.
    QTest::newRow("the block's margin adds")
        << 1 << 10.0 << -1.0 << QByteArray("}}\\fi-260\\li930\\f0");
}

void TestRtfWriter::writesListIndents()
{
    QFETCH(int, listIndent);
    QFETCH(qreal, leftMargin);
    QFETCH(qreal, hang);
    QFETCH(QByteArray, expected);

    QTextDocument doc;
    PrepareDocument(doc);
    QTextCursor cursor(&doc);
    QTextBlockFormat block;
    block.setLeftMargin(leftMargin);
    cursor.setBlockFormat(block);
    QTextListFormat list;
    list.setStyle(QTextListFormat::ListDisc);
    list.setIndent(listIndent);
    cursor.createList(list);
    cursor.insertText(u"a"_s);
    CRtfParagraphExtras extras;
    // Only a hang of zero or more is passed on, so the writer's default hang is tested separately
    // from explicit values.
    if (hang >= 0)
        extras.m_rBulletHang = hang;
    const QByteArray rtf = WriteRtf(doc, WithExtras(extras));
    QVERIFY2(rtf.contains(expected), rtf.constData());
}

// The numbering holds from \pard on, but a reader that ignores it shows only
// what \pntext has: each item needs its own.
void TestRtfWriter::writesBulletOnEveryItem()
{
    const QByteArray rtf = WriteMarkup(u"[•]one\n[•]two\n[•]three");
    // Consecutive items share one paragraph format, so the \pn group is written only once, with
    // the first \pard.
    QCOMPARE(CountWord(rtf, u"\\pnlvlblt"_s), 1);
    // The visible bullet in \pntext is repeated for each of the three items, so readers that
    // ignore \pn still show all of them.
    QCOMPARE(rtf.count("{\\pntext\\f0\\u8226?\\tab}"), 3);
    QVERIFY2(rtf.contains("one\\par\n{\\pntext\\f0\\u8226?\\tab}two\\par\n"), rtf.constData());
}

// The bullet is U+2022 in the font of the paragraph's text, both in the
// numbering and in what a reader without numbering shows.
void TestRtfWriter::writesBulletInTextFont()
{
    QTextDocument doc;
    PrepareDocument(doc);
    QTextCursor cursor(&doc);
    cursor.createList(QTextListFormat::ListDisc);
    QTextCharFormat courier;
    courier.setFontFamilies({u"Courier New"_s});
    cursor.insertText(u"a"_s, courier);

    const QByteArray rtf = WriteRtf(doc);
    // Courier New becomes \f1, and both the numbering's bullet (\pnf1) and the \pntext fallback
    // use it.
    QVERIFY2(rtf.contains("\\pnf1\\pnindent0{\\pntxtb\\u8226?}}"), rtf.constData());
    QVERIFY2(rtf.contains("\\f1\\fs24{\\pntext\\f1\\u8226?\\tab}a\\par"), rtf.constData());
}

void TestRtfWriter::writesNumberOfOtherLists()
{
    QTextDocument doc;
    PrepareDocument(doc);
    QTextCursor cursor(&doc);
    cursor.insertText(u"first"_s);
    cursor.createList(QTextListFormat::ListDecimal);
    cursor.insertBlock();
    cursor.insertText(u"second"_s);

    const QByteArray rtf = WriteRtf(doc);
    // A decimal list is written as plain text: each item starts with its number, a period and a
    // tab, and keeps the list's 780/260 indents without any \pn group.
    QVERIFY2(rtf.contains("\\fi-260\\li780\\f0\\fs24 1.\\tab first\\par\n2.\\tab second\\par"),
             rtf.constData());
    QVERIFY(!rtf.contains("pnlvlblt"));
}

void TestRtfWriter::writesLinks_data()
{
    QTest::addColumn<QTextFormat>("format");
    QTest::addColumn<QByteArray>("expected");

    QTextCharFormat boldLink = LinkFormat(u"mailto:a@b.c"_s);
    boldLink.setFontWeight(QFont::Bold);
    QTextCharFormat hrefOnly;
    hrefOnly.setAnchorHref(u"mailto:a@b.c"_s);

    QTest::newRow("mailto")
        << QTextFormat(LinkFormat(u"mailto:a@b.c"_s))
        << QByteArray(
               "plain {\\field{\\*\\fldinst HYPERLINK \"mailto:a@b.c\"}{\\fldrslt X}} after\\par");
    QTest::newRow("web address")
        << QTextFormat(LinkFormat(u"https://example.org/cv?lang=en&page=1#top"_s))
        << QByteArray("{\\*\\fldinst HYPERLINK \"https://example.org/cv?lang=en&page=1#top\"}");
    // The quote and backslash would end or escape the field's quoted address, so they are
    // percent-encoded as %22 and %5C.
    QTest::newRow("quote and backslash percent-encoded")
        << QTextFormat(LinkFormat(u"https://x.org/a\"b\\c"_s))
        << QByteArray("HYPERLINK \"https://x.org/a%22b%5Cc\"}");
    QTest::newRow("braces escaped") << QTextFormat(LinkFormat(u"https://x.org/{id}"_s))
                                    << QByteArray("HYPERLINK \"https://x.org/\\{id\\}\"}");
    // Newline and tab inside the address are removed rather than escaped.
    QTest::newRow("control characters dropped")
        << QTextFormat(LinkFormat(u"https://x.org/\na\tb"_s))
        << QByteArray("HYPERLINK \"https://x.org/ab\"}");
    QTest::newRow("non-ASCII as \\u") << QTextFormat(LinkFormat(u"mailto:josé@x.es"_s))
                                      << QByteArray("HYPERLINK \"mailto:jos\\u233?@x.es\"}");
    // The link's bold sits inside \fldrslt, so closing the field group ends it and no \b0 is
    // needed afterwards.
    QTest::newRow("the link's formatting ends with its field")
        << QTextFormat(boldLink) << QByteArray("{\\fldrslt\\b X}} after\\par");
    // An anchor href without the anchor flag writes no field; only LinkFormat, which sets both,
    // makes a link.
    QTest::newRow("an href without an anchor is no link")
        << QTextFormat(hrefOnly) << QByteArray("plain X after\\par");
}

void TestRtfWriter::writesLinks()
{
    QFETCH(QTextFormat, format);
    QFETCH(QByteArray, expected);

    const QByteArray rtf = WriteFormattedRun(format.toCharFormat());
    QVERIFY2(rtf.contains(expected), rtf.constData());
    QVERIFY2(IsPrintableAscii(rtf), rtf.constData());
}

// Consecutive runs of one link share its field, whatever their formats; a
// run of another link gets a field of its own; every field ends before its
// paragraph does.
void TestRtfWriter::writesOneFieldPerLink()
{
    QTextDocument doc;
    PrepareDocument(doc);
    QTextCursor cursor(&doc);
    QTextCharFormat boldA = LinkFormat(u"A"_s);
    boldA.setFontWeight(QFont::Bold);
    cursor.insertText(u"one "_s, LinkFormat(u"A"_s));
    cursor.insertText(u"two"_s, boldA);
    cursor.insertText(u" three"_s, QTextCharFormat());
    cursor.insertBlock();
    cursor.insertText(u"four"_s, LinkFormat(u"A"_s));
    cursor.insertText(u"five"_s, LinkFormat(u"B"_s));

    const QByteArray rtf = WriteRtf(doc);
    // Three fields result: "one two" for A, "four" for A again because the paragraph break closed
    // the first field, and "five" for B.
    QCOMPARE(CountWord(rtf, u"\\field"_s), 3);
    QVERIFY2(rtf.contains("{\\fldrslt one \\b two}} three\\par\n"), rtf.constData());
    QVERIFY2(rtf.contains("{\\fldrslt four}}{\\field{\\*\\fldinst HYPERLINK \"B\"}{\\fldrslt "
                          "five}}\\par\n"),
             rtf.constData());
    // Bold lives only inside the first field's result group, so closing that group ends it and no
    // \b0 appears anywhere.
    QCOMPARE(CountWord(rtf, u"\\b0"_s), 0);
}

void TestRtfWriter::writesDocumentFormat_data()
{
    QTest::addColumn<bool>("withPage");
    QTest::addColumn<qreal>("tabDistance");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("no page, Qt's default tab distance")
        << false << 0.0 << QByteArray("\\uc1\n\\widowctrl\\deftab1200\n");
    QTest::newRow("A4 with 15 mm margins")
        << true << 0.0
        << QByteArray("\\uc1\n\\paperw11906\\paperh16838\\margl850\\margr850\\margt850\\margb850"
                      "\\widowctrl\\deftab1200\n");
    // A document tab distance of 48 units gives 48 × 15 = 720 twips.
    QTest::newRow("the document's tab distance")
        << false << 48.0 << QByteArray("\\uc1\n\\widowctrl\\deftab720\n");
}

void TestRtfWriter::writesDocumentFormat()
{
    QFETCH(bool, withPage);
    QFETCH(qreal, tabDistance);
    QFETCH(QByteArray, expected);

    QTextDocument doc;
    PrepareDocument(doc);
    // Zero leaves the document's default text option as it is.
    if (tabDistance > 0)
    {
        QTextOption option = doc.defaultTextOption();
        option.setTabStopDistance(tabDistance);
        doc.setDefaultTextOption(option);
    }
    QTextCursor(&doc).insertText(u"a"_s);
    CRtfWriteOptions options;
    if (withPage)
        options.m_page = A4Page();
    const QByteArray rtf = WriteRtf(doc, options);
    QVERIFY2(rtf.contains(expected), rtf.constData());
}

void TestRtfWriter::writesInformation()
{
    QTextDocument doc;
    PrepareDocument(doc);
    QTextCursor(&doc).insertText(u"a"_s);
    CRtfWriteOptions options;
    options.m_strTitle = u"José – Résumé"_s;
    options.m_strAuthor = u"José {J}"_s;

    const QByteArray rtf = WriteRtf(doc, options);
    QVERIFY2(rtf.contains("Arial;}}\n{\\info{\\title Jos\\u233? \\u8211? R\\u233?sum\\u233?}"
                          "{\\author Jos\\u233? \\{J\\}}}\n\\viewkind4"),
             rtf.constData());
    QVERIFY2(IsPrintableAscii(rtf), rtf.constData());
}

void TestRtfWriter::writesRunningHeader_data()
{
    QTest::addColumn<bool>("withPage");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("pageNumber");
    QTest::addColumn<QByteArray>("expected");

    const QString strPageNumber = LoadText(EText::RunningPageNumber);
    // %1 in the page-number text becomes the PAGE field and %2 the NUMPAGES field; each field
    // result shows 2 until a reader updates it.
    QTest::newRow("name and page of pages")
        << true << u"José"_s << strPageNumber
        << QByteArray("\\deftab1200\n\\sectd\\titlepg\\headery425{\\headerf\\pard\\par}"
                      "{\\header\\pard\\widctlpar\\tqr\\tx10206\\f0\\fs16 Jos\\u233?\\tab Page "
                      "{\\field{\\*\\fldinst PAGE}{\\fldrslt 2}} of {\\field{\\*\\fldinst "
                      "NUMPAGES}{\\fldrslt 2}}\\par}\n"
                      "\\pard");
    // With the placeholders reversed, NUMPAGES is written before PAGE, so placement follows the
    // text rather than a fixed order.
    QTest::newRow("the count first")
        << true << u"José"_s << u"%2/%1"_s
        << QByteArray("\\tab{\\field{\\*\\fldinst NUMPAGES}{\\fldrslt 2}}/{\\field{\\*\\fldinst "
                      "PAGE}{\\fldrslt 2}}\\par}");
    // Without a name the header text starts directly with the tab before the page number.
    QTest::newRow("without a name") << true << QString() << strPageNumber
                                    << QByteArray("\\tx10206\\f0\\fs16\\tab Page {\\field");
    // With no page setup the header uses the expected defaults \headery720 and \tx8640 instead of
    // values derived from A4.
    QTest::newRow("without a page: a word processor's default page")
        << false << u"José"_s << strPageNumber
        << QByteArray("\\headery720{\\headerf\\pard\\par}{\\header\\pard\\widctlpar\\tqr\\tx8640");
}

void TestRtfWriter::writesRunningHeader()
{
    QFETCH(bool, withPage);
    QFETCH(QString, name);
    QFETCH(QString, pageNumber);
    QFETCH(QByteArray, expected);

    QTextDocument doc;
    PrepareDocument(doc);
    QTextCursor(&doc).insertText(u"a"_s);
    CRtfWriteOptions options;
    if (withPage)
        options.m_page = A4Page();
    options.m_strHeaderName = name;
    options.m_strPageNumber = pageNumber;
    const QByteArray rtf = WriteRtf(doc, options);
    QVERIFY2(rtf.contains(expected), rtf.constData());
    // The first-page header and the running header each appear exactly once.
    QCOMPARE(CountWord(rtf, u"\\header"_s), 1);
    QCOMPARE(CountWord(rtf, u"\\headerf"_s), 1);
}

// A résumé as a design styles it, through the options its save uses.
void TestRtfWriter::writesStyledResume_data()
{
    QTest::addColumn<QByteArray>("expected");

    // The margin from points is used to derive the header position (half the margin) and the
    // header's right tab (paper width minus both margins).
    const int nMargin = Twips(StyledResume::kMarginPt);
    // TextWidth is in layout units, so multiplying by 15 gives the twip position of the right tab
    // that puts job dates at the right margin.
    const int nRightTab = qRound(StyledResume::TextWidth() * 15);
    const QByteArray name = "Jos\\u233? N\\u250?\\u241?ez-Garc\\u237?a";

    QTest::newRow("A4 to the twip, 15 mm margins")
        << QByteArray("\\paperw11906\\paperh16838\\margl850\\margr850\\margt850\\margb850"
                      "\\widowctrl");
    QTest::newRow("title and author")
        << "{\\info{\\title " + name + " \\u8211? R\\u233?sum\\u233?}{\\author " + name + "}}";
    QTest::newRow("header from page 2")
        << "\\sectd\\titlepg\\headery" + QByteArray::number(nMargin / 2) +
               "{\\headerf\\pard\\par}{\\header\\pard\\widctlpar\\tqr\\tx" +
               QByteArray::number(11906 - 2 * nMargin) + "\\f0\\fs16 " + name +
               "\\tab Page {\\field{\\*\\fldinst PAGE}{\\fldrslt 2}} of {\\field{\\*\\fldinst "
               "NUMPAGES}{\\fldrslt 2}}\\par}";
    QTest::newRow("the name large, bold and coloured") << QByteArray("\\fs36\\cf1\\b Jos\\u233?");
    QTest::newRow("contact values at a left tab")
        << QByteArray("\\pard\\widctlpar\\tx1200\\fs20\\cf0\\b0 Phone:\\tab+34 600");
    QTest::newRow("email as a link")
        << QByteArray("Email:\\tab{\\field{\\*\\fldinst HYPERLINK \"mailto:jose@example.org\"}"
                      "{\\fldrslt\\cf1\\ul jose@example.org}}\\par");
    QTest::newRow("heading kept with the next, a rule under it") << QByteArray(
        "\\pard\\widctlpar\\sb240\\sa60\\keepn\\brdrb\\brdrs\\brdrw15\\brsp20\\brdrcf1"
        "\\cf1\\b\\scaps Position 1\\par");
    QTest::newRow("job line kept with the duties, its dates at the right margin")
        << "\\pard\\widctlpar\\keepn\\tqr\\tx" + QByteArray::number(nRightTab) +
               "\\cf0\\scaps0 Staff Nurse, Hospital 1\\tab 2019 \\u8211? 2023\\par";
    QTest::newRow("duties kept together, with the list's indent and hang") << QByteArray(
        "\\pard\\widctlpar{\\*\\pn\\pnlvlblt\\pnf0\\pnindent0{\\pntxtb\\u8226?}}"
        "\\fi-300\\li360\\sl276\\slmult1\\keep\\b0{\\pntext\\f0\\u8226?\\tab}Duty 1.1");
}

void TestRtfWriter::writesStyledResume()
{
    QFETCH(QByteArray, expected);

    QTextDocument doc;
    // Build styles the document itself, so PrepareDocument is not used and the font and size come
    // from the design.
    StyledResume::Build(doc, 1);
    // ResumeRtfOptions derives page, information, header and paragraph extras from the document,
    // the same way a save does.
    const QByteArray rtf = WriteRtf(doc, ResumeRtfOptions(doc));
    QVERIFY2(rtf.contains(expected), rtf.constData());
    QVERIFY2(IsPrintableAscii(rtf), rtf.constData());
}

// A résumé no design styled gets the classic page and the header without a
// name.
void TestRtfWriter::writesClassicPageWithoutDesign()
{
    QTextDocument doc;
    PrepareDocument(doc);
    BuildFromMarkup(doc, u"*NAME*\n[•]duty"_s);
    // Markup alone sets no résumé page, so ResumePageOf falls back to the classic page, which must
    // be A4 or Letter.
    QVERIFY(!HasResumePage(doc));
    const CResumePage page = ResumePageOf(doc);
    const QPageSize::PageSizeId eId = page.paper.id();
    QVERIFY(eId == QPageSize::A4 || eId == QPageSize::Letter);
    // Letter is 8.5 × 11 inches, which at 1440 twips per inch is 12240 × 15840.
    const QSize paper = eId == QPageSize::A4 ? QSize(11906, 16838) : QSize(12240, 15840);
    const QMarginsF& margins = page.margins;

    const QByteArray rtf = WriteRtf(doc, ResumeRtfOptions(doc));
    const QString strPage =
        u"\\paperw%1\\paperh%2\\margl%3\\margr%4\\margt%5\\margb%6"_s.arg(paper.width())
            .arg(paper.height())
            .arg(Twips(margins.left()))
            .arg(Twips(margins.right()))
            .arg(Twips(margins.top()))
            .arg(Twips(margins.bottom()));
    QVERIFY2(rtf.contains(strPage.toLatin1()), rtf.constData());
    // Without a name the title is only the word for résumé, and no author is written.
    QVERIFY2(rtf.contains("{\\info{\\title R\\u233?sum\\u233?}}"), rtf.constData());
    // The header then has no name before its tab.
    QVERIFY2(rtf.contains("\\f0\\fs16\\tab Page {\\field"), rtf.constData());
}

void TestRtfWriter::endsEveryParagraph_data()
{
    QTest::addColumn<QString>("markup");
    QTest::addColumn<int>("paragraphs");

    // Even an empty document holds one block, so it is still written as one paragraph.
    QTest::newRow("empty document") << QString() << 1;
    QTest::newRow("one") << u"a"_s << 1;
    QTest::newRow("empty one between") << u"a\n\nb"_s << 3;
    // A trailing newline starts a second, empty block, which still ends with its own \par.
    QTest::newRow("empty last") << u"a\n"_s << 2;
    // Line separators stay inside one paragraph as \line, so only one \par is written.
    QTest::newRow("line separators are no paragraphs") << u"a\u2028b\u2028c"_s << 1;
}

void TestRtfWriter::endsEveryParagraph()
{
    QFETCH(QString, markup);
    QFETCH(int, paragraphs);

    const QByteArray rtf = WriteMarkup(markup);
    QCOMPARE(CountWord(rtf, u"\\par"_s), paragraphs);
    // The last paragraph's \par is followed only by the closing brace of the document.
    QVERIFY(rtf.endsWith("\\par\n}\n"));
}

void TestRtfWriter::savesFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QTextDocument doc;
    PrepareDocument(doc);
    BuildFromMarkup(doc, u"[c]*Name*\n[•]Жук 🚀");
    const QString strPath = dir.filePath(u"resume.rtf"_s);
    // The file already exists with other content, so the test shows that saving replaces it
    // completely.
    WriteFileBytes(strPath, "old content");

    QString strError;
    QVERIFY2(SaveRtfFile(doc, strPath, &strError), qPrintable(strError));
    // The file must hold exactly the bytes WriteRtf returns, including the escapes for the
    // Cyrillic text and the rocket.
    QCOMPARE(ReadFileBytes(strPath), WriteRtf(doc));
}

void TestRtfWriter::reportsFailedSave()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QTextDocument doc;
    QString strError;
    // The directory "missing" is never created inside the temporary directory, so the save must
    // fail, return false and fill in an error text.
    QVERIFY(!SaveRtfFile(doc, dir.filePath(u"missing/resume.rtf"_s), &strError));
    QVERIFY(!strError.isEmpty());
}

QTEST_MAIN(TestRtfWriter)
#include "tst_rtfwriter.moc"
