#pragma once

#include <QStringList>

// "resume-from-json RESUME.json -o TEMPLATE.vft --profession NAME
// [--library LIB]": a new résumé for the profession, with what the JSON
// Resume gives, saved as a template. args holds the words after the verb.
// Returns an ECliExit: 1, with the reason on standard error and no template
// written, for a file that is not JSON or holds no résumé and for a
// profession the library lacks; 2 for wrong words. What the résumé had no
// place for is listed on standard error.
int RunResumeFromJsonCommand(const QStringList& args);
