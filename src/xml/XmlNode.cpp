#include "xml/XmlNode.h"

CXmlNode::CXmlNode(QString strName, QString strText, Kind kind)
    : m_strName(std::move(strName)), m_strText(std::move(strText)), m_kind(kind)
{
}

CXmlNode::~CXmlNode()
{
    Clear();
}

void CXmlNode::Clear()
{
    m_attributes.clear();
    // Release the subtree level by level instead of through nested destructors,
    // so that the depth of a tree never decides the depth of the call stack.
    std::vector<std::unique_ptr<CXmlNode>> pending = std::move(m_children);
    m_children.clear();
    while (!pending.empty())
    {
        std::unique_ptr<CXmlNode> node = std::move(pending.back());
        pending.pop_back();
        for (std::unique_ptr<CXmlNode>& child : node->m_children)
            pending.push_back(std::move(child));
        node->m_children.clear();
    }
}

CXmlAttribute* CXmlNode::GetAttr(QStringView strName) const
{
    for (const std::unique_ptr<CXmlAttribute>& attr : m_attributes)
        if (attr->m_strName == strName)
            return attr.get();
    return nullptr;
}

CXmlNode* CXmlNode::GetChild(QStringView strName) const
{
    for (const std::unique_ptr<CXmlNode>& child : m_children)
        if (child->GetName() == strName)
            return child.get();
    return nullptr;
}

std::vector<CXmlNode*> CXmlNode::GetChildren() const
{
    std::vector<CXmlNode*> result;
    result.reserve(m_children.size());
    for (const std::unique_ptr<CXmlNode>& child : m_children)
        result.push_back(child.get());
    return result;
}

std::vector<CXmlNode*> CXmlNode::GetChildren(QStringView strName) const
{
    std::vector<CXmlNode*> result;
    for (const std::unique_ptr<CXmlNode>& child : m_children)
        if (child->GetName() == strName)
            result.push_back(child.get());
    return result;
}

QStringList CXmlNode::GetChildTexts(QStringView strName) const
{
    QStringList texts;
    for (const std::unique_ptr<CXmlNode>& child : m_children)
        if (child->GetName() == strName)
            texts.append(child->GetText());
    return texts;
}

CXmlNode* CXmlNode::Find(QStringView strName) const
{
    // Pre-order walk with an explicit stack of (node, next child index), which
    // gives document order without recursion.
    std::vector<std::pair<const CXmlNode*, size_t>> stack{{this, 0}};
    while (!stack.empty())
    {
        auto& [node, next] = stack.back();
        if (next == node->m_children.size())
        {
            stack.pop_back();
            continue;
        }
        const CXmlNode* child = node->m_children[next++].get();
        if (child->GetName() == strName)
            return const_cast<CXmlNode*>(child);
        if (!child->m_children.empty())
            stack.emplace_back(child, 0);
    }
    return nullptr;
}

CXmlNode* CXmlNode::AppendChild(std::unique_ptr<CXmlNode> pNode)
{
    pNode->m_pParent = this;
    m_children.push_back(std::move(pNode));
    return m_children.back().get();
}

bool CXmlNode::RemoveChild(CXmlNode* pNode)
{
    for (auto it = m_children.begin(); it != m_children.end(); ++it)
    {
        if (it->get() == pNode)
        {
            m_children.erase(it);
            return true;
        }
    }
    return false;
}

CXmlAttribute* CXmlNode::AppendAttr(std::unique_ptr<CXmlAttribute> pAttr)
{
    pAttr->m_pOwner = this;
    m_attributes.push_back(std::move(pAttr));
    return m_attributes.back().get();
}

std::unique_ptr<CXmlNode> CreateNode(const QString& strName, const QString& strText)
{
    return std::make_unique<CXmlNode>(strName, strText);
}

std::unique_ptr<CXmlAttribute> CreateAttr(const QString& strName, const QString& strValue)
{
    return std::make_unique<CXmlAttribute>(strName, strValue);
}
