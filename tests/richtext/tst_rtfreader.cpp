/*
 * Checks the RTF reader against small hand-written inputs. Each test feeds bytes to ReadRtf and
 * then looks at the resulting QTextDocument in one of three ways: as plain block text through
 * ReadPlainText, as the markup DescribeDocument yields, or by its character, block and list
 * formats. Most rows pass their body through Wrap, which supplies the header and font table a
 * complete file carries, so a row states only the part it exercises. Each data slot fills a QTest
 * table that the same-named test slot runs once per row. The format checks read single characters
 * through FormatAt, whose positions count from the document start.
 */
#include "RichTextMarkup.h"
#include "TestFiles.h"
#include "richtext/RtfReader.h"

#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>

using namespace Qt::Literals::StringLiterals;

// QTest runs every private slot as a test; a slot named X_data supplies the rows for slot X, which
// fetches each column by name with QFETCH.
class TestRtfReader : public QObject
{
    Q_OBJECT

private slots:
    void hangingIndentTabsToLeftIndent();
    void readsText_data();
    void readsText();
    void decodesCodePages_data();
    void decodesCodePages();
    void skipsDestinations_data();
    void skipsDestinations();
    void readsFormatting_data();
    void readsFormatting();
    void readsFontSizeAndColour_data();
    void readsFontSizeAndColour();
    void bulletParagraphsShareOneList();
    void readsLibreOfficeFile();
    void refusesWhatIsNoRtf();
    void replacesContent_data();
    void replacesContent();
};

namespace
{
// Returns a marker string instead of empty text when ReadRtf refuses the input, so a rejected file
// can never pass a row whose expected text is empty.
QString ReadPlainText(const QByteArray& rtf)
{
    QTextDocument doc;
    if (!ReadRtf(rtf, doc))
        return u"(not RTF)"_s;
    return BlockTexts(doc);
}

// Encloses a body in a document group whose font table makes \f0 the default and \f1 a Symbol font
// with charset 2; rows use \f1 for bullet bytes, and the brace appended here closes the outer
// group after the body.
QByteArray Wrap(const QByteArray& body)
{
    return "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\fnil\\fcharset2 Symbol;}}" +
           body + "}";
}

// QTextCursor::charFormat reports the format of the character before the cursor, so the cursor
// goes one past nPosition to read the character at nPosition; the const_cast is there only because
// QTextCursor takes a non-const document.
QTextCharFormat FormatAt(const QTextDocument& doc, int nPosition)
{
    QTextCursor cursor(const_cast<QTextDocument*>(&doc));
    cursor.setPosition(nPosition + 1);
    return cursor.charFormat();
}
} // namespace

