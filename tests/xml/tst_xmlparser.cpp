/*
 * Drives CXmlNode::Load through CXmlParseOptions. On success Load returns a pointer just past the
 * element read and leaves bError unset; on failure it returns null and may record a code, message
 * and position. Row tables compare whole trees as DumpXml strings or compare the recorded error.
 * Other cases check the returned position, bForce, keeping the first error, reloading a used node,
 * the depth and memory limits, and every truncation of one document. Options keep their first
 * error, so a check of a new error starts from fresh options.
 */
#include "XmlDump.h"
#include "xml/XmlNode.h"
#include "xml/XmlParseOptions.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

class TestXmlParser : public QObject
{
    Q_OBJECT

private slots:
    void parsesDocument_data();
    void parsesDocument();
    void failsCleanly_data();
    void failsCleanly();
    void returnsPositionAfterElement();
    void forcePassesOverMismatchedEndTags();
    void keepsFirstError();
    void reloadKeepsNameAndTextUntilReplaced();
    void boundsNestingDepth();
    void boundsTreeMemory_data();
    void boundsTreeMemory();
    void survivesEveryTruncation();
};

// Each row: the input and the tree it gives, in DumpXml's form.
void TestXmlParser::parsesDocument_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("tree");

    QTest::newRow("element with text") << u"<a>x</a>"_s << u"a\"x\""_s;
    QTest::newRow("empty element") << u"<a/>"_s << u"a"_s;
    // The declaration and the leading comment do not appear in the dump of the node loaded into.
    QTest::newRow("declaration and comment before root")
        << u"<?xml version=\"1.0\" encoding=\"UTF-16\"?>\r\n<!-- made by hand -->\r\n<a/>"_s
        << u"a"_s;
    QTest::newRow("comment inside element keeps its place")
        << u"<a><b/><!-- note --><c/></a>"_s << u"a{b #COMMENT\" note \" c}"_s;
    // The CDATA marker is matched without regard to case, and its content is neither decoded nor
    // parsed.
    QTest::newRow("cdata marker in any case, content as it stands")
        << u"<a><![cdata[x<y &amp;]]></a>"_s << u"a{#CDATA\"x<y &amp;\"}"_s;
    // An element keeps the text before its first child unless that text is blank. Here "x" stays
    // and "y" is dropped; in the next row the blank "\n\t" gives way to the "\n" after b.
    QTest::newRow("only a blank text is replaced") << u"<a>x<b/>y</a>"_s << u"a\"x\"{b}"_s;
    QTest::newRow("parent text stays as read") << u"<a>\n\t<b/>\n</a>"_s << u"a\"\\n\"{b}"_s;
    // Input may end with elements still open; what was read is kept and the load succeeds.
    QTest::newRow("text ends after a child") << u"<a><b>t</b>"_s << u"a{b\"t\"}"_s;
    QTest::newRow("text ends inside text") << u"<a>hello"_s << u"a\"hello\""_s;
    QTest::newRow("quoted and unquoted attributes")
        << u"<a x=\"1\" y='2' z=3 w = \"4\"/>"_s << u"a[x=1,y=2,z=3,w=4]"_s;
    // In attribute values a backslash makes the next character literal, so two give one and \b
    // gives b.
    QTest::newRow("two backslashes give one") << u"<a v=\"a\\\\b\"/>"_s << u"a[v=a\\b]"_s;
    QTest::newRow("backslash makes next literal") << u"<a v=\"a\\b\"/>"_s << u"a[v=ab]"_s;
    QTest::newRow("decoded once") << u"<a v=\"&amp;lt;\"/>"_s << u"a[v=&lt;]"_s;
    QTest::newRow("numeric reference stays") << u"<a v=\"&#65;\"/>"_s << u"a[v=&#65;]"_s;
    QTest::newRow("escaped apostrophe") << u"<a v='it\\'s'/>"_s << u"a[v=it's]"_s;
    QTest::newRow("unquoted value stops at space") << u"<a v=x y=z>t</a>"_s << u"a[v=x,y=z]\"t\""_s;
    // The tab after a closing quote is not skipped as a blank but becomes the first character of
    // the next name, dumped as \ty.
    QTest::newRow("tab starts next attribute name")
        << u"<a x=\"1\"\ty=\"2\"/>"_s << u"a[x=1,\\ty=2]"_s;
    QTest::newRow("attribute without value") << u"<a flag />"_s << u"a[flag=]"_s;
    QTest::newRow("duplicate attributes stay") << u"<a k=\"1\" k=\"2\"/>"_s << u"a[k=1,k=2]"_s;
    // A blank ends the end tag, and the '>' after it is then read as text of r.
    QTest::newRow("end tag with blank, then '>' as parent text")
        << u"<r><a>x</a ></r>"_s << u"r\">\"{a\"x\"}"_s;
    // Only the five named references with their semicolons are decoded; &nbsp; and a bare &amp
    // stay.
    QTest::newRow("entities in text") << u"<a>A &amp; B &lt;c&gt; &quot;&apos; &nbsp; &amp</a>"_s
                                      << u"a\"A & B <c> \"' &nbsp; &amp\""_s;
    QTest::newRow("escaped '<' in text") << u"<a>1 \\< 2</a>"_s << u"a\"1 < 2\""_s;
    QTest::newRow("white space kept without trim")
        << u"<a v=\" x \"> y </a>"_s << u"a[v= x ]\" y \""_s;
    QTest::newRow("names are case-sensitive, tags nest")
        << u"<A><a>1</a><B><b/></B></A>"_s << u"A{a\"1\" B{b}}"_s;
    // An element with no name is read up to its "</>" together with its content, then dropped, so
    // only c remains.
    QTest::newRow("element without a name is read and dropped")
        << u"<a>< x=\"1\"><b/></><c/></a>"_s << u"a{c}"_s;
    // Each level's text is the blank after its last child, which is one tab shorter than the blank
    // before its first child.
    QTest::newRow("library shape")
        << u"<database>\n\t<professions>\n\t\t<profession name=\"Nurse\" >\n"
           u"\t\t\t<section name=\"Skills\" >\n\t\t\t\t<item>A &amp; B</item>\n"
           u"\t\t\t</section>\n\t\t</profession>\n\t</professions>\n</database>"_s
        << u"database\"\\n\"{professions\"\\n\\t\"{profession[name=Nurse]\"\\n\\t\\t\"{"
           u"section[name=Skills]\"\\n\\t\\t\\t\"{item\"A & B\"}}}}"_s;
}

