// How the nodes of a parse, nodes made with CreateNode and the nodes of other
// parses own one another: each case builds a mixed tree, edits it and releases
// it in some order. Built with AddressSanitizer, a node freed twice, freed
// where it did not come from, or used after its storage went, fails here.

#include "XmlDump.h"
#include "xml/XmlNode.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace
{
const QString kText = u"<r k=\"v\"><a>1</a><b><c n=\"2\">3</c></b></r>"_s;
const QString kDump = u"r[k=v]{a\"1\" b{c[n=2]\"3\"}}"_s;
const QString kEditedDump = u"r[k=v]{b{c[n=2]\"3\"{made[q=w]\"m\"}}}"_s;

// Where the text is loaded, and how the node loaded into goes in the end.
enum class ETarget
{
    StackNode,
    DetachedNode,
    DetachedThenAppended,
    CreatedChildRemoved,
    CreatedChildWithTree,
    ParsedChildRemoved,
    ParsedChildWithTree,
};
} // namespace

class TestXmlOwnership : public QObject
{
    Q_OBJECT

private slots:
    void loadsIntoAnyNode_data();
    void loadsIntoAnyNode();
    void commentBeforeRootBelongsToParent();
    void sharesOneStringPerName();
    void failedParseKeepsWhatItRead();
    void releasesDeepParsedTree();
    void textsOutliveTheirTree();
    void textsWrittenUnreadOrReplaced();
};

void TestXmlOwnership::loadsIntoAnyNode_data()
{
    QTest::addColumn<ETarget>("target");
    QTest::newRow("node on the stack") << ETarget::StackNode;
    QTest::newRow("detached node") << ETarget::DetachedNode;
    QTest::newRow("detached node moved into a tree") << ETarget::DetachedThenAppended;
    QTest::newRow("created child, removed") << ETarget::CreatedChildRemoved;
    QTest::newRow("created child, tree released") << ETarget::CreatedChildWithTree;
    QTest::newRow("parsed child, removed") << ETarget::ParsedChildRemoved;
    QTest::newRow("parsed child, tree released") << ETarget::ParsedChildWithTree;
}

// The text is loaded twice, so that a second parse replaces the first in a
// node that lives on; then nodes are added below parsed ones and a parsed
// node is removed, and the node loaded into goes as the row says.
void TestXmlOwnership::loadsIntoAnyNode()
{
    QFETCH(ETarget, target);

    CXmlNode stackNode;
    std::unique_ptr<CXmlNode> detached;
    std::unique_ptr<CXmlNode> tree;
    CXmlNode* node = &stackNode;
    switch (target)
    {
    case ETarget::StackNode:
        break;
    case ETarget::DetachedNode:
    case ETarget::DetachedThenAppended:
        detached = CreateNode(u"x"_s);
        node = detached.get();
        break;
    case ETarget::CreatedChildRemoved:
    case ETarget::CreatedChildWithTree:
        tree = ParseXml(u"<t><u/></t>"_s);
        node = tree->AppendChild(CreateNode(u"x"_s));
        break;
    case ETarget::ParsedChildRemoved:
    case ETarget::ParsedChildWithTree:
        tree = ParseXml(u"<t><u/><x/></t>"_s);
        node = tree->GetChild(u"x");
        break;
    }

    for (int nLoad = 0; nLoad < 2; ++nLoad)
    {
        CXmlParseOptions options;
        QVERIFY(node->Load(kText, options));
        QCOMPARE(DumpXml(*node), kDump);
    }
    CXmlNode* made = node->Find(u"c")->AppendChild(CreateNode(u"made"_s, u"m"_s));
    made->AppendAttr(CreateAttr(u"q"_s, u"w"_s));
    QVERIFY(node->RemoveChild(node->GetChild(u"a")));
    QCOMPARE(DumpXml(*node), kEditedDump);
    QCOMPARE(made->GetParent()->GetParent()->GetParent(), node);

    switch (target)
    {
    case ETarget::StackNode:
    case ETarget::DetachedNode:
        break;
    case ETarget::DetachedThenAppended:
        tree = ParseXml(u"<t><u/></t>"_s);
        tree->AppendChild(std::move(detached));
        QCOMPARE(DumpXml(*tree), u"t{u "_s + kEditedDump + u'}');
        tree.reset();
        break;
    case ETarget::CreatedChildRemoved:
    case ETarget::ParsedChildRemoved:
        QVERIFY(tree->RemoveChild(node));
        QCOMPARE(DumpXml(*tree), u"t{u}"_s);
        break;
    case ETarget::CreatedChildWithTree:
    case ETarget::ParsedChildWithTree:
        QCOMPARE(DumpXml(*tree), u"t{u "_s + kEditedDump + u'}');
        tree.reset();
        break;
    }
}

