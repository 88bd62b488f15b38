/*
 * Writes the styles, meta and manifest parts of the résumé's OpenDocument package. styles.xml
 * declares the font faces that the content uses. It also holds the shared styles, the running
 * header's paragraph style, two page layouts, and two master pages. The first page's master uses
 * the layout without a header and hands on to Standard, whose layout reserves header room and
 * whose header shows the person's name and a page-number line. The content's first paragraph names
 * the first page's master, so only pages after the first carry the header.
 */
#include "output/OdtPackageParts.h"

#include "output/OdtFormats.h"
#include "output/OdtStyleSheet.h"
#include "output/OdtXmlWriter.h"
#include "output/ResumeStyle.h"
#include "product/Strings.h"

#include <QTextDocument>

using namespace Qt::Literals::StringLiterals;

namespace
{
// Qt's own distance between default tab stops, in layout units, when the
// document sets none.
constexpr qreal kQtTabStopDistance = 80;

// These names connect the automatic styles to the master pages that name them; each use must
// match.
constexpr QStringView kStandardLayout = u"pm1";
constexpr QStringView kFirstPageLayout = u"pm2";
constexpr QStringView kHeaderStyle = u"MP1";

void WriteDefaultStyle(COdtXmlWriter& xml, const QTextDocument& resume)
{
    const qreal rTabDistance = resume.defaultTextOption().tabStopDistance();
    xml.Start(u"style:default-style", {{u"style:family"_s, u"paragraph"_s}});
    // Zero top and bottom margins are set here because ParagraphProperties leaves out zero
    // margins. Orphans and widows of 2 keep at least two lines of a paragraph together across a
    // page break.
    xml.Empty(u"style:paragraph-properties",
              {{u"fo:margin-top"_s, OdtPoints(0)},
               {u"fo:margin-bottom"_s, OdtPoints(0)},
               {u"fo:orphans"_s, u"2"_s},
               {u"fo:widows"_s, u"2"_s},
               {u"style:tab-stop-distance"_s,
                OdtLayoutLength(rTabDistance > 0 ? rTabDistance : kQtTabStopDistance)}});
    xml.Empty(u"style:text-properties",
              TextProperties(TextLook(QTextCharFormat(), resume.defaultFont())));
    xml.End();
}

void WriteCommonStyles(COdtXmlWriter& xml, const QTextDocument& resume)
{
    xml.Start(u"office:styles");
    WriteDefaultStyle(xml, resume);
    xml.Empty(u"style:style", {{u"style:name"_s, u"Standard"_s},
                               {u"style:family"_s, u"paragraph"_s},
                               {u"style:class"_s, u"text"_s}});
    // The text style that every text:a in content.xml names, for both its visited and unvisited
    // look.
    xml.Empty(u"style:style",
              {{u"style:name"_s, kOdtLinkStyle.toString()}, {u"style:family"_s, u"text"_s}});
    xml.End();
}

// The header's room within the top margin: its upper half.
qreal HeaderHeight(const CResumePage& page)
{
    // A top margin of 72pt gives a header of 36pt. The layout's top margin then becomes 36pt, and
    // the body text still starts 72pt from the top of the page.
    return page.margins.top() / 2;
}

void WritePageLayout(COdtXmlWriter& xml, QStringView name, const CResumePage& page, bool bHeader)
{
    const QSizeF size = page.paper.size(QPageSize::Point);
    // The layout without a header keeps its full top margin.
    const qreal rHeader = bHeader ? HeaderHeight(page) : 0;
    xml.Start(u"style:page-layout", {{u"style:name"_s, name.toString()}});
    xml.Empty(u"style:page-layout-properties",
              {{u"fo:page-width"_s, OdtPoints(size.width())},
               {u"fo:page-height"_s, OdtPoints(size.height())},
               {u"style:print-orientation"_s,
                size.width() > size.height() ? u"landscape"_s : u"portrait"_s},
               {u"fo:margin-top"_s, OdtPoints(page.margins.top() - rHeader)},
               {u"fo:margin-bottom"_s, OdtPoints(page.margins.bottom())},
               {u"fo:margin-left"_s, OdtPoints(page.margins.left())},
               {u"fo:margin-right"_s, OdtPoints(page.margins.right())}});
    if (bHeader)
    {
        // LibreOffice counts the spacing below a header into its height, so
        // the header has none: its height alone is the room it takes.
        xml.Start(u"style:header-style");
        xml.Empty(u"style:header-footer-properties", {{u"fo:min-height"_s, OdtPoints(rHeader)},
                                                      {u"fo:margin-left"_s, OdtPoints(0)},
                                                      {u"fo:margin-right"_s, OdtPoints(0)},
                                                      {u"fo:margin-bottom"_s, OdtPoints(0)}});
        xml.End();
    }
    xml.End();
}

// The header's paragraph: small, with a right tab at the text's right edge.
void WriteHeaderStyle(COdtXmlWriter& xml, const CResumePage& page)
{
    const qreal rWidth =
        page.paper.size(QPageSize::Point).width() - page.margins.left() - page.margins.right();
    COdtTextLook small;
    small.strSize = OdtPoints(kOdtRunningHeaderPt);
    xml.Start(u"style:style", {{u"style:name"_s, kHeaderStyle.toString()},
                               {u"style:family"_s, u"paragraph"_s},
                               {u"style:parent-style-name"_s, u"Standard"_s}});
    xml.Start(u"style:paragraph-properties");
    xml.Start(u"style:tab-stops");
    xml.Empty(u"style:tab-stop",
              {{u"style:position"_s, OdtPoints(rWidth)}, {u"style:type"_s, u"right"_s}});
    xml.End();
    xml.End();
    xml.Empty(u"style:text-properties", TextProperties(small));
    xml.End();
}

// "Page %1 of %2" with the page's number and the number of pages as fields.
void WritePageNumber(COdtXmlWriter& xml)
{
    const QString strText = LoadText(EText::RunningPageNumber);
    qsizetype nPlain = 0;
    // The loop stops when a '%' is the last character, since there is no field letter after it.
    for (qsizetype nPos = strText.indexOf(u'%'); nPos >= 0 && nPos + 1 < strText.size();
         nPos = strText.indexOf(u'%', nPos + 1))
    {
        const QChar field = strText.at(nPos + 1);
        // Any '%' that is not followed by 1 or 2 stays in the text and is written with the plain
        // text around it.
        if (field != u'1' && field != u'2')
            continue;
        // For "Page %1 of %2" this writes "Page ", the page-number field, " of " and the
        // page-count field, then an empty tail at the end.
        xml.Characters(strText.mid(nPlain, nPos - nPlain));
        if (field == u'1')
        {
            xml.Start(u"text:page-number", {{u"text:select-page"_s, u"current"_s}});
            xml.Characters(u"2"_s);
        }
        else
        {
            xml.Start(u"text:page-count");
            xml.Characters(u"2"_s);
        }
        xml.End();
        // The next plain text starts after the two characters of the field marker.
        nPlain = nPos + 2;
    }
    xml.Characters(strText.mid(nPlain));
}

void WriteMasterPages(COdtXmlWriter& xml, const QTextDocument& resume)
{
    xml.Start(u"office:master-styles");
    // This master has no header; its next-style-name gives every later page the Standard master.
    xml.Empty(u"style:master-page", {{u"style:name"_s, kOdtFirstPageMaster.toString()},
                                     {u"style:display-name"_s, u"First Page"_s},
                                     {u"style:page-layout-name"_s, kFirstPageLayout.toString()},
                                     {u"style:next-style-name"_s, u"Standard"_s}});
    xml.Start(u"style:master-page", {{u"style:name"_s, u"Standard"_s},
                                     {u"style:page-layout-name"_s, kStandardLayout.toString()}});
    xml.Start(u"style:header");
    xml.Start(u"text:p", {{u"text:style-name"_s, kHeaderStyle.toString()}});
    // The header line is the person's name, a tab to the right-edge stop of kHeaderStyle, and then
    // the page-number text.
    xml.Characters(ResumePersonName(resume).trimmed());
    xml.Empty(u"text:tab");
    WritePageNumber(xml);
    xml.End();
    xml.End();
    xml.End();
    xml.End();
}
} // namespace

