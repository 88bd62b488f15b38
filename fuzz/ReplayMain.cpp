// Runs a fuzz target's entry point once over each input named on the command
// line (files, or folders of files), the way libFuzzer replays a corpus. The
// ordinary builds use it to keep a target's seeds and regression inputs in
// the test suite without libFuzzer.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <cstdint>
#include <cstdio>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int* argc, char*** argv);

namespace
{
QStringList InputFiles(int argc, char** argv)
{
    QStringList files;
    for (int i = 1; i < argc; ++i)
    {
        const QString strArg = QString::fromLocal8Bit(argv[i]);
        if (QFileInfo(strArg).isDir())
            for (const QFileInfo& entry : QDir(strArg).entryInfoList(QDir::Files, QDir::Name))
                files.append(entry.filePath());
        else
            files.append(strArg);
    }
    return files;
}
} // namespace

int main(int argc, char** argv)
{
    if (LLVMFuzzerInitialize)
        LLVMFuzzerInitialize(&argc, &argv);
    const QStringList files = InputFiles(argc, argv);
    for (const QString& strPath : files)
    {
        QFile file(strPath);
        if (!file.open(QIODevice::ReadOnly))
        {
            std::fprintf(stderr, "cannot read %s\n", qPrintable(strPath));
            return 1;
        }
        const QByteArray bytes = file.readAll();
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.constData()),
                               size_t(bytes.size()));
    }
    std::printf("replayed %lld inputs\n", static_cast<long long>(files.size()));
    return files.isEmpty() ? 1 : 0;
}
