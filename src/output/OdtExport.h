#pragma once

#include <QByteArray>
#include <QString>

class QTextDocument;

// The résumé as an OpenDocument text package (.odt), made in memory: its text
// and formats in content.xml (see MakeOdtContent), its fonts, default style,
// paper, margins and running header in styles.xml (see OdtStyles), its title
// and author in meta.xml. The "mimetype" entry comes first, stored as it is;
// every entry bears the same fixed date, so that the same résumé gives the
// same bytes. Empty when the package cannot be made.
QByteArray OdtPackageBytes(const QTextDocument& resume);

// Writes that package at strPath. The file is replaced atomically: false when
// it cannot be written, and then an existing file is left whole.
bool ExportOdt(const QTextDocument& resume, const QString& strPath);
