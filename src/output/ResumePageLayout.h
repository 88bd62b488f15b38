#pragma once

#include <QPageSize>
#include <QRectF>

// Where the résumé's text goes on a printed page. Rectangles in twips (1/1440
// inch) are measured from the origin of the device's printable area; the
// device is described by its printable area in pixels and its pixels per inch.

inline constexpr int kTwipsPerInch = 1440;

// The paper of the résumé's files (PDF, Word): Letter where the system
// measures in US units, A4 elsewhere.
QPageSize LocalResumePaper();

// The page: the printable area cut down to whole inches, at the origin.
QRectF ResumePageRect(int nHorzRes, int nVertRes, int nDpiX, int nDpiY);

// The text's place on that page: one inch in from the left, the top and the
// bottom, half an inch in from the right. Empty (or inverted) when the page is
// too small for those margins.
QRectF ResumePrintRect(const QRectF& page);

// A rectangle in twips, in the pixels of a device with that resolution.
QRectF TwipsToPixels(const QRectF& twips, int nDpiX, int nDpiY);

// The area, in device pixels, that the text is laid out in and painted into:
// the print rectangle of the device's page. A page too small for the margins
// would take no text at all, so then the text uses the whole printable area
// instead; the result is empty only when the printable area is.
QRectF ResumeTextArea(int nHorzRes, int nVertRes, int nDpiX, int nDpiY);
