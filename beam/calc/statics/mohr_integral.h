// The Mohr integral of two moment diagrams over the beam, exact for diagrams of point forces, couples and
// linear loads.
#pragma once

#include <functional>
#include <vector>

#include "beam/calc/statics/load_model.h"

namespace kalvo::beam {

// A diagram by its values at the three Gauss points of each piece.
using PieceValues = std::vector<double>;

class MohrIntegral {
 public:
  // The beam is cut where the section may change, at the grid points and the joints, and wherever a support
  // or a load of the plane bends or breaks a diagram; on each piece the diagram of those loads is then a
  // cubic, and that of a unit load at those places a line.
  MohrIntegral(const StaticLoadModel& model, LoadPlane plane, const PlaneLoads& loads);

  PieceValues Sample(const PlaneLoads& held) const;
  PieceValues Sample(const std::function<double(double)>& moment_at) const;

  // The integral of m1 m2 / (E I) dx: Gauss's rule of three points is exact for a cubic times a line.
  double operator()(const PieceValues& m1, const PieceValues& m2) const;

 private:
  struct Piece {
    double from;
    double to;
    double weight;  // (to - from) / (2 E I)
  };

  std::vector<Piece> pieces_;
};

}  // namespace kalvo::beam
