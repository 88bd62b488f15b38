/*
 * Wraps QXmlStreamWriter for WordprocessingML parts. The constructor opens a standalone document
 * whose root is in the w namespace, with the r prefix declared. Start, Empty and Attributes put
 * every element and attribute in the w namespace. The destructor ends the document and closes
 * whatever Start left open, so the bytes are complete only once the writer is gone. DocxXmlText
 * drops the characters XML 1.0 cannot hold.
 */
#include "output/DocxXmlWriter.h"

using namespace Qt::Literals::StringLiterals;

namespace
{
// What XML 1.0 can carry: a tab, no other control character, no lone half of
// a surrogate pair, no non-character U+FFFE or U+FFFF.
bool IsXmlCharacter(QStringView text, qsizetype nPos)
{
    const QChar ch = text.at(nPos);
    // A surrogate counts only as half of a pair: a high one needs a low one after it and a low one
    // needs a high one before it. Both halves of a pair are kept and a lone half is dropped.
    if (ch.isHighSurrogate())
        return nPos + 1 < text.size() && text.at(nPos + 1).isLowSurrogate();
    if (ch.isLowSurrogate())
        return nPos > 0 && text.at(nPos - 1).isHighSurrogate();
    // Line feeds and carriage returns fall below the space character and are dropped as well.
    return ch == u'\t' || (ch >= u' ' && ch != u'\uFFFE' && ch != u'\uFFFF');
}
} // namespace

CDocxXmlWriter::CDocxXmlWriter(QByteArray& bytes, QStringView root) : m_xml(&bytes)
{
    m_xml.writeStartDocument(u"1.0"_s, true);
    m_xml.writeNamespace(kWordNamespace.toString(), u"w"_s);
    m_xml.writeNamespace(kRelationshipsNamespace.toString(), u"r"_s);
    m_xml.writeStartElement(kWordNamespace.toString(), root.toString());
}

CDocxXmlWriter::~CDocxXmlWriter()
{
    m_xml.writeEndDocument();
}

void CDocxXmlWriter::Start(QStringView name, CAttributes attributes)
{
    m_xml.writeStartElement(kWordNamespace.toString(), name.toString());
    Attributes(attributes);
}

void CDocxXmlWriter::Empty(QStringView name, CAttributes attributes)
{
    m_xml.writeEmptyElement(kWordNamespace.toString(), name.toString());
    Attributes(attributes);
}

void CDocxXmlWriter::Text(const QString& strText)
{
    m_xml.writeStartElement(kWordNamespace.toString(), u"t"_s);
    // Word drops a run's leading and trailing blanks without this.
    m_xml.writeAttribute(u"xml:space"_s, u"preserve"_s);
    m_xml.writeCharacters(strText);
    m_xml.writeEndElement();
}

void CDocxXmlWriter::RelationshipId(const QString& strId)
{
    m_xml.writeAttribute(kRelationshipsNamespace.toString(), u"id"_s, strId);
}

void CDocxXmlWriter::Attributes(CAttributes attributes)
{
    for (const auto& [name, strValue] : attributes)
        m_xml.writeAttribute(kWordNamespace.toString(), name.toString(), strValue);
}

QString DocxXmlText(QStringView text)
{
    QString strKept;
    // Reserving the input's length always covers the result, which can only be as long or shorter.
    strKept.reserve(text.size());
    for (qsizetype nPos = 0; nPos < text.size(); ++nPos)
        if (IsXmlCharacter(text, nPos))
            strKept += text.at(nPos);
    return strKept;
}
