#pragma once

#include "LibraryTree.h"

#include <cstdio>

// A review sample of what the generator made: for each section of the
// professions, and for the schools, nItems items drawn uniformly from all
// the items of that section in the library (without repeats), each printed
// as "SECTION<TAB>PROFESSION<TAB>ITEM". The same seed gives the same sample.
void PrintSample(const LibraryContent& content, int nItems, unsigned nSeed, std::FILE* pOut);
