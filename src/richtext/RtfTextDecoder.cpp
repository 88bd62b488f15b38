#include "richtext/RtfTextDecoder.h"

#include "platform/AnsiText.h"

#include <algorithm>
#include <array>
#include <utility>

namespace
{
constexpr int kWindowsLatin1 = 1252;
constexpr int kUtf8 = 65001;
constexpr int kMacRoman = 10000;

constexpr std::array<std::pair<int, int>, 14> kCharsetCodePages = {{
    {2, 1252},   // symbol: the glyph codes stay as they are
    {77, 10000}, // Mac Roman
    {128, 932},  // Shift JIS
    {129, 949},  // Hangul
    {134, 936},  // GB2312
    {136, 950},  // Big5
    {161, 1253}, // Greek
    {162, 1254}, // Turkish
    {163, 1258}, // Vietnamese
    {177, 1255}, // Hebrew
    {178, 1256}, // Arabic
    {186, 1257}, // Baltic
    {204, 1251}, // Cyrillic
    {238, 1250}, // Eastern European
}};

// Only these get a converter, so that a file cannot make one for every number.
constexpr std::array<int, 19> kKnownCodePages = {437,  850,  852,  866,   874,  932,  936,
                                                 949,  950,  1250, 1251,  1253, 1254, 1255,
                                                 1256, 1257, 1258, 10000, kUtf8};

QStringDecoder MakeDecoder(int nCodePage)
{
    constexpr auto kFlags = QStringConverter::Flag::Stateless;
    if (nCodePage == kUtf8)
        return QStringDecoder(QStringConverter::Utf8, kFlags);
    if (nCodePage == kMacRoman)
        return QStringDecoder("macintosh", kFlags);
    QStringDecoder decoder(("windows-" + QByteArray::number(nCodePage)).constData(), kFlags);
    if (!decoder.isValid())
        decoder = QStringDecoder(("cp" + QByteArray::number(nCodePage)).constData(), kFlags);
    return decoder;
}
} // namespace

int CodePageOfCharset(int nCharset)
{
    const auto it = std::ranges::find(kCharsetCodePages, nCharset, &std::pair<int, int>::first);
    return it == kCharsetCodePages.end() ? 0 : it->second;
}

QString CRtfTextDecoder::Decode(QByteArrayView bytes, int nCodePage)
{
    if (nCodePage != kWindowsLatin1)
    {
        if (QStringDecoder* pDecoder = DecoderFor(nCodePage))
        {
            // Each call decodes whole characters; a lead byte left over from
            // the previous call must not join this one.
            pDecoder->resetState();
            return pDecoder->decode(bytes);
        }
    }
    return Windows1252ToUnicode(bytes);
}

QStringDecoder* CRtfTextDecoder::DecoderFor(int nCodePage)
{
    if (std::ranges::find(kKnownCodePages, nCodePage) == kKnownCodePages.end())
        return nullptr;
    auto it = m_mapDecoders.find(nCodePage);
    if (it == m_mapDecoders.end())
        it = m_mapDecoders.emplace(nCodePage, MakeDecoder(nCodePage)).first;
    return it->second.isValid() ? &it->second : nullptr;
}
