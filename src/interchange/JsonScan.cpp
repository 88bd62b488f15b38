#include "interchange/JsonScan.h"

#include <QSet>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace
{
struct CFrame
{
    bool bObject = false;
    bool bExpectKey = false;   // in an object: the next string is a key
    qsizetype nIndex = 0;      // in an array: the entry being read
    QByteArray key;            // in an object: the key being read
    QSet<QByteArray> keys;     // in an object: the keys seen so far
    QSet<QByteArray> reported; // in an object: the keys listed as given twice
};

QString PathOf(const std::vector<CFrame>& frames)
{
    QString strPath;
    for (const CFrame& frame : frames)
    {
        if (frame.bObject)
            strPath += (strPath.isEmpty() ? QString() : u"."_s) + QString::fromUtf8(frame.key);
        else
            strPath += u"[%1]"_s.arg(frame.nIndex + 1);
    }
    return strPath;
}

// The end of the string whose opening quote is at nStart: the position of its
// closing quote, or the end of the text.
qsizetype StringEnd(QByteArrayView bytes, qsizetype nStart)
{
    qsizetype i = nStart + 1;
    while (i < bytes.size() && bytes[i] != '"')
        i += bytes[i] == '\\' ? 2 : 1;
    return std::min(i, bytes.size());
}

bool IsLiteralStart(char c)
{
    return c == '-' || (c >= '0' && c <= '9') || c == 't' || c == 'f' || c == 'n';
}
} // namespace

CJsonScan ScanJson(QByteArrayView bytes)
{
    using namespace JsonScanLimits;
    CJsonScan scan;
    std::vector<CFrame> frames;
    qsizetype nValues = 0;
    const auto stop = [&scan](CJsonScan::EStop why, qsizetype nAt)
    {
        scan.stop = why;
        scan.nOffset = nAt;
        return scan;
    };
    // A zero byte anywhere, also inside a string, which the pass steps over.
    if (const qsizetype nZero = bytes.indexOf('\0'); nZero >= 0)
        return stop(CJsonScan::EStop::ZeroByte, nZero);

    bool bInLiteral = false;
    for (qsizetype i = 0; i < bytes.size(); ++i)
    {
        const char c = bytes[i];
        const bool bLiteral =
            IsLiteralStart(c) || (bInLiteral && (c == '.' || c == '+' || (c >= 'a' && c <= 'z') ||
                                                 (c >= 'A' && c <= 'Z')));
        if (bLiteral && !bInLiteral && ++nValues > kMaxValues)
            return stop(CJsonScan::EStop::Values, i);
        bInLiteral = bLiteral;
        if (bLiteral)
            continue;
        switch (c)
        {
        case '"':
        {
            const qsizetype nEnd = StringEnd(bytes, i);
            if (!frames.empty() && frames.back().bObject && frames.back().bExpectKey)
            {
                CFrame& frame = frames.back();
                frame.key = bytes.sliced(i + 1, std::max<qsizetype>(0, nEnd - i - 1)).toByteArray();
                frame.bExpectKey = false;
                if (frame.keys.contains(frame.key))
                {
                    if (!frame.reported.contains(frame.key))
                    {
                        frame.reported.insert(frame.key);
                        scan.duplicateKeys.append(PathOf(frames));
                    }
                }
                else
                    frame.keys.insert(frame.key);
            }
            else if (++nValues > kMaxValues)
                return stop(CJsonScan::EStop::Values, i);
            i = nEnd;
            break;
        }
        case '{':
        case '[':
            if (++nValues > kMaxValues)
                return stop(CJsonScan::EStop::Values, i);
            if (qsizetype(frames.size()) >= kMaxNesting)
                return stop(CJsonScan::EStop::Nesting, i);
            frames.emplace_back();
            frames.back().bObject = c == '{';
            frames.back().bExpectKey = c == '{';
            break;
        case '}':
        case ']':
            if (!frames.empty())
                frames.pop_back();
            break;
        case ',':
            if (!frames.empty())
            {
                CFrame& frame = frames.back();
                if (frame.bObject)
                    frame.bExpectKey = true;
                else
                    ++frame.nIndex;
            }
            break;
        default:
            break;
        }
    }
    return scan;
}