void TestRtfReader::readsText_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("text");

    // Expected strings join paragraphs with \n, as the \par rows show.
    QTest::newRow("plain") << Wrap("Hello") << u"Hello"_s;
    // The space after a control word only delimits it and is consumed, so only Hello remains.
    QTest::newRow("space ends a word and is dropped") << Wrap("\\b Hello") << u"Hello"_s;
    QTest::newRow("line breaks in the file are dropped") << Wrap("a\r\nb\nc") << u"abc"_s;
    QTest::newRow("escapes") << Wrap("a\\{b\\}c\\\\d") << u"a{b}c\\d"_s;
    // A final \par closes the last paragraph without leaving an empty one after it, so this row
    // and the next read the same.
    QTest::newRow("paragraphs") << Wrap("a\\par b\\par") << u"a\nb"_s;
    QTest::newRow("last paragraph without \\par") << Wrap("a\\par b") << u"a\nb"_s;
    // Traced: the leading \par closes an empty paragraph, the next \par closes a, and the last
    // \par closes a third, empty one, giving \na\n.
    QTest::newRow("empty paragraphs") << Wrap("\\par a\\par\\par") << u"\na\n"_s;
    // A backslash followed by a raw line feed counts as a paragraph break, unlike bare line breaks
    // in the file.
    QTest::newRow("backslash before a line break") << Wrap("a\\\nb") << u"a\nb"_s;
    // \line becomes U+2028, the separator QTextDocument keeps inside a block, and \tab becomes a
    // real tab.
    QTest::newRow("line and tab") << Wrap("a\\line b\\tab c") << u"a\u2028b\tc"_s;
    QTest::newRow("typographic characters")
        << Wrap("\\emdash\\endash\\bullet\\lquote\\rquote\\ldblquote\\rdblquote")
        << u"\u2014\u2013\u2022\u2018\u2019\u201C\u201D"_s;
    QTest::newRow("spaces") << Wrap("\\emspace\\enspace\\qmspace\\~")
                            << u"\u2003\u2002\u2005\u00A0"_s;
    QTest::newRow("hyphens") << Wrap("a\\-b\\_c") << u"a\u00ADb\u2011c"_s;
    // Unknown control words with their numeric parameters, and unknown control symbols, are
    // dropped without emitting text.
    QTest::newRow("unknown words and symbols") << Wrap("\\foo12 a\\bar-3 b\\|\\:c") << u"abc"_s;
    QTest::newRow("negative value, then text") << Wrap("\\li-20 a") << u"a"_s;
    // A minus not followed by a digit is no parameter, so it stays as text once the \li word ends.
    QTest::newRow("minus without digits is text") << Wrap("\\li-a") << u"-a"_s;
    QTest::newRow("\\sect ends an open paragraph") << Wrap("a\\sect b") << u"a\nb"_s;
    QTest::newRow("\\sect after \\par adds none") << Wrap("a\\par\\sect b") << u"a\nb"_s;
    // Each \cell becomes a tab and \row ends the paragraph, so the two-cell row reads as a\tb\t.
    QTest::newRow("table cells and rows") << Wrap("a\\cell b\\cell\\row c") << u"a\tb\t\nc"_s;
    QTest::newRow("unicode with fallback") << Wrap("\\uc1\\u1046?\\u1091 y") << u"Жу"_s;
    QTest::newRow("unicode without fallback") << Wrap("\\uc0\\u1046 x") << u"Жx"_s;
    QTest::newRow("fallback of two hex bytes") << Wrap("\\uc2\\u1046\\'c6\\'e0x") << u"Жx"_s;
    // Negative parameters are taken as unsigned 16-bit values: -3 + 65536 = 65533, which is
    // U+FFFD.
    QTest::newRow("negative value") << Wrap("\\u-3?") << u"\uFFFD"_s;
    // Traced: -10179 + 65536 = 55357 and -8576 + 65536 = 56960, the same surrogates as the next
    // row, which the reader joins into one character.
    QTest::newRow("surrogates, negative") << Wrap("\\u-10179?\\u-8576?") << u"🚀"_s;
    QTest::newRow("surrogates, as LibreOffice writes them")
        << Wrap("\\uc0 \\u55357\\uc1 \\u56960\\'3f") << u"🚀"_s;
    QTest::newRow("\\uc holds for its group") << Wrap("{\\uc2\\u1046 ab}\\u1046 cd") << u"ЖЖd"_s;
    // A fallback count cut short by the end of a group does not carry past it, so x is kept.
    QTest::newRow("group end stops the fallback") << Wrap("{\\u1046}x") << u"Жx"_s;
    // A control word ends a pending fallback early, so \par takes effect and x is kept though
    // three characters were owed.
    QTest::newRow("control word stops the fallback") << Wrap("\\uc3\\u1046\\par x") << u"Ж\nx"_s;
    // After \bin4 and its delimiting space, the next four bytes are skipped raw, so the braces and
    // backslash among them open or close nothing.
    QTest::newRow("\\bin skips its bytes") << Wrap("a\\bin4 {{\\}b") << u"ab"_s;
    QTest::newRow("\\bin0") << Wrap("a\\bin0 b") << u"ab"_s;
    // Only the \fldrslt part of a field adds text; the instruction is skipped whether or not it is
    // marked with \*.
    QTest::newRow("field result kept, instruction skipped")
        << Wrap("see {\\field{\\*\\fldinst HYPERLINK \"http://x\"}{\\fldrslt link}} here")
        << u"see link here"_s;
    QTest::newRow("field instruction without \\*")
        << Wrap("page {\\field{\\fldinst PAGE}{\\fldrslt 3}}") << u"page 3"_s;
    // Text inside \pntext and \listtext groups never reaches the document, even when those groups
    // hold \pard and \plain.
    QTest::newRow("\\pntext is not text") << Wrap("{\\pntext\\f1\\'B7\\tab}item\\par") << u"item"_s;
    QTest::newRow("\\listtext is not text")
        << Wrap("{\\listtext\\pard\\plain 1.\\tab}item\\par") << u"item"_s;
    // Text after the outer group has closed is ignored, so x is lost.
    QTest::newRow("braces too many end the file") << Wrap("a}}}x") << u"a"_s;
    // Groups still open at the end of the input are closed there, and their text is kept.
    QTest::newRow("braces missing at the end") << QByteArray("{\\rtf1 {\\b a{\\i b") << u"ab"_s;
    // Whitespace before the opening brace is tolerated.
    QTest::newRow("blank before the file") << QByteArray(" \r\n{\\rtf1 a}") << u"a"_s;
    // The explicit length of 6 keeps the embedded NUL byte in the input; it and \x01 are dropped
    // while the tab is kept.
    QTest::newRow("controls in text dropped") << Wrap(QByteArray("a\x01\tb\0c", 6)) << u"a\tbc"_s;
    QTest::newRow("paragraph and frame marks dropped") << Wrap("a\\u8233?b\\u-560?c") << u"abc"_s;
}

