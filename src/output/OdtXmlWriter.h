#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringView>
#include <QXmlStreamWriter>
#include <initializer_list>

// The version of OpenDocument the parts declare: what they use is all in 1.2.
inline constexpr QStringView kOdfVersion = u"1.2";

// One attribute of an OpenDocument element, named with its prefix
// ("fo:margin-top").
struct COdtAttribute
{
    QString strName;
    QString strValue;

    bool operator==(const COdtAttribute&) const = default;
};
using COdtAttributes = QList<COdtAttribute>;

// What XML 1.0 can carry: a tab, no other control character, no lone half of
// a surrogate pair, no non-character U+FFFE or U+FFFF.
bool IsXmlCharacter(QStringView text, qsizetype nPos);
// The text without the characters XML cannot carry.
QString XmlSafeText(QStringView text);

// Writes one part of an OpenDocument package into bytes. Elements and
// attributes are named with the usual prefixes (office, style, text, fo, svg,
// xlink, meta, dc, manifest), which the root element binds; character data and
// attribute values lose what XML cannot carry, and QXmlStreamWriter escapes
// the rest. The output has no indentation, so that the same calls give the
// same bytes.
class COdtXmlWriter
{
public:
    // Starts the part with its root element ("office:document-content"),
    // binding the namespaces of the prefixes given; the root's version
    // attribute, in its own namespace, names kOdfVersion.
    COdtXmlWriter(QByteArray& bytes, QStringView root, std::initializer_list<QStringView> prefixes);
    // Closes every element still open; the bytes are complete after this.
    ~COdtXmlWriter();
    COdtXmlWriter(const COdtXmlWriter&) = delete;
    COdtXmlWriter& operator=(const COdtXmlWriter&) = delete;

    void Start(QStringView name, const COdtAttributes& attributes = {});
    void End() { m_xml.writeEndElement(); }
    // An element without content.
    void Empty(QStringView name, const COdtAttributes& attributes = {});
    // An element holding only text.
    void TextElement(QStringView name, const QString& strText);
    void Characters(const QString& strText);

private:
    void Attributes(const COdtAttributes& attributes);

    QXmlStreamWriter m_xml;
};