void TestXmlParser::parsesDocument()
{
    QFETCH(QString, input);
    QFETCH(QString, tree);

    CXmlParseOptions options;
    CXmlNode root;
    QVERIFY(root.Load(input, options) != nullptr);
    QCOMPARE(DumpXml(root), tree);
    QVERIFY2(!options.bError, qPrintable(options.strErrorMessage));
}

// Each row: the input, the error code recorded (0 for none), its message and
// where it was detected.
void TestXmlParser::failsCleanly_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("position");

    // Input with no element fails without recording anything, and the position stays -1.
    QTest::newRow("empty") << QString() << 0 << QString() << -1;
    QTest::newRow("no element") << u"just words"_s << 0 << QString() << -1;
    // Positions index into the input: 3 is the character after the slash here, and the end of the
    // text in the next row.
    QTest::newRow("slash without '>'")
        << u"<a/ >"_s << int(XmlErrorElementNotClosed) << u"Element must be closed."_s << 3;
    QTest::newRow("slash at end") << u"<a/"_s << int(XmlErrorElementNotClosed)
                                  << u"Element must be closed."_s << 3;
    // Position 5 is the name in "</a"; in the next row 8 is the name c of the mismatched end tag.
    QTest::newRow("end tag never ends")
        << u"<a></a"_s << int(XmlErrorEndTagUnterminated) << u"it must be closed with </a>"_s << 5;
    QTest::newRow("end tag of another element")
        << u"<a><b></c></a>"_s << int(XmlErrorEndTagMismatch)
        << u"'<b> ... </c>' is not wel-formed."_s << 8;
    // An attribute error is placed at 3 where b starts, and at 4, the end, for "<a  ".
    QTest::newRow("attribute runs to the end")
        << u"<a b"_s << int(XmlErrorAttribute) << u"<a> attribute has error "_s << 3;
    QTest::newRow("blanks then end inside start tag")
        << u"<a  "_s << int(XmlErrorAttribute) << u"<a> attribute has error "_s << 4;
    // Each row from here fails with no code, message or position recorded.
    QTest::newRow("name runs to the end") << u"<abc"_s << 0 << QString() << -1;
    QTest::newRow("unterminated quoted value") << u"<a b=\"x"_s << 0 << QString() << -1;
    QTest::newRow("unterminated escaped quote") << u"<a b='it\\'s"_s << 0 << QString() << -1;
    QTest::newRow("end right after attribute") << u"<a b=\"x\""_s << 0 << QString() << -1;
    QTest::newRow("unterminated comment") << u"<!-- x"_s << 0 << QString() << -1;
    QTest::newRow("unterminated comment inside") << u"<a><!-- x</a>"_s << 0 << QString() << -1;
    QTest::newRow("escaped comment end") << u"<a><!-- x \\--></a>"_s << 0 << QString() << -1;
    QTest::newRow("unterminated declaration") << u"<?xml version"_s << 0 << QString() << -1;
    QTest::newRow("declaration only") << u"<?xml?>"_s << 0 << QString() << -1;
    QTest::newRow("unterminated cdata") << u"<a><![CDATA[x</a>"_s << 0 << QString() << -1;
    QTest::newRow("text after text, then end") << u"<a>x<b/>y"_s << 0 << QString() << -1;
    // The _s literal keeps the embedded zero, so the input is four units long.
    QTest::newRow("zero unit inside name") << u"<a\0b"_s << 0 << QString() << -1;
}

