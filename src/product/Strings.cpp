#include "product/Strings.h"

#include <QHash>

using namespace Qt::Literals::StringLiterals;

namespace
{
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
        {IDS_PROFESSIONS_IMPORTED, u"%d profession(/s) were imported/updated succesfully."_s},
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
        {IDS_WORD_REQUIRED, u"The operation cannot be completed.\n It requires Microsoft Word "
                            u"application to be installed on your system."_s},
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
    return table;
}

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

QString LoadString(int nId)
{
    return StringTable().value(nId);
}

QString LoadMenuText(int nCommandId)
{
    return MenuTextTable().value(nCommandId);
}

QString LoadCaption(int nId)
{
    return CaptionTable().value(nId);
}

QString LoadText(EText text)
{
    switch (text)
    {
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
        return u"AL AK AZ AR CA CO CT DE FL GA HI ID IL IN IA KS KY LA ME MD MA MI MN MS MO "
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
    case EText::SaveResumeTitle:
        return u"Save Resume"_s;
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
    }
    return QString();
}
