// Building the import preview from the plan.
#include "app/import_preview_dialog.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <map>

#include "app/ui_texts.h"
#include "i18n/lines.h"

namespace jadvalon {
namespace {

// The records no sheet lists are grouped under the name of their list.
int tableTitle(Table table) {
  // The table's integer value indexes this array, so its order has to follow the order of the
  // Table enumerators; it covers the five tables listed here.
  static constexpr SheetKind kinds[] = {SheetKind::Classes, SheetKind::Subjects, SheetKind::Rooms,
                                        SheetKind::Teachers, SheetKind::Lessons};
  // Gives back a line number, not text; addSection turns it into the caption through UiTexts.
  return sheetNameLine(kinds[static_cast<int>(table)]);
}

// QString::fromStdString reads the bytes as UTF-8, so the plan's texts have to be UTF-8.
QString qs(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

// The layout is built top to bottom: the plan's notices, the tree with its four sections, the
// choice for matching rows, then OK and Cancel.
ImportPreviewDialog::ImportPreviewDialog(const ImportPlan& plan, const UiTexts& texts,
                                         QWidget* parent)
    : QDialog(parent), texts_(texts) {
  setObjectName(QStringLiteral("importPreview"));
  setWindowTitle(texts.title(lines::kImportTitle));
  auto* layout = new QVBoxLayout(this);
  // Each notice gets its own wrapped label above the tree; with no notices the tree starts at the
  // top.
  for (const std::string& notice : plan.notices) {
    auto* label = new QLabel(qs(notice), this);
    label->setWordWrap(true);
    layout->addWidget(label);
  }
  tree_ = new QTreeWidget(this);
  tree_->setObjectName(QStringLiteral("importRows"));
  // Column 0 holds the sheet row number and column 1 the row's text; the reasons of a row sit as
  // its children in column 1.
  tree_->setColumnCount(2);
  tree_->setHeaderHidden(true);
  tree_->setWordWrap(true);
  // Stretch factor 1 gives the tree all the spare height when the dialog is resized.
  layout->addWidget(tree_, 1);
  addSection(plan, ImportAction::Add, lines::kImportToAdd);
  addSection(plan, ImportAction::CreateForLessons, lines::kImportCreatedForLessons);
  addSection(plan, ImportAction::Match, lines::kImportMatching);
  addSection(plan, ImportAction::Refuse, lines::kImportRefused);
  // This is set after all sections are filled, so column 0 is as wide as its longest caption or
  // row number.
  tree_->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);

  // What becomes of the matching rows.
  updateButton_ = new QRadioButton(texts.text(lines::kImportUpdateExisting), this);
  updateButton_->setObjectName(QStringLiteral("importUpdate"));
  skipButton_ = new QRadioButton(texts.text(lines::kImportSkipExisting), this);
  skipButton_->setObjectName(QStringLiteral("importSkip"));
  // Skip starts checked, so existingRecords returns Skip unless the user picks Update.
  skipButton_->setChecked(true);
  // With no matching rows both buttons are disabled and the choice stays at Skip.
  const bool matches = plan.count(ImportAction::Match) > 0;
  updateButton_->setEnabled(matches);
  skipButton_->setEnabled(matches);
  auto* choice = new QHBoxLayout;
  choice->addWidget(new QLabel(texts.text(lines::kImportMatching) + QLatin1Char(':'), this));
  choice->addWidget(updateButton_);
  choice->addWidget(skipButton_);
  choice->addStretch();
  layout->addLayout(choice);

  auto* buttons = new QDialogButtonBox(this);
  QPushButton* ok = buttons->addButton(texts.text(lines::kOk), QDialogButtonBox::AcceptRole);
  ok->setObjectName(QStringLiteral("Btok"));
  QPushButton* cancel =
      buttons->addButton(texts.text(lines::kCancel), QDialogButtonBox::RejectRole);
  cancel->setObjectName(QStringLiteral("Btcancel"));
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
  // As the default button, OK is what Enter presses, so Enter accepts the plan.
  ok->setDefault(true);
  resize(760, 480);
}

// Builds one top-level item for `action` from the plan's entries of that action, in plan order.
// Beneath it there is one group per sheet (or per table), then one item per row, and under each
// row one child per reason.
void ImportPreviewDialog::addSection(const ImportPlan& plan, ImportAction action, int title) {
  auto* section = new QTreeWidgetItem(tree_);
  QFont bold = section->font(0);
  bold.setBold(true);
  section->setFont(0, bold);
  section->setFirstColumnSpanned(true);
  // Refused rows show the critical icon beside their reasons; every other section shows the
  // warning icon.
  const QIcon warning = QApplication::style()->standardIcon(action == ImportAction::Refuse
                                                                ? QStyle::SP_MessageBoxCritical
                                                                : QStyle::SP_MessageBoxWarning);
  // One group per sheet, or per table for records no sheet lists.
  std::map<std::string, QTreeWidgetItem*> groups;
  int rows = 0;
  for (const ImportEntry& entry : plan.entries) {
    if (entry.action != action) continue;
    ++rows;
    // Entries without a sheet are keyed by a control-character prefix and the table number, for
    // example the prefix followed by "2" for table 2. This keeps them apart from sheet-named
    // groups. The map only finds groups; the tree shows them in the order of their first entry.
    const std::string key =
        entry.sheet.empty() ? "\x01" + std::to_string(static_cast<int>(entry.table)) : entry.sheet;
    // This is a reference into the map, so the new item assigned below is stored under `key`.
    QTreeWidgetItem*& group = groups[key];
    if (!group) {
      group = new QTreeWidgetItem(section);
      group->setText(0,
                     entry.sheet.empty() ? texts_.text(tableTitle(entry.table)) : qs(entry.sheet));
      group->setFirstColumnSpanned(true);
    }
    auto* item = new QTreeWidgetItem(group);
    // An entry with no row number above 0 shows an empty first column.
    item->setText(0, entry.row > 0 ? QString::number(entry.row) : QString());
    item->setText(1, qs(entry.text));
    // The tooltip shows the full reason when column 1 cuts it off.
    for (const std::string& message : entry.messages) {
      auto* reason = new QTreeWidgetItem(item);
      reason->setIcon(1, warning);
      reason->setText(1, qs(message));
      reason->setToolTip(1, qs(message));
    }
  }
  // This runs after the loop because only then is each group's child count final. It counts rows,
  // not reasons, since reasons are grandchildren; a group with three rows reads, for example,
  // "Rooms (3)".
  for (auto& [key, group] : groups)
    group->setText(0, group->text(0) + QStringLiteral(" (%1)").arg(group->childCount()));
  // The total is also kept as UserRole data, so it can be read without parsing the caption.
  section->setText(0, texts_.text(title) + QStringLiteral(" (%1)").arg(rows));
  section->setData(0, Qt::UserRole, rows);
  // Opened down to the reasons; a long list of plain additions stays folded.
  section->setExpanded(rows > 0 && (action != ImportAction::Add || rows <= 200));
  // Groups and rows are always expanded, so the reasons show as soon as their section is opened.
  for (auto& [key, group] : groups) {
    group->setExpanded(true);
    for (int i = 0; i < group->childCount(); ++i) group->child(i)->setExpanded(true);
  }
}

// Read after exec returns; it reflects the radio button checked at that moment.
ExistingRecords ImportPreviewDialog::existingRecords() const {
  return updateButton_->isChecked() ? ExistingRecords::Update : ExistingRecords::Skip;
}

}  // namespace jadvalon
