// The six method days of a teacher (Monday to Saturday) as check boxes `chdu`, `chse`, `chch`,
// `chpa`, `chju`, `chsh` in a group box, as the teacher editor and the method-day dialog show
// them.
#pragma once

#include <QCheckBox>
#include <QGroupBox>
#include <array>

#include "model/image.h"

namespace jadvalon {

class UiTexts;

class MethodDayBoxes : public QGroupBox {
  Q_OBJECT

 public:
  MethodDayBoxes(const UiTexts& texts, const QString& title, const std::uint8_t (&flags)[kDays],
                 QWidget* parent = nullptr);

  std::array<bool, kDays> days() const;
  // Writes the six flags (1 for a ticked day).
  void store(std::uint8_t (&flags)[kDays]) const;
  QCheckBox* box(int day) const { return boxes_[static_cast<std::size_t>(day)]; }

 private:
  std::array<QCheckBox*, kDays> boxes_{};
};

}  // namespace jadvalon