void TestRtfReader::readsText()
{
    QFETCH(QByteArray, rtf);
    QFETCH(QString, text);

    QCOMPARE(ReadPlainText(rtf), text);
}

void TestRtfReader::decodesCodePages_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("text");

    // With no \ansicpg, \' escapes decode as code page 1252.
    QTest::newRow("1252 by default") << QByteArray("{\\rtf1 \\'80\\'e9\\'93x\\'94}") << u"€é“x”"_s;
    // Raw bytes above 0x7F in the text go through the same code page as \' escapes.
    QTest::newRow("literal high bytes") << QByteArray("{\\rtf1 caf\xe9}") << u"café"_s;
    QTest::newRow("\\ansicpg1251")
        << QByteArray("{\\rtf1\\ansi\\ansicpg1251 \\'cf\\'f0\\'e8\\'e2\\'e5\\'f2}") << u"Привет"_s;
    QTest::newRow("1250") << QByteArray("{\\rtf1\\ansi\\ansicpg1250 \\'8a\\'b9}") << u"Šą"_s;
    QTest::newRow("1253") << QByteArray("{\\rtf1\\ansi\\ansicpg1253 \\'c1\\'e1}") << u"Αα"_s;
    QTest::newRow("1254") << QByteArray("{\\rtf1\\ansi\\ansicpg1254 \\'f0}") << u"ğ"_s;
    QTest::newRow("1255") << QByteArray("{\\rtf1\\ansi\\ansicpg1255 \\'e0}") << u"א"_s;
    QTest::newRow("1256") << QByteArray("{\\rtf1\\ansi\\ansicpg1256 \\'c7}") << u"ا"_s;
    QTest::newRow("1257") << QByteArray("{\\rtf1\\ansi\\ansicpg1257 \\'e0}") << u"ą"_s;
    QTest::newRow("874") << QByteArray("{\\rtf1\\ansi\\ansicpg874 \\'a1}") << u"ก"_s;
    // The two bytes of one double-byte character arrive as separate \' escapes, so the lead byte
    // has to be held until its trail byte comes.
    QTest::newRow("932, two bytes together")
        << QByteArray("{\\rtf1\\ansi\\ansicpg932 \\'82\\'a0\\'93\\'fa}") << u"あ日"_s;
    QTest::newRow("936") << QByteArray("{\\rtf1\\ansi\\ansicpg936 \\'c4\\'e3}") << u"你"_s;
    QTest::newRow("949") << QByteArray("{\\rtf1\\ansi\\ansicpg949 \\'b0\\'a1}") << u"가"_s;
    QTest::newRow("950") << QByteArray("{\\rtf1\\ansi\\ansicpg950 \\'a4\\'a4}") << u"中"_s;
    QTest::newRow("65001") << QByteArray("{\\rtf1\\ansi\\ansicpg65001 \\'d0\\'96}") << u"Ж"_s;
    // An unsupported code page number falls back to 1252 instead of failing the read.
    QTest::newRow("unknown code page reads as 1252")
        << QByteArray("{\\rtf1\\ansi\\ansicpg12345 \\'80}") << u"€"_s;
    // The same byte \'cf decodes by the charset of the font in force: as П under \f0 with charset
    // 204, as Ï under \f1 with charset 0, whatever \ansicpg says.
    QTest::newRow("font charset over \\ansicpg")
        << QByteArray("{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0\\fnil\\fcharset204 Arial;}"
                      "{\\f1\\fnil\\fcharset0 Arial;}}\\f0\\'cf\\f1\\'cf}")
        << u"ПÏ"_s;
    QTest::newRow("Shift JIS font")
        << QByteArray("{\\rtf1\\ansi{\\fonttbl{\\f0\\fnil\\fcharset128 MS Mincho;}}\\f0\\'82\\'a0}")
        << u"あ"_s;
    QTest::newRow("Greek font")
        << QByteArray("{\\rtf1\\ansi{\\fonttbl{\\f0\\fnil\\fcharset161 Arial Greek;}}\\f0\\'e1}")
        << u"α"_s;
    // A charset 2 font decodes as 1252 even though the document declares 1251, so \'b7 reads as
    // U+00B7.
    QTest::newRow("symbol font stays 1252")
        << QByteArray(
               "{\\rtf1\\ansi\\ansicpg1251{\\fonttbl{\\f0\\fnil\\fcharset2 Symbol;}}\\f0\\'b7}")
        << u"\u00B7"_s;
    // Inside the group, \f1 decodes \'c6 by its charset; after the group closes, the default \f0
    // names no charset, so the same byte decodes by the document code page.
    QTest::newRow("charset of the font in force, group by group")
        << QByteArray("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}{\\f1\\fcharset204 Arial Cyr;}}"
                      "{\\f1\\'c6}\\'c6}")
        << u"ЖÆ"_s;
}

