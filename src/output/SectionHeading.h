#pragma once

#include <QString>

// The heading a section would get without a title of its own: the first title
// the library's section titles hold for the key, or the key itself (for
// example "Personal") when it holds none.
QString DefaultSectionTitle(const QString& strKey);

// A résumé heading, or the name, in capitals: every letter, accented ones
// included, with Unicode's full case mapping; digits and signs as typed.
QString ToHeadingCase(const QString& strText);
