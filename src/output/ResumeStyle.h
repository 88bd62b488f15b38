#pragma once

#include <QColor>
#include <QMarginsF>
#include <QPageSize>
#include <QString>
#include <QTextFormat>
#include <optional>

class QTextBlock;
class QTextDocument;

// A design turns the résumé into a QTextDocument: Qt's own formats carry the
// fonts, sizes, colours, small capitals, links (anchor and href), alignment,
// block margins, first-line indents, tab stops (QTextOption::Tab, right tabs
// included) and bulleted lists (QTextList, disc style). What Qt's formats do
// not carry is set as the properties below. The pagination and every file
// writer read them, so that print, PDF, RTF, ODT and DOCX use the same paper
// and keep the same paragraphs together.
//
// Lengths in block and list formats are layout units: 1/96 inch, which the
// layout scales to the device. Page lengths are points (1/72 inch).
namespace ResumeProperty
{
// Block format, bool: the paragraph stays on the page of the paragraph after
// it (a heading, the header lines of a job).
inline constexpr int KeepWithNext = QTextFormat::UserProperty + 1;
// Block format, bool: the paragraph is never split over two pages (a duty).
inline constexpr int KeepTogether = QTextFormat::UserProperty + 2;
// Block format, QColor: a thin rule (kRuleWidthPt) under the paragraph's text,
// across the whole text width (a section heading).
inline constexpr int RuleBelow = QTextFormat::UserProperty + 3;
// List format, qreal: how far before the text the bullet stands, in layout
// units. Absent: kDefaultBulletHang.
inline constexpr int BulletHang = QTextFormat::UserProperty + 4;
// Root frame format, qreal points: the paper and the margins from its edges.
inline constexpr int PageWidth = QTextFormat::UserProperty + 10;
inline constexpr int PageHeight = QTextFormat::UserProperty + 11;
inline constexpr int MarginLeft = QTextFormat::UserProperty + 12;
inline constexpr int MarginTop = QTextFormat::UserProperty + 13;
inline constexpr int MarginRight = QTextFormat::UserProperty + 14;
inline constexpr int MarginBottom = QTextFormat::UserProperty + 15;
// Root frame format, QString: the design's name ("Classic", "Modern", ...).
inline constexpr int Design = QTextFormat::UserProperty + 16;
// Root frame format, QString: the person's name as the résumé shows it: the
// running header of page 2 and later, the author and title of the files.
inline constexpr int PersonName = QTextFormat::UserProperty + 17;
} // namespace ResumeProperty

// 260 twips, the bullet's hang of the classic résumé, in layout units.
inline constexpr qreal kDefaultBulletHang = 260.0 / 1440.0 * 96.0;
// The width of a heading's rule.
inline constexpr qreal kRuleWidthPt = 0.75;

// The résumé's paper and its margins, in points from the paper's edges.
struct CResumePage
{
    QPageSize paper;
    QMarginsF margins;
};

// The page a design set on doc. A document without one gets the local paper
// (LocalResumePaper) with the classic printout's margins: one inch left, top
// and bottom, half an inch right, measured within whole inches of paper.
CResumePage ResumePageOf(const QTextDocument& doc);
void SetResumePage(QTextDocument& doc, const CResumePage& page);
// True when doc names its own page (a design set one).
bool HasResumePage(const QTextDocument& doc);

// The person's name (ResumeProperty::PersonName); empty when none was set.
QString ResumePersonName(const QTextDocument& doc);
// "NAME – Résumé", or "Résumé" without a name: the title of every file.
QString ResumeFileTitle(const QTextDocument& doc);
// The design's name; empty when none was set.
QString ResumeDesignName(const QTextDocument& doc);

bool KeepsWithNext(const QTextBlock& block);
bool KeepsTogether(const QTextBlock& block);
// The colour of the rule under the block, if it has one.
std::optional<QColor> RuleBelow(const QTextBlock& block);
// The bullet's hang of a bulleted block's list, in layout units.
qreal BulletHangOf(const QTextBlock& block);
