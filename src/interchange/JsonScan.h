#pragma once

#include <QByteArrayView>
#include <QStringList>

// One pass over JSON text before it is parsed, counting what the parse would
// build, so that a file is refused before the parser allocates for it: the
// parser's tree takes about a hundred bytes for each value, so a file of 16 MB
// of empty objects would take gigabytes. The pass also finds what the parser
// takes without a word: a key given twice in one object (the parser keeps the
// last) and a zero byte.
//
// The pass does not check the grammar; the parser does that afterwards. It
// only follows strings, containers and commas far enough to count values,
// nesting and the keys of each object.
namespace JsonScanLimits
{
// A résumé at every template limit holds some 50,000 values; other tools'
// parts that are not imported (projects, awards, publications) add some
// thousands more.
inline constexpr qsizetype kMaxValues = 200000;
// A JSON Resume nests five levels deep (work, a job, its highlights).
inline constexpr int kMaxNesting = 64;
} // namespace JsonScanLimits

struct CJsonScan
{
    enum class EStop
    {
        None,     // read to the end
        ZeroByte, // a zero byte at nOffset
        Values,   // more than kMaxValues values
        Nesting,  // more than kMaxNesting levels
    };

    EStop stop = EStop::None;
    qsizetype nOffset = 0; // where the pass stopped
    // The path of each key given more than once in its object, as the
    // résumé reader names paths ("work[2].name"), once each, in file order.
    QStringList duplicateKeys;
};

CJsonScan ScanJson(QByteArrayView bytes);