void TestRtfReader::decodesCodePages()
{
    QFETCH(QByteArray, rtf);
    QFETCH(QString, text);

    QCOMPARE(ReadPlainText(rtf), text);
}

void TestRtfReader::skipsDestinations_data()
{
    QTest::addColumn<QByteArray>("rtf");

    const char* const destinations[] = {
        "fonttbl",   "colortbl",   "stylesheet",   "info",       "pict",      "object",
        "fldinst",   "header",     "headerl",      "headerr",    "headerf",   "footer",
        "footerl",   "footerr",    "footerf",      "footnote",   "listtable", "listoverridetable",
        "themedata", "datastore",  "latentstyles", "annotation", "xmlnstbl",  "rsidtbl",
        "pgdsctbl",  "nonshppict", "shpinst"};
    // Each name becomes a group holding text, a nested bold group and a \par; the whole group,
    // nested parts included, must vanish, paragraph break and all.
    for (const char* pszName : destinations)
    {
        QTest::newRow(pszName) << "{\\rtf1 a{\\" + QByteArray(pszName) +
                                      " hidden {\\b more hidden}\\par}b}";
    }
    // A group opened with \* is skipped even when its control word is unknown.
    QTest::newRow("any \\* group") << QByteArray("{\\rtf1 a{\\*\\unknown hidden\\par}b}");
    QTest::newRow("\\* inside a kept group") << QByteArray("{\\rtf1 a{\\b{\\*\\x hidden}}b}");
    // \pn sets list formatting, but the text in its \pntxtb is no document text.
    QTest::newRow("\\pn keeps no text")
        << QByteArray("{\\rtf1 a{\\*\\pn\\pnlvlblt{\\pntxtb hidden}}b}");
}

