#pragma once

#include "document/ListSection.h"

#include <QStringList>
#include <map>

// Section key to list section, and section key to suggestion texts. Keys are
// ordered by UTF-16 code unit, which is the order templates are written in.
using CListSectionMap = std::map<QString, CListSection>;
using CSuggestionMap = std::map<QString, QStringList>;
