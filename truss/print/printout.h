// The printed results: a drawing of the truss, the rod table and the node table.
#pragma once

#include "platform/graphics/print_job.h"
#include "truss/model/truss_model.h"

namespace kalvo::truss {

struct PrintSelection {
  bool print_parameters = false;
  bool print_displacements = false;  // the node numbers and the node table
  bool rod_table = true;             // the parameters go in a table, or else one of them on the rods
  bool table_stress = true;
  bool table_load = false;
  bool rods_stress = true;  // what is written on the rods: the stress, or else the axial force
};

// The truss must have been calculated.
void PrintTruss(PrintJob& job, const TrussModel& model, const PrintSelection& selection);

}  // namespace kalvo::truss
