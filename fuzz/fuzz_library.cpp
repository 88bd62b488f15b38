// Feeds arbitrary bytes to the professions library readers as a library file
// reaches them: the reader the résumé and the import use, with every query it
// answers, the section titles read at start-up, and the profession editor's
// working copy.

#include "FuzzSupport.h"
#include "professions/SectionTitlesCollection.h"
#include "professions/XmlProfessionsReader.h"
#include "professions/XmlSectionTitlesReaderWriter.h"
#include "professions/editor/ProfessionLibraryCopy.h"

#include <QCoreApplication>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString strPath = FuzzScratchPath(QStringLiteral("Database.xml"));
    if (!WriteFuzzInput(strPath, data, size))
        return 0;

    CXmlProfessionsReader reader;
    reader.Open(strPath);
    if (reader.IsParsed())
    {
        CSectionTitlesCollection titles;
        CXMLSectionTitlesReaderWriter::ReadTree(reader.Tree(), titles);
    }
    if (reader.IsOpen())
        WalkProfessionsReader(reader);

    CProfessionLibraryCopy copy;
    ReadLibraryCopy(strPath, copy);
    return 0;
}
