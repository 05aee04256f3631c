// The guided demonstration: pages of explanation, and scripts that build and calculate a truss.
#pragma once

namespace kalvo::truss {

class TrussProgram;

// Returns when the user has closed it. The truss that it has built stays in the program.
void StartDemo(TrussProgram& program);

}  // namespace kalvo::truss