// Only "ab" of each row is text; the rest sits in a destination that is no
// part of the document.
void TestRtfReader::skipsDestinations()
{
    QFETCH(QByteArray, rtf);

    QCOMPARE(ReadPlainText(rtf), u"ab"_s);
}

void TestRtfReader::readsFormatting_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("markup");

    // Markup as the rows show it: *bold*, /italic/, _underline_, a leading [c], [r] or [j] for
    // alignment, [li=…] and [fi=…] for indents, and [•] for a bullet paragraph.
    QTest::newRow("bold group") << Wrap("a{\\b b}c") << u"a*b*c"_s;
    // \b0 turns bold off within the same group.
    QTest::newRow("bold switched") << Wrap("\\b a\\b0 b") << u"*a*b"_s;
    QTest::newRow("italic, underline") << Wrap("\\i a\\i0\\ul b\\ulnone c") << u"/a/_b_c"_s;
    QTest::newRow("\\ul0 and other underlines")
        << Wrap("\\ul a\\ul0 b\\uldb c\\ulnone d") << u"_a_b_c_d"_s;
    // \plain clears bold, italic and underline at once.
    QTest::newRow("\\plain resets") << Wrap("\\b\\i\\ul a\\plain b") << u"*/_a*/_b"_s;
    // Character formatting carries on across \par until something resets it.
    QTest::newRow("formatting across paragraphs") << Wrap("\\b a\\par b") << u"*a*\n*b*"_s;
    // Alignment carries to following paragraphs until \pard resets it; \ql sets left alignment,
    // which shows as no marker.
    QTest::newRow("alignment holds until \\pard")
        << Wrap("\\qc a\\par b\\par\\pard c\\par\\qr d\\par\\qj e\\par\\ql f")
        << u"[c]a\n[c]b\nc\n[r]d\n[j]e\nf"_s;
    // Twips are divided by 15: 720 / 15 = 48 and -360 / 15 = -24.
    QTest::newRow("indents in layout units") << Wrap("\\li720\\fi-360 a") << u"[li=48][fi=-24]a"_s;
    // The \pn group with \pnlvlblt marks a bullet paragraph, the next paragraph inherits it
    // without its own \pn, and \pard ends it.
    QTest::newRow("WordPad bullets")
        << Wrap("\\pard{\\pntext\\f1\\'B7\\tab}{\\*\\pn\\pnlvlblt\\pnf1\\pnindent0{\\pntxtb\\'B7}}"
                "\\fi-720\\li720 one\\par{\\pntext\\f1\\'B7\\tab}two\\par\\pard three\\par")
        << u"[•]one\n[•]two\nthree"_s;
    QTest::newRow("bullets as U+2022 in the text's font, as WriteRtf writes them")
        << Wrap("\\pard\\widctlpar{\\*\\pn\\pnlvlblt\\pnf0\\pnindent0{\\pntxtb\\u8226?}}"
                "\\fi-260\\li780\\f0{\\pntext\\f0\\u8226?\\tab}one\\par{\\pntext\\f0\\u8226?\\tab}"
                "two"
                "\\par\\pard three\\par")
        << u"[•]one\n[•]two\nthree"_s;
    // Here \pntext comes before the \pard that opens the paragraph, and that \pard must not
    // discard the bullet seen just before it.
    QTest::newRow("Word 97 bullets, \\pntext before \\pard")
        << Wrap("{\\pntext\\f1\\'B7\\tab}\\pard\\plain{\\*\\pn\\pnlvlblt\\pnf1{\\pntxtb\\'B7}}"
                "\\fi-360\\li720 one\\par")
        << u"[•]one"_s;
    // \pnlvlbody with \pndec is a numbered level and gives no bullet.
    QTest::newRow("older numbering is no bullet")
        << Wrap("{\\pntext 1.\\tab}{\\*\\pn\\pnlvlbody\\pndec}one\\par") << u"one"_s;
    // With \ls, the marker text in \listtext decides: a Symbol-font bullet byte gives a bullet
    // paragraph.
    QTest::newRow("list paragraph with a bullet")
        << Wrap("{\\listtext\\pard\\plain\\f1 \\'B7\\tab}\\ls1\\ilvl0 one\\par") << u"[•]one"_s;
    QTest::newRow("list paragraph as LibreOffice writes it")
        << Wrap("{\\listtext\\pard\\plain \\u8226\\'95\\tab}\\ls1 one\\par") << u"[•]one"_s;
    // A lone o as the marker also counts as a bullet.
    QTest::newRow("list paragraph with a Courier bullet")
        << Wrap("{\\listtext\\pard\\plain\\f2 o\\tab}\\ls2 one\\par") << u"[•]one"_s;
    // A numeric marker gives no bullet.
    QTest::newRow("numbered list paragraph")
        << Wrap("{\\listtext\\pard\\plain 12.\\tab}\\ls3 one\\par") << u"one"_s;
    // The \listtext marker applies only to its own paragraph; after \pard, two is plain.
    QTest::newRow("the marker belongs to one paragraph")
        << Wrap("{\\listtext \\'B7\\tab}\\ls1 one\\par\\pard two\\par") << u"[•]one\ntwo"_s;
    // A \pn bullet with no \pntext still makes its paragraphs bullets until \pard.
    QTest::newRow("bullets end at \\pard")
        << Wrap("{\\*\\pn\\pnlvlblt}one\\par two\\par\\pard three") << u"[•]one\n[•]two\nthree"_s;
}