void TestXmlParser::failsCleanly()
{
    QFETCH(QString, input);
    QFETCH(int, code);
    QFETCH(QString, message);
    QFETCH(int, position);

    CXmlParseOptions options;
    CXmlNode root;
    QCOMPARE(root.Load(input, options), nullptr);
    // bError is set exactly when a code is recorded.
    QCOMPARE(options.bError, code != 0);
    QCOMPARE(options.nErrorCode, code);
    QCOMPARE(options.strErrorMessage, message);
    QCOMPARE(options.nErrorPos, qsizetype(position));
}

void TestXmlParser::returnsPositionAfterElement()
{
    const QString text = u"  <a><b/></a>\r\n<c/>"_s;
    CXmlNode root;
    CXmlParseOptions options;
    const QChar* after = root.Load(text, options);
    QVERIFY(after);
    // Leading blanks are skipped and reading stops just after "</a>", at 13, before the line break
    // and the second element.
    QCOMPARE(after - text.constData(), 13);

    const QString selfClosing = u"<a x=\"1\" />tail"_s;
    // The same node and options are reused; the result points at "tail", just past "/>".
    after = root.Load(selfClosing, options);
    QVERIFY(after);
    QCOMPARE(QStringView(after, selfClosing.constData() + selfClosing.size()), u"tail");
}

void TestXmlParser::forcePassesOverMismatchedEndTags()
{
    CXmlParseOptions options;
    options.bForce = true;
    CXmlNode root;
    // With bForce the stray "</c>" is passed over, so d stays inside b and no error is recorded.
    QVERIFY(root.Load(u"<a><b></c><d/></b></a>"_s, options));
    QCOMPARE(DumpXml(root), u"a{b{d}}"_s);
    QVERIFY(!options.bError);
}

void TestXmlParser::keepsFirstError()
{
    CXmlParseOptions options;
    CXmlNode root;
    QVERIFY(!root.Load(u"<a><b></c></a>"_s, options));
    QVERIFY(!root.Load(u"<a/ >"_s, options));
    // The second failure leaves the first failure's code and position 8 in place.
    QCOMPARE(options.nErrorCode, int(XmlErrorEndTagMismatch));
    QCOMPARE(options.nErrorPos, 8);

    // What was read before the failure stays in the tree.
    QVERIFY(!root.Load(u"<a><b>1</b><c>2</d></a>"_s, options));
    // b and c, read before the mismatch at d, stay in the tree.
    QCOMPARE(DumpXml(root), u"a{b\"1\" c\"2\"}"_s);
}

void TestXmlParser::reloadKeepsNameAndTextUntilReplaced()
{
    CXmlParseOptions options;
    CXmlNode node(u"old"_s, u"kept"_s);
    node.AppendChild(CreateNode(u"gone"_s));
    node.AppendAttr(CreateAttr(u"gone"_s));

    // A leading end tag gives the position back and leaves the node unnamed
    // by this load: children and attributes are cleared, name and text stay.
    QVERIFY(node.Load(u"</x>"_s, options));
    QCOMPARE(DumpXml(node), u"old\"kept\""_s);

    // A text that is not blank is not replaced by the element's text.
    QVERIFY(node.Load(u"<new>other</new>"_s, options));
    QCOMPARE(DumpXml(node), u"new\"kept\""_s);
}

