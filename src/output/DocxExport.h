#pragma once

#include <QByteArray>
#include <QString>

class QTextDocument;

// The résumé as a Word document package (.docx), made in memory: the text in
// WordprocessingML (see MakeDocxMainDocument) on the paper of the PDF export,
// its default font as the default run font, one bullet list for all bulleted
// paragraphs, the tab stops as far apart as the layout puts them. Empty when
// the package cannot be made.
QByteArray DocxPackageBytes(const QTextDocument& resume);

// Writes that package at strPath. The file is replaced atomically: false when
// it cannot be written, and then an existing file is left whole.
bool ExportDocx(const QTextDocument& resume, const QString& strPath);
