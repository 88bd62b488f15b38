// The forgiving XML parser behind CXmlNode::Load. It reads elements,
// attributes and texts, skips processing instructions, keeps comments and CDATA
// sections found inside elements, decodes the entity table's references and
// treats the escape character as making the next character literal. Every scan
// is bounded by the end of the text, so any input ends in a result or a clean
// failure, in time linear in its length.

#include "xml/XmlEntityTable.h"
#include "xml/XmlNode.h"

#include <QHash>
#include <algorithm>
#include <array>

using namespace Qt::Literals::StringLiterals;

namespace
{
// Deeper nesting fails the parse instead of exhausting the call stack. No real
// library or template comes near it: they nest five levels.
constexpr int kMaxNestingDepth = 10000;

// The tree of a parse may take this many bytes per character of the text, and
// at least the options' nMinTreeBytes (4 MB unless raised). Real files stay well below: the shipped
// library's tree takes 3.2 bytes a character. A file of tiny elements, nested or not, would take 80
// bytes or more for every seven characters, so a file of hundreds of megabytes could ask for
// gigabytes; it is refused instead.
constexpr std::size_t kTreeBytesPerChar = 5;
// What a node's lists cost on the heap beside the arena: the lists with the
// allocator's header and each vector's first buffer; then a slot for each
// child or attribute, twice over as a vector grows by doubling.
constexpr std::size_t kListsHeapBytes = 112;
constexpr std::size_t kSlotHeapBytes = 2 * sizeof(void*);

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
        : m_begin(text.data()), m_end(text.data() + text.size()), m_opt(options),
          m_pArena(std::make_unique<CXmlArena>()),
          m_nTreeBudget(
              std::max(options.nMinTreeBytes, kTreeBytesPerChar * std::size_t(text.size())))
    {
        MarkSpecialCharacters();
    }
    ~CXmlParser();
    CXmlParser(const CXmlParser&) = delete;
    CXmlParser& operator=(const CXmlParser&) = delete;

    const QChar* Load(CXmlNode& root);

private:
    // What reading the start of an element gave: a failure (position null), a
    // position handed back to the caller (an end tag, an empty element, a
    // comment attached to the parent), or an element whose content follows.
    struct Start
    {
        const QChar* pos;
        bool bOpened;
    };
    // An element whose content is being read, with whether its text is still
    // blank (only a blank text is replaced by text found between children). An
    // element without a name is read like any other but belongs to no parent:
    // the frame owns it, and it goes when its content is done.
    struct Frame
    {
        CXmlNode* pNode;
        bool bTextBlank;
        std::unique_ptr<CXmlNode> pUnnamed;
    };
    enum class EndTag
    {
        None,
        Closed,
        Skipped,
        Failed,
    };

    Start ReadStart(CXmlNode& node, const QChar* p, size_t depth);
    const QChar* ReadOpeningConstructs(CXmlNode& node, const QChar* p, bool& attached);
    const QChar* ReadAttributes(CXmlNode& node, const QChar* p);
    const QChar* AfterChild(Frame& frame, const QChar* p, EndTag& endTag);
    const QChar* ReadText(CXmlNode& node, const QChar* p);

    const QChar* SkipBlanks(const QChar* p) const;
    template <typename Pred> const QChar* FindFirst(const QChar* p, Pred pred) const;
    const QChar* FindUnescaped(const QChar* p, QChar c) const;
    const QChar* FindUnescapedMarker(const QChar* p, QStringView marker) const;
    bool StartsWith(const QChar* p, QStringView marker,
                    Qt::CaseSensitivity cs = Qt::CaseSensitive) const;
    void StoreText(QString& target, bool& bTargetInArena, bool bBelowRoot, const QChar* b,
                   const QChar* e);
    QString Intern(QStringView name);
    void MarkSpecialCharacters();
    bool MayBeSpecial(QChar c) const
    {
        const char16_t u = c.unicode();
        return u < m_special.size() ? m_special[u] : m_bNonAsciiSpecial;
    }
    template <typename T, typename... Args> std::unique_ptr<T> Make(bool bInArena, Args&&... args);
    bool ChargeLink(const CXmlNode& parent, bool bInArena, std::size_t nObjectBytes,
                    const QChar* p);
    void Fail(int nCode, const QChar* p, const QString& strMessage)
    {
        m_opt.SetError(nCode, p - m_begin, strMessage);
    }

