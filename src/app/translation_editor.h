// The translation editor: every line of language file 1 beside the same line of a chosen target
// language, which the translator edits and writes back to its file. A search box, a filter for
// empty lines and a grey mark on the lines the program shows in English help to finish a language.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>

#include "app/ui_texts.h"
#include "i18n/translation_texts.h"

namespace jadvalon {

class TranslationEditor : public QDialog {
  Q_OBJECT

 public:
  // `working` holds the four files already read.
  TranslationEditor(TranslationTexts working, const UiTexts& texts, QWidget* parent = nullptr);

  int targetLanguage() const { return target_; }
  void setTargetLanguage(int language);
  const TranslationTexts& working() const { return working_; }

  // Asks, then writes the target language's file; says whether it was written and why not.
  void save();

  static constexpr int kNumberColumn = 0;
  static constexpr int kFirstLanguageColumn = 1;
  static constexpr int kTargetColumn = 2;

 signals:
  // The file of `language` now holds the edits: a language in use reads it again.
  void saved(int language);

 public slots:
  // Closing keeps nothing that was not written: with edits pending it asks first.
  void reject() override;

 protected:
  // The grid's columns follow its width.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void relabel();
  void fillTarget();
  void markRow(int row);
  void applyFilter();
  void lineEdited(QTableWidgetItem* item);
  void showFullText();
  void fitColumns();
  // An edit still open in the grid is taken into the working copy.
  void commitOpenEdit();

  TranslationTexts working_;
  const UiTexts& texts_;
  int target_ = 2;
  bool filling_ = false;

  QLabel* languageLabel_ = nullptr;
  QComboBox* languageList_ = nullptr;
  QLineEdit* searchBox_ = nullptr;
  QCheckBox* emptyOnly_ = nullptr;
  QTableWidget* grid_ = nullptr;
  QPlainTextEdit* fullText_ = nullptr;
  QLabel* legend_ = nullptr;
  QPushButton* saveButton_ = nullptr;
  QPushButton* closeButton_ = nullptr;
};

}  // namespace jadvalon
