/*
 * Builds the numbering part from a list of bullet indents. Indent i becomes an abstract
 * single-level bullet definition with id i and a numbering instance with id i + 1 that points at
 * it. BulletLevel fills that one level (ilvl 0) with the bullet character and the indent.
 * DocxNumbering writes every abstract definition first and every instance after them.
 */
#include "output/DocxNumbering.h"

#include "output/DocxXmlWriter.h"

using namespace Qt::Literals::StringLiterals;

namespace
{
void BulletLevel(CDocxXmlWriter& xml, const CDocxBulletIndent& indent)
{
    xml.Start(u"lvl", {{u"ilvl", u"0"_s}});
    xml.Value(u"start", u"1"_s);
    xml.Value(u"numFmt", u"bullet"_s);
    xml.Value(u"lvlText", u"\u2022"_s);
    xml.Value(u"lvlJc", u"left"_s);
    xml.Start(u"pPr");
    // The indent's twips go in unchanged: {520, 260} puts the text at 520 twips and starts the
    // bullet 260 twips before it.
    xml.Empty(u"ind", {{u"left", QString::number(indent.nLeft)},
                       {u"hanging", QString::number(indent.nHanging)}});
    xml.End();
    xml.End();
}
} // namespace

QByteArray DocxNumbering(const QList<CDocxBulletIndent>& lists)
{
    QByteArray bytes;
    {
        // The inner scope destroys the writer, whose destructor closes the document, before bytes
        // is returned.
        CDocxXmlWriter xml(bytes, u"numbering");
        // The schema wants every abstract list before the first instance.
        for (qsizetype nList = 0; nList < lists.size(); ++nList)
        {
            xml.Start(u"abstractNum", {{u"abstractNumId", QString::number(nList)}});
            xml.Value(u"multiLevelType", u"singleLevel"_s);
            BulletLevel(xml, lists.at(nList));
            xml.End();
        }
        for (qsizetype nList = 0; nList < lists.size(); ++nList)
        {
            // Instance ids start at 1, so a paragraph's numId of 0 can mean no list; an empty list
            // gives a numbering root with no children.
            xml.Start(u"num", {{u"numId", QString::number(nList + 1)}});
            xml.Value(u"abstractNumId", QString::number(nList));
            xml.End();
        }
    }
    return bytes;
}
