#pragma once

class CDocumentLifecycle;

// File > New from JSON Resume: asks to save the open résumé, then for a JSON
// Resume file, reads it (a file that cannot be used is refused with its
// reason, and the open résumé stays), asks for the profession and starts the
// new résumé with what the file gave. What it held that has no place in a
// résumé is listed in one message.
void NewFromJsonResume(CDocumentLifecycle& lifecycle);
