// The method-day boxes.
#include "entry/method_day_boxes.h"

#include <QGridLayout>

#include "app/ui_texts.h"
#include "i18n/lines.h"

namespace jadvalon {
namespace {

// Object names in day order: index d pairs with flags[d] and with the text line
// lines::kFullDayNameFirst + d.
const char* const kDayBoxNames[kDays] = {"chdu", "chse", "chch", "chpa", "chju", "chsh"};

}  // namespace

MethodDayBoxes::MethodDayBoxes(const UiTexts& texts, const QString& title,
                               const std::uint8_t (&flags)[kDays], QWidget* parent)
    : QGroupBox(title, parent) {
  auto* grid = new QGridLayout(this);
  for (int d = 0; d < kDays; ++d) {
    auto* box = new QCheckBox(texts.text(lines::kFullDayNameFirst + d), this);
    box->setObjectName(QString::fromLatin1(kDayBoxNames[d]));
    box->setChecked(flags[d] != 0);
    // Two columns of three, filled downwards: days 0–2 in column 0 and days 3–5 in column 1, so d
    // = 4 lands in row 1, column 1.
    grid->addWidget(box, d % 3, d / 3);
    boxes_[static_cast<std::size_t>(d)] = box;
  }
}

std::array<bool, kDays> MethodDayBoxes::days() const {
  std::array<bool, kDays> days{};
  for (int d = 0; d < kDays; ++d)
    days[static_cast<std::size_t>(d)] = boxes_[static_cast<std::size_t>(d)]->isChecked();
  return days;
}

void MethodDayBoxes::store(std::uint8_t (&flags)[kDays]) const {
  const auto ticked = days();
  // Any nonzero flag read by the constructor is written back as exactly 1.
  for (int d = 0; d < kDays; ++d) flags[d] = ticked[static_cast<std::size_t>(d)] ? 1 : 0;
}

}  // namespace jadvalon
