// Serialisation of a node tree as XML text (CXmlNode::GetXml).

#include "xml/XmlEntityTable.h"
#include "xml/XmlNode.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

class CXmlWriter
{
public:
    explicit CXmlWriter(CXmlWriteOptions& options) : m_opt(options) {}

    void Write(CXmlNode& root, QString& out);

private:
    bool WriteStart(CXmlNode& node, QString& out);
    void WriteEnd(CXmlNode& node, QString& out);
    void WriteLineBreak(QString& out) const;
    static void WriteTabs(QString& out, int count)
    {
        out.resize(out.size() + std::max(count, 0), u'\t');
    }
    void WriteEscaped(const QString& text, QString& out) const;

    CXmlWriteOptions& m_opt;
};

QString CXmlNode::GetXml(CXmlWriteOptions& options)
{
    QString out;
    CXmlWriter(options).Write(*this, out);
    return out;
}

// Walks the tree with an explicit stack of open elements and the index of the
// next child of each, so that a deep tree cannot exhaust the call stack.
void CXmlWriter::Write(CXmlNode& root, QString& out)
{
    std::vector<std::pair<CXmlNode*, size_t>> open;
    if (WriteStart(root, out))
        open.emplace_back(&root, 0);
    while (!open.empty())
    {
        auto& [node, next] = open.back();
        if (next < node->Children().size())
        {
            CXmlNode* child = node->Children()[next++].get();
            if (WriteStart(*child, out))
                open.emplace_back(child, 0);
            continue;
        }
        WriteEnd(*node, out);
        open.pop_back();
    }
}

// Writes a comment, a CDATA section, an empty element or the start tag of an
// element with content; true in the last case, when its content and end tag
// are still to come.
bool CXmlWriter::WriteStart(CXmlNode& node, QString& out)
{
    if (m_opt.bLineBreaks)
        WriteLineBreak(out);
    switch (node.m_kind)
    {
    case CXmlNode::Kind::Comment:
        out += u"<!--"_s + node.m_strText + u"-->"_s;
        return false;
    case CXmlNode::Kind::CData:
        out += u"<![CDATA["_s + node.m_strText + u"]]>"_s;
        return false;
    case CXmlNode::Kind::Element:
        break;
    }

    out += u'<';
    out += node.m_strName;
    if (!node.Attributes().empty())
    {
        out += u' ';
        for (const std::unique_ptr<CXmlAttribute>& attr : node.Attributes())
        {
            out += attr->m_strName;
            out += u'=';
            out += QLatin1Char(m_opt.chQuote);
            WriteEscaped(attr->m_strValue, out);
            out += QLatin1Char(m_opt.chQuote);
            out += u' ';
        }
    }
    if (node.Children().empty() && node.m_strText.isEmpty())
    {
        out += u"/>"_s;
        return false;
    }
    out += u'>';
    if (m_opt.bLineBreaks && !node.Children().empty())
        ++m_opt.nIndentDepth;
    return true;
}

// Writes the element's text after its children, then its end tag.
void CXmlWriter::WriteEnd(CXmlNode& node, QString& out)
{
    const bool indentChildren = m_opt.bLineBreaks && !node.Children().empty();
    if (!node.m_strText.isEmpty())
    {
        if (indentChildren)
            WriteTabs(out, m_opt.nIndentDepth);
        // White space read before the end tag is dropped once written, so the
        // next save does not write these tabs again.
        const bool onlyLayout = std::all_of(node.m_strText.begin(), node.m_strText.end(),
                                            [](QChar c) { return c == u'\n' || c == u'\t'; });
        if (onlyLayout)
            node.m_strText.clear();
        WriteEscaped(node.m_strText, out);
    }
    if (indentChildren)
    {
        out += u"\r\n"_s;
        WriteTabs(out, m_opt.nIndentDepth - 1);
    }
    out += u"</"_s;
    out += node.m_strName;
    out += u'>';
    if (indentChildren)
        --m_opt.nIndentDepth;
}

void CXmlWriter::WriteLineBreak(QString& out) const
{
    out += u"\r\n"_s;
    WriteTabs(out, m_opt.nIndentDepth);
}

// Doubles the escape character, then encodes entities: the parser reverses
// both steps in the opposite order.
void CXmlWriter::WriteEscaped(const QString& text, QString& out) const
{
    QString escaped = text;
    const QChar escape(m_opt.chEscape);
    if (m_opt.chEscape != 0 && text.contains(escape))
        escaped.replace(escape, QString(2, escape));
    if (m_opt.bEncodeEntities && m_opt.pEntities)
        out += m_opt.pEntities->Encode(escaped);
    else
        out += escaped;
}
