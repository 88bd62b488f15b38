// Feeds arbitrary bytes to the XML file reader and parser the way a file on
// disk reaches them, then writes the tree back and parses the result again.

#include "xml/XmlNode.h"
#include "xml/XmlTextFiles.h"

#include <QFile>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>

namespace
{
const QString& ScratchFile()
{
    static QTemporaryDir dir;
    static const QString path = dir.filePath(QStringLiteral("input.xml"));
    return path;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    {
        QFile file(ScratchFile());
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(reinterpret_cast<const char*>(data), qsizetype(size));
    }

    CXmlParseOptions parseOptions;
    CXmlParseOptions& shared = g_xmlParseDefaults;
    shared = parseOptions; // a fresh error record for each input

    CXmlNode root;
    bool loaded = false;
    QString loadedPath;
    if (!LoadXmlFile(ScratchFile(), root, loaded, loadedPath))
        return 0;

    CXmlWriteOptions writeOptions;
    const QString xml = root.GetXml(writeOptions);
    CXmlNode again;
    again.Load(xml, parseOptions);
    return 0;
}
