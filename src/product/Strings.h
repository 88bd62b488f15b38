#pragma once

#include <QString>

// The program's texts by number. Texts are kept exactly as the program shows
// them: line feeds and tabs, "%s" and "%d" markers, ampersands that mark
// accelerators, and the spelling of the original.
//
// Three kinds of resource carry texts, and one command number may carry two
// of them (a menu item text and a prompt), so each kind has its own lookup:
// - the string table (LoadString): messages, tab captions, program strings and
//   the prompts of commands. A prompt is the status-bar text, then a line feed
//   and the tooltip, where the command has a tooltip;
// - menu items (LoadMenuText), by command number;
// - window captions (LoadCaption): dialogs by template number, and the two help
//   windows by the command that opens them.

enum EStringId : int
{
    // Program strings
    IDS_TOOLBAR_STANDARD = 124,  // window text of the toolbar
    IDS_TOOLBAR_CUSTOMIZE = 125, // customize button of user toolbars
    IDR_MAINFRAME = 128,     // document template string: title, name, filter, extension, file type
    IDS_EDIT_MENU = 306,     // caption of the "Edit" context menu
    IDS_UNITED_STATES = 149, // the country for which a state is required
    IDS_APP_TITLE = 57344,

    // Tab captions of the résumé pages (Contact Info is the caption of its dialog)
    IDS_TAB_SUMMARY = 126,
    IDS_TAB_OBJECTIVE = 129,
    IDS_TAB_SKILLS = 130,
    IDS_TAB_PERSONAL_INFO = 131,
    IDS_TAB_REFERENCES = 132,
    IDS_TAB_EDUCATION = 133,
    IDS_TAB_EXPERIENCE = 134,
    IDS_TAB_PREVIEW = 135,

    // Messages and questions
    IDS_ONLY_ONE_ITEM = 127,
    IDS_PROFESSIONS_IMPORTED = 136, // "%d": the number of professions
    IDS_SETTINGS_CORRUPTED = 137,
    IDS_DATABASE_NOT_FOUND = 138,
    IDS_DATABASE_CORRUPTED = 139,
    IDS_RESUME_WRITE_ERROR = 140,
    IDS_TEMPLATE_READ_ERROR = 141,
    IDS_IMPORT_FILE_NOT_FOUND = 142,
    IDS_IMPORT_FILE_INVALID = 143,
    IDS_WORD_REQUIRED = 144,
    IDS_LIBRARY_READ_ERROR = 145,  // "%s": the file name
    IDS_LIBRARY_WRITE_ERROR = 146, // "%s": the full path
    IDS_SAVE_CHANGES = 147,        // "%s": the file name, or "Untitled"
    IDS_REMOVE_PROFESSION = 148,

    // Main menu commands with a prompt (and a menu item text)
    ID_FILE_NEW = 57600,
    ID_FILE_OPEN = 57601,
    ID_FILE_SAVE = 57603,
    ID_FILE_SAVE_AS = 57604,
    ID_FILE_SAVE_RESUME = 32771,
    ID_FILE_PRINT = 57607,
    ID_FILE_MRU_FILE1 = 57616,
    ID_APP_EXIT = 57665,
    ID_VIEW_TOOLBAR = 59392,
    ID_VIEW_STATUS_BAR = 59393,
    ID_PROFESSIONS_LIBRARY = 32772,
    ID_PROFESSIONS_IMPORT = 32773,
    ID_PROFESSIONS_EDITOR = 32774,
    ID_APP_ABOUT = 57664,

    // Main menu commands without a prompt (menu item text only; the two help
    // commands also give the caption of the help window they open)
    ID_TOOLS_OPTIONS = 32777,
    ID_TOOLS_UPDATE = 1728,
    ID_HELP_HOW_TO_USE = 1730,
    ID_HELP_CONTRIBUTE = 1731,
    ID_LINKS_PLACEHOLDER = 1706, // the item of menu 1727 that marks the links menu

