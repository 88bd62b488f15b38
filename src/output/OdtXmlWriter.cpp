/*
 * Writes the XML of one OpenDocument part through QXmlStreamWriter, resolving each prefixed name
 * against kNamespaces into a namespace and a local name. The constructor opens the document and
 * its root, Start, Empty, End and the text calls add to it in order, and the destructor closes it;
 * every text and attribute value passes through XmlSafeText first.
 */
#include "output/OdtXmlWriter.h"

using namespace Qt::Literals::StringLiterals;

namespace
{
struct CNamespace
{
    QStringView prefix;
    QStringView uri;
};

constexpr CNamespace kNamespaces[] = {
    {u"office", u"urn:oasis:names:tc:opendocument:xmlns:office:1.0"},
    {u"style", u"urn:oasis:names:tc:opendocument:xmlns:style:1.0"},
    {u"text", u"urn:oasis:names:tc:opendocument:xmlns:text:1.0"},
    {u"fo", u"urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0"},
    {u"svg", u"urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0"},
    {u"xlink", u"http://www.w3.org/1999/xlink"},
    {u"meta", u"urn:oasis:names:tc:opendocument:xmlns:meta:1.0"},
    {u"dc", u"http://purl.org/dc/elements/1.1/"},
    {u"manifest", u"urn:oasis:names:tc:opendocument:xmlns:manifest:1.0"},
};

QString NamespaceOf(QStringView prefix)
{
    for (const CNamespace& space : kNamespaces)
        if (space.prefix == prefix)
            return space.uri.toString();
    // An unknown prefix stops debug builds here; otherwise the name gets an empty namespace.
    Q_ASSERT_X(false, "NamespaceOf", "unknown prefix");
    return QString();
}

// The namespace and the local name of a prefixed name.
std::pair<QString, QString> Split(QStringView name)
{
    // Everything before the first colon is looked up as the prefix; the rest is the local name.
    const qsizetype nColon = name.indexOf(u':');
    return {NamespaceOf(name.left(nColon)), name.mid(nColon + 1).toString()};
}
} // namespace

bool IsXmlCharacter(QStringView text, qsizetype nPos)
{
    const QChar ch = text.at(nPos);
    // Each half of a surrogate pair is kept only beside its partner, so a valid pair such as
    // U+D83D U+DE00 survives while a lone half is dropped.
    if (ch.isHighSurrogate())
        return nPos + 1 < text.size() && text.at(nPos + 1).isLowSurrogate();
    if (ch.isLowSurrogate())
        return nPos > 0 && text.at(nPos - 1).isHighSurrogate();
    // Below U+0020 only tab, line feed and carriage return pass.
    return ch == u'\t' || ch == u'\n' || ch == u'\r' ||
           (ch >= u' ' && ch != u'\uFFFE' && ch != u'\uFFFF');
}

QString XmlSafeText(QStringView text)
{
    QString strSafe;
    strSafe.reserve(text.size());
    for (qsizetype nPos = 0; nPos < text.size(); ++nPos)
        if (IsXmlCharacter(text, nPos))
            strSafe += text.at(nPos);
    return strSafe;
}

COdtXmlWriter::COdtXmlWriter(QByteArray& bytes, QStringView root,
                             std::initializer_list<QStringView> prefixes)
    : m_xml(&bytes)
{
    m_xml.writeStartDocument(u"1.0"_s);
    // Namespaces written before the root's start element are declared on the root, so every later
    // element can use their prefixes.
    for (QStringView prefix : prefixes)
        m_xml.writeNamespace(NamespaceOf(prefix), prefix.toString());
    const auto [strUri, strName] = Split(root);
    m_xml.writeStartElement(strUri, strName);
    // The version attribute shares the root's namespace, giving office:version under an office
    // root.
    m_xml.writeAttribute(strUri, u"version"_s, kOdfVersion.toString());
}

COdtXmlWriter::~COdtXmlWriter()
{
    m_xml.writeEndDocument();
}

void COdtXmlWriter::Start(QStringView name, const COdtAttributes& attributes)
{
    const auto [strUri, strName] = Split(name);
    m_xml.writeStartElement(strUri, strName);
    Attributes(attributes);
}

void COdtXmlWriter::Empty(QStringView name, const COdtAttributes& attributes)
{
    const auto [strUri, strName] = Split(name);
    m_xml.writeEmptyElement(strUri, strName);
    Attributes(attributes);
}

void COdtXmlWriter::TextElement(QStringView name, const QString& strText)
{
    Start(name);
    Characters(strText);
    End();
}

void COdtXmlWriter::Characters(const QString& strText)
{
    m_xml.writeCharacters(XmlSafeText(strText));
}

void COdtXmlWriter::Attributes(const COdtAttributes& attributes)
{
    for (const COdtAttribute& attribute : attributes)
    {
        const auto [strUri, strName] = Split(attribute.strName);
        m_xml.writeAttribute(strUri, strName, XmlSafeText(attribute.strValue));
    }
}
