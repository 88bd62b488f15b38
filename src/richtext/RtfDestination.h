#pragma once

// Where the text of a group goes.
enum class ERtfDestination
{
    // The document.
    Body,
    // Nowhere: a destination the reader does not use.
    Skip,
    // Font names and their character sets.
    FontTable,
    ColourTable,
    // \pntext and \listtext: the bullet or number a reader that ignores the
    // numbering shows. Dropped, but a bullet there marks the paragraph.
    ListMarker,
    // \pn: the numbering of an older-style list paragraph.
    Numbering,
};