void TestXmlParser::boundsNestingDepth()
{
    const auto nested = [](int depth)
    { return u"<a>"_s.repeated(depth) + u"x"_s + u"</a>"_s.repeated(depth); };

    CXmlParseOptions options;
    CXmlNode root;
    // 10,000 levels is the deepest a parse accepts; the count starts at 1 for the root.
    QVERIFY(root.Load(nested(10000), options));
    QVERIFY(!options.bError);
    const CXmlNode* deepest = &root;
    int depth = 1;
    while (!deepest->Children().empty())
    {
        deepest = deepest->Children().front().get();
        ++depth;
    }
    QCOMPARE(depth, 10000);
    QCOMPARE(deepest->GetText(), u"x"_s);

    // The deepest tree a parse gives is written and read back as it was.
    CXmlWriteOptions writeOptions;
    CXmlNode reread;
    // The same options are reused here because they still hold no error.
    QVERIFY(reread.Load(root.GetXml(writeOptions), options));
    QCOMPARE(reread.Find(u"a")->GetChildren().size(), size_t(1));

    // One level more fails with XmlErrorTooDeep; the options now keep that error, so the next
    // check uses fresh ones.
    QVERIFY(!root.Load(nested(10001), options));
    QCOMPARE(options.nErrorCode, int(XmlErrorTooDeep));

    // Far deeper input fails just as cleanly, without exhausting the stack.
    CXmlParseOptions deepOptions;
    QVERIFY(!root.Load(u"<a>"_s.repeated(1000000), deepOptions));
    QCOMPARE(deepOptions.nErrorCode, int(XmlErrorTooDeep));
}

// A tree may take five bytes for each character of the text (at least 4 MB):
// tiny elements, nested or side by side, and tiny attributes are refused once
// they would need more, while texts of the same size with real content load.
void TestXmlParser::boundsTreeMemory_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("bLoads");
    const QString block = u"<a>"_s.repeated(5000) + u"</a>"_s.repeated(5000);
    // Each block is 35,000 characters, and 100 of them give about 3.5 million, a 17.5 MB
    // allowance. With r the nesting is 5,001 levels, under the depth limit, so only the memory
    // bound refuses it.
    QTest::newRow("blocks nested 5,000 deep")
        << u"<r>"_s + block.repeated(100) + u"</r>"_s << false;
    // About 4 million characters would allow about 20 MB, and the text is still refused.
    QTest::newRow("empty elements") << u"<r>"_s + u"<a/>"_s.repeated(1000000) + u"</r>"_s << false;
    QTest::newRow("attributes") << u"<r a=\"\""_s + u" b=\"\""_s.repeated(700000) + u"/>"_s
                                << false;
    // Each item is 43 characters, 4.3 million in all, and the text loads within its 21.5 MB.
    QTest::newRow("items of a library")
        << u"<r>"_s + u"<item>Cares for patients on the ward</item>"_s.repeated(100000) + u"</r>"_s
        << true;
    // 80,007 characters would allow only about 400 KB, so the 4 MB floor is what lets this text
    // load.
    QTest::newRow("small file of tiny elements")
        << u"<r>"_s + u"<a/>"_s.repeated(20000) + u"</r>"_s << true;
}

void TestXmlParser::boundsTreeMemory()
{
    QFETCH(QString, text);
    QFETCH(bool, bLoads);
    CXmlParseOptions options;
    CXmlNode root;
    QCOMPARE(root.Load(text, options) != nullptr, bLoads);
    // A refused text records XmlErrorTooLarge, and a loaded one records no code.
    QCOMPARE(options.nErrorCode, bLoads ? 0 : int(XmlErrorTooLarge));
}

// Every prefix of a document that uses each construct parses or fails without
// reading past its end (the sanitizer build checks the reads), and a success
// never points outside the text.
void TestXmlParser::survivesEveryTruncation()
{
    // The document holds a declaration, a comment, single-quoted, double-quoted and unquoted
    // values, an escaped quote, entities, CDATA, an inner comment, an escaped '<' and an end tag
    // with a blank.
    const QString document =
        u"<?xml version=\"1.0\"?>\r\n<!-- c -->\r\n<database a='1' b=\"x\\\"y\" c=z>\r\n"
        u"\t<professions><profession name=\"N &amp; M\" >\r\n<![CDATA[raw]]><!--in-->"
        u"<item>A \\< B &lt;</item><item/></profession></professions >\r\n</database>"_s;
    // Lengths run from 0, the empty text, up to the whole document.
    for (qsizetype length = 0; length <= document.size(); ++length)
    {
        // A copy of exactly this length, so a read past the end is a heap overflow.
        const QString prefix = document.left(length);
        const QString copy(prefix.constData(), prefix.size());
        CXmlParseOptions options;
        CXmlNode root;
        const QChar* after = root.Load(copy, options);
        // A success may point at the end of the copy but never past it.
        if (after)
            QVERIFY2(after >= copy.constData() && after <= copy.constData() + copy.size(),
                     qPrintable(u"length %1"_s.arg(length)));
    }
    CXmlParseOptions options;
    CXmlNode root;
    QVERIFY(root.Load(document, options));
    // The backslash escape and &lt; each give '<' in the item's text.
    QCOMPARE(root.Find(u"item")->GetText(), u"A < B <"_s);
}

QTEST_GUILESS_MAIN(TestXmlParser)
#include "tst_xmlparser.moc"
