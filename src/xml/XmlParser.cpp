// The forgiving XML parser behind CXmlNode::Load. It reads elements,
// attributes and texts, skips processing instructions, keeps comments and CDATA
// sections found inside elements, decodes the entity table's references and
// treats the escape character as making the next character literal. Every scan
// is bounded by the end of the text, so any input ends in a result or a clean
// failure, in time linear in its length.

#include "xml/XmlEntityTable.h"
#include "xml/XmlNode.h"

#include <algorithm>
#include <array>

using namespace Qt::Literals::StringLiterals;

namespace
{
// Deeper nesting fails the parse instead of exhausting the call stack. No real
// library or template comes near it: they nest five levels.
constexpr int kMaxNestingDepth = 10000;

bool IsBlank(QChar c)
{
    return c == u' ' || c == u'\r' || c == u'\n';
}

bool IsNameEnd(QChar c)
{
    return c == u' ' || c == u'/' || c == u'>' || c == u'\t' || c == u'\r' || c == u'\n';
}

bool IsWhiteText(const QString& text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.isSpace(); });
}
} // namespace

class CXmlParser
{
public:
    CXmlParser(QStringView text, CXmlParseOptions& options)
        : m_begin(text.data()), m_end(text.data() + text.size()), m_opt(options)
    {
    }

    const QChar* LoadNode(CXmlNode& node, const QChar* p, int depth);

private:
    const QChar* ReadOpeningConstructs(CXmlNode& node, const QChar* p, bool& attached);
    const QChar* ReadAttributes(CXmlNode& node, const QChar* p);
    const QChar* ReadContent(CXmlNode& node, const QChar* p, int depth);
    const QChar* ReadText(QString& target, const QChar* p);

    const QChar* SkipBlanks(const QChar* p) const;
    template <typename Pred> const QChar* FindFirst(const QChar* p, Pred pred) const;
    const QChar* FindUnescaped(const QChar* p, QChar c) const;
    const QChar* FindUnescapedMarker(const QChar* p, QStringView marker) const;
    bool StartsWith(const QChar* p, QStringView marker,
                    Qt::CaseSensitivity cs = Qt::CaseSensitive) const;
    void StoreText(QString& target, const QChar* b, const QChar* e) const;
    QString Intern(const QChar* b, const QChar* e);
    void Fail(int nCode, const QChar* p, const QString& strMessage)
    {
        m_opt.SetError(nCode, p - m_begin, strMessage);
    }

    const QChar* const m_begin;
    const QChar* const m_end;
    CXmlParseOptions& m_opt;
    // Element and attribute names repeat throughout a file; recent ones are
    // kept so that equal names share one string.
    std::array<QString, 16> m_names;
    size_t m_nNextName = 0;
};

const QChar* CXmlNode::Load(QStringView text, CXmlParseOptions& options)
{
    CXmlParser parser(text, options);
    return parser.LoadNode(*this, text.data(), 1);
}

const QChar* CXmlParser::LoadNode(CXmlNode& node, const QChar* p, int depth)
{
    node.Clear();
    p = FindFirst(p, [](QChar c) { return c == u'<'; });
    if (p == m_end)
        return nullptr;
    if (p + 1 < m_end && p[1] == u'/')
        return p; // an end tag belongs to the caller

    bool attached = false;
    p = ReadOpeningConstructs(node, p, attached);
    if (!p || attached)
        return p;
    if (p == m_end)
        return nullptr;

    if (depth > kMaxNestingDepth)
    {
        Fail(XmlErrorTooDeep, p,
             u"Elements must not be nested more than %1 levels deep."_s.arg(kMaxNestingDepth));
        return nullptr;
    }

    const QChar* nameEnd = FindFirst(p + 1, IsNameEnd);
    if (nameEnd == m_end)
        return nullptr;
    if (nameEnd > p + 1)
        node.m_strName = Intern(p + 1, nameEnd);

    p = ReadAttributes(node, nameEnd);
    if (!p)
        return nullptr;
    if (*p == u'/')
    {
        if (p + 1 < m_end && p[1] == u'>')
            return p + 2;
        Fail(XmlErrorElementNotClosed, p + 1, u"Element must be closed."_s);
        return nullptr;
    }

    ++p; // past '>'
    if (IsWhiteText(node.m_strText))
        p = ReadText(node.m_strText, p);
    return ReadContent(node, p, depth);
}

