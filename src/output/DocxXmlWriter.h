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
// The namespace of the attributes that name a relationship of the part (r:id).
inline constexpr QStringView kRelationshipsNamespace =
    u"http://schemas.openxmlformats.org/officeDocument/2006/relationships";

// Writes one part of a Word package into bytes: elements and attributes are
// named without the "w:" prefix, which the root binds (and "r:" for the
// relationships). QXmlStreamWriter does the escaping.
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
    // An r:id attribute of the element just started: the relationship by id.
    void RelationshipId(const QString& strId);

private:
    void Attributes(CAttributes attributes);

    QXmlStreamWriter m_xml;
};

// The text without the characters XML 1.0 cannot hold: control characters
// other than the tab, lone halves of surrogate pairs, U+FFFE and U+FFFF.
QString DocxXmlText(QStringView text);
