#pragma once

#include "xml/XmlNode.h"

#include <memory>

// Builds a professions library in memory with the element and attribute names
// the application reads: <database> holding <professions>, <references>,
// <degrees>, <schools> and <sections>. Each profession has five sections of
// twenty items. Texts are résumé-like sentences mixed from a small vocabulary
// by a generator with a fixed seed, so every run builds the same library; a
// few contain '&', an apostrophe or an accented letter, so that writing and
// reading go through entity references and non-ASCII text. About 100
// professions make a megabyte once written as UTF-16.
std::unique_ptr<CXmlNode> BuildProfessionsLibrary(int nProfessions);
