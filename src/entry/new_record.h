// A new record with the defaults of its table, made without a trace in the project. The edit
// buffers lie inside the image, which is saved as it stands: a dialog opened on a new record and
// cancelled must leave every byte of the project as it was.
#pragma once

#include "model/image.h"

namespace jadvalon {

class Project;

// One for each of TSinf, TFan, TXona, TUqituvchi and TDars.
template <class Record>
Record newRecord(Project& project);

// The available count of a grid over the working days only: what the availability dialog
// stores, since days beyond the working week hold no lessons.
int availableOverWorkingDays(const Grid& grid, int workingDays);

}  // namespace jadvalon
