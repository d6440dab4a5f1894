// Paints the target column of the translation editor: a line the language leaves empty, and that
// the program therefore shows in English, shows the English text in grey italics so that a
// translator sees what is missing and what stands in for it; editing starts from the empty text.
#pragma once

#include <QStyledItemDelegate>

namespace jadvalon {

class TranslationCellDelegate : public QStyledItemDelegate {
  Q_OBJECT

 public:
  // The item data role that carries the English stand-in text; empty for none.
  static constexpr int kEnglishRole = Qt::UserRole + 1;

  using QStyledItemDelegate::QStyledItemDelegate;

 protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};

}  // namespace jadvalon
