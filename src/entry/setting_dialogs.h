// The small dialogs the hot spots of the lists open, each for one setting of one record: the
// shift and the branch of a class, the difficulty weights of a subject, the method days and
// the daily maximum of a teacher. make... builds a dialog as the list shows it (titled with the
// record's names); edit... runs it on record `slot` and stores what OK confirms as one change
// of the record (nothing when it is unchanged). Their bulk buttons write at once.
#pragma once

#include <QString>
#include <memory>

#include "entry/tf_fan_ogirlik.h"
#include "entry/tf_metod.h"
#include "entry/tf_uchtalik.h"
#include "entry/tf_umax.h"

namespace jadvalon {

class IconSet;
class Project;
class UiTexts;

// `head` followed by the record's name and, in brackets, its short name.
template <class Record>
QString recordTitle(const QString& head, const Record& record);

std::unique_ptr<TFuchtalik> makeShiftDialog(Project& project, const UiTexts& texts,
                                            const IconSet& icons, const TSinf& schoolClass,
                                            QWidget* parent);
std::unique_ptr<TFuchtalik> makeBranchDialog(Project& project, const UiTexts& texts,
                                             const IconSet& icons, const TSinf& schoolClass,
                                             QWidget* parent);
std::unique_ptr<TFfan_ogirlik> makeDifficultyDialog(Project& project, const UiTexts& texts,
                                                    const IconSet& icons, const TFan& subject,
                                                    QWidget* parent);
std::unique_ptr<TFmetod> makeMethodDaysDialog(Project& project, const UiTexts& texts,
                                              const IconSet& icons, const TUqituvchi& teacher,
                                              QWidget* parent);
std::unique_ptr<Tfumax> makeDailyMaximumDialog(Project& project, const UiTexts& texts,
                                               const IconSet& icons, const TUqituvchi& teacher,
                                               QWidget* parent);

// True when OK changed the record.
bool editShift(Project& project, const UiTexts& texts, const IconSet& icons, int slot,
               QWidget* parent);
bool editBranch(Project& project, const UiTexts& texts, const IconSet& icons, int slot,
                QWidget* parent);
bool editDifficulty(Project& project, const UiTexts& texts, const IconSet& icons, int slot,
                    QWidget* parent);
bool editMethodDays(Project& project, const UiTexts& texts, const IconSet& icons, int slot,
                    QWidget* parent);
bool editDailyMaximum(Project& project, const UiTexts& texts, const IconSet& icons, int slot,
                      QWidget* parent);

}  // namespace jadvalon
