#include "platform/WindowState.h"

#include <QDataStream>
#include <QString>

namespace
{
// The markers of the layout's parts, as Qt writes them.
constexpr qint32 kVersionMarker = 0xff;
constexpr quint8 kDockAreaMarker = 0xfd;
constexpr quint8 kToolBarMarker = 0xfe;
constexpr quint8 kToolBarMarkerEx = 0xfc; // each toolbar also has its floating place
constexpr qint32 kAreaCount = 4;

bool ReadInt(QDataStream& stream, qint32& nValue)
{
    stream >> nValue;
    return stream.status() == QDataStream::Ok;
}

bool SkipInts(QDataStream& stream, int nCount)
{
    for (qint32 nIgnored = 0; nCount > 0; --nCount)
        if (!ReadInt(stream, nIgnored))
            return false;
    return true;
}

// The dock areas: a window without dock widgets saves none, then the central
// widget's size and the four corners.
bool ReadDockAreas(QDataStream& stream)
{
    qint32 nAreas = -1;
    return ReadInt(stream, nAreas) && nAreas == 0 && SkipInts(stream, 2 + kAreaCount);
}

bool ReadToolBar(QDataStream& stream, bool bFloatingPlace)
{
    QString strObjectName;
    quint8 shown = 0;
    stream >> strObjectName >> shown;
    return stream.status() == QDataStream::Ok && SkipInts(stream, bFloatingPlace ? 4 : 3);
}

bool ReadToolBars(QDataStream& stream, quint8 marker, int nToolBars)
{
    qint32 nLines = -1;
    if (!ReadInt(stream, nLines) || nLines < 0 || nLines > nToolBars)
        return false;
    int nLeft = nToolBars; // every toolbar lies in one line
    for (qint32 nLine = 0; nLine < nLines; ++nLine)
    {
        qint32 nArea = -1;
        qint32 nInLine = -1;
        if (!ReadInt(stream, nArea) || nArea < 0 || nArea >= kAreaCount ||
            !ReadInt(stream, nInLine) || nInLine < 0 || nInLine > nLeft)
            return false;
        nLeft -= nInLine;
        for (qint32 i = 0; i < nInLine; ++i)
            if (!ReadToolBar(stream, marker == kToolBarMarkerEx))
                return false;
    }
    return true;
}
} // namespace

bool IsRestorableWindowState(const QByteArray& state, int nToolBars)
{
    QDataStream stream(state);
    stream.setVersion(QDataStream::Qt_5_0); // as QMainWindow writes it
    qint32 nMarker = 0;
    qint32 nVersion = 0;
    if (!ReadInt(stream, nMarker) || nMarker != kVersionMarker || !ReadInt(stream, nVersion))
        return false;
    // Qt reads parts, each after its marker, until the data ends.
    while (!stream.atEnd())
    {
        quint8 marker = 0;
        stream >> marker;
        const bool bRead = marker == kDockAreaMarker ? ReadDockAreas(stream)
                           : marker == kToolBarMarker || marker == kToolBarMarkerEx
                               ? ReadToolBars(stream, marker, nToolBars)
                               : false; // floating tabs of dock widgets, or no part at all
        if (!bRead)
            return false;
    }
    return true;
}
