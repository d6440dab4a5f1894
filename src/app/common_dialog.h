// The frame shared by the message and question dialogs: a picture, the text, a row of buttons.
#pragma once

#include <QDialog>
#include <QPushButton>
#include <QStyle>

class QHBoxLayout;
class QLabel;

namespace jadvalon {

class CommonDialog : public QDialog {
  Q_OBJECT

 public:
  QString text() const;
  // The standard picture beside the text (information, warning, error or question).
  QStyle::StandardPixmap picture() const { return picture_; }

 protected:
  CommonDialog(QWidget* parent, const QString& title, const QString& text,
               QStyle::StandardPixmap picture);
  // Adds a button that ends the dialog with `result`.
  QPushButton* addButton(const char* objectName, const QString& caption, int result);

 private:
  QStyle::StandardPixmap picture_;
  QLabel* text_ = nullptr;
  QHBoxLayout* buttons_ = nullptr;
};

}  // namespace jadvalon
