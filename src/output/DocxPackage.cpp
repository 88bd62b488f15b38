/*
 * Assembles every part of the .docx package except the main document's XML, which arrives
 * ready-made in CDocxContent. The kEntries table drives both the content-type overrides and the
 * main document's relationships to its parts, so a row added there gets both. Link targets follow
 * as external hyperlink relationships whose ids come from DocxLinkId. Package-level parts are
 * written through CPackageXml in a default namespace of their own, WordprocessingML parts through
 * CDocxXmlWriter, and the core properties directly. Each writer lives in an inner scope, so its
 * destructor ends the document before the bytes are returned.
 */
#include "output/DocxPackage.h"

#include "output/DocxHeader.h"
#include "output/DocxNumbering.h"
#include "output/DocxXmlWriter.h"
#include "product/Strings.h"

#include <QXmlStreamWriter>

using namespace Qt::Literals::StringLiterals;

namespace
{
// Every relationship type is this prefix plus a short name such as "styles" or "hyperlink", put
// together by Joined.
constexpr QStringView kRelationshipTypes =
    u"http://schemas.openxmlformats.org/officeDocument/2006/relationships/";
// Each kEntries content type is this prefix plus the entry's contentType, so the styles part gets
// "application/vnd.openxmlformats-officedocument.wordprocessingml.styles+xml".
constexpr QStringView kWordMediaType = u"application/vnd.openxmlformats-officedocument.";

// One row of kEntries: a part, its content type and, when relationship is set, how the main
// document refers to it.
struct CEntryName
{
    QStringView name; // in the package, without the leading slash
    QStringView contentType;
    QStringView relationship; // of the main document to the part; empty: none
    QStringView id;           // of that relationship
};

// The parts besides the relationships, and the main document's relationships
// to them; content types follow kWordMediaType.
constexpr CEntryName kEntries[] = {
    {u"word/document.xml", u"wordprocessingml.document.main+xml", {}, {}},
    {u"word/styles.xml", u"wordprocessingml.styles+xml", u"styles", u"rId1"},
    {u"word/numbering.xml", u"wordprocessingml.numbering+xml", u"numbering", u"rId2"},
    {u"word/fontTable.xml", u"wordprocessingml.fontTable+xml", u"fontTable", u"rId3"},
    {u"word/settings.xml", u"wordprocessingml.settings+xml", u"settings", u"rId4"},
    {kDocxRunningHeaderPart, u"wordprocessingml.header+xml", u"header", kDocxRunningHeaderId},
    {kDocxFirstPageHeaderPart, u"wordprocessingml.header+xml", u"header", kDocxFirstPageHeaderId},
    {u"docProps/app.xml", u"extended-properties+xml", {}, {}},
};

// A part in a default namespace of its own (the package's parts).
class CPackageXml
{
public:
    // Opens the document and the root element on construction, and the destructor closes whatever
    // is still open, so callers add only children and must let the object go out of scope before
    // reading bytes.
    CPackageXml(QByteArray& bytes, const QString& strNamespace, const QString& strRoot)
        : m_xml(&bytes)
    {
        m_xml.writeStartDocument(u"1.0"_s, true);
        m_xml.writeDefaultNamespace(strNamespace);
        m_xml.writeStartElement(strNamespace, strRoot);
    }
    // writeEndDocument closes every element still open, including the root.
    ~CPackageXml() { m_xml.writeEndDocument(); }
    CPackageXml(const CPackageXml&) = delete;
    CPackageXml& operator=(const CPackageXml&) = delete;