    const QChar* const m_begin;
    const QChar* const m_end;
    CXmlParseOptions& m_opt;
    // Where this parse makes its nodes and attributes below the root; the root
    // takes it over when the parse ends.
    std::unique_ptr<CXmlArena> m_pArena;
    CXmlNode* m_pRoot = nullptr;
    // The bytes the tree may take, and what it takes on the heap beside the
    // arena so far.
    const std::size_t m_nTreeBudget;
    std::size_t m_nHeapBytes = 0;
    // Element and attribute names repeat throughout a file; each distinct one
    // is made once, and every node with that name shares its string. The keys
    // look into the strings they map to. Hashing every name costs more than
    // the rest of reading a start tag, so a small table indexed by a cheap mix
    // of the name's length and ends answers first.
    QHash<QStringView, QString> m_names;
    std::array<QString, 64> m_recentNames;
    // The characters that may start an escape or a reference; most texts
    // hold none, and one quick look tells.
    std::array<bool, 128> m_special{};
    bool m_bNonAsciiSpecial = false;
};

const QChar* CXmlNode::Load(QStringView text, CXmlParseOptions& options)
{
    return CXmlParser(text, options).Load(*this);
}

// Whatever way the parse ended, the nodes it made below the root live in the
// arena, which goes with the root's children from now on.
CXmlParser::~CXmlParser()
{
    if (m_pRoot && !m_pArena->IsEmpty())
        m_pRoot->AdoptArena(std::move(m_pArena));
}

void CXmlParser::MarkSpecialCharacters()
{
    const CXmlEntityTable* pEntities = m_opt.bDecodeEntities ? m_opt.pEntities : nullptr;
    for (char16_t u = 0; u < m_special.size(); ++u)
        m_special[u] = (m_opt.chEscape != 0 && u == m_opt.chEscape) ||
                       (pEntities && pEntities->StartsReference(QChar(u)));
    m_bNonAsciiSpecial = m_opt.chEscape >= m_special.size() ||
                         (pEntities && pEntities->StartsReference(QChar(char16_t(0x80))));
}

// A node or attribute of this parse: in the arena when it will lie below the
// root, from the heap when the root or its parent will own it.
template <typename T, typename... Args>
std::unique_ptr<T> CXmlParser::Make(bool bInArena, Args&&... args)
{
    if (!bInArena)
        return std::make_unique<T>(std::forward<Args>(args)...);
    std::unique_ptr<T> p(::new (m_pArena->Allocate(sizeof(T))) T(std::forward<Args>(args)...));
    p->m_bInArena = true;
    return p;
}

// Counts what linking one more child or attribute of nObjectBytes to parent
// costs (the arena counts its own); false, with the error recorded, once the
// tree would take more than its budget.
bool CXmlParser::ChargeLink(const CXmlNode& parent, bool bInArena, std::size_t nObjectBytes,
                            const QChar* p)
{
    m_nHeapBytes += (parent.m_pLists ? 0 : kListsHeapBytes) + kSlotHeapBytes +
                    (bInArena ? 0 : nObjectBytes + kSlotHeapBytes);
    if (m_pArena->AllocatedBytes() + m_nHeapBytes <= m_nTreeBudget)
        return true;
    Fail(XmlErrorTooLarge, p,
         u"The document holds too many elements and attributes for its size to be read."_s);
    return false;
}

// Reads the root element and its content. Nesting is followed with an explicit
// stack of open elements, so the depth of the input never decides the depth of
// the call stack. A child that fails makes every element around it fail; an
// element whose content runs to the end of the text succeeds there, and so do
// the elements around it.
const QChar* CXmlParser::Load(CXmlNode& root)
{
    m_pRoot = &root;
    m_opt.bRootClosed = false;
    m_opt.nRootEndPos = -1;
    const Start start = ReadStart(root, m_begin, 1);
    if (!start.bOpened)
    {
        // Without a name the step ended at an end tag or a comment, not at
        // an empty root element.
        m_opt.bRootClosed = start.pos && !root.m_strName.isEmpty();
        m_opt.nRootEndPos = m_opt.bRootClosed ? start.pos - m_begin : -1;
        return start.pos;
    }

    std::vector<Frame> open;
    open.push_back({&root, IsWhiteText(root.m_strText), nullptr});
    const QChar* p = start.pos;
    while (p < m_end)
    {
        const QChar* tag = FindFirst(p, [](QChar c) { return c == u'<'; });
        if (tag == m_end)
            return nullptr;
        if (tag + 1 < m_end && tag[1] == u'/')
            p = tag; // an end tag: loading a child would only hand it back
        else
        {
            CXmlNode& parent = *open.back().pNode;
            if (!ChargeLink(parent, true, sizeof(CXmlNode), tag))
                return nullptr;
            auto child = Make<CXmlNode>(true);
            child->m_pParent = &parent;
            const Start childStart = ReadStart(*child, tag, open.size() + 1);
            CXmlNode* pChild = child.get();
            if (!child->m_strName.isEmpty())
                parent.AppendChild(std::move(child));
            if (!childStart.pos)
                return nullptr;
            p = childStart.pos;
            if (childStart.bOpened)
            {
                open.push_back({pChild, IsWhiteText(pChild->m_strText), std::move(child)});
                continue;
            }
        }

        // A child handed back its position: an end tag here closes the open
        // element, whose parent then goes on from after it.
        EndTag endTag = EndTag::Closed;
        while (endTag == EndTag::Closed)
        {
            p = AfterChild(open.back(), p, endTag);
            if (endTag == EndTag::Failed)
                return nullptr;
            if (endTag == EndTag::Closed)
            {
                open.pop_back();
                if (open.empty())
                {
                    m_opt.bRootClosed = true;
                    m_opt.nRootEndPos = p - m_begin;
                    return p;
                }
            }
        }
    }
    return p;
}

