#include "xml/XmlNode.h"

CXmlNode::CXmlNode() = default;

CXmlNode::CXmlNode(QString strName, QString strText, Kind kind)
    : m_strName(std::move(strName)), m_strText(std::move(strText)), m_kind(kind)
{
}

CXmlNode::~CXmlNode()
{
    Clear();
}

// The children and attributes of a node that has any, and the arena of the
// subtree parsed into it. The arena is declared first so that it goes last.
struct CXmlNode::Lists
{
    std::unique_ptr<CXmlArena> pArena;
    std::vector<std::unique_ptr<CXmlNode>> children;
    std::vector<std::unique_ptr<CXmlAttribute>> attributes;
};

void CXmlNode::Destroy(CXmlNode* pNode) noexcept
{
    const bool bInArena = pNode->m_bInArena;
    pNode->~CXmlNode();
    if (!bInArena)
        ::operator delete(pNode);
}

void CXmlNode::TakeTextOutOfArena() const
{
    if (!m_strText.isEmpty())
        m_strText = QString(m_strText.constData(), m_strText.size());
    m_bTextInArena = false;
}

void CXmlNode::Clear()
{
    ReleaseLists(std::move(m_pLists));
}

// Releases a subtree list by list instead of through nested destructors, so
// that the depth of a tree never decides the depth of the call stack: the
// lists of a node's children are taken before the node goes, and wait on a
// stack of their own. The arenas met on the way go last, once no node that
// lives in them is left.
void CXmlNode::ReleaseLists(std::unique_ptr<Lists> pLists)
{
    std::vector<std::unique_ptr<Lists>> pending;
    std::vector<std::unique_ptr<CXmlArena>> arenas;
    while (pLists)
    {
        for (std::unique_ptr<CXmlNode>& child : pLists->children)
            if (child->m_pLists)
                pending.push_back(std::move(child->m_pLists));
        if (pLists->pArena)
            arenas.push_back(std::move(pLists->pArena));
        pLists.reset();
        if (pending.empty())
            break;
        pLists = std::move(pending.back());
        pending.pop_back();
    }
}

CXmlNode::Lists& CXmlNode::MakeLists()
{
    if (!m_pLists)
        m_pLists = std::make_unique<Lists>();
    return *m_pLists;
}

void CXmlNode::AdoptArena(std::unique_ptr<CXmlArena> pArena)
{
    MakeLists().pArena = std::move(pArena);
}

const std::vector<std::unique_ptr<CXmlNode>>& CXmlNode::Children() const
{
    static const std::vector<std::unique_ptr<CXmlNode>> kNone;
    return m_pLists ? m_pLists->children : kNone;
}

const std::vector<std::unique_ptr<CXmlAttribute>>& CXmlNode::Attributes() const
{
    static const std::vector<std::unique_ptr<CXmlAttribute>> kNone;
    return m_pLists ? m_pLists->attributes : kNone;
}

CXmlAttribute* CXmlNode::GetAttr(QStringView strName) const
{
    for (const std::unique_ptr<CXmlAttribute>& attr : Attributes())
        if (attr->m_strName == strName)
            return attr.get();
    return nullptr;
}

CXmlNode* CXmlNode::GetChild(QStringView strName) const
{
    for (const std::unique_ptr<CXmlNode>& child : Children())
        if (child->GetName() == strName)
            return child.get();
    return nullptr;
}

std::vector<CXmlNode*> CXmlNode::GetChildren() const
{
    std::vector<CXmlNode*> result;
    result.reserve(Children().size());
    for (const std::unique_ptr<CXmlNode>& child : Children())
        result.push_back(child.get());
    return result;
}

std::vector<CXmlNode*> CXmlNode::GetChildren(QStringView strName) const
{
    std::vector<CXmlNode*> result;
    for (const std::unique_ptr<CXmlNode>& child : Children())
        if (child->GetName() == strName)
            result.push_back(child.get());
    return result;
}

QStringList CXmlNode::GetChildTexts(QStringView strName) const
{
    QStringList texts;
    for (const std::unique_ptr<CXmlNode>& child : Children())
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
        if (next == node->Children().size())
        {
            stack.pop_back();
            continue;
        }
        const CXmlNode* child = node->Children()[next++].get();
        if (child->GetName() == strName)
            return const_cast<CXmlNode*>(child);
        if (!child->Children().empty())
            stack.emplace_back(child, 0);
    }
    return nullptr;
}

CXmlNode* CXmlNode::AppendChild(std::unique_ptr<CXmlNode> pNode)
{
    pNode->m_pParent = this;
    std::vector<std::unique_ptr<CXmlNode>>& children = MakeLists().children;
    children.push_back(std::move(pNode));
    return children.back().get();
}

bool CXmlNode::RemoveChild(CXmlNode* pNode)
{
    if (!m_pLists)
        return false;
    std::vector<std::unique_ptr<CXmlNode>>& children = m_pLists->children;
    for (auto it = children.begin(); it != children.end(); ++it)
    {
        if (it->get() == pNode)
        {
            children.erase(it);
            return true;
        }
    }
    return false;
}

CXmlAttribute* CXmlNode::AppendAttr(std::unique_ptr<CXmlAttribute> pAttr)
{
    pAttr->m_pOwner = this;
    std::vector<std::unique_ptr<CXmlAttribute>>& attributes = MakeLists().attributes;
    attributes.push_back(std::move(pAttr));
    return attributes.back().get();
}

std::unique_ptr<CXmlNode> CreateNode(const QString& strName, const QString& strText)
{
    return std::make_unique<CXmlNode>(strName, strText);
}

std::unique_ptr<CXmlAttribute> CreateAttr(const QString& strName, const QString& strValue)
{
    return std::make_unique<CXmlAttribute>(strName, strValue);
}
