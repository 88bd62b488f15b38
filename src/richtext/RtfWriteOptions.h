#pragma once

#include <QColor>
#include <QMargins>
#include <QSize>
#include <QString>
#include <QTextBlock>
#include <functional>
#include <optional>

// The paper and its margins, in twips from the paper's edges.
struct CRtfPageSetup
{
    QSize m_paperTwips;
    QMargins m_marginsTwips;
};

// A thin rule under a paragraph, across its width.
struct CRtfRuleBelow
{
    QColor m_colour;
    int m_nWidthTwips = 15;

    bool operator==(const CRtfRuleBelow&) const = default;
};

// What a paragraph asks of a word processor beyond Qt's block formats, which
// the caller knows from its own properties of the block and its list.
struct CRtfParagraphExtras
{
    bool m_bKeepWithNext = false;
    bool m_bKeepTogether = false;
    std::optional<CRtfRuleBelow> m_ruleBelow;
    // Of a bulleted paragraph: how far before the text the bullet stands, in
    // layout units. Unset: kBulletHangTwips.
    std::optional<qreal> m_rBulletHang;
};

// What the file holds besides the document's text, which a QTextDocument does
// not carry in Qt's own formats: the page, the file's title and author, the
// header of page 2 and later, and the paragraphs' extras. Left empty, the file
// names no page (a word processor takes its own default) and has no header.
struct CRtfWriteOptions
{
    std::optional<CRtfPageSetup> m_page;
    QString m_strTitle;
    QString m_strAuthor;
    // The header of every page but the first: m_strHeaderName at the left,
    // m_strPageNumber at the right with "%1" as the page's number and "%2" as
    // the number of pages. No header when both are empty.
    QString m_strHeaderName;
    QString m_strPageNumber;
    // The extras of each block; none when unset.
    std::function<CRtfParagraphExtras(const QTextBlock&)> m_fnParagraphExtras;
};
