/*
 * Checks CXmlNode's lookups, editing, removal, clearing and release of very deep trees, and
 * g_xmlEntities' Decode and Encode. Trees come from ParseXml or from CreateNode and CreateAttr.
 * Results are compared as DumpXml strings or through the pointers the calls return.
 */
#include "XmlDump.h"
#include "xml/XmlEntityTable.h"
#include "xml/XmlNode.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

class TestXmlNode : public QObject
{
    Q_OBJECT

private slots:
    void lookupsFindFirstMatch();
    void findWalksInDocumentOrder();
    void editingSetsParentAndOwner();
    void removeChildOnlyTakesDirectChildren();
    void clearKeepsNameAndText();
    void releasesVeryDeepTree();
    void decode_data();
    void decode();
    void encode_data();
    void encode();
};

void TestXmlNode::lookupsFindFirstMatch()
{
    // The duplicate k is kept and each lookup returns the first match; names compare
    // case-sensitively, so K and A do not match k and a.
    const auto root = ParseXml(u"<r k=\"1\" k=\"2\" j=\"3\"><a>1</a><b/><a>2</a><A/></r>"_s);
    QCOMPARE(root->GetAttr(u"k")->GetValue(), u"1"_s);
    QCOMPARE(root->GetAttr(u"j")->GetOwner(), root.get());
    QCOMPARE(root->GetAttr(u"K"), nullptr);
    QCOMPARE(root->GetChild(u"a")->GetText(), u"1"_s);
    QCOMPARE(root->GetChild(u"c"), nullptr);

    // Named children come back in document order, and the overload without a name returns all
    // four.
    const std::vector<CXmlNode*> as = root->GetChildren(u"a");
    QCOMPARE(as.size(), size_t(2));
    QCOMPARE(as[1]->GetText(), u"2"_s);
    QCOMPARE(root->GetChildren().size(), size_t(4));
    QCOMPARE(root->GetChildren()[3]->GetName(), u"A"_s);
    QVERIFY(root->GetChildren(u"x").empty());
    QCOMPARE(root->GetChildTexts(u"a"), (QStringList{u"1"_s, u"2"_s}));
    QVERIFY(root->GetChildTexts(u"x").isEmpty());
}

void TestXmlNode::findWalksInDocumentOrder()
{
    // The x inside the first child comes before the later sibling named x.
    const auto root = ParseXml(u"<x><a><b><x>deep</x></b></a><x>sibling</x></x>"_s);
    // Find searches depth first in document order and never matches the node it is called on. The
    // root x is passed over, and the x under a and b comes before the later sibling.
    QCOMPARE(root->Find(u"x")->GetText(), u"deep"_s);
    QCOMPARE(root->Find(u"b")->GetParent()->GetName(), u"a"_s);
    QCOMPARE(root->Find(u"missing"), nullptr);
    QCOMPARE(root->Find(u"a")->Find(u"a"), nullptr); // the node itself is not a match
}

void TestXmlNode::editingSetsParentAndOwner()
{
    CXmlNode root(u"database"_s, QString());
    // AppendChild takes ownership of the created node, sets its parent and returns a pointer to it
    // in its new place.
    CXmlNode* child = root.AppendChild(CreateNode(u"item"_s, u"text"_s));
    QCOMPARE(child->GetParent(), &root);
    QCOMPARE(child->GetKind(), CXmlNode::Kind::Element);
    CXmlAttribute* attr = child->AppendAttr(CreateAttr(u"name"_s, u"value"_s));
    QCOMPARE(attr->GetOwner(), child);
    QCOMPARE(root.Children().back().get(), child);

    // An attribute gets an owner only by being appended to a node.
    std::unique_ptr<CXmlAttribute> detached = CreateAttr(u"a"_s, u"b"_s);
    QCOMPARE(detached->GetOwner(), nullptr);
    QCOMPARE(DumpXml(root), u"database{item[name=value]\"text\"}"_s);
}