// Steps 1 to 8 of loading one element: everything before its content.
CXmlParser::Start CXmlParser::ReadStart(CXmlNode& node, const QChar* p, size_t depth)
{
    node.Clear();
    p = FindFirst(p, [](QChar c) { return c == u'<'; });
    if (p == m_end)
        return {nullptr, false};
    if (p + 1 < m_end && p[1] == u'/')
        return {p, false}; // an end tag belongs to the caller

    bool attached = false;
    p = ReadOpeningConstructs(node, p, attached);
    if (!p || attached)
        return {p, false};
    if (p == m_end)
        return {nullptr, false};

    if (depth > kMaxNestingDepth)
    {
        Fail(XmlErrorTooDeep, p,
             u"Elements must not be nested more than %1 levels deep."_s.arg(kMaxNestingDepth));
        return {nullptr, false};
    }

    const QChar* nameEnd = FindFirst(p + 1, IsNameEnd);
    if (nameEnd == m_end)
        return {nullptr, false};
    if (nameEnd > p + 1)
        node.m_strName = Intern(QStringView(p + 1, nameEnd));

    p = ReadAttributes(node, nameEnd);
    if (!p)
        return {nullptr, false};
    if (*p == u'/')
    {
        if (p + 1 < m_end && p[1] == u'>')
            return {p + 2, false};
        Fail(XmlErrorElementNotClosed, p + 1, u"Element must be closed."_s);
        return {nullptr, false};
    }

    ++p; // past '>'
    if (IsWhiteText(node.m_strText))
        p = ReadText(node, p);
    return {p, true};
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
    // Nearly every element starts right here, with no construct before it.
    if (p + 1 < m_end && *p == u'<' && p[1] != u'?' && p[1] != u'!')
        return p;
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
                if (!ChargeLink(*parent, &node != m_pRoot, sizeof(CXmlNode), p))
                    return nullptr;
                parent->AppendChild(Make<CXmlNode>(&node != m_pRoot, Intern(section.name),
                                                   QString(body, close - body), section.kind));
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
        if (!ChargeLink(node, &node != m_pRoot, sizeof(CXmlAttribute), p))
            return nullptr;
        CXmlAttribute* attr = node.AppendAttr(
            Make<CXmlAttribute>(&node != m_pRoot, Intern(QStringView(p, nameEnd)), QString()));
        p = SkipBlanks(nameEnd);
        if (p == m_end || *p != u'=')
            continue;
        p = SkipBlanks(p + 1);
        if (p < m_end && (*p == u'"' || *p == u'\''))
        {
            const QChar* valueEnd = FindUnescaped(p + 1, *p);
            StoreText(attr->m_strValue, attr->m_bValueInArena, &node != m_pRoot, p + 1, valueEnd);
            p = valueEnd == m_end ? m_end : valueEnd + 1;
        }
        else
        {
            const QChar* valueEnd = FindFirst(p, [](QChar c) { return c == u' ' || c == u'>'; });
            StoreText(attr->m_strValue, attr->m_bValueInArena, &node != m_pRoot, p, valueEnd);
            p = valueEnd;
        }
    }
}

