#pragma once

#include <QString>

class QTextDocument;

// Writes the résumé as a PDF file at strPath, paged as it prints: Letter paper
// where the system measures in US units, A4 elsewhere, the whole sheet as the
// printable area and the print rectangle's margins inside it. The fonts are
// embedded and the text stays selectable. The file is replaced atomically:
// false when it cannot be written, and then an existing file is left whole and
// no new one is made.
bool ExportPdf(const QTextDocument& doc, const QString& strPath);
