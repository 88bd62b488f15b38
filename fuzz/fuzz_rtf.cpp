// Feeds arbitrary bytes to the RTF reader as the help window hands it a help
// text, then lays the document out and reads its text as the window shows it.

#include "richtext/RtfReader.h"

#include <QAbstractTextDocumentLayout>
#include <QGuiApplication>
#include <QTextDocument>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QTextDocument doc;
    if (!ReadRtf(QByteArrayView(data, qsizetype(size)), doc))
        return 0;
    doc.setTextWidth(600);
    doc.documentLayout()->documentSize();
    doc.toPlainText();
    return 0;
}