QByteArray OdtStyles(const QTextDocument& resume, const QStringList& fontFamilies)
{
    const CResumePage page = ResumePageOf(resume);
    QByteArray bytes;
    {
        COdtXmlWriter xml(bytes, u"office:document-styles",
                          {u"office", u"style", u"text", u"fo", u"svg"});
        // The order below follows the part's schema: font faces, shared styles, automatic styles,
        // then master styles.
        WriteFontFaces(xml, fontFamilies);
        WriteCommonStyles(xml, resume);
        xml.Start(u"office:automatic-styles");
        WriteHeaderStyle(xml, page);
        // Only the Standard layout reserves room for the header.
        WritePageLayout(xml, kStandardLayout, page, true);
        WritePageLayout(xml, kFirstPageLayout, page, false);
        xml.End();
        WriteMasterPages(xml, resume);
    }
    return bytes;
}

QByteArray OdtMeta(const QTextDocument& resume)
{
    const QString strName = ResumePersonName(resume).trimmed();
    QByteArray bytes;
    {
        COdtXmlWriter xml(bytes, u"office:document-meta", {u"office", u"meta", u"dc"});
        xml.Start(u"office:meta");
        xml.TextElement(u"meta:generator", LoadString(IDS_APP_TITLE));
        xml.TextElement(u"dc:title", ResumeFileTitle(resume));
        // The creator fields are written only when the résumé has a person's name.
        if (!strName.isEmpty())
        {
            xml.TextElement(u"meta:initial-creator", strName);
            xml.TextElement(u"dc:creator", strName);
        }
    }
    return bytes;
}

QByteArray OdtManifest(const QStringList& parts)
{
    QByteArray bytes;
    {
        COdtXmlWriter xml(bytes, u"manifest:manifest", {u"manifest"});
        // The entry for the package itself, with the version and the same media type as the
        // mimetype entry; each part given follows as a text/xml entry.
        xml.Empty(u"manifest:file-entry",
                  {{u"manifest:full-path"_s, u"/"_s},
                   {u"manifest:version"_s, kOdfVersion.toString()},
                   {u"manifest:media-type"_s, u"application/vnd.oasis.opendocument.text"_s}});
        for (const QString& strPart : parts)
            xml.Empty(u"manifest:file-entry", {{u"manifest:full-path"_s, strPart},
                                               {u"manifest:media-type"_s, u"text/xml"_s}});
    }
    return bytes;
}