void TestRtfReader::readsFormatting()
{
    QFETCH(QByteArray, rtf);
    QFETCH(QString, markup);

    QTextDocument doc;
    QVERIFY(ReadRtf(rtf, doc));
    QCOMPARE(DescribeDocument(doc), markup);
}

void TestRtfReader::readsFontSizeAndColour_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("family");
    QTest::addColumn<double>("points");
    QTest::addColumn<QString>("colour");

    // The colour table opens with an empty entry, so \cf0 means automatic colour while \cf1 and
    // \cf2 index the red and navy entries; \f3's name sits beside a nested \*\falt group.
    const QByteArray header = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}"
                              "{\\f1\\froman\\fprq2 Times New Roman;}"
                              "{\\f3\\froman Liberation Serif{\\*\\falt Times New Roman};}}"
                              "{\\colortbl;\\red255\\green0\\blue0;\\red0\\green0\\blue128;}";
    // An empty colour column means the run has no foreground brush; 12 points is the size when no
    // \fs is given.
    QTest::newRow("defaults") << header + "x}" << u"Arial"_s << 12.0 << QString();
    QTest::newRow("font and size")
        << header + "\\f1\\fs20 x}" << u"Times New Roman"_s << 10.0 << QString();
    // \fs counts half-points: 21 / 2 = 10.5.
    QTest::newRow("half a point") << header + "\\fs21 x}" << u"Arial"_s << 10.5 << QString();
    QTest::newRow("name beside a group")
        << header + "\\f3 x}" << u"Liberation Serif"_s << 12.0 << QString();
    QTest::newRow("colour") << header + "\\cf2 x}" << u"Arial"_s << 12.0 << u"#000080"_s;
    // \cf0 after \cf1 returns to automatic colour, leaving no brush.
    QTest::newRow("automatic colour")
        << header + "\\cf1\\cf0 x}" << u"Arial"_s << 12.0 << QString();
    // An index past the last table entry sets no colour and does not fail the read.
    QTest::newRow("colour beyond the table")
        << header + "\\cf9 x}" << u"Arial"_s << 12.0 << QString();
    // \plain returns to the \deff font and the default size, and drops the colour.
    QTest::newRow("\\plain to the default font")
        << header + "\\f1\\fs40\\cf1\\plain x}" << u"Arial"_s << 12.0 << QString();
    // An unknown font index leaves the family list empty.
    QTest::newRow("font not in the table") << header + "\\f7 x}" << QString() << 12.0 << QString();
    // Leaving the group restores the size in force before it.
    QTest::newRow("size restored after a group")
        << header + "{\\fs40 y}x}" << u"Arial"_s << 12.0 << QString();
    QTest::newRow("\\deff names the default")
        << QByteArray("{\\rtf1\\deff1{\\fonttbl{\\f0 Arial;}{\\f1 Georgia;}}x}") << u"Georgia"_s
        << 12.0 << QString();
    // Font table entries without their own groups are split at the semicolons.
    QTest::newRow("table without groups")
        << QByteArray("{\\rtf1{\\fonttbl\\f0\\fswiss Helvetica;\\f1\\fmodern Courier;}\\f1 x}")
        << u"Courier"_s << 12.0 << QString();
}

