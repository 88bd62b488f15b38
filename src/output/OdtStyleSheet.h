#pragma once

#include "output/OdtXmlWriter.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// The automatic styles of the résumé's content.xml and the fonts they name.
// A style is known by its properties: the same properties give the same
// style, and styles are named by the order of their first use (P1, P2, ...
// for paragraphs, T1, ... for text, L1, ... for lists), so that the same
// résumé gives the same names.

// The master page of the first page, which the first paragraph starts; the
// page after it takes the Standard one.
inline constexpr QStringView kOdtFirstPageMaster = u"First_20_Page";
// The text style of links (styles.xml), with no properties of its own: a
// link looks as its text does, where LibreOffice would otherwise underline it
// in blue.
inline constexpr QStringView kOdtLinkStyle = u"Link";

// A paragraph style's properties.
struct COdtParagraphStyle
{
    COdtAttributes paragraph;       // style:paragraph-properties
    QList<COdtAttributes> tabStops; // its style:tab-stops
    COdtAttributes text;            // style:text-properties
    QString strMasterPage;          // style:master-page-name; empty: none
};

// A bullet list's level, in points: where its text starts and how far before
// it the bullet stands, and the bullet's font.
struct COdtBulletList
{
    QString strTextStart;
    QString strHang;
    QString strFamily;
};

class COdtStyleSheet
{
public:
    // The style of a paragraph with those properties.
    QString ParagraphStyle(const COdtParagraphStyle& style);
    // The style of text with those text properties; empty for none.
    QString TextStyle(const COdtAttributes& text);
    QString BulletListStyle(const COdtBulletList& list);

    // Declares a font family; each once, in the order of first use.
    void UseFont(const QString& strFamily);
    const QStringList& Fonts() const { return m_fonts; }

    // The office:automatic-styles element.
    void Write(COdtXmlWriter& xml) const;

private:
    // Styles of one kind, named by a prefix and their place.
    template <typename TStyle> struct CNamed
    {
        QString strPrefix;
        QHash<QString, qsizetype> indexOfKey;
        QList<TStyle> styles;

        QString Name(qsizetype nIndex) const { return strPrefix + QString::number(nIndex + 1); }
        QString Use(const QString& strKey, const TStyle& style);
    };

    CNamed<COdtParagraphStyle> m_paragraphs{QStringLiteral("P"), {}, {}};
    CNamed<COdtAttributes> m_texts{QStringLiteral("T"), {}, {}};
    CNamed<COdtBulletList> m_lists{QStringLiteral("L"), {}, {}};
    QStringList m_fonts;
};

// The office:font-face-decls element declaring those families, each under
// its own name, which style:font-name refers to.
void WriteFontFaces(COdtXmlWriter& xml, const QStringList& families);