void TestXmlNode::removeChildOnlyTakesDirectChildren()
{
    const auto root = ParseXml(u"<r><a><b/></a><c/></r>"_s);
    CXmlNode* grandchild = root->Find(u"b");
    const auto stranger = CreateNode(u"a"_s);

    // Each refusal returns false and leaves the tree as it was, as the dump below shows; only a
    // direct child is removed, along with its whole subtree.
    QVERIFY(!root->RemoveChild(grandchild));
    QVERIFY(!root->RemoveChild(stranger.get()));
    QVERIFY(!root->RemoveChild(nullptr));
    QCOMPARE(DumpXml(*root), u"r{a{b} c}"_s);

    QVERIFY(root->RemoveChild(root->GetChild(u"a")));
    QCOMPARE(DumpXml(*root), u"r{c}"_s);
    QVERIFY(root->RemoveChild(root->GetChild(u"c")));
    QVERIFY(root->Children().empty());
}

void TestXmlNode::clearKeepsNameAndText()
{
    const auto root = ParseXml(u"<r a=\"1\">t<b/></r>"_s);
    // The dump r"t" shows attribute a and child b gone while name r and text t remain.
    root->Clear();
    QCOMPARE(DumpXml(*root), u"r\"t\""_s);
}

// A tree built by hand may be far deeper than any parse allows; releasing,
// searching and writing it must not recurse once per level.
void TestXmlNode::releasesVeryDeepTree()
{
    auto root = std::make_unique<CXmlNode>(u"root"_s, QString());
    CXmlNode* node = root.get();
    // Builds a million-level chain by keeping a pointer to the last appended node.
    for (int i = 0; i < 1000000; ++i)
        node = node->AppendChild(CreateNode(u"n"_s));
    node->AppendChild(CreateNode(u"leaf"_s));
    QCOMPARE(root->Find(u"leaf"), node->Children().front().get());

    CXmlWriteOptions options;
    options.bLineBreaks = false;
    const QString xml = root->GetXml(options);
    // Without line breaks, "<root>" and "</root>" take 13 characters. Each of the million n levels
    // adds "<n>" and "</n>", 7 characters, and "<leaf/>" adds 7 more.
    QCOMPARE(xml.size(), 13 + 1000000 * 7 + 7);
    QVERIFY(xml.startsWith(u"<root><n><n>"));
    QVERIFY(xml.contains(u"<n><n><leaf/></n></n>"));
    QVERIFY(xml.endsWith(u"</n></n></root>"));
    // Releasing the chain must not overflow the stack; the test reaching its end is the check.
    root.reset();
}

void TestXmlNode::decode_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("decoded");
    QTest::newRow("all five") << u"&amp;&quot;&apos;&lt;&gt;"_s << u"&\"'<>"_s;
    // Decoding is a single pass, so "&amp;lt;" becomes "&lt;" and not "<"; only the five named
    // references are decoded.
    QTest::newRow("not scanned again") << u"&amp;lt;"_s << u"&lt;"_s;
    QTest::newRow("unknown and numeric stay") << u"&nbsp;&#65;&#x41;"_s << u"&nbsp;&#65;&#x41;"_s;
    QTest::newRow("without semicolon") << u"&amp &lt"_s << u"&amp &lt"_s;
    QTest::newRow("at the ends") << u"&gt;x&lt;"_s << u">x<"_s;
    QTest::newRow("no reference") << u"plain"_s << u"plain"_s;
    QTest::newRow("empty") << QString() << QString();
}

void TestXmlNode::decode()
{
    QFETCH(QString, text);
    QFETCH(QString, decoded);
    QCOMPARE(g_xmlEntities.Decode(text), decoded);
}

void TestXmlNode::encode_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("encoded");
    QTest::newRow("all five") << u"&\"'<>"_s << u"&amp;&quot;&apos;&lt;&gt;"_s;
    QTest::newRow("mixed") << u"A & B é"_s << u"A &amp; B é"_s;
    QTest::newRow("reference is encoded again") << u"&amp;"_s << u"&amp;amp;"_s;
    // A backslash, like any character outside the five, passes through unchanged.
    QTest::newRow("nothing to encode") << u"plain\\text"_s << u"plain\\text"_s;
}

void TestXmlNode::encode()
{
    QFETCH(QString, text);
    QFETCH(QString, encoded);
    QCOMPARE(g_xmlEntities.Encode(text), encoded);
    // Every row must also decode back to its own text.
    QCOMPARE(g_xmlEntities.Decode(g_xmlEntities.Encode(text)), text);
}

QTEST_GUILESS_MAIN(TestXmlNode)
#include "tst_xmlnode.moc"
