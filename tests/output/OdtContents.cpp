/*
 * Turns an OpenDocument package and its XML parts into plain structures that the export tests
 * compare. UnzipOdt holds every zip entry in memory. ReadOdtPart gives one part's bytes to a
 * CPartReader, which streams the XML once from start to end. Its Start and End calls track which
 * style, list style and list are open, so properties, tab stops and paragraphs are filed under the
 * right name. ReadContent reads each paragraph whole, so the main loop never sees elements inside
 * a paragraph.
 */
#include "OdtContents.h"

#include <QBuffer>
#include <QXmlStreamReader>
#include <quazip.h>
#include <quazipfile.h>

using namespace Qt::Literals::StringLiterals;

namespace
{
QMap<QString, QString> Attributes(const QXmlStreamReader& xml, const QString& strPrefix = {})
{
    QMap<QString, QString> attributes;
    for (const QXmlStreamAttribute& attribute : xml.attributes())
        attributes.insert(strPrefix + attribute.qualifiedName().toString(),
                          attribute.value().toString());
    return attributes;
}

QString Attribute(const QXmlStreamReader& xml, QStringView name)
{
    for (const QXmlStreamAttribute& attribute : xml.attributes())
        if (attribute.qualifiedName() == name)
            return attribute.value().toString();
    return QString();
}

class CPartReader
{
public:
    explicit CPartReader(const QByteArray& bytes) : m_xml(bytes) {}

    COdtPartRead Read()
    {
        while (!m_xml.atEnd())
        {
            m_xml.readNext();
            if (m_xml.isStartElement())
                Start();
            else if (m_xml.isEndElement())
                End();
        }
        if (m_xml.hasError())
            m_part.strError =
                m_xml.errorString() + u" at line "_s + QString::number(m_xml.lineNumber());
        return m_part;
    }

private:
    void Start()
    {
        const QString strName = m_xml.qualifiedName().toString();
        // The tests run in order and only the first match acts. header-footer-properties must come
        // before the general "-properties" test, because its name ends the same way; this way a
        // page layout's header attributes get the "header:" prefix instead of overwriting the
        // layout's own attributes. When no earlier test claims an element inside a level-1 bullet
        // level, its attributes merge into that list style's map.
        if (strName == u"style:font-face")
            m_part.fontFaces.append(Attribute(m_xml, u"style:name") + u'=' +
                                    Attribute(m_xml, u"svg:font-family"));
        else if (strName == u"style:default-style" || strName == u"style:style" ||
                 strName == u"style:page-layout")
            StartStyle(strName);
        else if (strName == u"style:tab-stop" && !m_strStyle.isEmpty())
            m_part.styles[m_strStyle].tabStops.append(Attribute(m_xml, u"style:type") + u' ' +
                                                      Attribute(m_xml, u"style:position"));
        else if (strName == u"style:header-footer-properties" && !m_strStyle.isEmpty())
            m_part.styles[m_strStyle].properties.insert(Attributes(m_xml, u"header:"_s));
        else if (strName.endsWith(u"-properties") && !m_strStyle.isEmpty())
            m_part.styles[m_strStyle].properties.insert(Attributes(m_xml));
        else if (strName == u"text:list-style")
            m_strListStyle = Attribute(m_xml, u"style:name");
        else if (strName == u"text:list-level-style-bullet")
            m_bLevelOne = Attribute(m_xml, u"text:level") == u"1";
        else if (!m_strListStyle.isEmpty() && m_bLevelOne)
            m_part.listStyles[m_strListStyle].insert(Attributes(m_xml));
        else if (strName == u"style:master-page")
            m_part.masterPages.insert(Attribute(m_xml, u"style:name"), Attributes(m_xml));
        else if (strName == u"text:list")
        {
            ++m_nLists;
            m_strList = Attribute(m_xml, u"text:style-name");
        }
        else if (strName == u"text:p" || strName == u"text:h")
            ReadParagraph();
        // Once the flag is set above, the level-1 bullet element's own attributes join its list
        // style's map, along with those of the elements inside it. Other bullet levels add
        // nothing.
        if (m_bLevelOne && strName == u"text:list-level-style-bullet")
            m_part.listStyles[m_strListStyle].insert(Attributes(m_xml));
    }

    void StartStyle(const QString& strName)
    {
        m_strStyle =
            strName == u"style:default-style" ? u"default"_s : Attribute(m_xml, u"style:name");
        // operator[] creates the entry, so a second style of the same name is updated in place,
        // and its tab stops and properties accumulate.
        COdtStyleRead& style = m_part.styles[m_strStyle];
        style.strFamily =
            strName == u"style:page-layout" ? u"page-layout"_s : Attribute(m_xml, u"style:family");
        style.strMasterPage = Attribute(m_xml, u"style:master-page-name");
    }

    void End()
    {
        const QStringView name = m_xml.qualifiedName();
        if (name == u"style:default-style" || name == u"style:style" ||
            name == u"style:page-layout")
            m_strStyle.clear();
        else if (name == u"text:list-style")
            m_strListStyle.clear();
        else if (name == u"text:list-level-style-bullet")
            m_bLevelOne = false;
        else if (name == u"text:list")
            m_strList.clear();
    }

