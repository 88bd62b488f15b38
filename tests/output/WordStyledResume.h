#pragma once

class QTextDocument;

// A résumé styled as a design styles it, built by hand for the tests of the
// files written from it, with one paragraph for each thing a design sets:
//  0 "Ann Lee": centred, bold, 20 points, colour 1F4E79, top margin 6 and
//    bottom margin 4;
//  1 the contact line, centred: "ann@example.org" (a link to
//    mailto:ann@example.org, colour 0563C1, underlined), " · ",
//    "example.org/ann" (a link to https://example.org/ann);
//  2 "Experience": bold small capitals in 1F4E79, kept with the next
//    paragraph, a rule in 1F4E79 below, top margin 16, bottom margin 6;
//  3 "Nurse, Mercy Hospital" in bold, a tab, "May 2019 – Present": kept with
//    the next paragraph, a right tab at the text width (672), top margin 4,
//    bottom margin 2;
//  4, 5 "Led a team of 5", "Charted": a bullet list of indent 1 and a bullet
//    hang of 12, kept together;
//  6 "Calm", a tab, "under pressure": left margin 24, first-line indent -12,
//    a left tab at 96, lines of 150 %;
//  7 "Deep item": a bullet list of indent 2 and the default hang;
//  8 "Again": a bullet list as the first, its block and text 9 points;
//  9 "Portfolio" (a link to https://example.org/ann), a tab, "2024": left
//    margin 24, a right tab at 648, which ends at the text width.
// The page is Letter with margins of 54 points left and right and 48 at the
// top and bottom, the person "Ann Lee", the default font Arial 10 points.
// Lengths are layout units; the indent width is 24 (360 twips).
void BuildStyledResume(QTextDocument& doc);

// Appends paragraphs "Line 1" to "Line nLines", plain.
void AppendLines(QTextDocument& doc, int nLines);
