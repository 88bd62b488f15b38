/*
 * Defines the shared default write options, which point at the global entity table g_xmlEntities.
 */
#include "xml/XmlWriteOptions.h"

#include "xml/XmlEntityTable.h"

CXmlWriteOptions g_xmlWriteDefaults;

CXmlWriteOptions::CXmlWriteOptions() : pEntities(&g_xmlEntities)
{
}
