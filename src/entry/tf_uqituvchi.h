// TFuqituvchi — the teacher editor: full name with its initials as the short name while typed,
// the colour of the teacher's lessons on the board, the phone after the fixed "+998", the six
// method days, the daily maximum and the gaps and parallel flags.
#pragma once

#include <QCheckBox>
#include <QColor>
#include <QLineEdit>
#include <QToolButton>
#include <array>
#include <functional>

#include "app/up_down_edit.h"
#include "entry/method_day_boxes.h"
#include "entry/record_dialog.h"
#include "model/image.h"

namespace jadvalon {

class TFuqituvchi : public RecordDialog {
  Q_OBJECT

 public:
  // Asks for a colour, starting from the one given; an invalid colour means cancelled.
  using ColourChooser = std::function<QColor(QWidget* parent, const QColor& current)>;

  TFuqituvchi(const UiTexts& texts, const TUqituvchi& record, QWidget* parent = nullptr);

  const TUqituvchi& record() const { return record_; }
  QColor colour() const { return colour_; }
  // The system colour dialog unless a test gives another.
  void setColourChooser(ColourChooser chooser) { chooser_ = std::move(chooser); }
  // What a click on the colour square does.
  void chooseColour();

  QLineEdit* nameEdit() const { return Enomi; }
  QLineEdit* shortNameEdit() const { return Eqisqa; }
  QLineEdit* phoneEdit() const { return Etelefon; }
  UpDownEdit* dailyMaximumBox() const { return Upmax; }

 protected:
  bool validate() override;

 private:
  void showColour();
  void phoneTyped();

  TUqituvchi record_;
  QColor colour_;
  ColourChooser chooser_;
  bool maximumChanged_ = false;
  QLineEdit* Enomi = nullptr;       // Enomi — full name
  QLineEdit* Eqisqa = nullptr;      // Eqisqa — short name (the initials)
  QToolButton* Shrang = nullptr;    // Shrang — the colour square
  QLineEdit* Etelefon = nullptr;    // Etelefon — the nine digits of the phone
  MethodDayBoxes* days_ = nullptr;  // the six method days
  UpDownEdit* Upmax = nullptr;      // Upmax — lessons per day at most
  QCheckBox* chdarcha = nullptr;    // chdarcha — the gaps flag
  QCheckBox* ChParallel = nullptr;  // ChParallel — the parallel flag
};

}  // namespace jadvalon
