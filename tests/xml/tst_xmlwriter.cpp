/*
 * Tests how CXmlNode::GetXml writes a tree under CXmlWriteOptions: CRLF and tab indentation,
 * empty-element and attribute forms, entity encoding, comments and CDATA, and round trips through
 * ParseXml. NurseLibrary builds a fixed four-level tree that several slots write. The options are
 * a plain struct changed between calls, and nIndentDepth is read as the start depth and must be
 * back at its value after a write.
 */
#include "XmlDump.h"
#include "xml/XmlNode.h"
#include "xml/XmlWriteOptions.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

class TestXmlWriter : public QObject
{
    Q_OBJECT

private slots:
    void writesIndentedTree();
    void writesEmptyElementsAndAttributes();
    void encodesValuesAndTexts();
    void writesCommentsAndCDataAsTheyStand();
    void dropsLayoutWhiteSpaceAfterFirstWrite();
    void roundTripsBackslashes_data();
    void roundTripsBackslashes();
    void writesWithoutLineBreaks();
};

namespace
{
// Builds database, professions, profession and section with two items; AppendChild returns the
// appended node, which is used to go a level deeper, and the "&" in the first item exercises
// encoding.
std::unique_ptr<CXmlNode> NurseLibrary()
{
    auto root = CreateNode(u"database"_s);
    CXmlNode* professions = root->AppendChild(CreateNode(u"professions"_s));
    CXmlNode* profession = professions->AppendChild(CreateNode(u"profession"_s));
    profession->AppendAttr(CreateAttr(u"name"_s, u"Nurse"_s));
    CXmlNode* section = profession->AppendChild(CreateNode(u"section"_s));
    section->AppendAttr(CreateAttr(u"name"_s, u"Skills"_s));
    section->AppendChild(CreateNode(u"item"_s, u"A & B"_s));
    section->AppendChild(CreateNode(u"item"_s, u"C"_s));
    return root;
}
} // namespace

void TestXmlWriter::writesIndentedTree()
{
    CXmlWriteOptions options;
    const auto root = NurseLibrary();
    // Each element starts on a new line with one tab per depth, attributed start tags keep a space
    // before ">", and leaf elements with text stay on one line.
    QCOMPARE(root->GetXml(options), u"\r\n<database>"
                                    u"\r\n\t<professions>"
                                    u"\r\n\t\t<profession name=\"Nurse\" >"
                                    u"\r\n\t\t\t<section name=\"Skills\" >"
                                    u"\r\n\t\t\t\t<item>A &amp; B</item>"
                                    u"\r\n\t\t\t\t<item>C</item>"
                                    u"\r\n\t\t\t</section>"
                                    u"\r\n\t\t</profession>"
                                    u"\r\n\t</professions>"
                                    u"\r\n</database>"_s);
    // The depth is back at its start value after the write.
    QCOMPARE(options.nIndentDepth, 0);

    // Starting deeper indents everything further and ends where it started.
    options.nIndentDepth = 2;
    QVERIFY(root->GetChild(u"professions")->GetXml(options).startsWith(u"\r\n\t\t<professions>"));
    QCOMPARE(options.nIndentDepth, 2);
}

void TestXmlWriter::writesEmptyElementsAndAttributes()
{
    CXmlWriteOptions options;
    options.bLineBreaks = false;
    auto node = CreateNode(u"e"_s);
    // With no attributes and no text the element is self-closing; attributes keep a space before
    // "/>" and an empty value is written as "".
    QCOMPARE(node->GetXml(options), u"<e/>"_s);
    node->AppendAttr(CreateAttr(u"a"_s, u"1"_s));
    node->AppendAttr(CreateAttr(u"b"_s, QString()));
    QCOMPARE(node->GetXml(options), u"<e a=\"1\" b=\"\" />"_s);
    node->SetText(u"t"_s);
    QCOMPARE(node->GetXml(options), u"<e a=\"1\" b=\"\" >t</e>"_s);

    // chQuote chooses the character that wraps attribute values.
    options.chQuote = '\'';
    QCOMPARE(node->GetXml(options), u"<e a='1' b='' >t</e>"_s);
}