    // Profession editor menu (menu item text only)
    ID_EDITOR_FILE_NEW = 32783,
    ID_EDITOR_FILE_OPEN = 32784,
    ID_EDITOR_FILE_SAVE = 32786,
    ID_EDITOR_FILE_SAVE_AS = 32788,
    ID_EDITOR_FILE_EXIT = 32806,
    ID_EDITOR_EDIT_CUT = 32799,
    ID_EDITOR_EDIT_COPY = 32800,
    ID_EDITOR_EDIT_PASTE = 32801,
    ID_EDITOR_EDIT_DELETE = 32802,

    // Status bar indicators
    ID_INDICATOR_CAPS = 0xE701,
    ID_INDICATOR_NUM = 0xE702,
    ID_INDICATOR_SCRL = 0xE703,

    // Dialog captions
    IDD_ABOUTBOX = 100,
    IDD_CONTACT_INFO = 313, // also the tab caption of the contact page
    IDD_SELECT_PROFESSION = 322,
    IDD_ADD_EDUCATION = 326, // replaced at run time by "Add Item" or "Edit Item"
    IDD_ADD_EXPERIENCE = 330,
    IDD_OPTIONS = 333,
    IDD_PROFESSION_EDITOR = 338,
    IDD_ADD_NEW_PROFESSION = 343,
};

// The string-table text with that number; an empty text for a number the table
// lacks (also for a command without a prompt).
QString LoadString(int nId);

// The menu item text of command nCommandId; an empty text when no menu shows it.
QString LoadMenuText(int nCommandId);

// The caption of dialog nId, or of the help window that command nId opens; an
// empty text for any other number.
QString LoadCaption(int nId);

