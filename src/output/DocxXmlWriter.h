#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <QXmlStreamWriter>
#include <initializer_list>
#include <utility>

// The namespace of WordprocessingML's elements and attributes.
inline constexpr QStringView kWordNamespace =
    u"http://schemas.openxmlformats.org/wordprocessingml/2006/main";

// Writes one part of a Word package into bytes: elements and attributes are
// named without the "w:" prefix, which the root binds. QXmlStreamWriter does
// the escaping.
class CDocxXmlWriter
{
public:
    using CAttributes = std::initializer_list<std::pair<QStringView, QString>>;

    // Starts the part with its root element.
    CDocxXmlWriter(QByteArray& bytes, QStringView root);
    // Closes every element still open; the bytes are complete after this.
    ~CDocxXmlWriter();
    CDocxXmlWriter(const CDocxXmlWriter&) = delete;
    CDocxXmlWriter& operator=(const CDocxXmlWriter&) = delete;

    void Start(QStringView name, CAttributes attributes = {});
    void End() { m_xml.writeEndElement(); }
    // An element without content.
    void Empty(QStringView name, CAttributes attributes = {});
    // An element with one w:val attribute, the form most properties take.
    void Value(QStringView name, const QString& strValue) { Empty(name, {{u"val", strValue}}); }
    // A w:t element whose blanks are kept as they are.
    void Text(const QString& strText);

private:
    void Attributes(CAttributes attributes);

    QXmlStreamWriter m_xml;
};