// Skips processing instructions before the element; a comment or CDATA section
// met here becomes a child of the node's parent, and the step ends with it.
const QChar* CXmlParser::ReadOpeningConstructs(CXmlNode& node, const QChar* p, bool& attached)
{
    struct Section
    {
        QStringView open;
        QStringView close;
        QStringView name;
        CXmlNode::Kind kind;
        Qt::CaseSensitivity cs;
    };
    static constexpr Section kSections[] = {
        {u"<!--", u"-->", u"#COMMENT", CXmlNode::Kind::Comment, Qt::CaseSensitive},
        {u"<![CDATA[", u"]]>", u"#CDATA", CXmlNode::Kind::CData, Qt::CaseInsensitive},
    };

    attached = false;
    bool consumed = true;
    while (consumed)
    {
        consumed = false;
        p = SkipBlanks(p);
        if (StartsWith(p, u"<?"))
        {
            const QChar* close = FindUnescapedMarker(p + 2, u"?>");
            if (!close)
                return nullptr;
            p = close + 2;
            consumed = true;
        }
        for (const Section& section : kSections)
        {
            p = SkipBlanks(p);
            if (!StartsWith(p, section.open, section.cs))
                continue;
            const QChar* body = p + section.open.size();
            const QChar* close = FindUnescapedMarker(body, section.close);
            if (!close)
                return nullptr;
            p = close + section.close.size();
            if (CXmlNode* parent = node.m_pParent)
            {
                parent->AppendChild(std::make_unique<CXmlNode>(
                    section.name.toString(), QString(body, close - body), section.kind));
                attached = true;
                return p;
            }
            consumed = true;
        }
    }
    return p;
}

// Reads attributes up to the '>' or '/' that ends the start tag, and returns
// its position; null when the text ends first.
const QChar* CXmlParser::ReadAttributes(CXmlNode& node, const QChar* p)
{
    for (;;)
    {
        if (p == m_end)
            return nullptr;
        p = SkipBlanks(p);
        if (p < m_end && (*p == u'>' || *p == u'/'))
            return p;
        const QChar* nameEnd = FindFirst(p, [](QChar c) { return c == u' ' || c == u'='; });
        if (nameEnd == m_end)
        {
            Fail(XmlErrorAttribute, p, u"<%1> attribute has error "_s.arg(node.m_strName));
            return nullptr;
        }
        CXmlAttribute* attr =
            node.AppendAttr(std::make_unique<CXmlAttribute>(Intern(p, nameEnd), QString()));
        p = SkipBlanks(nameEnd);
        if (p == m_end || *p != u'=')
            continue;
        p = SkipBlanks(p + 1);
        if (p < m_end && (*p == u'"' || *p == u'\''))
        {
            const QChar* valueEnd = FindUnescaped(p + 1, *p);
            StoreText(attr->m_strValue, p + 1, valueEnd);
            p = valueEnd == m_end ? m_end : valueEnd + 1;
        }
        else
        {
            const QChar* valueEnd = FindFirst(p, [](QChar c) { return c == u' ' || c == u'>'; });
            StoreText(attr->m_strValue, p, valueEnd);
            p = valueEnd;
        }
    }
}

