#pragma once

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
class CXmlNode
{
public:
    enum class Kind
    {
        Element,
        Comment,
        CData,
    };

    CXmlNode() = default;
    CXmlNode(QString strName, QString strText, Kind kind = Kind::Element);
    ~CXmlNode();
    CXmlNode(const CXmlNode&) = delete;
    CXmlNode& operator=(const CXmlNode&) = delete;

    const QString& GetName() const { return m_strName; }
    const QString& GetText() const { return m_strText; }
    void SetName(const QString& strName) { m_strName = strName; }
    void SetText(const QString& strText) { m_strText = strText; }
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

    const std::vector<std::unique_ptr<CXmlNode>>& Children() const { return m_children; }
    const std::vector<std::unique_ptr<CXmlAttribute>>& Attributes() const { return m_attributes; }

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

    QString m_strName;
    QString m_strText;
    CXmlNode* m_pParent = nullptr;
    std::vector<std::unique_ptr<CXmlNode>> m_children;
    std::vector<std::unique_ptr<CXmlAttribute>> m_attributes;
    Kind m_kind = Kind::Element;
};

// A new detached element node, owned by the caller until it is appended.
std::unique_ptr<CXmlNode> CreateNode(const QString& strName, const QString& strText = QString());
// A new detached attribute, owned by the caller until it is appended.
std::unique_ptr<CXmlAttribute> CreateAttr(const QString& strName,
                                          const QString& strValue = QString());
