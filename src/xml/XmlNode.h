#pragma once

#include "xml/XmlArena.h"
#include "xml/XmlAttribute.h"
#include "xml/XmlParseOptions.h"
#include "xml/XmlWriteOptions.h"

#include <QString>
#include <QStringList>
#include <QStringView>
#include <memory>
#include <vector>

// One node of an XML tree: an element, a comment ("#COMMENT") or a CDATA
// section ("#CDATA"). A node owns its children and attributes; pointers handed
// out by the lookups are borrowed and stay valid until the node they point to is
// removed or cleared. Names are compared exactly (case-sensitive).
//
// Storage. A parse makes its nodes and attributes in an arena (CXmlArena):
// building a tree takes a few large blocks instead of a malloc per node, and
// releasing it frees those blocks instead of every node. The arena belongs to
// the node the text was loaded into, the root of that parse, and goes when the
// root's children are cleared, after all of them. That is safe because every
// node of an arena lies below its root: the tree has no way to detach a node
// without destroying it, and what a parse attaches outside its root (a comment
// before the root element, handed to the root's parent) and the root's own
// attributes come from the heap. So AppendChild and RemoveChild work across
// trees as before, and nodes from CreateNode, from the heap, mix freely with
// parsed ones. A node remembers where it came from, and its owner, a
// std::unique_ptr whose deleter is specialised for nodes, gives its memory back
// only when it came from the heap; a removed parsed node's memory comes back
// with the rest of its arena. A node is never deleted by hand.
//
// Of the designs at hand, this one keeps the owners as they were: children
// are still held by std::unique_ptr in a std::vector, which every caller
// reads. A pooled operator new alone would still free nodes one at a time;
// sharing one text buffer for all texts, as some parsers do, would let any
// text a caller keeps hold the whole file in memory.
//
// Texts. A parse copies the texts and values of the nodes and attributes in
// its arena into the arena too, and their QStrings only look at those
// characters, so that neither reading nor releasing a tree costs a malloc or a
// free per text. Most of them are never read: a résumé needs the texts of one
// profession out of the whole library. GetText and GetValue copy a text out of
// the arena the first time it is read and keep the copy, so a caller only ever
// holds a QString that owns its characters and may outlive the tree. That
// first read writes to the node, so a parsed tree must not be read from two
// threads at once; hand a copy of a text to another thread instead.
//
// Memory per node: the parser gives every distinct element and attribute name
// one shared string, and a node keeps its children, attributes and arena in a
// separate record (Lists) that only a node with any of them has, since most
// elements of a file are leaves without attributes.
class CXmlNode;

// Every node is owned through std::unique_ptr, so its deleter is where a node
// of an arena is told from one of the heap.
template <> struct std::default_delete<CXmlNode>
{
    void operator()(CXmlNode* pNode) const noexcept;
};

class CXmlNode
{
public:
    enum class Kind
    {
        Element,
        Comment,
        CData,
    };

    CXmlNode();
    CXmlNode(QString strName, QString strText, Kind kind = Kind::Element);
    ~CXmlNode();
    CXmlNode(const CXmlNode&) = delete;
    CXmlNode& operator=(const CXmlNode&) = delete;

    // Destroys a node made with new, from the heap, or made by the parser in
    // its arena, and frees only what the heap gave. std::unique_ptr, the
    // owner of every node, calls it (see below).
    static void Destroy(CXmlNode* pNode) noexcept;

    const QString& GetName() const { return m_strName; }
    const QString& GetText() const
    {
        if (m_bTextInArena)
            TakeTextOutOfArena();
        return m_strText;
    }
    void SetName(const QString& strName) { m_strName = strName; }
    void SetText(const QString& strText)
    {
        m_strText = strText;
        m_bTextInArena = false;
    }
    Kind GetKind() const { return m_kind; }
    CXmlNode* GetParent() const { return m_pParent; }

    // Parses one element with its subtree from text into this node. Returns the
    // position in text just after the element, or null when the parse failed
    // (the node may then hold what was read before the failure). The first
    // error is recorded in options.
    const QChar* Load(QStringView text, CXmlParseOptions& options = g_xmlParseDefaults);

    // Serialises the node and its subtree. Emptying the texts that hold only
    // line feeds and tabs before an end tag, it may change the tree.
    QString GetXml(CXmlWriteOptions& options);

    CXmlAttribute* GetAttr(QStringView strName) const;
    CXmlNode* GetChild(QStringView strName) const;
    std::vector<CXmlNode*> GetChildren() const;
    std::vector<CXmlNode*> GetChildren(QStringView strName) const;
    // The texts of the direct children with that name, as they stand.
    QStringList GetChildTexts(QStringView strName) const;
    // First descendant with that name in document order, the node itself excluded.
    CXmlNode* Find(QStringView strName) const;

    const std::vector<std::unique_ptr<CXmlNode>>& Children() const;
    const std::vector<std::unique_ptr<CXmlAttribute>>& Attributes() const;

    // Takes ownership of pNode, makes this node its parent and adds it as the
    // last child; returns the node.
    CXmlNode* AppendChild(std::unique_ptr<CXmlNode> pNode);
    // Destroys pNode with its subtree if it is a direct child; false otherwise.
    bool RemoveChild(CXmlNode* pNode);
    // Takes ownership of pAttr, sets its owner and adds it as the last attribute.
    CXmlAttribute* AppendAttr(std::unique_ptr<CXmlAttribute> pAttr);
    // Destroys all children and attributes; name and text stay. Works without
    // recursion, so a tree of any depth can be released.
    void Clear();

private:
    friend class CXmlParser;
    friend class CXmlWriter;

    struct Lists;

    Lists& MakeLists();
    // Makes this node the owner of the arena its subtree was parsed into.
    void AdoptArena(std::unique_ptr<CXmlArena> pArena);
    static void ReleaseLists(std::unique_ptr<Lists> pLists);
    void TakeTextOutOfArena() const;

    QString m_strName;
    // Looks into the arena while m_bTextInArena is set.
    mutable QString m_strText;
    CXmlNode* m_pParent = nullptr;
    // Made when the first child or attribute is appended.
    std::unique_ptr<Lists> m_pLists;
    Kind m_kind = Kind::Element;
    bool m_bInArena = false;
    mutable bool m_bTextInArena = false;
};

// A new detached element node, owned by the caller until it is appended.
std::unique_ptr<CXmlNode> CreateNode(const QString& strName, const QString& strText = QString());
// A new detached attribute, owned by the caller until it is appended.
std::unique_ptr<CXmlAttribute> CreateAttr(const QString& strName,
                                          const QString& strValue = QString());

inline void std::default_delete<CXmlNode>::operator()(CXmlNode* pNode) const noexcept
{
    CXmlNode::Destroy(pNode);
}
