// The translation editor's window.
#include "app/translation_editor.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "app/tf_maylimi.h"
#include "app/tf_xabar.h"
#include "app/translation_cell_delegate.h"
#include "i18n/lines.h"
#include "storage/utf8_path.h"
#include "storage/write_error_text.h"

namespace jadvalon {
namespace {

// The working copy holds std::string lines; this turns them into Qt strings.
QString q(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

TranslationEditor::TranslationEditor(TranslationTexts working, const UiTexts& texts,
                                     QWidget* parent)
    : QDialog(parent), working_(std::move(working)), texts_(texts) {
  setObjectName(QStringLiteral("translationEditor"));

  languageLabel_ = new QLabel(this);
  languageList_ = new QComboBox(this);
  languageList_->setObjectName(QStringLiteral("languageList"));
  // One empty entry per language; relabel() fills in the names, so they follow the window's
  // language.
  for (int language = 1; language <= TranslationTexts::kLanguages; ++language)
    languageList_->addItem(QString());
  languageLabel_->setBuddy(languageList_);
  searchBox_ = new QLineEdit(this);
  searchBox_->setObjectName(QStringLiteral("searchBox"));
  searchBox_->setClearButtonEnabled(true);
  emptyOnly_ = new QCheckBox(this);
  emptyOnly_->setObjectName(QStringLiteral("emptyOnly"));

  grid_ = new QTableWidget(LanguageTable::kLineCount, 3, this);
  grid_->setObjectName(QStringLiteral("lineGrid"));
  grid_->verticalHeader()->hide();
  grid_->setItemDelegateForColumn(kTargetColumn, new TranslationCellDelegate(grid_));
  grid_->setSelectionMode(QAbstractItemView::SingleSelection);
  grid_->setWordWrap(false);
  grid_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                         QAbstractItemView::AnyKeyPressed);
  grid_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  // Word wrap is off, so each row is one line of text plus 6 pixels.
  grid_->verticalHeader()->setDefaultSectionSize(grid_->fontMetrics().height() + 6);
  for (int row = 0; row < LanguageTable::kLineCount; ++row) {
    const int n = row + 1;
    auto* number = new QTableWidgetItem(QString::number(n));
    // The number and language 1 cells lack ItemIsEditable, so only the target column can be
    // edited. Target cells are created empty here and filled by fillTarget().
    number->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    number->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid_->setItem(row, kNumberColumn, number);
    auto* first = new QTableWidgetItem(q(working_.line(1, n)));
    first->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    grid_->setItem(row, kFirstLanguageColumn, first);
    grid_->setItem(row, kTargetColumn, new QTableWidgetItem());
  }

  fullText_ = new QPlainTextEdit(this);
  fullText_->setObjectName(QStringLiteral("fullText"));
  fullText_->setReadOnly(true);
  // Three text lines high: it shows the whole language-1 text of the current row, which the
  // unwrapped grid cuts short.
  fullText_->setFixedHeight(fullText_->fontMetrics().height() * 3 + 12);
  legend_ = new QLabel(this);
  legend_->setObjectName(QStringLiteral("englishLegend"));
  legend_->setWordWrap(true);
  QFont italic = legend_->font();
  italic.setItalic(true);
  legend_->setFont(italic);
  QPalette grey = legend_->palette();
  grey.setColor(QPalette::WindowText, grey.color(QPalette::Disabled, QPalette::Text));
  legend_->setPalette(grey);

  saveButton_ = new QPushButton(this);
  saveButton_->setObjectName(QStringLiteral("saveButton"));
  closeButton_ = new QPushButton(this);
  closeButton_->setObjectName(QStringLiteral("closeButton"));
  // Enter belongs to the grid's editing, not to a button.
  saveButton_->setAutoDefault(false);
  closeButton_->setAutoDefault(false);

  auto* top = new QHBoxLayout;
  top->addWidget(languageLabel_);
  top->addWidget(languageList_);
  top->addSpacing(16);
  top->addWidget(searchBox_, 1);
  top->addWidget(emptyOnly_);
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(legend_, 1);
  bottom->addWidget(saveButton_);
  bottom->addWidget(closeButton_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(grid_, 1);
  layout->addWidget(fullText_);
  layout->addLayout(bottom);

  connect(languageList_, &QComboBox::currentIndexChanged, this,
          [this](int index) { setTargetLanguage(index + 1); });
  connect(searchBox_, &QLineEdit::textChanged, this, &TranslationEditor::applyFilter);
  connect(emptyOnly_, &QCheckBox::toggled, this, &TranslationEditor::applyFilter);
  connect(grid_, &QTableWidget::itemChanged, this, &TranslationEditor::lineEdited);
  connect(grid_, &QTableWidget::currentCellChanged, this, &TranslationEditor::showFullText);
  connect(saveButton_, &QPushButton::clicked, this, &TranslationEditor::save);
  connect(closeButton_, &QPushButton::clicked, this, &TranslationEditor::reject);
  connect(&texts_, &UiTexts::changed, this, &TranslationEditor::relabel);

  // Watching the viewport lets fitColumns() run each time the grid's visible width changes.
  grid_->viewport()->installEventFilter(this);
  relabel();
  // target_ already equals this index's language, so the signal's setTargetLanguage() returns at
  // once. That is why fillTarget() is called explicitly next.
  languageList_->setCurrentIndex(target_ - 1);
  fillTarget();
  resize(980, 680);
}

void TranslationEditor::relabel() {
  const UiTexts& t = texts_;
  // The menu item's caption with its "..." is the window's title without them.
  setWindowTitle(t.title(lines::kMenuTranslationEditor));
  languageLabel_->setText(t.text(lines::kTranslationLanguageLabel));
  for (int language = 1; language <= TranslationTexts::kLanguages; ++language)
    languageList_->setItemText(language - 1, t.text(lines::kLanguageNameFirst + language - 1));
  searchBox_->setPlaceholderText(t.text(lines::kTranslationSearchHint));
  emptyOnly_->setText(t.text(lines::kTranslationEmptyOnly));
  legend_->setText(t.text(lines::kTranslationEnglishMark));
  saveButton_->setText(t.text(lines::kTranslationSave));
  closeButton_->setText(t.text(lines::kTranslationClose));
  grid_->setHorizontalHeaderLabels({QString(), t.text(lines::kLanguageNameFirst),
                                    t.text(lines::kLanguageNameFirst + target_ - 1)});
  // The English mark's tooltip is a language line, so every row is marked again.
  for (int row = 0; row < LanguageTable::kLineCount; ++row) markRow(row);
}

void TranslationEditor::setTargetLanguage(int language) {
  // A language out of range, or the one already shown, does nothing. This also ends the round trip
  // below: setting the combo's index re-enters through currentIndexChanged with a language equal
  // to target_.
  if (language < 1 || language > TranslationTexts::kLanguages || language == target_) return;
  // An edit still open in the grid belongs to the language it was started in.
  commitOpenEdit();
  target_ = language;
  if (languageList_->currentIndex() != language - 1) languageList_->setCurrentIndex(language - 1);
  fillTarget();
}

void TranslationEditor::fillTarget() {
  // With filling_ set, lineEdited() ignores these setText calls instead of writing them back into
  // the working copy as the translator's edits.
  filling_ = true;
  for (int row = 0; row < LanguageTable::kLineCount; ++row) {
    grid_->item(row, kTargetColumn)->setText(q(working_.line(target_, row + 1)));
    markRow(row);
  }
  filling_ = false;
  grid_->horizontalHeaderItem(kTargetColumn)
      ->setText(texts_.text(lines::kLanguageNameFirst + target_ - 1));
  // The empty-only filter and the search depend on the target language, so the rows are filtered
  // again.
  applyFilter();
}

void TranslationEditor::markRow(int row) {
  const int n = row + 1;
  // setData, setToolTip and setFont all emit itemChanged, so filling_ must be set here.
  // std::exchange keeps the caller's value, so a markRow() inside fillTarget() does not clear the
  // flag early.
  const bool wasFilling = std::exchange(filling_, true);
  QTableWidgetItem* cell = grid_->item(row, kTargetColumn);
  const bool english = working_.showsEnglish(target_, n);
  cell->setData(TranslationCellDelegate::kEnglishRole,
                english ? q(working_.line(LanguageFiles::kEnglish, n)) : QString());
  cell->setToolTip(english ? texts_.text(lines::kTranslationEnglishMark) : QString());
  // A line changed since its file was read or written shows a bold number.
  QTableWidgetItem* number = grid_->item(row, kNumberColumn);
  QFont font = number->font();
  font.setBold(working_.isEdited(target_, n));
  number->setFont(font);
  filling_ = wasFilling;
}

void TranslationEditor::lineEdited(QTableWidgetItem* item) {
  // Changes made by the code itself, and any column other than the target, are not edits.
  if (filling_ || item->column() != kTargetColumn) return;
  working_.setLine(target_, item->row() + 1, item->text().toStdString());
  // What the file will hold: a pasted line break has become a blank.
  const QString kept = q(working_.line(target_, item->row() + 1));
  // The cell is rewritten only when the stored text differs. It happens under filling_ so that it
  // does not come back here as a new edit.
  if (item->text() != kept) {
    filling_ = true;
    item->setText(kept);
    filling_ = false;
  }
  markRow(item->row());
}

void TranslationEditor::showFullText() {
  const int row = grid_->currentRow();
  // Always language 1, whichever column is current; empty when no row is current.
  fullText_->setPlainText(row < 0 ? QString() : q(working_.line(1, row + 1)));
}

void TranslationEditor::applyFilter() {
  const QString wanted = searchBox_->text().trimmed();
  const bool emptyOnly = emptyOnly_->isChecked();
  for (int row = 0; row < LanguageTable::kLineCount; ++row) {
    const int n = row + 1;
    // The empty test reads the working copy, so a line shown in grey English still counts as
    // empty.
    bool shown = !emptyOnly || working_.line(target_, n).empty();
    if (shown && !wanted.isEmpty()) {
      // The four things a row shows: its number, language 1, the target language and the
      // English text that stands in for an empty line.
      const QString english =
          grid_->item(row, kTargetColumn)->data(TranslationCellDelegate::kEnglishRole).toString();
      shown = QString::number(n).contains(wanted) ||
              q(working_.line(1, n)).contains(wanted, Qt::CaseInsensitive) ||
              q(working_.line(target_, n)).contains(wanted, Qt::CaseInsensitive) ||
              english.contains(wanted, Qt::CaseInsensitive);
    }
    grid_->setRowHidden(row, !shown);
  }
}

void TranslationEditor::commitOpenEdit() {
  // Moving the current cell away from an open editor hands its text to the grid.
  if (grid_->indexWidget(grid_->currentIndex()) != nullptr)
    grid_->setCurrentCell(grid_->currentRow(), kFirstLanguageColumn);
}

void TranslationEditor::save() {
  // A cell still being edited is part of what the translator means to write.
  commitOpenEdit();
  // Answering no leaves everything as it was, the edit committed just above included.
  if (!TFmaylimi::ask(this, texts_, texts_.text(lines::kTranslationSaveQuestion))) return;
  // Only the target language's file is written. Edits made under another target stay in the
  // working copy until that language is chosen and saved.
  const WriteResult written = working_.save(target_);
  if (!written.ok()) {
    // The edits stay in the window: the translator may free the disk or the folder and try again.
    TFxabar::showMessage(this, texts_,
                         texts_.text(lines::kTranslationNotWritten) + QStringLiteral(": ") +
                             q(writeErrorReason(texts_.table(), written)) + QLatin1Char('\n') +
                             q(utf8FromPath(working_.file(target_))),
                         Severity::Error);
    return;
  }
  // The numbers are marked again so that their bold follows the lines now written.
  for (int row = 0; row < LanguageTable::kLineCount; ++row) markRow(row);
  TFxabar::showMessage(this, texts_, texts_.text(lines::kTranslationSaved));
  // Emitted only after a successful write, once the user has closed the message.
  emit saved(target_);
}

void TranslationEditor::reject() {
  // anyEdited() covers all four languages, not only the target. With nothing pending, the window
  // closes without asking.
  if (working_.anyEdited() &&
      !TFmaylimi::ask(this, texts_, texts_.text(lines::kTranslationDiscardQuestion)))
    return;
  QDialog::reject();
}

bool TranslationEditor::eventFilter(QObject* watched, QEvent* event) {
  // Only the viewport's resizes matter; the event is passed on, not swallowed.
  if (watched == grid_->viewport() && event->type() == QEvent::Resize) fitColumns();
  return QDialog::eventFilter(watched, event);
}

void TranslationEditor::fitColumns() {
  // The numbers keep a narrow column; the two texts share the rest equally.
  const int numbers = std::max(30, grid_->fontMetrics().horizontalAdvance(QStringLiteral("8000")));
  // max(0, …) keeps the widths from going negative when the viewport is narrower than the number
  // column.
  const int rest = std::max(0, grid_->viewport()->width() - numbers);
  grid_->setColumnWidth(kNumberColumn, numbers);
  grid_->setColumnWidth(kFirstLanguageColumn, rest / 2);
  // The odd pixel goes to the target column so the three columns fill the width exactly. For
  // example, a width of 931 with numbers at 40 leaves 891, which splits into 445 and 446.
  grid_->setColumnWidth(kTargetColumn, rest - rest / 2);
}

}  // namespace jadvalon
