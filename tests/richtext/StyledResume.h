#pragma once

#include <QColor>
#include <QString>
#include <QTextDocument>

// A styled résumé built by hand with every property a design sets, as the
// RTF tests' fixture: A4 paper with 15 mm margins and the person's name on
// the root frame; the name centred, large, bold and coloured; a contact block
// whose values stand at a left tab, the email a link; then for each job a
// heading in small capitals that keeps with the next paragraph and has a rule
// under it, a job line (kept with the duties) whose dates stand at a right
// tab at the text width, and the duties as a bulleted list with its own hang,
// each kept together, at 115 % line height.
namespace StyledResume
{
inline constexpr qreal kMarginPt = 15.0 / 25.4 * 72.0;
// The list's text indent (one list indent of the document's indent width)
// and the bullet's hang, in layout units: 360 and 300 twips.
inline constexpr qreal kListIndent = 24.0;
inline constexpr qreal kBulletHang = 20.0;
// The contact block's values: 1200 twips.
inline constexpr qreal kContactTab = 80.0;
inline constexpr int kDutiesPerJob = 3;

QString PersonName();
QString Email();
QColor Accent();
// The text width of the page, in layout units: the right tab's position.
qreal TextWidth();
QString HeadingText(int nJob);
QString JobLine(int nJob);
QString Duty(int nJob, int nDuty);

// Replaces doc's content with the résumé with nJobs jobs. Ten fill two pages.
void Build(QTextDocument& doc, int nJobs);
} // namespace StyledResume
