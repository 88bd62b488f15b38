#pragma once

class CXmlEntityTable;

// How a node tree is written as text. One shared instance, g_xmlWriteDefaults,
// serves every caller; the indent depth changes while a tree is written.
struct CXmlWriteOptions
{
    bool bLineBreaks = true;          // each node on its own line, indented by tabs
    bool bEncodeEntities = true;      // pass texts and values through the entity table
    char chQuote = '"';               // written around every attribute value
    const CXmlEntityTable* pEntities; // null disables encoding
    int nIndentDepth = 0;             // current nesting level while writing
    // Written before each escape character in texts and values, so that the
    // parser, which drops one escape character, gives the text back unchanged.
    char16_t chEscape = u'\\';

    CXmlWriteOptions();
};

extern CXmlWriteOptions g_xmlWriteDefaults;