// Reads child nodes, the element's text and its end tag. Returns the position
// after the end tag, or the end of the text when it ends inside the element.
const QChar* CXmlParser::ReadContent(CXmlNode& node, const QChar* p, int depth)
{
    bool textBlank = IsWhiteText(node.m_strText);
    while (p < m_end)
    {
        // Where an end tag comes next, loading a child would find nothing but
        // hand the position back; skip creating one.
        const QChar* tag = FindFirst(p, [](QChar c) { return c == u'<'; });
        if (tag == m_end)
            return nullptr;
        if (tag + 1 < m_end && tag[1] == u'/')
            p = tag;
        else
        {
            auto child = std::make_unique<CXmlNode>();
            child->m_pParent = &node;
            p = LoadNode(*child, tag, depth + 1);
            if (!child->m_strName.isEmpty())
                node.m_children.push_back(std::move(child));
            if (!p)
                return nullptr;
        }

        if (StartsWith(p, u"</"))
        {
            const QChar* name = SkipBlanks(p + 2);
            const QChar* nameEnd = FindFirst(name, [](QChar c) { return c == u' ' || c == u'>'; });
            if (nameEnd == m_end)
            {
                Fail(XmlErrorEndTagUnterminated, name,
                     u"it must be closed with </%1>"_s.arg(node.m_strName));
                return nullptr;
            }
            const QStringView endName(name, nameEnd);
            if (endName == node.m_strName)
                return nameEnd + 1;
            if (!m_opt.bForce)
            {
                Fail(XmlErrorEndTagMismatch, name,
                     u"'<%1> ... </%2>' is not wel-formed."_s.arg(node.m_strName,
                                                                  endName.toString()));
                return nullptr;
            }
            p = nameEnd + 1;
            continue;
        }
        if (textBlank && p < m_end && *p != u'<')
        {
            p = ReadText(node.m_strText, p);
            textBlank = IsWhiteText(node.m_strText);
        }
    }
    return p;
}

const QChar* CXmlParser::ReadText(QString& target, const QChar* p)
{
    const QChar* textEnd = FindUnescaped(p, u'<');
    StoreText(target, p, textEnd);
    return textEnd;
}

const QChar* CXmlParser::SkipBlanks(const QChar* p) const
{
    while (p < m_end && IsBlank(*p))
        ++p;
    return p;
}

template <typename Pred> const QChar* CXmlParser::FindFirst(const QChar* p, Pred pred) const
{
    return std::find_if(p, m_end, pred);
}

const QChar* CXmlParser::FindUnescaped(const QChar* p, QChar c) const
{
    const QChar escape(m_opt.chEscape);
    if (m_opt.chEscape == 0)
        return std::find(p, m_end, c);
    while (p < m_end)
    {
        if (*p == escape)
        {
            p = (m_end - p > 1) ? p + 2 : m_end;
            continue;
        }
        if (*p == c)
            return p;
        ++p;
    }
    return m_end;
}

// The first unescaped occurrence of marker, or null when there is none.
const QChar* CXmlParser::FindUnescapedMarker(const QChar* p, QStringView marker) const
{
    while (true)
    {
        p = FindUnescaped(p, marker.front());
        if (p == m_end)
            return nullptr;
        if (StartsWith(p, marker))
            return p;
        ++p;
    }
}

bool CXmlParser::StartsWith(const QChar* p, QStringView marker, Qt::CaseSensitivity cs) const
{
    return m_end - p >= marker.size() && QStringView(p, marker.size()).compare(marker, cs) == 0;
}

// Stores a text or attribute value: optionally trimmed, an empty range leaves
// the target as it is, escape characters are dropped, references decoded.
void CXmlParser::StoreText(QString& target, const QChar* b, const QChar* e) const
{
    if (m_opt.bTrim)
    {
        while (b < e && b->isSpace())
            ++b;
        while (e > b && (e - 1)->isSpace())
            --e;
    }
    if (b == e)
        return;

    const QChar escape(m_opt.chEscape);
    if (m_opt.chEscape != 0 && std::find(b, e, escape) != e)
    {
        QString text;
        text.reserve(e - b);
        for (const QChar* q = b; q < e; ++q)
        {
            if (*q == escape && ++q == e)
                break; // a single trailing escape character disappears
            text.append(*q);
        }
        target = std::move(text);
    }
    else
        target = QString(b, e - b);

    if (m_opt.bDecodeEntities && m_opt.pEntities)
        target = m_opt.pEntities->Decode(target);
}

QString CXmlParser::Intern(const QChar* b, const QChar* e)
{
    const QStringView name(b, e);
    for (const QString& known : m_names)
        if (known == name)
            return known;
    QString& slot = m_names[m_nNextName++ % m_names.size()];
    slot = name.toString();
    return slot;
}
