// Catalogue of the language lines the program shows: each constant is a 1-based line
// number of the language files (sozlash/til/N.til), with where its text appears.
#pragma once

namespace jadvalon::lines {

// Main window, file commands and questions.
inline constexpr int kMainWindowTitle = 1;  // main window caption, after the project name and " - "
// Save as: follows the quoted name of an existing file.
inline constexpr int kOverwriteQuestion = 2;
// Open: follows the quoted file name on the second line of the message.
inline constexpr int kFileNotFoundTail = 3;
// Open: first line of the message for a file that does not exist.
inline constexpr int kFileNotFoundHead = 4;
inline constexpr int kConfirmDialogTitle = 6;  // title of the yes/no confirmation dialog
// Unsaved-changes question, after the quoted project name and a blank.
inline constexpr int kUnsavedChangesQuestion = 7;
// Display name of a project never saved, followed by the extension.
inline constexpr int kUntitledProjectName = 8;
// 30-minute save reminder, after the quoted project name and a blank.
inline constexpr int kSaveReminderQuestion = 9;
// Project-file extension appended to chosen and untitled names.
inline constexpr int kProjectFileExtension = 19;

// Main menu.
inline constexpr int kMenuFile = 11;            // main menu: the File menu
inline constexpr int kMenuNewProject = 12;      // File menu: new project (Ctrl+N)
inline constexpr int kMenuOpen = 13;            // File menu: open a project (Ctrl+O)
inline constexpr int kMenuSave = 14;            // File menu: save (Ctrl+S)
inline constexpr int kMenuSaveAs = 15;          // File menu: save as
inline constexpr int kMenuClearTimetable = 16;  // File menu: clear the timetable (Ctrl+T)
inline constexpr int kMenuExamples = 17;        // File menu: examples (Ctrl+M)
inline constexpr int kMenuExit = 18;            // File menu: exit (Alt+F4)
inline constexpr int kMenuSettings = 20;        // main menu: the Settings menu
inline constexpr int kMenuLanguage = 21;        // Settings menu: the language submenu
// Settings menu item (with its "..."); without the dots (UiTexts::title) the translation
// editor's title.
inline constexpr int kMenuTranslationEditor = 22;
inline constexpr int kMenuAppearance = 23;  // Settings menu: visual style and icon set dialog
// Names of languages 1-4: language menu items, translation editor's language list and its
// column-1 header; each language is named in its own script.
inline constexpr int kLanguageNameFirst = 24;
inline constexpr int kLanguageCount = 4;         // number of lines in the block above
inline constexpr int kMenuHelp = 28;             // main menu: the Help menu
inline constexpr int kMenuUserManual = 29;       // Help menu: opens the user manual
inline constexpr int kMenuCheckForUpdates = 30;  // Help menu: update check

// School tab, start page and main tabs.
// School tab label and report signature block: deputy director.
inline constexpr int kDeputyDirectorLabel = 37;
// School tab label and report signature block: psychologist.
inline constexpr int kPsychologistLabel = 38;
inline constexpr int kTabSchool = 41;               // main tab 1 caption: school settings
inline constexpr int kTabLists = 42;                // main tab 2 caption: lists
inline constexpr int kTabTimetable = 43;            // main tab 3 caption: timetable board
inline constexpr int kTabSubstitutions = 44;        // main tab 4 caption: substitution journal
inline constexpr int kStartNewProject = 45;         // start page button: new project
inline constexpr int kStartOpenProject = 46;        // start page button: open a project
inline constexpr int kStartExamples = 47;           // start page button: examples
inline constexpr int kStartLastProject = 48;        // start page label before the last-project link
inline constexpr int kSchoolPageDetails = 49;       // school tab page button 1: school details
inline constexpr int kSchoolPageWorkingDays = 50;   // school tab page button 2: working days
inline constexpr int kSchoolPageShifts = 51;        // school tab page button 3: shifts
inline constexpr int kSchoolPagePeriodTimes = 52;   // school tab page button 4: period times
inline constexpr int kSchoolInstitutionLabel = 53;  // school tab label: institution name
inline constexpr int kSchoolDirectorLabel = 54;     // school tab label: director
inline constexpr int kSchoolTownLabel = 55;         // school tab label: town or district
inline constexpr int kSchoolAcademicYearLabel = 56;  // school tab label: academic year
inline constexpr int kSchoolWorkingDaysLabel = 57;   // school tab label: working days per week
inline constexpr int kShiftFirstPeriodLabel = 58;    // shift page label: first period of the shift
// Shift page label: lessons per day of the shift.
inline constexpr int kShiftLessonsPerDayLabel = 59;
inline constexpr int kPeriodTimesLabel = 60;  // period times page label above the fourteen edits
inline constexpr int kFiveDayWeekNote = 62;   // working days page note, shown for a five-day week

// Days and shifts.
// Full names of days 1-7 (Monday first): project header, teacher dialog's day boxes,
// substitution day list, report headings; at most 20 characters.
inline constexpr int kFullDayNameFirst = 65;
inline constexpr int kDayNameCount = 7;  // number of lines in the block above
// Short names of days 1-7: grid headers and row labels; at most 10 characters.
inline constexpr int kShortDayNameFirst = 72;
// Names of shifts 1-3: shift pages, shift chooser and bulk shift setting.
inline constexpr int kShiftNameFirst = 82;
inline constexpr int kShiftCount = 3;  // number of lines in the block above

// Daily maximum, availability and bulk settings.
// Daily-maximum dialog title, followed by the teacher's name.
inline constexpr int kDailyMaximumDialogTitle = 87;
inline constexpr int kDailyMaximumLabel = 88;  // daily-maximum dialog: label of the up-down
// Daily-maximum dialog: confirm applying it to ticked teachers.
inline constexpr int kDailyMaximumBulkQuestion = 89;
// Availability dialog title (then " - " and the record) and label.
inline constexpr int kAvailabilityTitle = 91;
// Availability copy button; also the bulk button of the shift/branch dialog.
inline constexpr int kApplyToClasses = 92;
// Availability copy button; also the difficulty dialog's copy button.
inline constexpr int kApplyToSubjects = 93;
inline constexpr int kApplyToRooms = 94;  // availability copy button: to rooms
// Availability copy button; also the daily-maximum dialog's bulk button.
inline constexpr int kApplyToTeachers = 95;
// Availability dialog: confirm copying to classes.
inline constexpr int kCopyAvailabilityToClassesQuestion = 96;
// Availability dialog: confirm copying to subjects.
inline constexpr int kCopyAvailabilityToSubjectsQuestion = 97;
// Availability dialog: confirm copying to rooms.
inline constexpr int kCopyAvailabilityToRoomsQuestion = 98;
// Availability dialog: confirm copying to teachers.
inline constexpr int kCopyAvailabilityToTeachersQuestion = 99;

// Timetable board view buttons and journal hints.
inline constexpr int kViewClasses = 101;   // timetable board: view-switch button for classes
inline constexpr int kViewRooms = 103;     // timetable board: view-switch button for rooms
inline constexpr int kViewTeachers = 104;  // timetable board: view-switch button for teachers
// Substitution journal: hint of the new-record button; lists tab: the Add command.
inline constexpr int kHintNewRecord = 106;
// Substitution journal: hint of the delete-record button; lists tab: the Delete command.
inline constexpr int kHintDeleteRecord = 109;

// List questions, totals and loads.
// Confirm giving every teacher a new random colour.
inline constexpr int kRecolourTeachersQuestion = 114;
// Paste names question, before the number of clipboard lines.
inline constexpr int kPasteQuestionHead = 115;
// Paste names question, after the number of clipboard lines.
inline constexpr int kPasteQuestionTail = 116;
// Totals: before a blank and a number (list rows, ticks, loads, slots).
inline constexpr int kTotalLabel = 117;
inline constexpr int kTotalItemsUnit = 118;  // totals: after the number of rows or ticked entries
inline constexpr int kTotalHoursUnit = 119;  // totals: after a load in hours or a count of periods

// Class dialog and class list.
inline constexpr int kClassDialogTitle = 121;     // class dialog title
inline constexpr int kClassNameLabel = 122;       // class dialog label: full name
inline constexpr int kClassShortNameLabel = 123;  // class dialog label: short name
inline constexpr int kClassGradeLabel = 124;      // class dialog label: grade
inline constexpr int kClassShiftLabel = 125;      // class dialog label: shift
inline constexpr int kClassBranchLabel = 126;     // class dialog label: branch
// Names of branches 0-3: class dialog list, branch chooser, print dialog's branch filter.
inline constexpr int kBranchNameFirst = 127;
inline constexpr int kBranchNameCount = 4;         // number of lines in the block above
inline constexpr int kClassListHeaderFirst = 131;  // class list column headers 0-6
inline constexpr int kClassListHeaderCount = 7;    // number of lines in the block above
inline constexpr int kClassListHeaderName = 131;   // also the name column of class selection lists
// Also the short-name column of class selection lists.
inline constexpr int kClassListHeaderShortName = 132;
inline constexpr int kMainBranchText = 138;  // class list branch column for branch 0
// Class list branch column: follows the branch number.
inline constexpr int kBranchNumberSuffix = 139;

// Subject dialog, difficulty and subject list.
inline constexpr int kSubjectDialogTitle = 141;     // subject dialog title
inline constexpr int kSubjectNameLabel = 142;       // subject dialog label: full name
inline constexpr int kSubjectShortNameLabel = 143;  // subject dialog label: short name
// Subject and difficulty dialogs: difficulty weight.
inline constexpr int kSubjectDifficultyLabel = 144;
// Difficulty dialog title, then " - " and the subject.
inline constexpr int kDifficultyDialogTitle = 145;
// Subject and difficulty dialogs: group box of the band weights.
inline constexpr int kDifficultyBandsGroup = 146;
// Labels of the seven grade-band weights (grades 1-4, 5, 6, 7, 8, 9, 10-11).
inline constexpr int kDifficultyBandLabelFirst = 147;
inline constexpr int kDifficultyBandCount = 7;  // number of lines in the block above
// Difficulty dialog: confirm copying to ticked subjects.
inline constexpr int kCopyDifficultyQuestion = 154;
// Shift chooser title, after the class's name and short name.
inline constexpr int kShiftChooserTitleTail = 155;
// Bulk shift dialog: title of the shift choice; also the <title> of the HTML report page
// (the report's own title is kReportTitle).
inline constexpr int kShiftGroupTitle = 156;
inline constexpr int kBranchChooserTitle = 157;  // branch chooser title
inline constexpr int kBranchGroupTitle = 158;    // bulk branch dialog: title of the branch choice
// Bulk shift dialog: confirm before changing the ticked classes.
inline constexpr int kBulkShiftQuestion = 159;
// Bulk branch dialog: confirm before changing the ticked classes.
inline constexpr int kBulkBranchQuestion = 160;
inline constexpr int kSubjectListHeaderFirst = 161;  // subject list column headers 0-4
inline constexpr int kSubjectListHeaderCount = 5;    // number of lines in the block above
// Also the name column of subject selection lists.
inline constexpr int kSubjectListHeaderName = 161;
// Also the short-name column of subject selection lists.
inline constexpr int kSubjectListHeaderShortName = 162;

// Catalogue of subjects for the automatic fill.
// Full names of the 35 catalogue subjects of the automatic subject fill.
inline constexpr int kCatalogueSubjectNameFirst = 171;
inline constexpr int kCatalogueSubjectCount = 35;  // number of lines in the block above
// Short names of the 35 catalogue subjects; at most 10 characters.
inline constexpr int kCatalogueSubjectShortNameFirst = 211;

// Automatic classes and class letters.
inline constexpr int kAutoClassesTitle = 251;  // automatic classes dialog title
// Automatic classes dialog: labels of the counters for grades 1-11.
inline constexpr int kAutoClassesGradeLabelFirst = 252;
inline constexpr int kAutoClassesGradeCount = 11;  // number of lines in the block above
// Letter dialog: the six alphabets; the k-th character names the k-th parallel class.
inline constexpr int kClassLetterAlphabetFirst = 271;
inline constexpr int kClassLetterAlphabetCount = 6;  // number of lines in the block above
// Program's own additions to the lists tab: the automatic fill command (tool strip, context
// menu, Ctrl+Insert), and the teachers list's command that gives all of one teacher's lessons
// to another. "%1", "%2" ... stand for names and counts.
inline constexpr int kListAutomaticFill = 263;
inline constexpr int kListReplaceTeacher = 264;    // command, and (without its dots) dialog title
inline constexpr int kReplaceTeacherTarget = 265;  // dialog label: %1 the teacher who leaves
// Question: %1 the teacher who leaves, %2 lessons, %3 periods on the timetable, %4 the new one.
inline constexpr int kReplaceTeacherQuestion = 266;
// Refusal: %1 the new teacher is busy on day %2, period %3 with class %4.
inline constexpr int kReplaceTeacherClash = 267;
// Refusal: %1 the new teacher has the other group of a lesson of class %2.
inline constexpr int kReplaceTeacherOtherGroup = 268;
inline constexpr int kReplaceTeacherNoLessons = 269;  // message: %1 has no lessons
// Automatic fill: every name it would make is in the list already.
inline constexpr int kAutomaticFillNothingNew = 270;
// Replace teacher: the list holds no second teacher.
inline constexpr int kReplaceTeacherNoOther = 284;
// Refusal: %1 the new teacher cannot take the stand-in on date %2, period %3 (absent that day or
// standing in elsewhere then, by the journal).
inline constexpr int kReplaceTeacherStandInClash = 285;
// Second line of the question: %1 stand-ins from today on that pass to %2, the new teacher.
inline constexpr int kReplaceTeacherStandIns = 286;

// Room dialog, room list and automatic rooms.
inline constexpr int kRoomDialogTitle = 281;      // room dialog title
inline constexpr int kRoomNameLabel = 282;        // room dialog label: full name
inline constexpr int kRoomShortNameLabel = 283;   // room dialog label: short name
inline constexpr int kRoomListHeaderFirst = 291;  // room list column headers 0-3
inline constexpr int kRoomListHeaderCount = 4;    // number of lines in the block above
inline constexpr int kRoomListHeaderName = 291;   // also the name column of room selection lists
// Also the short-name column of room selection lists.
inline constexpr int kRoomListHeaderShortName = 292;
inline constexpr int kAutoRoomsTitle = 301;   // automatic rooms dialog title
inline constexpr int kAutoRoomsPrompt = 302;  // automatic rooms dialog prompt
// Name of an automatic room, after "k-"; the automatic fill names rooms with kAutoRoomName.
inline constexpr int kAutoRoomNameSuffix = 303;

// Teacher dialog, teacher list and automatic teachers.
inline constexpr int kTeacherDialogTitle = 311;      // teacher dialog title
inline constexpr int kTeacherNameLabel = 312;        // teacher dialog label: full name
inline constexpr int kTeacherShortNameLabel = 313;   // teacher dialog label: short name
inline constexpr int kTeacherColourLabel = 314;      // teacher dialog label: colour
inline constexpr int kTeacherMethodDaysLabel = 315;  // teacher dialog: group box of the method days
inline constexpr int kTeacherPhoneLabel = 317;       // teacher dialog label: phone
inline constexpr int kTeacherDailyMaximumLabel = 318;  // teacher dialog label: daily maximum
inline constexpr int kTeacherNoGapsBox = 319;          // teacher dialog check box: gaps flag
inline constexpr int kTeacherParallelBox = 320;        // teacher dialog check box: parallel flag
inline constexpr int kTeacherListHeaderFirst = 321;    // teacher list column headers 0-8
inline constexpr int kTeacherListHeaderCount = 9;      // number of lines in the block above
// Also the name column of teacher selection lists.
inline constexpr int kTeacherListHeaderName = 321;
// Also the short-name column of teacher selection lists.
inline constexpr int kTeacherListHeaderShortName = 322;
inline constexpr int kAutoTeachersTitle = 331;   // automatic teachers dialog title
inline constexpr int kAutoTeachersPrompt = 332;  // automatic teachers dialog prompt
// Name of an automatic teacher, after "k-"; the automatic fill uses kAutoTeacherName.
inline constexpr int kAutoTeacherNameSuffix = 333;
// Short name of an automatic teacher, after "k-"; the automatic fill uses
// kAutoTeacherShortName.
inline constexpr int kAutoTeacherShortNameSuffix = 334;

// Table limits.
inline constexpr int kClassesTableFull = 342;   // message: class table full (add refused)
inline constexpr int kSubjectsTableFull = 343;  // message: subject table full (add refused)
inline constexpr int kRoomsTableFull = 344;     // message: room table full (add refused)
// Message: teacher table or lesson table full (add refused).
inline constexpr int kTeachersTableFull = 345;
inline constexpr int kLessonsTableFull = 345;  // the lesson table shares the teachers' message
inline constexpr int kClearTimetableQuestion = 347;  // board: confirm clearing unlocked placements

// Board view kinds and the duplicate-lesson question.
inline constexpr int kViewKindClasses = 361;   // board view kind list: classes
inline constexpr int kViewKindTeachers = 362;  // board view kind list: teachers
inline constexpr int kViewKindRooms = 363;     // board view kind list: rooms
// Duplicate lesson question: after the quoted class name.
inline constexpr int kDuplicateLessonPart1 = 364;
// Duplicate lesson question: after the existing hours.
inline constexpr int kDuplicateLessonPart2 = 365;
// Duplicate lesson question: after the quoted subject name.
inline constexpr int kDuplicateLessonPart3 = 366;
inline constexpr int kDuplicateLessonPart4 = 367;  // duplicate lesson question: after the new hours
// Week 1 of the cycle: conflict rows and substitution week list.
inline constexpr int kWeekOne = 371;
// Week 2 of the cycle: conflict rows and substitution week list.
inline constexpr int kWeekTwo = 372;

// Distribution viewer.
// Lists tab link and distribution window caption: curriculum plan.
inline constexpr int kCurriculumPlan = 373;
// Lists tab link and distribution window caption: teacher loads.
inline constexpr int kTeacherLoadSheet = 374;
inline constexpr int kLoadSheetTotalsRow = 375;    // load sheet: teacher column of the totals row
inline constexpr int kPlanSubjectsHeader = 376;    // curriculum plan: header of the subject column
inline constexpr int kPlanTotalsRow = 377;         // curriculum plan: label of the totals row
inline constexpr int kLoadSheetTotalColumn = 378;  // load sheet: header of the total column
inline constexpr int kLoadSheetSubjectHeader = 379;  // load sheet: header of the subject column
inline constexpr int kLoadSheetAllSubjects = 380;    // load sheet: subject column of the totals row
inline constexpr int kPlanFilterLabel = 396;         // curriculum plan: label of the subject filter
inline constexpr int kLoadSheetFilterLabel = 397;    // load sheet: label of the teacher filter
inline constexpr int kFilterAll = 398;  // distribution filters: first entry, all entities

// Generator options.
inline constexpr int kGeneratorDialogTitle = 411;  // generator options dialog title
inline constexpr int kGeneratorStart = 412;        // generator options: start button
// Generator options: check box, ticked = rooms are ignored.
inline constexpr int kGeneratorIgnoreRooms = 413;
// Generator options: check box for compact teacher days.
inline constexpr int kGeneratorTeacherGaps = 415;
inline constexpr int kGeneratorLevelGroup = 418;  // generator options: frame of the iteration level
inline constexpr int kGeneratorLevelNormal = 419;   // generator options: level 1 label
inline constexpr int kGeneratorLevelHigh = 420;     // generator options: level 2 label
inline constexpr int kGeneratorLevelComplex = 421;  // generator options: level 3 label

// Method days and the selection list.
// Method-day dialog title, then " - " and the teacher.
inline constexpr int kMethodDaysDialogTitle = 431;
inline constexpr int kMethodDaysLabel = 432;  // method-day dialog label above the day boxes
inline constexpr int kCopyMethodDays = 433;   // method-day dialog: copy to other teachers button
// Method-day dialog: confirm copying to ticked teachers.
inline constexpr int kCopyMethodDaysQuestion = 434;
inline constexpr int kSelectionDialogTitle = 441;  // selection list dialog title
// Selection list title for classes; also the lists tab's classes button and list title.
inline constexpr int kSelectionClassesTitle = 442;
// Selection list title for subjects; also the lists tab's subjects button and list title.
inline constexpr int kSelectionSubjectsTitle = 443;
// Selection list title for rooms; also the lists tab's rooms button and list title.
inline constexpr int kSelectionRoomsTitle = 444;
// Selection list title for teachers; also the lists tab's teachers button and list title.
inline constexpr int kSelectionTeachersTitle = 445;
inline constexpr int kSelectionPrompt = 446;  // selection list dialog prompt

// Board popup menu, letter dialog, lesson rooms.
// Board popup on a header: lock the column's placements.
inline constexpr int kPopupLockColumn = 461;
// Board popup on a header: unlock the column's placements.
inline constexpr int kPopupUnlockColumn = 462;
inline constexpr int kPopupClearColumn = 463;      // board popup on a header: clear the column
inline constexpr int kPopupLockPlacement = 464;    // board popup on a cell: lock the placement
inline constexpr int kPopupUnlockPlacement = 465;  // board popup on a cell: unlock the placement
inline constexpr int kPopupRemovePlacement = 466;  // board popup on a cell: remove the placement
inline constexpr int kLetterDialogTitle = 471;     // letter dialog title
inline constexpr int kLetterDialogGroup = 472;     // letter dialog: caption of the alphabet choice
// Lesson dialogs: a room is chosen for both groups.
inline constexpr int kSameRoomInBothGroups = 481;

// Print dialog.
// Print dialog captions for class reports (positions: the kPrintCaption... offsets).
inline constexpr int kPrintClassCaptionFirst = 491;
inline constexpr int kPrintCaptionCount = 13;    // number of lines in the block above
inline constexpr int kPrintNoClassChosen = 504;  // print dialog: OK with no class chosen
// Print dialog captions for teacher reports (same positions as for classes).
inline constexpr int kPrintTeacherCaptionFirst = 505;
inline constexpr int kPrintNoTeacherChosen = 518;  // print dialog: OK with no teacher chosen
// Print dialog captions for room reports (same positions as for classes).
inline constexpr int kPrintRoomCaptionFirst = 519;
inline constexpr int kPrintNoRoomChosen = 532;  // print dialog: OK with no room chosen
// Positions inside each of the three print caption blocks above.
inline constexpr int kPrintCaptionTitle = 0;      // dialog title
inline constexpr int kPrintCaptionWhatGroup = 1;  // group of the what-to-print choice
inline constexpr int kPrintCaptionAll = 2;        // choice: all entities
inline constexpr int kPrintCaptionCurrent = 3;    // choice: the entity shown on the board
inline constexpr int kPrintCaptionChosen = 4;     // choice: entities ticked in the selection list
inline constexpr int kPrintCaptionOneTable = 5;   // layout: one combined table
inline constexpr int kPrintCaptionSeparateTables = 6;  // layout: one table per entity
// Always-ticked box of the first piece of information.
inline constexpr int kPrintCaptionFirstText = 7;
inline constexpr int kPrintCaptionSecondText = 8;       // box of the second piece of information
inline constexpr int kPrintCaptionThirdText = 9;        // box of the third piece of information
inline constexpr int kPrintCaptionSeparateColumn = 10;  // box: second piece in a column of its own
inline constexpr int kPrintCaptionTimes = 11;           // box: column of the period clock times
// Short-name boxes of the first, second and third pieces.
inline constexpr int kPrintCaptionShortNames = 12;
inline constexpr int kPrintApproval = 533;      // print dialog: approval and signature box
inline constexpr int kPrintPreviewGroup = 534;  // print dialog: caption of the preview
inline constexpr int kPrintExportGroup = 535;   // print dialog: group of the export target
inline constexpr int kPrintExportWord = 536;    // print dialog: export target Word
inline constexpr int kPrintExportExcel = 537;   // print dialog: export target Excel
// Program's own additions to the print dialog: paper, orientation, the PDF target, the date the
// timetable holds from, the system's print dialog and the page in a browser.
inline constexpr int kPrintPaperSize = 538;             // label of the paper size (A4, A3)
inline constexpr int kPrintOrientation = 539;           // label of the orientation
inline constexpr int kPrintOrientationAutomatic = 540;  // orientation: whichever needs fewer pages
inline constexpr int kPrintOrientationPortrait = 561;
inline constexpr int kPrintOrientationLandscape = 562;
inline constexpr int kPrintExportPdf = 563;      // export target PDF
inline constexpr int kPrintOpenInBrowser = 567;  // button: the HTML page in the user's browser
inline constexpr int kPrintValidFrom = 738;      // label of the date the timetable holds from
inline constexpr int kPrintToPrinter = 741;      // button: print through the system's dialog
// The export was not written: ": ", the reason and the file follow.
inline constexpr int kExportNotWritten = 742;
// The export was written but no program opened it: the file follows on the next line.
inline constexpr int kExportNotOpened = 743;

// Report headings.
inline constexpr int kReportApprovedHeading = 541;  // report approval block: first line
// Report approval block: follows the institution name.
inline constexpr int kReportDirectorOf = 542;
// Report approval block: before the director's name.
inline constexpr int kReportDirectorSignature = 543;
// Program's own additions to printed pages: "%1" the date the timetable holds from, and "%1"
// the page's number of "%2" pages.
inline constexpr int kReportValidFrom = 739;
inline constexpr int kReportPageNumber = 740;
inline constexpr int kReportClassesCombinedCaption = 544;  // caption of the combined class table
inline constexpr int kReportClassDayHeader = 545;          // class report column: day
// Class report column: period (also separate teacher tables).
inline constexpr int kReportClassPeriodHeader = 546;
inline constexpr int kReportClassTimeHeader = 547;    // class report column: clock time
inline constexpr int kReportClassFirstHeader = 548;   // class report column: subject
inline constexpr int kReportClassSecondHeader = 549;  // class report column: teacher
inline constexpr int kReportClassThirdHeader = 550;   // class report column: room
// Caption of a class table, after the class's full name.
inline constexpr int kReportClassCaptionTail = 551;
inline constexpr int kPrintBranchLabel = 552;  // print dialog: label of the branch filter
inline constexpr int kPrintAllBranches = 553;  // print dialog: branch filter entry for all branches
// Teacher report heading and combined table caption.
inline constexpr int kReportTeachersHeading = 554;
inline constexpr int kReportTeacherDayHeader = 555;     // teacher report column: day
inline constexpr int kReportTeacherPeriodHeader = 556;  // teacher report column: period
inline constexpr int kReportTeacherTimeHeader = 557;    // teacher report column: clock time
inline constexpr int kReportTeacherFirstHeader = 558;   // teacher report column: class
inline constexpr int kReportTeacherSecondHeader = 559;  // teacher report column: subject
inline constexpr int kReportTeacherThirdHeader = 560;   // teacher report column: room
inline constexpr int kReportRoomsHeading = 564;   // room report heading and combined table caption
inline constexpr int kReportRoomDayHeader = 565;  // room report column: day
inline constexpr int kReportRoomPeriodHeader = 566;  // room report column: period
inline constexpr int kReportRoomFirstHeader = 568;   // room report cell heading: class
inline constexpr int kReportRoomSecondHeader = 569;  // room report cell heading: teacher
inline constexpr int kReportRoomThirdHeader = 570;   // room report cell heading: subject

// Substitutions.
inline constexpr int kSubstitutionClassLabel = 610;   // substitution dialog label: class
inline constexpr int kSubstitutionDialogTitle = 611;  // substitution dialog title
inline constexpr int kJournalTitle = 612;             // substitution journal tab: title label
// Journal and substitution dialog label: teacher.
inline constexpr int kSubstitutionTeacherLabel = 613;
inline constexpr int kSubstitutionDateLabel = 614;     // substitution dialog label: date
inline constexpr int kSubstitutionDayLabel = 615;      // substitution dialog label: day of the week
inline constexpr int kSubstitutionWeekLabel = 616;     // substitution dialog label: week
inline constexpr int kSubstitutionPeriodLabel = 617;   // substitution dialog label: period
inline constexpr int kSubstitutionSubjectLabel = 618;  // substitution dialog label: subject
inline constexpr int kSubstitutionRoomLabel = 619;     // substitution dialog label: room
// Substitution dialog: title of the search modes.
inline constexpr int kSubstituteSearchGroup = 620;
inline constexpr int kSubstituteSearchModeFirst = 621;  // substitution dialog: search modes 0-4
inline constexpr int kSubstituteSearchModeCount = 5;    // number of lines in the block above
inline constexpr int kSubstitutionOk = 626;             // substitution dialog: confirm button
inline constexpr int kSubstitutionCancel = 627;         // substitution dialog: cancel button
inline constexpr int kJournalHeaderFirst = 628;         // substitution journal column headers 0-7
inline constexpr int kJournalHeaderCount = 8;           // number of lines in the block above
// Substitution dialog: the teacher has no lesson then.
inline constexpr int kSubstitutionNoLesson = 636;
inline constexpr int kSubstitutionOnSunday = 637;  // substitution dialog: Sunday chosen
// Substitution dialog: no substitute teacher chosen.
inline constexpr int kSubstitutionNoSubstitute = 638;
// Substitution dialog: no substitute subject chosen.
inline constexpr int kSubstitutionNoSubject = 639;
// Message: substitution table full (add refused).
inline constexpr int kSubstitutionsTableFull = 640;
inline constexpr int kJournalWeekOne = 641;  // substitution journal week column: week 1
inline constexpr int kJournalWeekTwo = 642;  // substitution journal week column: week 2
// Substitution journal: confirm deleting a record.
inline constexpr int kDeleteSubstitutionQuestion = 643;
// Program's own addition: substitution checks. %1 the school's year text, %2 and %3 its first
// and last day.
inline constexpr int kSubstitutionOutsideYear = 644;
// Program's own addition: substitution dialog note, the school's year text (%1) cannot be read.
inline constexpr int kAcademicYearUnreadable = 645;
// Program's own addition: substitution checks, the substitute (%1) is absent that day.
inline constexpr int kSubstituteAbsentThatDay = 646;
// Program's own addition: substitution checks, the substitute (%1) already stands in then.
inline constexpr int kSubstituteAlreadyBusy = 647;
// Program's own addition: substitution checks, that lesson on that date is already recorded.
inline constexpr int kSubstitutionAlreadyRecorded = 648;
// Program's own addition: substitution checks, the lesson's teacher, class or subject is gone.
inline constexpr int kSubstitutionTeacherMissing = 651;
// Program's own addition: journal button and dialog title, a teacher's whole day of absence.
inline constexpr int kWholeDayAbsence = 652;
inline constexpr int kWholeDayLessonHeader = 654;  // whole-day dialog column: subject and room
// Program's own addition: journal and whole-day dialog, a lesson left without a substitute.
inline constexpr int kNotCovered = 656;
inline constexpr int kJournalDatesFrom = 657;  // journal: check box of the date filter
inline constexpr int kJournalDatesTo = 658;    // journal: label between the filter's dates
inline constexpr int kJournalExport = 659;     // journal: hint of the Excel export button
inline constexpr int kJournalExportAll = 660;  // journal export menu: every teacher
// Program's own addition: journal export menu, the teacher chosen in the journal.
inline constexpr int kJournalExportTeacher = 661;
// Program's own addition: exported journal, caption of the counts by teacher.
inline constexpr int kJournalCountsCaption = 662;
inline constexpr int kJournalMissedHeader = 663;  // exported journal column: lessons missed
// Program's own addition: exported journal column, lessons substituted.
inline constexpr int kJournalSubstitutedHeader = 665;
// Program's own addition: heading of the one-day list for the staff room; %1 the date and day.
inline constexpr int kDayListHeading = 667;
inline constexpr int kDayListPrint = 668;     // journal: hint of the one-day list button
inline constexpr int kPopupSubstitute = 669;  // board context menu: substitute for the lesson
// Program's own addition: the journal export failed; ": " and the reason follow.
inline constexpr int kJournalExportFailed = 670;
inline constexpr int kJournalTeacherHeader = 671;  // exported journal column: teacher

// List commands, hints and the intersection window.
inline constexpr int kDeleteRowsQuestion = 649;  // lists: confirm deleting the selected rows
inline constexpr int kNothingToDelete = 650;     // lists: delete on an empty list
inline constexpr int kHintZoomOut = 653;         // print dialog and preview: hint of zoom out
inline constexpr int kHintZoomIn = 655;          // print dialog and preview: hint of zoom in
// Print dialog: hint of the full-size preview button.
inline constexpr int kHintFullSizePreview = 664;
inline constexpr int kHintGenerator = 666;  // board: hint of the generator button
// Intersection window: lesson availability grid.
inline constexpr int kIntersectionLessonHeader = 672;
inline constexpr int kIntersectionClassHeader = 673;  // intersection window: class grid
// Intersection window: subject grid, after "1 - ".
inline constexpr int kIntersectionSubjectHeader = 674;
// Intersection window: teacher grid, after "1 - ".
inline constexpr int kIntersectionTeacherHeader = 675;
// Intersection window: method-day grid, after "1 - ".
inline constexpr int kIntersectionMethodDayHeader = 676;
// Intersection window: room grid, after "1 - ".
inline constexpr int kIntersectionRoomsHeader = 677;
// Intersection window caption, then " - " and the lesson.
inline constexpr int kIntersectionTitle = 678;
inline constexpr int kNoExampleChosen = 695;  // examples dialog: OK with no file selected

// Validation messages.
inline constexpr int kClassNameEmpty = 701;         // class dialog: empty name
inline constexpr int kClassShortNameEmpty = 702;    // class dialog: empty short name
inline constexpr int kSubjectNameEmpty = 703;       // subject dialog: empty name
inline constexpr int kSubjectShortNameEmpty = 704;  // subject dialog: empty short name
inline constexpr int kRoomNameEmpty = 705;          // room dialog: empty name
inline constexpr int kRoomShortNameEmpty = 706;     // room dialog: empty short name
inline constexpr int kTeacherNameEmpty = 707;       // teacher dialog: empty name
inline constexpr int kTeacherShortNameEmpty = 708;  // teacher dialog: empty short name
inline constexpr int kLessonNoTeacher = 709;        // lesson dialogs: no teacher chosen
inline constexpr int kLessonNoSubject = 710;        // lesson dialogs: no subject chosen
inline constexpr int kLessonNoClass = 711;          // lesson dialogs: no class chosen
inline constexpr int kNoClassesYet = 712;           // lesson panel: opened without classes
inline constexpr int kNoSubjectsYet = 713;          // lesson panel: opened without subjects
inline constexpr int kNoTeachersYet = 714;          // lesson panel: opened without teachers
// Program's own addition: lists tab, the button that opens and closes the lesson panel.
inline constexpr int kLessonPanelButton = 715;
// Program's own addition: lesson grid column header, the double-period box.
inline constexpr int kLessonListPairHeader = 716;
// Program's own addition: lesson grid column header, the periods where the lesson can go.
inline constexpr int kLessonListOpenSlotsHeader = 717;

// Lesson dialogs and common buttons.
inline constexpr int kLessonDialogTitle = 721;       // lesson dialog title
inline constexpr int kLessonGroupOne = 722;          // lesson dialogs: header of group 1
inline constexpr int kLessonGroupTwo = 723;          // lesson dialogs: header of group 2
inline constexpr int kLessonTeacherLabel = 724;      // lesson dialogs label: teacher
inline constexpr int kLessonSubjectLabel = 725;      // lesson dialogs label: subject
inline constexpr int kLessonRoomsLabel = 726;        // lesson dialogs label: rooms
inline constexpr int kLessonClassLabel = 727;        // lesson dialog label: class
inline constexpr int kLessonHoursLabel = 728;        // lesson dialog label: hours per week
inline constexpr int kLessonPairBox = 729;           // lesson dialogs check box: double periods
inline constexpr int kBulkLessonTitle = 730;         // bulk lesson dialog title
inline constexpr int kBulkLessonClassesLabel = 731;  // bulk lesson dialog label: classes
inline constexpr int kOk = 732;                      // OK button of every dialog
// Cancel button of every dialog (also the conflict dialog's cancel row).
inline constexpr int kCancel = 733;
inline constexpr int kYes = 734;                      // confirmation dialog: yes button
inline constexpr int kNo = 735;                       // confirmation dialog: no button
inline constexpr int kBulkLessonHoursHeader = 736;    // bulk lesson grid header: hours
inline constexpr int kBulkLessonClassesHeader = 737;  // bulk lesson grid header: classes
inline constexpr int kPreviewTitle = 751;             // preview window title
inline constexpr int kConflictDialogTitle = 752;      // conflict dialog title bar
// Conflict dialog: row that leaves every displaced lesson unplaced.
inline constexpr int kConflictAcceptAll = 753;

// Translation editor.
// Translation editor: label of the language list.
inline constexpr int kTranslationLanguageLabel = 757;
inline constexpr int kTranslationSave = 758;   // translation editor: save button
inline constexpr int kTranslationClose = 759;  // translation editor: close button
// Translation editor: confirm writing the file.
inline constexpr int kTranslationSaveQuestion = 760;
inline constexpr int kTranslationSaved = 761;  // translation editor: after the file was written

// Messages of the program's own (lines 771 and up).
// Program's own addition: a file could not be read; ": " and the reason follow.
inline constexpr int kFileUnreadable = 771;
// Program's own addition: wrong form or foreign file.
inline constexpr int kFileNotProjectFile = 772;
// Program's own addition: the project file does not unpack.
inline constexpr int kFileDamaged = 773;
// Program's own addition: the file ends before the whole project.
inline constexpr int kFileIncomplete = 774;
// Program's own addition: a table count or a text length is beyond the format.
inline constexpr int kFileTablesOutOfRange = 775;
// Program's own addition: saving failed; ": " and the reason follow.
inline constexpr int kSaveFailed = 776;
// Program's own addition: a reason, the folder does not exist.
inline constexpr int kFolderMissing = 777;
inline constexpr int kDiskFull = 778;  // program's own addition: a reason, the disk is full
// Program's own addition: a reason, the file or folder is write-protected.
inline constexpr int kWriteProtected = 779;
// Program's own addition: a language file could not be read.
inline constexpr int kLanguageFileUnreadable = 780;
// Program's own addition: an example could not be opened.
inline constexpr int kExampleNotReadable = 781;
// Program's own addition: the new-project template is missing or damaged.
inline constexpr int kTemplateMissing = 782;
// Program's own addition: settings dialog, label above the style list.
inline constexpr int kStyleListLabel = 783;
// Program's own addition: settings dialog, caption of the icon-set choice.
inline constexpr int kIconSetLabel = 784;
// Program's own addition: the one note on a tab whose part of the program is still to come.
inline constexpr int kPageNotReady = 785;
// Program's own addition: help menu, the user manual could not be opened; the path follows.
inline constexpr int kManualNotOpened = 786;
// Program's own addition: start-up, a data folder could not be created; the path follows.
inline constexpr int kFolderNotCreated = 787;
// Program's own addition: a settings file (style index) could not be written; the path follows.
inline constexpr int kSettingNotSaved = 788;
// Program's own addition: the placement table (8000) is full.
inline constexpr int kPlacementTableFull = 790;
// Program's own addition: a board snapshot for undo could not be written; the history was
// cleared and the change kept. The reason and the file follow on the next line.
inline constexpr int kUndoSnapshotNotSaved = 791;

// The lists tab.
// Program's own addition: the second line of the delete question, what goes with the records:
// %1 lessons, %2 placements of those lessons on the timetable, %3 substitution journal entries.
inline constexpr int kDeleteCost = 789;
// Program's own addition: lists tab command (tool strip, context menu): edit the selected record.
inline constexpr int kListEdit = 792;
// Program's own addition: lists tab tool strip: move the selected rows up by one.
inline constexpr int kListMoveUp = 793;
// Program's own addition: lists tab tool strip: move the selected rows down by one.
inline constexpr int kListMoveDown = 794;
// Program's own addition: lists tab search box, the grey text it shows while empty.
inline constexpr int kListSearchHint = 795;
// Program's own addition: lists tab command (tool strip, context menu, Ctrl+V): one new record
// for each line of the clipboard.
inline constexpr int kListPasteNames = 796;
// Program's own addition: lists tab command of the teachers list (tool strip, context menu,
// Ctrl+C): every teacher a new colour.
inline constexpr int kListRecolourTeachers = 797;

// Program's own addition: a file whose records shared ids was read and mended; the names of the
// records that got new ids follow on the next line.
inline constexpr int kIdsMended = 679;
// Program's own addition: board, the lesson palette of the selected class or teacher would hold
// more than 500 lessons; the ones beyond are not offered.
inline constexpr int kPaletteFull = 680;
// Program's own addition: generator progress window, the button that ends the run and keeps what
// is placed.
inline constexpr int kGeneratorStop = 681;

// The shell: files, archive, recovery, languages and the start page.
// Program's own addition: the project was saved but its archive copy was not; ": ", the reason
// and the archive path follow.
inline constexpr int kArchiveCopyNotSaved = 571;
// Program's own addition: school tab, label of the deputy director's name (line 37 is the
// report's signature label).
inline constexpr int kSchoolDeputyDirectorField = 572;
// Program's own addition: school tab, label of the psychologist's name (line 38 is the report's
// signature label).
inline constexpr int kSchoolPsychologistField = 573;
// Program's own addition: open and save dialogs, the name of the project file type; " (*.jdn)"
// follows.
inline constexpr int kProjectFileFilterName = 574;
// Program's own addition: save dialog, the file name it proposes.
inline constexpr int kProposedProjectFileName = 575;
// Program's own addition: start-up after an unclean end, first line of the question; the
// project's name and the time of the recovery copy follow on the next line.
inline constexpr int kRecoveryFound = 576;
// Program's own addition: start-up after an unclean end, last line of the question.
inline constexpr int kRecoveryRestoreQuestion = 577;
// Program's own addition: open, the project is open in another running copy; who and since
// when follow on the next line.
inline constexpr int kProjectOpenElsewhere = 578;
// Program's own addition: open, last line of the question about a project open elsewhere.
inline constexpr int kOpenAnywayQuestion = 579;
// Program's own addition: start-up, the chosen language file could not be read and another
// language was loaded; the unreadable file follows on the next line.
inline constexpr int kLanguageFallback = 580;
// Program's own addition: start page, label above the list of recent projects.
inline constexpr int kRecentProjectsLabel = 581;
// Program's own addition: the recovery copy of unsaved work could not be written; ": ", the
// reason and the path follow.
inline constexpr int kRecoveryNotWritten = 582;
// Program's own addition: saving to a file that did not exist before failed; ": " and the
// reason follow (line 776 speaks of a previous file that is unchanged).
inline constexpr int kSaveFailedNoPreviousFile = 583;

// Reports and the automatic fill.
// Program's own addition: title of every report in its Word and Excel files (the document's
// title, the one sheet of an empty workbook) and on pages the program draws itself. Line 156
// names the shift choice, which is no title for a timetable.
inline constexpr int kReportTitle = 584;
// Program's own addition: name of automatic room k; "%1" stands for k, so that each language
// puts the number where it belongs ("1-xona", "Room 1"). With k in place it fits the room
// name's 50 characters.
inline constexpr int kAutoRoomName = 585;
// Program's own addition: name of automatic teacher k; "%1" stands for k. With k in place it
// fits the teacher name's 47 characters.
inline constexpr int kAutoTeacherName = 586;
// Program's own addition: short name of automatic teacher k; "%1" stands for k. With k in place
// it fits the short name's 10 characters.
inline constexpr int kAutoTeacherShortName = 587;

// The search that completes and improves a timetable. Program's own additions; "%1", "%2" ...
// stand for names, hours and counts, so that each language puts them where they belong.
// Checks before the search: %1 the teacher, class, lesson or rooms, %2 what is needed, %3 what
// there is room for (hours, or double periods), %4 a list of lessons where one is named.
inline constexpr int kFindingTeacherCapacity = 588;  // %1 teacher, %2 hours, %3 hours
inline constexpr int kFindingClassCapacity = 589;    // %1 class, %2 hours, %3 hours
inline constexpr int kFindingClassFull = 590;        // %1 class, %2 hours
inline constexpr int kFindingLessonStarts = 591;     // %1 lesson, %2 hours, %3 hours
inline constexpr int kFindingDoublePacking = 592;    // %1 lesson, class or teacher, %2, %3 doubles
inline constexpr int kFindingSplitGroups = 593;      // %1 lesson, %2 hours, %3 hours
inline constexpr int kFindingMatching = 594;         // %1 teacher or class, %2, %3 hours, %4
inline constexpr int kFindingRooms = 595;            // %1 rooms, %2 hours, %3 hours, %4 lessons
inline constexpr int kFindingDailyMaximum = 596;     // %1 teacher, %2 lessons a day, %3 lessons
inline constexpr int kFindingOddHalves = 597;        // %1 class, %2 half-hour lessons
inline constexpr int kFindingForcedGap = 598;        // %1 teacher, %2 day, %3 hours
// %1 lesson, %2 hours it has, %3 hours an even spread fits within the daily maximum.
inline constexpr int kFindingSpreadDailyMaximum = 682;
// %1 lesson, %2 hours it has, %3 hours its days hold within the daily maximum.
inline constexpr int kFindingLessonDailyMaximum = 683;
// %1 the classes with an odd number of half-hour lessons, one note for the school.
inline constexpr int kFindingOddHalvesClasses = 684;
inline constexpr int kFindingsNone = 599;  // every check passed
// Placements the search took off before it began: %1 the lesson, %2 the day, %3 the period.
inline constexpr int kDroppedClash = 600;
inline constexpr int kDroppedUnavailable = 601;
inline constexpr int kDroppedDailyMaximum = 602;
inline constexpr int kDroppedNoRoom = 603;
inline constexpr int kDroppedOverLoad = 604;
// Repair: %1 the lesson moved from day %2, period %3 to day %4, period %5.
inline constexpr int kRepairMoved = 605;
// Repair: %1 the lesson on day %2, period %3 could not be placed again.
inline constexpr int kRepairTakenOff = 606;
// A finding's text %1 marked as an error, a warning or a note.
inline constexpr int kFindingError = 607;
inline constexpr int kFindingWarning = 608;
inline constexpr int kFindingNote = 609;
// The board's commands of the search, their dialogs and progress window.
inline constexpr int kSearchCompleteTitle = 689;  // command and dialog: "Complete and improve"
inline constexpr int kSearchRepairTitle = 690;    // command and dialog: "Repair after a change"
// Dialog: the time limit; "%1" stands where the box with the seconds goes.
inline constexpr int kSearchTimeLimit = 691;
// Repair dialog: the cap on moves; "%1" stands where the box with the number goes.
inline constexpr int kSearchMaxMoves = 692;
inline constexpr int kSearchBreakDoubles = 693;  // dialog check box: break double periods
// Progress window: %1 half-units not placed, %2 class gaps and %3 teacher gaps (periods), %4
// the time since the search started.
inline constexpr int kSearchProgress = 694;

// The intersection and distribution windows.
// Distribution window: caption and hint of the button that writes the sheet as a workbook.
inline constexpr int kDistributionExportExcel = 401;
// Intersection window: the hint under the six condition grids.
inline constexpr int kIntersectionFlipHint = 402;

// Printed timetables (pages, Word and Excel).
// Printed approval block: the line for the date and the seal under the director's signature.
inline constexpr int kReportDateAndSeal = 422;

// The calendar export of the print dialog and the command line.
inline constexpr int kPrintExportCalendar = 435;   // print dialog: the calendar export target
inline constexpr int kCalendarFirstDay = 436;      // print dialog: first day of the school year
inline constexpr int kCalendarLastDay = 437;       // print dialog: last day of the school year
inline constexpr int kCalendarHolidays = 438;      // print dialog: label of the holidays field
inline constexpr int kCalendarHolidaysHint = 439;  // print dialog: hint of the holidays field
inline constexpr int kCalendarFolder = 440;        // print dialog: label of the folder field
inline constexpr int kCalendarFolderTitle = 447;   // title of the folder chooser
// After the export: %1 events, %2 files, %3 the folder.
inline constexpr int kCalendarsWritten = 448;
// After the export: heading of the placements left out for want of a clock time.
inline constexpr int kCalendarsSkipped = 449;
inline constexpr int kCalendarBadHolidays = 450;  // refusal: %1 the piece that cannot be read
inline constexpr int kCalendarBadTerm = 451;      // refusal: last day before the first, or too far
inline constexpr int kCalendarFolderNotMade = 452;  // the chosen folder cannot be created

// The translation editor's finding aids and the update check.
// Translation editor.
inline constexpr int kTranslationSearchHint = 754;   // search box: its grey hint
inline constexpr int kTranslationEmptyOnly = 755;    // check box: show only empty lines
inline constexpr int kTranslationEnglishMark = 756;  // legend and hint of the grey English text
// Message when a language file was not written; ": " and the reason, a line break, the path.
inline constexpr int kTranslationNotWritten = 762;
inline constexpr int kTranslationDiscardQuestion = 763;  // closing with edits not written

// Update check.
inline constexpr int kUpdateNotConnected = 764;  // the computer is not on the Internet
// Offer of the version %1 the server announced (yes/no question).
inline constexpr int kUpdateOffer = 765;
// The server was not reached or answered with an error; ": " and the reason follow.
inline constexpr int kUpdateServerUnreachable = 766;
inline constexpr int kUpdateIncomplete = 767;   // download cut short or cancelled by the server
inline constexpr int kUpdateDownloading = 768;  // progress window: title and label
inline constexpr int kUpdateNotWritten = 769;   // new program or script not written; ": " reason
inline constexpr int kUpdateNotAVersion = 770;  // the server's answer is no version number

// The spreadsheet import, the list export and the import template.
inline constexpr int kImportMenuItem = 348;              // File menu: import from a spreadsheet
inline constexpr int kExportListsMenuItem = 349;         // File menu: export the lists
inline constexpr int kSaveImportTemplateMenuItem = 350;  // File menu: save the import template
inline constexpr int kImportTitle = 351;                 // caption of the import preview
inline constexpr int kImportToAdd = 352;                 // preview page: rows that will be added
inline constexpr int kImportCreatedForLessons = 353;     // preview page: records lessons create
inline constexpr int kImportMatching = 354;              // preview page: rows matching records
inline constexpr int kImportRefused = 355;               // preview page: refused rows
inline constexpr int kImportUpdateExisting = 356;        // preview choice: update matches
inline constexpr int kImportSkipExisting = 357;          // preview choice: leave matches alone
inline constexpr int kImportGroup2Subject = 358;         // lessons sheet header
inline constexpr int kImportGroup2Teacher = 359;         // lessons sheet header
inline constexpr int kImportGroup2Rooms = 360;           // lessons sheet header
inline constexpr int kImportPeriodsAWeek = 381;          // lessons sheet header
inline constexpr int kImportSheetCut = 382;              // %1 sheet, %2 rows read
inline constexpr int kImportFileFilter = 383;            // file dialog filter of spreadsheets
inline constexpr int kImportNotAWorkbook = 384;          // the file is no spreadsheet
inline constexpr int kImportDamaged = 385;               // the zip does not unpack
inline constexpr int kImportSheetNotRecognised = 386;    // %1 sheet without a known header
inline constexpr int kImportBadHours = 387;              // %1 the text of the hours
inline constexpr int kImportTooLong = 388;               // %1 the text, %2 its field's capacity
inline constexpr int kImportBadValue = 389;              // %1 the value, %2 the column
inline constexpr int kImportDateForNumber = 390;         // %1 the date shown
inline constexpr int kImportDuplicateRow = 391;          // %1 the earlier row
inline constexpr int kImportSameTeacherTwice = 392;    // lesson naming one teacher for both groups
inline constexpr int kImportCharactersReplaced = 393;  // %1 as written, %2 as stored
inline constexpr int kImportHoursBelowPlaced = 394;    // %1 periods placed, %2 new hours

// Lines the program added beyond the ones it was first written with come from the free blocks
// of the catalogue, never beyond 800: the numbers no screen of the first program uses. A feature
// takes free numbers next to the lines of its own area where there are some, so a translator
// finds a dialog's lines together. Still free when this table was last written:
//   31-32, 34-35, 39-40, 61, 63, 79-81, 102, 105, 107-108, 110-113, 140, 206-209, 246-250,
//   277-280, 295-300, 304-310, 316, 330, 346, 368-370, 403-410, 414, 416-417, 423-430,
//   453-460, 467-470, 473-480, 482-490, 696-699
// (166-169, 287-290, 335-341, 685-688, 718-720, 744-750, 798-800 are unused numbers of
// blocks taken earlier).
// Which feature took which:
//
//   | lines   | feature                                             |
//   |---------|-----------------------------------------------------|
//   | 771-788 | files, folders, settings and manual messages        |
//   | 790     | placement table full                                |
//   | 571-583 | shell: archive copy, school-tab labels, file dialogs,|
//   |         | recovery copy, project open elsewhere, language     |
//   |         | fallback, recent projects, save to a new file       |
//   | 679     | records that shared an id were given their own      |
//   | 680-681 | board: palette beyond 500 lessons, generator stop   |
//   | 791     | undo snapshot not written (document undo history)   |
//   | 789     | lists: what goes with deleted records (counts)      |
//   | 263-270 | lists: automatic fill command, replace teacher,     |
//   | 284-286 | nothing new to fill; replace teacher: no other      |
//   |         | teacher, stand-ins in the journal                   |
//   | 792-797 | lists: edit, move up, move down, search box hint,   |
//   |         | paste names, recolour teachers                      |
//   | 715-717 | lists: lesson panel button, lesson grid headers     |
//   |         | (double periods, periods where a lesson can go)     |
//   | 584-587 | report title; numbered names of the automatic fill  |
//   | 588-609 | search: checks before it, placements it took off,   |
//   |         | repair moves, error / warning / note marks          |
//   | 682-684 | search: daily maximum against a lesson's days and   |
//   |         | an even spread; classes with odd half-hour lessons  |
//   | 689-694 | search on the board: commands, dialogs, progress    |
//   | 538-540,| print dialog: paper, orientation, PDF target, open  |
//   | 561-563,| in browser, valid-from date, print button, export    |
//   | 567,    | failures; printed pages: valid from, page number     |
//   | 738-743 |                                                     |
//   | 644-648,| substitutions: date, substitute and journal checks,|
//   | 651-652,| whole day of absence, date filter, Excel export,    |
//   | 654,656-| one-day list, board context menu item              |
//   | 663,665,|                                                     |
//   | 667-671 |                                                     |
//   | 401-402 | intersection window hint, distribution sheet to Excel |
//   | 422     | printed approval: date and seal line                |
//   | 435-440,| calendar export: target, first and last day,        |
//   | 447-452 | holidays, folder, result and refusals               |
//   | 754-756,| translation editor: search, empty-only filter,      |
//   | 762-770 | English mark, write failure, discard question;      |
//   |         | update check messages and progress window           |
//   | 348-360,| spreadsheet import: menu items, preview dialog,     |
//   | 381-394 | sheet headers, refusal reasons and notes            |

// Every line named above, blocks expanded: each must have a text in every language file.
inline constexpr int kAllCatalogueLines[] = {
    1,   2,   3,   4,   6,   7,   8,   9,   11,  12,  13,  14,  15,  16,  17,  18,  19,  20,  21,
    22,  23,  24,  25,  26,  27,  28,  29,  30,  37,  38,  41,  42,  43,  44,  45,  46,  47,  48,
    49,  50,  51,  52,  53,  54,  55,  56,  57,  58,  59,  60,  62,  65,  66,  67,  68,  69,  70,
    71,  72,  73,  74,  75,  76,  77,  78,  82,  83,  84,  87,  88,  89,  91,  92,  93,  94,  95,
    96,  97,  98,  99,  101, 103, 104, 106, 109, 114, 115, 116, 117, 118, 119, 121, 122, 123, 124,
    125, 126, 127, 128, 129, 130, 131, 132, 133, 134, 135, 136, 137, 138, 139, 141, 142, 143, 144,
    145, 146, 147, 148, 149, 150, 151, 152, 153, 154, 155, 156, 157, 158, 159, 160, 161, 162, 163,
    164, 165, 171, 172, 173, 174, 175, 176, 177, 178, 179, 180, 181, 182, 183, 184, 185, 186, 187,
    188, 189, 190, 191, 192, 193, 194, 195, 196, 197, 198, 199, 200, 201, 202, 203, 204, 205, 211,
    212, 213, 214, 215, 216, 217, 218, 219, 220, 221, 222, 223, 224, 225, 226, 227, 228, 229, 230,
    231, 232, 233, 234, 235, 236, 237, 238, 239, 240, 241, 242, 243, 244, 245, 251, 252, 253, 254,
    255, 256, 257, 258, 259, 260, 261, 262, 263, 264, 265, 266, 267, 268, 269, 270, 271, 272, 273,
    274, 275, 276, 281, 282, 283, 284, 285, 286, 291, 292, 293, 294, 301, 302, 303, 311, 312, 313,
    314, 315, 317, 318, 319, 320, 321, 322, 323, 324, 325, 326, 327, 328, 329, 331, 332, 333, 334,
    342, 343, 344, 345, 347, 348, 349, 350, 351, 352, 353, 354, 355, 356, 357, 358, 359, 360, 361,
    362, 363, 364, 365, 366, 367, 371, 372, 373, 374, 375, 376, 377, 378, 379, 380, 381, 382, 383,
    384, 385, 386, 387, 388, 389, 390, 391, 392, 393, 394, 396, 397, 398, 401, 402, 411, 412, 413,
    415, 418, 419, 420, 421, 422, 431, 432, 433, 434, 435, 436, 437, 438, 439, 440, 441, 442, 443,
    444, 445, 446, 447, 448, 449, 450, 451, 452, 461, 462, 463, 464, 465, 466, 471, 472, 481, 491,
    492, 493, 494, 495, 496, 497, 498, 499, 500, 501, 502, 503, 504, 505, 506, 507, 508, 509, 510,
    511, 512, 513, 514, 515, 516, 517, 518, 519, 520, 521, 522, 523, 524, 525, 526, 527, 528, 529,
    530, 531, 532, 533, 534, 535, 536, 537, 538, 539, 540, 541, 542, 543, 544, 545, 546, 547, 548,
    549, 550, 551, 552, 553, 554, 555, 556, 557, 558, 559, 560, 561, 562, 563, 564, 565, 566, 567,
    568, 569, 570, 571, 572, 573, 574, 575, 576, 577, 578, 579, 580, 581, 582, 583, 584, 585, 586,
    587, 588, 589, 590, 591, 592, 593, 594, 595, 596, 597, 598, 599, 600, 601, 602, 603, 604, 605,
    606, 607, 608, 609, 610, 611, 612, 613, 614, 615, 616, 617, 618, 619, 620, 621, 622, 623, 624,
    625, 626, 627, 628, 629, 630, 631, 632, 633, 634, 635, 636, 637, 638, 639, 640, 641, 642, 643,
    644, 645, 646, 647, 648, 649, 650, 651, 652, 653, 654, 655, 656, 657, 658, 659, 660, 661, 662,
    663, 664, 665, 666, 667, 668, 669, 670, 671, 672, 673, 674, 675, 676, 677, 678, 679, 680, 681,
    682, 683, 684, 689, 690, 691, 692, 693, 694, 695, 701, 702, 703, 704, 705, 706, 707, 708, 709,
    710, 711, 712, 713, 714, 715, 716, 717, 721, 722, 723, 724, 725, 726, 727, 728, 729, 730, 731,
    732, 733, 734, 735, 736, 737, 738, 739, 740, 741, 742, 743, 751, 752, 753, 754, 755, 756, 757,
    758, 759, 760, 761, 762, 763, 764, 765, 766, 767, 768, 769, 770, 771, 772, 773, 774, 775, 776,
    777, 778, 779, 780, 781, 782, 783, 784, 785, 786, 787, 788, 789, 790, 791, 792, 793, 794, 795,
    796, 797,
};

// Pieces of joined texts: the program glues each of these to names, numbers or other lines of
// the same message without a separator of its own, so the text brings its own blanks and
// punctuation. A translator may leave a piece empty on purpose when the language's word order
// puts its words into another piece, and an English piece among translated ones would mix two
// languages in one sentence: an empty piece stays empty. Any other line that a language leaves
// empty is a whole caption, title or message and reads the English text instead. Lines that are
// only followed by a separator the program adds (" - " and a name, ": " and a reason, a line
// break and a path) are whole texts; so are the untitled name and the file extension.
inline constexpr int kPieceLines[] = {
    // After a quoted file or project name.
    kOverwriteQuestion,
    kUnsavedChangesQuestion,
    kSaveReminderQuestion,
    // The file-not-found message: head, the quoted name, tail.
    kFileNotFoundHead,
    kFileNotFoundTail,
    // Around names and numbers: a title before the teacher's name, the paste question around
    // the count, "<label> <number> <unit>", suffixes after a number or "k-", title tails.
    kDailyMaximumDialogTitle,
    kPasteQuestionHead,
    kPasteQuestionTail,
    kTotalLabel,
    kTotalItemsUnit,
    kTotalHoursUnit,
    kBranchNumberSuffix,
    kShiftChooserTitleTail,
    kAutoRoomNameSuffix,
    kAutoTeacherNameSuffix,
    kAutoTeacherShortNameSuffix,
    // The duplicate-lesson question, between names and hours.
    kDuplicateLessonPart1,
    kDuplicateLessonPart2,
    kDuplicateLessonPart3,
    kDuplicateLessonPart4,
    // Report texts after the institution's and the class's name.
    kReportDirectorOf,
    kReportClassCaptionTail,
};

// True for a line of kPieceLines.
constexpr bool isPieceLine(int n) {
  for (const int piece : kPieceLines)
    if (piece == n) return true;
  return false;
}

}  // namespace jadvalon::lines