void TestXmlWriter::encodesValuesAndTexts()
{
    CXmlWriteOptions options;
    options.bLineBreaks = false;
    auto node = CreateNode(u"e"_s, u"<&>\r\n"_s);
    node->AppendAttr(CreateAttr(u"v"_s, u"\"&'<>"_s));
    // In values all five special characters are encoded, in text only "<", "&" and ">", and CR LF
    // in text is kept.
    QCOMPARE(node->GetXml(options), u"<e v=\"&quot;&amp;&apos;&lt;&gt;\" >&lt;&amp;&gt;\r\n</e>"_s);

    // Turning encoding off, or leaving it on with no entity table, writes every character raw,
    // even a quote inside a quoted value.
    options.bEncodeEntities = false;
    QCOMPARE(node->GetXml(options), u"<e v=\"\"&'<>\" ><&>\r\n</e>"_s);
    options.bEncodeEntities = true;
    options.pEntities = nullptr;
    QCOMPARE(node->GetXml(options), u"<e v=\"\"&'<>\" ><&>\r\n</e>"_s);
}

void TestXmlWriter::writesCommentsAndCDataAsTheyStand()
{
    // Comment and CDATA content is written without encoding, each on its own indented line.
    const auto root = ParseXml(u"<a><!-- x & y --><![CDATA[<b> & \\ ]]></a>"_s);
    CXmlWriteOptions options;
    QCOMPARE(root->GetXml(options),
             u"\r\n<a>\r\n\t<!-- x & y -->\r\n\t<![CDATA[<b> & \\ ]]>\r\n</a>"_s);
}

// The white space read before an end tag is written once, after the last
// child, and emptied in the tree, so later writes are clean and stable.
void TestXmlWriter::dropsLayoutWhiteSpaceAfterFirstWrite()
{
    CXmlWriteOptions options;
    const QString first = NurseLibrary()->GetXml(options);
    QString withoutReturns = first;
    withoutReturns.remove(u'\r');

    const auto reread = ParseXml(withoutReturns);
    const QString second = reread->GetXml(options);
    // The second write puts the white space read before "</section>" after the last item, before
    // the CRLF and indent of the end tag.
    QVERIFY(second.contains(u"</item>\t\t\t\t\r\n\t\t\t</section>"));
    // After that write the root keeps no layout text.
    QCOMPARE(reread->GetText(), QString());
    // A further write matches the first exactly.
    QCOMPARE(reread->GetXml(options), first);
}

// Texts and values come back unchanged after a write and a read, however many
// backslashes they hold; hand-written single backslashes still escape.
void TestXmlWriter::roundTripsBackslashes_data()
{
    QTest::addColumn<QString>("text");
    // Rows cover a Windows path, a doubled backslash, a trailing one and backslashes before an
    // entity and before a quote.
    QTest::newRow("path") << u"C:\\Users\\me\\résumé.vft"_s;
    QTest::newRow("doubled") << u"a\\\\b"_s;
    QTest::newRow("trailing") << u"ends with \\"_s;
    QTest::newRow("before entity") << u"\\&amp; \\<"_s;
    QTest::newRow("before quote") << u"say \\\"hi\\\""_s;
}

void TestXmlWriter::roundTripsBackslashes()
{
    QFETCH(QString, text);
    auto root = CreateNode(u"r"_s);
    root->AppendChild(CreateNode(u"item"_s, text))->AppendAttr(CreateAttr(u"v"_s, text));

    CXmlWriteOptions options;
    // Written with default options and parsed back; both the element text and the attribute value
    // must survive.
    const auto reread = ParseXml(root->GetXml(options));
    const CXmlNode* item = reread->GetChild(u"item");
    QVERIFY(item);
    QCOMPARE(item->GetText(), text);
    QCOMPARE(item->GetAttr(u"v")->GetValue(), text);
}

void TestXmlWriter::writesWithoutLineBreaks()
{
    CXmlWriteOptions options;
    options.bLineBreaks = false;
    // Without line breaks no tabs are written either, only the tags.
    QCOMPARE(NurseLibrary()->GetXml(options),
             u"<database><professions><profession name=\"Nurse\" ><section name=\"Skills\" >"
             u"<item>A &amp; B</item><item>C</item></section></profession></professions>"
             u"</database>"_s);
}

QTEST_GUILESS_MAIN(TestXmlWriter)
#include "tst_xmlwriter.moc"