// What follows a child of the open element: its end tag, another element's
// end tag (skipped when forced, an error otherwise), or text that replaces a
// blank text of the element.
const QChar* CXmlParser::AfterChild(Frame& frame, const QChar* p, EndTag& endTag)
{
    CXmlNode& node = *frame.pNode;
    endTag = EndTag::None;
    if (StartsWith(p, u"</"))
    {
        const QChar* name = SkipBlanks(p + 2);
        const QChar* nameEnd = FindFirst(name, [](QChar c) { return c == u' ' || c == u'>'; });
        if (nameEnd == m_end)
        {
            Fail(XmlErrorEndTagUnterminated, name,
                 u"it must be closed with </%1>"_s.arg(node.m_strName));
            endTag = EndTag::Failed;
            return nullptr;
        }
        const QStringView endName(name, nameEnd);
        if (endName == node.m_strName)
            endTag = EndTag::Closed;
        else if (m_opt.bForce)
            endTag = EndTag::Skipped;
        else
        {
            Fail(XmlErrorEndTagMismatch, name,
                 u"'<%1> ... </%2>' is not wel-formed."_s.arg(node.m_strName, endName.toString()));
            endTag = EndTag::Failed;
            return nullptr;
        }
        return nameEnd + 1;
    }
    if (frame.bTextBlank && p < m_end && *p != u'<')
    {
        p = ReadText(node, p);
        frame.bTextBlank = IsWhiteText(node.m_strText);
    }
    return p;
}

const QChar* CXmlParser::ReadText(CXmlNode& node, const QChar* p)
{
    const QChar* textEnd = FindUnescaped(p, u'<');
    StoreText(node.m_strText, node.m_bTextInArena, &node != m_pRoot, p, textEnd);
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

// The first c at or after p that no escape character stands before, or the
// end of the text. Texts are long and escapes rare, so a vectorised search for
// c comes first, and only an escape character before it calls for the careful
// walk.
const QChar* CXmlParser::FindUnescaped(const QChar* p, QChar c) const
{
    const QStringView rest(p, m_end);
    const qsizetype nFound = rest.indexOf(c);
    const QChar* found = nFound < 0 ? m_end : p + nFound;
    if (m_opt.chEscape == 0)
        return found;
    const QChar escape(m_opt.chEscape);
    const qsizetype nEscape = QStringView(p, found).indexOf(escape);
    if (nEscape < 0)
        return found;
    for (p += nEscape; p < m_end;)
    {
        if (*p == c)
            return p;
        if (*p == escape)
            p += (m_end - p > 1) ? 2 : 1;
        else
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
// the target as it is, escape characters are dropped, references decoded. The
// texts of nodes and attributes below the root go into the arena with them;
// the root's own stay on the heap, as they outlive its children.
void CXmlParser::StoreText(QString& target, bool& bTargetInArena, bool bBelowRoot, const QChar* b,
                           const QChar* e)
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

    // A quick look finds the first character that may start an escape or a
    // reference; from there on, which of the two the range holds.
    const QChar escape(m_opt.chEscape);
    const CXmlEntityTable* pEntities = m_opt.bDecodeEntities ? m_opt.pEntities : nullptr;
    bool bEscaped = false;
    bool bReferences = false;
    const QChar* pSpecial = std::find_if(b, e, [this](QChar c) { return MayBeSpecial(c); });
    for (const QChar* q = pSpecial; q < e; ++q)
    {
        bEscaped |= m_opt.chEscape != 0 && *q == escape;
        bReferences |= pEntities && pEntities->StartsReference(*q);
    }
    // The layout white space between children is read again after each child;
    // mostly it is what the target holds already.
    if (!bEscaped && !bReferences && QStringView(b, e) == target)
        return;

    QString decoded;
    if (bEscaped)
    {
        decoded.reserve(e - b);
        for (const QChar* q = b; q < e; ++q)
        {
            if (*q == escape && ++q == e)
                break; // a single trailing escape character disappears
            decoded.append(*q);
        }
    }
    if (bReferences)
        decoded = pEntities->Decode(bEscaped ? decoded : QString(b, e - b));
    const QStringView text = (bEscaped || bReferences) ? QStringView(decoded) : QStringView(b, e);

    bTargetInArena = bBelowRoot;
    target = bBelowRoot ? m_pArena->Keep(text) : text.toString();
}

QString CXmlParser::Intern(QStringView name)
{
    const size_t nSlot =
        name.isEmpty() ? 0 : (name.size() * 7 + name.front().unicode() + name.back().unicode() * 3);
    QString& recent = m_recentNames[nSlot % m_recentNames.size()];
    if (recent == name)
        return recent;
    const auto known = m_names.constFind(name);
    if (known != m_names.constEnd())
        recent = *known;
    else
    {
        recent = name.toString();
        m_names.insert(QStringView(recent), recent);
    }
    return recent;
}
