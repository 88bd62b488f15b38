/*
 * Holds the program's English user-visible text. Three id-keyed hash tables, each a function-local
 * static built on its first lookup, hold string-table texts, menu item labels and window captions;
 * LoadText instead maps each EText value through a switch. One command id can appear in several
 * tables with a different text in each: ID_FILE_NEW is a status-bar prompt in StringTable and a
 * menu label in MenuTextTable. A lookup of an id or value that is not held returns an empty
 * QString rather than failing.
 */
#include "product/Strings.h"

#include <QHash>

using namespace Qt::Literals::StringLiterals;

namespace
{
// The table is built once, on the first call; the language makes that initialisation happen once
// even if threads call at the same time, and every later call gets a reference to the same table.
const QHash<int, QString>& StringTable()
{
    static const QHash<int, QString> table = {
        // Program strings
        {IDS_TOOLBAR_STANDARD, u"Standard"_s},
        {IDS_TOOLBAR_CUSTOMIZE, u"Customize..."_s},
        {IDR_MAINFRAME, u"Vitaforge\n\nTemplate\nVitaforge Template (*.vft)\n.vft\n"
                        u"Vitaforge.Template\nVitaforge Template"_s},
        {IDS_EDIT_MENU, u"Edit"_s},
        {IDS_UNITED_STATES, u"United States"_s},
        {IDS_APP_TITLE, u"Vitaforge"_s},

        // Tab captions
        {IDS_TAB_SUMMARY, u"Summary"_s},
        {IDS_TAB_OBJECTIVE, u"Objective"_s},
        {IDS_TAB_SKILLS, u"Skills"_s},
        {IDS_TAB_PERSONAL_INFO, u"Personal Info"_s},
        {IDS_TAB_REFERENCES, u"References"_s},
        {IDS_TAB_EDUCATION, u"Education"_s},
        {IDS_TAB_EXPERIENCE, u"Experience"_s},
        {IDS_TAB_PREVIEW, u"Preview"_s},

        // Messages and questions
        {IDS_ONLY_ONE_ITEM, u"You can select only one item."_s},
        {IDS_PROFESSIONS_IMPORTED, u"%d profession(/s) were imported/updated successfully."_s},
        {IDS_SETTINGS_CORRUPTED, u"The application settings are corrupted"_s},
        {IDS_DATABASE_NOT_FOUND, u"Professions database file is not found."_s},
        {IDS_DATABASE_CORRUPTED,
         u"Professions database file is corrupted or has invalid format."_s},
        {IDS_RESUME_WRITE_ERROR, u"An error occurred while saving the resume file. The file "
                                 u"could not be created or written."_s},
        {IDS_TEMPLATE_READ_ERROR, u"An error occurred while reading the resume template file. The "
                                  u"file could not be read or has invalid format."_s},
        {IDS_IMPORT_FILE_NOT_FOUND, u"The imported file cannot be found."_s},
        {IDS_IMPORT_FILE_INVALID, u"The imported file cannot be read or has invalid format."_s},
        // Word documents are read here, .doc through LibreOffice or antiword.
        {IDS_WORD_REQUIRED, u"The operation cannot be completed.\n It requires LibreOffice or "
                            u"antiword to be installed on your system."_s},
        {IDS_LIBRARY_READ_ERROR, u"File '%s' cannot be read or has invalid format."_s},
        {IDS_LIBRARY_WRITE_ERROR, u"File '%s' cannot be written to the disk."_s},
        {IDS_SAVE_CHANGES, u"Save changes to %s?"_s},
        {IDS_REMOVE_PROFESSION, u"Are you sure you want to remove this profession completely?"_s},

        // Command prompts: status-bar text, line feed, tooltip
        {ID_FILE_NEW, u"Create a new template\nNew"_s},
        {ID_FILE_OPEN, u"Open an existing template\nOpen Template"_s},
        {ID_FILE_SAVE, u"Save the active template\nSave Template"_s},
        {ID_FILE_SAVE_AS, u"Save the active template with a new name\nSave As"_s},
        {ID_FILE_SAVE_RESUME, u"Save the template as a resume in RTF format\nSave Resume"_s},
        {ID_FILE_PRINT, u"Print the resume\nPrint"_s},
        {ID_FILE_MRU_FILE1, u"Open this document"_s},
        {ID_APP_EXIT, u"Quit the application; prompts to save documents\nExit"_s},
        {ID_VIEW_TOOLBAR, u"Show or hide the toolbar\nToggle Toolbar"_s},
        {ID_VIEW_STATUS_BAR, u"Show or hide the status bar\nToggle Status Bar"_s},
        {ID_PROFESSIONS_LIBRARY, u"Create a new or edit existing library with professions "
                                 u"\nCreate/Edit a Professions Library"_s},
        {ID_PROFESSIONS_IMPORT, u"Import existing professions from a file\nImport Professions"_s},
        {ID_PROFESSIONS_EDITOR, u"Open an editor of existing porefessions\nProfession Editor"_s},
        {ID_APP_ABOUT, u"Display program information, version number and copyright\nAbout"_s},

        // Status bar indicators
        {ID_INDICATOR_CAPS, u"CAP"_s},
        {ID_INDICATOR_NUM, u"NUM"_s},
        {ID_INDICATOR_SCRL, u"SCRL"_s},
    };
    // The reference stays valid for the rest of the program, since the table is static, so callers
    // may keep it.
    return table;
}

// Labels follow the menu-text convention Qt also reads: "&" marks the next letter as the keyboard
// mnemonic and text after a tab is the shortcut shown beside the item, so "&New\tCtrl+N" gives the
// label New with N as mnemonic and Ctrl+N as shortcut. A literal ampersand would be written "&&".
const QHash<int, QString>& MenuTextTable()
{
    static const QHash<int, QString> table = {
        // Main menu
        {ID_FILE_NEW, u"&New\tCtrl+N"_s},
        {ID_FILE_OPEN, u"&Open Template...\tCtrl+O"_s},
        {ID_FILE_SAVE, u"&Save Template\tCtrl+S"_s},
        {ID_FILE_SAVE_AS, u"Save Template &As..."_s},
        {ID_FILE_SAVE_RESUME, u"Save &Resume..."_s},
        {ID_FILE_PRINT, u"&Print...\tCtrl+P"_s},
        {ID_FILE_MRU_FILE1, u"Recent File"_s},
        {ID_APP_EXIT, u"E&xit"_s},
        {ID_VIEW_TOOLBAR, u"&Toolbar"_s},
        {ID_VIEW_STATUS_BAR, u"&Status Bar"_s},
        {ID_PROFESSIONS_LIBRARY, u"Create/Edit a Professions &Library..."_s},
        {ID_PROFESSIONS_IMPORT, u"&Import Professions..."_s},
        {ID_PROFESSIONS_EDITOR, u"Profession &Editor..."_s},
        {ID_TOOLS_OPTIONS, u"Options..."_s},
        {ID_TOOLS_UPDATE, u"Update..."_s},
        {ID_HELP_HOW_TO_USE, u"&How To Use Kavello Vitaforge..."_s},
        {ID_HELP_CONTRIBUTE, u"&Contribute Your Content..."_s},
        {ID_APP_ABOUT, u"&About Vitaforge..."_s},
        {ID_LINKS_PLACEHOLDER, u"Kav&ello"_s},

        // Profession editor menu
        {ID_EDITOR_FILE_NEW, u"&New\tCtrl+N"_s},
        {ID_EDITOR_FILE_OPEN, u"&Open...\tCtrl+O"_s},
        {ID_EDITOR_FILE_SAVE, u"&Save\tCtrl+S"_s},
        {ID_EDITOR_FILE_SAVE_AS, u"Save &as..."_s},
        {ID_EDITOR_FILE_EXIT, u"E&xit"_s},
        {ID_EDITOR_EDIT_CUT, u"Cu&t\tCtrl+X"_s},
        {ID_EDITOR_EDIT_COPY, u"&Copy\tCtrl+C"_s},
        {ID_EDITOR_EDIT_PASTE, u"&Paste\tCtrl+V"_s},
        {ID_EDITOR_EDIT_DELETE, u"&Delete\tDel"_s},
    };
    return table;
}

// Dialog ids and two command ids share this table; every key must differ from the others, since a
// hash keeps one text per key and a repeated key in the list would leave only one of the two
// texts.
const QHash<int, QString>& CaptionTable()
{
    static const QHash<int, QString> table = {
        {IDD_ABOUTBOX, u"About Vitaforge"_s},
        {IDD_CONTACT_INFO, u"Contact Info"_s},
        {IDD_SELECT_PROFESSION, u"Select Resume Profession"_s},
        {IDD_ADD_EDUCATION, u"Add Education"_s},
        {IDD_ADD_EXPERIENCE, u"Add Item"_s},
        {IDD_OPTIONS, u"Options"_s},
        {IDD_PROFESSION_EDITOR, u"Profession Editor"_s},
        {IDD_ADD_NEW_PROFESSION, u"Add New"_s},

        // The help window's caption, by the command that opens it
        {ID_HELP_HOW_TO_USE, u"How To Use Kavello Vitaforge"_s},
        {ID_HELP_CONTRIBUTE, u"Contribute Your Content"_s},
    };
    return table;
}
} // namespace

