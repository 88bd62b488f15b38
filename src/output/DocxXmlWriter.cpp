#include "output/DocxXmlWriter.h"

using namespace Qt::Literals::StringLiterals;

CDocxXmlWriter::CDocxXmlWriter(QByteArray& bytes, QStringView root) : m_xml(&bytes)
{
    m_xml.writeStartDocument(u"1.0"_s, true);
    m_xml.writeNamespace(kWordNamespace.toString(), u"w"_s);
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

void CDocxXmlWriter::Attributes(CAttributes attributes)
{
    for (const auto& [name, strValue] : attributes)
        m_xml.writeAttribute(kWordNamespace.toString(), name.toString(), strValue);
}