    void ReadParagraph()
    {
        COdtParagraphRead paragraph;
        paragraph.strStyle = Attribute(m_xml, u"text:style-name");
        paragraph.strListStyle = m_strList;
        paragraph.nList = m_strList.isEmpty() ? -1 : m_nLists - 1;
        m_bFolded = false;
        ReadContent(paragraph, nullptr);
        m_part.paragraphs.append(paragraph);
    }

    // Reads up to the end of the element open; what it reads goes into the
    // paragraph and into pstrInner (a span's or link's text) when given.
    void ReadContent(COdtParagraphRead& paragraph, QString* pstrInner)
    {
        const auto append = [&](const QString& strText)
        {
            paragraph.strText += strText;
            if (pstrInner)
                *pstrInner += strText;
        };
        // Stops at the first end element, which belongs to the element whose start was just read.
        // Every nested start below is consumed through its own end, either by recursion or by
        // skipCurrentElement. Invalid ends the loop on a reader error, which Read then reports.
        while (m_xml.readNext() != QXmlStreamReader::Invalid && !m_xml.isEndElement())
        {
            if (m_xml.isCharacters())
            {
                // A run of white space is one blank, and none at the start of
                // the paragraph or after a blank the text held.
                for (const QChar ch : m_xml.text())
                {
                    // Example: "  Hello \n world" gives "Hello world". The leading blanks fall
                    // because the text is empty, the blank after "Hello" is kept and sets
                    // m_bFolded, the newline and the next blank are skipped, and "w" clears the
                    // flag. A trailing blank is kept.
                    const bool bWhite = ch == u' ' || ch == u'\t' || ch == u'\n' || ch == u'\r';
                    if (bWhite && (m_bFolded || paragraph.strText.isEmpty()))
                        continue;
                    m_bFolded = bWhite;
                    append(bWhite ? u" "_s : QString(ch));
                }
                continue;
            }
            if (!m_xml.isStartElement())
                continue;
            const QString strName = m_xml.qualifiedName().toString();
            if (strName == u"text:span" || strName == u"text:a")
            {
                const QString strKey =
                    Attribute(m_xml, strName == u"text:span" ? u"text:style-name" : u"xlink:href");
                QString strInner;
                // The nested call appends to the paragraph's text itself and collects the
                // element's own text in strInner. That text is then passed up to any enclosing
                // span or link. An inner span is listed before the span around it, since each is
                // appended only at its end.
                ReadContent(paragraph, &strInner);
                if (pstrInner)
                    *pstrInner += strInner;
                (strName == u"text:span" ? paragraph.spans : paragraph.links)
                    .append(strKey + u':' + strInner);
                continue;
            }
            // Any element other than a span or link ends a run of blanks, so a blank in the text
            // right after text:s or text:tab is kept.
            m_bFolded = false;
            if (strName == u"text:s")
            {
                const QString strCount = Attribute(m_xml, u"text:c");
                append(QString(strCount.isEmpty() ? 1 : strCount.toInt(), u' '));
            }
            else if (strName == u"text:tab")
                append(u"\t"_s);
            else if (strName == u"text:line-break")
                append(QString(QChar::LineSeparator));
            else if (strName == u"text:page-number")
                append(u"<N>"_s);
            else if (strName == u"text:page-count")
                append(u"<M>"_s);
            else
                append(u'<' + strName + u'>'); // unexpected: shows
            // Consumes the element's content and end tag, so the loop's end test does not stop the
            // paragraph here. Any text inside such an element is left out.
            m_xml.skipCurrentElement();
        }
    }

    QXmlStreamReader m_xml;
    COdtPartRead m_part;
    // Name of the style, default style or page layout now open; tab stops and properties are kept
    // only while it is set.
    QString m_strStyle;
    QString m_strListStyle;
    bool m_bLevelOne = false;
    int m_nLists = 0;
    QString m_strList;
    // Lives in the reader rather than in ReadContent, so folding carries across span and link
    // boundaries: "a <span> b</span>" gives "a b".
    bool m_bFolded = false;
};
} // namespace

// The package is copied because QBuffer needs a modifiable array. A package that is not a zip
// gives empty entries. An entry that fails to open is left out of both names and bytes.
COdtEntries UnzipOdt(const QByteArray& package)
{
    QByteArray bytes = package;
    QBuffer buffer(&bytes);
    QuaZip zip(&buffer);
    COdtEntries entries;
    if (!zip.open(QuaZip::mdUnzip))
        return entries;
    for (bool bMore = zip.goToFirstFile(); bMore; bMore = zip.goToNextFile())
    {
        QuaZipFile entry(&zip);
        if (!entry.open(QIODevice::ReadOnly))
            continue;
        // names keeps the archive's order, which the map, sorted by name, would lose.
        entries.names.append(zip.getCurrentFileName());
        entries.bytes.insert(zip.getCurrentFileName(), entry.readAll());
    }
    return entries;
}

COdtPartRead ReadOdtPart(const QByteArray& xml)
{
    return CPartReader(xml).Read();
}

COdtParagraphRead ParagraphStarting(const COdtPartRead& part, const QString& strStart)
{
    for (const COdtParagraphRead& paragraph : part.paragraphs)
        if (paragraph.strText.startsWith(strStart))
            return paragraph;
    return COdtParagraphRead();
}
