// Feeds arbitrary bytes to the template reader as File > Open hands it a .vft
// file, and checks that what it accepts survives File > Save: the saved
// template reads again, and saving that gives the same file.

#include "FuzzSupport.h"
#include "document/TemplateContent.h"
#include "document/TemplateText.h"

#include <QCoreApplication>

namespace
{
QByteArray SaveTemplate(const CTemplateContent& content)
{
    return TemplateBytesFromText(TemplateTextFromContent(content));
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString strPath = FuzzScratchPath(QStringLiteral("input.vft"));
    if (!WriteFuzzInput(strPath, data, size))
        return 0;
    CTemplateContent content;
    if (!ReadTemplateFile(strPath, content))
        return 0;

    const QByteArray saved = SaveTemplate(content);
    CTemplateContent again;
    if (!ReadTemplateBytes(saved, again) || SaveTemplate(again) != saved)
        __builtin_trap();
    return 0;
}
