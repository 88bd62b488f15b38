#pragma once

#include <QByteArray>
#include <QString>

class QTextDocument;

// The résumé as a Word document package (.docx), made in memory: the styled
// text in WordprocessingML (see MakeDocxMainDocument) on the résumé's page,
// its default font as the default run font, the running header from page 2
// on, the default tab stops as far apart as the layout puts them, the title
// (ResumeFileTitle) and author (ResumePersonName) as document properties.
// The same résumé always gives the same bytes. Empty when the package cannot
// be made.
QByteArray DocxPackageBytes(const QTextDocument& resume);

// Writes that package at strPath. The file is replaced atomically: false when
// it cannot be written, and then an existing file is left whole.
bool ExportDocx(const QTextDocument& resume, const QString& strPath);