// The format of the last character, "x".
void TestRtfReader::readsFontSizeAndColour()
{
    QFETCH(QByteArray, rtf);
    QFETCH(QString, family);
    QFETCH(double, points);
    QFETCH(QString, colour);

    QTextDocument doc;
    QVERIFY(ReadRtf(rtf, doc));
    QVERIFY(doc.toPlainText().endsWith(u'x'));
    // characterCount includes the block separator at the end, so the last real character sits at
    // count - 2; for a document holding only x that is 2 - 2 = 0.
    const QTextCharFormat format = FormatAt(doc, doc.characterCount() - 2);
    QCOMPARE(format.fontFamilies().toStringList().value(0), family);
    QCOMPARE(format.fontPointSize(), points);
    // An unset foreground has style NoBrush; mapping that to an empty string lets rows expect no
    // colour with QString().
    const bool bColour = format.foreground().style() != Qt::NoBrush;
    QCOMPARE(bColour ? format.foreground().color().name() : QString(), colour);
}

void TestRtfReader::bulletParagraphsShareOneList()
{
    QTextDocument doc;
    // Two \pn groups separated by \pard give two runs of bullets: a and b join one list, c belongs
    // to none, and d starts a new list though its style is the same.
    QVERIFY(ReadRtf(Wrap("{\\pntext\\'B7\\tab}{\\*\\pn\\pnlvlblt}a\\par b\\par\\pard c\\par"
                         "{\\*\\pn\\pnlvlblt}d\\par"),
                    doc));
    QCOMPARE(doc.blockCount(), 4);
    const QTextList* pFirst = doc.findBlockByNumber(0).textList();
    QVERIFY(pFirst);
    QCOMPARE(pFirst->format().style(), QTextListFormat::ListDisc);
    QCOMPARE(pFirst->count(), 2);
    // Both bullet paragraphs must point at the same QTextList object, not merely at equal formats.
    QCOMPARE(doc.findBlockByNumber(1).textList(), pFirst);
    QVERIFY(!doc.findBlockByNumber(2).textList());
    const QTextList* pSecond = doc.findBlockByNumber(3).textList();
    QVERIFY(pSecond);
    QVERIFY(pSecond != pFirst);
}

