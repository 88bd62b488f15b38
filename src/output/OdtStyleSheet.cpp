/*
 * Collects the automatic styles that content.xml uses and writes them out. ParagraphStyle,
 * TextStyle and BulletListStyle each turn a set of properties into a key, and CNamed::Use either
 * finds the style already stored under that key or appends it, so a returned name depends only on
 * the order of first use. BulletListStyle and UseFont record font families in m_fonts for
 * WriteFontFaces. Write emits only what the lists hold when it runs.
 */
#include "output/OdtStyleSheet.h"

using namespace Qt::Literals::StringLiterals;

namespace
{
// A canonical text of attributes; separators that XML text cannot hold keep
// two different lists from giving the same key.
QString KeyOf(const COdtAttributes& attributes)
{
    QString strKey;
    for (const COdtAttribute& attribute : attributes)
        strKey += attribute.strName + u'\x1f' + attribute.strValue + u'\x1e';
    return strKey;
}

// Joins the paragraph attributes, each tab stop, the text attributes and the master page with
// further separators, so an attribute moved from the paragraph list to the text list changes the
// key.
QString KeyOf(const COdtParagraphStyle& style)
{
    QString strKey = KeyOf(style.paragraph) + u'\x1d';
    for (const COdtAttributes& stop : style.tabStops)
        strKey += KeyOf(stop) + u'\x1c';
    return strKey + u'\x1d' + KeyOf(style.text) + u'\x1d' + style.strMasterPage;
}

// A family in CSS's notation, quoted unless it is a single plain word.
QString CssFamily(const QString& strFamily)
{
    // Any character other than a letter, digit or hyphen, such as a space, makes the whole name
    // quoted; an empty name comes back unquoted.
    for (const QChar ch : strFamily)
        if (!ch.isLetterOrNumber() && ch != u'-')
        {
            QString strQuoted = strFamily;
            // Backslashes are doubled before quotes are escaped, so the backslash put before a
            // quote is not doubled again.
            strQuoted.replace(u'\\', u"\\\\"_s).replace(u'\'', u"\\'"_s);
            return u'\'' + strQuoted + u'\'';
        }
    return strFamily;
}

void WriteParagraphStyle(COdtXmlWriter& xml, const QString& strName,
                         const COdtParagraphStyle& style)
{
    COdtAttributes attributes{{u"style:name"_s, strName},
                              {u"style:family"_s, u"paragraph"_s},
                              {u"style:parent-style-name"_s, u"Standard"_s}};
    if (!style.strMasterPage.isEmpty())
        attributes.append({u"style:master-page-name"_s, style.strMasterPage});
    xml.Start(u"style:style", attributes);
    // Tab stops are children of style:paragraph-properties, so that element is written whenever
    // there are stops, even with no paragraph attributes.
    if (!style.paragraph.isEmpty() || !style.tabStops.isEmpty())
    {
        xml.Start(u"style:paragraph-properties", style.paragraph);
        if (!style.tabStops.isEmpty())
        {
            xml.Start(u"style:tab-stops");
            for (const COdtAttributes& stop : style.tabStops)
                xml.Empty(u"style:tab-stop", stop);
            xml.End();
        }
        xml.End();
    }
    if (!style.text.isEmpty())
        xml.Empty(u"style:text-properties", style.text);
    xml.End();
}

void WriteTextStyle(COdtXmlWriter& xml, const QString& strName, const COdtAttributes& text)
{
    xml.Start(u"style:style", {{u"style:name"_s, strName}, {u"style:family"_s, u"text"_s}});
    xml.Empty(u"style:text-properties", text);
    xml.End();
}

// The bullet in the list's own font, the text at its start on every line
// and the bullet hanging before it: a tab after the bullet reaches the text.
void WriteBulletList(COdtXmlWriter& xml, const QString& strName, const COdtBulletList& list)
{
    xml.Start(u"text:list-style", {{u"style:name"_s, strName}});
    xml.Start(u"text:list-level-style-bullet",
              {{u"text:level"_s, u"1"_s}, {u"text:bullet-char"_s, u"\u2022"_s}});
    xml.Start(u"style:list-level-properties",
              {{u"text:list-level-position-and-space-mode"_s, u"label-alignment"_s}});
    // The first line starts strHang before strTextStart, where the bullet stands; the list tab
    // stop at strTextStart carries the text there, and later lines start there through the left
    // margin.
    xml.Empty(u"style:list-level-label-alignment",
              {{u"text:label-followed-by"_s, u"listtab"_s},
               {u"text:list-tab-stop-position"_s, list.strTextStart},
               {u"fo:text-indent"_s, u'-' + list.strHang},
               {u"fo:margin-left"_s, list.strTextStart}});
    xml.End();
    xml.Empty(u"style:text-properties", {{u"style:font-name"_s, list.strFamily}});
    xml.End();
    xml.End();
}
} // namespace

// A new key stores the style and records its index; a repeated key returns the earlier name and
// ignores the style passed. Names count from 1, so the third distinct paragraph style is P3.
template <typename TStyle>
QString COdtStyleSheet::CNamed<TStyle>::Use(const QString& strKey, const TStyle& style)
{
    auto it = indexOfKey.constFind(strKey);
    if (it == indexOfKey.cend())
    {
        it = indexOfKey.insert(strKey, styles.size());
        styles.append(style);
    }
    return Name(*it);
}

QString COdtStyleSheet::ParagraphStyle(const COdtParagraphStyle& style)
{
    return m_paragraphs.Use(KeyOf(style), style);
}

QString COdtStyleSheet::TextStyle(const COdtAttributes& text)
{
    // Empty properties give no name and store nothing, so no empty T style is written.
    return text.isEmpty() ? QString() : m_texts.Use(KeyOf(text), text);
}

QString COdtStyleSheet::BulletListStyle(const COdtBulletList& list)
{
    // The bullet's font is declared here so that it appears among the font faces.
    UseFont(list.strFamily);
    const QString strKey = list.strTextStart + u'\x1f' + list.strHang + u'\x1f' + list.strFamily;
    return m_lists.Use(strKey, list);
}

void COdtStyleSheet::UseFont(const QString& strFamily)
{
    // Empty families are ignored, and the contains check keeps each family once in first-use
    // order.
    if (!strFamily.isEmpty() && !m_fonts.contains(strFamily))
        m_fonts.append(strFamily);
}

void COdtStyleSheet::Write(COdtXmlWriter& xml) const
{
    xml.Start(u"office:automatic-styles");
    // Names are rebuilt from each style's place, matching those that Use returned.
    for (qsizetype i = 0; i < m_paragraphs.styles.size(); ++i)
        WriteParagraphStyle(xml, m_paragraphs.Name(i), m_paragraphs.styles.at(i));
    for (qsizetype i = 0; i < m_texts.styles.size(); ++i)
        WriteTextStyle(xml, m_texts.Name(i), m_texts.styles.at(i));
    for (qsizetype i = 0; i < m_lists.styles.size(); ++i)
        WriteBulletList(xml, m_lists.Name(i), m_lists.styles.at(i));
    xml.End();
}

void WriteFontFaces(COdtXmlWriter& xml, const QStringList& families)
{
    xml.Start(u"office:font-face-decls");
    // style:name holds the family unchanged, for style:font-name to refer to; svg:font-family
    // takes the CSS form.
    for (const QString& strFamily : families)
        xml.Empty(u"style:font-face",
                  {{u"style:name"_s, strFamily}, {u"svg:font-family"_s, CssFamily(strFamily)}});
    xml.End();
}
