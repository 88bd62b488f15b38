// Feeds arbitrary bytes to the import reader that File > Import chooses for
// the extension FUZZ_IMPORT_EXTENSION (txt, ini, rtf, docx), as a file of that
// name reaches it, and asks it every query the import asks.

#include "FuzzSupport.h"
#include "professions/import/ImportReaders.h"
#include "professions/word/DocConverter.h"

#include <QGuiApplication>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // Rich text is read into a QTextDocument, which needs the GUI's fonts.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    // A file in the older Word format goes to LibreOffice or antiword, other
    // programs that run under a time limit of their own. Fuzzing them is not
    // our job, and LibreOffice takes seconds to start: here none is found.
    SetDocConverterSearch([] { return std::optional<CDocConverter>(); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString strExtension = QStringLiteral(FUZZ_IMPORT_EXTENSION);
    const QString strPath = FuzzScratchPath(QStringLiteral("Nurse.") + strExtension);
    if (!WriteFuzzInput(strPath, data, size))
        return 0;
    CSourceFault fault;
    const auto pReader = OpenImportSource(strExtension, strPath, fault);
    if (pReader)
        WalkProfessionsReader(*pReader);
    return 0;
}
