#pragma once

#include "xml/XmlNode.h"

#include <QString>
#include <QStringList>

// A compact, readable form of a tree for comparing parse results:
//   name[attr=value,...]"text"{child child ...}
// with line feeds, carriage returns and tabs shown as \n, \r and \t.
inline QString DumpXmlText(const QString& text)
{
    QString out = text;
    out.replace(u'\n', QStringLiteral("\\n"));
    out.replace(u'\r', QStringLiteral("\\r"));
    out.replace(u'\t', QStringLiteral("\\t"));
    return out;
}

inline QString DumpXml(const CXmlNode& node)
{
    QString out = node.GetName();
    if (!node.Attributes().empty())
    {
        QStringList attrs;
        for (const auto& attr : node.Attributes())
            attrs << DumpXmlText(attr->GetName()) + u'=' + DumpXmlText(attr->GetValue());
        out += u'[' + attrs.join(u',') + u']';
    }
    if (!node.GetText().isEmpty())
        out += u'"' + DumpXmlText(node.GetText()) + u'"';
    if (!node.Children().empty())
    {
        QStringList children;
        for (const auto& child : node.Children())
            children << DumpXml(*child);
        out += u'{' + children.join(u' ') + u'}';
    }
    return out;
}

// Parses a fixture text that is known to be well formed.
inline std::unique_ptr<CXmlNode> ParseXml(const QString& text)
{
    auto root = std::make_unique<CXmlNode>();
    CXmlParseOptions options;
    if (!root->Load(text, options))
        qFatal("fixture does not parse");
    return root;
}