// QHash::value returns a default-constructed QString for an id the table lacks, so an unknown id
// yields an empty text, never an exception or a new entry in the table.
QString LoadString(int nId)
{
    return StringTable().value(nId);
}

// Same lookup over menu labels: an id with no label gives an empty QString.
QString LoadMenuText(int nCommandId)
{
    return MenuTextTable().value(nCommandId);
}

// Same lookup over captions; dialog ids and help-command ids are both accepted.
QString LoadCaption(int nId)
{
    return CaptionTable().value(nId);
}

// The switch has no default label, so a value with no case, such as an integer cast to EText,
// falls out of it to the empty QString at the end, and compilers that check switch coverage can
// report an enumerator left without a case.
QString LoadText(EText text)
{
    switch (text)
    {
    // Top-level menu titles carry the "&" mnemonic in the same way as the entries of
    // MenuTextTable.
    case EText::MenuFile:
        return u"&File"_s;
    case EText::MenuView:
        return u"&View"_s;
    case EText::MenuProfessions:
        return u"&Professions"_s;
    case EText::MenuTools:
        return u"&Tools"_s;
    case EText::MenuLinks:
        return u"Kave&llo"_s;
    case EText::MenuHelp:
        return u"&Help"_s;
    case EText::RecentFile:
        return u"Recent File"_s;
    case EText::RequiredFieldsHeading:
        // Ends in a line feed, while each "Please enter ..." text starts with two spaces and has
        // none; appending "  Please enter City." after it gives "Please fill out all required
        // fields:\n  Please enter City.", and further lines need their own line feeds between
        // them.
        return u"Please fill out all required fields:\n"_s;
    case EText::EnterResumeFolder:
        return u"  Please enter Resume Folder."_s;
    case EText::Untitled:
        return u"Untitled"_s;
    case EText::SectionTitleLabel:
        return u"Section Title:"_s;
    case EText::ContactFirstName:
        return u"First Name:"_s;
    case EText::ContactLastName:
        return u"Last Name:"_s;
    case EText::ContactMiddleName:
        return u"Middle Name:"_s;
    case EText::ContactCityStateZip:
        return u"City, State, Zip:"_s;
    case EText::ContactPhone:
        return u"Phone:"_s;
    case EText::ContactAltPhone:
        return u"Alt. Phone:"_s;
    case EText::ContactEmail:
        return u"Email:"_s;
    case EText::RequiredStar:
        return u"*"_s;
    case EText::PhonePartSeparator:
        return u"-"_s;
    case EText::NoSelection:
        return u"--"_s;
    case EText::StateCodes:
        // Two-letter codes with one space between each; the literal is split over two source
        // lines, and the first piece ends in a space so that MO and MT stay apart once the pieces
        // are joined. Splitting on a space gives one code per entry, DC included.
        return u"AL AK AZ AR CA CO CT DE DC FL GA HI ID IL IN IA KS KY LA ME MD MA MI MN MS MO "
               u"MT NE NV NH NJ NM NY NC ND OH OK OR PA RI SC SD TN TX UT VT VA WA WV WI WY"_s;
    case EText::PhoneTypeCell:
        return u"Cell"_s;
    case EText::PhoneTypeHome:
        return u"Home"_s;
    case EText::PhoneTypeWork:
        return u"Work"_s;
    case EText::ContactFieldsRequired:
        return u"All required fields should be filled out."_s;
    case EText::OkButton:
        return u"OK"_s;
    case EText::PrintDocumentName:
        return u"Resume"_s;
    case EText::ResumeFileTitle:
        // %1 is a numbered marker of the form QString::arg fills: arg("A") gives "A – Résumé". The
        // u-prefixed literals hold UTF-16, so é and the dash are stored as written with no
        // conversion at run time; ResumeFileTitleNoName is the same title without a marker.
        return u"%1 – Résumé"_s;
    case EText::ResumeFileTitleNoName:
        return u"Résumé"_s;
    case EText::RunningPageNumber:
        // Markers are filled in number order by chained arg calls: arg(3) then arg(5) turns this
        // into "Page 3 of 5".
        return u"Page %1 of %2"_s;
    case EText::StartMonthName:
        return u"Start month"_s;
    case EText::StartYearName:
        return u"Start year"_s;
    case EText::EndMonthName:
        return u"End month"_s;
    case EText::EndYearName:
        return u"End year"_s;
    case EText::YearName:
        return u"Year"_s;
    case EText::AddToResumeName:
        return u"Add to résumé"_s;
    case EText::RemoveFromResumeName:
        return u"Remove from résumé"_s;
    case EText::MoveUpName:
        return u"Move up"_s;
    case EText::MoveDownName:
        return u"Move down"_s;
    case EText::RequiredDescription:
        return u"required"_s;
    case EText::OwnWordsName:
        return u"Your own words"_s;
    case EText::PagesName:
        return u"Résumé pages"_s;
    case EText::DesignLabel:
        return u"Design:"_s;
    case EText::DesignAccessibleName:
        return u"Design"_s;
    case EText::DesignToolTip:
        return u"How the résumé looks. New résumés start in the design chosen here."_s;
    case EText::StepChangeDesign:
        return u"Change Design"_s;
    case EText::CliUnknownDesign:
        // Two markers in one sentence; %1 stands between escaped double quotes, so the quotes are
        // part of the text.
        return u"Unknown design \"%1\". The designs are: %2."_s;
    case EText::DesignClassic:
        return u"Classic"_s;
    case EText::DesignModern:
        return u"Modern"_s;
    case EText::DesignElegant:
        return u"Elegant"_s;
    case EText::DesignCompact:
        return u"Compact"_s;
    case EText::ContactMissingFields:
        return u"Missing: %1."_s;
    case EText::FileSavedNote:
        return u"Saved %1"_s;
    case EText::OpenFolderButton:
        return u"Open Folder"_s;
    case EText::SaveResumeTitle:
        return u"Save Resume"_s;
    // Filter texts put their file patterns in parentheses after a name, the form file dialogs
    // read; "Rich Text Format (*.rtf)" shows that name and matches files ending in .rtf.
    case EText::RtfFilter:
        return u"Rich Text Format (*.rtf)"_s;
    case EText::MenuPrintPreview:
        return u"Print Preview..."_s;
    case EText::MenuExportPdf:
        return u"Export as PDF..."_s;
    case EText::MenuExportOdt:
        return u"Export as OpenDocument Text..."_s;
    case EText::MenuExportText:
        return u"Export as Plain Text..."_s;
    case EText::ExportPdfTitle:
        return u"Export as PDF"_s;
    case EText::ExportOdtTitle:
        return u"Export as OpenDocument Text"_s;
    case EText::ExportTextTitle:
        return u"Export as Plain Text"_s;
    case EText::PdfFilter:
        return u"PDF Document (*.pdf)"_s;
    case EText::OdtFilter:
        return u"OpenDocument Text (*.odt)"_s;
    case EText::TextFilter:
        return u"Plain Text (*.txt)"_s;
    case EText::AddItemButton:
        return u"Add Item..."_s;
    case EText::EditItemButton:
        return u"Edit Item..."_s;
    case EText::DeleteItemButton:
        return u"Delete Item"_s;
    case EText::MoveItemUpTip:
        return u"Move item up"_s;
    case EText::MoveItemDownTip:
        return u"Move item down"_s;
    case EText::AddItemCaption:
        return u"Add Item"_s;
    case EText::EditItemCaption:
        return u"Edit Item"_s;
    case EText::AddButton:
        return u"Add"_s;
    case EText::SaveButton:
        return u"Save"_s;
    case EText::CancelButton:
        return u"Cancel"_s;
    case EText::YearOfGraduationLabel:
        return u"Year of Graduation:"_s;
    case EText::DegreeSubjectLabel:
        return u"Degree/Subject:"_s;
    case EText::SchoolCollegeLabel:
        return u"School/College:"_s;
    case EText::CountryLabel:
        return u"Country:"_s;
    case EText::CountryNames:
        // One name per line, separated by line feeds, with no line feed after the last; names such
        // as "Bahamas, The" and "Congo, Democratic Republic of the" hold commas, so only the line
        // feed can split the list. United States comes first, before the alphabetical run.
        return u"United States\n"
               u"Afghanistan\n"
               u"Albania\n"
               u"Algeria\n"
               u"Andorra\n"
               u"Angola\n"
               u"Antigua and Barbuda\n"
               u"Argentina\n"
               u"Armenia\n"
               u"Australia\n"
               u"Austria\n"
               u"Azerbaijan\n"
               u"Bahamas, The\n"
               u"Bahrain\n"
               u"Bangladesh\n"
               u"Barbados\n"
               u"Belarus\n"
               u"Belgium\n"
               u"Belize\n"
               u"Benin\n"
               u"Bhutan\n"
               u"Bolivia\n"
               u"Bosnia and Herzegovina\n"
               u"Botswana\n"
               u"Brazil\n"
               u"Brunei\n"
               u"Bulgaria\n"
               u"Burkina Faso\n"
               u"Burma\n"
               u"Burundi\n"
               u"Cambodia\n"
               u"Cameroon\n"
               u"Canada\n"
               u"Cape Verde\n"
               u"Central African Republic\n"
               u"Chad\n"
               u"Chile\n"
               u"China\n"
               u"Colombia\n"
               u"Comoros\n"
               u"Congo, Democratic Republic of the\n"
               u"Costa Rica\n"
               u"Cote d'Ivoire\n"
               u"Croatia\n"
               u"Cuba\n"
               u"Cyprus\n"
               u"Czech Republic\n"
               u"Denmark\n"
               u"Djibouti\n"
               u"Dominica\n"
               u"Dominican Republic\n"
               u"East Timor\n"
               u"Ecuador\n"
               u"Egypt\n"
               u"El Salvador\n"
               u"Equatorial Guinea\n"
               u"Eritrea\n"
               u"Estonia\n"
               u"Ethiopia\n"
               u"Fiji\n"
               u"Finland\n"
               u"France\n"
               u"Gabon\n"
               u"Gambia, The\n"
               u"Georgia\n"
               u"Germany\n"
               u"Ghana\n"
               u"Greece\n"
               u"Grenada\n"
               u"Guatemala\n"
               u"Guinea\n"
               u"Guinea-Bissau\n"
               u"Guyana\n"
               u"Haiti\n"
               u"Holy See\n"
               u"Honduras\n"
               u"Hong Kong\n"
               u"Hungary\n"
               u"Iceland\n"
               u"India\n"
               u"Indonesia\n"
               u"Iran\n"
               u"Iraq\n"
               u"Ireland\n"
               u"Israel\n"
               u"Italy\n"
               u"Jamaica\n"
               u"Japan\n"
               u"Jordan\n"
               u"Kazakhstan\n"
               u"Kenya\n"
               u"Kiribati\n"
               u"Kosovo\n"
               u"Kuwait\n"
               u"Kyrgyzstan\n"
               u"Laos\n"
               u"Latvia\n"
               u"Lebanon\n"
               u"Lesotho\n"
               u"Liberia\n"
               u"Libya\n"
               u"Liechtenstein\n"
               u"Lithuania\n"
               u"Luxembourg\n"
               u"Macau\n"
               u"Macedonia\n"
               u"Madagascar\n"
               u"Malawi\n"
               u"Malaysia\n"
               u"Maldives\n"
               u"Mali\n"
               u"Malta\n"
               u"Marshall Islands\n"
               u"Mauritania\n"
               u"Mauritius\n"
               u"Mexico\n"
               u"Micronesia\n"
               u"Moldova\n"
               u"Monaco\n"
               u"Mongolia\n"
               u"Montenegro\n"
               u"Morocco\n"
               u"Mozambique\n"
               u"Namibia\n"
               u"Nauru\n"
               u"Nepal\n"
               u"Netherlands\n"
               u"Netherlands Antilles\n"
               u"New Zealand\n"
               u"Nicaragua\n"
               u"Niger\n"
               u"Nigeria\n"
               u"North Korea\n"
               u"Norway\n"
               u"Oman\n"
               u"Pakistan\n"
               u"Palau\n"
               u"Palestinian Territories\n"
               u"Panama\n"
               u"Papua New Guinea\n"
               u"Paraguay\n"
               u"Peru\n"
               u"Philippines\n"
               u"Poland\n"
               u"Portugal\n"
               u"Qatar\n"
               u"Romania\n"
               u"Russia\n"
               u"Rwanda\n"
               u"Saint Kitts and Nevis\n"
               u"Saint Lucia\n"
               u"Saint Vincent and the Grenadines\n"
               u"Samoa\n"
               u"San Marino\n"
               u"Sao Tome and Principe\n"
               u"Saudi Arabia\n"
               u"Senegal\n"
               u"Serbia\n"
               u"Seychelles\n"
               u"Sierra Leone\n"
               u"Singapore\n"
               u"Slovakia\n"
               u"Slovenia\n"
               u"Solomon Islands\n"
               u"Somalia\n"
               u"South Africa\n"
               u"South Korea\n"
               u"South Sudan\n"
               u"Spain\n"
               u"Sri Lanka\n"
               u"Sudan\n"
               u"Suriname\n"
               u"Swaziland\n"
               u"Sweden\n"
               u"Switzerland\n"
               u"Syria\n"
               u"Taiwan\n"
               u"Tajikistan\n"
               u"Tanzania\n"
               u"Thailand\n"
               u"Timor-Leste\n"
               u"Togo\n"
               u"Tonga\n"
               u"Trinidad and Tobago\n"
               u"Tunisia\n"
               u"Turkey\n"
               u"Turkmenistan\n"
               u"Tuvalu\n"
               u"Uganda\n"
               u"Ukraine\n"
               u"United Arab Emirates\n"
               u"United Kingdom\n"
               u"United States\n"
               u"Uruguay\n"
               u"Uzbekistan\n"
               u"Vanuatu\n"
               u"Venezuela\n"
               u"Vietnam\n"
               u"Yemen\n"
               u"Zambia\n"
               u"Zimbabwe"_s;
    // Like EnterResumeFolder, these start with two spaces and end without a line feed, each naming
    // one required field.
    case EText::EnterYearOfGraduation:
        return u"  Please enter Year of Graduation."_s;
    case EText::EnterDegreeSubject:
        return u"  Please enter Degree/Subject."_s;
    case EText::EnterSchoolCollege:
        return u"  Please enter School/College."_s;
    case EText::EnterCity:
        return u"  Please enter City."_s;
    case EText::EnterState:
        return u"  Please enter State."_s;
    case EText::EnterZip:
        return u"  Please enter Zip."_s;
    case EText::EnterCountry:
        return u"  Please enter Country."_s;
    case EText::MonthNames:
        // Twelve names separated by line feeds; after a split, index 0 is January and index 11
        // December, so a month number m from 1 to 12 is found at m - 1, e.g. 3 at index 2, March.
        return u"January\nFebruary\nMarch\nApril\nMay\nJune\nJuly\nAugust\nSeptember\n"
               u"October\nNovember\nDecember"_s;
    case EText::PresentEnd:
        return u"Present"_s;
    case EText::StartDateLabel:
        return u"Start Date:"_s;
    case EText::CurrentEmployerLabel:
        return u"Current Employer:"_s;
    case EText::EndDateLabel:
        return u"End Date:"_s;
    case EText::ProfessionLabel:
        return u"Profession:"_s;
    case EText::PositionLabel:
        return u"Position:"_s;
    case EText::CompanyLabel:
        return u"Company:"_s;
    case EText::DutiesGroup:
        return u"Duties"_s;
    case EText::EnterStartDate:
        return u"  Please enter Start Date."_s;
    case EText::EnterEndDate:
        return u"  Please enter End Date."_s;
    case EText::EnterPosition:
        return u"  Please enter Position."_s;
    case EText::EnterCompany:
        return u"  Please enter Company."_s;
    case EText::LibraryFileLine:
        return u"File: %1"_s;
    case EText::FileNotRegular:
        return u"It is not a regular file."_s;
    case EText::FileTooLarge:
        // %1 takes the size limit in megabytes; the sentence starts with "It", as the other File
        // and Import reasons do.
        return u"It is larger than %1 MB, far more than any professions library."_s;
    case EText::FileUnreadable:
        return u"It cannot be read."_s;
    case EText::FileMalformedAtLine:
        // %1 is a line number in the XML.
        return u"It is damaged: its XML breaks off on line %1."_s;
    case EText::FileMalformed:
        return u"It is empty or holds no XML."_s;
    case EText::FileUnfinished:
        return u"It ends before its last element is closed: the file may have been cut off "
               u"while it was copied or saved."_s;
    case EText::FileNotALibrary:
        return u"It does not hold a professions library."_s;
    case EText::WaitingForSave:
        // %1 sits mid-sentence; SaveStillBusy below is the text with no marker.
        return u"Vitaforge is saving %1 in another window; trying again..."_s;
    case EText::SaveStillBusy:
        return u"Another Vitaforge window is still saving it. Nothing was changed; try again "
               u"when that window has finished."_s;
    case EText::FolderNotWritable:
        return u"Vitaforge cannot create files in its folder, %1."_s;
    case EText::LibraryCannotBeWritten:
        return u"Professions database file cannot be written. The file is fine and nothing in "
               u"it was changed."_s;
    case EText::SystemReason:
        return u"The system says: %1."_s;
    case EText::ImportTooLarge:
        return u"It is larger than %1 MB, the most that an import reads."_s;
    case EText::ImportUnsupported:
        // Lists the same six kinds that the import filters further down name: XML, TXT, RTF, INI,
        // DOC and DOCX.
        return u"Vitaforge imports XML, TXT, RTF, INI, DOC and DOCX files, and this is none "
               u"of them."_s;
    case EText::ImportDamaged:
        return u"It is damaged, or it is not the kind of file its name says."_s;
    case EText::ImportNotALibrary:
        return u"It is XML, but it holds no professions library."_s;
    case EText::ImportNoText:
        return u"It holds no text."_s;
    case EText::ImportNoProfessions:
        return u"It holds no profession in a layout that the import reads."_s;
    case EText::ImportOverLimit:
        // Two markers, a count and a noun phrase; the phrases of ImportLimitNames fit as %2, e.g.
        // 500 and "lines" give "It holds more than 500 lines, more than a professions library
        // takes."
        return u"It holds more than %1 %2, more than a professions library takes."_s;
    case EText::FileMissing:
        return u"There is no file at that path."_s;
    case EText::TemplateTooLarge:
        return u"It is larger than %1 MB, far more than any résumé template."_s;
    case EText::TemplateBeyondLimit:
        return u"It holds more than a résumé template may: %1."_s;
    case EText::FileNotATemplate:
        return u"It does not hold a résumé template."_s;
    case EText::ImportLimitNames:
        // Seven plural phrases separated by line feeds, with none after the last; after a split,
        // index 0 is "professions" and index 6 "sections".
        return u"professions\nitems\ncharacters in one item or line\ncharacters of text\n"
               u"levels of nested elements\nlines\nsections"_s;
    case EText::ProfessionNotInLibrary:
        // The double line feed leaves a blank line between the two paragraphs; %1 stands between
        // escaped double quotes.
        return u"The profession \"%1\" of this résumé is not in the professions library.\n\n"
               u"Add it with the Profession Editor (Professions menu), or choose another "
               u"library in Options (Tools menu)."_s;
    case EText::ProfessionFilterHint:
        return u"Type part of a name to narrow the list, e.g. nurse"_s;
    case EText::ContactEmailMalformed:
        return u"The e-mail address needs an \"@\" and a domain, such as name@example.com."_s;
    case EText::ContactAltPhonePartial:
        return u"The alternative phone number must be complete or left empty."_s;
    case EText::SuggestionsListLabel:
        return u"Suggestions"_s;
    case EText::ChosenListLabel:
        return u"In your résumé"_s;
    case EText::EditMenu:
        return u"&Edit"_s;
    // Undo and Redo carry their mnemonics too, U and R.
    case EText::UndoPrefix:
        return u"&Undo"_s;
    case EText::RedoPrefix:
        return u"&Redo"_s;
    case EText::OwnWordsHint:
        return u"Write your own and press Enter"_s;
    case EText::OwnWordsAddButton:
        return u"Add"_s;
    case EText::OfferInLibraryCheck:
        return u"Also offer it in my library"_s;
    case EText::EditItemCommand:
        return u"Edit"_s;
    case EText::MoveUpCommand:
        return u"Move Up"_s;
    case EText::MoveDownCommand:
        return u"Move Down"_s;
    case EText::RemoveCommand:
        return u"Remove"_s;
    // The Step texts are short action names with no marker and no mnemonic.
    case EText::StepAddItem:
        return u"Add Item"_s;
    case EText::StepRemoveItem:
        return u"Remove Item"_s;
    case EText::StepMoveItem:
        return u"Move Item"_s;
    case EText::StepEditItem:
        return u"Edit Item"_s;
    case EText::StepChangeTitle:
        return u"Change Title"_s;
    case EText::StepTyping:
        return u"Typing"_s;
    case EText::StepChangeContact:
        return u"Change Contact Info"_s;
    case EText::StepAddEntry:
        return u"Add Entry"_s;
    case EText::StepEditEntry:
        return u"Edit Entry"_s;
    case EText::StepDeleteEntry:
        return u"Delete Entry"_s;
    case EText::StepMoveEntry:
        return u"Move Entry"_s;
    case EText::SpellCheckOff:
        return u"Spell check is off: no dictionary was found."_s;
    case EText::AddToDictionary:
        return u"Add to Dictionary"_s;
    case EText::WordListNotSaved:
        // %1 stands mid-sentence and %2 at the end after a space, so a second sentence can follow
        // the first.
        return u"The word is known for this session only: your word list %1 could not be "
               u"written. %2"_s;
    case EText::RecoveryOffer:
        // Two markers and a blank line before the closing question, like ProfessionNotInLibrary.
        return u"Vitaforge was not closed normally. Unsaved changes to \"%1\" were kept on %2.\n\n"
               u"Recover them, or discard them?"_s;
    case EText::RecoverButton:
        return u"Recover"_s;
    case EText::DiscardButton:
        return u"Discard"_s;
    case EText::RecoveryUnreadable:
        // The line feed before %2 puts what fills it on a line of its own, here and in
        // RecoveryNewerFormat.
        return u"The unsaved changes to \"%1\" cannot be opened. They were set aside in:\n%2"_s;
    case EText::RecoveryNewerFormat:
        return u"The unsaved changes in %1 were kept by a newer version of Vitaforge and "
               u"cannot be opened here. They were set aside in:\n%2"_s;
    case EText::ImportProfessionsTitle:
        return u"Import Professions"_s;
    case EText::ImportXmlFilter:
        return u"XML Files (*.xml)"_s;
    case EText::ImportRtfFilter:
        return u"Rich Text Format Files (*.rtf)"_s;
    case EText::ImportTextFilter:
        return u"Text Files (*.txt)"_s;
    case EText::ImportWordFilter:
        return u"Microsoft Word Files (*.doc; *.docx)"_s;
    case EText::ImportIniFilter:
        return u"INI Files (*.ini)"_s;
    case EText::ImportAllFilter:
        // Names all six patterns of the filters above in one list; the Word filter gives two of
        // them.
        return u"All Supported Files (*.xml; *.rtf; *.txt; *.doc; *.docx; *.ini)"_s;
    case EText::OutputIsSpecial:
        return u"Cannot write to \"%1\": it is a device, a pipe or a socket, not a file."_s;
    case EText::OutputIsFolder:
        return u"Cannot write to \"%1\": it is a folder."_s;
    case EText::OutputLinkLoop:
        return u"Cannot write to \"%1\": its links never end at a file."_s;
    case EText::OutputIsSource:
        return u"Cannot write to \"%1\": the output is made from that file."_s;
    case EText::OutputIsLibrary:
        return u"Cannot write to \"%1\": it is the professions library in use."_s;
    case EText::OutputReadOnly:
        return u"Cannot replace \"%1\": the file is read-only."_s;
    case EText::OutputReplaceReadOnly:
        return u"\"%1\" is read-only.\nDo you want to replace it?"_s;
    case EText::ProfessionGroup:
        return u"Profession"_s;
    case EText::SectionGroup:
        return u"Section"_s;
    case EText::ItemsGroup:
        return u"Items"_s;
    case EText::AddNewProfessionButton:
        return u"Add New..."_s;
    case EText::RemoveProfessionButton:
        return u"Remove"_s;
    case EText::CloseButton:
        return u"Close"_s;
    case EText::ProfessionNameLabel:
        return u"Profession Name:"_s;
    case EText::LibraryFilter:
        return u"Vitaforge Profession Library (*.xml)"_s;
    // The extension has no leading dot, unlike the ".vft" field of the IDR_MAINFRAME string.
    case EText::LibraryExtension:
        return u"xml"_s;
    case EText::SaveAsTitle:
        return u"Save As"_s;
    case EText::OpenTitle:
        return u"Open"_s;
    case EText::MenuNewFromJsonResume:
        return u"New from JSON Resume..."_s;
    case EText::MenuExportJsonResume:
        return u"Export as JSON Resume..."_s;
    case EText::NewFromJsonResumeTitle:
        return u"New from JSON Resume"_s;
    case EText::ExportJsonResumeTitle:
        return u"Export as JSON Resume"_s;
    case EText::JsonResumeFilter:
        return u"JSON Resume Files (*.json)"_s;
    case EText::JsonResumeUnreadable:
        return u"%1 cannot be read."_s;
    case EText::JsonResumeTooLarge:
        return u"%1 is larger than %2 MB, which no résumé is. It was not read."_s;
    case EText::JsonResumeMalformed:
        return u"%1 is not a JSON file: %2."_s;
    case EText::JsonResumeErrorAt:
        return u"%1 (line %2)"_s;
    case EText::JsonResumeNotResume:
        return u"%1 holds no JSON Resume: it has none of the parts basics, work, education, "
               u"skills, interests or references."_s;
    case EText::JsonResumeNotImported:
        return u"These parts of %1 have no place in a Vitaforge résumé and were not "
               u"imported:\n%2"_s;
    case EText::TemplateOverLimit:
        // Ends in %2; the TemplateLimit phrases below each carry their own %1 and read as the end
        // of this sentence, e.g. "at most 20 jobs".
        return u"%1 was not written: a résumé template holds %2."_s;
    case EText::TemplateLimitJobs:
        return u"at most %1 jobs"_s;
    case EText::TemplateLimitDuties:
        return u"at most %1 duties in all jobs together"_s;
    case EText::TemplateLimitDegrees:
        return u"at most %1 degrees"_s;
    case EText::TemplateLimitListSections:
        return u"at most %1 list sections"_s;
    case EText::TemplateLimitItems:
        return u"at most %1 items in all list sections together"_s;
    case EText::TemplateLimitTextCharacters:
        return u"at most %1 characters in one text"_s;
    case EText::TemplateLimitTotalCharacters:
        return u"at most %1 characters of text in all"_s;
    case EText::TemplateLimitFileBytes:
        return u"at most %1 bytes"_s;
    case EText::JsonResumeOverLimit:
        // Same shape as TemplateOverLimit: the JsonLimit phrases and JsonZeroByte read after
        // "does:", and JsonZeroByte is the only one without a marker.
        return u"%1 holds more than any résumé does: %2. It was not read."_s;
    case EText::JsonLimitValues:
        return u"more than %1 values"_s;
    case EText::JsonLimitNesting:
        return u"more than %1 levels of nesting"_s;
    case EText::JsonZeroByte:
        return u"a zero byte, which no JSON text holds"_s;
    case EText::JsonResumeDuplicateKey:
        // %1 followed by a fixed remark in parentheses.
        return u"%1 (given more than once; the last one was read)"_s;
    case EText::JsonResumePhoneItem:
        return u"Phone: %1"_s;
    case EText::JsonResumeNoProfession:
        return u"The professions library has no profession named \"%1\"."_s;
    case EText::MenuExportDocx:
        return u"Export as Word Document..."_s;
    case EText::ExportDocxTitle:
        return u"Export as Word Document"_s;
    case EText::DocxFilter:
        return u"Word Document (*.docx)"_s;
    }
    // Reached only for a value that matches no case, since every case above returns.
    return QString();
}
