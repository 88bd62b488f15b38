#pragma once

#include "output/ResumeDesign.h"

#include <QPixmap>
#include <QSize>

class CVitaforgeDoc;
class QTextDocument;

// The size of a design's picture in the Preview page's list of designs.
inline constexpr QSize kDesignThumbnailSize(48, 64);

// Page 1 of a composed résumé as it prints, scaled to fit size: white paper
// with a thin grey edge, centred on a transparent ground.
QPixmap ResumeThumbnail(const QTextDocument& resume, QSize size);

// Page 1 of doc's résumé composed in design. The document is back in its own
// design, its modified flag untouched, when this returns.
QPixmap DesignThumbnail(const CVitaforgeDoc& doc, EResumeDesign design, QSize size);