    QXmlStreamWriter& Xml() { return m_xml; }

private:
    QXmlStreamWriter m_xml;
};

// Builds an owned QString from two views, for writer calls that take a QString.
QString Joined(QStringView first, QStringView second)
{
    QString strJoined = first.toString();
    strJoined.append(second);
    return strJoined;
}

// Writes one empty Relationship element; the caller may add more attributes to it straight after,
// as DocxDocumentRelationships does with TargetMode.
void Relationship(QXmlStreamWriter& xml, QStringView id, const QString& strType, QStringView target)
{
    xml.writeEmptyElement(u"Relationship"_s);
    xml.writeAttribute(u"Id"_s, id.toString());
    xml.writeAttribute(u"Type"_s, strType);
    xml.writeAttribute(u"Target"_s, target.toString());
}

// Word counts sizes in half-points: 10.5 pt gives 21, and 10.25 pt gives qRound(20.5) = 21.
QString HalfPoints(const QFont& font)
{
    return QString::number(qRound(font.pointSizeF() * 2));
}

// Names the same family for all four script slots, so text in any script uses the résumé's font.
void RunFonts(CDocxXmlWriter& xml, const QString& strFamily)
{
    xml.Empty(u"rFonts", {{u"ascii", strFamily},
                          {u"hAnsi", strFamily},
                          {u"eastAsia", strFamily},
                          {u"cs", strFamily}});
}

// The two defaults cover .rels files and every other .xml part. Each kEntries part then overrides
// its type. The core properties, whose type does not start with kWordMediaType, get an override of
// their own.
void WriteContentTypes(QXmlStreamWriter& xml)
{
    xml.writeEmptyElement(u"Default"_s);
    xml.writeAttribute(u"Extension"_s, u"rels"_s);
    xml.writeAttribute(u"ContentType"_s,
                       u"application/vnd.openxmlformats-package.relationships+xml"_s);
    xml.writeEmptyElement(u"Default"_s);
    xml.writeAttribute(u"Extension"_s, u"xml"_s);
    xml.writeAttribute(u"ContentType"_s, u"application/xml"_s);
    for (const CEntryName& part : kEntries)
    {
        xml.writeEmptyElement(u"Override"_s);
        // Part names in the content types start with a slash, as "/word/styles.xml".
        xml.writeAttribute(u"PartName"_s, Joined(u"/", part.name));
        xml.writeAttribute(u"ContentType"_s, Joined(kWordMediaType, part.contentType));
    }
    xml.writeEmptyElement(u"Override"_s);
    xml.writeAttribute(u"PartName"_s, u"/docProps/core.xml"_s);
    xml.writeAttribute(u"ContentType"_s,
                       u"application/vnd.openxmlformats-package.core-properties+xml"_s);
}

QByteArray DocxContentTypes()
{
    QByteArray bytes;
    {
        CPackageXml part(bytes, u"http://schemas.openxmlformats.org/package/2006/content-types"_s,
                         u"Types"_s);
        WriteContentTypes(part.Xml());
    }
    return bytes;
}

QByteArray DocxPackageRelationships()
{
    QByteArray bytes;
    {
        CPackageXml part(bytes, u"http://schemas.openxmlformats.org/package/2006/relationships"_s,
                         u"Relationships"_s);
        // The package's own relationships: the main document and the core and app properties.
        // Their ids are scoped to _rels/.rels, so they may repeat the main document's rId1 to
        // rId4.
        Relationship(part.Xml(), u"rId1", Joined(kRelationshipTypes, u"officeDocument"),
                     u"word/document.xml");
        Relationship(part.Xml(), u"rId2",
                     u"http://schemas.openxmlformats.org/package/2006/relationships/metadata/"
                     u"core-properties"_s,
                     u"docProps/core.xml");
        Relationship(part.Xml(), u"rId3", Joined(kRelationshipTypes, u"extended-properties"),
                     u"docProps/app.xml");
    }
    return bytes;
}

// The parts the main document uses, then the targets of its links.
QByteArray DocxDocumentRelationships(const QStringList& linkTargets)
{
    QByteArray bytes;
    {
        CPackageXml part(bytes, u"http://schemas.openxmlformats.org/package/2006/relationships"_s,
                         u"Relationships"_s);
        // Only rows with a relationship take part, so the main document and the app properties are
        // skipped.
        for (const CEntryName& target : kEntries)
        {
            if (!target.relationship.isEmpty())
                Relationship(part.Xml(), target.id, Joined(kRelationshipTypes, target.relationship),
                             target.name.sliced(target.name.indexOf(u'/') + 1));
        }
        // Link i gets DocxLinkId(i), the same id the main document uses for it, so this order must
        // match linkTargets.
        for (qsizetype nLink = 0; nLink < linkTargets.size(); ++nLink)
        {
            Relationship(part.Xml(), DocxLinkId(nLink), Joined(kRelationshipTypes, u"hyperlink"),
                         linkTargets.at(nLink));
            // Adds TargetMode to the Relationship element just written, marking the target as
            // outside the package.
            part.Xml().writeAttribute(u"TargetMode"_s, u"External"_s);
        }
    }
    return bytes;
}

QByteArray DocxStyles(const QFont& font)
{
    QByteArray bytes;
    {
        CDocxXmlWriter xml(bytes, u"styles");
        xml.Start(u"docDefaults");
        xml.Start(u"rPrDefault");
        xml.Start(u"rPr");
        RunFonts(xml, font.family());
        // A font without a point size (pointSizeF of -1, as for one sized in pixels) leaves the
        // size to Word's default.
        if (font.pointSizeF() > 0)
        {
            xml.Value(u"sz", HalfPoints(font));
            xml.Value(u"szCs", HalfPoints(font));
        }
        xml.End();
        xml.End();
        // Word's own defaults add space after each paragraph and stretch
        // the lines; the résumé's paragraphs follow each other closely.
        xml.Start(u"pPrDefault");
        xml.Start(u"pPr");
        // No page starts or ends with a single line of a longer paragraph.
        xml.Empty(u"widowControl");
        // A line value of 240 with the auto rule is single spacing.
        xml.Empty(u"spacing", {{u"before", u"0"_s},
                               {u"after", u"0"_s},
                               {u"line", u"240"_s},
                               {u"lineRule", u"auto"_s}});
        xml.End();
        xml.End();
        xml.End();

        // Normal and Default Paragraph Font are the default paragraph and character styles that
        // unstyled text falls back on.
        xml.Start(u"style",
                  {{u"type", u"paragraph"_s}, {u"default", u"1"_s}, {u"styleId", u"Normal"_s}});
        xml.Value(u"name", u"Normal"_s);
        xml.Empty(u"qFormat");
        xml.End();
        xml.Start(u"style", {{u"type", u"character"_s},
                             {u"default", u"1"_s},
                             {u"styleId", u"DefaultParagraphFont"_s}});
        xml.Value(u"name", u"Default Paragraph Font"_s);
        xml.End();
    }
    return bytes;
}

QByteArray DocxFontTable(const QStringList& families)
{
    QByteArray bytes;
    {
        CDocxXmlWriter xml(bytes, u"fonts");
        for (const QString& strFamily : families)
        {
            // One entry per family in the order given, each with the same fixed charset and pitch.
            xml.Start(u"font", {{u"name", strFamily}});
            xml.Value(u"charset", u"00"_s);
            xml.Value(u"pitch", u"variable"_s);
            xml.End();
        }
    }
    return bytes;
}

QByteArray DocxSettings(int nDefaultTabStop)
{
    QByteArray bytes;
    {
        CDocxXmlWriter xml(bytes, u"settings");
        xml.Value(u"defaultTabStop", QString::number(nDefaultTabStop));
        xml.Value(u"characterSpacingControl", u"doNotCompress"_s);
        // Without a compatibility mode Word opens the file as one of Word 2007.
        xml.Start(u"compat");
        xml.Empty(u"compatSetting", {{u"name", u"compatibilityMode"_s},
                                     {u"uri", u"http://schemas.microsoft.com/office/word"_s},
                                     {u"val", u"15"_s}});
        xml.End();
    }
    return bytes;
}

// No dates: the same résumé gives the same package.
QByteArray DocxCoreProperties(const QString& strTitle, const QString& strAuthor)
{
    QByteArray bytes;
    // This part needs two prefixed namespaces, which CPackageXml with its one default namespace
    // cannot give, so it is written directly.
    QXmlStreamWriter xml(&bytes);
    const QString strCore =
        u"http://schemas.openxmlformats.org/package/2006/metadata/core-properties"_s;
    const QString strElements = u"http://purl.org/dc/elements/1.1/"_s;
    xml.writeStartDocument(u"1.0"_s, true);
    xml.writeNamespace(strCore, u"cp"_s);
    xml.writeNamespace(strElements, u"dc"_s);
    xml.writeStartElement(strCore, u"coreProperties"_s);
    xml.writeTextElement(strElements, u"title"_s, strTitle);
    // An empty author gives no creator element at all, not an empty one.
    if (!strAuthor.isEmpty())
        xml.writeTextElement(strElements, u"creator"_s, strAuthor);
    // Closes coreProperties and ends the document.
    xml.writeEndDocument();
    return bytes;
}

QByteArray DocxAppProperties(const QString& strApplication)
{
    QByteArray bytes;
    {
        CPackageXml part(
            bytes, u"http://schemas.openxmlformats.org/officeDocument/2006/extended-properties"_s,
            u"Properties"_s);
        // Application is written without a namespace and so lands in the default namespace the
        // constructor declared.
        part.Xml().writeTextElement(u"Application"_s, strApplication);
    }
    return bytes;
}

} // namespace

