// Small trusses that the tests and the benchmark share.
#pragma once

#include <random>

#include "truss/model/truss_model.h"

namespace kalvo::truss {

// Each rod carries -5590.17 N and the apex sinks by 0.3494 mm.
inline TrussModel TwoRodFrame() {
  return {.nodes = {{0, 0}, {1000, 0}, {500, 1000}},
          .rods = {{0, 2}, {1, 2}},
          .supports = {{0, SupportKind::kFixedXY}, {1, SupportKind::kFixedXY}},
          .forces = {{2, 0, -10000}}};
}

// Pinned at node 0; a roller at node 1 that fixes only X lets it turn.
inline TrussModel Triangle(SupportKind roller = SupportKind::kFixedY) {
  return {.nodes = {{0, 0}, {4000, 0}, {1000, 3000}},
          .rods = {{0, 1}, {1, 2}, {2, 0}},
          .supports = {{0, SupportKind::kFixedXY}, {1, roller}},
          .forces = {{2, 2000, -10000}}};
}

// A rigid strip of uneven triangles on a pin and a roller, loaded at every node.
inline TrussModel RandomStrip(int nodes, unsigned seed) {
  std::mt19937 random(seed);
  const auto between = [&](double low, double high) { return low + (high - low) * random() / random.max(); };
  TrussModel model;
  for (int i = 0; i < nodes; ++i) {
    AddNode(model, 1000 * i + between(-300, 300), 2000 * (i % 2) + between(-300, 300));
    AddForce(model, i, between(-5000, 5000), between(-5000, 5000));
    for (int back = 1; back <= 2 && back <= i; ++back) {
      model.rods.push_back({i, i - back, {between(50, 500), between(70000, 210000)}});
    }
  }
  model.supports = {{nodes - 1, SupportKind::kFixedY}, {0, SupportKind::kFixedXY}};
  return model;
}

}  // namespace kalvo::truss