// Texts the program shows that carry no number of their own.
enum class EText
{
    MenuFile,              // "&File"
    MenuView,              // "&View"
    MenuProfessions,       // "&Professions"
    MenuTools,             // "&Tools"
    MenuLinks,             // "Kave&llo"
    MenuHelp,              // "&Help"
    RecentFile,            // "Recent File": the recent files' item while there are none
    RequiredFieldsHeading, // "Please fill out all required fields:\n"
    EnterResumeFolder,     // "  Please enter Resume Folder."
    Untitled,              // "Untitled": the name of a résumé never saved
    ContactFirstName,      // "First Name:"
    ContactLastName,       // "Last Name:"
    ContactMiddleName,     // "Middle Name:"
    ContactCityStateZip,   // "City, State, Zip:"
    ContactPhone,          // "Phone:"
    ContactAltPhone,       // "Alt. Phone:"
    ContactEmail,          // "Email:"
    RequiredStar,          // "*": the mark beside a required field
    PhonePartSeparator,    // "-": between the parts of a phone number
    NoSelection,           // "--": the empty choice of a list
    StateCodes,            // the state codes "AL" to "WY" and "DC", separated by single blanks
    PhoneTypeCell,         // "Cell"
    PhoneTypeHome,         // "Home"
    PhoneTypeWork,         // "Work"
    ContactFieldsRequired, // "All required fields should be filled out."
    SectionTitleLabel,     // "Section Title:" on the list pages
    OkButton,              // "OK": the default button of the small dialogs
    PrintDocumentName,     // "Resume": the print job's name
    ResumeFileTitle,       // "%1 – Résumé": the title of an exported file, %1 the name
    ResumeFileTitleNoName, // "Résumé": that title when the contact has no name
    RunningPageNumber,     // "Page %1 of %2" in the header of page 2 and later
    StartMonthName,  // "Start month": the experience dialog's start month box, for screen readers
    StartYearName,   // "Start year": its start year box
    EndMonthName,    // "End month": its end month box
    EndYearName,     // "End year": its end year box
    YearName,        // "Year": the education dialog's year box, for screen readers
    AddToResumeName, // "Add to résumé": the arrow that moves suggestions to the résumé
    RemoveFromResumeName, // "Remove from résumé": the arrow that moves them back
    MoveUpName,           // "Move up": the arrow that moves an item up
    MoveDownName,         // "Move down": the arrow that moves an item down
    RequiredDescription,  // "required": told by screen readers on each required field
    OwnWordsName,         // "Your own words": the own-words box, for screen readers
    PagesName,   // "Résumé pages": the tabbed pages of the main window, for screen readers
    DesignLabel, // "Design:" on the Preview page
    DesignAccessibleName, // "Design": the Preview page's list of designs, for screen readers
    DesignToolTip,        // what choosing a design does, on that list
    StepChangeDesign,     // "Change Design": the undo step of a design chosen
    // %1 (as given) names no design; %2 the designs there are, comma-separated
    CliUnknownDesign,
    DesignClassic,          // "Classic"
    DesignModern,           // "Modern"
    DesignElegant,          // "Elegant"
    DesignCompact,          // "Compact"
    ContactMissingFields,   // "Missing: %1." after the required-fields sentence, %1 the labels
    FileSavedNote,          // "Saved %1" in the status bar after an export, %1 the file's name
    OpenFolderButton,       // "Open Folder" beside that note
    SaveResumeTitle,        // "Save Resume": the title of the résumé's save dialog
    RtfFilter,              // "Rich Text Format (*.rtf)"
    MenuPrintPreview,       // "Print Preview..."
    MenuExportPdf,          // "Export as PDF..."
    MenuExportOdt,          // "Export as OpenDocument Text..."
    MenuExportText,         // "Export as Plain Text..."
    ExportPdfTitle,         // "Export as PDF"
    ExportOdtTitle,         // "Export as OpenDocument Text"
    ExportTextTitle,        // "Export as Plain Text"
    PdfFilter,              // "PDF Document (*.pdf)"
    OdtFilter,              // "OpenDocument Text (*.odt)"
    TextFilter,             // "Plain Text (*.txt)"
    AddItemButton,          // "Add Item..." on the education and experience pages
    EditItemButton,         // "Edit Item..."
    DeleteItemButton,       // "Delete Item"
    MoveItemUpTip,          // "Move item up": tooltip of the up button
    MoveItemDownTip,        // "Move item down": tooltip of the down button
    AddItemCaption,         // "Add Item": caption of an item dialog that adds
    EditItemCaption,        // "Edit Item": caption of an item dialog that edits
    AddButton,              // "Add": OK button of an item dialog that adds
    SaveButton,             // "Save": OK button of an item dialog that edits
    CancelButton,           // "Cancel"
    YearOfGraduationLabel,  // "Year of Graduation:"
    DegreeSubjectLabel,     // "Degree/Subject:"
    SchoolCollegeLabel,     // "School/College:"
    CountryLabel,           // "Country:"
    CountryNames,           // the countries after "--", one a line, "United States" first
    EnterYearOfGraduation,  // "  Please enter Year of Graduation."
    EnterDegreeSubject,     // "  Please enter Degree/Subject."
    EnterSchoolCollege,     // "  Please enter School/College."
    EnterCity,              // "  Please enter City."
    EnterState,             // "  Please enter State."
    EnterZip,               // "  Please enter Zip."
    EnterCountry,           // "  Please enter Country."
    MonthNames,             // "January" to "December", one a line
    PresentEnd,             // "Present": the end of a job the person still holds
    StartDateLabel,         // "Start Date:"
    CurrentEmployerLabel,   // "Current Employer:"
    EndDateLabel,           // "End Date:"
    ProfessionLabel,        // "Profession:"
    PositionLabel,          // "Position:"
    CompanyLabel,           // "Company:"
    DutiesGroup,            // "Duties": the group of a job's duty lists
    EnterStartDate,         // "  Please enter Start Date."
    EnterEndDate,           // "  Please enter End Date."
    EnterPosition,          // "  Please enter Position."
    EnterCompany,           // "  Please enter Company."
    LibraryFileLine,        // "File: %1": the library a fault message is about
    FileNotRegular,         // why a library cannot be read: not a regular file
    FileTooLarge,           // ... larger than %1 MB
    FileUnreadable,         // ... the system refused to read it
    FileMalformedAtLine,    // ... the XML breaks off on line %1
    FileMalformed,          // ... no XML element in it
    FileUnfinished,         // ... it ends before its last element is closed
    FileNotALibrary,        // ... well formed, but not a professions library
    WaitingForSave,         // "Vitaforge is saving %1 in another window; trying again..."
    SaveStillBusy,          // why a file was not written: another window kept saving it
    FolderNotWritable,      // ... no file can be made in its folder %1
    LibraryCannotBeWritten, // a library that is fine but cannot be written
    SystemReason,           // "The system says: %1": the reason the system gave
    ImportTooLarge,         // why an import source cannot be read: larger than %1 MB
    ImportUnsupported,      // ... not a kind of file the import reads
    ImportDamaged,          // ... damaged, or not what its name says
    ImportNotALibrary,      // ... XML, but not a professions library
    ImportNoText,           // ... a document without text
    ImportNoProfessions,    // ... text, but no profession in a layout the import reads
    ImportOverLimit,        // ... more than %1 %2 (a number and one of ImportLimitNames)
    ImportLimitNames,       // what an import counts, one a line, in CSourceFault::ELimit order
    FileMissing,            // why a file cannot be read: there is none at its path
    TemplateTooLarge,       // ... larger than %1 MB, far more than any template
    TemplateBeyondLimit,    // ... it holds more than a template may: %1 ("at most 100 jobs")
    FileNotATemplate,       // ... XML, but not a résumé template
    ProfessionNotInLibrary, // a template's profession %1 is missing from the library
    ProfessionFilterHint,   // the profession chooser's filter box, while empty
    ContactEmailMalformed,  // the contact check's line for an e-mail address without a domain
    ContactAltPhonePartial, // the contact check's line for a half-typed alternative phone
    SuggestionsListLabel,   // "Suggestions": above a list page's suggestion list
    ChosenListLabel,        // "In your résumé": above a list page's chosen items
    EditMenu,               // "&Edit": the main window's menu of undo and redo
    UndoPrefix,             // "&Undo": the undo command, before the step's name
    RedoPrefix,             // "&Redo": the redo command, before the step's name
    OwnWordsHint,           // the own-words box while empty
    OwnWordsAddButton,      // "Add": appends the own-words box's text to the résumé
    OfferInLibraryCheck,    // "Also offer it in my library"
    EditItemCommand,        // "Edit": the chosen list's context menu
    MoveUpCommand,          // "Move Up"
    MoveDownCommand,        // "Move Down"
    RemoveCommand,          // "Remove"
    StepAddItem,            // undo step names: "Add Item"
    StepRemoveItem,         // "Remove Item"
    StepMoveItem,           // "Move Item"
    StepEditItem,           // "Edit Item"
    StepChangeTitle,        // "Change Title"
    StepTyping,             // "Typing"
    StepChangeContact,      // "Change Contact Info": a choice in a contact list
    StepAddEntry,           // "Add Entry": an education or a job added
    StepEditEntry,          // "Edit Entry"
    StepDeleteEntry,        // "Delete Entry"
    StepMoveEntry,          // "Move Entry"
    SpellCheckOff,          // "Spell check is off: no dictionary was found."
    AddToDictionary,        // "Add to Dictionary": context menu item on a misspelled word
    WordListNotSaved,       // the per-user word list %1 could not be written, for reason %2
    RecoveryOffer,          // "Vitaforge was not closed normally. ... %1 ... %2 ... Recover them?"
    RecoverButton,          // "Recover"
    DiscardButton,          // "Discard"
    RecoveryUnreadable,     // "The unsaved changes to %1 cannot be opened. ... set aside in: %2"
    RecoveryNewerFormat,    // "The unsaved changes in %1 were kept by a newer version ... %2"
    ImportProfessionsTitle, // "Import Professions": the import's open dialog
    ImportXmlFilter,        // "XML Files (*.xml)"
    ImportRtfFilter,        // "Rich Text Format Files (*.rtf)"
    ImportTextFilter,       // "Text Files (*.txt)"
    ImportWordFilter,       // "Microsoft Word Files (*.doc; *.docx)"
    ImportIniFilter,        // "INI Files (*.ini)"
    ImportAllFilter,        // "All Supported Files (...)": every kind the import reads
    OutputIsSpecial,        // %1 is a device, a pipe or a socket: no output is written there
    OutputIsFolder,         // %1 is a folder (or links that end at one)
    OutputLinkLoop,         // the links of %1 never end at a file
    OutputIsSource,         // %1 is the file the output is made from
    OutputIsLibrary,        // %1 is the professions library in use
    OutputReadOnly,         // %1 is read-only, and nobody is asked (vitaforge-cli)
    OutputReplaceReadOnly,  // %1 is read-only: replace it anyway? (Yes/No)
    ProfessionGroup,        // "Profession": the profession editor's group of the profession list
    SectionGroup,           // "Section": ... of the section list
    ItemsGroup,             // "Items": ... of the items box
    AddNewProfessionButton, // "Add New..."
    RemoveProfessionButton, // "Remove"
    CloseButton,            // "Close"
    ProfessionNameLabel,    // "Profession Name:" in the Add New dialog
    LibraryFilter,          // "Vitaforge Profession Library (*.xml)"
    LibraryExtension,       // "xml": the extension a library file name gets
    SaveAsTitle,            // "Save As": the title of the editor's save dialog
    OpenTitle,              // "Open": the title of the editor's open dialog
    MenuNewFromJsonResume,  // "New from JSON Resume..."
    MenuExportJsonResume,   // "Export as JSON Resume..."
    NewFromJsonResumeTitle, // "New from JSON Resume": the open dialog
    ExportJsonResumeTitle,  // "Export as JSON Resume": the save dialog
    JsonResumeFilter,       // "JSON Resume Files (*.json)"
    JsonResumeUnreadable,   // %1 (a file name) cannot be read
    JsonResumeTooLarge,     // %1 is larger than %2 MB
    JsonResumeMalformed,    // %1 is not valid JSON: %2 (what and where)
    JsonResumeErrorAt,      // "%1 (line %2)": a JSON error and its line
    JsonResumeNotResume,    // %1 is JSON but holds no résumé
    JsonResumeNotImported,  // what of %1 had no place in the résumé: %2, one a line
    // %1 (a file name) was not written: a template holds %2, one of the
    // limits that follow ("at most %1 jobs", ... "at most %1 bytes")
    TemplateOverLimit,
    TemplateLimitJobs,
    TemplateLimitDuties,
    TemplateLimitDegrees,
    TemplateLimitListSections,
    TemplateLimitItems,
    TemplateLimitTextCharacters,
    TemplateLimitTotalCharacters,
    TemplateLimitFileBytes,
    // %1 (a file name) holds more than a résumé: %2, "more than %1 values"
    JsonResumeOverLimit,
    JsonLimitValues,
    // "more than %1 levels of nesting", and a zero byte: details of a
    // malformed file
    JsonLimitNesting,
    JsonZeroByte,
    // "%1 (given more than once; the last one was read)": a key given twice
    JsonResumeDuplicateKey,
    JsonResumePhoneItem,    // "Phone: %1": a number kept as a Personal item
    JsonResumeNoProfession, // the library has no profession named %1
    MenuExportDocx,         // "Export as Word Document..."
    ExportDocxTitle,        // "Export as Word Document"
    DocxFilter,             // "Word Document (*.docx)"
};

QString LoadText(EText text);
