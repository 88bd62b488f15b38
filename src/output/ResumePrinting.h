#pragma once

class QTextDocument;

// Asks for a printer through the print dialog and prints the résumé on it,
// paged by PaintResumePages, as the print job "Resume". Cancelling the dialog
// prints nothing; printing errors are not reported.
void PrintRichText(const QTextDocument& doc);

// Shows the pages that PrintRichText would print in a print preview, from
// which the user may print them.
void PreviewPrint(const QTextDocument& doc);