QList<CDocxEntry> DocxPackage(const CDocxContent& content)
{
    // The author is cleared of characters XML cannot hold once, and that text goes into both the
    // running header and the core properties; the title is cleared the same way before it goes in.
    const QString strAuthor = DocxXmlText(content.strAuthor);
    // Entries stay in this order in the archive: content types first, then the package
    // relationships, the main document and its relationships, and the other parts.
    return {
        {u"[Content_Types].xml"_s, DocxContentTypes()},
        {u"_rels/.rels"_s, DocxPackageRelationships()},
        {u"word/document.xml"_s, content.document.xml},
        {u"word/_rels/document.xml.rels"_s,
         DocxDocumentRelationships(content.document.linkTargets)},
        {u"word/styles.xml"_s, DocxStyles(content.defaultFont)},
        {u"word/numbering.xml"_s, DocxNumbering(content.document.bulletLists)},
        {kDocxRunningHeaderPart.toString(), DocxRunningHeader(strAuthor, content.nTextWidth)},
        {kDocxFirstPageHeaderPart.toString(), DocxFirstPageHeader()},
        {u"word/fontTable.xml"_s, DocxFontTable(content.document.fontFamilies)},
        {u"word/settings.xml"_s, DocxSettings(content.nDefaultTabStop)},
        {u"docProps/core.xml"_s, DocxCoreProperties(DocxXmlText(content.strTitle), strAuthor)},
        {u"docProps/app.xml"_s, DocxAppProperties(LoadString(IDS_APP_TITLE))},
    };
}