// A file LibreOffice 7.4 wrote from sample.html beside it (soffice --headless
// --writer --convert-to rtf sample.html).
void TestRtfReader::readsLibreOfficeFile()
{
    const QByteArray rtf = ReadFileBytes(FixturePath(u"rtf/libreoffice-sample.rtf"_s));
    // The emptiness check stops the test on an unreadable fixture before any parsing.
    QVERIFY(!rtf.isEmpty());
    QTextDocument doc;
    QVERIFY(ReadRtf(rtf, doc));
    QCOMPARE(DescribeDocument(doc), u"[c]*Anna Petrova*\n"
                                    u"Objective: a *bold* word and an /italic/ one.\n"
                                    u"[•]Managed a team of five\n"
                                    u"[•]Резюме на русском\n"
                                    u"[•]Shipped on time 🚀\n"
                                    u"Closing line"_s);
    const QTextCharFormat format = FormatAt(doc, 0);
    QCOMPARE(format.fontFamilies().toStringList().value(0), u"Liberation Serif"_s);
    QCOMPARE(format.fontPointSize(), 12.0);
    // The three bullet paragraphs, blocks 2 to 4, must share one list.
    QCOMPARE(doc.findBlockByNumber(2).textList(), doc.findBlockByNumber(4).textList());
}

void TestRtfReader::refusesWhatIsNoRtf()
{
    QTextDocument doc;
    // Each refused read must leave the earlier content untouched; the three inputs lack the
    // header, are empty, or lack the opening brace.
    doc.setPlainText(u"kept"_s);
    QVERIFY(!ReadRtf("plain text", doc));
    QVERIFY(!ReadRtf("", doc));
    QVERIFY(!ReadRtf("\\rtf1 a}", doc));
    QCOMPARE(doc.toPlainText(), u"kept"_s);
}

void TestRtfReader::replacesContent_data()
{
    QTest::addColumn<bool>("undo");

    QTest::newRow("with undo") << true;
    QTest::newRow("without undo") << false;
}

// The document read holds only the file's content, nothing of the old
// content's formats, and undo is switched as it was.
void TestRtfReader::replacesContent()
{
    QFETCH(bool, undo);

    QTextDocument doc;
    doc.setUndoRedoEnabled(undo);
    // The old content is centred, bulleted and bold, so any format leaking into the new content
    // would show in the markup.
    BuildFromMarkup(doc, u"[c][•]*old*\nold");
    QVERIFY(ReadRtf(Wrap("new\\par"), doc));
    QCOMPARE(DescribeDocument(doc), u"new"_s);
    // The undo setting after the read must equal the one set before it, in both rows.
    QCOMPARE(doc.isUndoRedoEnabled(), undo);
}

// "\\bullet\\tab text" under a hanging indent: the tab reaches the left
// indent, where the wrapped lines start, and only there.
void TestRtfReader::hangingIndentTabsToLeftIndent()
{
    QTextDocument doc;
    // Traced in twips / 15: left indent 480 gives 32 and first indent -240 gives -16, so the first
    // line starts at 16 and the tab stop, measured from there, lands at 32 - 16 = 16.
    QVERIFY(
        ReadRtf(Wrap("\\pard\\li480\\fi-240 \\bullet\\tab one\\par\\pard\\li480 two\\par"), doc));
    const QList<QTextOption::Tab> hanging = doc.begin().blockFormat().tabPositions();
    QCOMPARE(hanging.size(), 1);
    QCOMPARE(hanging.first().position, 16.0); // from the first line's start, at 16
    QCOMPARE(doc.begin().text(), u"\u2022\tone"_s);
    // The second paragraph has no negative first indent, so it gets no tab stop.
    QVERIFY(doc.begin().next().blockFormat().tabPositions().isEmpty());
}

// QTEST_MAIN supplies main, and the .moc include is needed because the Q_OBJECT class is declared
// in this source file.
QTEST_MAIN(TestRtfReader)
#include "tst_rtfreader.moc"
