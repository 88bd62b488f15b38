#pragma once

#include "output/ResumeStyle.h"

#include <QString>
#include <QTextDocument>
#include <memory>

// A résumé styled by hand the way a design styles one, for the tests of the
// files made from styled résumés. In the résumé's font (Arial, 11 points) on
// Letter paper:
//
//   José Núñez-García             centred, Liberation Serif 20 pt bold, accent
//   Dayton, OH · jose@… · example.org/jose     centred, two links
//   Experience                    small capitals, KeepWithNext, RuleBelow
//   Profile paragraph             line height 115 %, left margin, hanging
//   then for each job:
//   Nurse, Mercy Hospital N<TAB>May 2019 – Present   right tab, KeepWithNext
//   • three duties                disc list, BulletHang, KeepTogether
namespace StyledResume
{
inline const QString kPersonName = QStringLiteral("José Núñez-García");
inline const QString kNameFamily = QStringLiteral("Liberation Serif");
inline const QString kAccent = QStringLiteral("#1f4e79");
inline constexpr qreal kNamePointSize = 20;
// Letter with these margins, in points.
inline constexpr qreal kMarginLeft = 54;
inline constexpr qreal kMarginTop = 72;
inline constexpr qreal kMarginRight = 54;
inline constexpr qreal kMarginBottom = 54;
// In layout units: the job line's right tab at the text's right edge, the
// heading's spacing, the profile's margin and first-line indent, the line
// height and the bullets' hang and list indent.
inline constexpr qreal kJobTab = (612 - kMarginLeft - kMarginRight) / 0.75;
inline constexpr qreal kHeadingTop = 16;
inline constexpr qreal kHeadingBottom = 4;
inline constexpr qreal kJobTop = 8;
inline constexpr qreal kProfileLeft = 24;
inline constexpr qreal kProfileIndent = -12;
inline constexpr int kProfileLineHeight = 115;
inline constexpr qreal kBulletHang = 14;
inline constexpr int kDutiesPerJob = 3;

CResumePage Page();
// The résumé with that many jobs.
std::unique_ptr<QTextDocument> Make(int nJobs = 1);
// The first line of job nJob (from 1) as the document holds it.
QString JobLine(int nJob);
} // namespace StyledResume
