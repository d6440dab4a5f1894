// The grey English stand-in of empty lines in the translation editor.
#include "app/translation_cell_delegate.h"

namespace jadvalon {

void TranslationCellDelegate::initStyleOption(QStyleOptionViewItem* option,
                                              const QModelIndex& index) const {
  QStyledItemDelegate::initStyleOption(option, index);
  const QString english = index.data(kEnglishRole).toString();
  if (!option->text.isEmpty() || english.isEmpty()) return;
  option->text = english;
  option->font.setItalic(true);
  const QColor grey = option->palette.color(QPalette::Disabled, QPalette::Text);
  option->palette.setColor(QPalette::Text, grey);
  option->palette.setColor(QPalette::HighlightedText,
                           option->palette.color(QPalette::Disabled, QPalette::HighlightedText));
}

}  // namespace jadvalon
