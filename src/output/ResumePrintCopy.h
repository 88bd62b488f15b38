#pragma once

#include <memory>

class QPaintDevice;
class QTextDocument;

// The copy of a résumé that pages are painted from, laid out for device:
// - what is laid over the text without being part of it (the spelling
//   checker's underlines) is left behind: no editing mark reaches paper;
// - bullets become a real "•" and a tab in the text, hanging before it, so
//   that a PDF's text holds them (a drawn disc has no character) and a
//   wrapped item reads as one;
// - letters are not joined into ligatures, whose glyphs a PDF's text would
//   give back as U+FB01 and its kind;
// - the root frame has no margins of its own: the text area holds them;
// - side margins and first-line indents, given in layout units, are in the
//   device's pixels, as the layout measures them.
std::unique_ptr<QTextDocument> ResumePrintCopy(const QTextDocument& doc, QPaintDevice& device);
