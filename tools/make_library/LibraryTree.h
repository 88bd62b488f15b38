#pragma once

#include "xml/XmlNode.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <utility>
#include <vector>

// The professions library as a node tree, laid out as the program's writers
// lay it out, so that the program reads it and saves it back unchanged.
struct LibraryProfession
{
    QString strName;
    std::vector<std::pair<QString, QStringList>> sections; // section name -> items
};

struct LibraryContent
{
    QString strComment; // the first child of the root: survives the program's saves
    std::vector<std::pair<QString, QStringList>> sectionTitles;
    QStringList references;
    QStringList degrees;
    QStringList schools;
    std::vector<LibraryProfession> professions; // written in this order, after the shared lists
};

std::unique_ptr<CXmlNode> BuildLibraryTree(const LibraryContent& content);
