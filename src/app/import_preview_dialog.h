// The preview of a spreadsheet import: per sheet the rows that will be added, the records that
// lessons create because no sheet lists them (apart, since a typing mistake creates a
// duplicate), the rows matching records of the project with the choice to update them or leave
// them, and the refused rows with their reasons. It only shows the plan and takes the choice;
// the caller applies the plan after OK.
#pragma once

#include <QDialog>

#include "import/import_apply.h"
#include "import/import_plan.h"

class QRadioButton;
class QTreeWidget;

namespace jadvalon {

class UiTexts;

class ImportPreviewDialog : public QDialog {
  Q_OBJECT

 public:
  ImportPreviewDialog(const ImportPlan& plan, const UiTexts& texts, QWidget* parent = nullptr);

  ExistingRecords existingRecords() const;
  // One section per kind of row (added, created, matching, refused), in that order.
  QTreeWidget* tree() const { return tree_; }

 private:
  void addSection(const ImportPlan& plan, ImportAction action, int title);

  const UiTexts& texts_;
  QTreeWidget* tree_ = nullptr;
  QRadioButton* updateButton_ = nullptr;
  QRadioButton* skipButton_ = nullptr;
};

}  // namespace jadvalon
