// Feeds arbitrary bytes to the JSON Resume reader, as File > New from JSON
// Resume and resume-from-json hand it a file, and checks that a résumé read
// from them can be read again the same way.

#include "interchange/JsonResumeReader.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CJsonResumeContent content;
    CJsonResumeError error;
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    if (!ParseJsonResume(bytes, content, error))
    {
        // Every refusal has a message to show.
        if (JsonResumeErrorText(QStringLiteral("input.json"), error).isEmpty())
            __builtin_trap();
        return 0;
    }
    // Reading the same bytes again gives the same résumé.
    CJsonResumeContent again;
    if (!ParseJsonResume(bytes, again, error) || again.parts.contact != content.parts.contact ||
        again.notImported != content.notImported)
        __builtin_trap();
    return 0;
}
