#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

// The running header of the résumé's Word package. Page 1 shows none; page 2
// and later show the person's name at the left and "Page N of M" at the right
// margin, small, with fields that Word and LibreOffice fill in as they lay
// the pages out.

// The header parts and the ids by which the main document's section refers
// to them.
inline constexpr QStringView kDocxRunningHeaderPart = u"word/header1.xml";
inline constexpr QStringView kDocxFirstPageHeaderPart = u"word/header2.xml";
inline constexpr QStringView kDocxRunningHeaderId = u"rIdHeader";
inline constexpr QStringView kDocxFirstPageHeaderId = u"rIdFirstHeader";

// The header of page 2 and later: strName (none when empty) and the page
// number (EText::RunningPageNumber) right-aligned at nTextWidth twips.
QByteArray DocxRunningHeader(const QString& strName, int nTextWidth);
// The first page's header: one empty paragraph as small as the running
// header's line.
QByteArray DocxFirstPageHeader();

// How far from the paper's edge the header stands, in twips, for a margin
// of nMargin twips: its line in the middle of the margin, at most half an
// inch from the edge, so that it never pushes the text down.
int DocxHeaderDistance(int nMargin);
