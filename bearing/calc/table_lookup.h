// Lookups in the design tables, read linearly between their rows and columns; at a node each gives the
// node's value. The contact angle chooses a table by its class, in steps. `length_ratio` is L/d and
// `contact_angle` is in degrees.
//
// Beyond the tables: below the first row, 0.3, the curves of the short bearing, of the flow and of Petroff
// carry on from it; above the last row each lookup keeps to it. Below the L/d 0.5 the first step of the
// columns goes on, and above 1.5 each lookup keeps to the figures of 1.5 (see DesignTablesFinding).
#pragma once

namespace kalvo::bearing {

// The relative eccentricity, 0 to 0.99, at which the film carries the load number F psi^2 / (L d w mu).
double LookupEccentricity(double load_number, double length_ratio, double contact_angle);

double LookupFlowCoefficient(double length_ratio, double contact_angle, double eccentricity);
double LookupFrictionCoefficient(double length_ratio, double contact_angle, double eccentricity);
double LookupEndFlowCoefficient(double contact_angle, double eccentricity);

}  // namespace kalvo::bearing