// A comment before the root element goes to the parent of the node loaded
// into, so it has to outlive everything that node read.
void TestXmlOwnership::commentBeforeRootBelongsToParent()
{
    const QString text = u"<!--note--><r><a/></r>"_s;
    const auto tree = ParseXml(u"<t/>"_s);
    CXmlNode* holder = tree->AppendChild(CreateNode(u"x"_s));
    CXmlParseOptions options;
    const QChar* next = holder->Load(text, options);
    QCOMPARE(next - text.constData(), qsizetype(11));
    QVERIFY(holder->Load(QStringView(next, text.constData() + text.size()), options));
    QCOMPARE(DumpXml(*tree), u"t{r{a} #COMMENT\"note\"}"_s);

    QVERIFY(tree->RemoveChild(holder));
    QCOMPARE(DumpXml(*tree), u"t{#COMMENT\"note\"}"_s);
    QCOMPARE(tree->Children().front()->GetKind(), CXmlNode::Kind::Comment);
}

// Every element and attribute with the same name shares one string, however
// many other names come between them.
void TestXmlOwnership::sharesOneStringPerName()
{
    constexpr int kNames = 300;
    QString text = u"<r>"_s;
    for (int nRound = 0; nRound < 2; ++nRound)
        for (int i = 0; i < kNames; ++i)
            text += u"<n%1 n%1=\"\"/>"_s.arg(i);
    text += u"</r>"_s;
    const auto root = ParseXml(text);
    const auto& children = root->Children();
    QCOMPARE(children.size(), size_t(2 * kNames));
    for (int i = 0; i < kNames; ++i)
    {
        const QString& first = children[i]->GetName();
        QCOMPARE(first, u"n%1"_s.arg(i));
        QCOMPARE(children[kNames + i]->GetName().constData(), first.constData());
        QCOMPARE(children[i]->Attributes().front()->GetName().constData(), first.constData());
    }
}

// A parse that fails keeps what it read in the tree, which stays whole and
// can be edited and released.
void TestXmlOwnership::failedParseKeepsWhatItRead()
{
    CXmlNode root;
    CXmlParseOptions options;
    QVERIFY(!root.Load(u"<r><a>x</a><b k=\"1\"><c/></d></r>"_s, options));
    QCOMPARE(DumpXml(root), u"r{a\"x\" b[k=1]{c}}"_s);
    root.Find(u"c")->AppendChild(CreateNode(u"made"_s));
    QCOMPARE(DumpXml(root), u"r{a\"x\" b[k=1]{c{made}}}"_s);
    root.Clear();
    QCOMPARE(DumpXml(root), u"r"_s);
}

// The deepest tree a parse allows, with a created node at the bottom, is
// released without one call per level.
void TestXmlOwnership::releasesDeepParsedTree()
{
    constexpr int kDepth = 10000;
    const QString text = u"<a>"_s.repeated(kDepth) + u"</a>"_s.repeated(kDepth);
    auto root = ParseXml(text);
    CXmlNode* deepest = root.get();
    while (!deepest->Children().empty())
        deepest = deepest->Children().front().get();
    deepest->AppendChild(CreateNode(u"leaf"_s));
    QCOMPARE(root->Find(u"leaf")->GetParent(), deepest);
    root.reset();
    QVERIFY(!root);
}

// The texts and values of a parse stay in its arena until they are read; what
// a caller holds must own its characters, whether the text is short, longer
// than an arena block, escaped or decoded, and whatever becomes of the tree.
void TestXmlOwnership::textsOutliveTheirTree()
{
    const QString longText = u"long "_s.repeated(20000);
    auto root = ParseXml(u"<r><a k=\"value\">short</a><b>"_s + longText +
                         u"</b><c>x &amp; y</c><d>after</d></r>"_s);
    const QString shortText = root->GetChild(u"a")->GetText();
    const QString value = root->GetChild(u"a")->GetAttr(u"k")->GetValue();
    const QStringList texts = root->GetChildTexts(u"b") + root->GetChildTexts(u"c");
    const QString after = root->GetChild(u"d")->GetText();
    root.reset();
    QCOMPARE(shortText, u"short"_s);
    QCOMPARE(value, u"value"_s);
    QCOMPARE(texts, QStringList({longText, u"x & y"_s}));
    QCOMPARE(after, u"after"_s);
    // A text read once is a string of its own, not a view of the arena.
    QVERIFY(shortText.isDetached());
}

// Texts never read are written from the arena; texts replaced after the parse
// are written as set.
void TestXmlOwnership::textsWrittenUnreadOrReplaced()
{
    const QString text = u"<r><a k=\"v\">one</a><b>two</b></r>"_s;
    auto root = ParseXml(text);
    CXmlWriteOptions options;
    const QString unread = root->GetXml(options);
    QVERIFY(unread.contains(u"<a k=\"v\" >one</a>"_s));
    root->GetChild(u"b")->SetText(u"three"_s);
    root->GetChild(u"a")->GetAttr(u"k")->SetValue(u"w"_s);
    const QString edited = root->GetXml(options);
    root.reset();
    QCOMPARE(DumpXml(*ParseXml(edited)), u"r\"\\r\\n\"{a[k=w]\"one\" b\"three\"}"_s);
}

QTEST_GUILESS_MAIN(TestXmlOwnership)
#include "tst_xmlownership.moc"
