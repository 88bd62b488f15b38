#pragma once

#include <QString>

// The heading a section would get without a title of its own: the first title
// the library's section titles hold for the key, or the key itself (for
// example "Personal") when it holds none.
QString DefaultSectionTitle(const QString& strKey);

// A résumé heading: the letters a to z in capitals, every other character
// (accented letters, digits, signs) as typed.
QString ToHeadingCase(const QString& strText);
